list(APPEND ZIVURUV_HEADERS
  ziVuruv/numeric/kvJacobi.h
  ziVuruv/numeric/kvMatrixNxN.h
  ziVuruv/numeric/kvMath.h
  ziVuruv/numeric/kvMatrixTNxN.h
  ziVuruv/numeric/kvLinearPolynomial.h
  ziVuruv/numeric/kvNewtonPolynomial.h
  ziVuruv/numeric/kvPolynomial.h
  ziVuruv/numeric/pVector.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/numeric/gaussJordan.h
  ziVuruv/numeric/gaussJordan.cpp
  ziVuruv/numeric/kvJacobi.cpp
  ziVuruv/numeric/kvMath.cpp
  ziVuruv/numeric/kvMatrixNxN.cpp
  ziVuruv/numeric/kvNewtonPolynomial.cpp
  ziVuruv/numeric/kvPolynomial.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/numeric/kvJacobi_test.cc
  ziVuruv/numeric/kvMath_test.cc
  ziVuruv/numeric/kvMatrixNxN_test.cc
  ziVuruv/numeric/kvNewtonPolynomial_test.cc
  ziVuruv/numeric/kvPolynomial_test.cc
)
