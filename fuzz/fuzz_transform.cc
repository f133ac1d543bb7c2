// Copyright 2026 The ziVuruv Authors.
//
// Fuzz target: transformations from raw elements and from the builders,
// composed, inverted and queried, and local axis systems built and turned.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/position3point.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

using zivuruv_fuzz::check;

namespace {

// A NaN makes the comparison false, so NaN counts as not moderate.
bool moderate(double v, double limit) { return std::fabs(v) <= limit; }
bool moderate(const vec3d& v, double limit) {
  return moderate(v.x(), limit) && moderate(v.y(), limit) && moderate(v.z(), limit);
}

// The axes are unit, mutually perpendicular and right-handed.
bool orthonormal(const locsys3d& s) {
  // Unit length, zero % products between each pair of axes, and x * y equal to z must all hold
  // within 1e-9.
  const double tol = 1e-9;
  return std::fabs(s.x().length() - 1) < tol && std::fabs(s.y().length() - 1) < tol &&
         std::fabs(s.z().length() - 1) < tol && std::fabs(s.x() % s.y()) < tol &&
         std::fabs(s.y() % s.z()) < tol && std::fabs(s.z() % s.x()) < tol &&
         (s.x() * s.y()).isEqual(s.z());
}

// Inputs far enough from zero length and from parallel for a frame.
bool spans(const vec3d& a, const vec3d& b) {
  // Both lengths must lie strictly between 1e-3 and 1e6, and the sine of the angle between the
  // vectors must exceed 1e-3. For (1,0,0) and (1,1e-4,0) the sine is about 1e-4, so the result is
  // false.
  const double la = a.length(), lb = b.length();
  if (!(la > 1e-3 && la < 1e6 && lb > 1e-3 && lb < 1e6)) return false;
  return (a * b).length() / (la * lb) > 1e-3;
}

trans3d builder(zivuruv_fuzz::FuzzInput& in) {
  // One byte, taken mod 9, picks a builder. Case 8 and above goes to move_point.
  switch (in.byte() % 9) {
    case 0:
      return rotate(in.vector3(), in.real());
    case 1:
      return rotate(in.point3(), in.vector3(), in.real());
    case 2:
      return rotate(in.point3(), in.vector3(), in.vector3(), in.vector3());
    case 3:
      return rotate(in.point3(), in.vector3(), in.vector3());
    case 4:
      return translate(in.vector3());
    case 5:
      return scale(in.real(), in.real(), in.real());
    case 6:
      return mirror(in.point3(), in.vector3());
    case 7:
      return move_2_points(in.point3(), in.point3(), in.point3(), in.point3());
    default:
      return move_point(in.point3(), in.point3(), in.point3());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zivuruv_fuzz::FuzzInput in(data, size);

  // Raw elements.
  double e[16];
  for (double& v : e) v = in.real();
  trans3d raw(e);
  trans3d inverse(raw);
  // inverse is a copy of raw, inverted. raw may be singular, and the result is never checked.
  inverse.invert();
  (void)raw.query(static_cast<trans3d::kvTrans>(in.byte() & 31));
  trans3d parts = raw.get(static_cast<trans3d::kvTrans>(in.byte() & 31));
  parts.purge(static_cast<trans3d::kvTrans>(in.byte() & 31));
  (void)raw.isOk();

  // Builders, composed and inverted: a rigid motion with a moderate
  // translation comes back to the identity.
  const trans3d a = builder(in);
  const trans3d b = builder(in);
  trans3d ab = a * b;
  (void)ab.query(static_cast<trans3d::kvTrans>(31));
  trans3d back(ab);
  // The composition and its inverse are only exercised here; they are not compared.
  back.invert();
  const position3point frame(in.point3(), in.point3(), in.point3(), in.point3(), in.point3(),
                             in.point3(), (in.byte() & 1) != 0);
  (void)frame.query(static_cast<trans3d::kvTrans>(31));

  const vec3d axis = in.vector3();
  const double angle = in.real();
  const vec3d shift = in.vector3();
  // The axis must have a length strictly between 1e-3 and 1e6. It must also not be nearly parallel
  // to the x axis or, failing that, to the y axis.
  if (spans(axis, vec3d(1, 0, 0)) || spans(axis, vec3d(0, 1, 0))) {
    // The angle must be at most 100 in magnitude, and each shift component at most 1e3.
    if (moderate(angle, 100) && moderate(shift, 1e3)) {
      const trans3d motion = translate(shift) * rotate(axis, angle);
      trans3d inv(motion);
      inv.invert();
      // Every entry of motion times its inverse must be within 1e-9 of the identity matrix.
      const trans3d id = motion * inv;
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
          check(std::fabs(id.matrix()(i, j) - (i == j ? 1.0 : 0.0)) < 1e-9,
                "a motion times its inverse is the identity");
        }
      }
    }
  }

  // Local axes.
  const vec3d x = in.vector3();
  const vec3d z = in.vector3();
  locsys3d one(x);
  locsys3d two(x, z);
  // The frame from two directions is checked only when x and z span as defined above.
  if (spans(x, z)) check(orthonormal(two), "axes from two directions are orthonormal");
  // The frame from one direction is checked only when x spans with the z axis or with the y axis.
  if (spans(x, vec3d(0, 0, 1)) || spans(x, vec3d(0, 1, 0))) {
    check(orthonormal(one), "axes from one direction are orthonormal");
  }
  const vec3d v = in.vector3();
  // One byte, taken mod 7, picks a change to two: set an axis, rotate about an axis, or, for 6,
  // apply the builder transform a.
  switch (in.byte() % 7) {
    case 0:
      two.setX(v);
      break;
    case 1:
      two.setY(v);
      break;
    case 2:
      two.setZ(v);
      break;
    case 3:
      two.rotateX(in.real());
      break;
    case 4:
      two.rotateY(in.real());
      break;
    case 5:
      two.rotateZ(in.real());
      break;
    default:
      two.transform(a);
      break;
  }
  (void)two.transform_to(v);
  (void)two.transform_from(v);
  (void)two.isIdentity();
  (void)(two == one);
  (void)(two < one);
  return 0;
}
