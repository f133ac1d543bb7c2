// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/io/wktGeometry.h"

#include <cstring>
#include <utility>

namespace {

// Compares the stored bytes, so -0.0 differs from 0.0 and a NaN matches a NaN with the same bits.
// operator== relies on this.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameBits(const pos3d& a, const pos3d& b) {
  return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()) && sameBits(a.z(), b.z());
}

// Plane types get z = 0, matching what a geometry without z stores.
pos3d lift(const pos2d& p) { return pos3d(p.x(), p.y(), 0.0); }

}  // namespace

wktGeometry::wktGeometry(kind k, bool hasZ, std::vector<pos3d> points)
    : kind_(k), hasZ_(hasZ), points_(std::move(points)) {
  // A multi kind or collection keeps none of the given points; a POINT keeps only its first.
  if (!simple()) points_.clear();
  if (k == POINT && points_.size() > 1) points_.resize(1);
}

wktGeometry::wktGeometry(const pos2d& p) : kind_(POINT), hasZ_(false), points_{lift(p)} {}

wktGeometry::wktGeometry(const pos3d& p) : kind_(POINT), hasZ_(true), points_{p} {}

wktGeometry::wktGeometry(const line2d& l)
    : kind_(LINESTRING), hasZ_(false), points_{lift(l.end1()), lift(l.end2())} {}

wktGeometry::wktGeometry(const line3d& l)
    : kind_(LINESTRING), hasZ_(true), points_{l.end1(), l.end2()} {}

wktGeometry::wktGeometry(const polygon2d& p) : kind_(POLYGON), hasZ_(false) {
  points_.reserve(p.size());
  for (const pos2d& v : p) points_.push_back(lift(v));
}

wktGeometry::wktGeometry(const polygon3d& p)
    : kind_(POLYGON), hasZ_(true), points_(p.corners().begin(), p.corners().end()) {}

wktGeometry::wktGeometry(const triangle3d& t)
    : kind_(POLYGON), hasZ_(true), points_{t[0], t[1], t[2]} {}

// Each element becomes one member built by the matching single-geometry constructor, which sets
// the member's own flag to match this one.
wktGeometry::wktGeometry(const List<polygon2d>& l) : kind_(MULTIPOLYGON), hasZ_(false) {
  for (const polygon2d& p : l) parts_.emplace_back(p);
}

wktGeometry::wktGeometry(const List<polygon3d>& l) : kind_(MULTIPOLYGON), hasZ_(true) {
  for (const polygon3d& p : l) parts_.emplace_back(p);
}

wktGeometry::wktGeometry(const List<triangle3d>& l) : kind_(MULTIPOLYGON), hasZ_(true) {
  for (const triangle3d& t : l) parts_.emplace_back(t);
}

wktGeometry::wktGeometry(const List<line2d>& l) : kind_(MULTILINESTRING), hasZ_(false) {
  for (const line2d& s : l) parts_.emplace_back(s);
}

wktGeometry::wktGeometry(const List<line3d>& l) : kind_(MULTILINESTRING), hasZ_(true) {
  for (const line3d& s : l) parts_.emplace_back(s);
}

wktGeometry::kind wktGeometry::memberKind() const {
  switch (kind_) {
    case MULTIPOINT:
      return POINT;
    case MULTILINESTRING:
      return LINESTRING;
    case MULTIPOLYGON:
      return POLYGON;
    default:
      return kind_;
  }
}

bool wktGeometry::add(const pos3d& p) {
  // A POINT accepts only its first vertex; a multi kind or collection accepts none.
  if (!simple() || (kind_ == POINT && !points_.empty())) return false;
  points_.push_back(p);
  return true;
}

bool wktGeometry::add(const wktGeometry& member) {
  if (kind_ == GEOMETRYCOLLECTION) {
    parts_.push_back(member);
    return true;
  }
  // A member of the wrong kind is refused. An accepted member takes this geometry's flag, but its
  // stored z values stay as they were.
  if (simple() || member.kind_ != memberKind()) return false;
  parts_.push_back(member);
  parts_.back().hasZ_ = hasZ_;
  return true;
}

