#include "ziVuruv/transform/trans3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/DatabaseHandle.h"
#include "ziVuruv/foundation/wideLanes.h"
#include "ziVuruv/numeric/gaussJordan.h"
#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/points/range2d.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

using K = trans3d::kvTrans;

trans3d Axes(const vec3d& x, const vec3d& y, const vec3d& z, const vec3d& o = vec3d()) {
  return trans3d(x, y, z, o);
}

trans3d Shift(double x, double y, double z) {
  return Axes(vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1), vec3d(x, y, z));
}

// A general affine map: turned, sheared, scaled and moved.
trans3d General() {
  return Axes(vec3d(0.8, 0.6, 0.1), vec3d(-1.2, 1.6, 0.3), vec3d(0.2, -0.1, 2.5),
              vec3d(3, -4, 5));
}

void ExpectSamePoint(const pos3d& got, const pos3d& want, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

TEST(Trans3d, StorageAndViewRows) {
  const trans3d id;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(id.matrix()(i, j), i == j ? 1.0 : 0.0);
  }

  double flat[16];
  for (int k = 0; k < 16; ++k) flat[k] = k;
  const trans3d a(flat);
  EXPECT_EQ(a.matrix()(2, 1), 6.0);  // stored element 4 * 1 + 2
  EXPECT_EQ(a[3][1], 13.0);
  EXPECT_TRUE(a.x_vec() == vec3d(0, 1, 2));
  EXPECT_TRUE(a.origo_vec() == vec3d(12, 13, 14));
  const trans3d::array44 view = a;
  EXPECT_EQ((*view)[2][3], 11.0);

  double rows[4][4];
  std::memcpy(rows, flat, sizeof rows);
  const trans3d b(rows);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(b[k / 4][k % 4], flat[k]);

  const trans3d c(vec3d(1, 2, 3), vec3d(4, 5, 6), vec3d(7, 8, 9), pos3d(10, 11, 12));
  EXPECT_TRUE(c.y_vec() == vec3d(4, 5, 6));
  EXPECT_TRUE(c.z_vec() == vec3d(7, 8, 9));
  EXPECT_EQ(c[0][3], 0.0);
  EXPECT_EQ(c[2][3], 0.0);
  EXPECT_EQ(c[3][3], 1.0);
  EXPECT_EQ(c.matrix()(1, 3), 11.0);  // the translation is column 3 of M

  trans3d d;
  d[3][0] = 7;
  EXPECT_TRUE(d.origo_vec() == vec3d(7, 0, 0));
}

TEST(Trans3d, TransformsPointsAndDirections) {
  const trans3d t = General();
  const pos3d p(1, 2, 3);
  pos3d out(9, 9, 9);
  EXPECT_TRUE(t.transform(p, out));
  // p' = 1 * x_vec + 2 * y_vec + 3 * z_vec + origin.
  ExpectSamePoint(out, pos3d(0.8 - 2.4 + 0.6 + 3, 0.6 + 3.2 - 0.3 - 4, 0.1 + 0.6 + 7.5 + 5));
  ExpectSamePoint(t * p, out, 0);
  pos3d same = p;
  t.transform(same, same);
  ExpectSamePoint(same, out, 0);

  vec3d v(1, 2, 3);
  v.transform(Shift(5, 6, 7));
  EXPECT_TRUE(v == vec3d(1, 2, 3));
  const vec3d w = transform(t, vec3d(1, 2, 3));
  EXPECT_TRUE(w == vec3d(out.x() - 3, out.y() + 4, out.z() - 5));
}

TEST(Trans3d, ComposesRightFirst) {
  const trans3d a = General();
  const trans3d b = Axes(vec3d(0, 1, 0), vec3d(-1, 0, 0), vec3d(0, 0, 1), vec3d(1, 2, 3));
  const pos3d p(0.5, -1.5, 2);
  ExpectSamePoint((a * b) * p, a * (b * p));
  ExpectSamePoint((b * a) * p, b * (a * p));

  trans3d self = a;
  self *= self;
  ExpectSamePoint(self * p, a * (a * p));
}

