/*
 * Checks the fixed-size vector family through its concrete types: double vectors of length 1, 2, 3
 * and 6, int index vectors of length 1 to 3, and a six-element complex vector. The tests cover how
 * undefined elements (NaN for double, 2147483647 for int) behave in ==, isEqual, isDef, ordering
 * and setMin/setMax. They also cover element-wise arithmetic and remainders, measures that integer
 * vectors sum in double, normalization and unit axes. The plane operations of kvFixedVector2 and
 * kvFixedVector3 (getDiffAngle, getAngle2D, cross, distanceXY, rotateXY) are checked with
 * hand-traced values. Each test builds its own values, so the tests do not depend on one another.
 */
#include "ziVuruv/foundation/kvFixedVector.h"

#include <cmath>
#include <complex>
#include <limits>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/kvComplexVector6.h"
#include "ziVuruv/foundation/kvIndex1.h"
#include "ziVuruv/foundation/kvIndex2.h"
#include "ziVuruv/foundation/kvIndex3.h"
#include "ziVuruv/foundation/kvVector1.h"
#include "ziVuruv/foundation/kvVector2.h"
#include "ziVuruv/foundation/kvVector3.h"
#include "ziVuruv/foundation/kvVector6.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 3.141592653589793;
// The int element value that the index vectors treat as undefined, as kvIndex3::undef() and
// setMin/setMax below show.
const int kIntUndef = 2147483647;
using C = std::complex<double>;

// Compares each element within tol, for results such as normalize and rotateXY that pass through
// sqrt, sin or cos and can miss the exact decimal by a rounding step.
void ExpectVec3(const kvVector3& v, double x, double y, double z, double tol = 1e-15) {
  EXPECT_NEAR(v[0], x, tol);
  EXPECT_NEAR(v[1], y, tol);
  EXPECT_NEAR(v[2], z, tol);
}

// == treats two NaN elements in the same place as equal, while isEqual needs every element to
// compare equal as a number, so a vector holding NaN is never isEqual to itself; the int undefined
// value is an ordinary number, so kvIndex3::undef() is isEqual to itself.
TEST(KvFixedVector, UndefinedVectorsAreEqualButNotIsEqual) {
  const kvVector3& u = kvVector3::undef();
  EXPECT_TRUE(u == kvVector3::undef());
  EXPECT_FALSE(u != kvVector3::undef());
  EXPECT_FALSE(isEqual(u, u));
  EXPECT_FALSE(u.isDef());
  EXPECT_TRUE(std::isnan(u[2]));
  // Only element 0 decides whether a vector is defined.
  EXPECT_TRUE(kvVector3(1, 2, kNaN).isDef());
  EXPECT_FALSE(kvVector3(kNaN, 2, 3).isDef());
  // A NaN never equals a number.
  EXPECT_FALSE(kvVector3(1, 2, kNaN) == kvVector3(1, 2, 3));
  EXPECT_TRUE(isEqual(kvVector3(1, 2, 3), kvVector3(1, 2, 3)));
  EXPECT_FALSE(kvVector2(1, kNaN).isEqual(kvVector2(1, kNaN)));

  EXPECT_EQ(kvIndex3::undef()[0], kIntUndef);
  EXPECT_FALSE(kvIndex3::undef().isDef());
  EXPECT_TRUE(isEqual(kvIndex3::undef(), kvIndex3::undef()));
  EXPECT_FALSE(kvIndex1::undef().isDef());

  EXPECT_FALSE(kvComplexVector6::undef().isDef());
  EXPECT_TRUE(kvComplexVector6::undef() == kvComplexVector6::undef());
  // A complex element with one number part is defined.
  kvComplexVector6 half = kvComplexVector6::undef();
  // Only the real part is NaN; the imaginary part 1.0 is a number, so element 0 counts as defined
  // and the vector no longer equals undef().
  half[0] = C(kNaN, 1.0);
  EXPECT_TRUE(half.isDef());
  EXPECT_FALSE(half == kvComplexVector6::undef());
}

