/*
 * Unit tests for line3d covering length and interpolation, point distance and projection for the
 * segment and the infinite line, closest approach and intersection of two lines, growing a segment
 * to take a point, directed comparisons, and the least-squares fit through a point list.
 * ExpectPoint compares points axis by axis. ScopedTolerances installs a tolerance set for the span
 * of one test. ProbingTolerances records ziVuruvBase::accuracy() at the moment intersect asks for
 * the angular tolerance. The tests use this to check that the parallel test runs under 0.001, and
 * that 1e-6 is back afterwards even when the call throws.
 */
#include "ziVuruv/spatial/line3d.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

namespace {

// Non-finite line ends, used to show that intersect rejects them and leaves its outputs alone.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each axis is checked on its own, so a failure names the coordinate that is off. The default
// 1e-12 suits exact small-number cases; fitted or projected ends pass a looser tolerance.
void ExpectPoint(const pos3d& got, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), x, tol);
  EXPECT_NEAR(got.y(), y, tol);
  EXPECT_NEAR(got.z(), z, tol);
}

// A tolerance set for one test; uninstalled again when it goes.
class ScopedTolerances : public kvModelTolerances {
 public:
  // The set is live from construction until destruction. The destructor installs nullptr rather
  // than whatever set was active before, so two of these should not be alive at once.
  ScopedTolerances(double angular, double point) : angular_(angular), point_(point) {
    installDefault(this);
  }
  ~ScopedTolerances() { installDefault(nullptr); }
  bool isActive() const override { return true; }
  double angularTolerance() const override { return angular_; }
  double pointTolerance() const override { return point_; }

 private:
  double angular_;
  double point_;
};

// Records the accuracy in force when asked for its angular tolerance, and
// throws when told to.
class ProbingTolerances final : public ScopedTolerances {
 public:
  // Both base tolerances are 0; only the angular lookup is overridden, to probe and optionally
  // fail.
  explicit ProbingTolerances(bool fail) : ScopedTolerances(0.0, 0.0), fail_(fail) {}
  double angularTolerance() const override {
    // seen is mutable because this override is const; it holds the accuracy in force during the
    // call, which the tests expect to be 0.001.
    seen = ziVuruvBase::accuracy();
    // Throwing after recording lets a test check that the caller's accuracy change is undone on
    // the exception path too.
    if (fail_) throw std::runtime_error("no tolerance");
    return 0.0;
  }
  mutable double seen = 0.0;

 private:
  bool fail_;
};

// From x = 1 to x = 3 the length is 2, and interpolate gives x = 1 + 2t. So t = 0.5 gives 2, t =
// -1 gives -1 and t = 2 gives 5: the parameter is not clamped to [0, 1].
TEST(Line3d, EndsLengthAndInterpolation) {
  const line3d l(pos3d(1, 2, 3), pos3d(3, 2, 3));
  EXPECT_EQ(l.length(), 2.0);
  ExpectPoint(l.interpolate(0.5), 2, 2, 3);
  ExpectPoint(l.interpolate(-1), -1, 2, 3);
  ExpectPoint(l.interpolate(2), 5, 2, 3);
  const line3d origin;
  EXPECT_TRUE(origin.end1().isEqual(pos3d()) && origin.end2().isEqual(pos3d()));
}

