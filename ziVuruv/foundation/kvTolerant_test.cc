/*
 * Checks kvTolerant, a double carried with a tolerance band. A zero tolerance falls back to
 * ziVuruvBase::accuracy(). A value strictly inside the band compares equal, but one on its edge
 * does not. Two kvTolerant values compare using the larger of their two tolerances.
 */
#include "ziVuruv/foundation/kvTolerant.h"

#include "gtest/gtest.h"

namespace {

TEST(KvTolerant, ZeroToleranceMeansAccuracy) {
  EXPECT_EQ(kvTolerant(5.0, 0.0).tolerance(), ziVuruvBase::accuracy());
  EXPECT_EQ(kvTolerant().tolerance(), ziVuruvBase::accuracy());
  EXPECT_EQ(kvTolerant().value(), 0.0);
}

// With the band 5.0 ± 0.5, both 5.25 and 4.75 equal t, but 5.5 lies exactly on the edge and
// already counts as greater, so the band is open.
TEST(KvTolerant, ComparesWithADoubleInsideItsBand) {
  const kvTolerant t(5.0, 0.5);  // const: every operator must honour the band
  struct Case {
    double x;
    bool eq, lt, gt, le, ge, ne;
  };
  const Case cases[] = {
      {5.25, true, false, false, true, true, false},
      {5.5, false, true, false, true, false, true},
      {6.0, false, true, false, true, false, true},
      {4.75, true, false, false, true, true, false},
      {4.0, false, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(t == c.x, c.eq);
    EXPECT_EQ(t < c.x, c.lt);
    EXPECT_EQ(t > c.x, c.gt);
    EXPECT_EQ(t <= c.x, c.le);
    EXPECT_EQ(t >= c.x, c.ge);
    EXPECT_EQ(t != c.x, c.ne);
  }
}

// wide and narrow differ by 0.25, which is less than the larger tolerance 0.5, so they are equal
// both ways; 1.0 and 2.0 differ by 1.0 and order strictly.
TEST(KvTolerant, LargerToleranceDecidesBetweenTwo) {
  const kvTolerant wide(1.0, 0.5);
  const kvTolerant narrow(1.25, 0.125);
  EXPECT_TRUE(wide == narrow);
  EXPECT_TRUE(narrow == wide);
  EXPECT_FALSE(kvTolerant(1.0, 0.125) < kvTolerant(1.25, 0.5));
  EXPECT_TRUE(kvTolerant(1.0, 0.125) < kvTolerant(2.0, 0.5));
  EXPECT_TRUE(kvTolerant(2.0, 0.5) > kvTolerant(1.0, 0.125));
  EXPECT_TRUE(kvTolerant(1.0, 0.125) >= kvTolerant(1.25, 0.5));
  EXPECT_TRUE(kvTolerant(1.0, 0.125) <= kvTolerant(1.25, 0.5));
  EXPECT_FALSE(kvTolerant(1.0, 0.125) != kvTolerant(1.25, 0.5));
}

// Assigning a plain double keeps the old tolerance, and the double& conversion writes the value in
// place.
TEST(KvTolerant, AssignmentKeepsOrCopiesTheTolerance) {
  kvTolerant t(1.0, 0.25);
  t = 3.0;
  EXPECT_EQ(t.value(), 3.0);
  EXPECT_EQ(t.tolerance(), 0.25);
  t = kvTolerant(7.0, 0.5);
  EXPECT_EQ(t.tolerance(), 0.5);
  double& ref = t;
  ref = 8.0;
  EXPECT_EQ(t.value(), 8.0);
}

TEST(KvTolerant, ClampSnapsButDoesNotMove) {
  kvTolerant near(1.0000001, 1e-6);
  EXPECT_TRUE(near.clamp(0.0, 1.0));
  EXPECT_EQ(near.value(), 1.0);

  kvTolerant far(1.5, 1e-6);
  EXPECT_FALSE(far.clamp(0.0, 1.0));
  EXPECT_EQ(far.value(), 1.5);

  kvTolerant low(-0.0000004, 1e-6);
  EXPECT_TRUE(low.clamp(0.0, 1.0));
  EXPECT_EQ(low.value(), 0.0);
}

}  // namespace
