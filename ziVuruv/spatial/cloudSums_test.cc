#include "ziVuruv/spatial/cloudSums.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/foundation/wideLanes.h"

namespace {

using ziVuruv_detail::CloudSums;

// The 18 doubles of the sums in a fixed order.
std::vector<double> Fields(const CloudSums& s) {
  std::vector<double> f;
  for (int j = 0; j < 3; ++j) {
    f.push_back(s.sum[j]);
    f.push_back(s.lo[j]);
    f.push_back(s.hi[j]);
    f.push_back(s.e[j]);
  }
  for (double d : {s.xx, s.yy, s.zz, s.xy, s.xz, s.yz}) f.push_back(d);
  return f;
}

// The two-lane and the four-lane pass give the same doubles bit for bit
// (signed zeros of the box included; a NaN may be any NaN), on clouds of 1 to
// 300 points of real, small-integer and signed-zero coordinates with now and
// then an infinity or a NaN, and the dispatching pass gives them too.
TEST(CloudSums, EveryVersionGivesTheSameDoubles) {
  if (!ziVuruv_detail::hasWideLanes()) GTEST_SKIP() << "no four-lane vectors here";
  std::mt19937_64 gen(21);
  std::uniform_real_distribution<double> real(-1e3, 1e3);
  std::uniform_int_distribution<int> small(-2, 2);
  std::uniform_int_distribution<int> rare(0, 499);
  for (int round = 0; round < 3000; ++round) {
    const int n = round % 10 == 0 ? 300 : 1 + round % 40;
    std::vector<pos3d> points;
    for (int i = 0; i < n; ++i) {
      double c[3];
      for (double& v : c) {
        v = round % 3 == 1 ? small(gen) : real(gen);
        if (v == 0.0 && rare(gen) < 250) v = -0.0;
        const int r = rare(gen);
        if (r == 0) v = std::numeric_limits<double>::quiet_NaN();
        if (r == 1) v = std::numeric_limits<double>::infinity();
      }
      points.emplace_back(c[0], c[1], c[2]);
    }
    CloudSums two, four, chosen;
    ziVuruv_detail::cloudSumsPortable(points.data(), points.size(), two);
    ASSERT_TRUE(ziVuruv_detail::cloudSumsWide(points.data(), points.size(), four));
    ziVuruv_detail::cloudSums(points.data(), points.size(), chosen);
    const std::vector<double> expected = Fields(two);
    for (const CloudSums* got : {&four, &chosen}) {
      const std::vector<double> f = Fields(*got);
      for (std::size_t k = 0; k < f.size(); ++k) {
        if (std::isnan(f[k]) && std::isnan(expected[k])) continue;
        ASSERT_EQ(std::memcmp(&f[k], &expected[k], sizeof(double)), 0)
            << "round " << round << " field " << k << ": " << f[k] << " against " << expected[k];
      }
    }
  }
}

}  // namespace