// Each case gives the expected <, > and ==, and <= and >= are checked as their combinations, so an
// ordering that disagrees with equality fails here; two NaNs at the same place compare equal and
// the next element decides.
TEST(KvFixedVector, OrderIsDecidedAtTheFirstDifference) {
  struct Case {
    const char* name;
    kvVector2 a, b;
    bool less, greater, equal;
  };
  const Case cases[] = {
      {"NaN below a number", kvVector2(1, kNaN), kvVector2(1, 5), true, false, false},
      {"number above NaN", kvVector2(1, 5), kvVector2(1, kNaN), false, true, false},
      {"first element decides", kvVector2(0, 9), kvVector2(1, -9), true, false, false},
      {"equal", kvVector2(1, 5), kvVector2(1, 5), false, false, true},
      {"equal with NaN", kvVector2(kNaN, 5), kvVector2(kNaN, 5), false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.a > c.b, c.greater);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a <= c.b, c.less || c.equal);
    EXPECT_EQ(c.a >= c.b, c.greater || c.equal);
  }
  // Complex elements: real part first, then imaginary part.
  EXPECT_TRUE(kvComplexVector6(C(1, 5)) < kvComplexVector6(C(2, 0)));
  EXPECT_TRUE(kvComplexVector6(C(1, 0)) < kvComplexVector6(C(1, 2)));
  EXPECT_TRUE(kvComplexVector6(C(1, 2)) <= kvComplexVector6(C(1, 2)));
}

TEST(KvFixedVector, ElementWiseArithmetic) {
  const kvVector3 a(1, 2, 3), b(4, 5, 6);
  EXPECT_TRUE(a + b == kvVector3(5, 7, 9));
  EXPECT_TRUE(b - a == kvVector3(3, 3, 3));
  EXPECT_TRUE(a * b == kvVector3(4, 10, 18));  // not a dot or cross product
  // 4/1, 5/2 and 6/3 give 4, 2.5 and 2 exactly, so == can compare without a tolerance.
  EXPECT_TRUE(b / a == kvVector3(4, 2.5, 2));
  EXPECT_TRUE(a * 2.0 == kvVector3(2, 4, 6));
  EXPECT_TRUE(a + 1.0 == kvVector3(2, 3, 4));
  EXPECT_TRUE(-a == kvVector3(-1, -2, -3));
  kvVector3 c = a;
  c -= 1.0;
  c /= 2.0;
  EXPECT_TRUE(c == kvVector3(0, 0.5, 1));
  // Assigning a scalar sets every element, as the one-value constructor does.
  c = 7.0;
  EXPECT_TRUE(c == kvVector3(7.0));
  // Integer division truncates: 7/2 is 3 and 9/2 is 4.
  EXPECT_TRUE(kvIndex2(7, 9) / 2 == kvIndex2(3, 4));
  EXPECT_TRUE(kvVector3(1, 2) == kvVector3(1, 2, 0));
  EXPECT_TRUE(kvIndex3(1, 2) == kvIndex3(1, 2, 0));
  EXPECT_EQ(a.getSum(), 6.0);
  EXPECT_EQ(a.getDot(b), 32.0);
  EXPECT_EQ(a.getNoDim(), 3);
  EXPECT_EQ(kvVector6().getNoDim(), 6);
}

TEST(KvFixedVector, RemainderTruncatesForIntegersAndRealsAndIsZeroForComplex) {
  EXPECT_TRUE(kvIndex3(7, 8, 9) % kvIndex3(2, 3, 4) == kvIndex3(1, 2, 1));
  // The remainder keeps the dividend's sign: -7 % 2 is -1 and -7.5 % 2.0 is -1.5; the complex
  // remainder sets every element to 0.
  EXPECT_TRUE(kvIndex2(-7, 7) % 2 == kvIndex2(-1, 1));
  EXPECT_TRUE(kvVector2(7.5, -7.5) % 2.0 == kvVector2(1.5, -1.5));
  EXPECT_TRUE(kvVector3(7, 8, 9) % kvVector3(2, 3, 4) == kvVector3(1, 2, 1));
  EXPECT_TRUE(kvComplexVector6(C(7, 3)) % C(2, 0) == kvComplexVector6::null());
}

