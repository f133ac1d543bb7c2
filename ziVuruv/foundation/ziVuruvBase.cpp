// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/foundation/ziVuruvBase.h"

#include <cmath>
#include <cstdlib>

double ziVuruvBase::m_accuracy = 1e-6;

ziVuruvBase::~ziVuruvBase() = default;

bool isEqualRelative(double a, double b, int digits) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  const double m = std::fabs(b) > std::fabs(a) ? std::fabs(b) : std::fabs(a);
  // 10^|digits| by repeated squaring, so that the factor is the same on every
  // machine whatever pow() does.
  double p = 1.0;
  double square = 10.0;
  for (unsigned e = static_cast<unsigned>(std::abs(static_cast<long>(digits))); e != 0; e >>= 1) {
    if ((e & 1u) != 0) p *= square;
    square *= square;
  }
  const double factor = digits > 0 ? 1.0 / p : p;
  return std::fabs(a - b) <= factor * m;
}
