// Copyright 2026 The ziVuruv Authors.
//
// ellipticArc3d.h
// -----------------------------------------------------------------------------
//
// `ellipticArc3d`: an arc of an ellipse in space, built from its centre and
// two points on it (or as a full circle) and evaluated by polar angle.
//
// Representation: a validity flag, the centre, the normal of the ellipse's
// plane, the semi-major axis as a vector (direction and length), the ratio of
// the minor to the major semi-axis, in (0, 1], and the polar angles of the two
// ends. Angles are geometric: the angle of a point seen from the centre,
// measured from the major axis towards the minor axis, not the parametric
// angle of the ellipse. The minor axis is derived: the unit normal crossed
// with the major axis, scaled to ratio x |majorAxis|; for a normal
// perpendicular to the major axis this is (unit normal x majorAxis) x ratio.
// A normal that is not of unit length never changes the shape.
//
// Arcs through two points put p1 at the end of a principal axis: of the major
// axis when the ellipse's other semi-axis comes out no longer than |p1 - c|,
// else of the minor axis. They run the short way (at most half a turn)
// between the ends; `position(angle1)` and `position(angle2)` are p1 and p2
// (exchanged when p1First is false). The angles grow counter-clockwise about
// the stored normal; the arc runs that way when the normal has the sense of
// (p1 - c) x (p2 - c) (always so when the plane comes from the points) and
// the other way round (angle2 below angle1 with p1First) when a given normal
// has the opposite sense.
//
// Invalid arcs: `valid()` false, centre, normal and major axis zero, ratio and
// angles 0, and every `position` is the origin. Construction fails
//   * through two points: when c, p1, p2 are collinear (plane from points) or
//     the given normal is zero or parallel to p1 - c; when p1 or p2 is at the
//     centre; when no ellipse centred at c with p1 at the end of a principal
//     axis passes through p2 (p2 - c reaches beyond |p1 - c| along p1 - c);
//   * as a full circle: when the normal is zero, p is at the centre, or the
//     normal is parallel to p - c.
// A given normal is expected perpendicular to p1 - c and p2 - c: the ellipse
// lies in the plane of p1 - c and n x (p1 - c), so with a tilted normal the
// second end misses p2.
// With a given normal and p2 - c parallel to p1 - c the arc is a circle of
// radius |p1 - c| (no ellipse centred at c passes through two points on one
// line through c unless they are equally far): the second end then lies in
// the direction of p2 at that radius, a half circle for opposite directions
// and a zero arc for the same direction.

#ifndef ZIVURUV_NUMERIC_ELLIPTICARC3D_H_
#define ZIVURUV_NUMERIC_ELLIPTICARC3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

class ZIVURUV_API ellipticArc3d {
 public:
  // The arc of the ellipse centred at c through p1 and p2, in the plane of the
  // three points (normal by the right-hand rule c, p1, p2). It runs from p1 to
  // p2 when p1First is true, else from p2 to p1.
  ellipticArc3d(const pos3d& c, const pos3d& p1, const pos3d& p2, bool p1First);
  // The same with the plane's normal given as n (stored normalised).
  ellipticArc3d(const pos3d& c, const pos3d& p1, const pos3d& p2, const vec3d& n, bool p1First);
  // The full circle about c through p with normal n (stored as given):
  // angles 0 to 2pi, every point at |p - c| from c.
  ellipticArc3d(const pos3d& c, const vec3d& n, const pos3d& p);
  ellipticArc3d(const ellipticArc3d&) = default;
  ellipticArc3d& operator=(const ellipticArc3d&) = default;

  bool valid() const { return m_valid; }
  const pos3d& center() const { return m_center; }
  const vec3d& normal() const { return m_normal; }
  const vec3d& majorAxis() const { return m_majorAxis; }
  // The minor to major semi-axis ratio.
  const double& ratio() const { return m_ratio; }
  const double& angle1() const { return m_angle1; }
  const double& angle2() const { return m_angle2; }
  // The minor semi-axis as a vector.
  vec3d minorAxis() const;

  // The point of the ellipse at polar angle t.
  pos3d position(const double& t) const;
  pos3d end1() const { return position(m_angle1); }
  pos3d end2() const { return position(m_angle2); }
  // The point at the mean of the two end angles.
  pos3d midpos() const { return position((m_angle1 + m_angle2) * 0.5); }

 private:
  // Shared by the two constructors through two points; n is of unit length.
  void throughTwoPoints(const pos3d& c, const pos3d& p1, const pos3d& p2, const vec3d& n,
                        bool parallel, bool p1First);

  bool m_valid = false;
  pos3d m_center;
  vec3d m_normal;
  vec3d m_majorAxis;
  double m_ratio = 0.0;
  double m_angle1 = 0.0;
  double m_angle2 = 0.0;
};

#endif  // ZIVURUV_NUMERIC_ELLIPTICARC3D_H_
