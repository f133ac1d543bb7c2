// Copyright 2026 The ziVuruv Authors.
//
// trans3d.h
// -----------------------------------------------------------------------------
//
// `trans3d`: an affine transformation of space held as a 4 x 4 matrix M of
// doubles (a `matrix2d<4, 4, double>`, stored column by column), in the
// column-vector convention: a point p maps to M * (p, 1), a vector v to
// M * (v, 0); only the first three components of the product are used (no
// division by the fourth). The default transformation is the identity.
//
// Column 0, 1 and 2 of M are the images of the unit x, y and z vectors
// (`x_vec`, `y_vec`, `z_vec`), column 3 is the image of the origin
// (`origo_vec`); the last row is (0, 0, 0, 1) for every transformation the
// library builds. The array interfaces read the stored sequence four at a
// time ("view rows"): view row i is column i of M, so view rows 0..2 are the
// axis images, each followed by 0, and view row 3 is the translation followed
// by 1.
//
// `a * b` (and `a *= b`) is the matrix product: it applies b first, then a.
//
// Degenerate outcomes:
//   * `invert` of a singular matrix (an exactly zero pivot in Gauss-Jordan
//     elimination, e.g. a zero axis) leaves the transformation unchanged; the
//     caller cannot tell this from success, but `isOk` reports zero axes.
//   * `transform` always succeeds; a NaN in M gives NaN coordinates.
//   * `query` reports a zero axis image as SCALING and ROTATION; with x_vec
//     parallel to z_vec the right-handed frame it builds degenerates and
//     MIRRORING is reported.
//   * `get` and `purge` normalise axis images with the vec3d rule: an axis
//     image shorter than the accuracy is kept as it is.
//
// Inverting allocates nothing: the elimination runs on the stack, with the
// same routine (and so the same doubles) as `kvMatrixNxN::invertMatrix`.

#ifndef ZIVURUV_TRANSFORM_TRANS3D_H_
#define ZIVURUV_TRANSFORM_TRANS3D_H_

#include <cassert>

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/matrix2d.h"

class ZIVURUV_API trans3d {
 public:
  // The kinds of transformation that `query` finds, as a bit set.
  enum kvTrans : int {
    SCALING = 1,      // some axis image has a length other than 1
    ROTATION = 2,     // some axis image is not parallel to its global axis
    TRANSLATION = 4,  // the origin moves
    SHEAR = 8,        // the axis images are not mutually perpendicular
    MIRRORING = 16,   // the axis images form a left-handed system
  };

  // The 16 stored elements as four view rows of four.
  using array44 = double (*)[4][4];

