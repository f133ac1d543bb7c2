// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/plane3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ziVuruv/foundation/ziVuruvBase.h"
#include "ziVuruv/spatial/cloudSums.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/trans3d.h"

namespace {

// |p(lambda)| below this counts as a root of the characteristic polynomial.
const double kRootTolerance = 1e-10;
// The bisection for the smallest eigenvalue halves its interval at most this
// often.
const int kMaxBisections = 100;
// Bisections on [0, h] with h between these powers of two halve with scaled
// sums (see compute_min_eigenvalue): over 100 halvings every scaled value
// stays a normal double.
const double kScaledHalvingSmallest = 0x1p-800;
const double kScaledHalvingLargest = 0x1p800;
// A 2x2 minor of S - lambda*I must exceed this to be solved with.
const double kMinorTolerance = 1.0000000000000006e-06;

// v divided by its length; the zero vector stays zero. Unlike vec3d::normalise
// this also scales vectors shorter than the accuracy.
vec3d unitVector(const vec3d& v) {
  const double len = v.length();
  if (!(len > 0.0)) return v;
  return vec3d(v.x() / len, v.y() / len, v.z() / len);
}

double dotPoint(const vec3d& n, const pos3d& p) {
  return n.x() * p.x() + n.y() * p.y() + n.z() * p.z();
}

bool allFinite(const double* v, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}

// Keeps the compiler from turning the branch that assigns v into a select: a
// select would put the sign test of every halving on the chain from one
// midpoint to the next, which a predicted branch leaves off it.
inline void keepBranch(double& v) {
#if defined(__x86_64__) || defined(__i386__)
  asm("" : "+x"(v));
#else
  (void)v;
#endif
}

// An eigenvector's residual |S*v - lambda*v| may be this fraction of the
// trace of S; the formulas of the bisection leave far less on a sound result.
const double kResidualTolerance = 1e-9;
// The two smallest eigenvalues of the scaled scatter must differ by this
// fraction of its trace for the plane's normal to be a preferred direction
// (a collinear or evenly spread cloud has none).
const double kEigenvalueGap = 1e-12;
// Jacobi sweeps of a symmetric 3x3 matrix converge long before this.
const int kMaxJacobiSweeps = 50;

// True if v is a unit vector with S*v = lambda*v up to the residual allowed.
bool isEigenvector(const double s[6], double lambda, const vec3d& v, double trace) {
  const double len = v.length();
  if (!(std::fabs(len - 1.0) < 1e-9)) return false;
  const double rx = s[0] * v.x() + s[1] * v.y() + s[2] * v.z() - lambda * v.x();
  const double ry = s[1] * v.x() + s[3] * v.y() + s[4] * v.z() - lambda * v.y();
  const double rz = s[2] * v.x() + s[4] * v.y() + s[5] * v.z() - lambda * v.z();
  return std::sqrt(rx * rx + ry * ry + rz * rz) <= kResidualTolerance * trace;
}

// The unit eigenvector of the smallest eigenvalue of the symmetric matrix
// S = (Sxx, Sxy, Sxz, Syy, Syz, Szz), by cyclic Jacobi rotations; the zero
// vector when the smallest eigenvalue is not separated from the next one.
vec3d smallestEigenvector(const double s[6]) {
  double a[3][3] = {{s[0], s[1], s[2]}, {s[1], s[3], s[4]}, {s[2], s[4], s[5]}};
  double q[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double norm = 0.0;
  for (const auto& row : a) {
    for (double x : row) norm += x * x;
  }
  for (int sweep = 0; sweep < kMaxJacobiSweeps; ++sweep) {
    const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    if (!(off > 1e-34 * norm)) break;
    for (int i = 0; i < 2; ++i) {
      for (int j = i + 1; j < 3; ++j) {
        if (a[i][j] == 0.0) continue;
        // The rotation in the (i, j) plane that zeroes a[i][j]; its tangent
        // is the smaller root of t^2 + 2*theta*t - 1 = 0.
        const double theta = (a[j][j] - a[i][i]) / (2 * a[i][j]);
        const double t =
            std::fabs(theta) > 1e150
                ? 1 / (2 * theta)
                : std::copysign(1.0, theta) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double cs = 1 / std::sqrt(t * t + 1);
        const double sn = t * cs;
        for (int k = 0; k < 3; ++k) {
          const double aki = a[k][i], akj = a[k][j];
          a[k][i] = cs * aki - sn * akj;
          a[k][j] = sn * aki + cs * akj;
        }
        for (int k = 0; k < 3; ++k) {
          const double aik = a[i][k], ajk = a[j][k];
          a[i][k] = cs * aik - sn * ajk;
          a[j][k] = sn * aik + cs * ajk;
        }
        for (int k = 0; k < 3; ++k) {
          const double qki = q[k][i], qkj = q[k][j];
          q[k][i] = cs * qki - sn * qkj;
          q[k][j] = sn * qki + cs * qkj;
        }
      }
    }
  }
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&a](int i, int j) { return a[i][i] < a[j][j]; });
  const double trace = std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]);
  if (!(a[order[1]][order[1]] - a[order[0]][order[0]] > kEigenvalueGap * trace)) return vec3d();
  const int m = order[0];
  return unitVector(vec3d(q[0][m], q[1][m], q[2][m]));
}

}  // namespace