TEST(Trans3d, TransposeTwiceRestores) {
  trans3d t = General();
  t.transpose();
  EXPECT_EQ(t.matrix()(0, 3), General().matrix()(3, 0));
  EXPECT_EQ(t.matrix()(3, 0), 3.0);
  t.transpose();
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(t.matrix()(i, j), General().matrix()(i, j));
  }
}

TEST(Trans3d, Invert) {
  trans3d shift = Shift(1, 2, 3);
  shift.invert();
  EXPECT_TRUE(shift.origo_vec() == vec3d(-1, -2, -3));
  EXPECT_TRUE(shift.x_vec() == vec3d(1, 0, 0));

  trans3d t = General();
  t.invert();
  const pos3d p(1, -2, 3);
  ExpectSamePoint(t * (General() * p), p);
  ExpectSamePoint(General() * (t * p), p);

  // A zero axis: singular, left exactly as it was.
  const trans3d flat = Axes(vec3d(1, 0, 0), vec3d(0, 0, 0), vec3d(0, 0, 1), vec3d(4, 5, 6));
  trans3d still = flat;
  still.invert();
  for (int k = 0; k < 16; ++k) EXPECT_EQ(still[k / 4][k % 4], flat[k / 4][k % 4]);
}

TEST(Trans3d, InvertGivesTheGeneralMatrixInverseBitForBit) {
  const trans3d cases[] = {
      General(),
      Axes(vec3d(0, 3, 0), vec3d(1e-9, 0, 2), vec3d(-7, 0.5, 0), vec3d(1, 1, 1)),
      Axes(vec3d(1, 2, 3), vec3d(-2, 1, 0.5), vec3d(0.3, -0.3, 1), vec3d(-9, 8, 7)),
  };
  for (const trans3d& t : cases) {
    kvMatrixNxN m(4);
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) m(i, j) = t.matrix()(int(i), int(j));
    }
    ASSERT_TRUE(m.invertMatrix());
    trans3d inv = t;
    inv.invert();
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) EXPECT_EQ(inv.matrix()(i, j), m(std::size_t(i), std::size_t(j)));
    }
  }
}

// The 16 doubles of t, column by column.
struct Columns {
  double m[4][4];
};

Columns ColumnsOf(const trans3d& t) {
  Columns c;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) c.m[j][i] = t.matrix()(i, j);
  }
  return c;
}

// The inverse by the general elimination, or the matrix itself where that
// finds it singular.
Columns GeneralInverse(const trans3d& t) {
  kvMatrixNxN m(4);
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) m(i, j) = t.matrix()(int(i), int(j));
  }
  if (!m.invertMatrix()) return ColumnsOf(t);
  Columns c;
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t i = 0; i < 4; ++i) c.m[j][i] = m(i, j);
  }
  return c;
}

// trans3d::invert and each of its 4 x 4 kernels give the general
// elimination's doubles bit for bit (the sign of every zero included); a NaN
// may be any NaN, since which of two NaN operands comes out is the
// processor's choice. Returns false after the first difference.
bool ExpectInvertedLikeTheGeneralElimination(const trans3d& t, const std::string& what) {
  const Columns expected = GeneralInverse(t);
  std::vector<std::pair<const char*, Columns>> results;
  trans3d inverted = t;
  inverted.invert();
  results.emplace_back("trans3d::invert", ColumnsOf(inverted));
  Columns twoLane = ColumnsOf(t);
  ziVuruv_detail::gaussJordanInverse4Portable(twoLane.m);
  results.emplace_back("two-lane", twoLane);
  if (ziVuruv_detail::hasWideLanes()) {
    Columns fourLane = ColumnsOf(t);
    ziVuruv_detail::gaussJordanInverse4Wide(fourLane.m);
    results.emplace_back("four-lane", fourLane);
  }
  for (const auto& [name, got] : results) {
    for (int e = 0; e < 16; ++e) {
      const double g = got.m[e / 4][e % 4];
      const double x = expected.m[e / 4][e % 4];
      if (std::isnan(g) && std::isnan(x)) continue;
      if (std::memcmp(&g, &x, sizeof g) != 0) {
        ADD_FAILURE() << what << ", " << name << ": element (" << e % 4 << ", " << e / 4 << ") is "
                      << g << ", the general elimination gives " << x;
        return false;
      }
    }
  }
  return true;
}

