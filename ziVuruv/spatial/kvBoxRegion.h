// Copyright 2026 The ziVuruv Authors.
//
// kvBoxRegion.h
// -----------------------------------------------------------------------------
//
// `kvBoxRegion`: the region inside an axis-aligned box.
//
// Representation: a copy of the box, corners and flag. The questions go to the
// box as it is: `within` accepts points outside by less than the global
// accuracy, `overlap` counts touching boxes (exactly, no accuracy), and
// neither looks at the flag. The boundary is the six faces as four-corner
// polygons; an empty box gives six polygons collapsed at the origin.
//
// The class is persistent.

#ifndef ZIVURUV_SPATIAL_KVBOXREGION_H_
#define ZIVURUV_SPATIAL_KVBOXREGION_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/kvGeometryRegion.h"
#include "ziVuruv/spatial/polygon3d.h"

class ZIVURUV_API kvBoxRegion : public kvGeometryRegion {
 public:
  explicit kvBoxRegion(const bbox3d& box) : box_(box) {}
  kvBoxRegion(const kvBoxRegion&) = default;
  kvBoxRegion& operator=(const kvBoxRegion&) = default;
  ~kvBoxRegion() override;

  const bbox3d& box() const { return box_; }

  // Appends the six faces, x = x1, z = z1, y = y1, x = x2, z = z2, y = y2 in
  // this order; the size of out after.
  int getPolygons(List<polygon3d>& out) override;
  // p lies in the box grown by the accuracy.
  bool within(const pos3d& p) const override { return box_.within(p); }
  // The boxes share at least one point.
  bool overlap(const bbox3d& b) const override { return box_.overlap(b); }

 private:
  bbox3d box_;
};

#endif  // ZIVURUV_SPATIAL_KVBOXREGION_H_