// The segment runs from 0 to 2 on the x axis, so the projection parameter is x / 2 and the foot is
// (2t, 0, 0). For (-3, 4, 0), t = -1.5; the line distance is 4 and the segment distance is to
// end1, sqrt(9 + 16) = 5.
TEST(Line3d, DistanceToSegmentAndToLine) {
  const line3d l(pos3d(0, 0, 0), pos3d(2, 0, 0));
  struct Case {
    const char* name;
    pos3d p;
    double segment, infinite, param;
  };
  const Case cases[] = {
      {"above the middle", pos3d(1, 3, 0), 3, 3, 0.5},
      {"before end1", pos3d(-3, 4, 0), 5, 4, -1.5},
      {"beyond end2", pos3d(5, 0, 4), 5, 4, 2.5},
      {"on end2", pos3d(2, 0, 0), 0, 0, 1},
      {"on the line beyond end2", pos3d(4, 0, 0), 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(l.distance(c.p, line3d::segment), c.segment);
    EXPECT_DOUBLE_EQ(l.distance(c.p, line3d::infinite), c.infinite);
    // An unknown Representation value (7) is expected to measure like the infinite line.
    EXPECT_DOUBLE_EQ(l.distance(c.p, static_cast<line3d::Representation>(7)), c.infinite);
    EXPECT_DOUBLE_EQ(l.projectionParameter(c.p), c.param);
    pos3d foot;
    // Outputs are preset to -1 so a call that left them unwritten would fail the checks.
    double dist = -1;
    double t = -1;
    l.project(c.p, foot, dist, t);
    EXPECT_DOUBLE_EQ(t, c.param);
    EXPECT_DOUBLE_EQ(dist, c.infinite);
    ExpectPoint(foot, 2 * c.param, 0, 0);
  }
}

// For p = (4, 5, 1) and the point (1, 1, 1), the distance is sqrt(9 + 16) = 5, and the foot is
// end1 with t = 0.
TEST(Line3d, LineWithoutLengthMeasuresToItsPoint) {
  // Shorter than 1e-10 counts as a point, for every projection.
  for (const line3d& l :
       {line3d(pos3d(1, 1, 1), pos3d(1, 1, 1)), line3d(pos3d(1, 1, 1), pos3d(1 + 5e-11, 1, 1))}) {
    const pos3d p(4, 5, 1);
    EXPECT_EQ(l.projectionParameter(p), 0.0);
    EXPECT_DOUBLE_EQ(l.distance(p, line3d::segment), 5.0);
    EXPECT_DOUBLE_EQ(l.distance(p, line3d::infinite), 5.0);
    // The foot starts at (9, 9, 9) to prove project overwrites it with end1.
    pos3d foot(9, 9, 9);
    double dist = -1;
    double t = -1;
    l.project(p, foot, dist, t);
    EXPECT_EQ(t, 0.0);
    EXPECT_DOUBLE_EQ(dist, 5.0);
    ExpectPoint(foot, 1, 1, 1);
    const std::vector<pos3d> points = {pos3d(4, 5, 1), pos3d(1, 1, 2)};
    // The distances are 5 and 1, so the list distance (their mean) is 3 and the maximum is 5.
    EXPECT_DOUBLE_EQ(l.distance(points), 3.0);
    EXPECT_DOUBLE_EQ(l.maxDistance(points), 5.0);
  }
}

// The line is the z axis. The distances are 3, 0 and 1, giving a mean of 4/3 and a maximum of 3.
// project returns true only when some point moved.
TEST(Line3d, ProjectsPointListsAndMeasuresThem) {
  const line3d l(pos3d(0, 0, 0), pos3d(0, 0, 4));
  std::vector<pos3d> points = {pos3d(3, 0, 1), pos3d(0, 0, 2), pos3d(0, 1, -1)};
  EXPECT_DOUBLE_EQ(l.distance(points), 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(l.maxDistance(points), 3.0);
  EXPECT_TRUE(l.project(points));
  ExpectPoint(points[0], 0, 0, 1);
  ExpectPoint(points[2], 0, 0, -1);
  EXPECT_FALSE(l.project(points));  // already on the line
  std::vector<pos3d> near = {pos3d(0.5e-6, 0, 3)};
  // The x offset of 0.5e-6 is below the accuracy of 1e-6, so this counts as no move even though
  // the point is replaced by its foot.
  EXPECT_FALSE(l.project(near));  // moved by less than the accuracy
  EXPECT_EQ(near[0].x(), 0.0);    // but still overwritten

  std::vector<pos3d> none;
  // An empty list moves nothing and measures 0 both ways.
  EXPECT_FALSE(l.project(none));
  EXPECT_EQ(l.distance(none), 0.0);
  EXPECT_EQ(l.maxDistance(none), 0.0);
}

// s is the parameter on x, from 0 to 2. t is the parameter on the other line, which starts at y =
// -1 and has length 4, so y = 0 gives t = 1/4.
TEST(Line3d, ClosestApproachOfTwoLines) {
  const line3d x(pos3d(0, 0, 0), pos3d(2, 0, 0));
  double s = -9;
  double t = -9;
  // Crossing at (1, 0, 0): s on this line, t on the other.
  ASSERT_TRUE(x.intersect(line3d(pos3d(1, -1, 0), pos3d(1, 3, 0)), s, t));
  EXPECT_DOUBLE_EQ(s, 0.5);
  EXPECT_DOUBLE_EQ(t, 0.25);
  // Skew lines, closest points outside both segments.
  ASSERT_TRUE(x.intersect(line3d(pos3d(6, 5, 1), pos3d(6, 6, 1)), s, t));
  EXPECT_DOUBLE_EQ(s, 3.0);
  EXPECT_DOUBLE_EQ(t, -5.0);
  // An angle of 2e-3 rad is beyond the 0.001 used for the parallel test.
  ASSERT_TRUE(x.intersect(line3d(pos3d(0, 1, 0), pos3d(1, 1 + std::tan(2e-3), 0)), s, t));
}

// Each failing case must leave s and t at their sentinels 42 and 43, and restore the accuracy of
// 1e-6.
TEST(Line3d, ClosestApproachFailuresLeaveOutputsAlone) {
  const line3d x(pos3d(0, 0, 0), pos3d(1, 0, 0));
  struct Case {
    const char* name;
    line3d self, other;
  };
  // The near-singular case is two perpendicular segments only 1e-4 long that meet at the origin;
  // they are still expected to be rejected.
  const Case cases[] = {
      {"parallel", x, line3d(pos3d(0, 1, 0), pos3d(-3, 1, 0))},
      {"parallel within 0.001 rad", x, line3d(pos3d(0, 1, 0), pos3d(1, 1 + 5e-4, 0))},
      {"other shorter than the accuracy", x, line3d(pos3d(0, 1, 0), pos3d(0, 1 + 9e-7, 0))},
      {"this without length", line3d(pos3d(1, 1, 1), pos3d(1, 1, 1)), x},
      {"near-singular system", line3d(pos3d(0, 0, 0), pos3d(1e-4, 0, 0)),
       line3d(pos3d(0, 0, 0), pos3d(0, 1e-4, 0))},
      {"NaN end", x, line3d(pos3d(0, 1, 0), pos3d(kNaN, 2, 0))},
      {"infinite end", x, line3d(pos3d(0, 1, 0), pos3d(kInf, 2, 0))},
      {"both ends infinite", line3d(pos3d(-kInf, 0, 0), pos3d(kInf, 1, 0)), x},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double s = 42;
    double t = 43;
    EXPECT_FALSE(c.self.intersect(c.other, s, t));
    EXPECT_EQ(s, 42);
    EXPECT_EQ(t, 43);
    // The accuracy is checked after every case because each early return must undo the temporary
    // 0.001.
    EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6);
  }
}

// The probe records the accuracy during the call (0.001) for both the crossing and the parallel
// outcome; afterwards 1e-6 must be restored.
TEST(Line3d, ParallelTestRunsUnderCoarseAccuracyAndRestoresIt) {
  const line3d a(pos3d(0, 0, 0), pos3d(1, 0, 0));
  const line3d b(pos3d(0, 1, 0), pos3d(0, 2, 0));
  double s = 0;
  double t = 0;
  {
    ProbingTolerances probe(false);
    EXPECT_TRUE(a.intersect(b, s, t));
    EXPECT_EQ(probe.seen, 0.001);
    EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6);
    // The parallel path restores it as well.
    probe.seen = 0;
    EXPECT_FALSE(a.intersect(line3d(pos3d(0, 1, 0), pos3d(1, 1, 0)), s, t));
    EXPECT_EQ(probe.seen, 0.001);
    EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6);
  }
  {
    // With a throwing probe the exception reaches the test, yet the accuracy is restored for both
    // the two-parameter and the in-place overload.
    ProbingTolerances probe(true);
    EXPECT_THROW(a.intersect(b, s, t), std::runtime_error);
    EXPECT_EQ(probe.seen, 0.001);
    EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6);
    // This is a copy because the one-argument intersect rewrites the line it is called on.
    line3d c(a);
    EXPECT_THROW(c.intersect(b), std::runtime_error);
    EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6);
  }
}

