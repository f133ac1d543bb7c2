// Copyright 2026 The ziVuruv Authors.
//
// kvGeometryEvaluator_0d.h
// -----------------------------------------------------------------------------
//
// `kvGeometryEvaluator_0d`: the interface of producers of points ("0d": their
// results are points), optionally filtered by a region. The library's one
// evaluator is `kvPointEvaluator`; the framework supplies others. No fields.

#ifndef ZIVURUV_SPATIAL_KVGEOMETRYEVALUATOR_0D_H_
#define ZIVURUV_SPATIAL_KVGEOMETRYEVALUATOR_0D_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/kvGeometryRegion.h"

class ZIVURUV_API kvGeometryEvaluator_0d {
 public:
  // Appends the points that lie in region (all of them for a null region) to
  // out; how many were appended.
  virtual int getPoints(List<pos3d>& out, kvGeometryRegion* region) = 0;
  virtual ~kvGeometryEvaluator_0d();

 protected:
  kvGeometryEvaluator_0d() = default;
  kvGeometryEvaluator_0d(const kvGeometryEvaluator_0d&) = default;
  kvGeometryEvaluator_0d& operator=(const kvGeometryEvaluator_0d&) = default;
};

#endif  // ZIVURUV_SPATIAL_KVGEOMETRYEVALUATOR_0D_H_
