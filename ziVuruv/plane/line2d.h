// Copyright 2026 The ziVuruv Authors.
//
// line2d.h
// -----------------------------------------------------------------------------
//
// `line2d`: the straight plane segment from `end1()` to `end2()`, the plane
// line primitive of the library (polygon edges, box sides, intersections).
//
// Parameter: linear, t = 0 at end1, t = 1 at end2; any other t lies on the
// infinite line beyond the ends. `interpolate` never clamps.
//
// Tolerances: `pointOnLine` accepts a point whose perpendicular distance from
// the infinite line is strictly below the global accuracy, wherever along the
// line it lies; an end point within the accuracy gets exactly 0 or 1.
// `intersect` takes the lines as parallel when the raw cross product of their
// directions (not normalised by the lengths) is below the accuracy in size, so
// two very short lines may count as parallel. `overlap` compares parameters
// with the accuracy applied to t itself.
//
// Degenerate outcomes:
//   * a line whose ends coincide has length 0 and a zero tangent; `distance`
//     gives the distance to its end point; `pointOnLine` and `param` give
//     t = 0, and `pointOnLine` is true only for a point equal to that end;
//   * `intersect` is false for parallel lines (also collinear ones), for NaN
//     input and when the crossing point cannot be represented (infinite or
//     NaN); it then leaves its outputs untouched;
//   * `overlap` is false for segments that share less than a stretch longer
//     than the accuracy (in parameter units of this line); outputs untouched.
//
// `intersect`, `pointOnLine`, `overlap` and `bounding` read the end points
// through the virtual `end1`/`end2`; the other members read the fields.

#ifndef ZIVURUV_PLANE_LINE2D_H_
#define ZIVURUV_PLANE_LINE2D_H_

#include <utility>

#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/segment2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec2d.h"

class ZIVURUV_API line2d : public segment2d {
 public:
  // Both ends at the origin.
  line2d() = default;
  // The segment from a to b; a and b may coincide.
  line2d(const pos2d& a, const pos2d& b) : m_end1(a), m_end2(b) {}
  line2d(const line2d& o) : segment2d(o), m_end1(o.m_end1), m_end2(o.m_end2) {}
  line2d& operator=(const line2d& o) {
    m_end1 = o.m_end1;
    m_end2 = o.m_end2;
    return *this;
  }
  ~line2d() override = default;

  const pos2d& end1() const override { return m_end1; }
  const pos2d& end2() const override { return m_end2; }
  // The distance between the two ends.
  double length() const override { return m_end1.dist(m_end2); }

  // The point at parameter t, without clamping.
  pos2d interpolate(double t) const {
    return pos2d(m_end1.x() + (m_end2.x() - m_end1.x()) * t,
                 m_end1.y() + (m_end2.y() - m_end1.y()) * t);
  }
  // The point at parameter t.
  pos2d pos(const double& t) override { return interpolate(t); }
  // The unit direction from end1 to end2, whatever t; zero for coincident ends.
  vec2d tangent(const double& t) override;
  // The parameter that `pointOnLine` gives p, whether or not p is on the line.
  double param(const pos2d& p) const override;
  // A copy allocated under s; null when s has no storage.
  segment2d* clone(stxStrategyInterface* s) const override;

  // Compares the lengths only, strictly and without tolerance.
  bool operator<(const line2d& o) const { return length() < o.length(); }

  // The distance from p to the closed segment.
  double distance(const pos2d& p) const;
  // Whether p lies on the infinite line; t receives its parameter in any case.
  bool pointOnLine(const pos2d& p, double& t) const;
  // The crossing point of the two infinite lines; false when they are parallel.
  bool intersect(const line2d& o, pos2d& p) const;
  // As above; on success also the parameters of p on this line and on o.
  bool intersect(const line2d& o, pos2d& p, double& t1, double& t2) const;
  // The common stretch of two collinear segments as parameter ranges on this
  // line (r1) and on o (r2), each ordered low to high.
  bool overlap(const line2d& o, std::pair<double, double>& r1, std::pair<double, double>& r2) const;
  // The box spanned by the two ends.
  bbox2d bounding() const { return bbox2d(end1(), end2()); }

 private:
  pos2d m_end1;
  pos2d m_end2;
};

#endif  // ZIVURUV_PLANE_LINE2D_H_
