// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/line3d.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <utility>

#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/numeric/kvMatrixNxN.h"

namespace {

// Below this length the direction is too short to divide by.
const double kShortLine = 1e-10;
// The accuracy under which two line directions are tested for parallelism.
const double kParallelAccuracy = 0.001;
// Smaller determinants of the closest-approach system count as singular.
const double kSingularDeterminant = 1.0000000000000003e-15;

// Snaps t to 0 or 1 within the accuracy; true when it then lies in [0, 1].
bool snapToUnit(double& t) {
  kvTolerant k(t, 0.0);
  if (!k.clamp(0.0, 1.0)) return false;
  t = k.value();
  return true;
}

}  // namespace

line3d::line3d(const std::vector<pos3d>& points) {
  const std::size_t n = points.size();
  if (n < 2) return;

  // Each point's parameter is the chord length up to it; x(t) = a*t + b is
  // fitted per coordinate through the normal equations.
  double tt = 0.0, t1 = 0.0, t = 0.0;
  double xt[2] = {0.0, 0.0}, yt[2] = {0.0, 0.0}, zt[2] = {0.0, 0.0};
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) t += points[i].dist(points[i - 1]);
    const pos3d& p = points[i];
    tt += t * t;
    t1 += t;
    xt[0] += p.x() * t;
    xt[1] += p.x();
    yt[0] += p.y() * t;
    yt[1] += p.y();
    zt[0] += p.z() * t;
    zt[1] += p.z();
  }
  kvMatrixNxN m(2);
  m(0, 0) = tt;
  m(0, 1) = t1;
  m(1, 0) = m(0, 1);
  m(1, 1) = static_cast<double>(n);
  if (!m.invertMatrix()) {
    // Only when every chord is zero: the points coincide, and so do the ends.
    const double count = static_cast<double>(n);
    end1_ = end2_ = pos3d(xt[1] / count, yt[1] / count, zt[1] / count);
    return;
  }
  double x[2], y[2], z[2];
  m.multWith(xt, x);
  m.multWith(yt, y);
  m.multWith(zt, z);
  end1_ = pos3d(x[1], y[1], z[1]);
  end2_ = pos3d(x[0] * t + x[1], y[0] * t + y[1], z[0] * t + z[1]);
}

line3d::~line3d() = default;

double line3d::projectionParameter(const pos3d& p) const {
  const vec3d d(end1_, end2_);
  if (d.length() < kShortLine) return 0.0;
  const vec3d w(p, end1_);
  return -(w % d) / (d % d);
}

void line3d::project(const pos3d& p, pos3d& foot, double& distance, double& t) const {
  const vec3d d(end1_, end2_);
  const vec3d w(p, end1_);
  // A line without length has no direction: its one point is the foot.
  const double param = d.length() < kShortLine ? 0.0 : -(w % d) / (d % d);
  t = param;
  foot = interpolate(param);
  distance = (param * d + w).length();
}

bool line3d::project(std::vector<pos3d>& points) const {
  bool moved = false;
  for (pos3d& p : points) {
    const pos3d foot = interpolate(projectionParameter(p));
    if (!foot.isEqual(p)) moved = true;
    p = foot;
  }
  return moved;
}

double line3d::distance(const pos3d& p, Representation r) const {
  const vec3d d(end1_, end2_);
  const vec3d w(p, end1_);
  if (d.length() < kShortLine) return w.length();
  const double t = -(w % d) / (d % d);
  if (r == segment) {
    if (t < 0) return p.dist(end1_);
    if (t > 1) return p.dist(end2_);
  }
  return (w + t * d).length();
}

double line3d::distance(const std::vector<pos3d>& points) const {
  // The mean over no points is taken as 0, like the largest distance.
  if (points.empty()) return 0.0;
  double sum = 0.0;
  for (const pos3d& p : points) sum += p.dist(interpolate(projectionParameter(p)));
  return sum / static_cast<double>(points.size());
}