// The in-place overload collapses both ends onto the crossing point.
TEST(Line3d, IntersectionReplacesLineByCrossingPoint) {
  line3d l(pos3d(0, 0, 0), pos3d(4, 0, 0));
  ASSERT_TRUE(l.intersect(line3d(pos3d(1, -1, 0), pos3d(1, 1, 0))));
  ExpectPoint(l.end1(), 1, 0, 0);
  ExpectPoint(l.end2(), 1, 0, 0);
  // Skew: the closest point on this line, however far the other passes.
  line3d m(pos3d(0, 0, 0), pos3d(4, 0, 0));
  // The other line passes at z = 3 above x = 7. The result is (7, 0, 0), beyond end2 at x = 4, so
  // it is not clamped to the segment.
  ASSERT_TRUE(m.intersect(line3d(pos3d(7, 0, 3), pos3d(7, 1, 3))));
  ExpectPoint(m.end1(), 7, 0, 0);
  ExpectPoint(m.end2(), 7, 0, 0);
}

TEST(Line3d, IntersectionOfCollinearLinesIsTheSharedStretch) {
  struct Case {
    const char* name;
    line3d self, other;
    bool ok;
    pos3d end1, end2;
  };
  const line3d x(pos3d(0, 0, 0), pos3d(4, 0, 0));
  const Case cases[] = {
      {"overlap, other reversed", x, line3d(pos3d(6, 0, 0), pos3d(2, 0, 0)), true, pos3d(2, 0, 0),
       pos3d(4, 0, 0)},
      {"overlap, same sense", x, line3d(pos3d(-1, 0, 0), pos3d(1, 0, 0)), true, pos3d(0, 0, 0),
       pos3d(1, 0, 0)},
      {"other inside this", x, line3d(pos3d(3, 0, 0), pos3d(1, 0, 0)), true, pos3d(1, 0, 0),
       pos3d(3, 0, 0)},
      {"touching in one point", x, line3d(pos3d(4, 0, 0), pos3d(6, 0, 0)), false, pos3d(), pos3d()},
      {"disjoint", x, line3d(pos3d(5, 0, 0), pos3d(6, 0, 0)), false, pos3d(), pos3d()},
      {"parallel, apart", x, line3d(pos3d(0, 1e-3, 0), pos3d(4, 1e-3, 0)), false, pos3d(), pos3d()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line3d l(c.self);
    EXPECT_EQ(l.intersect(c.other), c.ok);
    if (c.ok) {
      ExpectPoint(l.end1(), c.end1.x(), c.end1.y(), c.end1.z());
      ExpectPoint(l.end2(), c.end2.x(), c.end2.y(), c.end2.z());
    } else {
      // The failure path is checked with the tolerant, directed ==.
      EXPECT_TRUE(l == c.self);
    }
  }
}

TEST(Line3d, SharedStretchUsesThePointTolerance) {
  ScopedTolerances set(0.0, 0.01);
  line3d l(pos3d(0, 0, 0), pos3d(4, 0, 0));
  ASSERT_TRUE(l.intersect(line3d(pos3d(2, 0.005, 0), pos3d(6, 0.005, 0))));
  ExpectPoint(l.end1(), 2, 0.005, 0);
  ExpectPoint(l.end2(), 4, 0.005, 0);
}

TEST(Line3d, EncloseLengthensTowardsPointsOnTheLine) {
  struct Case {
    const char* name;
    pos3d p;
    double tolerance;
    bool ok;
    pos3d end1, end2;
  };
  // This line runs from 0 to 2. A point 1e-7 off the line is within the accuracy and is projected,
  // so end1 becomes (-1, 0, 0).
  const Case cases[] = {
      {"beyond end2", pos3d(3, 0, 0), 0.0, true, pos3d(0, 0, 0), pos3d(3, 0, 0)},
      {"before end1", pos3d(-1, 1e-7, 0), 0.0, true, pos3d(-1, 0, 0), pos3d(2, 0, 0)},
      {"between the ends", pos3d(1, 0, 0), 0.0, true, pos3d(0, 0, 0), pos3d(2, 0, 0)},
      {"off the line", pos3d(1, 1e-3, 0), 0.0, false, pos3d(0, 0, 0), pos3d(2, 0, 0)},
      {"off the line, within tolerance", pos3d(1, 1e-3, 0), 2e-3, true, pos3d(0, 0, 0),
       pos3d(2, 0, 0)},
      // The tolerance is applied to the parameter too: 2.1 is t = 1.05.
      {"just beyond end2, within tolerance", pos3d(2.1, 0, 0), 0.06, true, pos3d(0, 0, 0),
       pos3d(2, 0, 0)},
      {"negative tolerance acts as the accuracy", pos3d(2.5, 0, 0), -1.0, true, pos3d(0, 0, 0),
       pos3d(2.5, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line3d l(pos3d(0, 0, 0), pos3d(2, 0, 0));
    EXPECT_EQ(l.enclose(c.p, c.tolerance), c.ok);
    // 1e-9 is used because moved ends are projections, not exact copies.
    ExpectPoint(l.end1(), c.end1.x(), c.end1.y(), c.end1.z(), 1e-9);
    ExpectPoint(l.end2(), c.end2.x(), c.end2.y(), c.end2.z(), 1e-9);
  }
}

// Equality is tolerant: near differs by 5e-7, below the accuracy. It is also directed: reversed
// ends are a different line. Ordering compares end1 first, so (0,0,0) sorts before (1,0,0).
TEST(Line3d, ComparisonsAreDirected) {
  const line3d a(pos3d(0, 0, 0), pos3d(1, 0, 0));
  const line3d near(pos3d(0, 0, 5e-7), pos3d(1, 0, 0));
  const line3d reversed(pos3d(1, 0, 0), pos3d(0, 0, 0));
  EXPECT_TRUE(a == near);
  EXPECT_FALSE(a != near);
  EXPECT_FALSE(a == reversed);
  EXPECT_TRUE(a != reversed);
  EXPECT_TRUE(a < reversed);
  EXPECT_FALSE(reversed < a);
  EXPECT_FALSE(a < near);
  // Equal first ends: the second ends decide.
  EXPECT_TRUE(a < line3d(pos3d(0, 0, 0), pos3d(1, 1, 0)));
  EXPECT_FALSE(line3d(pos3d(0, 0, 0), pos3d(1, 1, 0)) < a);
}

// The points satisfy (1, 1, 1) + k(1, 2, -1) for k = 0, 1, 1.5 and 4. The fit runs from the first
// point's position to the last.
TEST(Line3d, LeastSquaresFit) {
  // Points on a line, unevenly spaced: the line from the first to the last.
  const std::vector<pos3d> onLine = {pos3d(1, 1, 1), pos3d(2, 3, 0), pos3d(2.5, 4, -0.5),
                                     pos3d(5, 9, -3)};
  const line3d fit(onLine);
  ExpectPoint(fit.end1(), 1, 1, 1, 1e-9);
  ExpectPoint(fit.end2(), 5, 9, -3, 1e-9);

  const line3d two(std::vector<pos3d>{pos3d(3, 0, 0), pos3d(0, 4, 0)});
  ExpectPoint(two.end1(), 3, 0, 0, 1e-12);
  ExpectPoint(two.end2(), 0, 4, 0, 1e-12);

  // Symmetric scatter about the x axis: the fitted line is the axis itself,
  // running from near the first point to near the last.
  std::vector<pos3d> noisy;
  // Even i (six values) get +0.1 and odd i (five) get -0.1, so the mean y is 0.1 / 11, about
  // 0.009. That is why the axis checks use loose bounds.
  for (int i = 0; i <= 10; ++i) noisy.emplace_back(i, (i % 2 == 0 ? 0.1 : -0.1), 0);
  const line3d axis(noisy);
  EXPECT_LT(axis.maxDistance(noisy), 0.11);
  EXPECT_NEAR(axis.end1().x(), 0.0, 0.05);
  EXPECT_GT(axis.end2().x(), 9.9);
}

// Fewer than two points give a line with both ends at the origin. Four equal points give a
// zero-length line at that point.
TEST(Line3d, LeastSquaresFitOfTooFewOrCoincidentPoints) {
  for (const std::vector<pos3d>& few : {std::vector<pos3d>{}, std::vector<pos3d>{pos3d(1, 2, 3)}}) {
    const line3d l(few);
    ExpectPoint(l.end1(), 0, 0, 0);
    ExpectPoint(l.end2(), 0, 0, 0);
  }
  const line3d same(std::vector<pos3d>(4, pos3d(2, -3, 4)));
  ExpectPoint(same.end1(), 2, -3, 4);
  ExpectPoint(same.end2(), 2, -3, 4);
  EXPECT_EQ(same.length(), 0.0);
}

}  // namespace
