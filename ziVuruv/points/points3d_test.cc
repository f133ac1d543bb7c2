/*
 * Tests the space value types pos3d and vec3d: equality and zero tests by distance, ordering by
 * coordinate with ties under a small difference, arithmetic and products, and the tolerance
 * predicates isZero, isParallel, isNormal and isNormalised. It also covers normalise and angle,
 * and cleanComponents dropping tiny components. The last test expects a kvModelTolerances subclass
 * to set the angular tolerance isParallel reads for as long as the object exists.
 */
#include <cmath>
#include <limits>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Pos3d, ComparesByDistanceAndOrdersPerCoordinate) {
  // 0.6e-6 in two coordinates is about 0.85e-6 away and equal; in all three it is about 1.04e-6
  // and not equal.
  EXPECT_TRUE(pos3d(0, 0, 0).isEqual(pos3d(0.6e-6, 0.6e-6, 0)));
  EXPECT_FALSE(isEqual(pos3d(0, 0, 0), pos3d(0.6e-6, 0.6e-6, 0.6e-6)));
  EXPECT_TRUE(isZero(pos3d(0, 0, 0.9e-6)));
  EXPECT_FALSE(isZero(pos3d(kNaN, 0, 0)));
  // x and y differ by only 1e-7, ties both, so z decides (3 < 4); in the next check every
  // coordinate ties, so neither is less.
  EXPECT_TRUE(pos3d(1, 2, 3) < pos3d(1 + 1e-7, 2 - 1e-7, 4));
  EXPECT_FALSE(pos3d(1, 2, 3) < pos3d(1, 2, 3 + 1e-7));
  EXPECT_TRUE(pos3d(1, 2, 3) < pos3d(1, 2.5, 0));
}

TEST(Pos3d, Arithmetic) {
  pos3d p(1, 2, 3);
  const vec3d v(1, 1, 1);
  // (1,2,3) + v = (2,3,4), moved by v to (3,4,5), less (0,0,2) gives (3,4,3).
  p += v;
  p.move(v);
  p -= vec3d(0, 0, 2);
  EXPECT_TRUE(p.isEqual(pos3d(3, 4, 3)));
  // The result is (4,4,4): (5,5,5) less v.
  EXPECT_TRUE((v - pos3d(5, 5, 5)).isEqual(pos3d(4, 4, 4)));
  EXPECT_TRUE(((pos3d(1, 1, 1) + pos3d(3, 3, 3)) / 2).isEqual(pos3d(2, 2, 2)));
  pos3d q(9, 9, 9);
  // Assigning a pos2d sets z to 0.
  q = pos2d(1, 2);
  EXPECT_EQ(q.z(), 0.0);
  // 2² + 3² + 6² = 49, so the distance is 7.
  EXPECT_DOUBLE_EQ(pos3d(0, 0, 0).dist(pos3d(2, 3, 6)), 7.0);
}

TEST(Vec3d, ProductsAndLengths) {
  const vec3d x(1, 0, 0);
  const vec3d y(0, 1, 0);
  EXPECT_TRUE((x * y).isEqual(vec3d(0, 0, 1)));
  EXPECT_TRUE(x.cross(y) == vec3d(0, 0, 1));
  // % is the dot product: 4 + 10 + 18 = 32.
  EXPECT_EQ(vec3d(1, 2, 3) % vec3d(4, 5, 6), 32);
  vec3d a(1, 2, 3);
  EXPECT_EQ(a %= vec3d(1, 1, 1), 6);
  // %= returned 6 and left a as (1,2,3); *= takes the cross product with (0,0,1), giving (2,-1,0).
  a *= vec3d(0, 0, 1);
  EXPECT_TRUE(a == vec3d(2, -1, 0));
  EXPECT_EQ(vec3d(2, 3, 6).length(), 7);
  EXPECT_EQ(vec3d(2, 3, 6).squareLength(), 49);
}

