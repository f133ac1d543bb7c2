/*
 * Checks `diagram3d` through small diagrams laid along the x axis, where a position equals the x
 * coordinate. The tests cover interpolation, the accuracy band at both ends, jumps, range checks
 * in `find_hilo`, and min and max ties. They also check bounds on `at`, independent copies, and
 * `compute_pos`. Every failing call is given marker outputs and must leave them untouched.
 */
#include "ziVuruv/structural/diagram3d.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "gtest/gtest.h"

namespace {

// Samples are appended in the order listed and not sorted, so each call site lists them by
// ascending position.
diagram3d MakeDiagram(std::initializer_list<std::pair<double, double>> samples) {
  diagram3d d(line3d(pos3d(0, 0, 0), pos3d(4, 0, 0)), vec3d(0, 0, 2));
  for (const auto& s : samples) d.push_back(diagram3d::diag_val(s.first, s.second));
  return d;
}

TEST(Diagram3d, EvaluateInterpolatesBetweenNeighbours) {
  const diagram3d d = MakeDiagram({{0, 0}, {1, 1}, {3, 5}, {4, 4}, {6, 0}});
  struct Case {
    double x;
    double v;
  };
  // For x = 5, between (4, 4) and (6, 0): (5 - 4) / 2 * (0 - 4) + 4 = 2.
  const Case cases[] = {{0, 0}, {0.5, 0.5}, {1, 1}, {2, 3}, {3, 5}, {3.5, 4.5}, {5, 2}, {6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    double v = -99;
    ASSERT_TRUE(d.evaluate(c.x, v));
    EXPECT_NEAR(v, c.v, 1e-12);
  }
}

TEST(Diagram3d, EvaluateOutsideTheSamples) {
  const diagram3d d = MakeDiagram({{0, 0}, {2, 4}});
  double v = -99;
  // Beyond the accuracy on either side, or NaN, the call fails and v keeps -99.
  EXPECT_FALSE(d.evaluate(2.5, v));
  EXPECT_FALSE(d.evaluate(-1, v));
  EXPECT_FALSE(d.evaluate(std::nan(""), v));
  EXPECT_EQ(v, -99);
  // Within the accuracy outside an end: extrapolated along the end segment.
  ASSERT_TRUE(d.evaluate(-1e-7, v));
  EXPECT_LT(v, 0.0);
  EXPECT_NEAR(v, -2e-7, 1e-15);
  ASSERT_TRUE(d.evaluate(2 + 5e-7, v));
  EXPECT_GT(v, 4.0);

  v = -99;
  // With fewer than two samples nothing can be bracketed, even at the one sample's own position.
  const diagram3d single = MakeDiagram({{1, 3}});
  const diagram3d none = MakeDiagram({});
  for (double x : {0.0, 1.0, 2.0}) {
    EXPECT_FALSE(single.evaluate(x, v));
    EXPECT_FALSE(none.evaluate(x, v));
  }
  EXPECT_EQ(v, -99);
}

TEST(Diagram3d, JumpsAreBracketedFromTheUpperSide) {
  // The jump at position 1 takes values 1 and 3; with no sample after it, the call gives their
  // mean, 2.
  diagram3d d = MakeDiagram({{0, 0}, {1, 1}, {1, 3}});
  double v = 0;
  ASSERT_TRUE(d.evaluate(1, v));
  EXPECT_DOUBLE_EQ(v, 2.0);  // the mean of the two sides of the jump
  d.push_back(diagram3d::diag_val(2, 3));
  ASSERT_TRUE(d.evaluate(1, v));
  // Once (2, 3) follows, the upper-half-first search ends at samples 2 and 3, so the value is 3.
  EXPECT_DOUBLE_EQ(v, 3.0);  // (1, 3) and (2, 3)
  int lo = 0;
  int hi = 3;
  ASSERT_TRUE(d.find_hilo(1, lo, hi));
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(hi, 3);
  ASSERT_TRUE(d.evaluate(0.5, v));
  EXPECT_DOUBLE_EQ(v, 0.5);
}

TEST(Diagram3d, FindHiloRejectsRangesItCannotSearch) {
  const diagram3d d = MakeDiagram({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  struct Case {
    int lo;
    int hi;
  };
  // One sample (lo == hi) would halve to itself endlessly; the others index
  // outside the samples.
  const Case cases[] = {{1, 1}, {2, 1}, {-1, 2}, {0, 4}, {3, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << " " << c.hi);
    int lo = c.lo;
    int hi = c.hi;
    EXPECT_FALSE(d.find_hilo(1.0, lo, hi));
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
  }
  // A failed search leaves lo and hi as they were.
  int lo = 0;
  int hi = 3;
  EXPECT_FALSE(d.find_hilo(7.0, lo, hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 3);
  // A search inside a sub-range.
  lo = 1;
  hi = 3;
  // The upper half [2, 3] fails because position 2 lies above 1.5, so the lower half [1, 2] is
  // taken.
  ASSERT_TRUE(d.find_hilo(1.5, lo, hi));
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 2);
}

TEST(Diagram3d, MinMaxTakeTheFirstOfEqualExtremes) {
  // Values 1 and 5 each occur twice; the first index of each is expected.
  const diagram3d d = MakeDiagram({{0, 3}, {1, 1}, {2, 5}, {3, 1}, {4, 5}});
  diagram3d::const_iterator mn;
  diagram3d::const_iterator mx;
  ASSERT_TRUE(d.find_min_max(mn, mx));
  EXPECT_EQ(mn - d.begin(), 1);
  EXPECT_EQ(mx - d.begin(), 2);

  const diagram3d none = MakeDiagram({});
  // Iterators into another diagram serve as markers, showing that the empty diagram does not
  // overwrite them.
  diagram3d::const_iterator keep = d.begin() + 4;
  diagram3d::const_iterator keep2 = keep;
  EXPECT_FALSE(none.find_min_max(keep, keep2));
  EXPECT_EQ(keep - d.begin(), 4);
}

TEST(Diagram3d, SamplesAccessAndShift) {
  diagram3d d = MakeDiagram({{0, 1}, {1, 2}});
  d.add_constant(10);
  EXPECT_EQ(d.at(0).value(), 11);
  EXPECT_EQ(d.at(1).value(), 12);
  EXPECT_EQ(d.at(1).position(), 1);
  try {
    // One past the last sample must throw, with this exact message.
    d.at(static_cast<int>(d.size()));
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "invalid vector<T> subscript");
  }
  EXPECT_THROW(d.at(-1), std::out_of_range);

  // Copies are independent.
  diagram3d copy = d;
  copy.add_constant(1);
  EXPECT_EQ(d.at(0).value(), 11);
  EXPECT_EQ(copy.at(0).value(), 12);
  // Reassigning the copy must leave the original's two samples in place.
  copy = MakeDiagram({});
  EXPECT_EQ(copy.size(), 0u);
  EXPECT_EQ(d.size(), 2u);
}

TEST(Diagram3d, PositionsAreDistancesAlongTheAbscissa) {
  const diagram3d d = MakeDiagram({});
  EXPECT_TRUE(d.compute_pos(1).isEqual(pos3d(1, 0, 0)));
  EXPECT_TRUE(d.compute_pos(-2).isEqual(pos3d(-2, 0, 0)));
  EXPECT_TRUE(d.ordinate_dir().isEqual(vec3d(0, 0, 2)));  // not normalised
  const diagram3d slanted(line3d(pos3d(1, 1, 1), pos3d(4, 5, 1)), vec3d(0, 0, 1));
  // The direction (3, 4, 0) has length 5, so t = 2.5 adds (1.5, 2, 0) to (1, 1, 1).
  EXPECT_TRUE(slanted.compute_pos(2.5).isEqual(pos3d(2.5, 3, 1)));
  const diagram3d point(line3d(pos3d(1, 2, 3), pos3d(1, 2, 3)), vec3d(0, 0, 1));
  // On a zero-length abscissa every t gives the first end.
  EXPECT_TRUE(point.compute_pos(5).isEqual(pos3d(1, 2, 3)));
}

TEST(Diagram3d, SampleOrderIsByPosition) {
  const diagram3d::diag_val a(1, 9);
  const diagram3d::diag_val b(2, 0);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  // Equal positions are not ordered either way; values take no part in the order.
  EXPECT_FALSE(a < diagram3d::diag_val(1, -5));
  diagram3d::diag_val c = a;
  c.add_value(-4);
  EXPECT_EQ(c.value(), 5);
  EXPECT_EQ(c.position(), 1);
}

}  // namespace
