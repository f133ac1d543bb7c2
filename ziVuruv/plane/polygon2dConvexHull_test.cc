/*
 * Checks polygon2dConvexHull against plain reimplementations and against independent properties of
 * a convex hull. referenceHull repeats the hull construction with unoptimised loops, and
 * referenceRectangle repeats the rectangle search with every edge fully scanned. The
 * MatchesThePlainAlgorithm tests compare the class with these bit for bit, so any change to its
 * sort order, pruning or rounding shows up there. hullCorners, a monotone chain, and expectHullOf
 * instead judge the result as geometry: the same corners, no right turns, the same area, and every
 * input point inside. The other tests pin small hand-worked cases, degenerate inputs, and how the
 * methods use their output lists.
 */
#include "ziVuruv/plane/polygon2dConvexHull.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/List.h"
#include "kivra/ListOf.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

// Built from atan like the class's own angle constants, so expected angles can be compared
// exactly.
const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Vertices are pushed in the given order; no closing repeat of the first vertex is added.
polygon2d ring(const std::vector<pos2d>& pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

std::vector<pos2d> vertices(const polygon2d& p) { return std::vector<pos2d>(p.begin(), p.end()); }

// Compares in ring order and position by position, so a result that starts at another vertex
// fails; a tolerance of 0.0 demands exact equality.
void expectSameVertices(const polygon2d& p, const std::vector<pos2d>& want, double tol) {
  ASSERT_EQ(p.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p[static_cast<int>(i)].x(), want[i].x(), tol);
    EXPECT_NEAR(p[static_cast<int>(i)].y(), want[i].y(), tol);
  }
}

