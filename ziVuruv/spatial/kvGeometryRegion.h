// Copyright 2026 The ziVuruv Authors.
//
// kvGeometryRegion.h
// -----------------------------------------------------------------------------
//
// `kvGeometryRegion`: the interface through which the framework asks a region
// of space whether it holds a point, whether it overlaps a box, and which
// polygons bound it. The library's one region is `kvBoxRegion`; the framework
// supplies others. No fields.

#ifndef ZIVURUV_SPATIAL_KVGEOMETRYREGION_H_
#define ZIVURUV_SPATIAL_KVGEOMETRYREGION_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/polygon3d.h"

class ZIVURUV_API kvGeometryRegion {
 public:
  // Appends the polygons that bound the region to out; the size of out after.
  virtual int getPolygons(List<polygon3d>& out) = 0;
  // Whether p lies in the region.
  virtual bool within(const pos3d& p) const = 0;
  // Whether the region overlaps the box b.
  virtual bool overlap(const bbox3d& b) const = 0;
  virtual ~kvGeometryRegion();

 protected:
  kvGeometryRegion() = default;
  kvGeometryRegion(const kvGeometryRegion&) = default;
  kvGeometryRegion& operator=(const kvGeometryRegion&) = default;
};

#endif  // ZIVURUV_SPATIAL_KVGEOMETRYREGION_H_
