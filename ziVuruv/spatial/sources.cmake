# Sources of the spatial subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/spatial/bbox3d.h
  ziVuruv/spatial/line3d.h
  ziVuruv/spatial/plane3d.h
  ziVuruv/spatial/polygon3d.h
  ziVuruv/spatial/triangle3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/spatial/bbox3d.cpp
  ziVuruv/spatial/box_solid.cpp
  ziVuruv/spatial/box_solid.h
  ziVuruv/spatial/line3d.cpp
  ziVuruv/spatial/plane3d.cpp
  ziVuruv/spatial/pointAverage.h
  ziVuruv/spatial/polygon3d.cpp
  ziVuruv/spatial/triangle3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/spatial/bbox3d_test.cc
  ziVuruv/spatial/line3d_test.cc
  ziVuruv/spatial/plane3d_test.cc
  ziVuruv/spatial/plane3d_fit_test.cc
  ziVuruv/spatial/polygon3d_test.cc
  ziVuruv/spatial/triangle3d_test.cc
)