plane3d::~plane3d() = default;

void plane3d::setThrough(const vec3d& n, const pos3d& p) {
  const double e[4] = {n.x(), n.y(), n.z(), dotPoint(n, p)};
  if (!allFinite(e, 4) || n.isZero()) return;
  std::copy(e, e + 4, e_);
}

plane3d::plane3d(const pos3d& p1, const pos3d& p2, const pos3d& p3) : plane3d() {
  vec3d e1(p1, p2);
  vec3d e2(p2, p3);
  vec3d e3(p3, p1);
  const double eps = ziVuruvBase::accuracy();
  if (e1.length() < eps || e2.length() < eps || e3.length() < eps) return;
  e1.normalise();
  e2.normalise();
  e3.normalise();
  const vec3d c1 = e1 * e2;
  const vec3d c2 = e2 * e3;
  const vec3d c3 = e3 * e1;
  // The lengths are the sines of the corner angles.
  if (10 * std::min({c1.length(), c2.length(), c3.length()}) < eps) return;
  // Divided by its own length: a normal between 0.1 and 1 accuracy long is
  // still scaled to unit length.
  setThrough(unitVector(c1), p1);
}

plane3d::plane3d(const pos3d& p, const vec3d& n) : plane3d() {
  if (n.length() < ziVuruvBase::accuracy()) return;
  setThrough(unitVector(n), p);
}

plane3d::plane3d(const std::vector<pos3d>& points) : plane3d() {
  if (points.size() < 3) return;
  // The scatter of a cloud grows with the fourth power of its size, so fixed
  // thresholds would judge a millimetre cloud as empty and a kilometre cloud
  // as exact. The points are measured from the centroid in units of their
  // largest coordinate offset: the sums do not depend on the scale.
  pos3d c;
  double unit = 0.0;
  double s[6];
  // Coincident points prefer no direction; NaN or infinite points have none.
  if (!construct_matrix(points, c, unit, s)) return;
  double poly[3];
  construct_characteristic_polynomial(s, poly);
  bool bracketed = true;
  const double lambda = compute_min_eigenvalue(poly, bracketed);
  vec3d v;
  if (bracketed) v = compute_eigenvector(s, lambda);
  // The bisection needs p(0) >= 0 >= p(h), which rounding can break (three
  // points always have the eigenvalue 0, computed as a tiny negative p(0)),
  // and the minors can be too small to solve with. A vector that is not an
  // eigenvector of lambda is then replaced by the direct solution.
  if (!bracketed || !isEigenvector(s, lambda, v, poly[2])) v = smallestEigenvector(s);
  setThrough(v, c);
}

