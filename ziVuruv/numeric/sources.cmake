list(APPEND ZIVURUV_HEADERS
  ziVuruv/numeric/kvMatrixNxN.h
  ziVuruv/numeric/kvMatrixTNxN.h
  ziVuruv/numeric/kvLinearPolynomial.h
  ziVuruv/numeric/kvNewtonPolynomial.h
  ziVuruv/numeric/kvPolynomial.h
  ziVuruv/numeric/pVector.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/numeric/gaussJordan.h
  ziVuruv/numeric/gaussJordan.cpp
  ziVuruv/numeric/kvMatrixNxN.cpp
  ziVuruv/numeric/kvNewtonPolynomial.cpp
  ziVuruv/numeric/kvPolynomial.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/numeric/kvMatrixNxN_test.cc
  ziVuruv/numeric/kvNewtonPolynomial_test.cc
  ziVuruv/numeric/kvPolynomial_test.cc
)