// The hull, step by step with plain loops, to check the sorting and pruning
// shortcuts against: exchange sort by angle then distance, Graham scan that
// takes each turn from the last vertex at another point, one entry per
// duplicate point (its smallest index), boundary placement by arc length.
std::vector<pos2d> referenceHull(const std::vector<pos2d>& P) {
  const int n = static_cast<int>(P.size());
  auto same = [](const pos2d& a, const pos2d& b) { return a.x() == b.x() && a.y() == b.y(); };
  auto len = [](const vec2d& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); };
  // Lowest y, then lowest x; the strict comparisons keep the first index among exact duplicates,
  // which is the pivot the class uses.
  int L = 0;
  for (int k = 1; k < n; ++k) {
    if (P[k].y() < P[L].y() || (P[k].y() == P[L].y() && P[k].x() < P[L].x())) L = k;
  }
  std::vector<double> a(n), d(n);
  std::vector<int> idx(n);
  for (int k = 0; k < n; ++k) {
    const vec2d v = P[k] - P[L];
    d[k] = len(v);
    // No point lies below the pivot, so acos covers every direction in [0, pi]; the pivot and its
    // duplicates get the key (0, 0), the smallest possible.
    a[k] = d[k] == 0 ? 0.0 : std::acos(v.x() / d[k]);
    idx[k] = k;
  }
  // The exchange sort whose order the class reproduces with std::sort where keys are distinct;
  // among equal keys the order depends on its swaps.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (a[i] > a[j] || (a[i] == a[j] && d[j] < d[i])) {
        std::swap(a[i], a[j]);
        std::swap(d[i], d[j]);
        std::swap(idx[i], idx[j]);
      }
    }
  }
  std::vector<int> hull{idx[0], idx[1]};
  for (int s = 2; s < n; ++s) {
    const pos2d& q = P[idx[s]];
    // The turn at T is taken from the nearest earlier entry at a different point b. For example,
    // with S = (0, 0), T = (1, 1) and q = (2, 1), the cross product of (1, 1) and (1, 0) is -1, so
    // T is popped.
    while (hull.size() >= 2) {
      const pos2d& T = P[hull.back()];
      int b = static_cast<int>(hull.size()) - 2;
      while (b >= 0 && same(P[hull[b]], T)) --b;
      // b < 0 means every earlier entry is a duplicate of T, so there is no turn to test and T
      // stays.
      if (b < 0 || !((T - P[hull[b]]).cross(q - T) < 0)) break;
      hull.pop_back();
    }
    hull.push_back(idx[s]);
  }
  // Consecutive duplicates collapse to one entry holding their smallest index.
  std::vector<long long> H;
  for (int k : hull) {
    if (H.empty() || !same(P[k], P[H.back()])) {
      H.push_back(k);
    } else {
      H.back() = std::min<long long>(H.back(), k);
    }
  }
  while (H.size() > 1 && same(P[H.back()], P[H.front()])) H.pop_back();
  // The sense at the pivot, skipping neighbours equal to it. For the unit square from (0, 0), prev
  // = (0, 1) and next = (1, 0), giving (0, -1) x (1, 0) = 1 > 0, counter-clockwise; a zero turn
  // counts as clockwise.
  int prev = L, next = L;
  for (int s = 1; s < n && same(P[prev], P[L]); ++s) prev = (L + n - s) % n;
  for (int s = 1; s < n && same(P[next], P[L]); ++s) next = (L + s) % n;
  const bool clockwise = !((P[L] - P[prev]).cross(P[next] - P[L]) > 0);
  // Reversal makes H follow increasing ring indices, so every stretch below can be walked forward.
  if (clockwise) std::reverse(H.begin(), H.end());
  std::vector<pos2d> out;
  const std::size_t m = H.size();
  for (std::size_t i = 0; i < m; ++i) {
    const long long from = H[i];
    // The next hull vertex counted forward, past n where it wraps: with n = 6, from 4 to 1 gives
    // ((1 - 4) % 6 + 6) % 6 = 3, so to = 7; a single hull vertex walks the whole ring.
    const long long to = m == 1 ? from + n : from + ((H[(i + 1) % m] - from) % n + n) % n;
    // A stretch of the ring that passes another hull vertex (the ring crosses
    // itself) is not walked: its first vertex stands alone.
    bool passesCorner = false;
    // A hull vertex strictly inside the stretch means the ring crosses itself; the class finds the
    // same case by looking up the next hull index along the ring.
    for (long long k = from + 1; k < to; ++k) {
      if (std::find(H.begin(), H.end(), k % n) != H.end()) passesCorner = true;
    }
    if (passesCorner) {
      out.push_back(P[from]);
      continue;
    }
    // Arc length of the stretch. Each vertex is placed at its share of that length on the segment
    // A to B: in the arc-length case below, (1, 1) is sqrt(10) along a 2 sqrt(10) stretch from (4,
    // 0) to (0, 4), so it lands at (2, 2).
    double total = 0;
    for (long long k = from; k < to; ++k) total += len(P[(k + 1) % n] - P[k % n]);
    double s = 0;
    for (long long k = from; k < to; ++k) {
      const pos2d A = P[from % n];
      const pos2d B = P[to % n];
      // A stretch of zero length leaves every vertex on A.
      out.push_back(total == 0.0 ? A : A + (B - A) * (s / total));
      s += len(P[(k + 1) % n] - P[k % n]);
    }
  }
  // Restores the reversal, so the output is counter-clockwise whatever the input's sense.
  if (clockwise) std::reverse(out.begin(), out.end());
  return out;
}

// The three outputs of MinAreaBoundingBox, kept together for comparison.
struct Rectangle {
  std::vector<pos2d> corners;
  double area = 0, angle = 0;
};

// The rectangle with every hull edge fully scanned.
Rectangle referenceRectangle(const polygon2d& ringIn) {
  const std::vector<pos2d> P = vertices(ringIn);
  const int n = static_cast<int>(P.size());
  auto hull = [&P, n](int i) { return P[static_cast<std::size_t>(((i % n) + n) % n)]; };
  Rectangle r;
  r.corners.assign(4, pos2d());
  r.area = -1.0;
  pos2d origin;
  for (int i = 0; i < n; ++i) {
    const vec2d e = hull(i + 1) - hull(i);
    double t;
    // The same exact axis cases and acos branch as directionAngle, so the angles match bit for
    // bit.
    if (e.x() == 0) {
      t = e.y() > 0 ? 2 * std::atan(1.0) : -2 * std::atan(1.0);
    } else if (e.y() == 0) {
      t = e.x() > 0 ? 0 : 4 * std::atan(1.0);
    } else {
      t = std::acos(e.x() / std::sqrt(e.x() * e.x() + e.y() * e.y()));
      if (e.y() < 0) t = -t;
      if (t < 0) t += 8 * std::atan(1.0);
    }
    std::vector<pos2d> R;
    const double c = std::cos(t), sn = std::sin(t);
    for (int j = 0; j < n; ++j) {
      const double x = hull(j).x() - hull(i).x();
      const double y = hull(j).y() - hull(i).y();
      // Moves vertex i to the origin and turns clockwise by t, which lays edge i along +x.
      R.push_back(pos2d(x * c + y * sn, y * c - x * sn));
    }
    // Seeded from vertex 0 with strict comparisons, as in fullExtent, so ties leave the same
    // values.
    double x0 = R[0].x(), x1 = R[0].x(), y0 = R[0].y(), y1 = R[0].y();
    for (const pos2d& q : R) {
      if (q.x() < x0) x0 = q.x();
      if (q.x() > x1) x1 = q.x();
      if (q.y() < y0) y0 = q.y();
      if (q.y() > y1) y1 = q.y();
    }
    const double A = (y1 - y0) * (x1 - x0);
    // Only a strictly smaller area replaces the best, so the first of equal areas is kept.
    if (r.area == -1.0 || A < r.area) {
      r.area = A;
      r.angle = t;
      origin = hull(i);
      r.corners = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    }
  }
  // Turns the corners back by -angle and moves them by the winning edge's start, in the same order
  // of operations as the class.
  for (pos2d& c : r.corners) {
    const double t = -r.angle;
    c = pos2d(c.x() * std::cos(t) + c.y() * std::sin(t), c.y() * std::cos(t) - c.x() * std::sin(t));
    c = pos2d(c.x() + origin.x(), c.y() + origin.y());
  }
  return r;
}