TEST(Vec3d, ToleranceTests) {
  struct Case {
    const char* name;
    bool got, expected;
  };
  // Under the default tolerances a turn of 1e-5 is not parallel. The isNormal row shows the test
  // is absolute: a dot product of 2e-6 fails however long the first vector is.
  const Case cases[] = {
      {"tiny is zero", vec3d(1e-7, 0, 0).isZero(), true},
      {"component-wise equal", vec3d(0.9e-6, 0, 0) == vec3d(0, 0.9e-6, 0), true},
      {"anti-parallel", vec3d(1, 0, 0).isParallel(vec3d(-2, 0, 0)), true},
      {"slightly turned", vec3d(1, 0, 0).isParallel(vec3d(1, 1e-5, 0)), false},
      {"normal is absolute", vec3d(1000, 0, 0).isNormal(vec3d(2e-9, 1, 0)), false},
      {"normal", isNormal(vec3d(1, 0, 0), vec3d(0, 5, 0)), true},
      {"normalised", isNormalised(vec3d(0.6, 0.8, 0)), true},
      {"not normalised", vec3d(1, 1, 0).isNormalised(), false},
      {"NaN never zero", vec3d(kNaN, 0, 0).isZero(), false},
      {"NaN never equal", vec3d(kNaN, 0, 0) == vec3d(kNaN, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(Vec3d, NormaliseAndAngle) {
  vec3d tiny(1e-7, 0, 0);
  tiny.normalise();
  // A vector this short is left as it is by normalise.
  EXPECT_EQ(tiny.x(), 1e-7);
  const vec3d u = normalise(vec3d(0, 3, 4));
  EXPECT_DOUBLE_EQ(u.y(), 0.6);
  EXPECT_DOUBLE_EQ(vec3d(1, 0, 0).angle(vec3d(-1, 0, 0)), kPi);
  EXPECT_DOUBLE_EQ(vec3d(0, 0, 0).angle(vec3d(1, 2, 3)), kPi / 2);
  EXPECT_NEAR(vec3d(1, 1, 1).angle(vec3d(2, 2, 2)), 0.0, 1e-7);
}

TEST(Vec3d, CleanComponents) {
  // 1e-7 is dropped next to 0.5, and 5e-7 next to 10.
  const vec3d a = vec3d(0.5, 1e-7, 0.3).cleanComponents();
  EXPECT_EQ(a.y(), 0.0);
  EXPECT_EQ(a.x(), 0.5);
  const vec3d b = vec3d(5e-7, 10, 0).cleanComponents();
  EXPECT_EQ(b.x(), 0.0);
  EXPECT_EQ(b.y(), 10.0);
  const vec3d c = vec3d(1e-7, 1e-7, 0).cleanComponents();
  EXPECT_TRUE(c.x() == 0.0 && c.y() == 0.0);
  // Below length 1 the test is relative: 1e-4 against length ~1e-3 is kept.
  const vec3d d = vec3d(1e-3, 1e-4, 0).cleanComponents();
  EXPECT_EQ(d.y(), 1e-4);
}

class ParallelTolerance final : public kvModelTolerances {
 public:
  bool isActive() const override { return true; }
  double angularTolerance() const override { return 1e-3; }
  // Only the angular tolerance is loosened, to 1e-3, which makes a 1e-5 turn parallel.
  double pointTolerance() const override { return 0.0; }
};

TEST(Vec3d, ParallelUsesInstalledAngularTolerance) {
  // Clears any installed tolerances first, so only the object made below is in force.
  kvModelTolerances::installDefault(nullptr);
  {
    ParallelTolerance set;
    EXPECT_TRUE(vec3d(1, 0, 0).isParallel(vec3d(1, 1e-5, 0)));
    EXPECT_TRUE(vec3d(1, 0, 0).isParallel(vec3d(-1, 1e-5, 0)));
  }
  // Once the object is destroyed, the default angular tolerance applies again.
  EXPECT_FALSE(vec3d(1, 0, 0).isParallel(vec3d(1, 1e-5, 0)));
}

}  // namespace
