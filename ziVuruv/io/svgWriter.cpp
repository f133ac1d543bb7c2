// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/io/svgWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/transform/trans3d.h"

namespace {

// write() picks a colour by layer index modulo the palette's five entries, so a sixth layer reuses
// the first colour.
const char* const kPalette[] = {"#1f5fa8", "#c8372d", "#2e8b3d", "#e08214", "#7b4ea3"};
// Pixels added on every side of the fitted drawing, both in view::x and view::y and in the
// picture's width and height.
constexpr double kMargin = 24.0;
// One row of legend height; write() reserves one row per layer, plus one row for a non-empty
// caption.
constexpr double kLegendLine = 18.0;

// Replaces the four XML-special characters with entities, and control characters other than tab
// and newline with a space, so layer names and captions cannot end or break the surrounding
// markup.
std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Control characters are not allowed in XML 1.0 text.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
          out += ' ';
        } else {
          out += c;
        }
    }
  }
  return out;
}

// A picture coordinate with two decimals.
void coordinate(double v, std::string& out) {
  char buf[40];
  // Fixed format with precision 2 never uses an exponent, and to_chars ignores the locale, so the
  // decimal separator is always a point; for example, 24 is written as 24.00.
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  out.append(buf, r.ptr);
}

// Maps geometry coordinates onto the picture: the view box of all vertices
// fitted into the drawing area, y turned to point up.
class view {
 public:
  // With no points, the box stays at 0, half falls to its 1e-300 floor and the drawing takes the
  // centred branch. Example: a box 4 wide and 5 high with size 400 gives halfW 2, halfH 2.5, k_
  // 80, width_ 320 and height_ 400.
  view(const std::vector<pos2d>& pts, double size) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The first point seeds the box, so the box does not have to contain the origin.
    bool first = true;
    for (const pos2d& p : pts) {
      if (first) {
        minX = maxX = p.x();
        minY = maxY = p.y();
        first = false;
      }
      minX = std::min(minX, p.x());
      maxX = std::max(maxX, p.x());
      minY = std::min(minY, p.y());
      maxY = std::max(maxY, p.y());
    }
    // Halves keep the extents finite for coordinates near the double limit.
    const double halfW = maxX * 0.5 - minX * 0.5;
    const double halfH = maxY * 0.5 - minY * 0.5;
    // The 1e-300 floor keeps the division finite when all points coincide. A single point gives k_
    // = 200 / 1e-300, zero extents and then the centred branch, which puts the point at 24 + 200
    // on both axes.
    const double half = std::max({halfW, halfH, 1e-300});
    // k_ is in pixels per geometry unit, since x() and y() scale a difference of halves by 2 * k_.
    // The longer half-extent maps to size / 2 pixels.
    k_ = size * 0.5 / half;
    minX_ = minX;
    maxY_ = maxY;
    width_ = halfW * k_ * 2.0;
    height_ = halfH * k_ * 2.0;
    // A drawing of no extent along an axis sits in the middle of a square.
    if (halfW * k_ < 1.0 && halfH * k_ < 1.0) {
      offsetX_ = offsetY_ = size * 0.5;
      width_ = height_ = size;
    } else {
      offsetX_ = offsetY_ = 0.0;
    }
  }

  double x(const pos2d& p) const {
    return kMargin + offsetX_ + (p.x() * 0.5 - minX_ * 0.5) * k_ * 2.0;
  }
  double y(const pos2d& p) const {
    // y is measured down from maxY, so a larger geometry y gives a smaller picture y.
    return kMargin + offsetY_ + (maxY_ * 0.5 - p.y() * 0.5) * k_ * 2.0;
  }
  double width() const { return width_ + 2.0 * kMargin; }
  double height() const { return height_ + 2.0 * kMargin; }

 private:
  double k_ = 1.0;
  double minX_ = 0.0;
  double maxY_ = 0.0;
  double width_ = 0.0;
  double height_ = 0.0;
  double offsetX_ = 0.0;
  double offsetY_ = 0.0;
};