namespace {

typedef double Lanes __attribute__((vector_size(16)));

// Clouds whose largest offset lies between these powers of two are summed in
// one pass from raw offsets: their squares neither overflow nor lose
// digits to underflow that matter against the cloud's own scatter.
const double kOnePassSmallest = 0x1p-450;
const double kOnePassLargest = 0x1p450;

// The scatter sums of the points about c, each offset divided by unit first
// (a second pass, for clouds too small or too large to square raw).
void scatterAbout(const std::vector<pos3d>& points, const pos3d& c, double unit, double s[6]) {
  double sxx = 0.0, sxy = 0.0, sxz = 0.0, syy = 0.0, syz = 0.0, szz = 0.0;
  for (const pos3d& p : points) {
    const double dx = (p.x() - c.x()) / unit;
    const double dy = (p.y() - c.y()) / unit;
    const double dz = (p.z() - c.z()) / unit;
    sxx += dx * dx;
    sxy += dx * dy;
    sxz += dx * dz;
    syy += dy * dy;
    syz += dy * dz;
    szz += dz * dz;
  }
  s[0] = sxx;
  s[1] = sxy;
  s[2] = sxz;
  s[3] = syy;
  s[4] = syz;
  s[5] = szz;
}

}  // namespace

bool plane3d::construct_matrix(const std::vector<pos3d>& points, pos3d& c, double& unit,
                               double s[6]) {
  // One pass gathers the coordinate sums (for the centroid, added in point
  // order as the point average adds them), the box of the points (the
  // largest offset from the centroid is an offset of a box side), and the
  // sums of the offsets e = p - k from the first point k and of their
  // products, from which the scatter about the centroid follows as
  // sum(e e') - sum(e) sum(e') / n.
  ziVuruv_detail::CloudSums sums;
  ziVuruv_detail::cloudSums(points.data(), points.size(), sums);
  // The divisions are paired in two-lane vectors; each lane rounds as the
  // scalar division does.
  const double n = static_cast<double>(points.size());
  const Lanes count = {n, n};
  const Lanes meanXY = Lanes{sums.sum[0], sums.sum[1]} / count;
  const Lanes meanZEx = Lanes{sums.sum[2], sums.e[0]} / count;
  const pos3d centre(meanXY[0], meanXY[1], meanZEx[0]);
  if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(centre.z())) {
    return false;
  }
  const auto largestOffset = [](double lo, double hi, double m) {
    return std::max(std::fabs(hi - m), std::fabs(lo - m));
  };
  const double extent = std::max({largestOffset(sums.lo[0], sums.hi[0], centre.x()),
                                  largestOffset(sums.lo[1], sums.hi[1], centre.y()),
                                  largestOffset(sums.lo[2], sums.hi[2], centre.z())});
  if (!(extent > 0.0) || !std::isfinite(extent)) return false;
  c = centre;
  unit = extent;
  if (extent < kOnePassSmallest || extent > kOnePassLargest) {
    scatterAbout(points, c, unit, s);
    return true;
  }
  const double ex = sums.e[0], ey = sums.e[1], ez = sums.e[2];
  const Lanes meanEyEz = Lanes{ey, ez} / count;
  const double mx = meanZEx[1], my = meanEyEz[0], mz = meanEyEz[1];
  const Lanes u = {unit, unit};
  const Lanes s01 = (Lanes{sums.xx, sums.xy} - Lanes{ex, ex} * Lanes{mx, my}) / u / u;
  const Lanes s23 = (Lanes{sums.xz, sums.yy} - Lanes{ex, ey} * Lanes{mz, my}) / u / u;
  const Lanes s45 = (Lanes{sums.yz, sums.zz} - Lanes{ey, ez} * Lanes{mz, mz}) / u / u;
  s[0] = s01[0];
  s[1] = s01[1];
  s[2] = s23[0];
  s[3] = s23[1];
  s[4] = s45[0];
  s[5] = s45[1];
  return true;
}

