// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/trans3d.h"

#include "ziVuruv/library/kvPi.h"
#include "ziVuruv/numeric/gaussJordan.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/transform/locsys3d.h"

trans3d& trans3d::invert() {
  // The general matrix's elimination fixed at 4 x 4, in place in registers:
  // the same pivots and the same doubles as kvMatrixNxN::invertMatrix, and a
  // singular matrix is left as it was.
  ziVuruv_detail::gaussJordanInverse4(m_.columns());
  return *this;
}

trans3d::kvTrans trans3d::query(kvTrans mask) const {
  int found = 0;
  const vec3d x = x_vec();
  const vec3d y = y_vec();
  const vec3d z = z_vec();

  if ((mask & SCALING) != 0) {
    if (!::isEqual(x.length(), 1.0) || !::isEqual(y.length(), 1.0) ||
        !::isEqual(z.length(), 1.0)) {
      found |= SCALING;
    }
  }
  if ((mask & TRANSLATION) != 0) {
    if (!origo_vec().isEqual(vec3d(0, 0, 0))) found |= TRANSLATION;
  }
  if ((mask & ROTATION) != 0) {
    if (!x.isParallel(vec3d(1, 0, 0)) || !y.isParallel(vec3d(0, 1, 0)) ||
        !z.isParallel(vec3d(0, 0, 1))) {
      found |= ROTATION;
    }
  }
  if ((mask & SHEAR) != 0) {
    if (!::isZero(x.dot(y)) || !::isZero(x.dot(z)) || !::isZero(y.dot(z))) found |= SHEAR;
  }
  if ((mask & MIRRORING) != 0) {
    // The right-handed system closest to the axis images: y_vec against its y
    // axis (or in the plane of its x and y axes) makes the images left-handed.
    const locsys3d right(x, z);
    if (right.y().angle2PI(y, right.x()) > kPi / 2) found |= MIRRORING;
  }
  return static_cast<kvTrans>(found);
}

trans3d trans3d::get(kvTrans mask) const {
  vec3d x(1, 0, 0);
  vec3d y(0, 1, 0);
  vec3d z(0, 0, 1);
  vec3d origin(0, 0, 0);
  if ((mask & TRANSLATION) != 0) origin = origo_vec();
  if ((mask & ROTATION) != 0) {
    x = x_vec();
    y = y_vec();
    z = z_vec();
    if ((mask & SCALING) == 0) {
      x.normalise();
      y.normalise();
      z.normalise();
    }
  } else if ((mask & SCALING) != 0) {
    x = vec3d(x_vec().length(), 0, 0);
    y = vec3d(0, y_vec().length(), 0);
    z = vec3d(0, 0, z_vec().length());
  }
  return trans3d(x, y, z, origin);
}

void trans3d::purge(kvTrans mask) {
  if ((mask & ROTATION) != 0) {
    const double lx = x_vec().length();
    const double ly = y_vec().length();
    const double lz = z_vec().length();
    rowVector(0, vec3d(lx, 0, 0));
    rowVector(1, vec3d(0, ly, 0));
    rowVector(2, vec3d(0, 0, lz));
  }
  if ((mask & TRANSLATION) != 0) rowVector(3, vec3d(0, 0, 0));
  if ((mask & SCALING) != 0) {
    rowVector(0, normalise(x_vec()));
    rowVector(1, normalise(y_vec()));
    rowVector(2, normalise(z_vec()));
  }
}

range2d& range2d::transform(const trans3d& t) {
  lower_ = t.scale_double(lower_);
  upper_ = t.scale_double(upper_);
  return *this;
}
