// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/kvBoxRegion.h"

#include <vector>

kvGeometryRegion::~kvGeometryRegion() = default;

kvBoxRegion::~kvBoxRegion() = default;

int kvBoxRegion::getPolygons(List<polygon3d>& out) {
  const double x1 = box_.p1().x(), y1 = box_.p1().y(), z1 = box_.p1().z();
  const double x2 = box_.p2().x(), y2 = box_.p2().y(), z2 = box_.p2().z();
  const pos3d A(x1, y1, z1), B(x1, y1, z2), C(x1, y2, z1), D(x1, y2, z2);
  const pos3d E(x2, y1, z1), F(x2, y1, z2), G(x2, y2, z1), H(x2, y2, z2);
  const pos3d faces[6][4] = {
      {A, B, D, C},  // x = x1
      {A, C, G, E},  // z = z1
      {A, E, F, B},  // y = y1
      {H, F, E, G},  // x = x2
      {H, F, B, D},  // z = z2
      {H, G, C, D},  // y = y2
  };
  for (const auto& face : faces) out.push_back(polygon3d(std::vector<pos3d>(face, face + 4)));
  return static_cast<int>(out.size());
}
