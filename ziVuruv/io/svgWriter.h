// Copyright 2026 The ziVuruv Authors.
//
// svgWriter.h
// -----------------------------------------------------------------------------
//
// `svgWriter`: draws geometries as a picture in SVG, for looking at input and
// result side by side.
//
// Layers: each call of `addLayer` adds a group drawn above the earlier ones
// in the next colour of a fixed palette (blue, red, green, orange, purple,
// then again), earlier layers with wider strokes so that a result drawn over
// its input leaves the input's edges visible. Polygons are filled lightly and
// outlined, lines are stroked, and every vertex is marked by a dot (class
// `vertex`); with vertex numbers on, each vertex also gets its position in
// its ring or line. A legend names
// the layers below the drawing, with an optional caption.
//
// View: the drawing is fitted to the bounding box of all vertices of all
// layers, scaled so that its longer side spans `size` pixels, with a margin
// on every side; y points up as in the geometry. A single point or a box of
// zero extent is drawn in the middle.
//
// Spatial input: drawn in its XY projection, or, with `ownPlane`, turned into
// the XY plane of the first planar polygon of any layer (the turn that
// `polygon3d::rotateToXYPlane` finds), every layer by the same turn. When no
// layer holds a planar polygon the XY projection is drawn.
//
// Text given for names and captions is escaped for XML.

#ifndef ZIVURUV_IO_SVGWRITER_H_
#define ZIVURUV_IO_SVGWRITER_H_

#include <string>
#include <vector>

#include "ziVuruv/io/ioExport.h"
#include "ziVuruv/io/wktGeometry.h"

class ZIVURUV_IO_API svgWriter {
 public:
  svgWriter() = default;

  // Adds a layer of geometries above the earlier ones.
  void addLayer(const std::string& name, const std::vector<wktGeometry>& geometries);
  // Numbers every vertex when on (off by default).
  void vertexNumbers(bool on) { numbers_ = on; }
  // Draws spatial input in its own plane instead of the XY projection.
  void ownPlane(bool on) { ownPlane_ = on; }
  // A line of text below the legend.
  void caption(const std::string& text) { caption_ = text; }
  // The length in pixels of the drawing's longer side (400 by default).
  void size(double pixels) { size_ = pixels; }

  // The complete SVG document.
  std::string write() const;

 private:
  struct layer {
    std::string name;
    std::vector<wktGeometry> geometries;
  };

  std::vector<layer> layers_;
  std::string caption_;
  bool numbers_ = false;
  bool ownPlane_ = false;
  double size_ = 400.0;
};

#endif  // ZIVURUV_IO_SVGWRITER_H_
