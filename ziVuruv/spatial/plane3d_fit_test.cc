#include <cmath>
#include <random>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/spatial/plane3d.h"

namespace {

// Scaling a cloud by 2^500 is exact and moves it beyond the range that is
// summed in one pass: its fit divides every offset by the unit before
// squaring, as the direct two-pass sums do, and gives the plane of the
// unscaled cloud scaled back exactly. The one-pass fit of the unscaled cloud
// must find the same plane: defined or not alike, the same normal (with its
// sign) and the same offset up to rounding.
TEST(Plane3dFit, OnePassSumsFindTheDirectSumsPlane) {
  const double big = std::ldexp(1.0, 500);
  std::mt19937_64 gen(13);
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> count(3, 60);
  int defined = 0, undefined = 0;
  for (int round = 0; round < 4000; ++round) {
    const int kind = round % 5;
    const int n = count(gen);
    const double size = std::pow(10.0, 4 * u(gen));
    const double offset = kind == 4 ? 0.0 : size * std::pow(10.0, 3 * u(gen) + 3) * u(gen);
    const vec3d normal = normalise(vec3d(u(gen), u(gen), u(gen) + 0.1));
    const vec3d a = normalise(normal * vec3d(1, 0.3, -0.2));
    const vec3d b = normal * a;
    const double noise = kind == 0 ? 0.0 : size * std::pow(10.0, -1 - 4 * std::fabs(u(gen)));
    std::vector<pos3d> points;
    for (int i = 0; i < n; ++i) {
      pos3d p;
      if (kind == 1) {  // on a line: no plane
        p = pos3d(offset, -offset, offset) + a * (size * u(gen));
      } else if (kind == 2) {  // small integers: exact offsets, ties
        p = pos3d(std::round(4 * u(gen)), std::round(4 * u(gen)), std::round(4 * u(gen)));
      } else {
        p = pos3d(offset, 0.5 * offset, -offset) + a * (size * u(gen)) + b * (size * u(gen)) +
            normal * (noise * u(gen));
      }
      points.push_back(p);
    }
    if (kind == 3 && round % 10 == 3) {
      // Coincident points: their offsets from the first are exactly zero,
      // even where their mean rounds away from them.
      points.assign(n, points.front());
      EXPECT_FALSE(plane3d(points).defined());
      ++undefined;
      continue;
    }
    std::vector<pos3d> scaled;
    for (const pos3d& p : points) scaled.emplace_back(p.x() * big, p.y() * big, p.z() * big);

    SCOPED_TRACE(::testing::Message() << "round " << round << ", " << n << " points");
    const plane3d fast(points);
    const plane3d direct(scaled);
    ASSERT_EQ(fast.defined(), direct.defined());
    if (!fast.defined()) {
      ++undefined;
      continue;
    }
    ++defined;
    const vec3d d = fast.normal() - direct.normal();
    EXPECT_LT(d.length(), 1e-9);
    const double reach = std::fabs(offset) + size;
    EXPECT_NEAR(fast.D(), direct.D() / big, 1e-9 * reach);
  }
  EXPECT_GT(defined, 2000);
  EXPECT_GT(undefined, 500);
}

}  // namespace
