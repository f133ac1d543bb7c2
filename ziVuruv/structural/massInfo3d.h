// Copyright 2026 The ziVuruv Authors.
//
// massInfo3d.h
// -----------------------------------------------------------------------------
//
// `massInfo3d`: the rigid-body mass properties of a body, or of a sum of
// bodies, as one symmetric 6 x 6 mass matrix about a reference point. Bodies
// are point masses, solid boxes, slender bars, plane laminas (triangles and
// polygons, unit mass per area) and matrices given in local axes; they are
// added with the parallel-axis rule, moved to another reference point, scaled,
// and read back as mass, centre of gravity and inertia in local axes.
//
// Representation: the reference point refPos and the matrix M. Rows and
// columns 0, 1, 2 are the translations along x, y, z; 3, 4, 5 the rotations
// about x, y, z. For a body of mass m whose centre of gravity lies at
// refPos + r:
//   * M(0,0) = M(1,1) = M(2,2) = m, the rest of the upper-left block 0;
//   * the coupling block M(0,4) = m rz, M(0,5) = -m ry, M(1,3) = -m rz,
//     M(1,5) = m rx, M(2,3) = m ry, M(2,4) = -m rx (its diagonal 0), and the
//     lower-left block its transpose;
//   * the lower-right block the inertia tensor about refPos in the global
//     axes: moments on the diagonal, products with a negative sign off it.
// The mass is read from M(2,2). Every operation that changes the upper
// triangle copies it into the lower one. Mass units are those of the
// constructor: the caller's value, the length of a bar, the area of a lamina.
//
// The parallel-axis transfer holds only when one end of the move is the
// centre of gravity; the operations here always move through it. A move
// shorter than the global accuracy is not made.
//
// Degenerate outcomes (never NaN from degenerate geometry):
//   * a massless body (m <= 0) has its centre of gravity at its reference
//     point; `getMassCog` tells it by returning false;
//   * a bar of zero length is the zero body at its end point;
//   * a triangle whose area is below the global accuracy (or not a number)
//     is the zero body at the origin, which adds nothing to a sum;
//   * a polygon that cannot be triangulated (fewer than three corners, not
//     planar, collinear) is the zero body at its centre of area (the origin
//     for fewer than three corners);
//   * `getMassTerm` with an index outside 1..6 gives a quiet NaN.

#ifndef ZIVURUV_STRUCTURAL_MASSINFO3D_H_
#define ZIVURUV_STRUCTURAL_MASSINFO3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/matrix2d.h"

class ZIVURUV_API massInfo3d {
 public:
  using matrix66 = matrix2d<6, 6, double>;

  // The zero body about the origin.
  massInfo3d() = default;
  // The zero body about p.
  explicit massInfo3d(const pos3d& p) : refPos_(p) {}
  // A point mass m at p.
  massInfo3d(const pos3d& p, double m);
  // A solid box of mass m centred at p, with the extents of box along the
  // local axes.
  massInfo3d(const pos3d& p, double m, const bbox3d& box, const locsys3d& axes);
  // A slender bar along l, of unit mass per length, about its middle.
  explicit massInfo3d(const line3d& l);
  // A lamina of unit mass per area, about its centroid.
  explicit massInfo3d(const triangle3d& t);
  // A lamina of unit mass per area, the sum of its triangles, about its
  // centre of area.
  explicit massInfo3d(const polygon3d& p);
  // The body whose matrix about p is m in the given local axes, about p in
  // the global axes.
  massInfo3d(const pos3d& p, const matrix66& m, const locsys3d& axes);
  massInfo3d(const massInfo3d&) = default;
  massInfo3d& operator=(const massInfo3d&) = default;
  ~massInfo3d() = default;

  // The reference point.
  pos3d getRefPos() const { return refPos_; }
  // Moves the reference point to p and transforms the matrix with it.
  void setRefPos(const pos3d& p);
  // M(2,2).
  double getMass() const { return m_(2, 2); }
  // M(i-1, j-1) for i, j in 1..6; NaN otherwise.
  double getMassTerm(int i, int j) const;
  // Copies the matrix into out; always true.
  bool getMassMatrix(matrix66& out) const {
    out = m_;
    return true;
  }
  // The centre of gravity; the reference point for a massless body.
  pos3d getCog() const;
  // The mass and the centre of gravity; true when the mass is positive.
  bool getMassCog(double& m, pos3d& cog) const {
    m = getMass();
    cog = getCog();
    return m > 0;
  }
  // Multiplies all 36 entries by f.
  void scaleMassInfo(double f);
  // Adds the other body, moved to this reference point.
  void addMassInfo(const massInfo3d& other);
  // out = this body about its centre of gravity with the inertia in the
  // given local axes.
  void getLocalMassInfo(const locsys3d& axes, massInfo3d& out) const;

 private:
  // The parallel-axis transfer of the matrix from one point to another (the
  // reference point is not changed): remove moves to the centre of gravity,
  // otherwise away from it.
  void translate(const pos3d& from, const pos3d& to, bool remove);
  // Turns the inertia block from local into global axes (toGlobal) or back.
  void rotate(const locsys3d& axes, bool toGlobal);
  // Copies the upper triangle into the lower one.
  void symmetrise();

  pos3d refPos_;
  matrix66 m_;
};

#endif  // ZIVURUV_STRUCTURAL_MASSINFO3D_H_
