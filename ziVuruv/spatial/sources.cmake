# Sources of the spatial subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/spatial/bbox3d.h
  ziVuruv/spatial/bilinearSurface.h
  ziVuruv/spatial/cylinder3d.h
  ziVuruv/spatial/kvBoxRegion.h
  ziVuruv/spatial/kvGeometryEvaluator_0d.h
  ziVuruv/spatial/kvGeometryRegion.h
  ziVuruv/spatial/kvPointEvaluator.h
  ziVuruv/spatial/line3d.h
  ziVuruv/spatial/oriented_bbox3d.h
  ziVuruv/spatial/plane3d.h
  ziVuruv/spatial/polygon3d.h
  ziVuruv/spatial/sphere3d.h
  ziVuruv/spatial/triangle3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/spatial/bbox3d.cpp
  ziVuruv/spatial/bilinearSurface.cpp
  ziVuruv/spatial/box_solid.cpp
  ziVuruv/spatial/box_solid.h
  ziVuruv/spatial/cylinder3d.cpp
  ziVuruv/spatial/kvBoxRegion.cpp
  ziVuruv/spatial/kvPointEvaluator.cpp
  ziVuruv/spatial/line3d.cpp
  ziVuruv/spatial/oriented_bbox3d.cpp
  ziVuruv/spatial/plane3d.cpp
  ziVuruv/spatial/pointAverage.h
  ziVuruv/spatial/polygon3d.cpp
  ziVuruv/spatial/sphere3d.cpp
  ziVuruv/spatial/triangle3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/spatial/bbox3d_test.cc
  ziVuruv/spatial/bilinearSurface_test.cc
  ziVuruv/spatial/cylinder3d_test.cc
  ziVuruv/spatial/kvBoxRegion_test.cc
  ziVuruv/spatial/kvPointEvaluator_test.cc
  ziVuruv/spatial/line3d_test.cc
  ziVuruv/spatial/oriented_bbox3d_test.cc
  ziVuruv/spatial/plane3d_test.cc
  ziVuruv/spatial/plane3d_fit_test.cc
  ziVuruv/spatial/polygon3d_test.cc
  ziVuruv/spatial/sphere3d_test.cc
  ziVuruv/spatial/triangle3d_test.cc
)
