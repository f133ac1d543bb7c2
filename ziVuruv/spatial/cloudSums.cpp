// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/cloudSums.h"

#include "ziVuruv/foundation/wideLanes.h"

namespace ziVuruv_detail {

namespace {

typedef double Lanes __attribute__((vector_size(16)));

#if ZIVURUV_WIDE_LANES

typedef double Quad __attribute__((vector_size(32)));

// The point as x, y, z, 0.
ZIVURUV_WIDE inline Quad load(const pos3d& p) {
  const Lanes xy = {p.x(), p.y()};
  const Lanes z0 = {p.z(), 0.0};
  return __builtin_shufflevector(xy, z0, 0, 1, 2, 3);
}

// Lanes x, y, z, 0 hold the running sums of the coordinates (s), of the
// offsets (e), the box (lo, hi) and the squares with xy (xx, yy, zz, xy);
// two lanes hold xz and yz.
ZIVURUV_WIDE void wideSums(const pos3d* points, std::size_t n, CloudSums& out) {
  const Quad k = load(points[0]);
  Quad s = {0.0, 0.0, 0.0, 0.0}, e = s, sq = s, lo = k, hi = k;
  Lanes cross = {0.0, 0.0};
  for (std::size_t i = 0; i < n; ++i) {
    const Quad p = load(points[i]);
    s += p;
    lo = lo < p ? lo : p;
    hi = hi > p ? hi : p;
    const Quad d = p - k;
    e += d;
    sq += __builtin_shufflevector(d, d, 0, 1, 2, 0) * __builtin_shufflevector(d, d, 0, 1, 2, 1);
    const Quad zz = __builtin_shufflevector(d, d, 2, 2, 2, 2);
    cross += __builtin_shufflevector(d, d, 0, 1) * __builtin_shufflevector(zz, zz, 0, 1);
  }
  for (int j = 0; j < 3; ++j) {
    out.sum[j] = s[j];
    out.lo[j] = lo[j];
    out.hi[j] = hi[j];
    out.e[j] = e[j];
  }
  out.xx = sq[0];
  out.yy = sq[1];
  out.zz = sq[2];
  out.xy = sq[3];
  out.xz = cross[0];
  out.yz = cross[1];
}

#endif

}  // namespace

void cloudSumsPortable(const pos3d* points, std::size_t n, CloudSums& out) {
  // Pairs of coordinates share one two-lane vector; each lane is its own
  // running sum in point order.
  const pos3d& k = points[0];
  const Lanes kxy = {k.x(), k.y()};
  const double kz = k.z();
  Lanes sumXY = {0.0, 0.0}, loXY = kxy, hiXY = kxy;
  double sumZ = 0.0, loZ = kz, hiZ = kz;
  Lanes eXY = {0.0, 0.0}, xxyy = {0.0, 0.0}, xyyz = {0.0, 0.0}, xzzz = {0.0, 0.0};
  double eZ = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const pos3d& p = points[i];
    const Lanes pxy = {p.x(), p.y()};
    const double pz = p.z();
    sumXY += pxy;
    sumZ += pz;
    loXY = loXY < pxy ? loXY : pxy;
    hiXY = hiXY > pxy ? hiXY : pxy;
    loZ = loZ < pz ? loZ : pz;
    hiZ = hiZ > pz ? hiZ : pz;
    const Lanes d = pxy - kxy;
    const double dz = pz - kz;
    eXY += d;
    eZ += dz;
    xxyy += d * d;
    xyyz += Lanes{d[0], d[1]} * Lanes{d[1], dz};
    xzzz += Lanes{d[0], dz} * Lanes{dz, dz};
  }
  out.sum[0] = sumXY[0];
  out.sum[1] = sumXY[1];
  out.sum[2] = sumZ;
  out.lo[0] = loXY[0];
  out.lo[1] = loXY[1];
  out.lo[2] = loZ;
  out.hi[0] = hiXY[0];
  out.hi[1] = hiXY[1];
  out.hi[2] = hiZ;
  out.e[0] = eXY[0];
  out.e[1] = eXY[1];
  out.e[2] = eZ;
  out.xx = xxyy[0];
  out.yy = xxyy[1];
  out.zz = xzzz[1];
  out.xy = xyyz[0];
  out.xz = xzzz[0];
  out.yz = xyyz[1];
}

bool cloudSumsWide(const pos3d* points, std::size_t n, CloudSums& out) {
#if ZIVURUV_WIDE_LANES
  if (hasWideLanes()) {
    wideSums(points, n, out);
    return true;
  }
#else
  (void)points;
  (void)n;
  (void)out;
#endif
  return false;
}

void cloudSums(const pos3d* points, std::size_t n, CloudSums& out) {
  if (!cloudSumsWide(points, n, out)) cloudSumsPortable(points, n, out);
}

}  // namespace ziVuruv_detail
