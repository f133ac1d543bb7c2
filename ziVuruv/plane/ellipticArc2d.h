// Copyright 2026 The ziVuruv Authors.
//
// ellipticArc2d.h
// -----------------------------------------------------------------------------
//
// `ellipticArc2d`: an arc of an ellipse, a `segment2d` given by its centre, a
// semi-axis vector r1, the ratio of the two semi-axes and a start and an end
// angle. The second semi-axis is derived: r2 = r1 turned a quarter turn
// counter-clockwise, times the ratio.
//
// Parameter: the angles are parametric (the ellipse's eccentric angle), not
// polar. At t the angle is phi = angle() * t + start angle, with angle() = end
// angle - start angle, and pos(t) = centre + r1 cos(phi) + r2 sin(phi); end1
// and end2 are pos(0) and pos(1), fixed at construction. `param` inverts
// `pos`: it recovers the eccentric angle of a point, so param(pos(t)) = t for
// t in [0, 1] whatever the ratio, the sweep or its sense, except that on a
// closed ellipse end2 is end1 and gets 0. A point off the ellipse gets the
// parameter of the ellipse point on the same ray through the centre scaled to
// the axes; in the gap outside the arc that of the nearer end's side (below 0
// before end1, above 1 past end2).
//
// `length` is the arc length of pos over [0, 1], signed like angle() (negative
// when the end angle is below the start angle), by Romberg integration of the
// speed to a relative accuracy better than 1e-6.
//
// Degenerate arcs: the default arc has everything zero but the ratio (1):
// every point is the centre, length, parameter and tangent are zero. A ratio
// of 0 is a flat ellipse traversed back and forth along r1: its parameter is
// one of the two candidates, and its tangents are zero at the turning points.

#ifndef ZIVURUV_PLANE_ELLIPTICARC2D_H_
#define ZIVURUV_PLANE_ELLIPTICARC2D_H_

#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/segment2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec2d.h"

class ZIVURUV_API ellipticArc2d : public segment2d {
 public:
  // Points and r1 zero, ratio 1, both angles 0.
  ellipticArc2d() = default;
  // Centre c, first semi-axis r1, end angle (third argument), start angle
  // (fourth) and radius ratio (fifth), in this order.
  ellipticArc2d(const pos2d& c, const vec2d& r1, const double& endAngle, const double& startAngle,
                const double& ratio);
  ellipticArc2d(const ellipticArc2d& o)
      : segment2d(o),
        m_centre(o.m_centre),
        m_end1(o.m_end1),
        m_end2(o.m_end2),
        m_r1(o.m_r1),
        m_ratio(o.m_ratio),
        m_startAngle(o.m_startAngle),
        m_endAngle(o.m_endAngle) {}
  ellipticArc2d& operator=(const ellipticArc2d& o) {
    m_centre = o.m_centre;
    m_end1 = o.m_end1;
    m_end2 = o.m_end2;
    m_r1 = o.m_r1;
    m_ratio = o.m_ratio;
    m_startAngle = o.m_startAngle;
    m_endAngle = o.m_endAngle;
    return *this;
  }
  ~ellipticArc2d() override = default;

  const pos2d& end1() const override { return m_end1; }
  const pos2d& end2() const override { return m_end2; }
  // The arc length, signed like angle().
  double length() const override;
  // The point at eccentric angle angle() * t + start angle.
  pos2d pos(const double& t) override;
  // The unit tangent at pos(t) in the direction of increasing angle.
  vec2d tangent(const double& t) override;
  // The t with pos(t) = p for a point of the arc (see above).
  double param(const pos2d& p) const override;
  // A copy allocated under s; null when s has no storage.
  segment2d* clone(stxStrategyInterface* s) const override;

  const pos2d& centre() const { return m_centre; }
  const vec2d& r1() const { return m_r1; }
  const double& radius_ratio() const { return m_ratio; }
  const double& start_angle() const { return m_startAngle; }
  const double& end_angle() const { return m_endAngle; }
  // r1 turned a quarter turn counter-clockwise, times the ratio.
  vec2d r2() const { return vec2d(-m_r1.y(), m_r1.x()) * m_ratio; }
  // End angle - start angle.
  double angle() const { return m_endAngle - m_startAngle; }

 private:
  pos2d at(double phi) const;

  pos2d m_centre;
  pos2d m_end1;
  pos2d m_end2;
  vec2d m_r1;
  double m_ratio = 1.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

#endif  // ZIVURUV_PLANE_ELLIPTICARC2D_H_