// Thousands of random matrices, general and affine, with real entries, small
// integers and signed zeros (ties between pivot candidates, zero pivots,
// singular matrices) and now and then an infinity or a NaN.
TEST(Trans3d, InvertMatchesTheGeneralEliminationOnRandomMatrices) {
  std::mt19937_64 gen(4);
  std::uniform_real_distribution<double> real(-10, 10);
  std::uniform_int_distribution<int> small(-2, 2);
  std::uniform_int_distribution<int> kind(0, 99);
  int singular = 0;
  for (int round = 0; round < 20000; ++round) {
    const int mix = round % 4;  // 0 real, 1 integers, 2 mixed, 3 affine integers
    double e[16];
    for (int k = 0; k < 16; ++k) {
      const bool integer = mix == 1 || mix == 3 || (mix == 2 && kind(gen) < 50);
      e[k] = integer ? small(gen) : real(gen);
      const int rare = kind(gen);
      if (e[k] == 0.0 && rare < 50) e[k] = -0.0;
      if (rare == 0) e[k] = kNaN;
      if (rare == 1) e[k] = -std::numeric_limits<double>::infinity();
      if (rare == 2) e[k] = std::numeric_limits<double>::infinity();
    }
    if (mix == 3) {
      e[3] = e[7] = e[11] = 0.0;
      e[15] = 1.0;
    }
    const trans3d t(e);
    const Columns same = ColumnsOf(t), inverse = GeneralInverse(t);
    singular += std::memcmp(&same, &inverse, sizeof same) == 0 ? 1 : 0;
    if (!ExpectInvertedLikeTheGeneralElimination(t, "round " + std::to_string(round))) break;
  }
  EXPECT_GT(singular, 100);  // the singular path was taken often enough to count
}

// Chosen matrices: every order of pivot rows (the rows of a scaled
// permutation, so each step exchanges rows or not as the order demands), ties
// between candidates, signed zeros in every place, a zero, NaN or infinite
// pivot candidate, and singular matrices that stop at each step.
TEST(Trans3d, InvertMatchesTheGeneralEliminationOnChosenMatrices) {
  std::vector<std::pair<std::string, trans3d>> cases;
  const auto add = [&cases](const std::string& name, const double(&rows)[4][4]) {
    double e[16];  // trans3d(const double*) reads column by column
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) e[4 * j + i] = rows[i][j];
    }
    cases.emplace_back(name, trans3d(e));
  };
  int order[4] = {0, 1, 2, 3};
  do {
    double rows[4][4] = {};
    for (int i = 0; i < 4; ++i) {
      rows[i][order[i]] = (i + 2) * (i % 2 ? -1.0 : 1.0);
      rows[i][(order[i] + 1) % 4] = 0.5;  // fill in on the way
    }
    std::string name = "pivot order";
    for (int i : order) name += " " + std::to_string(i);
    add(name, rows);
    for (int z = 0; z < 16; ++z) {  // a negative zero in each place
      double signedZero[4][4];
      std::memcpy(signedZero, rows, sizeof rows);
      if (signedZero[z / 4][z % 4] == 0.0) {
        signedZero[z / 4][z % 4] = -0.0;
        add(name + ", -0 at " + std::to_string(z), signedZero);
      }
    }
  } while (std::next_permutation(order, order + 4));
  const double inf = std::numeric_limits<double>::infinity();
  const double chosen[][4][4] = {
      {{1, 2, 3, 4}, {-1, 2, 0, 1}, {1, -2, 5, 0}, {-1, 0, 0, 2}},     // four-way tie in column 0
      {{0, 1, 0, 0}, {-0.0, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 0}},     // zeros above the pivot
      {{kNaN, 1, 0, 0}, {2, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},     // NaN candidate passed over
      {{kNaN, 1, 0, 0}, {0, 1, 0, 0}, {-0.0, 0, 1, 0}, {0, 0, 0, 1}},  // only a NaN: it pivots
      {{inf, 1, 0, 0}, {2, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},      // infinite pivot
      {{1, 2, 0, 0}, {1, inf, 0, 0}, {0, 0, -inf, 1}, {0, 0, 0, 1}},   // infinities later on
      {{0, 0, 0, 0}, {-0.0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},     // stops at step 0
      {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 0, 1, 0}, {0, 0, 0, 1}},        // stops at step 1
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 3}, {0, 0, -4, -6}},      // stops at step 2
      {{1, 2, 0, 5}, {0, 1, 1, 1}, {1, 3, 1, 6}, {2, 5, 1, 11}},       // stops at step 3
      {{1e-300, 1, 0, 0}, {1e-300, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 1, 1}},       // tiny ties
      {{3, -0.0, -0.0, 0}, {-0.0, -2, -0.0, 0}, {0, 0, -1, 0}, {5, -6, 7, 1}},  // affine, -0
  };
  for (std::size_t k = 0; k < sizeof chosen / sizeof chosen[0]; ++k) {
    add("chosen " + std::to_string(k), chosen[k]);
  }
  for (const auto& [name, t] : cases) ExpectInvertedLikeTheGeneralElimination(t, name);
}

