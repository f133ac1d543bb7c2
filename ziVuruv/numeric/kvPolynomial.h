// Copyright 2026 The ziVuruv Authors.
//
// kvPolynomial.h
// -----------------------------------------------------------------------------
//
// `kvPolynomial`: a real polynomial in one variable, held by its coefficients
// in the monomial basis, with Horner evaluation, the derivative, the sum and
// the product with a linear factor. The Newton curve builds its basis
// products, its power and Bezier coefficients and its speed from it.
//
// Representation: a vector c[0] ... c[d] meaning c[0] + c[1] x + ... + c[d] x^d.
// The degree is the number of coefficients minus one, so the polynomial
// without coefficients has degree -1. Nothing is normalised: leading zero
// coefficients stay and count towards the degree. `SetDegree` and
// `ElevateDegree` take the number of coefficients (degree + 1).
//
// Degenerate outcomes:
//   * `Evaluate` of the polynomial without coefficients is 0.0 (the empty
//     sum); `EvaluateDerivative` of a polynomial of degree 0 or -1 is 0.0.
//   * `Derivative` of a polynomial of degree 0 or -1 has no coefficients.
//   * Multiplying the polynomial without coefficients by a linear factor gives
//     [0.0], degree 0.
//   * `SetDegree` with a negative count leaves no coefficients.
//   * `GetCoefficient` accepts any index: 0.0 outside 0 ... degree.

#ifndef ZIVURUV_NUMERIC_KVPOLYNOMIAL_H_
#define ZIVURUV_NUMERIC_KVPOLYNOMIAL_H_

#include <vector>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/numeric/kvLinearPolynomial.h"

class ZIVURUV_API kvPolynomial {
 public:
  // No coefficients: degree -1.
  kvPolynomial() = default;
  // The constant a.
  kvPolynomial(double a) : m_coefficients{a} {}
  // The polynomial a + b x.
  kvPolynomial(double a, double b) : m_coefficients{a, b} {}
  // The coefficients c[0], c[1], ... as given.
  kvPolynomial(const std::vector<double>& c) : m_coefficients(c) {}
  kvPolynomial(const kvPolynomial& p) = default;
  // Copies the coefficients of p.
  void operator=(const kvPolynomial& p) { m_coefficients = p.m_coefficients; }
  ~kvPolynomial() = default;

  // The number of coefficients minus one.
  int GetDegree() const { return static_cast<int>(m_coefficients.size()) - 1; }
  // The coefficient of x^k; 0.0 when k lies outside 0 ... degree.
  double GetCoefficient(int k) const {
    if (k < 0 || k > GetDegree()) return 0.0;
    return m_coefficients[static_cast<std::size_t>(k)];
  }
  // Keeps or pads with zeros to exactly n coefficients (degree n - 1).
  void SetDegree(int n);
  // Pads with zeros to n coefficients when there are fewer; else no change.
  void ElevateDegree(int n);

  // The value at x by Horner's scheme from the highest coefficient.
  double Evaluate(double x) const;
  // The polynomial with coefficients k c[k], k = 1 ... degree.
  kvPolynomial Derivative() const;
  // The derivative's value at x.
  double EvaluateDerivative(double x) const;

  // The coefficient-wise sum, as long as the longer operand.
  kvPolynomial operator+(const kvPolynomial& q) const;
  // Multiplies by a0 + a1 x; the degree grows by one.
  kvPolynomial& operator*=(const kvLinearPolynomial& l);
  // The product with a0 + a1 x.
  kvPolynomial operator*(const kvLinearPolynomial& l) const;

 private:
  std::vector<double> m_coefficients;
};

#endif  // ZIVURUV_NUMERIC_KVPOLYNOMIAL_H_
