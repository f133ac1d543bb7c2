// Copyright 2026 The ziVuruv Authors.
//
// curve3d.h
// -----------------------------------------------------------------------------
//
// `curve3d`: a persistent spatial polyline, the ordered list of its vertices.
//
// Representation: a `std::list<pos3d>` whose nodes come from, and go back to,
// the framework's database allocator, so that the polyline can live in the
// object store. Copies are deep; assignment replaces the vertices. Vertices
// are read and changed in place through the list's own iterators. Nothing is
// checked: consecutive vertices may coincide, and the list may be empty.

#ifndef ZIVURUV_NUMERIC_CURVE3D_H_
#define ZIVURUV_NUMERIC_CURVE3D_H_

#include <cstddef>
#include <list>

#include "kivra/DatabaseAllocator.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"

class ZIVURUV_API curve3d {
 public:
  using point_list = std::list<pos3d, Ostrel::Kivra::Core::DatabaseAllocator<pos3d>>;
  using iterator = point_list::iterator;
  using const_iterator = point_list::const_iterator;

  // No vertices.
  curve3d() = default;
  // The two vertices p1, p2.
  curve3d(const pos3d& p1, const pos3d& p2) {
    m_points.push_back(p1);
    m_points.push_back(p2);
  }
  curve3d(const curve3d&) = default;
  // Replaces the vertices by those of o; self-assignment changes nothing.
  curve3d& operator=(const curve3d& o) {
    if (this != &o) m_points.assign(o.m_points.begin(), o.m_points.end());
    return *this;
  }
  virtual ~curve3d();

  // The number of vertices.
  std::size_t size() const { return m_points.size(); }
  iterator begin() { return m_points.begin(); }
  iterator end() { return m_points.end(); }
  const_iterator begin() const { return m_points.begin(); }
  const_iterator end() const { return m_points.end(); }

  // Appends p as the last vertex.
  void push_back(const pos3d& p) { m_points.push_back(p); }

 private:
  point_list m_points;
};

#endif  // ZIVURUV_NUMERIC_CURVE3D_H_