void plane3d::construct_characteristic_polynomial(const double s[6], double c[3]) {
  const double sxx = s[0], sxy = s[1], sxz = s[2], syy = s[3], syz = s[4], szz = s[5];
  c[0] =
      2 * sxy * syz * sxz + sxx * syy * szz - sxz * sxz * syy - syz * syz * sxx - sxy * sxy * szz;
  c[1] = (sxx * szz - sxz * sxz) + (sxx * syy - sxy * sxy) + (syy * szz - syz * syz);
  c[2] = sxx + syy + szz;
}

double plane3d::compute_min_eigenvalue(const double c[3], bool& bracketed) {
  const auto p = [c](double l) { return c[0] - c[1] * l + c[2] * l * l - l * l * l; };
  // The discriminant of p' is half the sum of the squared eigenvalue
  // differences; rounding can push it just below zero for equal eigenvalues.
  const double disc = std::max(c[2] * c[2] - 3 * c[1], 0.0);
  const double h = (c[2] - std::sqrt(disc)) / 3;
  const double p0 = p(0.0);
  if (std::fabs(p0) < kRootTolerance) return 0.0;
  const double ph = p(h);
  if (std::fabs(ph) < kRootTolerance) return h;
  bracketed = p0 > 0 && ph < 0;
  if (!bracketed) return h;  // not used then

  // p(0) > 0 > p(h), each at least the root tolerance away from 0: the
  // smallest root lies in between. Halving keeps p(lo) > 0 > p(hi), so the
  // sign of p(m) alone tells which half keeps the sign change; the
  // bisection ends at the first midpoint where |p| is below the tolerance
  // (or NaN), or after the last allowed halving.
  double lo = 0.0, hi = h;
  double m = lo;
  if (h >= kScaledHalvingSmallest && h <= kScaledHalvingLargest) {
    // At halving k, z = 2^(k-1) (lo + hi) and m = z 2^-k. In this range
    // scaling by a power of two is exact and commutes with rounding, so m is
    // exactly (lo + hi) / 2 and the next z, z + 2^k (the end that stays), is
    // exactly 2^k (m + that end): the same midpoints, with one addition from
    // one to the next instead of an addition and a halving.
    double z = h, up = 1.0, down = 0.5;
    for (int i = 0; i < kMaxBisections; ++i) {
      m = z * down;
      const double pm = p(m);
      if (!(std::fabs(pm) >= kRootTolerance)) break;
      up *= 2;
      down /= 2;
      if (pm < 0) {
        hi = m;
        z += lo * up;
        keepBranch(z);
      } else {
        lo = m;
        z += hi * up;
        keepBranch(z);
      }
    }
    return m;
  }
  for (int i = 0; i < kMaxBisections; ++i) {
    m = (lo + hi) / 2;
    const double pm = p(m);
    if (!(std::fabs(pm) >= kRootTolerance)) break;
    if (pm < 0) {
      hi = m;
    } else {
      lo = m;
    }
  }
  return m;
}

vec3d plane3d::compute_eigenvector(const double s[6], double lambda) {
  const double sxx = s[0], sxy = s[1], sxz = s[2], syy = s[3], syz = s[4], szz = s[5];
  vec3d v;
  double d = (sxx - lambda) * (syy - lambda) - sxy * sxy;
  if (d > kMinorTolerance) {
    v = vec3d((syz * sxy - sxz * (syy - lambda)) / d, (sxz * sxy - syz * (sxx - lambda)) / d, 1.0);
  } else if ((d = (szz - lambda) * (sxx - lambda) - sxz * sxz) > kMinorTolerance) {
    v = vec3d((syz * sxz - sxy * (szz - lambda)) / d, 1.0, (sxy * sxz - syz * (sxx - lambda)) / d);
  } else if ((d = (szz - lambda) * (syy - lambda) - syz * syz) > kMinorTolerance) {
    v = vec3d(1.0, (sxz * syz - sxy * (szz - lambda)) / d, (sxy * syz - sxz * (syy - lambda)) / d);
  } else {
    v = vec3d(syz, syz, syz);
  }
  return unitVector(v);
}

