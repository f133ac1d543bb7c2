# Sources of the spatial subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/spatial/line3d.h
  ziVuruv/spatial/plane3d.h
  ziVuruv/spatial/triangle3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/spatial/line3d.cpp
  ziVuruv/spatial/plane3d.cpp
  ziVuruv/spatial/pointAverage.h
  ziVuruv/spatial/triangle3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/spatial/line3d_test.cc
  ziVuruv/spatial/plane3d_test.cc
  ziVuruv/spatial/triangle3d_test.cc
)
