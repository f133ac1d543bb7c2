list(APPEND ZIVURUV_HEADERS
  ziVuruv/numeric/kvMatrixNxN.h
  ziVuruv/numeric/kvMatrixTNxN.h
  ziVuruv/numeric/pVector.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/numeric/gaussJordan.h
  ziVuruv/numeric/gaussJordan.cpp
  ziVuruv/numeric/kvMatrixNxN.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/numeric/kvMatrixNxN_test.cc
)
