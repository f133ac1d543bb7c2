#include "ziVuruv/structural/forceMoment3d.h"

#include <set>

#include "gtest/gtest.h"

namespace {

void ExpectVec(const vec3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x(), x, 1e-12);
  EXPECT_NEAR(v.y(), y, 1e-12);
  EXPECT_NEAR(v.z(), z, 1e-12);
}

TEST(ForceMoment3d, ConstructorsFillTheFields) {
  const forceMoment3d zero;
  EXPECT_TRUE(isZero(zero.getRefPos()));
  EXPECT_TRUE(zero.force().isZero());
  EXPECT_TRUE(zero.moment().isZero());
  const forceMoment3d atOrigin(vec3d(1, 2, 3), vec3d(4, 5, 6));
  EXPECT_TRUE(isZero(atOrigin.getRefPos()));
  ExpectVec(atOrigin.force(), 1, 2, 3);
  ExpectVec(atOrigin.moment(), 4, 5, 6);
  const forceMoment3d unloaded(pos3d(7, 8, 9));
  EXPECT_TRUE(unloaded.getRefPos().isEqual(pos3d(7, 8, 9)));
  EXPECT_TRUE(unloaded.force().isZero());
}

TEST(ForceMoment3d, AddingCarriesTheLoadToTheAccumulatorsPoint) {
  const forceMoment3d load(pos3d(1, 0, 0), vec3d(0, 0, 1), vec3d(0, 0, 0));
  forceMoment3d sum(pos3d(0, 0, 0));
  sum += load;
  EXPECT_TRUE(isZero(sum.getRefPos()));
  ExpectVec(sum.force(), 0, 0, 1);
  ExpectVec(sum.moment(), 0, -1, 0);
  ExpectVec(load.moment(pos3d(0, 0, 0)), 0, -1, 0);
  ExpectVec(load.moment(load.getRefPos()), 0, 0, 0);

  // A couple: equal and opposite forces at two points add to a pure moment
  // that is the same about every point.
  forceMoment3d couple(pos3d(5, 5, 5));
  couple += forceMoment3d(pos3d(0, 1, 0), vec3d(2, 0, 0), vec3d(0, 0, 0));
  couple += forceMoment3d(pos3d(0, -1, 0), vec3d(-2, 0, 0), vec3d(0, 0, 1));
  ExpectVec(couple.force(), 0, 0, 0);
  ExpectVec(couple.moment(), 0, 0, -3);
  ExpectVec(couple.moment(pos3d(-4, 2, 11)), 0, 0, -3);
}

TEST(ForceMoment3d, MomentAboutAnyPointAgreesWithTheSum) {
  const forceMoment3d load(pos3d(1, 2, 3), vec3d(-1, 4, 2), vec3d(0.5, -2, 1));
  const pos3d p(-3, 0.5, 7);
  forceMoment3d carried(p);
  carried += load;
  const vec3d direct = load.moment(p);
  ExpectVec(carried.moment(), direct.x(), direct.y(), direct.z());
}

TEST(ForceMoment3d, ScalingLeavesTheReferencePoint) {
  forceMoment3d load(pos3d(1, 2, 3), vec3d(1, 0, -1), vec3d(0, 2, 0));
  load *= 2;
  EXPECT_TRUE(load.getRefPos().isEqual(pos3d(1, 2, 3)));
  ExpectVec(load.force(), 2, 0, -2);
  ExpectVec(load.moment(), 0, 4, 0);
}

TEST(ForceMoment3d, OrderByForceThenMomentThenReferencePoint) {
  const vec3d f(0, 0, 1);
  // The same load described about two points: equal forces, equal moments
  // about a common point; the reference points decide.
  const forceMoment3d a(pos3d(0, 0, 0), f, vec3d(0, -1, 0));
  const forceMoment3d b(pos3d(1, 0, 0), f, vec3d(0, 0, 0));
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  // Different forces decide before anything else.
  const forceMoment3d weak(pos3d(9, 9, 9), vec3d(0, 0, 0.5), vec3d(100, 0, 0));
  EXPECT_TRUE(weak < a);
  EXPECT_FALSE(a < weak);
  // Equal forces, different moments about a common point.
  const forceMoment3d c(pos3d(0, 0, 0), f, vec3d(0, 1, 0));
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(c < a);
  // Forces within the accuracy count as equal.
  const forceMoment3d nearA(pos3d(0, 0, 0), vec3d(0, 0, 1 + 5e-7), vec3d(0, -1, 0));
  EXPECT_FALSE(a < nearA);
  EXPECT_FALSE(nearA < a);

  std::set<forceMoment3d> sorted{c, b, a, weak};
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_TRUE(sorted.begin()->getRefPos().isEqual(pos3d(9, 9, 9)));
}

}  // namespace