// The turn into the plane of the first planar polygon, if any.
bool findPlane(const std::vector<std::vector<wktGeometry>>& all, trans3d& toXY) {
  // A breadth-first walk: every layer's top-level geometries come first, then members appended as
  // they are met. The pointers refer into `all` and into its geometries' member vectors, which the
  // walk never changes.
  std::vector<const wktGeometry*> todo;
  for (const auto& gs : all) {
    for (const wktGeometry& g : gs) todo.push_back(&g);
  }
  for (std::size_t i = 0; i < todo.size(); ++i) {
    const wktGeometry& g = *todo[i];
    if (g.type() == wktGeometry::POLYGON && g.hasZ()) {
      polygon3d p;
      g.get(p);
      polygon2d flat;
      trans3d t;
      // If rotateToXYPlane returns false, the search goes on with the next geometry, so the first
      // polygon that can be turned wins.
      if (p.rotateToXYPlane(flat, t)) {
        toXY = t;
        return true;
      }
    }
    for (const wktGeometry& m : g.parts()) todo.push_back(&m);
  }
  return false;
}

}  // namespace

void svgWriter::addLayer(const std::string& name, const std::vector<wktGeometry>& geometries) {
  layers_.push_back(layer{name, geometries});
}

std::string svgWriter::write() const {
  std::vector<std::vector<wktGeometry>> all;
  for (const layer& l : layers_) all.push_back(l.geometries);
  trans3d toXY;
  // The && skips the search entirely when ownPlane is off.
  bool turn = ownPlane_ && findPlane(all, toXY);

  // flat reads turn by reference, so clearing turn below also sends the drawing loop back to the
  // XY projection.
  auto flat = [&](const pos3d& p) {
    if (!turn) return pos2d(p.x(), p.y());
    const pos3d q = toXY * p;
    return pos2d(q.x(), q.y());
  };
  std::vector<pos2d> pts;
  for (const layer& l : layers_) {
    std::vector<pos3d> v;
    for (const wktGeometry& g : l.geometries) g.vertices(v);
    for (const pos3d& p : v) pts.push_back(flat(p));
  }
  // If the turn makes any coordinate infinite or NaN, every layer falls back to the XY projection,
  // so all layers still share one view.
  if (turn && std::any_of(pts.begin(), pts.end(), [](const pos2d& p) {
        return !std::isfinite(p.x()) || !std::isfinite(p.y());
      })) {
    turn = false;
    pts.clear();
    for (const layer& l : layers_) {
      std::vector<pos3d> v;
      for (const wktGeometry& g : l.geometries) g.vertices(v);
      for (const pos3d& p : v) pts.push_back(pos2d(p.x(), p.y()));
    }
  }
  const view vw(pts, size_);
  // For example, two layers and a caption reserve 3 * 18 = 54 pixels below the drawing.
  const double legendHeight = kLegendLine * (layers_.size() + (caption_.empty() ? 0 : 1));
  const double width = vw.width();
  const double height = vw.height() + legendHeight;

  std::string out;
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"";
  coordinate(width, out);
  out += "\" height=\"";
  coordinate(height, out);
  out += "\" viewBox=\"0 0 ";
  coordinate(width, out);
  out += ' ';
  coordinate(height, out);
  out += "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";

  auto point = [&](const pos2d& p, std::string& s) {
    coordinate(vw.x(p), s);
    s += ',';
    coordinate(vw.y(p), s);
  };
  std::size_t index = 0;
  for (const layer& l : layers_) {
    const char* colour = kPalette[index % (sizeof kPalette / sizeof kPalette[0])];
    // Earlier layers get wider strokes, so that later ones drawn on top of
    // the same edges leave them visible.
    std::string stroke;
    // The stroke width is 1.5 times the number of layers from this one to the last. With two
    // layers, layer 0 draws at 3.00 and layer 1 at 1.50.
    coordinate(1.5 * static_cast<double>(layers_.size() - index), stroke);
    out += "<g class=\"layer\" id=\"layer-" + std::to_string(index) + "\" stroke=\"" + colour +
           "\" fill=\"" + colour + "\" stroke-width=\"" + stroke + "\">\n<title>" +
           escaped(l.name) + "</title>\n";
    std::vector<const wktGeometry*> todo;
    for (const wktGeometry& g : l.geometries) todo.push_back(&g);
    // Dots and numbers are collected apart and appended after every outline of the layer, so they
    // lie on top of that layer's edges.
    std::string marks;
    for (std::size_t i = 0; i < todo.size(); ++i) {
      const wktGeometry& g = *todo[i];
      // Members are queued before the skip below, so multi kinds and collections, which hold no
      // vertices of their own, are still descended into.
      for (const wktGeometry& m : g.parts()) todo.push_back(&m);
      if (!g.simple() || g.points().empty()) continue;
      std::vector<pos2d> ring;
      for (const pos3d& p : g.points()) ring.push_back(flat(p));
      if (g.type() == wktGeometry::POLYGON) {
        out += "<polygon fill-opacity=\"0.15\" stroke-linejoin=\"round\" points=\"";
      } else if (g.type() == wktGeometry::LINESTRING) {
        out += "<polyline fill=\"none\" stroke-linejoin=\"round\" points=\"";
      }
      // A POINT writes no shape element; it appears only as its larger dot.
      if (g.type() != wktGeometry::POINT) {
        for (std::size_t k = 0; k < ring.size(); ++k) {
          if (k > 0) out += ' ';
          point(ring[k], out);
        }
        out += "\"/>\n";
      }
      // Numbers restart at 0 for each ring, line or point, so k is the position within that
      // geometry.
      for (std::size_t k = 0; k < ring.size(); ++k) {
        marks += "<circle class=\"vertex\" stroke=\"none\" r=\"";
        marks += g.type() == wktGeometry::POINT ? "3.5" : "2.5";
        marks += "\" cx=\"";
        coordinate(vw.x(ring[k]), marks);
        marks += "\" cy=\"";
        coordinate(vw.y(ring[k]), marks);
        marks += "\"/>\n";
        if (numbers_) {
          marks += "<text class=\"number\" stroke=\"none\" font-size=\"11\" x=\"";
          coordinate(vw.x(ring[k]) + 4.0, marks);
          marks += "\" y=\"";
          coordinate(vw.y(ring[k]) - 4.0, marks);
          marks += "\">" + std::to_string(k) + "</text>\n";
        }
      }
    }
    out += marks;
    out += "</g>\n";
    ++index;
  }

  // The legend starts 4 pixels below the drawing. Each row's text baseline is y, and its 10-pixel
  // swatch ends at the baseline.
  double y = vw.height() + 4.0;
  index = 0;
  for (const layer& l : layers_) {
    const char* colour = kPalette[index % (sizeof kPalette / sizeof kPalette[0])];
    out += "<rect x=\"";
    coordinate(kMargin, out);
    out += "\" y=\"";
    coordinate(y - 10.0, out);
    out += "\" width=\"10\" height=\"10\" fill=\"" + std::string(colour) + "\"/>\n<text x=\"";
    coordinate(kMargin + 16.0, out);
    out += "\" y=\"";
    coordinate(y, out);
    out += "\" font-size=\"12\">" + escaped(l.name) + "</text>\n";
    y += kLegendLine;
    ++index;
  }
  // The caption takes the row after the last layer, which is the extra row reserved in
  // legendHeight.
  if (!caption_.empty()) {
    out += "<text x=\"";
    coordinate(kMargin, out);
    out += "\" y=\"";
    coordinate(y, out);
    out += "\" font-size=\"12\">" + escaped(caption_) + "</text>\n";
  }
  out += "</svg>\n";
  return out;
}
