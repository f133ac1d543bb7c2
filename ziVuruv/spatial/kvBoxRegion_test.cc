#include "ziVuruv/spatial/kvBoxRegion.h"

#include <iterator>

#include "gtest/gtest.h"

namespace {

TEST(KvBoxRegion, AsksItsBoxThroughTheRegionInterface) {
  const kvBoxRegion box(bbox3d(pos3d(0, 0, 0), pos3d(1, 2, 3)));
  const kvGeometryRegion& region = box;
  EXPECT_TRUE(region.within(pos3d(0.5, 1, 1.5)));
  EXPECT_TRUE(region.within(pos3d(1 + 0.5e-6, 2, 3)));
  EXPECT_FALSE(region.within(pos3d(1 + 2e-6, 1, 1)));
  EXPECT_TRUE(region.overlap(bbox3d(pos3d(1, 2, 3), pos3d(4, 4, 4))));  // touching
  EXPECT_FALSE(region.overlap(bbox3d(pos3d(1 + 1e-9, 0, 0), pos3d(4, 4, 4))));

  // A copy holds its own box.
  kvBoxRegion other(bbox3d(pos3d(5, 5, 5), pos3d(6, 6, 6)));
  other = box;
  EXPECT_TRUE(other.within(pos3d(0.5, 1, 1.5)));
}

TEST(KvBoxRegion, BoundaryIsTheSixFacesInOrder) {
  kvBoxRegion region(bbox3d(pos3d(0, 0, 0), pos3d(1, 2, 3)));
  List<polygon3d> out(2);
  EXPECT_EQ(region.getPolygons(out), 8);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(std::next(out.begin())->size(), 0u);  // the old entries stay in front

  struct Face {
    int axis;
    double at;
    double area;
  };
  const Face faces[6] = {{0, 0, 6}, {2, 0, 2}, {1, 0, 3}, {0, 1, 6}, {2, 3, 2}, {1, 2, 3}};
  auto coord = [](const pos3d& p, int axis) {
    return axis == 0 ? p.x() : axis == 1 ? p.y() : p.z();
  };
  auto it = std::next(out.begin(), 2);
  for (int f = 0; f < 6; ++f, ++it) {
    SCOPED_TRACE(f);
    ASSERT_EQ(it->size(), 4u);
    for (const pos3d& p : it->corners()) EXPECT_EQ(coord(p, faces[f].axis), faces[f].at);
    // Corners in order around the face: the area is the whole face.
    EXPECT_NEAR(it->area(), faces[f].area, 1e-12);
  }
  // The first face starts at the lower corner and runs (A, B, D, C).
  const pVector<pos3d>& first = std::next(out.begin(), 2)->corners();
  EXPECT_TRUE(first[0].isEqual(pos3d(0, 0, 0)));
  EXPECT_TRUE(first[1].isEqual(pos3d(0, 0, 3)));
  EXPECT_TRUE(first[2].isEqual(pos3d(0, 2, 3)));
  EXPECT_TRUE(first[3].isEqual(pos3d(0, 2, 0)));
}

}  // namespace