bool plane3d::defined() const { return std::fabs(e_[0]) + std::fabs(e_[1]) + std::fabs(e_[2]) > 0; }

double plane3d::dist(const pos3d& p) const {
  return std::fabs(e_[3] - (e_[0] * p.x() + e_[1] * p.y() + e_[2] * p.z()));
}

int plane3d::side(const pos3d& p) const {
  const double s = e_[0] * p.x() + e_[1] * p.y() + e_[2] * p.z() - e_[3];
  if (s == 0) return 0;
  return s > 0 ? 1 : -1;
}

pos3d plane3d::project(const pos3d& p) const {
  const double f = e_[3] - (e_[0] * p.x() + e_[1] * p.y() + e_[2] * p.z());
  return p + f * normal();
}

bool plane3d::project(std::vector<pos3d>& points) const {
  bool moved = false;
  for (pos3d& p : points) {
    const pos3d foot = project(p);
    if (!foot.isEqual(p)) moved = true;
    p = foot;
  }
  return moved;
}

pos3d plane3d::mirror(const pos3d& p) const {
  if (!defined()) return p;
  return project(p) * 2.0 - p;
}

double plane3d::distance(std::vector<pos3d> points) const {
  // The mean over no points is taken as 0, like the largest distance.
  if (points.empty()) return 0.0;
  double sum = 0.0;
  for (const pos3d& p : points) sum += dist(p);
  return sum / static_cast<double>(points.size());
}

double plane3d::maxDistance(std::vector<pos3d> points) const {
  double largest = 0.0;
  for (const pos3d& p : points) {
    const double d = dist(p);
    if (d > largest) largest = d;
  }
  return largest;
}

bool plane3d::intersect(const line3d& l, double& t) const {
  if (!defined()) return false;
  const vec3d n = normal();
  const double q = n % vec3d(l.end2(), l.end1());
  // Written so that a NaN denominator counts as parallel too.
  if (!(std::fabs(q) >= ziVuruvBase::accuracy())) return false;
  const double param = (dotPoint(n, l.end1()) - e_[3]) / q;
  if (!std::isfinite(param)) return false;
  t = param;
  return true;
}

bool plane3d::intersect(const plane3d& other, line3d& line) const {
  const vec3d u = normal() * other.normal();
  if (u.isZero()) return false;
  const double eps = ziVuruvBase::accuracy();
  const double* n = e_;
  const double* m = other.e_;
  int i = -1;
  for (int k = 0; k < 3 && i < 0; ++k) {
    if (std::fabs(n[k]) >= eps) i = k;
  }
  if (i < 0) return false;
  int j = -1;
  for (int k = 0; k < 3 && j < 0; ++k) {
    if (k != i && std::fabs(m[k] * n[i] - m[i] * n[k]) >= eps) j = k;
  }
  if (j < 0) return false;
  const int k = 3 - i - j;
  const double d1 = e_[3];
  const double d2 = other.e_[3];
  double p[3];
  p[k] = 0.0;
  p[j] = (n[i] * d2 - d1 * m[i]) / (n[i] * m[j] - n[j] * m[i]);
  p[i] = (d1 - p[j] * n[j]) / n[i];
  const vec3d dir = unitVector(u);
  const double all[6] = {p[0], p[1], p[2], dir.x(), dir.y(), dir.z()};
  if (!allFinite(all, 6)) return false;
  const pos3d start(p[0], p[1], p[2]);
  line = line3d(start, start + dir);
  return true;
}

