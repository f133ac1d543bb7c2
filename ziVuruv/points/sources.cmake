list(APPEND ZIVURUV_HEADERS
  ziVuruv/points/coord2d.h
  ziVuruv/points/pos2d.h
  ziVuruv/points/pos3d.h
  ziVuruv/points/range2d.h
  ziVuruv/points/vec2d.h
  ziVuruv/points/vec3d.h
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/points/points2d_test.cc
  ziVuruv/points/points3d_test.cc
)
