// Copyright 2026 The ziVuruv Authors.
//
// circularArc2d.h
// -----------------------------------------------------------------------------
//
// `circularArc2d`: an arc of a circle, a `segment2d` given by its centre, its
// two end points and its signed sweep angle (radians; positive turns
// counter-clockwise from end1, negative clockwise). end1 fixes the radius,
// |end1 - centre|, recomputed at each call.
//
// Parameter: t = 0 at end1, t = 1 at end2; pos(t) is the point at polar angle
// angle * t from end1, computed through a cylindrical coordinate system whose
// x axis points from the centre to end1 in the XY plane. `param` inverts
// `pos` on the whole arc, for sweeps beyond half a turn and for clockwise arcs
// too: param(pos(t)) = t for t in [0, 1], except that on a full circle end2 is
// end1 and gets 0. A point off the arc gets the parameter of its polar angle;
// in the gap outside the arc that of the nearer end's side (below 0 before
// end1, above 1 past end2).
//
// The three-point constructor always runs counter-clockwise from the start to
// the end point, sweeping (0, 2pi]; the end point is moved radially onto the
// circle. An end point on the ray of the start point gives a full circle, the
// opposite point a half circle.
//
// Degenerate arcs: the default arc and an arc whose start point is its centre
// (within the accuracy) have angle 0, length 0 and end2 = end1; every point is
// the centre, every parameter 0 and every tangent the zero vector. An end
// point at the centre (within the accuracy) has no direction to be moved
// along: the arc then ends where it starts, with angle 0.
//
// `intersectCircleLine` decides between two crossings, touching and missing
// by the absolute threshold 1e-6 on its discriminant, which grows with the
// fourth power of the lengths involved: for small circles (radius below about
// 0.02) and short lines, crossing lines count as touching. A line whose ends
// coincide meets nothing.

#ifndef ZIVURUV_PLANE_CIRCULARARC2D_H_
#define ZIVURUV_PLANE_CIRCULARARC2D_H_

#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/segment2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec2d.h"

class cylindrical3d;

class ZIVURUV_API circularArc2d : public segment2d {
 public:
  // All three points at the origin, angle 0.
  circularArc2d() = default;
  // The arc about c from s counter-clockwise to e, e moved onto the circle.
  circularArc2d(const pos2d& c, const pos2d& s, const pos2d& e);
  // The arc about c from s sweeping the angle a; end2 is s turned by a.
  circularArc2d(const pos2d& c, const pos2d& s, const double& a);
  circularArc2d(const circularArc2d& o)
      : segment2d(o),
        m_centre(o.m_centre),
        m_end1(o.m_end1),
        m_end2(o.m_end2),
        m_angle(o.m_angle) {}
  circularArc2d& operator=(const circularArc2d& o) {
    m_centre = o.m_centre;
    m_end1 = o.m_end1;
    m_end2 = o.m_end2;
    m_angle = o.m_angle;
    return *this;
  }
  ~circularArc2d() override = default;

  const pos2d& end1() const override { return m_end1; }
  const pos2d& end2() const override { return m_end2; }
  // radius * angle: negative for a clockwise arc.
  double length() const override { return radius() * m_angle; }
  // The point at polar angle angle * t from end1.
  pos2d pos(const double& t) override;
  // The unit tangent at pos(t) in the direction of travel.
  vec2d tangent(const double& t) override;
  // The parameter of p from its polar angle (see above).
  double param(const pos2d& p) const override;
  // A copy allocated under s; null when s has no storage.
  segment2d* clone(stxStrategyInterface* s) const override;

  const pos2d& centre() const { return m_centre; }
  // The signed sweep angle in radians.
  const double& angle() const { return m_angle; }
  // |end1 - centre|.
  double radius() const { return m_end1.dist(m_centre); }

  // The crossings of the full circle with the infinite line l: their number
  // (0, 1 or 2) and their parameters along l in t[0] <= t[1] (both the same
  // when touching); t is untouched when there are none.
  int intersectCircleLine(line2d& l, double* const t) const;

 private:
  // Whether the arc has no radius: the start point is the centre.
  bool isPoint() const { return m_end1 == m_centre; }
  // The cylindrical system at the centre with x towards end1.
  cylindrical3d frame() const;

  pos2d m_centre;
  pos2d m_end1;
  pos2d m_end2;
  double m_angle = 0.0;
};

#endif  // ZIVURUV_PLANE_CIRCULARARC2D_H_