bool plane3d::intersect2(const plane3d& other, line3d& line) const {
  const vec3d u = normal() * other.normal();
  const double x2 = u.x() * u.x();
  const double y2 = u.y() * u.y();
  const double z2 = u.z() * u.z();
  const double eps = ziVuruvBase::accuracy();
  const double a1 = e_[0], b1 = e_[1], c1 = e_[2], d1 = e_[3];
  const double a2 = other.e_[0], b2 = other.e_[1], c2 = other.e_[2], d2 = other.e_[3];
  double p[3];
  // Squares are compared with the accuracy itself; ties go to the later axis.
  if (z2 > y2 && z2 > x2 && z2 > eps) {
    const double det = b2 * a1 - a2 * b1;
    p[0] = (b2 * d1 - d2 * b1) / det;
    p[1] = (d2 * a1 - a2 * d1) / det;
    p[2] = 0.0;
  } else if (y2 > x2 && y2 > eps) {
    const double det = c2 * a1 - a2 * c1;
    p[0] = (c2 * d1 - d2 * c1) / det;
    p[1] = 0.0;
    p[2] = (d2 * a1 - a2 * d1) / det;
  } else if (x2 > eps) {
    const double det = c2 * b1 - b2 * c1;
    p[0] = 0.0;
    p[1] = (c2 * d1 - d2 * c1) / det;
    p[2] = (d2 * b1 - b2 * d1) / det;
  } else {
    return false;
  }
  if (!allFinite(p, 3)) return false;
  const pos3d start(p[0], p[1], p[2]);
  line = line3d(start, start + u);
  return true;
}

namespace {

// The coefficient whose square dominates (0, 1, 2 for A, B, C), or -1 when no
// square exceeds the accuracy; ties go to the later choice.
int dominantCoefficient(const double* e) {
  const double a2 = e[0] * e[0];
  const double b2 = e[1] * e[1];
  const double c2 = e[2] * e[2];
  const double eps = ziVuruvBase::accuracy();
  if (c2 > b2 && c2 > a2 && c2 > eps) return 2;
  if (b2 > a2 && b2 > eps) return 1;
  if (a2 > eps) return 0;
  return -1;
}

}  // namespace

void plane3d::ComputeOnePoint(pos3d& p) const {
  pos3d p2;
  pos3d p3;
  ComputeThreePoints(p, p2, p3);
}

void plane3d::ComputeThreePoints(pos3d& p1, pos3d& p2, pos3d& p3) const {
  const double a = e_[0], b = e_[1], c = e_[2], d = e_[3];
  switch (dominantCoefficient(e_)) {
    case 2:
      p1 = pos3d(0, 0, d / c);
      p2 = pos3d(0, c, p1.z() - b);
      p3 = pos3d(c, 0, p1.z() - a);
      break;
    case 1:
      p1 = pos3d(0, d / b, 0);
      p2 = pos3d(0, p1.y() - c, b);
      p3 = pos3d(b, p1.y() - a, 0);
      break;
    case 0:
      p1 = pos3d(d / a, 0, 0);
      p2 = pos3d(p1.x() - c, 0, a);
      p3 = pos3d(p1.x() - b, a, 0);
      break;
    default:
      break;  // no usable coefficient: the points stay as they are
  }
}

void plane3d::turn(const trans3d& r) {
  pos3d p1, p2, p3;
  ComputeThreePoints(p1, p2, p3);
  // The three points wind against the normal for some dominant coefficients:
  // taken in normal order, the plane through their images keeps the sense.
  if ((vec3d(p1, p2) * vec3d(p1, p3)) % normal() < 0) std::swap(p2, p3);
  *this = plane3d(r * p1, r * p2, r * p3);
}

void plane3d::RotateWRTAxis(vec3d axis, double angle) { turn(rotate(axis, angle)); }

void plane3d::RotateWRTPointAxis(pos3d point, vec3d axis, double angle) {
  turn(rotate(point, axis, angle));
}

plane3d plane3d::operator-() const {
  const double e[4] = {-e_[0], -e_[1], -e_[2], -e_[3]};
  return plane3d(e);
}

bool plane3d::operator==(const plane3d& o) const {
  for (int k = 0; k < 4; ++k) {
    if (!isEqual(e_[k], o.e_[k])) return false;
  }
  return true;
}

bool plane3d::operator<(const plane3d& o) const {
  for (int k = 0; k < 4; ++k) {
    if (!isEqual(e_[k], o.e_[k])) return e_[k] < o.e_[k];
  }
  return false;
}
