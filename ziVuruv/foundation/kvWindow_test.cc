/*
 * Exercises the windows of kvWindow.h through the final real classes kvWindow1/2/3 and integer
 * classes kvWindex1/2/3. The tests cover sorting in the two-corner constructor, undefined windows
 * with plain and checked enclose, inclusive intersection, growth and arithmetic, corners by index,
 * ordering, and integer truncation. UnitCube and ExpectWindow keep the three-dimensional cases
 * short, and every comparison is exact.
 */
#include "ziVuruv/foundation/kvWindow.h"

#include <cmath>
#include <limits>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/kvWindex1.h"
#include "ziVuruv/foundation/kvWindex2.h"
#include "ziVuruv/foundation/kvWindex3.h"
#include "ziVuruv/foundation/kvWindow1.h"
#include "ziVuruv/foundation/kvWindow2.h"
#include "ziVuruv/foundation/kvWindow3.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The window (0,0,0)-(1,1,1).
kvWindow3 UnitCube() { return kvWindow3(kvVector3(0, 0, 0), kvVector3(1, 1, 1)); }

// Uses the exact vector ==, and on failure prints the actual corner elements so the message shows
// what the window holds.
void ExpectWindow(const kvWindow3& w, const kvVector3& lo, const kvVector3& hi) {
  EXPECT_TRUE(w.getMin() == lo) << w.getMin()[0] << " " << w.getMin()[1] << " " << w.getMin()[2];
  EXPECT_TRUE(w.getMax() == hi) << w.getMax()[0] << " " << w.getMax()[1] << " " << w.getMax()[2];
}

TEST(KvWindow, TwoCornerConstructorSortsEachElement) {
  // The window starts as min = max = (1,1,1); enclosing (0,2,0) lowers x and z of min and raises y
  // of max, giving (0,1,0)-(1,2,1) and a y centre of (1+2)/2 = 1.5.
  const kvWindow3 w(kvVector3(1, 1, 1), kvVector3(0, 2, 0));
  ExpectWindow(w, kvVector3(0, 1, 0), kvVector3(1, 2, 1));
  EXPECT_EQ(w.getDx(), 1.0);
  EXPECT_EQ(w.getYCenter(), 1.5);
  EXPECT_TRUE(w.getDelta() == kvVector3(1, 1, 1));
  EXPECT_TRUE(w.getCenter() == kvVector3(0.5, 1.5, 0.5));
  // An undefined first corner gives way to the second.
  ExpectWindow(kvWindow3(kvVector3::undef(), kvVector3(4, 5, 6)), kvVector3(4, 5, 6),
               kvVector3(4, 5, 6));
}

TEST(KvWindow, UndefinedWindowBecomesTheFirstItemEnclosedWithDefTest) {
  kvWindow3 w = kvWindow3::undef();
  EXPECT_FALSE(w.isDef());
  // An undefined point is skipped, so the window stays undefined rather than turning into a NaN
  // point window.
  w.encloseWithDefTest(kvVector3::undef());
  EXPECT_FALSE(w.isDef());
  w.encloseWithDefTest(kvVector3(1, 2, 3));
  ExpectWindow(w, kvVector3(1, 2, 3), kvVector3(1, 2, 3));
  // Only x of min and y of max move; z stays 3 because the point equals both corners there.
  w.encloseWithDefTest(kvVector3(-1, 5, 3));
  ExpectWindow(w, kvVector3(-1, 2, 3), kvVector3(1, 5, 3));
  w.encloseWithDefTest(kvWindow3::undef());
  ExpectWindow(w, kvVector3(-1, 2, 3), kvVector3(1, 5, 3));

  kvWindow3 v = kvWindow3::undef();
  v.encloseWithDefTest(UnitCube());
  EXPECT_TRUE(v == UnitCube());
  v.enclose(kvWindow3(kvVector3(2, 2, 2)));
  ExpectWindow(v, kvVector3(0, 0, 0), kvVector3(2, 2, 2));

  // == treats NaN as equal to NaN, but isEqual fails as soon as any element is NaN.
  EXPECT_TRUE(kvWindow3::undef() == kvWindow3::undef());
  EXPECT_FALSE(isEqual(kvWindow3::undef(), kvWindow3::undef()));
  EXPECT_TRUE(isEqual(UnitCube(), UnitCube()));
  EXPECT_FALSE(kvWindow2::undef().isEqual(kvWindow2::undef()));
}