Rectangle rectangle(const polygon2dConvexHull& h) {
  // Four entries, so the corners[3] check inside MinAreaBoundingBox passes.
  ListOf<pos2d> corners(4, pos2d());
  Rectangle r;
  h.MinAreaBoundingBox(corners, r.area, r.angle);
  r.corners = corners.items();
  return r;
}

// The corners of the convex hull of P, counter-clockwise, by a monotone chain
// with exact turns: points on a hull edge are not corners.
std::vector<pos2d> hullCorners(std::vector<pos2d> P) {
  // Sorted by x then y with exact duplicates removed; fewer than three distinct points are
  // returned as they are.
  std::sort(P.begin(), P.end(), [](const pos2d& a, const pos2d& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  P.erase(
      std::unique(P.begin(), P.end(),
                  [](const pos2d& a, const pos2d& b) { return a.x() == b.x() && a.y() == b.y(); }),
      P.end());
  if (P.size() < 3) return P;
  std::vector<pos2d> h(2 * P.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < P.size(); ++i) {
    while (k >= 2 && (h[k - 1] - h[k - 2]).cross(P[i] - h[k - 1]) <= 0) --k;
    h[k++] = P[i];
  }
  // The upper chain; t = k + 1 stops it from popping into the lower chain.
  for (std::size_t i = P.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && (h[k - 1] - h[k - 2]).cross(P[i] - h[k - 1]) <= 0) --k;
    h[k++] = P[i];
  }
  // The last point written repeats the first one and is cut off.
  h.resize(k - 1);
  return h;
}

// Shoelace formula: positive for a counter-clockwise ring.
double signedArea(const std::vector<pos2d>& R) {
  double a = 0;
  for (std::size_t i = 0; i < R.size(); ++i)
    a += R[i].x() * R[(i + 1) % R.size()].y() - R[(i + 1) % R.size()].x() * R[i].y();
  return a / 2;
}

// Checks that h is the convex hull of the points `in`: its corners are exactly
// the hull corners, it turns left or runs straight at every vertex, winds once
// counter-clockwise, and no input point lies outside it.
void expectHullOf(const std::vector<pos2d>& in, const polygon2d& h) {
  const double tol = 1e-9;
  const std::vector<pos2d> want = hullCorners(in);
  std::vector<pos2d> R;
  for (const pos2d& v : h) {
    // Collapses consecutive equal vertices, then equal vertices across the wrap, so carried
    // duplicates do not count as corners.
    if (R.empty() || R.back().x() != v.x() || R.back().y() != v.y()) R.push_back(v);
  }
  while (R.size() > 1 && R.back().x() == R.front().x() && R.back().y() == R.front().y())
    R.pop_back();
  std::vector<pos2d> corners;
  const std::size_t m = R.size();
  for (std::size_t i = 0; i < m && m > 1; ++i) {
    const vec2d u = R[i] - R[(i + m - 1) % m];
    const vec2d v = R[(i + 1) % m] - R[i];
    // The cross product over both lengths is the sine of the turn, so one tolerance serves every
    // scale.
    const double turn = u.cross(v) / (u.length() * v.length());
    EXPECT_GE(turn, -tol) << "right turn at " << i;
    // A straight reversal is an end of a flat hull.
    if (turn > tol || (std::fabs(turn) <= tol && u.x() * v.x() + u.y() * v.y() < 0)) {
      corners.push_back(R[i]);
    }
  }
  // A single distinct point is its own only corner.
  if (m == 1) corners = R;
  const auto byXY = [](const pos2d& a, const pos2d& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  };
  std::vector<pos2d> sortedWant = want;
  std::sort(corners.begin(), corners.end(), byXY);
  std::sort(sortedWant.begin(), sortedWant.end(), byXY);
  ASSERT_EQ(corners.size(), sortedWant.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    EXPECT_EQ(corners[i].x(), sortedWant[i].x()) << i;
    EXPECT_EQ(corners[i].y(), sortedWant[i].y()) << i;
  }
  const double area = signedArea(want);
  // The tolerance grows with the area so that large shapes are not held to an absolute bound.
  EXPECT_NEAR(signedArea(R), area, tol * std::max(1.0, area));
  // Every input point must be left of or on every edge, measured as a distance.
  for (const pos2d& q : in) {
    for (std::size_t i = 0; i < m && m > 1; ++i) {
      const vec2d e = R[(i + 1) % m] - R[i];
      EXPECT_GE(e.cross(q - R[i]) / e.length(), -tol) << "outside edge " << i;
    }
  }
}

TEST(Polygon2dConvexHull, RingCrossingItselfKeepsEveryHullCorner) {
  struct Case {
    std::string name;
    std::vector<pos2d> in;
  };
  // In the first ring (1, 1) lies on the stretch (2, 0) to (2, 2), whose two edges are both
  // sqrt(2), so it moves to (2, 1). The other hull vertices are not next to each other along the
  // ring, so each stands alone, giving six vertices.
  const std::vector<Case> cases = {
      {"reported ring", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 3}}},
      {"reported ring clockwise", {{1, 3}, {0, 2}, {2, 2}, {1, 1}, {2, 0}, {0, 0}}},
      {"figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
      {"figure eight with inner vertices", {{0, 0}, {1, 1.5}, {2, 2}, {1.5, 1}, {2, 0}, {0, 2}}},
      {"pentagram", {{0, 0}, {4, 2}, {-1, 2}, {3, 0}, {1.5, 3.5}}},
      {"winds twice",
       {{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}, {1, 0}, {2.5, 1}, {2, 2.5}, {0, 2.5}, {-0.5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon2dConvexHull h(ring(c.in), false);
    // Self-crossing stretches are dropped, so the size can shrink but never grow.
    EXPECT_LE(h.size(), c.in.size());
    expectHullOf(c.in, h);
  }
  // The reported ring: the stretch (2, 0) (1, 1) (2, 2) still runs along a
  // hull edge and keeps its middle vertex on it; (0, 2) stays a corner.
  expectSameVertices(polygon2dConvexHull(ring(cases[0].in), false),
                     {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 2}}, 0.0);
}

TEST(Polygon2dConvexHull, RandomRingsGiveTheirConvexHull) {
  struct Kind {
    std::string name;
    int count;
    bool repeats;    // some points given twice, in other places of the ring
    bool starShape;  // a ring that does not cross itself
    bool clockwise;
  };
  const std::vector<Kind> kinds = {
      {"random cloud", 100, false, false, false},
      {"cloud with repeated points", 100, true, false, false},
      {"star counter-clockwise", 60, false, true, false},
      {"star clockwise", 60, false, true, true},
  };
  // A fixed seed, so every run sees the same rings.
  std::mt19937 rng(20261213);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (const Kind& kind : kinds) {
    for (int trial = 0; trial < kind.count; ++trial) {
      SCOPED_TRACE(kind.name + " " + std::to_string(trial));
      // Ring sizes cycle through 4 to 33.
      const int n = 4 + trial % 30;
      std::vector<pos2d> P;
      if (kind.starShape) {
        // One angle in each of n equal sectors, radii away from 0: every gap
        // is below a half turn and the origin sees the whole ring.
        for (int k = 0; k < n; ++k) {
          // The offset 0.45 * (0 ... 2) keeps each angle inside its sector, and the radii fall in
          // [0.2, 1.0].
          const double a = 2 * kPi * (k + 0.45 * (unit(rng) + 1)) / n;
          const double r = 0.6 + 0.4 * unit(rng);
          P.push_back(pos2d(r * std::cos(a), r * std::sin(a)));
        }
        if (kind.clockwise) std::reverse(P.begin(), P.end());
      } else {
        for (int k = 0; k < n; ++k) P.push_back(pos2d(unit(rng), unit(rng)));
        if (kind.repeats) {
          std::uniform_int_distribution<int> pick(0, n - 1);
          // Inserts n / 3 + 1 copies of random vertices at random positions.
          for (int k = 0; k < n / 3 + 1; ++k) {
            const pos2d copy = P[static_cast<std::size_t>(pick(rng))];
            P.insert(P.begin() + pick(rng), copy);
          }
        }
      }
      const polygon2dConvexHull h(ring(P), false);
      // A ring that does not cross itself keeps one vertex per input vertex.
      if (kind.starShape) {
        // Star rings are simple, so every input vertex is carried over.
        EXPECT_EQ(h.size(), P.size());
      }
      expectHullOf(P, h);
    }
  }
}

TEST(Polygon2dConvexHull, CarriesEveryVertexOntoTheHull) {
  struct Case {
    std::string name;
    std::vector<pos2d> in, want;
  };
  // In the reflex case, (1, 1) is inside the hull between (2, 1) and (1, 2), with edges of length
  // 1 on each side, so it moves to the midpoint (1.5, 1.5).
  const std::vector<Case> cases = {
      {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"collinear bottom vertex stays",
       {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
       {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"reflex corner moves halfway",
       {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
       {{0, 0}, {2, 0}, {2, 1}, {1.5, 1.5}, {1, 2}, {0, 2}}},
      {"starts at the lowest-leftmost vertex",
       {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      // Two input edges of equal length between (4, 0) and (0, 4).
      {"inner vertex by arc length",
       {{0, 0}, {4, 0}, {1, 1}, {0, 4}},
       {{0, 0}, {4, 0}, {2, 2}, {0, 4}}},
      {"two vertices", {{2, 1}, {0, 1}}, {{0, 1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon2dConvexHull h(ring(c.in), false);
    expectSameVertices(h, c.want, 1e-12);
  }
}

TEST(Polygon2dConvexHull, RingsClosedByARepeatedVertexKeepTheirShape) {
  // The repeated first vertex sits next to the lowest-leftmost one: the
  // ring's sense and its hull order must not depend on it.
  const std::vector<pos2d> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  // The closing repeat of (0, 0) sits next to the pivot and leaves the counter-clockwise square
  // unchanged.
  expectSameVertices(polygon2dConvexHull(ring(ccw), false), ccw, 0.0);
  const std::vector<pos2d> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // The clockwise ring is reversed. The second (0, 0) is carried as an inner vertex on a
  // zero-length stretch, so it stays on the pivot and appears twice at the front.
  expectSameVertices(polygon2dConvexHull(ring(cw), false), {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
                     0.0);
  // A duplicated hull corner in the middle of a clockwise ring.
  const std::vector<pos2d> dup = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}};
  // Both copies of (1, 1) stay at that point: one is the hull vertex, and the other sits on a
  // stretch that starts there.
  expectSameVertices(polygon2dConvexHull(ring(dup), false),
                     {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, 0.0);
}

TEST(Polygon2dConvexHull, DuplicatedInnerVertexIsNotAHullVertex) {
  // (1, 2) is a reflex corner; repeating it must not keep it on the hull.
  const polygon2dConvexHull once(ring({{0, 0}, {4, 0}, {4, 4}, {1, 2}, {0, 4}}), false);
  // The zero-length edge between the copies adds nothing to the arc length, so both copies land on
  // the same point.
  const polygon2dConvexHull twice(ring({{0, 0}, {4, 0}, {4, 4}, {1, 2}, {1, 2}, {0, 4}}), false);
  ASSERT_EQ(once.size(), 5u);
  ASSERT_EQ(twice.size(), 6u);
  EXPECT_EQ(once[3].y(), 4.0);
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(twice[i].x(), once[3].x());
    EXPECT_EQ(twice[i].y(), once[3].y());
  }
}

TEST(Polygon2dConvexHull, VerticesJoinedOnlyByZeroLengthEdgesStayOnTheFirstHullVertex) {
  // A single hull point with total length 0: every copy stays where it is.
  const polygon2dConvexHull h(ring({{2, 3}, {2, 3}, {2, 3}}), false);
  expectSameVertices(h, {{2, 3}, {2, 3}, {2, 3}}, 0.0);
  const polygon2dConvexHull two(ring({{2, 3}, {2, 3}}), false);
  expectSameVertices(two, {{2, 3}, {2, 3}}, 0.0);
}

TEST(Polygon2dConvexHull, FewerThanTwoVerticesThrow) {
  for (const std::vector<pos2d>& in : {std::vector<pos2d>{}, std::vector<pos2d>{{1, 2}}}) {
    SCOPED_TRACE(in.size());
    try {
      polygon2dConvexHull h(ring(in), true);
      FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
      // The same message that the hull scan throws for fewer than two vertices.
      EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
  }
}

TEST(Polygon2dConvexHull, BadInputGivesDefinedResults) {
  struct Case {
    std::string name;
    std::vector<pos2d> in;
  };
  const std::vector<Case> cases = {
      {"NaN vertex", {{0, 0}, {1, 0}, {kNaN, 0.5}, {0, 1}}},
      {"all NaN", {{kNaN, kNaN}, {kNaN, kNaN}, {kNaN, kNaN}}},
      {"infinite vertex", {{0, 0}, {kInf, 0}, {1, 1}, {0, 1}}},
      {"minus infinity", {{-kInf, -kInf}, {1, 0}, {1, 1}}},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"collinear back and forth", {{0, 0}, {3, 0}, {1, 0}, {2, 0}}},
      {"vertical", {{0, 0}, {0, 1}, {0, 3}, {0, 2}}},
      {"duplicates everywhere", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}}},
      {"figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
      {"pentagram", {{0, 0}, {4, 2}, {-1, 2}, {3, 0}, {1.5, 3.5}}},
      {"huge", {{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}}},
      {"tiny", {{0, 0}, {1e-310, 0}, {1e-310, 1e-310}, {0, 1e-310}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only checks that nothing throws and that sizes agree with the reference; the values may hold
    // NaN or infinities.
    const polygon2dConvexHull h(ring(c.in), false);
    EXPECT_GE(h.size(), 1u);
    // Computed only to run the rectangle search on degenerate hulls.
    const Rectangle r = rectangle(h);
    const std::vector<pos2d> want = referenceHull(c.in);
    ASSERT_EQ(h.size(), want.size());
    List<triangle3d> fan;
    h.Triangulation(fan);
    EXPECT_EQ(fan.size(), h.size());
    EXPECT_EQ(static_cast<std::size_t>(h.PolarAngles().size()), h.size());
  }
}

TEST(Polygon2dConvexHull, MatchesThePlainAlgorithmBitForBit) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> grid(0, 4);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    // Sizes 2 to 38, with 400 more vertices every 50th trial to exercise the pruned rectangle
    // search on many edges.
    const int n = 2 + trial % 37 + (trial % 50 == 0 ? 400 : 0);
    std::vector<pos2d> P;
    for (int k = 0; k < n; ++k) {
      // Every third trial uses grid points.
      if (trial % 3 == 0) {
        // Small grid: duplicates, collinear runs, equal sort keys.
        P.push_back(pos2d(grid(rng), grid(rng)));
      } else {
        P.push_back(pos2d(unit(rng), unit(rng)));
      }
    }
    // Sorting by atan2 about the origin gives a star-shaped ring; trials with trial % 6 == 4 also
    // reverse it to clockwise.
    if (trial % 3 == 1) {
      // A star-shaped simple ring around the origin.
      std::sort(P.begin(), P.end(), [](const pos2d& a, const pos2d& b) {
        return std::atan2(a.y(), a.x()) < std::atan2(b.y(), b.x());
      });
      if (trial % 2 == 0) std::reverse(P.begin(), P.end());
      if (trial % 4 == 1) {
        // Closed by repeating the lowest-leftmost vertex, in both places.
        const auto low = std::min_element(P.begin(), P.end(), [](const pos2d& a, const pos2d& b) {
          return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
        });
        // Rotates the lowest-leftmost vertex to the front, then appends a copy, so the pivot's
        // duplicate sits at both ends of the ring.
        std::rotate(P.begin(), low, P.end());
        P.push_back(P.front());
      } else if (trial % 4 == 3) {
        // Closed by repeating some other vertex.
        P.push_back(P.front());
      }
    }
    const polygon2dConvexHull h(ring(P), false);
    const std::vector<pos2d> want = referenceHull(P);
    const std::vector<pos2d> got = vertices(h);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].x(), want[i].x()) << i;
      ASSERT_EQ(got[i].y(), want[i].y()) << i;
    }
    const Rectangle r = rectangle(h);
    // The reference rectangle is run on the class's hull, so only the rectangle search is compared
    // here.
    const Rectangle rr = referenceRectangle(h);
    EXPECT_EQ(r.area, rr.area);
    EXPECT_EQ(r.angle, rr.angle);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(r.corners[k].x(), rr.corners[k].x()) << k;
      EXPECT_EQ(r.corners[k].y(), rr.corners[k].y()) << k;
    }
  }
}

TEST(Polygon2dConvexHull, RectangleMatchesThePlainAlgorithmOnRoundShapes) {
  // Many near-equal areas: ellipses, turned rectangles and regular polygons.
  for (int n : {4, 5, 6, 8, 64, 301, 1000}) {
    for (double turn : {0.0, 0.3, kPi / 6, kPi / 4, 1.0}) {
      SCOPED_TRACE(std::to_string(n) + " " + std::to_string(turn));
      polygon2d p;
      for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        // Odd n gives a 3 by 1 ellipse and even n a circle of radius 3; both yield many nearly
        // equal areas that stress the pruning bound.
        const double x = 3 * std::cos(a), y = (n % 2 ? 1.0 : 3.0) * std::sin(a);
        p.push_back(pos2d(x * std::cos(turn) - y * std::sin(turn),
                          x * std::sin(turn) + y * std::cos(turn)));
      }
      const polygon2dConvexHull h(p, false);
      const Rectangle r = rectangle(h);
      const Rectangle rr = referenceRectangle(h);
      EXPECT_EQ(r.area, rr.area);
      EXPECT_EQ(r.angle, rr.angle);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.corners[k].x(), rr.corners[k].x());
        EXPECT_EQ(r.corners[k].y(), rr.corners[k].y());
      }
    }
  }
}

TEST(Polygon2dConvexHull, MinimumAreaRectangle) {
  struct Case {
    std::string name;
    std::vector<pos2d> in;
    double area, angle;
    std::vector<pos2d> corners;
  };
  // Built like the class's half-pi constant, so it equals bit for bit the angle returned for an
  // edge pointing straight down.
  const double down = -2 * std::atan(1.0);
  const std::vector<Case> cases = {
      {"axis-aligned", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 8, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}}},
      {"moved", {{1, 1}, {5, 1}, {5, 3}, {1, 3}}, 8, 0, {{1, 1}, {1, 3}, {5, 3}, {5, 1}}},
      {"right triangle", {{0, 0}, {3, 0}, {0, 4}}, 12, 0, {{0, 0}, {0, 4}, {3, 4}, {3, 0}}},
      // Only the left edge, running straight down from (0, 11), is
      // axis-aligned.
      {"edge pointing down",
       {{0, 0}, {2, 1}, {1, 10}, {0, 11}},
       22,
       down,
       {{0, 11}, {2, 11}, {2, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rectangle r = rectangle(polygon2dConvexHull(ring(c.in), false));
    EXPECT_NEAR(r.area, c.area, 1e-12);
    EXPECT_NEAR(r.angle, c.angle, 1e-15);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(r.corners[k].x(), c.corners[k].x(), 1e-12) << k;
      EXPECT_NEAR(r.corners[k].y(), c.corners[k].y(), 1e-12) << k;
    }
  }
}

TEST(Polygon2dConvexHull, TurnedRectangleAndLowerRightEdge) {
  const double t = kPi / 6;
  polygon2d p;
  for (const pos2d& v : {pos2d(0, 0), pos2d(4, 0), pos2d(4, 2), pos2d(0, 2)}) {
    p.push_back(pos2d(v.x() * std::cos(t) - v.y() * std::sin(t),
                      v.x() * std::sin(t) + v.y() * std::cos(t)));
  }
  const Rectangle r = rectangle(polygon2dConvexHull(p, false));
  EXPECT_NEAR(r.area, 8, 1e-12);
  // Every corner is one of the turned rectangle's corners.
  for (const pos2d& c : r.corners) {
    double nearest = kInf;
    for (const pos2d& v : p) nearest = std::min(nearest, c.dist(v));
    EXPECT_LT(nearest, 1e-12);
  }
  // The shape whose best edge points down, turned by 45 degrees: that edge now
  // points into the lower right quadrant.
  polygon2d q;
  const double u = kPi / 4;
  for (const pos2d& v : {pos2d(0, 0), pos2d(2, 1), pos2d(1, 10), pos2d(0, 11)}) {
    q.push_back(pos2d(v.x() * std::cos(u) - v.y() * std::sin(u),
                      v.x() * std::sin(u) + v.y() * std::cos(u)));
  }
  const Rectangle s = rectangle(polygon2dConvexHull(q, false));
  EXPECT_NEAR(s.area, 22, 1e-9);
  // The down edge at -pi/2 turned by pi/4 points at -pi/4, which directionAngle reports in [0, 2
  // pi) as 7 pi / 4.
  EXPECT_NEAR(s.angle, 7 * kPi / 4, 1e-12);
}

TEST(Polygon2dConvexHull, RectangleListChecks) {
  polygon2dConvexHull h(ring({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), false);
  // Too short and not cyclic: throws before writing anything.
  ListOf<pos2d> three(3, pos2d(9, 9));
  double area = 5, angle = 7;
  // The corners[3] check throws before anything is written, so area, angle and the list keep their
  // old values.
  EXPECT_THROW(h.MinAreaBoundingBox(three, area, angle), std::out_of_range);
  EXPECT_EQ(area, 5);
  EXPECT_EQ(angle, 7);
  EXPECT_EQ(three[0].x(), 9);
  // Longer lists keep their other entries.
  ListOf<pos2d> six(6, pos2d(9, 9));
  h.MinAreaBoundingBox(six, area, angle);
  // The axis-aligned box wins at angle 0, so corner 3 is (xmax, ymin) = (4, 0); entries past 3 are
  // not touched.
  EXPECT_EQ(six[3].x(), 4);
  EXPECT_EQ(six[4].x(), 9);
  // No vertices left: area -1, the rest untouched, even with a short list.
  while (h.size() > 0) h.pop_back();
  area = 5;
  angle = 7;
  h.MinAreaBoundingBox(three, area, angle);
  EXPECT_EQ(area, -1.0);
  EXPECT_EQ(angle, 7);
  EXPECT_EQ(three[0].x(), 9);
}

TEST(Polygon2dConvexHull, PolarAnglesAndFan) {
  const polygon2dConvexHull h(ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), false);
  const ListOfDoubles a = h.PolarAngles();
  // The centroid is (0.5, 0.5). Vertex (0, 0) gives atan2(-0.5, -0.5) = -3 pi / 4, which the
  // method lifts by 2 pi to 5 pi / 4.
  const double want[] = {5 * kPi / 4, 7 * kPi / 4, kPi / 4, 3 * kPi / 4};
  ASSERT_EQ(a.size(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a[i], want[i]) << i;
  // Straight to the right of the centroid: 2 pi, never 0.
  const polygon2dConvexHull d(ring({{0, 0}, {2, -1}, {4, 0}, {2, 1}}), false);
  ASSERT_EQ(d[1].x(), 4.0);
  EXPECT_EQ(d.PolarAngles()[1], 2 * kPi);

  List<triangle3d> fan;
  // The entry already in the list shows that Triangulation appends instead of clearing.
  fan.push_back(triangle3d());
  h.Triangulation(fan);
  ASSERT_EQ(fan.size(), 5u);  // appended, not cleared
  auto it = std::next(fan.begin());
  for (int i = 0; i < 4; ++i, ++it) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*it)[0].x(), h[i].x());
    EXPECT_EQ((*it)[1].y(), h[i + 1].y());
    // Every fan triangle's third corner is the centroid, lifted to z = 0.
    EXPECT_EQ((*it)[2].x(), 0.5);
    EXPECT_EQ((*it)[2].y(), 0.5);
    EXPECT_EQ((*it)[2].z(), 0.0);
  }
}

TEST(Polygon2dConvexHull, CopiesAreDeep) {
  polygon2dConvexHull h(ring({{0, 0}, {1, 0}, {1, 1}}), false);
  polygon2dConvexHull c(h);
  // Removing from the copy must leave the original's three vertices, and assignment must then take
  // over the copy's two.
  c.pop_back();
  EXPECT_EQ(h.size(), 3u);
  h = c;
  EXPECT_EQ(h.size(), 2u);
}

}  // namespace
