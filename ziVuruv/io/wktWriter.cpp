// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/io/wktWriter.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// x and y always, z only when the geometry has z; each number goes through wktWriter::number.
void position(const pos3d& p, bool hasZ, std::string& out) {
  wktWriter::number(p.x(), out);
  out += ' ';
  wktWriter::number(p.y(), out);
  if (hasZ) {
    out += ' ';
    wktWriter::number(p.z(), out);
  }
}

// '(' p0, p1, ... [, p0] ')'
void positions(const std::vector<pos3d>& pts, bool hasZ, bool closed, std::string& out) {
  // With closed set, the first vertex is written again at the end, restoring the copy the reader
  // drops; an empty list writes ().
  out += '(';
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i > 0) out += ", ";
    position(pts[i], hasZ, out);
  }
  if (closed && !pts.empty()) {
    out += ", ";
    position(pts.front(), hasZ, out);
  }
  out += ')';
}

// The body of g without its kind: EMPTY or the parenthesised text.
void body(const wktGeometry& g, std::string& out) {
  // An empty geometry of any kind, top-level or member, is written as EMPTY.
  if (g.empty()) {
    out += "EMPTY";
    return;
  }
  switch (g.type()) {
    case wktGeometry::POINT:
    case wktGeometry::LINESTRING:
      positions(g.points(), g.hasZ(), false, out);
      return;
    case wktGeometry::POLYGON:
      out += '(';
      positions(g.points(), g.hasZ(), true, out);
      out += ')';
      return;
    default:
      break;
  }
  out += '(';
  bool first = true;
  for (const wktGeometry& m : g.parts()) {
    if (!first) out += ", ";
    first = false;
    // Collection members carry their own kind and Z tag through write(); members of a multi kind
    // give only their body, as in MULTIPOINT ((1 2), (3 4)).
    if (g.type() == wktGeometry::GEOMETRYCOLLECTION) {
      wktWriter::write(m, out);
    } else {
      body(m, out);
    }
  }
  out += ')';
}

}  // namespace

std::string wktWriter::write(const wktGeometry& g) {
  std::string out;
  // A rough guess of 48 bytes per vertex plus 32, to cut regrowth of the string.
  out.reserve(32 + 48 * g.vertexCount());
  write(g, out);
  return out;
}

void wktWriter::write(const wktGeometry& g, std::string& out) {
  out += wktGeometry::name(g.type());
  out += g.hasZ() ? " Z " : " ";
  body(g, out);
}

void wktWriter::number(double v, std::string& out) {
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-inf" : "inf";
    return;
  }
  char buf[32];
  // to_chars with no format gives the shortest text that reads back to v; 32 bytes hold the
  // longest such form.
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