// The products here overflow int: 100000 squared is 1e10, and 2e9 minus -2e9 is 4e9, whose square
// is 1.6e19; exact double results show the sums are formed in double.
TEST(KvFixedVector, IntegerMeasuresAreSummedInDouble) {
  EXPECT_EQ(kvIndex2(100000, 0).getSquareLength(), 1e10);
  EXPECT_EQ(kvIndex2(100000, 0).getLength(), 1e5);
  EXPECT_EQ(kvIndex2(100000, 100000).getDot(kvIndex2(100000, 100000)), 2e10);
  EXPECT_EQ(kvIndex2(2000000000, 0).getSquareDistance(kvIndex2(-2000000000, 0)), 1.6e19);
  EXPECT_EQ(kvIndex3(3, 4, 0).getDistance(kvIndex3(0, 0, 0)), 5.0);
  // Complex measures are Hermitian, so the length is real.
  const kvComplexVector6 z(C(3, 4), C(0), C(0), C(0), C(0), C(0, 12));
  EXPECT_EQ(z.getSquareLength(), 169.0);
  EXPECT_EQ(z.getLength(), 13.0);
  EXPECT_EQ(z.getDot(z), 169.0);
}

TEST(KvFixedVector, MaxDimensionAndNormalize) {
  // getMaxDim gives the index of the largest absolute value; on a tie (|-3| = |3|) the earlier
  // index wins, the NaN element is passed over, and an all-zero vector gives 0.
  EXPECT_EQ(kvVector3(0, -3, 3).getMaxDim(), 1);
  EXPECT_EQ(kvVector3(kNaN, 1, -2).getMaxDim(), 2);
  EXPECT_EQ(kvIndex2(0, 0).getMaxDim(), 0);

  // The length is sqrt(54), about 7.35; only the largest element keeps a non-zero result, 1, while
  // -2 and 1 drop to 0.
  kvIndex3 i(7, -2, 1);
  i.normalize();
  EXPECT_TRUE(i == kvIndex3(1, 0, 0));
  // A length beyond the int range still divides.
  kvIndex2 big(2147483646, 2147483646);
  big.normalize();
  EXPECT_TRUE(big == kvIndex2(0, 0));
  // A zero vector has length 0; normalize leaves it at zero instead of dividing by that length,
  // for int and double alike.
  kvIndex2 small(0, 0);
  small.normalize();
  EXPECT_TRUE(small == kvIndex2(0, 0));

  kvVector3 v(3, 0, 4);
  v.normalize();
  ExpectVec3(v, 0.6, 0, 0.8);
  kvVector3 zero(0.0);
  zero.normalize();
  EXPECT_TRUE(zero.isNull());
}

// An undefined element of the argument leaves this element as it is, and an undefined element of
// this vector takes the argument's value, as the NaN z and the vector u show.
TEST(KvFixedVector, SetMinAndSetMaxSkipUndefinedValues) {
  kvVector3 v(1, 5, kNaN);
  v.setMin(kvVector3::undef());
  EXPECT_TRUE(v == kvVector3(1, 5, kNaN));
  v.setMin(kvVector3(2, 3, 4));
  EXPECT_TRUE(v == kvVector3(1, 3, 4));
  v.setMax(kvVector3(0, kNaN, 9));
  EXPECT_TRUE(v == kvVector3(1, 3, 9));

  kvVector3 u = kvVector3::undef();
  u.setMax(kvVector3(2, 3, 4));
  EXPECT_TRUE(u == kvVector3(2, 3, 4));

  // Integer vectors treat 2147483647 as undefined in the same way.
  kvIndex2 k = kvIndex2::undef();
  k.setMax(kvIndex2(-4, 6));
  EXPECT_TRUE(k == kvIndex2(-4, 6));
  k.setMin(kvIndex2(kIntUndef, 0));
  EXPECT_TRUE(k == kvIndex2(-4, 6));
  k.setMin(kvIndex2(-5, kIntUndef));
  EXPECT_TRUE(k == kvIndex2(-5, 6));
}

// axis(i) outside 0..N-1 (2 or -1 for a length-2 vector) gives the null vector, and a NaN element
// keeps a vector from being null.
TEST(KvFixedVector, UnitVectorsAndNull) {
  EXPECT_TRUE(kvVector3::null().isNull());
  EXPECT_FALSE(kvVector3(0, 0, kNaN).isNull());
  EXPECT_TRUE(kvVector3::nx() == kvVector3(1, 0, 0));
  EXPECT_TRUE(kvVector3::ny() == kvVector3(0, 1, 0));
  EXPECT_TRUE(kvVector3::nz() == kvVector3(0, 0, 1));
  EXPECT_TRUE(kvVector6::nrx() == kvVector6(0, 0, 0, 1, 0, 0));
  EXPECT_TRUE(kvVector6::nrz() == kvVector6::axis(5));
  EXPECT_TRUE(kvIndex2::axis(2).isNull());
  EXPECT_TRUE(kvIndex2::axis(-1).isNull());
  EXPECT_TRUE(kvComplexVector6().isNull());
}

