/*
 * Drives kvPointEvaluator through the base interface with no region, with a far box, and with a
 * box the point misses by less than the accuracy.
 */
#include "ziVuruv/spatial/kvPointEvaluator.h"

#include "gtest/gtest.h"
#include "ziVuruv/spatial/kvBoxRegion.h"

namespace {

TEST(KvPointEvaluator, YieldsItsPointWhenTheRegionHoldsIt) {
  kvPointEvaluator eval(pos3d(1, 2, 3));
  kvGeometryEvaluator_0d& e = eval;
  // out starts with one entry, so its size stays one above the number of points appended.
  List<pos3d> out(1);

  EXPECT_EQ(e.getPoints(out, nullptr), 1);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(out.back().isEqual(pos3d(1, 2, 3)));

  kvBoxRegion far(bbox3d(pos3d(5, 5, 5), pos3d(6, 6, 6)));
  EXPECT_EQ(e.getPoints(out, &far), 0);
  EXPECT_EQ(out.size(), 2u);

  // Outside the box by less than the accuracy counts as inside.
  kvBoxRegion near(bbox3d(pos3d(0, 0, 0), pos3d(1 - 0.5e-6, 2, 3)));
  EXPECT_EQ(e.getPoints(out, &near), 1);
  EXPECT_EQ(out.size(), 3u);
}

}  // namespace
