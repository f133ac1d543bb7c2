// Copyright 2026 The ziVuruv Authors.
//
// wktGeometry.h
// -----------------------------------------------------------------------------
//
// `wktGeometry`: one geometry of well-known text (WKT) as the text holds it,
// the go-between of the library's value types and the reader and writer.
//
// Representation: a kind (POINT, LINESTRING, POLYGON, MULTIPOINT,
// MULTILINESTRING, MULTIPOLYGON, GEOMETRYCOLLECTION), a flag telling whether
// the coordinates carry z, the vertices of a simple kind as `pos3d` (z = 0
// without z) and the members of a multi kind or collection. A polygon keeps
// its outer ring only, without the closing copy of its first vertex; the
// library's polygons have no holes. No vertices (or no members) is the EMPTY
// geometry of that kind.
//
// Invariants: a POINT has at most one vertex; the members of a multi kind are
// of its simple kind (MULTIPOINT holds POINTs, ...) and share its flag; the
// members of a collection keep their own flags. Nothing else is imposed:
// vertices may repeat or be collinear, rings may cross themselves.
//
// Mapping to the library's types: a POINT is a `pos2d` or `pos3d`, a
// LINESTRING of two vertices a `line2d` or `line3d`, a POLYGON a `polygon2d`
// or `polygon3d` and, with three vertices, a `triangle3d`; a MULTIPOLYGON is a
// list of polygons or triangles and a MULTILINESTRING a list of lines. The
// `get` functions accept either dimension: a geometry without z gives z = 0,
// and a plane type drops z. They return false, writing nothing, for another
// kind or a wrong vertex count.
//
// Equality is bit for bit: kind, flag, and every coordinate's bits (so -0.0
// differs from 0.0); this is the test that text written and read back gives
// the same geometry.

#ifndef ZIVURUV_IO_WKTGEOMETRY_H_
#define ZIVURUV_IO_WKTGEOMETRY_H_

#include <cstddef>
#include <vector>

#include "kivra/List.h"
#include "ziVuruv/io/ioExport.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"

class ZIVURUV_IO_API wktGeometry {
 public:
  // The geometry kinds of well-known text, in the order of their codes.
  enum kind : int {
    POINT = 1,
    LINESTRING = 2,
    POLYGON = 3,
    MULTIPOINT = 4,
    MULTILINESTRING = 5,
    MULTIPOLYGON = 6,
    GEOMETRYCOLLECTION = 7
  };

  // POINT EMPTY without z.
  wktGeometry() = default;
  // The EMPTY geometry of kind k.
  wktGeometry(kind k, bool hasZ) : kind_(k), hasZ_(hasZ) {}
  // A simple geometry of kind k with the vertices (z = 0 without z); a POINT
  // keeps the first vertex only, a multi kind or collection none.
  wktGeometry(kind k, bool hasZ, std::vector<pos3d> points);
  // A point.
  explicit wktGeometry(const pos2d& p);
  explicit wktGeometry(const pos3d& p);
  // A LINESTRING of the two ends.
  explicit wktGeometry(const line2d& l);
  explicit wktGeometry(const line3d& l);
  // A POLYGON of the ring.
  explicit wktGeometry(const polygon2d& p);
  explicit wktGeometry(const polygon3d& p);
  explicit wktGeometry(const triangle3d& t);
  // A MULTIPOLYGON of the polygons or triangles.
  explicit wktGeometry(const List<polygon2d>& l);
  explicit wktGeometry(const List<polygon3d>& l);
  explicit wktGeometry(const List<triangle3d>& l);
  // A MULTILINESTRING of the lines.
  explicit wktGeometry(const List<line2d>& l);
  explicit wktGeometry(const List<line3d>& l);

  // The kind, the flag, the vertices of a simple kind and the members.
  kind type() const { return kind_; }
  bool hasZ() const { return hasZ_; }
  const std::vector<pos3d>& points() const { return points_; }
  const std::vector<wktGeometry>& parts() const { return parts_; }
  // No vertices and no members.
  bool empty() const { return points_.empty() && parts_.empty(); }
  // A simple kind (POINT, LINESTRING, POLYGON).
  bool simple() const { return kind_ <= POLYGON; }
  // The kind of the members of a multi kind; the kind itself otherwise.
  kind memberKind() const;

  // Appends a vertex to a simple kind; false for a multi kind or a second
  // vertex of a POINT.
  bool add(const pos3d& p);
  // Appends a member: of the member kind for a multi kind (taking its flag),
  // of any kind for a collection; false otherwise.
  bool add(const wktGeometry& member);
  // Sets the flag, also on the members of a multi kind.
  void setZ(bool hasZ);

  // Every vertex, members' in order, appended to out.
  void vertices(std::vector<pos3d>& out) const;
  // The number of vertices of the geometry and its members.
  std::size_t vertexCount() const;

  bool get(pos2d& p) const;
  bool get(pos3d& p) const;
  bool get(line2d& l) const;
  bool get(line3d& l) const;
  bool get(polygon2d& p) const;
  bool get(polygon3d& p) const;
  bool get(triangle3d& t) const;
  // The members of a MULTIPOLYGON (or a single POLYGON), appended to l.
  bool get(List<polygon2d>& l) const;
  bool get(List<polygon3d>& l) const;

  // The upper-case keyword of kind k.
  static const char* name(kind k);

  // Same kind, flag, vertices and members, bit for bit.
  bool operator==(const wktGeometry& o) const;
  bool operator!=(const wktGeometry& o) const { return !(*this == o); }

 private:
  kind kind_ = POINT;
  bool hasZ_ = false;
  std::vector<pos3d> points_;
  std::vector<wktGeometry> parts_;
};

#endif  // ZIVURUV_IO_WKTGEOMETRY_H_
