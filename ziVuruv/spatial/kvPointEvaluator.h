// Copyright 2026 The ziVuruv Authors.
//
// kvPointEvaluator.h
// -----------------------------------------------------------------------------
//
// `kvPointEvaluator`: an evaluator that yields one stored point, when the
// region holds it (or when no region is given).
//
// The class is persistent.

#ifndef ZIVURUV_SPATIAL_KVPOINTEVALUATOR_H_
#define ZIVURUV_SPATIAL_KVPOINTEVALUATOR_H_

#include "kivra/List.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/kvGeometryEvaluator_0d.h"
#include "ziVuruv/spatial/kvGeometryRegion.h"

class ZIVURUV_API kvPointEvaluator : public kvGeometryEvaluator_0d {
 public:
  explicit kvPointEvaluator(const pos3d& p) : point_(p) {}
  kvPointEvaluator(const kvPointEvaluator&) = default;
  kvPointEvaluator& operator=(const kvPointEvaluator&) = default;
  ~kvPointEvaluator() override;

  const pos3d& point() const { return point_; }

  // Appends the point and returns 1, unless region is given and does not hold
  // it: then 0 and nothing appended.
  int getPoints(List<pos3d>& out, kvGeometryRegion* region) override {
    if (region != nullptr && !region->within(point_)) return 0;
    out.push_back(point_);
    return 1;
  }

 private:
  pos3d point_;
};

#endif  // ZIVURUV_SPATIAL_KVPOINTEVALUATOR_H_