TEST(KvWindow, EncloseSkipsUndefinedPointsAndFillsUndefinedElements) {
  kvWindow3 w = UnitCube();
  // Element 0 is NaN, so the whole point is skipped, even though 9 would otherwise widen y and z.
  w.enclose(kvVector3(kNaN, 9, 9));
  EXPECT_TRUE(w == UnitCube());
  // Element 0 is defined, so the point is used: the NaN y leaves y alone, x grows max to 2, and z
  // lowers min to -1.
  w.enclose(kvVector3(2, kNaN, -1));
  ExpectWindow(w, kvVector3(0, 0, -1), kvVector3(2, 1, 1));
  // Plain enclose into an undefined window fills it element by element.
  kvWindow3 u = kvWindow3::undef();
  u.enclose(kvVector3(1, 2, 3));
  ExpectWindow(u, kvVector3(1, 2, 3), kvVector3(1, 2, 3));
}

TEST(KvWindow, IntersectionIsInclusive) {
  const kvWindow3 w = UnitCube();
  struct Case {
    const char* name;
    kvVector3 p;
    bool in;
  };
  // 1 + 1e-12 is past max y with no tolerance, and a NaN element fails every comparison, so both
  // points are outside.
  const Case points[] = {
      {"inside", kvVector3(0.5, 0.5, 0.5), true},
      {"corner", kvVector3(1, 1, 1), true},
      {"face", kvVector3(0, 0.5, 0.5), true},
      {"just outside", kvVector3(0.5, 1 + 1e-12, 0.5), false},
      {"NaN", kvVector3(0.5, kNaN, 0.5), false},
  };
  for (const Case& c : points) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.intersect(c.p), c.in);
  }
  // The windows share only the face x = 1, which counts as intersecting; the next two cases leave
  // a gap on one axis.
  EXPECT_TRUE(w.intersect(kvWindow3(kvVector3(1, 0, 0), kvVector3(2, 1, 1))));  // shared face
  EXPECT_TRUE(w.intersect(kvWindow3(kvVector3(-1, -1, -1), kvVector3(3, 3, 3))));
  EXPECT_FALSE(w.intersect(kvWindow3(kvVector3(1.5, 0, 0), kvVector3(2, 1, 1))));
  EXPECT_FALSE(w.intersect(kvWindow3(kvVector3(0, 0, 2), kvVector3(1, 1, 3))));
}

TEST(KvWindow, GrowingAndArithmetic) {
  kvWindow3 w = UnitCube();
  // Each side moves by d/2 = 1, so 0..1 becomes -1..2.
  w.grow(2.0);
  ExpectWindow(w, kvVector3(-1, -1, -1), kvVector3(2, 2, 2));

  w = UnitCube();
  // The x extent is 1, so h = 1 * 1 * 0.5 = 0.5 moves each side out by 0.5. growY(1.0) then adds
  // 0.5 per side, and growZ(-0.5) pulls z in by 0.25 per side.
  w.growFrac(kvVector3(1, 0, 0));
  ExpectWindow(w, kvVector3(-0.5, 0, 0), kvVector3(1.5, 1, 1));
  w.growY(1.0);
  w.growZ(-0.5);
  ExpectWindow(w, kvVector3(-0.5, -0.5, 0.25), kvVector3(1.5, 1.5, 0.75));

  w = UnitCube();
  w.translate(kvVector3(1, 2, 3));
  ExpectWindow(w, kvVector3(1, 2, 3), kvVector3(2, 3, 4));
  // Multiplication scales about the origin, so the min corner at 0 stays put.
  ExpectWindow(UnitCube() * kvVector3(2, 3, 4), kvVector3(0, 0, 0), kvVector3(2, 3, 4));
  ExpectWindow(UnitCube() + UnitCube(), kvVector3(0, 0, 0), kvVector3(2, 2, 2));
  ExpectWindow(UnitCube() - kvVector3(1, 1, 1), kvVector3(-1, -1, -1), kvVector3(0, 0, 0));

  // Setters may break min <= max; nothing re-sorts.
  w.setMinMax(kvVector3(5, 5, 5), kvVector3(0, 0, 0));
  // getDz is max z - min z = 0 - 5, and nothing re-sorts the corners.
  EXPECT_EQ(w.getDz(), -5.0);
}

