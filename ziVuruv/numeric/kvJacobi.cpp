// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/kvJacobi.h"

#include <cmath>

#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/transform/projectionOnPlane.h"

namespace {

// The quadrilateral defaults. Every quadrilateral form writes them before any check, so each early
// return below leaves them in place.
void quadDefaults(double& maxAbs, double& min, double& scaledMaxAbs, double& scaledMin) {
  maxAbs = 1.0;
  min = -1.0;
  scaledMaxAbs = 1.0;
  scaledMin = -1.0;
}

// The area of the triangle a, b, c in space.
double triangleArea(const pos3d& a, const pos3d& b, const pos3d& c) {
  // Half the length of the cross product of the edges a-b and a-c, taken in space. It is never
  // negative, whatever the order of the corners.
  return 0.5 * vec3d(a, b).cross(vec3d(a, c)).length();
}

// The 4-node measure of the corners a, b, c, d (in order around the element).
void quadMeasure(const pos3d& a, const pos3d& b, const pos3d& c, const pos3d& d, double& maxAbs,
                 double& min, double& scaledMaxAbs, double& scaledMin) {
  quadDefaults(maxAbs, min, scaledMaxAbs, scaledMin);
  const plane3d plane(a, b, c);
  if (!plane.defined()) return;
  // Only d may lie off the plane of a, b, c. Its projection gives the plane coordinates, while the
  // area below still uses d where it is.
  const pos3d dOnPlane = plane.project(d);
  const projectionOnPlane P(a, b, c);
  if (!P.defined()) return;

  const pos2d q[4] = {P * a, P * b, P * c, P * dOnPlane};
  const double x[4] = {q[0].x(), q[1].x(), q[2].x(), q[3].x()};
  const double y[4] = {q[0].y(), q[1].y(), q[2].y(), q[3].y()};
  // The two triangles on the diagonal a-c; for the unit square this is 0.5 + 0.5 = 1.
  const double area = triangleArea(a, b, c) + triangleArea(a, c, d);

  // Nodes 0..3 sit at the reference corners (-1, -1), (1, -1), (1, 1) and (-1, 1). For the unit
  // square dxds = dydt = (1 + 1) / 4 = 0.5 and the cross terms are 0, so J = 0.25 at every corner.
  auto jacobian = [&](double s, double t) {
    const double dxds = ((x[1] - x[0]) * (1 - t) + (x[2] - x[3]) * (1 + t)) / 4;
    const double dyds = ((y[1] - y[0]) * (1 - t) + (y[2] - y[3]) * (1 + t)) / 4;
    const double dxdt = ((x[3] - x[0]) * (1 - s) + (x[2] - x[1]) * (1 + s)) / 4;
    const double dydt = ((y[3] - y[0]) * (1 - s) + (y[2] - y[1]) * (1 + s)) / 4;
    return dxds * dydt - dxdt * dyds;
  };

  const double corners[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  // Both extremes start from the first corner, so the loop only visits the other three.
  double largest = std::fabs(jacobian(corners[0][0], corners[0][1]));
  double smallest = jacobian(corners[0][0], corners[0][1]);
  for (int k = 1; k < 4; ++k) {
    const double j = jacobian(corners[k][0], corners[k][1]);
    if (std::fabs(j) > largest) largest = std::fabs(j);
    if (j < smallest) smallest = j;
  }
  maxAbs = largest;
  min = smallest;
  // The reference square has area 4. A parallelogram has a constant J of area / 4 and so scales to
  // 1; the unit square gives 0.25 * 4 / 1.
  scaledMaxAbs = largest * 4 / area;
  scaledMin = smallest * 4 / area;
}

}  // namespace

namespace kvJacobi {

void jacobiDeterminant3nodes(const pos3d* nodes, double& det, double& scaled) {
  det = -1.0;
  scaled = -1.0;
  if (nodes == nullptr) return;
  const pos3d& p0 = nodes[0];
  const pos3d& p1 = nodes[1];
  const pos3d& p2 = nodes[2];
  const plane3d plane(p0, p1, p2);
  if (!plane.defined()) return;
  const projectionOnPlane P(p0, p1, p2);
  if (!P.defined()) return;
  const pos2d a = P * p0, b = P * p1, c = P * p2;
  // Twice the signed area in plane coordinates; for (0, 0), (2, 0), (0, 1) in that order it is 2.
  const double d = a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y());
  det = d;
  // Divided by the unsigned area in space, so a triangle whose plane coordinates keep lengths and
  // run counter-clockwise gives 2.
  scaled = d / triangleArea(p0, p1, p2);
}

// Any size but 3 returns before anything is written, so unlike the other forms the caller's values
// stay.
void jacobiDeterminant3nodes(Vector<pos3d> nodes, double& det, double& scaled) {
  if (nodes.size() != 3) return;
  const pos3d local[3] = {nodes[0], nodes[1], nodes[2]};
  jacobiDeterminant3nodes(local, det, scaled);
}

void jacobiDeterminant4nodes(const pos3d* nodes, double& maxAbs, double& min, double& scaledMaxAbs,
                             double& scaledMin) {
  quadDefaults(maxAbs, min, scaledMaxAbs, scaledMin);
  if (nodes == nullptr) return;
  quadMeasure(nodes[0], nodes[1], nodes[2], nodes[3], maxAbs, min, scaledMaxAbs, scaledMin);
}

void jacobiDeterminant4nodes(const Vector<pos3d>& nodes, double& maxAbs, double& min,
                             double& scaledMaxAbs, double& scaledMin) {
  quadDefaults(maxAbs, min, scaledMaxAbs, scaledMin);
  if (nodes.size() != 4) return;
  const pos3d local[4] = {nodes[0], nodes[1], nodes[2], nodes[3]};
  jacobiDeterminant4nodes(local, maxAbs, min, scaledMaxAbs, scaledMin);
}

void jacobiDeterminant8nodes(const pos3d* nodes, double& maxAbs, double& min, double& scaledMaxAbs,
                             double& scaledMin) {
  quadDefaults(maxAbs, min, scaledMaxAbs, scaledMin);
  if (nodes == nullptr) return;
  // Only the even-indexed nodes are used as corners; the odd ones never reach the measure.
  quadMeasure(nodes[0], nodes[2], nodes[4], nodes[6], maxAbs, min, scaledMaxAbs, scaledMin);
}

void jacobiDeterminant8nodes(Vector<pos3d> nodes, double& maxAbs, double& min, double& scaledMaxAbs,
                             double& scaledMin) {
  quadDefaults(maxAbs, min, scaledMaxAbs, scaledMin);
  if (nodes.size() != 8) return;
  pos3d local[8];
  for (int i = 0; i < 8; ++i) local[i] = nodes[i];
  jacobiDeterminant8nodes(local, maxAbs, min, scaledMaxAbs, scaledMin);
}

}  // namespace kvJacobi
