/*
 * Checks that curve3d keeps vertices in order, lets them be overwritten through its iterators,
 * copies deeply, and that assignment replaces the vertices, survives self-assignment and empties
 * from an empty source.
 */
#include "ziVuruv/numeric/curve3d.h"

#include <iterator>

#include "gtest/gtest.h"

namespace {

TEST(Curve3d, PointsKeepTheirOrder) {
  curve3d c(pos3d(0, 0, 0), pos3d(1, 0, 0));
  EXPECT_EQ(c.size(), 2u);
  c.push_back(pos3d(1, 1, 0));
  ASSERT_EQ(c.size(), 3u);
  EXPECT_TRUE(std::prev(c.end())->isEqual(pos3d(1, 1, 0)));
  EXPECT_TRUE(c.begin()->isEqual(pos3d(0, 0, 0)));
  EXPECT_EQ(curve3d().size(), 0u);

  // Points can be changed in place.
  *c.begin() = pos3d(5, 5, 5);
  EXPECT_TRUE(c.begin()->isEqual(pos3d(5, 5, 5)));
}

TEST(Curve3d, CopiesAreDeepAndAssignmentReplaces) {
  curve3d a(pos3d(0, 0, 0), pos3d(1, 0, 0));
  curve3d b(a);
  b.push_back(pos3d(2, 0, 0));
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(b.size(), 3u);

  a = b;
  ASSERT_EQ(a.size(), 3u);
  *a.begin() = pos3d(9, 9, 9);
  // b still starts at the origin after a's first vertex changed, so the assignment copied the
  // nodes.
  EXPECT_TRUE(b.begin()->isEqual(pos3d(0, 0, 0)));

  const curve3d& self = a;
  a = self;
  EXPECT_EQ(a.size(), 3u);
  EXPECT_TRUE(a.begin()->isEqual(pos3d(9, 9, 9)));

  a = curve3d();
  EXPECT_EQ(a.size(), 0u);
}

}  // namespace
