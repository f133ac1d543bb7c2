// Copyright 2026 The ziVuruv Authors.
//
// position3point.h
// -----------------------------------------------------------------------------
//
// Transformations that carry points onto points.
//
// `position3point` places the frame of three points p1, p2, p3 rigidly onto
// the frame of q1, q2, q3: p1 goes to q1, the direction p1 -> p2 to the
// direction q1 -> q2, and the plane of the p's onto the plane of the q's with
// the same side up (the other side when `flip` is set, which makes the result
// a mirroring). Distances are kept; the q's need not be congruent to the p's.
// Three points that span no plane (collinear, or two of them within the
// accuracy of each other, on either side) give the identity.
//
// `move_point(base, from, to)` turns and scales uniformly about base so that
// `from` lands on `to`. When base, from and to are collinear no turn is
// defined and only the scaling is applied (so `to` is reached only when it
// lies on the same side of base as `from`). base = from gives a non-finite
// scale factor.
//
// `move_2_points(p1, p2, q1, q2)` is the similarity that carries the segment
// p1 p2 onto q1 q2: the midpoints meet, the length is scaled and the segment
// is turned about the common midpoint. Segments on one line need no axis: the
// turn degenerates to the identity (same sense) or to the point reflection
// through the midpoint (opposite sense). p1 = p2 gives a non-finite scale
// factor.

#ifndef ZIVURUV_TRANSFORM_POSITION3POINT_H_
#define ZIVURUV_TRANSFORM_POSITION3POINT_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/trans3d.h"

class ZIVURUV_API position3point : public trans3d {
 public:
  // Places the frame of p1, p2, p3 onto that of q1, q2, q3 (mirrored when
  // flip is set).
  position3point(const pos3d& p1, const pos3d& p2, const pos3d& p3, const pos3d& q1,
                 const pos3d& q2, const pos3d& q3, bool flip);
};

// Turns and scales about base so that `from` lands on `to`.
ZIVURUV_API trans3d move_point(const pos3d& base, const pos3d& from, const pos3d& to);

// Carries the segment p1 p2 onto q1 q2 by a similarity.
ZIVURUV_API trans3d move_2_points(const pos3d& p1, const pos3d& p2, const pos3d& q1,
                                  const pos3d& q2);

#endif  // ZIVURUV_TRANSFORM_POSITION3POINT_H_
