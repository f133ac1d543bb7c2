// Copyright 2026 The ziVuruv Authors.
//
// bilinearSurface.h
// -----------------------------------------------------------------------------
//
// `bilinearSurface`: the four-cornered bilinear patch
//   P(u, v) = V00 + u (V10 - V00) + v (V01 - V00)
//             + u v ((V11 - V10) - (V01 - V00)),
// flat when its corners lie in a plane, a saddle otherwise.
//
// Representation: a flag and the corners V(i, j), i, j in {0, 1}, stored as
// V00, V10, V01, V11. The flag is false for the empty patch and for a patch
// built from a polygon without exactly four corners (all corners then at the
// origin); the other operations do not consult it. A polygon gives its
// corners in order around the patch: V00, V01, V11, V10.
//
// u and v are not limited to [0, 1]: the patch extends beyond its corners.
//
// `getClosestPlane`: the plane through the mean of the corners whose normal
// is the mean of the four corner normals. A degenerate patch (all corner
// normals cancelling or zero, e.g. every corner on one line) has no such
// normal and gives the undefined plane.
//
// `getParameters` inverts the map by Gauss-Newton steps from the middle of
// the patch (u = v = 0.5). It succeeds when it reaches a point P(u, v) closer
// to p than the global accuracy; a point off the patch, a patch without
// extent at the points visited (a corner-collapsed or line-like patch where
// the two tangents are parallel or zero) and non-finite input make it fail,
// leaving u and v untouched. Where the extended patch passes through p twice,
// the parameters nearer to the middle are usually the ones found.

#ifndef ZIVURUV_SPATIAL_BILINEARSURFACE_H_
#define ZIVURUV_SPATIAL_BILINEARSURFACE_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"

class ZIVURUV_API bilinearSurface {
 public:
  // All corners at the origin, not defined.
  bilinearSurface() : defined_(false) {}
  // V00 = a, V01 = b, V10 = c, V11 = d.
  bilinearSurface(const pos3d& a, const pos3d& b, const pos3d& c, const pos3d& d)
      : defined_(true), vertex_{a, c, b, d} {}
  // The corners q[0], q[1], q[2], q[3] taken as V00, V01, V11, V10; a polygon
  // without four corners gives the empty patch.
  explicit bilinearSurface(const polygon3d& q);
  bilinearSurface(const bilinearSurface&) = default;
  bilinearSurface& operator=(const bilinearSurface&) = default;

  // Whether the patch was built from four corners.
  bool defined() const { return defined_; }

  // V(i, j); an i or j other than 0 counts as 1.
  pos3d vertex(int i, int j) const { return vertex_[(i != 0 ? 1 : 0) + (j != 0 ? 2 : 0)]; }

  // The point at (u, v).
  pos3d operator()(double u, double v) const;

  // The best-fit plane through the patch.
  plane3d getClosestPlane() const;

  // The parameters (u, v) of the point p of the patch.
  bool getParameters(const pos3d& p, double& u, double& v);

  // Kept for callers that ask for the plane to be prepared; the plane is
  // computed on each call of getClosestPlane, so there is nothing to do.
  void computeClosestPlane() {}

 private:
  // The tangents dP/du and dP/dv at (u, v).
  void tangents(double u, double v, vec3d& pu, vec3d& pv) const;

  bool defined_;
  pos3d vertex_[4];
};

#endif  // ZIVURUV_SPATIAL_BILINEARSURFACE_H_
