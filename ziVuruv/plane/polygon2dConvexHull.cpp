// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/polygon2dConvexHull.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "ziVuruv/library/kvPi.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/triangle3d.h"

namespace {

double norm(const vec2d& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

// Sort key of a vertex seen from the pivot: the angle of its direction, then
// its distance.
struct PolarKey {
  double angle;
  double distance;
};

bool keyLess(const PolarKey& a, const PolarKey& b) {
  return a.angle < b.angle || (a.angle == b.angle && a.distance < b.distance);
}

bool samePoint(const pos2d& a, const pos2d& b) { return a.x() == b.x() && a.y() == b.y(); }

// The vertex order by increasing angle, equal angles by increasing distance,
// as the exchange sort (swap entries i < j when entry j's key is smaller)
// leaves it, as far as the hull can tell. Any sort finds that order where the
// keys are distinct. Entries with the smallest key (the pivot and its
// duplicates) are never moved by the exchange sort before their own pass, so
// they come out in index order. The order among duplicates of one point does
// not matter: they join and leave the hull together and the smallest index
// stands for them. Other equal keys (distinct points whose keys round alike)
// and NaN keys take the exchange sort itself, whose order among them depends
// on its swaps.
std::vector<int> polarOrder(const std::vector<PolarKey>& keys, const std::vector<pos2d>& P) {
  const std::size_t n = keys.size();
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  const bool comparable = std::none_of(keys.begin(), keys.end(), [](const PolarKey& k) {
    return std::isnan(k.angle) || std::isnan(k.distance);
  });
  if (comparable) {
    const auto key = [&keys](int i) -> const PolarKey& {
      return keys[static_cast<std::size_t>(i)];
    };
    std::sort(order.begin(), order.end(), [&key](int a, int b) {
      return keyLess(key(a), key(b)) || (!keyLess(key(b), key(a)) && a < b);
    });
    const PolarKey& least = key(order[0]);
    bool settled = true;
    for (std::size_t i = 1; i < n && settled; ++i) {
      settled = keyLess(key(order[i - 1]), key(order[i])) || !keyLess(least, key(order[i])) ||
                samePoint(P[static_cast<std::size_t>(order[i - 1])],
                          P[static_cast<std::size_t>(order[i])]);
    }
    if (settled) return order;
    std::iota(order.begin(), order.end(), 0);
  }
  std::vector<PolarKey> k(keys);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (k[i].angle > k[j].angle || (k[i].angle == k[j].angle && k[j].distance < k[i].distance)) {
        std::swap(k[i], k[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

// Hull vertex indices of the ring P, counter-clockwise from the pivot L.
std::vector<int> grahamScan(const std::vector<pos2d>& P, int L) {
  const std::size_t n = P.size();
  if (n < 2) throw std::out_of_range("invalid vector<T> subscript");
  const pos2d& pivot = P[static_cast<std::size_t>(L)];
  std::vector<PolarKey> keys(n);
  for (std::size_t k = 0; k < n; ++k) {
    const vec2d v = P[k] - pivot;
    const double d = norm(v);
    // No vertex lies below the pivot, so acos covers every direction.
    keys[k] = PolarKey{d == 0 ? 0.0 : std::acos(v.x() / d), d};
  }
  const std::vector<int> sorted = polarOrder(keys, P);
  std::vector<int> hull{sorted[0], sorted[1]};
  // For each hull entry, the position of the nearest earlier entry at another
  // point (-1 for none): the turn at a vertex is taken from there, so that a
  // duplicate does not shield an inner vertex from being dropped.
  std::vector<int> before{
      -1, samePoint(P[static_cast<std::size_t>(sorted[1])], P[static_cast<std::size_t>(sorted[0])])
              ? -1
              : 0};
  hull.reserve(n);
  before.reserve(n);
  for (std::size_t s = 2; s < n; ++s) {
    const pos2d& q = P[static_cast<std::size_t>(sorted[s])];
    // A strict right turn drops the last hull vertex with its duplicates.
    // Rounding of the angles can make even the second one go; the pivot and
    // its duplicates always stay.
    while (hull.size() >= 2 && before.back() >= 0) {
      const pos2d& T = P[static_cast<std::size_t>(hull.back())];
      const pos2d& S = P[static_cast<std::size_t>(hull[static_cast<std::size_t>(before.back())])];
      if ((T - S).cross(q - T) < 0) {
        hull.pop_back();
        before.pop_back();
      } else {
        break;
      }
    }
    const int top = static_cast<int>(hull.size()) - 1;
    before.push_back(samePoint(q, P[static_cast<std::size_t>(hull.back())]) ? before.back() : top);
    hull.push_back(sorted[s]);
  }
  return hull;
}

// +1 when the ring turns counter-clockwise at the pivot L, -1 otherwise
// (also for a zero turn). Duplicates of the pivot next to it are passed over,
// so that a ring closed by repeating its first vertex keeps its sense.
int turnAtPivot(const std::vector<pos2d>& P, std::size_t L) {
  const std::size_t n = P.size();
  std::size_t prev = L;
  std::size_t next = L;
  for (std::size_t step = 1; step < n && samePoint(P[prev], P[L]); ++step)
    prev = (L + n - step) % n;
  for (std::size_t step = 1; step < n && samePoint(P[next], P[L]); ++step) next = (L + step) % n;
  const double c = (P[L] - P[prev]).cross(P[next] - P[L]);
  return c > 0 ? 1 : -1;
}

const double kHalfPi = 2.0 * std::atan(1.0);
const double kTwoPi = 8.0 * std::atan(1.0);

}  // namespace

polygon2dConvexHull::~polygon2dConvexHull() = default;

void polygon2dConvexHull::ComputeConvexHull(const polygon2d& p, ListOfIntegers& hull) {
  const std::vector<pos2d> P(p.begin(), p.end());
  for (int k : grahamScan(P, p.lowerLeftmostIndex())) hull.append(k);
}

polygon2dConvexHull::polygon2dConvexHull(const polygon2d& p, bool /*b*/) {
  ListOfIntegers hullList(true);
  ComputeConvexHull(p, hullList);
  const std::vector<pos2d> P(p.begin(), p.end());
  const long long n = static_cast<long long>(P.size());
  // Duplicates among the hull vertices are kept once, by their smallest
  // index (the pivot for its own), the others are carried along the boundary
  // like any other vertex: hull vertices then follow each other in ring order
  // whatever order the duplicates were sorted in.
  std::vector<long long> H;
  H.reserve(static_cast<std::size_t>(hullList.size()));
  for (int k : hullList) {
    if (H.empty() ||
        !samePoint(P[static_cast<std::size_t>(k)], P[static_cast<std::size_t>(H.back())])) {
      H.push_back(k);
    } else if (k < H.back()) {
      H.back() = k;
    }
  }
  while (H.size() > 1 &&
         samePoint(P[static_cast<std::size_t>(H.back())], P[static_cast<std::size_t>(H.front())])) {
    H.pop_back();
  }
  const int o = turnAtPivot(P, static_cast<std::size_t>(p.lowerLeftmostIndex()));
  if (o == -1) std::reverse(H.begin(), H.end());
  std::vector<double> edge(P.size());
  for (std::size_t k = 0; k < P.size(); ++k) edge[k] = norm(P[(k + 1) % P.size()] - P[k]);
  const std::size_t m = H.size();
  // The hull vertex met next when walking along the ring from each hull
  // vertex. On a ring that does not cross itself the hull vertices follow each
  // other along the ring, so this is always the next hull vertex in H. On a
  // ring that crosses itself a stretch of the ring may join hull vertices that
  // are not neighbours on the hull: walking it would wind around the hull
  // more than once and pass over hull corners, so such a stretch is not
  // carried over and its start stands alone.
  std::vector<long long> byIndex(H);
  std::sort(byIndex.begin(), byIndex.end());
  const auto nextAlongRing = [&byIndex](long long k) {
    const auto it = std::upper_bound(byIndex.begin(), byIndex.end(), k);
    return it == byIndex.end() ? byIndex.front() : *it;
  };
  for (std::size_t i = 0; i < m; ++i) {
    const long long from = H[i];
    const long long to = H[(i + 1) % m];
    const pos2d& A = P[static_cast<std::size_t>(from)];
    if (m > 2 && nextAlongRing(from) != to) {
      push_back(A);
      continue;
    }
    // A single hull point spans the whole ring; otherwise the stretch runs
    // forward from `from` to `to`, past the end of the ring where it wraps.
    const long long end = m == 1 ? from + n : (to < from ? to + n : to);
    double total = 0.0;
    for (long long k = from; k < end; ++k) total += edge[static_cast<std::size_t>(k % n)];
    const pos2d& B = P[static_cast<std::size_t>(end % n)];
    double s = 0.0;
    for (long long k = from; k < end; ++k) {
      // Vertices between hull vertices joined only by zero-length edges stay
      // on the first hull vertex.
      push_back(total == 0.0 ? A : A + (B - A) * (s / total));
      s += edge[static_cast<std::size_t>(k % n)];
    }
  }
  if (o == -1) reverse();
}

ListOfDoubles polygon2dConvexHull::PolarAngles() const {
  ListOfDoubles angles;
  const pos2d c = center();
  for (const pos2d& v : *this) {
    double theta = std::atan2(v.y() - c.y(), v.x() - c.x());
    if (theta <= 0) theta += 2.0 * kPi;
    angles.append(theta);
  }
  return angles;
}

void polygon2dConvexHull::Triangulation(List<triangle3d>& out) const {
  const pos2d c = center();
  const pos3d apex(c.x(), c.y(), 0.0);
  const_iterator it = begin();
  for (; it != end(); ++it) {
    const_iterator next = std::next(it);
    if (next == end()) next = begin();
    out.push_back(triangle3d(pos3d(it->x(), it->y(), 0.0), pos3d(next->x(), next->y(), 0.0), apex));
  }
}

pos2d polygon2dConvexHull::rotate(const pos2d& p, double a) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  return pos2d(p.x() * c + p.y() * s, p.y() * c - p.x() * s);
}

namespace {

// The direction angle of e: exact axis directions first, else from acos,
// in [0, 2 pi) except -pi/2 for straight down.
double directionAngle(const vec2d& e) {
  if (e.x() == 0) return e.y() > 0 ? kHalfPi : -kHalfPi;
  if (e.y() == 0) return e.x() > 0 ? 0.0 : 4.0 * std::atan(1.0);
  double theta = std::acos(e.x() / norm(e));
  if (e.y() < 0) theta = -theta;
  if (theta < 0) theta += kTwoPi;
  return theta;
}

// The hull in the frame of one edge: every vertex moved by -P[i] and turned
// clockwise by the edge's angle, so that the edge runs along +x from the
// origin.
struct EdgeFrame {
  const std::vector<double>& X;
  const std::vector<double>& Y;
  double px, py, c, s;

  double x(std::size_t j) const { return (X[j] - px) * c + (Y[j] - py) * s; }
  double y(std::size_t j) const { return (Y[j] - py) * c - (X[j] - px) * s; }
};

struct Extent {
  double xmin, ymin, xmax, ymax;
  double area() const { return (ymax - ymin) * (xmax - xmin); }
};

// The extent over all vertices, from vertex 0 on, replaced on strictly smaller
// or larger values; also where the x and y extremes were met.
Extent fullExtent(const EdgeFrame& f, std::size_t n, std::size_t& jxmin, std::size_t& jxmax,
                  std::size_t& jymax) {
  Extent e{f.x(0), f.y(0), f.x(0), f.y(0)};
  jxmin = jxmax = jymax = 0;
  for (std::size_t j = 1; j < n; ++j) {
    const double x = f.x(j);
    const double y = f.y(j);
    if (x < e.xmin) {
      e.xmin = x;
      jxmin = j;
    }
    if (y < e.ymin) e.ymin = y;
    if (x > e.xmax) {
      e.xmax = x;
      jxmax = j;
    }
    if (y > e.ymax) {
      e.ymax = y;
      jymax = j;
    }
  }
  return e;
}

// Moves j forward along the ring while the value does not drop, at most n
// steps.
template <class F>
std::size_t climb(std::size_t j, std::size_t n, F value) {
  double v = value(j);
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t next = j + 1 == n ? 0 : j + 1;
    const double w = value(next);
    if (!(w >= v)) break;
    j = next;
    v = w;
  }
  return j;
}

}  // namespace

void polygon2dConvexHull::MinAreaBoundingBox(ListOf<pos2d>& corners, double& area,
                                             double& angle) const {
  std::vector<double> X;
  std::vector<double> Y;
  X.reserve(size());
  Y.reserve(size());
  for (const pos2d& v : *this) {
    X.push_back(v.x());
    Y.push_back(v.y());
  }
  const std::size_t n = X.size();
  double best = -1.0;
  if (n == 0) {
    area = best;
    return;
  }
  // Within these bounds every rotated coordinate is finite, so the extent over
  // a few vertices bounds the area over all of them from below, bit for bit:
  // an edge whose bound is not below the best area cannot win and need not be
  // scanned. Larger or non-finite coordinates scan every edge.
  const auto tame = [](double v) { return std::fabs(v) <= 1e150; };
  const bool prune = std::all_of(X.begin(), X.end(), tame) && std::all_of(Y.begin(), Y.end(), tame);
  Extent won{};
  double wonAngle = 0.0;
  std::size_t wonEdge = 0;
  std::size_t jxmin = 0;
  std::size_t jxmax = 0;
  std::size_t jymax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t i1 = i + 1 == n ? 0 : i + 1;
    const double theta = directionAngle(vec2d(X[i1] - X[i], Y[i1] - Y[i]));
    const EdgeFrame f{X, Y, X[i], Y[i], std::cos(theta), std::sin(theta)};
    if (prune && best != -1.0) {
      jxmax = climb(jxmax, n, [&f](std::size_t j) { return f.x(j); });
      jxmin = climb(jxmin, n, [&f](std::size_t j) { return -f.x(j); });
      jymax = climb(jymax, n, [&f](std::size_t j) { return f.y(j); });
      Extent bound{f.x(i), f.y(i), f.x(i), f.y(i)};
      for (std::size_t j : {jxmin, jxmax, jymax}) {
        bound.xmin = std::min(bound.xmin, f.x(j));
        bound.xmax = std::max(bound.xmax, f.x(j));
        bound.ymin = std::min(bound.ymin, f.y(j));
        bound.ymax = std::max(bound.ymax, f.y(j));
      }
      if (bound.area() >= best) continue;
    }
    const Extent e = fullExtent(f, n, jxmin, jxmax, jymax);
    const double A = e.area();
    if (best == -1.0 || A < best) {
      best = A;
      won = e;
      wonAngle = theta;
      wonEdge = i;
    }
  }
  // Checks the list before anything is written.
  (void)corners[3];
  const pos2d back(X[wonEdge], Y[wonEdge]);
  const pos2d aligned[4] = {
      {won.xmin, won.ymin}, {won.xmin, won.ymax}, {won.xmax, won.ymax}, {won.xmax, won.ymin}};
  for (int k = 0; k < 4; ++k) {
    const pos2d c = rotate(aligned[k], -wonAngle);
    corners[k] = pos2d(c.x() + back.x(), c.y() + back.y());
  }
  area = best;
  angle = wonAngle;
}
