/*
 * Checks sphere3d against hand-worked cases: the accuracy band of within, how scaling and
 * translation move the centre and radius, and that the bounding box of a sphere with turned axes
 * holds sampled surface points while keeping side 2r.
 */
#include "ziVuruv/spatial/sphere3d.h"

#include <cmath>

#include "gtest/gtest.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

// Pi from atan(1), used to sample the surface by angles.
const double kPi = 4.0 * std::atan(1.0);

TEST(Sphere3d, WithinUpToTheAccuracyOutsideTheSurface) {
  const sphere3d s(pos3d(1, 2, 3), 2.0);
  struct Case {
    const char* name;
    pos3d p;
    bool in;
  };
  // The surface point (1, 2, 5) lies radius 2 above the centre; the diagonal point lies about 2.08
  // from it, beyond the band.
  const Case cases[] = {
      {"centre", pos3d(1, 2, 3), true},
      {"on the surface", pos3d(1, 2, 5), true},
      {"half the accuracy outside", pos3d(1, 2, 5 + 0.5e-6), true},
      {"twice the accuracy outside", pos3d(1, 2, 5 + 2e-6), false},
      {"diagonal outside", pos3d(2.2, 3.2, 4.2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.within(c.p), c.in);
  }
}

TEST(Sphere3d, TransformCarriesTheCentreAndScalesTheRadius) {
  sphere3d s(pos3d(1, 0, 0), 1.5);
  s.transform(scale(2.0));
  EXPECT_EQ(s.radius(), 3.0);
  EXPECT_TRUE(s.coordsys().origo().isEqual(pos3d(2, 0, 0)));
  s.transform(translate(vec3d(0, 0, 4)));
  EXPECT_EQ(s.radius(), 3.0);
  EXPECT_TRUE(s.coordsys().origo().isEqual(pos3d(2, 0, 4)));
  // (2, 0, 7) lies exactly radius 3 above the moved centre.
  EXPECT_TRUE(s.within(pos3d(2, 0, 7)));
}

TEST(Sphere3d, BoundingBoxHoldsEverySurfacePointAndNoMore) {
  // Turned axes must not shrink the box.
  const locsys3d axes(vec3d(1, 1, 0), vec3d(0, 0.3, 1));
  const sphere3d s(pos3d(-1, 2, 0.5), 2.0, axes);
  const bbox3d box = s.bounding();
  // Samples 13 polar by 24 azimuthal angles, poles included, on the global axes.
  for (int i = 0; i <= 12; ++i) {
    for (int j = 0; j < 24; ++j) {
      const double phi = kPi * i / 12, theta = 2 * kPi * j / 24;
      const pos3d p(-1 + 2 * std::sin(phi) * std::cos(theta),
                    2 + 2 * std::sin(phi) * std::sin(theta), 0.5 + 2 * std::cos(phi));
      EXPECT_TRUE(box.within(p)) << p.x() << ", " << p.y() << ", " << p.z();
    }
  }
  EXPECT_NEAR(box.dim_x(), 4.0, 1e-15);
  EXPECT_NEAR(box.dim_y(), 4.0, 1e-15);
  EXPECT_NEAR(box.dim_z(), 4.0, 1e-15);
  EXPECT_TRUE(box.center().isEqual(pos3d(-1, 2, 0.5)));
}

}  // namespace