  // The identity.
  trans3d() {
    for (int i = 0; i < 4; ++i) m_(i, i) = 1.0;
  }
  trans3d(const trans3d&) = default;
  trans3d& operator=(const trans3d&) = default;
  // M = m.
  explicit trans3d(const matrix2d<4, 4, double>& m) : m_(m) {}
  // Stored element k = a[k], k = 0..15 (view row i = a[4i..4i+3]).
  explicit trans3d(const double* const a) {
    double* e = m_.column(0);
    for (int k = 0; k < 16; ++k) e[k] = a[k];
  }
  // Stored element 4i + j = a[i][j].
  explicit trans3d(const double (*const a)[4]) {
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) m_(j, i) = a[i][j];
    }
  }
  // Takes the unit axes to x, y, z and the origin to o.
  trans3d(const vec3d& x, const vec3d& y, const vec3d& z, const vec3d& o) {
    setColumn(0, x.x(), x.y(), x.z(), 0.0);
    setColumn(1, y.x(), y.y(), y.z(), 0.0);
    setColumn(2, z.x(), z.y(), z.z(), 0.0);
    setColumn(3, o.x(), o.y(), o.z(), 1.0);
  }
  trans3d(const vec3d& x, const vec3d& y, const vec3d& z, const pos3d& o) {
    setColumn(0, x.x(), x.y(), x.z(), 0.0);
    setColumn(1, y.x(), y.y(), y.z(), 0.0);
    setColumn(2, z.x(), z.y(), z.z(), 0.0);
    setColumn(3, o.x(), o.y(), o.z(), 1.0);
  }

  // M.
  const matrix2d<4, 4, double>& matrix() const { return m_; }

  // View row i: the stored elements from 4i on.
  double* operator[](int i) { return m_.column(i); }
  const double* operator[](int i) const { return m_.column(i); }

  // The stored elements as a 4 x 4 array of view rows.
  operator array44() const { return const_cast<array44>(&m_.columns()); }

  // The image of the unit x vector.
  vec3d x_vec() const { return rowVector(0); }
  // The image of the unit y vector.
  vec3d y_vec() const { return rowVector(1); }
  // The image of the unit z vector.
  vec3d z_vec() const { return rowVector(2); }
  // The image of the origin.
  vec3d origo_vec() const { return rowVector(3); }

  // out = M * (p, 1); always true.
  bool transform(const pos3d& p, pos3d& out) const {
    const double x = p.x();
    const double y = p.y();
    const double z = p.z();
    out = pos3d(m_(0, 0) * x + m_(0, 1) * y + m_(0, 2) * z + m_(0, 3),
                m_(1, 0) * x + m_(1, 1) * y + m_(1, 2) * z + m_(1, 3),
                m_(2, 0) * x + m_(2, 1) * y + m_(2, 2) * z + m_(2, 3));
    return true;
  }
  // The image of p.
  const pos3d operator*(const pos3d& p) const {
    pos3d out;
    transform(p, out);
    return out;
  }

  // M = M * U: u is applied first, then the former transformation.
  trans3d& operator*=(const trans3d& u) {
    matrix2d<4, 4, double> r;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        r(i, j) = m_(i, 0) * u.m_(0, j) + m_(i, 1) * u.m_(1, j) + m_(i, 2) * u.m_(2, j) +
                  m_(i, 3) * u.m_(3, j);
      }
    }
    m_ = r;
    return *this;
  }

  // M becomes its transpose.
  trans3d& transpose() {
    for (int i = 0; i < 4; ++i) {
      for (int j = i + 1; j < 4; ++j) {
        const double t = m_(i, j);
        m_(i, j) = m_(j, i);
        m_(j, i) = t;
      }
    }
    return *this;
  }

  // M becomes its inverse; a singular M is left unchanged.
  trans3d& invert();

  // The length of x_vec times d: the x-axis scale applied to a length.
  double scale_double(const double& d) const { return x_vec().length() * d; }

  // False when an axis image is zero within the accuracy.
  bool isOk() const { return !x_vec().isZero() && !y_vec().isZero() && !z_vec().isZero(); }

  // The kinds in mask that this transformation has.
  kvTrans query(kvTrans mask) const;
  // A transformation with only the parts in mask (SCALING, ROTATION,
  // TRANSLATION; SHEAR and MIRRORING have no effect).
  trans3d get(kvTrans mask) const;
  // Removes the parts in mask (ROTATION, TRANSLATION, SCALING) from this one.
  void purge(kvTrans mask);

 protected:
  // The first three elements of view row i.
  vec3d rowVector(int i) const {
    const double* r = m_.column(i);
    return vec3d(r[0], r[1], r[2]);
  }
  // Overwrites the first three elements of view row i.
  void rowVector(int i, const vec3d& v) {
    double* r = m_.column(i);
    r[0] = v.x();
    r[1] = v.y();
    r[2] = v.z();
  }

 private:
  void setColumn(int c, double a, double b, double d, double w) {
    double* r = m_.column(c);
    r[0] = a;
    r[1] = b;
    r[2] = d;
    r[3] = w;
  }

  matrix2d<4, 4, double> m_;
};

// The union of two sets of kinds.
inline trans3d::kvTrans operator|(trans3d::kvTrans a, trans3d::kvTrans b) {
  return static_cast<trans3d::kvTrans>(static_cast<int>(a) | static_cast<int>(b));
}

// a * b: b first, then a.
inline trans3d operator*(const trans3d& a, const trans3d& b) {
  trans3d r(a);
  r *= b;
  return r;
}

inline vec3d& vec3d::transform(const trans3d& t) {
  const matrix2d<4, 4, double>& m = t.matrix();
  const double x = x_;
  const double y = y_;
  const double z = z_;
  x_ = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z;
  y_ = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z;
  z_ = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z;
  return *this;
}

// A copy of v transformed as a direction (the translation has no effect).
inline vec3d transform(const trans3d& t, const vec3d& v) {
  vec3d r(v);
  return r.transform(t);
}

#endif  // ZIVURUV_TRANSFORM_TRANS3D_H_
