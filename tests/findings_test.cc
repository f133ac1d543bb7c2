// Copyright 2026 The ziVuruv Authors.
//
// Inputs that the fuzz targets or the differential tests found breaking a
// property, reduced by hand and kept as table rows, one table per property.

#include <cmath>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/List.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/transform/locsys3d.h"

namespace {

polygon2d Ring(const std::vector<pos2d>& points) {
  polygon2d p;
  for (const pos2d& v : points) p.push_back(v);
  return p;
}

TEST(FuzzFindings, FiniteRingsHaveAFiniteCentre) {
  struct Case {
    const char* name;
    std::vector<pos2d> ring;
    pos2d centre;
  };
  const Case cases[] = {
      // Two lobes of opposite winding leave a subnormal area; dividing by it
      // gave an infinite centre. The vertex mean stands in.
      {"cancelling lobes with a subnormal coordinate",
       {{1e-309, 0}, {0, 2}, {10, 0}, {20, 2}, {0, 0}},
       {6, 0.8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pos2d centre = Ring(c.ring).center();
    EXPECT_NEAR(centre.x(), c.centre.x(), 1e-12);
    EXPECT_NEAR(centre.y(), c.centre.y(), 1e-12);
  }
}

TEST(FuzzFindings, OverlapIsReportedOnceInEitherOrder) {
  struct Case {
    const char* name;
    std::vector<pos2d> a;
    std::vector<pos2d> b;
    double area;
  };
  const Case cases[] = {
      // A is B's triangle with a run of collinear vertices along one edge;
      // B ∩ A went round the same triangle twice.
      {"triangle against itself with collinear vertices on an edge",
       {{57, 83}, {102, 57}, {49, 102}, {-4, 147}, {-57, 192}, {-110, 237}, {-163, 282},
        {-216, 327}},
       {{-216, 327}, {57, 83}, {102, 57}},
       1941},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon2d a = Ring(c.a), b = Ring(c.b);
    for (const bool aFirst : {true, false}) {
      SCOPED_TRACE(aFirst ? "A with B" : "B with A");
      List<polygon2d> regions;
      ASSERT_TRUE(aFirst ? a.intersect(b, regions) : b.intersect(a, regions));
      ASSERT_EQ(regions.size(), 1u);
      EXPECT_NEAR(regions.front().area(), c.area, 1e-9);
    }
  }
}

TEST(FuzzFindings, AxesFromNearlyParallelDirectionsAreOrthonormal) {
  // A direction 1e-6 rad from the z axis is not parallel to it by the angular
  // tolerance, and y = z x x came out 1e-6 long and was left so.
  struct Case {
    const char* name;
    locsys3d axes;
  };
  const Case cases[] = {
      {"direction next to -z", locsys3d(vec3d(0, -1e-6, -1))},
      {"hint 5e-7 rad from x", locsys3d(vec3d(1, 0, 0), vec3d(1, 5e-7, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const locsys3d& s = c.axes;
    EXPECT_NEAR(s.x().length(), 1.0, 1e-12);
    EXPECT_NEAR(s.y().length(), 1.0, 1e-12);
    EXPECT_NEAR(s.z().length(), 1.0, 1e-12);
    EXPECT_NEAR(s.x() % s.y(), 0.0, 1e-12);
    EXPECT_NEAR(s.y() % s.z(), 0.0, 1e-12);
    EXPECT_NEAR(s.z() % s.x(), 0.0, 1e-12);
    EXPECT_TRUE((s.x() * s.y()).isEqual(s.z()));
  }
  // Parallel up to rounding stays the documented zero axes.
  const locsys3d parallel(vec3d(1, 1, 1), vec3d(3, 3, 3));
  EXPECT_TRUE(parallel.y().isZero());
  EXPECT_TRUE(parallel.z().isZero());
}

TEST(DifferentialFindings, SimpleRingsWithRealCollinearRunsTriangulate) {
  // Floor plans with extra points along the walls, at real coordinates: the
  // points are collinear only within rounding, and a chord let through a
  // vertex pinched the ring until no ear was left.
  struct Case {
    const char* name;
    std::vector<pos2d> ring;
  };
  const Case cases[] = {
      {"skyline scaled by 34.08",
       {{15.889054335605294, 95.843591459080557},   {15.889054335605294, -1199.2160189540548},
        {-52.271977791401824, -1199.2160189540548}, {-52.271977791401824, -1165.1355028905512},
        {-86.35249385490539, -1165.1355028905512},  {-86.35249385490539, -994.73292257303331},
        {-120.43300991840894, -994.73292257303331}, {-120.43300991840894, -824.33034225551546},
        {-324.91610629943028, -824.33034225551546}, {-324.91610629943028, -722.08879406500489},
        {-324.91610629943028, -585.76672981099057}, {-154.51352598191249, -585.76672981099057},
        {-154.51352598191249, -517.60569768398352}, {-256.75507417242318, -517.60569768398352},
        {-256.75507417242318, -449.44466555697636}, {-290.83559023592676, -449.44466555697636},
        {-290.83559023592676, -210.8810531124515},  {-256.75507417242318, -210.8810531124515},
        {-256.75507417242318, -176.80053704894792}, {-18.191461727898265, -176.80053704894792},
        {-18.191461727898265, 27.682559332073438},  {-358.99662236293386, 27.682559332073438},
        {-358.99662236293386, 95.843591459080557}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const polygon2d poly = Ring(c.ring);
    List<triangle3d> triangles;
    ASSERT_TRUE(poly.triangulateEarClipping(triangles));
    double sum = 0.0;
    for (const triangle3d& t : triangles) sum += t.area();
    EXPECT_NEAR(sum, poly.area(), 1e-9 * poly.area());
  }
}

}  // namespace