TEST(Trans3d, InvertWorksInPlaceOnTheStack) {
  // The 4 x 4 inversion takes no storage from the database (nor, by
  // construction, from the heap: its buffers are local arrays).
  const long before = Ostrel::Kivra::Core::DatabaseHandle::liveBlocks();
  trans3d t = Shift(-1, 0.5, 2);
  t.invert().invert();
  EXPECT_EQ(Ostrel::Kivra::Core::DatabaseHandle::liveBlocks(), before);
  EXPECT_TRUE(t.origo_vec() == vec3d(-1, 0.5, 2));
}

TEST(Trans3d, InvertWithNaNTerminates) {
  trans3d t = Axes(vec3d(kNaN, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1));
  t.invert();
  EXPECT_TRUE(std::isnan(t[0][0]));
}

TEST(Trans3d, ScaleAndValidity) {
  const trans3d t = Axes(vec3d(0, 3, 0), vec3d(0, 0, 7), vec3d(1, 0, 0));
  EXPECT_EQ(t.scale_double(1.0), 3.0);
  EXPECT_EQ(t.scale_double(-2.0), -6.0);
  range2d r(1, 4);
  r.transform(t);
  EXPECT_EQ(r.lower(), 3.0);
  EXPECT_EQ(r.upper(), 12.0);

  EXPECT_TRUE(t.isOk());
  EXPECT_TRUE(trans3d().isOk());
  EXPECT_FALSE(Axes(vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 9e-7)).isOk());
  EXPECT_FALSE(Axes(vec3d(0, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1)).isOk());
}

