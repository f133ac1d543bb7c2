/*
 * Tests profile2d's ownership rules with CountedLine, a line2d whose destructor bumps a shared
 * counter, so each test can check that every segment is destroyed exactly once across clear,
 * erase, copy, assignment and the end of a scope. The fixture zeroes the counter before each test
 * and resets the program's storage strategy afterwards, so a strategy installed by one test does
 * not reach the next. StartsOf turns a profile into the x of each entry's first end, with -1 for
 * null, so that order and content can be compared as plain lists.
 */
#include "ziVuruv/plane/profile2d.h"

#include <cmath>
#include <new>
#include <typeinfo>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/kvProgram.h"
#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/plane/circularArc2d.h"
#include "ziVuruv/plane/ellipticArc2d.h"
#include "ziVuruv/plane/line2d.h"

namespace {

// A straight segment that counts how often segments of its kind are
// destroyed, so that a segment destroyed twice (or never) shows.
class CountedLine : public line2d {
 public:
  // A segment along the x axis from (x1, 0) to (x2, 0).
  CountedLine(double x1, double x2) : line2d(pos2d(x1, 0), pos2d(x2, 0)) {}
  CountedLine(const CountedLine&) = default;
  ~CountedLine() override { ++destroyed; }
  // Overridden so that clones are CountedLines too, allocated under the given strategy, and their
  // destruction is counted.
  segment2d* clone(stxStrategyInterface* s) const override {
    return new (s, typeid(CountedLine)) CountedLine(*this);
  }
  static int destroyed;
};
int CountedLine::destroyed = 0;

class Profile2dTest : public ::testing::Test {
 protected:
  void SetUp() override { CountedLine::destroyed = 0; }
  void TearDown() override { kvProgram::program().setStrategy(nullptr); }
};

// A strategy that returns null for every allocation, so a clone made under it comes back null.
class NoStorage : public stxStrategyInterface {
 public:
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

std::vector<double> StartsOf(const profile2d& p) {
  std::vector<double> xs;
  for (const segment2d* s : p) xs.push_back(s != nullptr ? s->end1().x() : -1.0);
  return xs;
}

TEST_F(Profile2dTest, ConstructionAndInsertionOrder) {
  EXPECT_EQ(profile2d().size(), 0u);
  EXPECT_EQ(profile2d(nullptr).size(), 0u);
  profile2d p(new CountedLine(0, 1));
  EXPECT_EQ(p.size(), 1u);
  p.insert(new CountedLine(1, 2));
  p.insert(nullptr);
  p.insert(new circularArc2d(pos2d(3, 1), pos2d(2, 0), pos2d(4, 0)));
  EXPECT_EQ(p.size(), 4u);
  // Insertion order is kept, with the null entry reported as -1.
  EXPECT_EQ(StartsOf(p), (std::vector<double>{0, 1, -1, 2}));
  EXPECT_NE(dynamic_cast<const circularArc2d*>(*(p.end() - 1)), nullptr);
}

TEST_F(Profile2dTest, ClearAndDestructionDestroyEverySegmentOnce) {
  {
    profile2d p(new CountedLine(0, 1));
    p.insert(nullptr);
    p.insert(new CountedLine(1, 2));
    p.clear();
    // Only the two lines are destroyed; the null entry is skipped.
    EXPECT_EQ(CountedLine::destroyed, 2);
    EXPECT_EQ(p.size(), 0u);
    p.insert(new CountedLine(5, 6));
    EXPECT_EQ(p.size(), 1u);
  }
  // The line inserted after clear goes when p leaves scope, making 3.
  EXPECT_EQ(CountedLine::destroyed, 3);
}

TEST_F(Profile2dTest, EraseRemovesTheSegmentFromTheList) {
  {
    CountedLine* middle = new CountedLine(1, 2);
    profile2d p(new CountedLine(0, 1));
    p.insert(middle);
    p.insert(new CountedLine(2, 3));
    p.erase(middle);
    EXPECT_EQ(CountedLine::destroyed, 1);
    EXPECT_EQ(StartsOf(p), (std::vector<double>{0, 2}));
    // A segment that is not listed is destroyed; null does nothing.
    p.erase(new CountedLine(7, 8));
    p.erase(nullptr);
    EXPECT_EQ(CountedLine::destroyed, 2);
    EXPECT_EQ(p.size(), 2u);
  }
  // The two lines still listed go at the end of the scope: 2 + 2 = 4.
  EXPECT_EQ(CountedLine::destroyed, 4);
}

TEST_F(Profile2dTest, CopiesOwnTheirSegments) {
  {
    profile2d a(new CountedLine(0, 1));
    a.insert(nullptr);
    a.insert(new CountedLine(1, 2));
    profile2d b(a);
    EXPECT_NE(dynamic_cast<const CountedLine*>(*(b.end() - 1)), nullptr);
    EXPECT_EQ(StartsOf(b), StartsOf(a));
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (*ia != nullptr) {
        EXPECT_NE(*ia, *ib);
      }
    }

    profile2d c(new CountedLine(9, 10));
    // Assignment destroys c's one segment and lists clones of a's.
    c = a;  // the old segment of c goes
    EXPECT_EQ(CountedLine::destroyed, 1);
    EXPECT_EQ(StartsOf(c), StartsOf(a));
    const profile2d& self = c;
    c = self;
    // Assigning c to itself destroys nothing and keeps the list.
    EXPECT_EQ(CountedLine::destroyed, 1);
    EXPECT_EQ(StartsOf(c), StartsOf(a));

    a.clear();  // the copies are unaffected
    EXPECT_EQ(StartsOf(b), (std::vector<double>{0, -1, 1}));
  }
  // 1 from c's old segment, 2 from a.clear, then 2 clones each in b and c at the end of the scope:
  // 7.
  EXPECT_EQ(CountedLine::destroyed, 7);
}

TEST_F(Profile2dTest, CopiesKeepTheKindsOfTheirSegments) {
  profile2d a(new line2d(pos2d(0, 0), pos2d(1, 0)));
  a.insert(new circularArc2d(pos2d(1, 1), pos2d(1, 0), pos2d(2, 1)));
  a.insert(new ellipticArc2d(pos2d(2, 0), vec2d(0, 1), 0.0, 1.0, 0.5));
  profile2d b;
  b = a;
  ASSERT_EQ(b.size(), 3u);
  auto it = b.begin();
  EXPECT_NE(dynamic_cast<const line2d*>(*it++), nullptr);
  const auto* arc = dynamic_cast<const circularArc2d*>(*it++);
  ASSERT_NE(arc, nullptr);
  // The arc's angle, π/2, survives the copy.
  EXPECT_DOUBLE_EQ(arc->angle(), std::atan(1.0) * 2);
  EXPECT_NE(dynamic_cast<const ellipticArc2d*>(*it), nullptr);
}

TEST_F(Profile2dTest, CopyUnderAStrategyWithoutStorageListsNull) {
  profile2d a(new CountedLine(0, 1));
  NoStorage none;
  kvProgram::program().setStrategy(&none);
  // With every allocation failing, the copy still lists one entry, at the same position, holding
  // null.
  const profile2d b(a);
  kvProgram::program().setStrategy(nullptr);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(*b.begin(), nullptr);
}

}  // namespace
