// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/box_solid.h"

#include <vector>

#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/oriented_bbox3d.h"
#include "ziVuruv/spatial/polygon3d.h"

namespace {

// The corners at the ends of every edge (end1, end2).
const unsigned int kEdgeEnds[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {5, 4}, {7, 5},
                                       {6, 7}, {6, 4}, {3, 7}, {5, 1}, {4, 0}, {2, 6}};

const box_solid::face_record kFaces[6] = {
    {{2, 3, 0, 1}, {5, 3, 4, 1}, 0},  {{8, 1, 9, 5}, {5, 0, 4, 2}, 1},
    {{6, 5, 4, 7}, {5, 1, 4, 3}, 2},  {{11, 7, 10, 3}, {5, 2, 4, 0}, 3},
    {{0, 10, 4, 9}, {0, 3, 2, 1}, 4}, {{6, 11, 2, 8}, {2, 3, 0, 1}, 5},
};

// The walk stops at this visit.
const int kLastVisit = 7;

// The corner that edges a and b share; a's first end when they share none.
unsigned int sharedCorner(unsigned int a, unsigned int b) {
  for (unsigned int i = 0; i < 2; ++i) {
    for (unsigned int j = 0; j < 2; ++j) {
      if (kEdgeEnds[a][i] == kEdgeEnds[b][j]) return kEdgeEnds[a][i];
    }
  }
  return kEdgeEnds[a][0];
}

}  // namespace

box_solid::box_solid(const bbox3d& box) {
  const pos3d& p1 = box.p1();
  const pos3d& p2 = box.p2();
  const double dx = p2.x() - p1.x();
  const double dy = p2.y() - p1.y();
  corner_[0] = p1;
  corner_[1] = p1 + vec3d(dx, 0, 0);
  corner_[2] = p1 + vec3d(0, dy, 0);
  corner_[3] = p1 + vec3d(dx, dy, 0);
  corner_[4] = p2 - vec3d(dx, dy, 0);
  corner_[5] = p2 - vec3d(0, dy, 0);
  corner_[6] = p2 - vec3d(dx, 0, 0);
  corner_[7] = p2;
  build();
}

box_solid::box_solid(const oriented_bbox3d& box) {
  const pos3d& p1 = box.p1();
  const pos3d& p2 = box.p2();
  const vec3d ex = box.locsys().x() * box.dim_x();
  const vec3d ey = box.locsys().y() * box.dim_y();
  corner_[0] = p1;
  corner_[1] = p1 + ex;
  corner_[2] = p1 + ey;
  corner_[3] = p1 + ex + ey;
  corner_[4] = p2 - ex - ey;
  corner_[5] = p2 - ey;
  corner_[6] = p2 - ex;
  corner_[7] = p2;
  build();
}

box_solid::~box_solid() = default;

void box_solid::build() {
  for (unsigned int i = 0; i < 12; ++i) {
    edge_[i] = line3d(corner_[kEdgeEnds[i][0]], corner_[kEdgeEnds[i][1]]);
  }
  for (unsigned int i = 0; i < 6; ++i) face_[i] = kFaces[i];
}

plane3d box_solid::facePlane(unsigned int i) const {
  const face_record& f = face_[i];
  return plane3d(edge_[f.edge[0]].end1(), edge_[f.edge[1]].end1(), edge_[f.edge[2]].end1());
}

bool box_solid::intersect(const plane3d& pl, polygon3d& section) const {
  std::vector<pos3d> points;

  // The plane of a face cuts the box in that face. Its corners in order
  // around it are the corners each edge shares with the edge before it (the
  // walk would reach them only through the edges ending on the plane).
  bool facePlane = false;
  for (unsigned int i = 0; i < 6 && !facePlane; ++i) {
    const plane3d fp = this->facePlane(i);
    if (!(fp == pl || -fp == pl)) continue;
    const face_record& f = face_[i];
    for (unsigned int k = 0; k < 4; ++k) {
      points.push_back(corner_[sharedCorner(f.edge[k], f.edge[(k + 3) % 4])]);
    }
    facePlane = true;
  }

  if (!facePlane) {
    // Walk across the faces the plane cuts, each step through the edge whose
    // crossing was added last.
    unsigned int current = 0;
    for (int visit = 1; visit < kLastVisit && current < 6; ++visit) {
      const face_record& f = face_[current];
      int remembered = -1;
      bool moved = false;
      bool closed = false;
      for (unsigned int k = 0; k < 4 && !moved && !closed; ++k) {
        const line3d& e = edge_[f.edge[k]];
        double t = 0.0;
        if (!pl.intersect(e, t)) continue;
        kvTolerant tt(t, 0.0);
        if (!tt.clamp(0.0, 1.0)) continue;
        const pos3d p = e.interpolate(tt.value());
        if (points.empty()) {
          points.push_back(p);
          remembered = static_cast<int>(f.neighbour[k]);
        } else if (p.isEqual(points.back())) {
          remembered = static_cast<int>(f.neighbour[k]);
        } else if (p.isEqual(points.front())) {
          closed = true;
        } else {
          points.push_back(p);
          current = f.neighbour[k];
          moved = true;
        }
      }
      if (closed) break;
      if (moved) continue;
      if (points.empty()) {
        ++current;
      } else if (remembered < 0) {
        break;
      } else {
        current = static_cast<unsigned int>(remembered);
      }
    }
  }

  if (points.size() <= 2) return false;
  for (const pos3d& p : points) section.push_back(p);
  return true;
}
