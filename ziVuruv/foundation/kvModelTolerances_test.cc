/*
 * Tests how kvModelTolerances sets install themselves and how the static queries read them, using
 * a derived set with fixed answers. The installed set is shared global state, so each test starts
 * and ends with none installed.
 */
#include "ziVuruv/foundation/kvModelTolerances.h"

#include "gtest/gtest.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

class FixedTolerances final : public kvModelTolerances {
 public:
  FixedTolerances(bool active, double angular, double point)
      : active_(active), angular_(angular), point_(point) {}
  ~FixedTolerances() = default;
  bool isActive() const override { return active_; }
  double angularTolerance() const override { return angular_; }
  double pointTolerance() const override { return point_; }

 private:
  bool active_;
  double angular_;
  double point_;
};

class ModelTolerancesTest : public testing::Test {
 protected:
  void SetUp() override { kvModelTolerances::installDefault(nullptr); }
  void TearDown() override { kvModelTolerances::installDefault(nullptr); }
};

TEST_F(ModelTolerancesTest, NoSetFallsBackToAccuracy) {
  EXPECT_EQ(kvModelTolerances::getDefault(), nullptr);
  EXPECT_FALSE(kvModelTolerances::use_tolerances());
  EXPECT_EQ(kvModelTolerances::angular_tolerance(), ziVuruvBase::accuracy());
  EXPECT_EQ(kvModelTolerances::point_tolerance(), ziVuruvBase::accuracy());
}

TEST_F(ModelTolerancesTest, QueriesFollowTheInstalledSet) {
  struct Case {
    const char* name;
    bool active;
    double angular, point;
    double expectAngular, expectPoint;
  };
  const double eps = ziVuruvBase::accuracy();
  // A zero angular tolerance falls back to the accuracy, but a zero point tolerance is returned as
  // 0.0; an inactive set yields the accuracy for both.
  const Case cases[] = {
      {"active", true, 0.01, 0.5, 0.01, 0.5},
      {"active with zeros", true, 0.0, 0.0, eps, 0.0},
      {"inactive", false, 0.01, 0.5, eps, eps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built while none is installed, so it installs itself; leaving the loop body destroys it and
    // empties the slot for the next case.
    FixedTolerances set(c.active, c.angular, c.point);
    EXPECT_EQ(kvModelTolerances::getDefault(), &set);
    EXPECT_EQ(kvModelTolerances::use_tolerances(), c.active);
    EXPECT_EQ(kvModelTolerances::angular_tolerance(), c.expectAngular);
    EXPECT_EQ(kvModelTolerances::point_tolerance(), c.expectPoint);
  }
  EXPECT_EQ(kvModelTolerances::getDefault(), nullptr);
}

TEST_F(ModelTolerancesTest, FirstSetStaysInstalledUntilDestroyed) {
  auto* first = new FixedTolerances(true, 0.1, 0.2);
  {
    FixedTolerances second(true, 0.3, 0.4);
    // The copy constructor installs nothing, and second was built while first held the slot, so
    // first stays installed.
    FixedTolerances copy(*first);
    EXPECT_EQ(kvModelTolerances::getDefault(), first);
  }
  EXPECT_EQ(kvModelTolerances::getDefault(), first);
  FixedTolerances later(true, 0.5, 0.6);
  delete first;
  // Destroying the installed set uninstalls it; the later set is not promoted.
  EXPECT_EQ(kvModelTolerances::getDefault(), nullptr);
  kvModelTolerances::installDefault(&later);
  EXPECT_EQ(kvModelTolerances::point_tolerance(), 0.6);
}

}  // namespace
