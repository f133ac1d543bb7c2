// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/mirror3d.h"

#include "ziVuruv/foundation/ziVuruvBase.h"

mirror3d::mirror3d(const pos3d& p, const vec3d& n) {
  // The plane as the plane class builds it: unit normal m, m . x = D.
  const double len = n.length();
  vec3d m(0, 0, 0);
  double d = 0.0;
  if (!(len < ziVuruvBase::accuracy())) {
    m = vec3d(n.x() / len, n.y() / len, n.z() / len);
    d = m.x() * p.x() + m.y() * p.y() + m.z() * p.z();
  }
  const double c[3] = {m.x(), m.y(), m.z()};
  for (int j = 0; j < 3; ++j) {
    double* column = (*this)[j];
    for (int i = 0; i < 3; ++i) column[i] = (i == j ? 1.0 : 0.0) - 2 * c[i] * c[j];
  }
  rowVector(3, vec3d(2 * d * c[0], 2 * d * c[1], 2 * d * c[2]));
}

trans3d mirror(const pos3d& p, const vec3d& n) { return mirror3d(p, n); }
