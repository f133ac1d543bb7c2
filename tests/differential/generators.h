// Copyright 2026 The ziVuruv Authors.
//
// generators.h (differential tests)
// -----------------------------------------------------------------------------
//
// Random simple plane polygons, each made from one seed so that a failure can
// be replayed from the seed alone. Four families:
//   * star: vertices at increasing angles around a centre, radii either
//     independent or a random walk;
//   * walk: x-monotone polygons whose lower and upper chains are random walks
//     over shared x positions, each end a single vertex or a vertical edge;
//   * floor: rectilinear floor-plan-like outlines (a skyline of rooms, turned
//     and mirrored) with collinear runs and extra points along the walls;
//   * for pairs, a second floor plan built from the first, so that the two
//     share walls.
// Coordinates are integers (exact arithmetic everywhere) or reals, and a
// sample may be moved far from the origin, to 1e7. The generators keep every
// ring simple: integer rings are checked with exact predicates and redrawn
// when rounding to the grid broke them; real rings are simple by
// construction.

#ifndef ZIVURUV_TESTS_DIFFERENTIAL_GENERATORS_H_
#define ZIVURUV_TESTS_DIFFERENTIAL_GENERATORS_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "exactRing.h"
#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_testing {

// The engine's bits are the same on every platform; the standard
// distributions are not, so uniform values are made here.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : g_(seed) {}
  // Uniform in [lo, hi).
  double uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(g_() >> 11) * 0x1.0p-53;
  }
  // Uniform integer in [lo, hi].
  int integer(int lo, int hi) {
    return lo + static_cast<int>(g_() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool coin() { return (g_() & 1) != 0; }

 private:
  std::mt19937_64 g_;
};

struct Sample {
  std::uint64_t seed = 0;
  std::string family;
  bool integer = false;
  // The offset added to every coordinate (0 or far from the origin).
  double dx = 0.0, dy = 0.0;
  // The ring as the library gets it, and the same ring moved back by the
  // offset (exactly: the subtraction of nearby doubles does not round).
  std::vector<pos2d> placed;
  std::vector<pos2d> local;

  std::string describe() const {
    std::ostringstream s;
    s << "seed " << seed << " (" << family << (integer ? ", integer" : ", real") << ", n "
      << placed.size() << ", offset " << dx << ")";
    return s.str();
  }
};

// The number of vertices: 3 to 200, small ones more often.
inline int vertexCount(Rng& rng) {
  const double u = rng.uniform(0, 1);
  return 3 + static_cast<int>(197 * u * u * u);
}

inline std::vector<pos2d> starRing(Rng& rng, int n, bool integer) {
  const double radius = integer ? 40 + 2.0 * n : rng.uniform(0.5, 500);
  const bool walk = rng.coin();
  for (;;) {
    std::vector<pos2d> ring;
    double r = rng.uniform(0.3, 1.0) * radius;
    for (int i = 0; i < n; ++i) {
      const double a = (i + rng.uniform(-0.45, 0.45)) * 2 * M_PI / n;
      if (walk) {
        r = std::clamp(r + rng.uniform(-0.2, 0.2) * radius, 0.1 * radius, radius);
      } else {
        r = rng.uniform(0.1, 1.0) * radius;
      }
      double x = r * std::cos(a), y = r * std::sin(a);
      if (integer) {
        x = std::round(x);
        y = std::round(y);
      }
      ring.emplace_back(x, y);
    }
    if (!integer || simpleRing(ring)) return ring;
  }
}

inline std::vector<pos2d> walkRing(Rng& rng, int n, bool integer) {
  // Ends: a single vertex (1) or a vertical edge (2); the rest in pairs.
  int left = 1, right = 1;
  if (n % 2 == 1) {
    (rng.coin() ? left : right) = 2;
  } else if (n >= 4 && rng.coin()) {
    left = right = 2;
  }
  const int pairs = (n - left - right) / 2;
  const double step = integer ? 1.0 : rng.uniform(0.1, 20);
  const auto draw = [&](double lo, double hi) {
    const double v = rng.uniform(lo, hi) * step;
    return integer ? std::round(v) : v;
  };
  std::vector<double> xs, lower, upper;
  double x = 0, y = 0;
  const double gap = integer ? 1.0 : 0.05 * step;
  for (int i = 0; i < pairs + 2; ++i) {
    const bool single = (i == 0 && left == 1) || (i == pairs + 1 && right == 1);
    x += i == 0 ? 0 : std::max(draw(1, 6), gap);
    y += draw(-3, 3);
    double top = upper.empty() ? y + draw(1, 5) : upper.back() + draw(-3, 3);
    top = std::max(top, y + gap);
    xs.push_back(x);
    lower.push_back(y);
    upper.push_back(single ? y : top);
  }
  std::vector<pos2d> ring;
  for (std::size_t i = 0; i < xs.size(); ++i) ring.emplace_back(xs[i], lower[i]);
  for (std::size_t i = xs.size(); i-- > 0;) {
    if (upper[i] != lower[i]) ring.emplace_back(xs[i], upper[i]);
  }
  return ring;
}

// A skyline of rooms of the given widths and depths standing on y = 0, with
// extra points on the base wall, then turned by a multiple of a right angle
// and possibly mirrored.
inline std::vector<pos2d> skylineRing(Rng& rng, const std::vector<int>& widths,
                                      const std::vector<int>& depths, int turn, bool mirror,
                                      int doors) {
  std::vector<int> xs = {0};
  for (int w : widths) xs.push_back(xs.back() + w);
  std::vector<pos2d> ring;
  ring.emplace_back(0, 0);
  std::vector<int> base;
  for (int k = 0; k < doors; ++k) base.push_back(rng.integer(1, std::max(1, xs.back() - 1)));
  std::sort(base.begin(), base.end());
  base.erase(std::unique(base.begin(), base.end()), base.end());
  for (int b : base) {
    if (b > 0 && b < xs.back()) ring.emplace_back(b, 0);
  }
  ring.emplace_back(xs.back(), 0);
  for (std::size_t i = widths.size(); i-- > 0;) {
    ring.emplace_back(xs[i + 1], depths[i]);
    ring.emplace_back(xs[i], depths[i]);
  }
  // Rooms of equal depth side by side leave repeated points: drop them, keep
  // the collinear runs.
  std::vector<pos2d> clean;
  for (const pos2d& p : ring) {
    if (clean.empty() || clean.back().x() != p.x() || clean.back().y() != p.y()) clean.push_back(p);
  }
  while (clean.size() > 1 && clean.back().x() == clean.front().x() &&
         clean.back().y() == clean.front().y()) {
    clean.pop_back();
  }
  for (pos2d& p : clean) {
    double x = p.x(), y = p.y();
    for (int k = 0; k < turn; ++k) {
      const double t = x;
      x = -y;
      y = t;
    }
    if (mirror) x = -x;
    p = pos2d(x, y);
  }
  return clean;
}

struct Floor {
  std::vector<int> widths, depths;
  int turn = 0;
  bool mirror = false;
};

inline Floor floorPlan(Rng& rng, int n) {
  Floor f;
  const int rooms = std::max(1, (n - 2) / 2);
  for (int i = 0; i < rooms; ++i) {
    f.widths.push_back(rng.integer(1, 8));
    f.depths.push_back(rng.integer(1, 12));
  }
  f.turn = rng.integer(0, 3);
  f.mirror = rng.coin();
  return f;
}

// The ring placed: scaled for real samples, moved by the offset, and its
// local copy taken back from the placed one.
inline void place(Sample& s, const std::vector<pos2d>& ring, double scale, double ox, double oy) {
  s.placed.clear();
  s.local.clear();
  for (const pos2d& p : ring)
    s.placed.emplace_back(p.x() * scale + ox + s.dx, p.y() * scale + oy + s.dy);
  for (const pos2d& p : s.placed) s.local.emplace_back(p.x() - s.dx, p.y() - s.dy);
}

// One polygon of any family from its seed.
inline Sample polygonSample(std::uint64_t seed) {
  Rng rng(seed);
  Sample s;
  s.seed = seed;
  const int kind = rng.integer(0, 5);
  s.integer = kind % 2 == 0;
  if (rng.integer(0, 3) == 0) {
    s.dx = 1e7;
    s.dy = -1e7;
  }
  const int n = vertexCount(rng);
  std::vector<pos2d> ring;
  double scale = 1.0;
  double ox = 0, oy = 0;
  if (kind < 2) {
    s.family = "star";
    ring = starRing(rng, n, s.integer);
  } else if (kind < 4) {
    s.family = "walk";
    ring = walkRing(rng, n, s.integer);
  } else {
    s.family = "floor";
    const Floor f = floorPlan(rng, n);
    ring = skylineRing(rng, f.widths, f.depths, f.turn, f.mirror, rng.integer(0, 3));
    if (!s.integer) scale = rng.uniform(0.01, 50);
  }
  if (s.integer) {
    ox = rng.integer(-50, 50);
    oy = rng.integer(-50, 50);
  } else {
    ox = rng.uniform(-100, 100);
    oy = rng.uniform(-100, 100);
  }
  if (rng.coin()) std::reverse(ring.begin(), ring.end());
  place(s, ring, scale, ox, oy);
  return s;
}

// Two overlapping integer polygons from one seed (integer coordinates keep
// the reference's overlay exact). Floor plans come in pairs that share walls.
inline void integerPair(std::uint64_t seed, Sample& a, Sample& b) {
  Rng rng(seed);
  a = Sample();
  b = Sample();
  a.seed = b.seed = seed;
  a.integer = b.integer = true;
  if (rng.integer(0, 3) == 0) {
    a.dx = b.dx = 1e7;
    a.dy = b.dy = -1e7;
  }
  const int kind = rng.integer(0, 2);
  std::vector<pos2d> ra, rb;
  if (kind == 0) {
    a.family = b.family = "star pair";
    ra = starRing(rng, vertexCount(rng), true);
    rb = starRing(rng, vertexCount(rng), true);
  } else if (kind == 1) {
    a.family = b.family = "walk and star";
    ra = walkRing(rng, vertexCount(rng), true);
    rb = starRing(rng, vertexCount(rng), true);
  } else {
    a.family = b.family = "floor pair";
    const Floor f = floorPlan(rng, vertexCount(rng));
    Floor g = f;
    for (std::size_t i = 0; i < g.depths.size(); ++i) {
      if (rng.integer(0, 2) == 0) g.depths[i] = rng.integer(1, 12);
    }
    ra = skylineRing(rng, f.widths, f.depths, f.turn, f.mirror, rng.integer(0, 3));
    rb = skylineRing(rng, g.widths, g.depths, g.turn, g.mirror, rng.integer(0, 3));
    // Moved along the base wall by whole rooms' widths: walls coincide.
    int shift = 0;
    for (int k = rng.integer(0, static_cast<int>(f.widths.size()) / 2); k > 0; --k)
      shift += f.widths[k];
    place(a, ra, 1, 0, 0);
    std::vector<pos2d> moved;
    for (const pos2d& p : rb) moved.emplace_back(p.x(), p.y());
    // The shift follows the first ring's turn and mirror.
    double sx = shift, sy = 0;
    for (int k = 0; k < f.turn; ++k) {
      const double t = sx;
      sx = -sy;
      sy = t;
    }
    if (f.mirror) sx = -sx;
    if (rng.coin()) std::reverse(moved.begin(), moved.end());
    place(b, moved, 1, sx, sy);
    return;
  }
  const double cx = rng.integer(-30, 30), cy = rng.integer(-30, 30);
  if (rng.coin()) std::reverse(rb.begin(), rb.end());
  place(a, ra, 1, 0, 0);
  place(b, rb, 1, cx, cy);
}

}  // namespace ziVuruv_testing

#endif  // ZIVURUV_TESTS_DIFFERENTIAL_GENERATORS_H_