TEST(KvWindow, CornersByIndex) {
  // Corner 5 takes x and z from max; corner 6 takes y and z. -1 % 2, -1 % 4 and -1 % 8 are all -1
  // in C++, so w[-1] is the min corner.
  const kvWindow3 w(kvVector3(0, 0, 0), kvVector3(1, 2, 3));
  EXPECT_TRUE(w[0] == kvVector3(0, 0, 0));
  EXPECT_TRUE(w[5] == kvVector3(1, 0, 3));
  EXPECT_TRUE(w[6] == kvVector3(0, 2, 3));
  EXPECT_TRUE(w[7] == kvVector3(1, 2, 3));
  EXPECT_TRUE(w[-1] == kvVector3(0, 0, 0));

  const kvWindow2 p(kvVector2(0, 0), kvVector2(4, 3));
  EXPECT_TRUE(p.getNW() == kvVector2(0, 3));
  EXPECT_TRUE(p.getSE() == kvVector2(4, 0));
  EXPECT_TRUE(p.getSW() == kvVector2(0, 0));
  EXPECT_TRUE(p.getNE() == kvVector2(4, 3));
  // Beyond x and y the plane corners are undefined.
  EXPECT_TRUE(std::isnan(w.getNW()[2]));
}

TEST(KvWindow, OrderByMinThenMax) {
  // Min is compared first: c's min (-1,5) decides against a's (0,0) even though c has the larger
  // y.
  const kvWindow2 a(kvVector2(0, 0), kvVector2(1, 1));
  const kvWindow2 b(kvVector2(0, 0), kvVector2(2, 1));
  const kvWindow2 c(kvVector2(-1, 5), kvVector2(0, 5));
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(c < a);
  EXPECT_FALSE(a < a);
  EXPECT_TRUE(a != b);
}

TEST(KvWindow, IntegerWindows) {
  kvWindex3 w = kvWindex3::undef();
  EXPECT_FALSE(w.isDef());
  w.encloseWithDefTest(kvIndex3(1, 2, 3));
  w.enclose(kvIndex3(-4, 8, 3));
  EXPECT_TRUE(w.getMin() == kvIndex3(-4, 2, 3));
  EXPECT_TRUE(w.getMax() == kvIndex3(1, 8, 3));
  // Plain enclose into an undefined integer window fills it as well.
  kvWindex2 u = kvWindex2::undef();
  u.enclose(kvIndex2(5, 6));
  EXPECT_TRUE(u == kvWindex2(kvIndex2(5, 6)));
  // Extents and centres in double; growth truncates toward zero.
  const kvWindex1 big(kvIndex1(-2000000000), kvIndex1(2000000000));
  EXPECT_EQ(big.getDx(), 4e9);
  EXPECT_EQ(big.getXCenter(), 0.0);
  kvWindex2 g(kvIndex2(0, 0), kvIndex2(1, 1));
  // The corners shift by ±1.5 to -1.5 and 2.5, then truncate toward zero to -1 and 2, so the
  // extent grows by 2 rather than 3.
  g.grow(3.0);
  EXPECT_TRUE(g.getMin() == kvIndex2(-1, -1));
  EXPECT_TRUE(g.getMax() == kvIndex2(2, 2));
  // The centre (1.5, 2.5) truncates to (1, 2).
  EXPECT_TRUE(kvWindex2(kvIndex2(0, 0), kvIndex2(3, 5)).getCenter() == kvIndex2(1, 2));
  // The point window (7,8) % (4,5) applies int remainder to both corners, giving (3,3).
  EXPECT_TRUE((kvWindex2(kvIndex2(7, 8)) % kvIndex2(4, 5)).getMax() == kvIndex2(3, 3));

  // The corners are given in reverse order, but the constructor sorts them, giving min -1 and an
  // extent of 3.
  const kvWindow1 line(kvVector1(2.0), kvVector1(-1.0));
  EXPECT_EQ(line.getXMin(), -1.0);
  EXPECT_EQ(line.getDx(), 3.0);
}

}  // namespace