TEST(KvFixedVector, AnglesAndCrossProducts) {
  // (1,0) to (0,-2): the cosine is 0 and acos gives pi/2, and x*o.y - y*o.x = -2 is negative, so
  // the result is -pi/2; opposite vectors reach the c <= -1 branch and return pi exactly, hence
  // EXPECT_EQ.
  EXPECT_NEAR(kvVector2(1, 0).getDiffAngle(kvVector2(0, -2)), -kPi / 2, 1e-15);
  EXPECT_NEAR(kvVector2(1, 0).getDiffAngle(kvVector2(-3, 3)), 3 * kPi / 4, 1e-15);
  EXPECT_EQ(kvVector2(1, 0).getDiffAngle(kvVector2(-2, 0)), kPi);
  EXPECT_EQ(kvVector2(0, 1).getDiffAngle(kvVector2(0, 3)), 0.0);
  EXPECT_TRUE(std::isnan(kvVector2(0, 0).getDiffAngle(kvVector2(1, 0))));
  EXPECT_TRUE(std::isnan(kvVector2(1, 0).getDiffAngle(kvVector2(0, 0))));
  // (0,1,0) to (1,0,0): the cosine over x, y and z is 0, and x*o.y - y*o.x = 0 - 1 = -1 makes the
  // angle -pi/2.
  EXPECT_NEAR(kvIndex3(0, 1, 0).getDiffAngle(kvIndex3(1, 0, 0)), -kPi / 2, 1e-15);

  // atan2(1, -1) is 3pi/4 and atan2(-3, 0) is -pi/2; the complex vector has no direction and
  // returns 0.
  EXPECT_NEAR(kvVector2(-1, 1).getAngle2D(), 3 * kPi / 4, 1e-15);
  EXPECT_NEAR(kvIndex2(0, -3).getAngle2D(), -kPi / 2, 1e-15);
  EXPECT_EQ(kvComplexVector6(C(0, 1)).getAngle2D(), 0.0);

  EXPECT_EQ(kvVector2(2, 0).cross(kvVector2(0, 3)), 6.0);
  // The plane cross product of index vectors is widened, since 100000 * 100000 = 1e10 does not fit
  // in int.
  EXPECT_EQ(kvIndex2(100000, 0).cross(kvIndex2(0, 100000)), 1e10);
  EXPECT_TRUE(kvVector3(1, 0, 0).cross(kvVector3(0, 1, 0)) == kvVector3(0, 0, 1));
  // (0,0,2) x (3,0,0): the y element is z*o.x - x*o.z = 2*3 - 0 = 6.
  EXPECT_TRUE(kvIndex3(0, 0, 2).cross(kvIndex3(3, 0, 0)) == kvIndex3(0, 6, 0));
  EXPECT_EQ(kvVector2(0, 0).distanceXY(kvVector2(3, 4)), 5.0);
  // distanceXY ignores z, so the 7 leaves the 3-4-5 distance at 5.
  EXPECT_EQ(kvVector3(0, 0, 7).distanceXY(kvVector3(3, 4, 0)), 5.0);
}

TEST(KvFixedVector, RotateXYTurnsCounterClockwise) {
  kvVector3 v(1, 0, 5);
  // A quarter turn moves x into y and leaves z at 5; the int vector turned by pi/4 gets 7.07 in
  // both elements, and a NaN angle leaves it unchanged.
  v.rotateXY(kPi / 2);
  ExpectVec3(v, 0, 1, 5);
  kvIndex2 i(10, 0);
  i.rotateXY(kPi / 4);
  EXPECT_TRUE(i == kvIndex2(7, 7));  // 7.07 truncated
  i.rotateXY(kNaN);
  EXPECT_TRUE(i == kvIndex2(7, 7));
}

TEST(KvFixedVector, OneElementVectorIsItsDouble) {
  kvVector1 v(2.5);
  // A one-element vector converts to a reference to its double, so writing through d changes v,
  // and v * 2.0 acts on a plain double.
  double& d = v;
  d = 4.0;
  EXPECT_EQ(v.x(), 4.0);
  EXPECT_EQ(v * 2.0, 8.0);
  EXPECT_FALSE(kvVector1::undef().isDef());
  EXPECT_EQ(kvIndex1(3).getSquareLength(), 9.0);
}

}  // namespace
