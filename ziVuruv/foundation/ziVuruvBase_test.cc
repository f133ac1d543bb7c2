/*
 * Checks that the global accuracy starts at 1e-6, that isEqual and isZero use strict bounds, that
 * isEqualRelative compares significant digits for finite, zero, NaN, infinite and extreme-digit
 * operands, and that ziVuruvBase can be copied and assigned. The table tests loop over their cases
 * under SCOPED_TRACE, so a failure names the operands that caused it.
 */
#include "ziVuruv/foundation/ziVuruvBase.h"

#include <limits>

#include "gtest/gtest.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Accuracy, StartsAtOneMicron) { EXPECT_EQ(ziVuruvBase::accuracy(), 1e-6); }

TEST(Accuracy, IsEqualAndIsZeroAreStrict) {
  struct Case {
    double a, b;
    bool equal;
  };
  // 1e-6 against 0 differs by exactly the accuracy, so the strict bound makes it unequal. Two
  // infinities are unequal because inf - inf is NaN and every comparison with NaN is false. For
  // -inf against 0, b - a is +inf, which is not below eps.
  const Case cases[] = {
      {0.0, 1e-6, false},  {0.0, 0.9e-6, true}, {1.0, 1.0, true},      {5.0, kNaN, false},
      {kNaN, kNaN, false}, {kInf, kInf, false}, {-kInf, 0.0, false},   {-3.0, -3.0000005, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(isEqual(c.a, c.b), c.equal);
    // Each case is checked in both orders because isEqual bounds both a - b and b - a.
    EXPECT_EQ(isEqual(c.b, c.a), c.equal);
  }
  EXPECT_TRUE(isZero(-0.5e-6));
  EXPECT_FALSE(isZero(1e-6));
  EXPECT_FALSE(isZero(-1e-6));
  EXPECT_FALSE(isZero(kNaN));
}

TEST(IsEqualRelative, ComparesSignificantDigits) {
  struct Case {
    double a, b;
    int digits;
    bool equal;
  };
  // Traced through the code: with digits 0 the loop never runs and the factor is 1, so 1 against 5
  // passes (4 <= 5). With digits 1 the bound is 0.5, so the same pair fails. With digits -1 the
  // factor is 10, so 1 against 50 passes (49 <= 500). With digits 400, 10^400 overflows to inf and
  // the factor becomes 0, so only an exact match passes. With digits -400 the factor is inf and
  // every finite pair passes.
  const Case cases[] = {
      {0.0, 0.0, 6, true},          {0.0, 1e-300, 6, false},      {100.0, 100.0001, 6, true},
      {100.0, 100.001, 6, false},   {1.0, 5.0, 0, true},          {1.0, 5.0, 1, false},
      {1.0, 50.0, -1, true},
      {1.0, kNaN, 3, false},        {kInf, kInf, 3, false},       {1.0, -kInf, 3, false},
      {-2.0, -2.0000001, 7, true},  {3.0, 3.0, 400, true},        {3.0, 3.1, -400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " digits " << c.digits);
    EXPECT_EQ(isEqualRelative(c.a, c.b, c.digits), c.equal);
  }
}

// The copy constructor and assignment copy no state; the test only shows that they compile and
// that assignment returns its left operand.
TEST(ZiVuruvBase, CopiesCarryNoState) {
  ziVuruvBase a;
  ziVuruvBase b(a);
  EXPECT_EQ(&(b = a), &b);
}

}  // namespace
