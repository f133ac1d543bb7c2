// Copyright 2026 The ziVuruv Authors.
//
// kvLinearPolynomial.h
// -----------------------------------------------------------------------------
//
// `kvLinearPolynomial`: the linear factor a0 + a1 x by which a `kvPolynomial`
// is multiplied when the basis products of a Newton curve are built.
//
// Representation: two doubles, a0 then a1. Coefficient access accepts any
// index and gives 0.0 for every index other than 0 and 1, so the factor reads
// as a polynomial with infinitely many zero coefficients above x.

#ifndef ZIVURUV_NUMERIC_KVLINEARPOLYNOMIAL_H_
#define ZIVURUV_NUMERIC_KVLINEARPOLYNOMIAL_H_

#include "ziVuruv/foundation/export.h"

class ZIVURUV_API kvLinearPolynomial {
 public:
  // The zero factor 0 + 0 x.
  kvLinearPolynomial() = default;
  // The factor a0 + a1 x.
  kvLinearPolynomial(double a0, double a1) : a0_(a0), a1_(a1) {}

  // a0 for k = 0, a1 for k = 1, 0.0 otherwise.
  double GetCoefficient(int k) const { return k == 0 ? a0_ : (k == 1 ? a1_ : 0.0); }
  double operator[](int k) const { return GetCoefficient(k); }

  // a0 + a1 x.
  double Evaluate(double x) const { return a0_ + a1_ * x; }

 private:
  double a0_ = 0.0;
  double a1_ = 0.0;
};

#endif  // ZIVURUV_NUMERIC_KVLINEARPOLYNOMIAL_H_
