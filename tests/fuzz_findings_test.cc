// Copyright 2026 The ziVuruv Authors.
//
// Inputs that the fuzz targets found breaking a property, reduced by hand and
// kept as table rows, one table per property.

#include <cmath>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/plane/polygon2d.h"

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

}  // namespace
