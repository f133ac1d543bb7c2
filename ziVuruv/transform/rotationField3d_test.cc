/*
 * Checks that rotationField3d answers the rate queries from its stored values unless harmonic,
 * derives them from amplitude, period and phase when harmonic, and gives zero rates for a zero,
 * negative or NaN period.
 */
#include "ziVuruv/transform/rotationField3d.h"

#include <cmath>
#include <limits>

#include "gtest/gtest.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RotationField3d, DefaultIsAStillRotationAboutGlobalZ) {
  const rotationField3d r;
  EXPECT_TRUE(r.base().isEqual(pos3d(0, 0, 0)));
  EXPECT_TRUE(r.dir() == vec3d(0, 0, 1));
  EXPECT_EQ(r.ang_velocity(), 0.0);
  EXPECT_EQ(r.ang_accel(), 0.0);
  EXPECT_FALSE(r.harmonic());
}

TEST(RotationField3d, StoredRatesIgnoreTheOscillationUnlessHarmonic) {
  // Period 2 gives w = pi, so phase pi/2 makes the harmonic velocity 0.1 * pi and the acceleration
  // near 0, since cos(pi/2) rounds close to zero.
  rotationField3d r(pos3d(1, 2, 3), vec3d(0, 2, 0), 5.0, -7.0, 0.1, 2.0, kPi / 2, false);
  EXPECT_EQ(r.ang_velocity(), 5.0);
  EXPECT_EQ(r.ang_accel(), -7.0);
  EXPECT_TRUE(r.dir() == vec3d(0, 2, 0));  // not normalised

  r.set_harmonic(true);
  EXPECT_NEAR(r.ang_velocity(), 0.1 * kPi, 1e-15);
  EXPECT_NEAR(r.ang_accel(), 0.0, 1e-15);

  r.set_phase(0.0);
  EXPECT_NEAR(r.ang_velocity(), 0.0, 1e-15);
  EXPECT_NEAR(r.ang_accel(), -kPi * kPi * 0.1, 1e-14);

  // Back to the stored values, which the harmonic queries did not touch.
  r.set_harmonic(false);
  EXPECT_EQ(r.ang_velocity(), 5.0);
  EXPECT_EQ(r.ang_accel(), -7.0);
}

TEST(RotationField3d, HarmonicWithoutAPositivePeriodIsStill) {
  // The stored 5 and 6 are not returned either: in harmonic mode a rejected period still gives 0.
  for (double period : {0.0, -2.0, kNaN}) {
    SCOPED_TRACE(period);
    const rotationField3d r(pos3d(), vec3d(0, 0, 1), 5.0, 6.0, 0.1, period, 0.3, true);
    EXPECT_EQ(r.ang_velocity(), 0.0);
    EXPECT_EQ(r.ang_accel(), 0.0);
  }
}

}  // namespace
