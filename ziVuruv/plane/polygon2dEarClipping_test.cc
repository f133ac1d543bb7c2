// The ear clipping's indexes against its plain search: the same triangles in
// the same order, on random rings of many kinds, simple and not.
#include "ziVuruv/plane/polygon2dEarClipping.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

using ziVuruv_detail::EarClipper;

const double kPi = 4.0 * std::atan(1.0);

std::string describe(const std::vector<pos2d>& p) {
  std::string s;
  for (const pos2d& v : p) s += "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ") ";
  return s;
}

// Stars: radii alternating between 1 and `inner`, or at random.
std::vector<pos2d> star(std::mt19937& rng, int n, bool randomRadii) {
  std::uniform_real_distribution<double> radius(0.1, 1.0);
  std::uniform_real_distribution<double> phase(0.0, 1.0);
  const double inner = radius(rng);
  const double turn = phase(rng);
  std::vector<pos2d> p;
  for (int i = 0; i < n; ++i) {
    const double a = turn + 2 * kPi * i / n;
    const double r = randomRadii ? radius(rng) : (i % 2 == 0 ? 1.0 : inner);
    p.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
  }
  return p;
}

// A comb whose tooth bottoms lie on one line: chords along it touch far edges.
std::vector<pos2d> comb(int teeth) {
  std::vector<pos2d> p{pos2d(0, 0), pos2d(2 * teeth, 0)};
  for (int i = teeth; i > 0; --i) {
    p.push_back(pos2d(2 * i, 5));
    p.push_back(pos2d(2 * i - 1, 5));
    p.push_back(pos2d(2 * i - 1, 1));
  }
  p.push_back(pos2d(0, 1));
  return p;
}

// An x-monotone ring: random heights above and below a row of columns, on a
// grid (rectilinear, collinear runs) or not.
std::vector<pos2d> monotone(std::mt19937& rng, int columns, bool rectilinear) {
  std::uniform_int_distribution<int> up(1, 4);
  std::uniform_int_distribution<int> down(-3, 0);
  std::uniform_real_distribution<double> jitter(-0.4, 0.4);
  std::vector<pos2d> top;
  std::vector<pos2d> bottom;
  for (int i = 0; i <= columns; ++i) {
    const double x = rectilinear ? i : i + jitter(rng);
    const double t = up(rng);
    const double b = down(rng);
    if (rectilinear) {
      top.push_back(pos2d(x, t));
      top.push_back(pos2d(x + 1, t));
      bottom.push_back(pos2d(x, b));
      bottom.push_back(pos2d(x + 1, b));
    } else {
      top.push_back(pos2d(x, t + jitter(rng)));
      bottom.push_back(pos2d(x, b + jitter(rng)));
    }
  }
  std::vector<pos2d> p(bottom.begin(), bottom.end());
  p.insert(p.end(), top.rbegin(), top.rend());
  return p;
}

// A random walk on a coarse grid: crossings, repeats and collinear runs.
std::vector<pos2d> randomWalk(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> step(-2, 2);
  std::vector<pos2d> p;
  int x = 0;
  int y = 0;
  for (int i = 0; i < n; ++i) {
    x += step(rng);
    y += step(rng);
    p.push_back(pos2d(x, y));
  }
  return p;
}

// A square spiral band: long, winding, thin.
std::vector<pos2d> spiral(int turns) {
  std::vector<pos2d> outer;
  std::vector<pos2d> inner;
  const int dx[4] = {1, 0, -1, 0};
  const int dy[4] = {0, 1, 0, -1};
  double x = 0;
  double y = 0;
  double len = 1;
  for (int k = 0; k < 4 * turns; ++k) {
    const int d = k % 4;
    outer.push_back(pos2d(x - dy[d] * 0.25, y + dx[d] * 0.25));
    inner.push_back(pos2d(x + dy[d] * 0.25, y - dx[d] * 0.25));
    x += dx[d] * len;
    y += dy[d] * len;
    if (d % 2 == 1) len += 1;
  }
  std::vector<pos2d> p(inner.begin(), inner.end());
  p.insert(p.end(), outer.rbegin(), outer.rend());
  return p;
}

// A ring of about n vertices of kind 0 to 8.
std::vector<pos2d> ringOfKind(std::mt19937& rng, int kind, int n) {
  switch (kind) {
    case 0: return star(rng, n, false);
    case 1: return star(rng, n, true);
    case 2: return comb(n / 3);
    case 3: return monotone(rng, n / 2, true);
    case 4: return monotone(rng, n / 2, false);
    case 5: return randomWalk(rng, n);
    case 6: return spiral(1 + n / 16);
    case 7: {  // repeated vertices and a ring given closed
      std::vector<pos2d> p = star(rng, n, true);
      std::uniform_int_distribution<int> at(0, static_cast<int>(p.size()) - 1);
      for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(at(rng));
        p.insert(p.begin() + i, p[static_cast<std::size_t>(i)]);
      }
      p.push_back(p.front());
      return p;
    }
    default: {  // far from the origin
      std::vector<pos2d> p = star(rng, n, true);
      for (pos2d& v : p) v = pos2d(v.x() * 3 + 1e7, v.y() * 3 - 1e7);
      return p;
    }
  }
}

// Clips p plainly and with the indexes from `indexFrom` vertices on, in both
// modes, expecting the same triangles; returns whether the exact mode
// succeeded.
bool expectSameClipping(const std::vector<pos2d>& p, int indexFrom) {
  bool succeeded = false;
  for (bool tolerant : {false, true}) {
    SCOPED_TRACE(tolerant ? "tolerant" : "exact");
    EarClipper plain(p.begin(), p.end(), p.size(), INT_MAX);
    EarClipper indexed(p.begin(), p.end(), p.size(), indexFrom);
    std::vector<int> want;
    std::vector<int> got;
    const bool ok = plain.clip(want, tolerant);
    EXPECT_EQ(indexed.clip(got, tolerant), ok);
    EXPECT_EQ(got, want);
    succeeded = succeeded || (ok && !tolerant);
  }
  return succeeded;
}

TEST(Polygon2dEarClippingIndex, SameTrianglesAsThePlainSearch) {
  std::mt19937 rng(41u);
  std::uniform_int_distribution<int> size(8, 120);
  std::uniform_int_distribution<int> kind(0, 8);
  std::uniform_int_distribution<int> coin(0, 3);
  int succeeded = 0;
  for (int round = 0; round < 2000; ++round) {
    const int n = size(rng);
    std::vector<pos2d> p = ringOfKind(rng, kind(rng), n);
    if (coin(rng) == 0) std::reverse(p.begin(), p.end());
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << describe(p));
    succeeded += expectSameClipping(p, 4);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(succeeded, 1300);  // most rings are simple
}

// Rings large enough for the indexes at their usual threshold, where many
// clipped edges are alive at once (combs, spirals, monotone rings) and the
// list of new edges overflows into the indexes.
TEST(Polygon2dEarClippingIndex, SameTrianglesOnLargeRings) {
  std::mt19937 rng(43u);
  std::uniform_int_distribution<int> size(EarClipper::kIndexFrom, 700);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int round = 0; round < 45; ++round) {
    const int kind = round % 9;
    std::vector<pos2d> p = ringOfKind(rng, kind, size(rng));
    if (coin(rng) == 0) std::reverse(p.begin(), p.end());
    SCOPED_TRACE(testing::Message() << "round " << round << ", kind " << kind << ", "
                                    << p.size() << " vertices");
    expectSameClipping(p, EarClipper::kIndexFrom);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
