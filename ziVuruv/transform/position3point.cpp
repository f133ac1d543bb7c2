// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/position3point.h"

#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

vec3d asVector(const pos3d& p) { return vec3d(p.x(), p.y(), p.z()); }

// The right-handed frame of two directions: e1 along d1, the normal along
// d1 x d2, the second axis completing them.
void planeFrame(vec3d d1, const vec3d& d2, vec3d& e1, vec3d& e2, vec3d& normal) {
  // The normal is taken from d1 before normalising, which changes only its length; e2 = normal ×
  // e1 then lies in the plane, making e1, e2, normal right-handed. d1 is a copy, so the caller's
  // vector is untouched.
  normal = d1.cross(d2);
  d1.normalise();
  normal.normalise();
  e1 = d1;
  e2 = normal.cross(d1);
}

}  // namespace

position3point::position3point(const pos3d& p1, const pos3d& p2, const pos3d& p3,
                               const pos3d& q1, const pos3d& q2, const pos3d& q3, bool flip) {
  const vec3d a1(p1, p2);
  const vec3d a2(p1, p3);
  const vec3d b1(q1, q2);
  const vec3d b2(q1, q3);
  // Coincident points span no plane, like collinear ones.
  if (a1.isZero() || a2.isZero() || b1.isZero() || b2.isZero()) return;
  if (a1.isParallel(a2) || b1.isParallel(b2)) return;

  vec3d xa, ya, na;
  vec3d xb, yb, nb;
  planeFrame(a1, a2, xa, ya, na);
  planeFrame(b1, b2, xb, yb, nb);
  // Reversing yb makes the target frame left-handed, which is what turns the result into a
  // mirroring.
  if (flip) yb.reverse();

  trans3d from(xa, ya, na, p1);
  const trans3d to(xb, yb, nb, q1);
  from.invert();
  trans3d::operator=(to * from);
}

trans3d move_point(const pos3d& base, const pos3d& from, const pos3d& to) {
  const vec3d a(base, from);
  const vec3d b(from, to);
  const vec3d ab = a + b;
  // ab runs from base to to, so f = |base→to| / |base→from|. With base at the origin, from (1, 0,
  // 0) and to (0, 2, 0): f = 2, the axis is (0, 0, 2) and the turn is π/2.
  const double f = ab.length() / a.length();
  const vec3d shift = asVector(base);
  trans3d r = translate(shift) * scale(f);
  if (!a.isParallel(b)) {
    const vec3d axis = a.cross(b);
    r *= rotate(axis, a.angle2PI(ab, axis));
  }
  r *= translate(-shift);
  return r;
}

trans3d move_2_points(const pos3d& p1, const pos3d& p2, const pos3d& q1, const pos3d& q2) {
  const vec3d u(p1, p2);
  const vec3d w(q1, q2);
  const pos3d mp = p1 + 0.5 * u;
  const pos3d mq = q1 + 0.5 * w;

  const vec3d uu = normalise(u);
  vec3d k = uu.cross(normalise(w));
  if (k.isZero()) {
    const vec3d m = asVector((q2 - (q1 - p1)) - p2);
    const vec3d other = uu.cross(normalise(m));
    if (!other.isZero()) k = other;
  }

  const double f = w.length() / u.length();
  const vec3d centre = asVector(mq);
  // Read right to left: mp is moved onto mq, the length is scaled about mq, then the segment is
  // turned about mq around k by the unsigned angle from u to w.
  return rotate(mq, k, u, w) * translate(centre) * scale(f) * translate(-centre) *
         translate(vec3d(mp, mq));
}