double line3d::maxDistance(const std::vector<pos3d>& points) const {
  double largest = 0.0;
  for (const pos3d& p : points) {
    const double dist = p.dist(interpolate(projectionParameter(p)));
    if (dist > largest) largest = dist;
  }
  return largest;
}

bool line3d::intersect(const line3d& other, double& s, double& t) const {
  const vec3d d1(end1_, end2_);
  const vec3d d2(other.end1_, other.end2_);
  const double eps = ziVuruvBase::accuracy();
  if (d1.length() < eps || d2.length() < eps) return false;

  bool parallel;
  {
    // Directions are compared under a coarser accuracy; the saved one comes
    // back however the test is left, a throwing tolerance set included.
    struct AccuracyGuard {
      double saved;
      explicit AccuracyGuard(double narrowed) : saved(ziVuruvBase::accuracy()) {
        ziVuruvBase::setAccuracy(narrowed);
      }
      ~AccuracyGuard() { ziVuruvBase::setAccuracy(saved); }
      AccuracyGuard(const AccuracyGuard&) = delete;
      AccuracyGuard& operator=(const AccuracyGuard&) = delete;
    } guard(kParallelAccuracy);
    parallel = d1.isParallel(d2);
  }
  if (parallel) return false;

  const double a = d1 % d1;
  const double b = -(d1 % d2);
  const double c = d2 % d2;
  const double det = a * c - b * b;
  // Written so that a NaN determinant is rejected too.
  if (!(det >= kSingularDeterminant)) return false;

  const vec3d r(other.end1_, end1_);
  const double e = r % d2;
  const double f = r % d1;
  const double tOther = (e * a + f * b) / det;
  const double sThis = (-f * c - e * b) / det;
  if (!std::isfinite(tOther) || !std::isfinite(sThis)) return false;
  t = tOther;
  s = sThis;
  return true;
}

bool line3d::intersect(const line3d& other) {
  const vec3d d1(end1_, end2_);
  const vec3d d2(other.end1_, other.end2_);
  if (!d1.isParallel(d2)) {
    double s = 0.0;
    double t = 0.0;
    if (!intersect(other, s, t)) return false;
    end1_ = end2_ = interpolate(s);
    return true;
  }

  // Parallel: collect the parameters on other of the stretch both lines share.
  const double sign = d2 % d1;
  const double pointTol = kvModelTolerances::point_tolerance();
  std::set<double> params;
  pos3d foot;
  double dist = 0.0;
  double t = 0.0;
  for (const pos3d& end : {end1_, end2_}) {
    other.project(end, foot, dist, t);
    if (std::fabs(dist) < pointTol && snapToUnit(t)) params.insert(t);
  }
  project(other.end1_, foot, dist, t);
  if (std::fabs(dist) < pointTol && snapToUnit(t)) params.insert(0.0);
  project(other.end2_, foot, dist, t);
  if (std::fabs(dist) < pointTol && snapToUnit(t)) params.insert(1.0);
  if (params.size() < 2) return false;

  double lo = *params.begin();
  double hi = *params.rbegin();
  // The shared stretch keeps the direction of this line.
  if (sign < 0) std::swap(lo, hi);
  end1_ = other.interpolate(lo);
  end2_ = other.interpolate(hi);
  return true;
}

bool line3d::enclose(const pos3d& p, double tolerance) {
  const double eps = ziVuruvBase::accuracy();
  const double tol = tolerance > eps ? tolerance : eps;
  pos3d foot;
  double dist = 0.0;
  double t = 0.0;
  project(p, foot, dist, t);
  if (!(std::fabs(dist) < tol)) return false;
  // The length tolerance is applied to the parameter as well.
  if (t < 0 && !(std::fabs(t) < tol)) end1_ = foot;
  if (t > 1 && !(std::fabs(t - 1) < tol)) end2_ = foot;
  return true;
}
