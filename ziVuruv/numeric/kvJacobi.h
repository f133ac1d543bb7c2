// Copyright 2026 The ziVuruv Authors.
//
// kvJacobi.h
// -----------------------------------------------------------------------------
//
// `kvJacobi`: shape measures of surface finite elements in space, the
// determinants of their Jacobians.
//
// Each function lays the element into the plane of its first three nodes
// (basis of `projectionOnPlane`, so those three nodes always turn
// counter-clockwise), maps the nodes to plane coordinates and reports the
// determinant together with its value scaled by the element's area in space.
//   * 3-node triangle: det = twice the signed area in plane coordinates,
//     scaled = det / area, so every sound triangle gives det = 2 * area and
//     scaled = 2.
//   * 4-node quadrilateral (corners in order around the element): the
//     Jacobian of the bilinear map from the reference square [-1, 1]^2,
//     evaluated at the four reference corners; maxAbs is the largest
//     |J|, min the smallest signed J, and both scaled by 4 / area. A
//     parallelogram gives 1 for both scaled values; a corner where the
//     element is re-entrant or folded gives a J of zero or below. A fourth
//     node off the plane is projected onto it for J, while the area uses it
//     where it is.
//   * 8-node quadrilateral: the 4-node measure of the corner nodes 0, 2, 4, 6;
//     the mid-side nodes 1, 3, 5, 7 do not enter.
//
// Defaults: an element that cannot be measured (first three nodes coincident,
// collinear or non-finite, a null node pointer, a vector with the wrong number
// of nodes) leaves the defaults det = scaled = -1 for triangles and
// maxAbs = 1, min = -1, scaledMaxAbs = 1, scaledMin = -1 for quadrilaterals.
// Every form writes these defaults first, except the triangle's vector form,
// which leaves the caller's values when the vector does not hold 3 nodes.

#ifndef ZIVURUV_NUMERIC_KVJACOBI_H_
#define ZIVURUV_NUMERIC_KVJACOBI_H_

#include "kivra/Vector.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"

namespace kvJacobi {

// The determinant and its value scaled by the area of the triangle
// nodes[0..2].
ZIVURUV_API void jacobiDeterminant3nodes(const pos3d* nodes, double& det, double& scaled);
// The same for a vector of exactly 3 nodes; other sizes write nothing.
ZIVURUV_API void jacobiDeterminant3nodes(Vector<pos3d> nodes, double& det, double& scaled);

// The extreme corner determinants of the quadrilateral nodes[0..3] and their
// values scaled by its area.
ZIVURUV_API void jacobiDeterminant4nodes(const pos3d* nodes, double& maxAbs, double& min,
                                         double& scaledMaxAbs, double& scaledMin);
// The same for a vector of exactly 4 nodes; other sizes give the defaults.
ZIVURUV_API void jacobiDeterminant4nodes(const Vector<pos3d>& nodes, double& maxAbs, double& min,
                                         double& scaledMaxAbs, double& scaledMin);

// The 4-node measure of the corners nodes[0], [2], [4], [6].
ZIVURUV_API void jacobiDeterminant8nodes(const pos3d* nodes, double& maxAbs, double& min,
                                         double& scaledMaxAbs, double& scaledMin);
// The same for a vector of exactly 8 nodes; other sizes give the defaults.
ZIVURUV_API void jacobiDeterminant8nodes(Vector<pos3d> nodes, double& maxAbs, double& min,
                                         double& scaledMaxAbs, double& scaledMin);

}  // namespace kvJacobi

#endif  // ZIVURUV_NUMERIC_KVJACOBI_H_