void wktGeometry::setZ(bool hasZ) {
  hasZ_ = hasZ;
  // Members of a collection keep their own flags.
  if (kind_ == GEOMETRYCOLLECTION) return;
  for (wktGeometry& m : parts_) m.hasZ_ = hasZ;
}

void wktGeometry::vertices(std::vector<pos3d>& out) const {
  // Depth first: own vertices, then each member's vertices, in the same order that vertexCount
  // counts them.
  out.insert(out.end(), points_.begin(), points_.end());
  for (const wktGeometry& m : parts_) m.vertices(out);
}

std::size_t wktGeometry::vertexCount() const {
  std::size_t n = points_.size();
  for (const wktGeometry& m : parts_) n += m.vertexCount();
  return n;
}

bool wktGeometry::get(pos2d& p) const {
  if (kind_ != POINT || points_.size() != 1) return false;
  // A POINT with z loses its z here.
  p = pos2d(points_[0].x(), points_[0].y());
  return true;
}

bool wktGeometry::get(pos3d& p) const {
  if (kind_ != POINT || points_.size() != 1) return false;
  p = points_[0];
  return true;
}

bool wktGeometry::get(line2d& l) const {
  if (kind_ != LINESTRING || points_.size() != 2) return false;
  l = line2d(pos2d(points_[0].x(), points_[0].y()), pos2d(points_[1].x(), points_[1].y()));
  return true;
}

bool wktGeometry::get(line3d& l) const {
  if (kind_ != LINESTRING || points_.size() != 2) return false;
  l = line3d(points_[0], points_[1]);
  return true;
}

bool wktGeometry::get(polygon2d& p) const {
  // Any vertex count is accepted, including none, unlike the line and triangle getters.
  if (kind_ != POLYGON) return false;
  polygon2d out;
  for (const pos3d& v : points_) out.push_back(pos2d(v.x(), v.y()));
  p = out;
  return true;
}

bool wktGeometry::get(polygon3d& p) const {
  if (kind_ != POLYGON) return false;
  p = polygon3d(points_);
  return true;
}

bool wktGeometry::get(triangle3d& t) const {
  if (kind_ != POLYGON || points_.size() != 3) return false;
  t = triangle3d(points_[0], points_[1], points_[2]);
  return true;
}

bool wktGeometry::get(List<polygon2d>& l) const {
  if (kind_ == POLYGON) {
    l.emplace_back();
    get(l.back());
    return true;
  }
  if (kind_ != MULTIPOLYGON) return false;
  for (const wktGeometry& m : parts_) {
    l.emplace_back();
    m.get(l.back());
  }
  return true;
}

bool wktGeometry::get(List<polygon3d>& l) const {
  if (kind_ == POLYGON) {
    l.emplace_back(points_);
    return true;
  }
  if (kind_ != MULTIPOLYGON) return false;
  // Members are all POLYGONs by the invariant of a MULTIPOLYGON, so each becomes a polygon3d of
  // its points.
  for (const wktGeometry& m : parts_) l.emplace_back(m.points_);
  return true;
}

const char* wktGeometry::name(kind k) {
  switch (k) {
    case POINT:
      return "POINT";
    case LINESTRING:
      return "LINESTRING";
    case POLYGON:
      return "POLYGON";
    case MULTIPOINT:
      return "MULTIPOINT";
    case MULTILINESTRING:
      return "MULTILINESTRING";
    case MULTIPOLYGON:
      return "MULTIPOLYGON";
    case GEOMETRYCOLLECTION:
      return "GEOMETRYCOLLECTION";
  }
  // Reached only for a value outside the enum.
  return "GEOMETRY";
}

bool wktGeometry::operator==(const wktGeometry& o) const {
  // The cheap checks of kind, flag and sizes come before any coordinate is compared; members are
  // then compared recursively in order.
  if (kind_ != o.kind_ || hasZ_ != o.hasZ_ || points_.size() != o.points_.size() ||
      parts_.size() != o.parts_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!sameBits(points_[i], o.points_[i])) return false;
  }
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (!(parts_[i] == o.parts_[i])) return false;
  }
  return true;
}
