list(APPEND ZIVURUV_HEADERS
  ziVuruv/transform/locsys3d.h
  ziVuruv/transform/matrix2d.h
  ziVuruv/transform/trans3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/transform/locsys3d.cpp
  ziVuruv/transform/trans3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/transform/locsys3d_test.cc
  ziVuruv/transform/trans3d_test.cc
)
