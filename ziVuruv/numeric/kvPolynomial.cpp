// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/kvPolynomial.h"

#include <cstddef>

void kvPolynomial::SetDegree(int n) {
  // The clamp matters because casting a negative int to `std::size_t` would wrap to a huge size.
  m_coefficients.resize(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0);
}

void kvPolynomial::ElevateDegree(int n) {
  // Only ever grows: n equal to or below the current count leaves the coefficients untouched,
  // unlike `SetDegree`.
  if (n > GetDegree() + 1) m_coefficients.resize(static_cast<std::size_t>(n), 0.0);
}

double kvPolynomial::Evaluate(double x) const {
  if (m_coefficients.empty()) return 0.0;
  std::size_t k = m_coefficients.size() - 1;
  double v = m_coefficients[k];
  // For {1, 2, 3} at x = 2: v = 3, then 3*2 + 2 = 8, then 8*2 + 1 = 17. k is decremented before
  // use, so the unsigned index never wraps.
  while (k > 0) {
    --k;
    v = v * x + m_coefficients[k];
  }
  return v;
}

kvPolynomial kvPolynomial::Derivative() const {
  kvPolynomial d;
  if (m_coefficients.size() < 2) return d;
  d.m_coefficients.reserve(m_coefficients.size() - 1);
  for (std::size_t k = 1; k < m_coefficients.size(); ++k) {
    // {5, 0, 3} gives {0, 6}: the constant is dropped and each remaining coefficient is scaled by
    // its power.
    d.m_coefficients.push_back(static_cast<double>(k) * m_coefficients[k]);
  }
  return d;
}

// Builds a temporary derivative on every call.
double kvPolynomial::EvaluateDerivative(double x) const { return Derivative().Evaluate(x); }

kvPolynomial kvPolynomial::operator+(const kvPolynomial& q) const {
  const std::vector<double>& a = m_coefficients;
  const std::vector<double>& b = q.m_coefficients;
  kvPolynomial r;
  r.m_coefficients.resize(a.size() > b.size() ? a.size() : b.size());
  for (std::size_t k = 0; k < r.m_coefficients.size(); ++k) {
    if (k < a.size() && k < b.size()) {
      r.m_coefficients[k] = a[k] + b[k];
    } else {
      // Past the shorter operand's end, the longer one's coefficient is copied unchanged.
      r.m_coefficients[k] = k < a.size() ? a[k] : b[k];
    }
  }
  return r;
}

kvPolynomial& kvPolynomial::operator*=(const kvLinearPolynomial& l) {
  const std::size_t n = m_coefficients.size();
  std::vector<double> r(n + 1, 0.0);
  const double a0 = l.GetCoefficient(0);
  const double a1 = l.GetCoefficient(1);
  // First pass shifts a1 c[k] up one power into r[1..n]. Second pass adds a0 c[k] in place. For (1
  // + 2x)(3 + 4x): [0, 4, 8], then [3, 10, 8].
  for (std::size_t k = n; k-- > 0;) r[k + 1] = a1 * m_coefficients[k];
  for (std::size_t k = n; k-- > 0;) r[k] += a0 * m_coefficients[k];
  m_coefficients.swap(r);
  return *this;
}

kvPolynomial kvPolynomial::operator*(const kvLinearPolynomial& l) const {
  // Works on a copy, so the left operand is left unchanged.
  kvPolynomial r(*this);
  r *= l;
  return r;
}