TEST(Trans3d, Query) {
  const K all = K(31);
  struct Case {
    const char* name;
    trans3d t;
    int expected;
  };
  const Case cases[] = {
      {"identity", trans3d(), 0},
      {"scaled and moved", Axes(vec3d(2, 0, 0), vec3d(0, 2, 0), vec3d(0, 0, 2), vec3d(1, 2, 3)),
       trans3d::SCALING | trans3d::TRANSLATION},
      {"quarter turn", Axes(vec3d(0, 1, 0), vec3d(-1, 0, 0), vec3d(0, 0, 1)), trans3d::ROTATION},
      {"half turn", Axes(vec3d(-1, 0, 0), vec3d(0, -1, 0), vec3d(0, 0, 1)), 0},
      {"mirror x", Axes(vec3d(-1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1)), trans3d::MIRRORING},
      {"turned z", Axes(vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0.6, 0.8)),
       trans3d::ROTATION | trans3d::SHEAR},
      {"sheared y", Axes(vec3d(1, 0, 0), vec3d(1, 1, 0), vec3d(0, 0, 1)), 31 - 4},
      {"translation within accuracy", Shift(9e-7, -9e-7, 0), 0},
      {"translation", Shift(0, 0, 1e-6), trans3d::TRANSLATION},
      {"length within accuracy", Axes(vec3d(1 + 9e-7, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1)), 0},
      {"zero axis", Axes(vec3d(1, 0, 0), vec3d(0, 0, 0), vec3d(0, 0, 1)),
       trans3d::SCALING | trans3d::ROTATION},
      {"x and z images parallel", Axes(vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(1, 0, 0)),
       trans3d::ROTATION | trans3d::SHEAR | trans3d::MIRRORING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(int(c.t.query(all)), c.expected);
  }
  // Only the kinds asked for are tested.
  const trans3d moved = Axes(vec3d(2, 0, 0), vec3d(0, 2, 0), vec3d(0, 0, 2), vec3d(1, 2, 3));
  EXPECT_EQ(moved.query(trans3d::TRANSLATION), trans3d::TRANSLATION);
  EXPECT_EQ(int(moved.query(trans3d::ROTATION | trans3d::SHEAR)), 0);
}

TEST(Trans3d, GetAndPurgeParts) {
  const trans3d t = Axes(vec3d(0, 2, 0), vec3d(-3, 0, 0), vec3d(0, 0, 4), vec3d(1, 2, 3));

  const trans3d scaling = t.get(trans3d::SCALING);
  EXPECT_TRUE(scaling.x_vec() == vec3d(2, 0, 0));
  EXPECT_TRUE(scaling.y_vec() == vec3d(0, 3, 0));
  EXPECT_TRUE(scaling.z_vec() == vec3d(0, 0, 4));
  EXPECT_TRUE(scaling.origo_vec() == vec3d(0, 0, 0));

  const trans3d rotation = t.get(trans3d::ROTATION | trans3d::SHEAR | trans3d::MIRRORING);
  EXPECT_TRUE(rotation.x_vec() == vec3d(0, 1, 0));
  EXPECT_TRUE(rotation.y_vec() == vec3d(-1, 0, 0));
  EXPECT_TRUE(rotation.origo_vec() == vec3d(0, 0, 0));

  const trans3d both = t.get(trans3d::ROTATION | trans3d::SCALING | trans3d::TRANSLATION);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(both[k / 4][k % 4], t[k / 4][k % 4]);

  const trans3d moved = t.get(trans3d::TRANSLATION);
  EXPECT_TRUE(moved.x_vec() == vec3d(1, 0, 0));
  EXPECT_TRUE(moved.origo_vec() == vec3d(1, 2, 3));

  trans3d p = t;
  p.purge(trans3d::SCALING);
  EXPECT_TRUE(p.x_vec() == vec3d(0, 1, 0));
  EXPECT_TRUE(p.z_vec() == vec3d(0, 0, 1));
  EXPECT_TRUE(p.origo_vec() == vec3d(1, 2, 3));

  p = t;
  p.purge(trans3d::ROTATION | trans3d::TRANSLATION);
  EXPECT_TRUE(p.x_vec() == vec3d(2, 0, 0));
  EXPECT_TRUE(p.y_vec() == vec3d(0, 3, 0));
  EXPECT_TRUE(p.origo_vec() == vec3d(0, 0, 0));
  EXPECT_EQ(p[3][3], 1.0);

  p = t;
  p.purge(K(31));
  EXPECT_EQ(int(p.query(K(31))), 0);

  // Scaled and moved: purging the scale leaves a pure translation.
  trans3d s = Axes(vec3d(2, 0, 0), vec3d(0, 2, 0), vec3d(0, 0, 2), vec3d(1, 2, 3));
  s.purge(trans3d::SCALING);
  EXPECT_EQ(s.query(K(31)), trans3d::TRANSLATION);
}

}  // namespace
