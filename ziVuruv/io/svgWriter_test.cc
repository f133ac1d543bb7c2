/*
 * Draws small layer sets through svgWriter, parses the output with svgDocument, and checks several
 * properties: the document is well formed, every vertex dot lies inside the picture, y points up,
 * degenerate or extreme input produces no "nan" or "inf" text, and ownPlane turns an upright
 * square into a full-height drawing. read() parses WKT with wktReader::readAll and records a
 * failed read as a test failure without stopping the test.
 */
#include "ziVuruv/io/svgWriter.h"

#include <expat.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "svgDocument.h"
#include "ziVuruv/io/wktReader.h"

namespace {

std::vector<wktGeometry> read(const std::string& text) {
  std::vector<wktGeometry> out;
  wktError err;
  EXPECT_TRUE(wktReader::readAll(text, out, err)) << err.text();
  return out;
}

TEST(SvgWriter, DrawsEveryVertexOfEveryLayerInsideTheView) {
  svgWriter svg;
  // Layer 0 has four polygon vertices (the ring without its closing copy) plus one point, so five
  // dots. Layer 1's two lines have 2 + 3 = 5.
  svg.addLayer("input", read("POLYGON ((0 0, 4 0, 4 3, 0 3, 0 0)) POINT (2 5)"));
  svg.addLayer("result <&\"", read("MULTILINESTRING ((0 0, 4 3), (1 1, 2 2, 3 1))"));
  svg.vertexNumbers(true);
  svg.caption("area=12 & more");
  const svgDocument doc(svg.write());
  ASSERT_TRUE(doc.wellFormed) << doc.error;
  ASSERT_EQ(doc.layers.size(), 2u);
  EXPECT_EQ(doc.layers[0].vertices.size(), 5u);
  EXPECT_EQ(doc.layers[1].vertices.size(), 5u);
  EXPECT_EQ(doc.layers[0].numbers, 5);
  EXPECT_NE(doc.layers[0].colour, doc.layers[1].colour);
  EXPECT_EQ(doc.layers[1].title, "result <&\"");
  for (const svgDocument::layer& l : doc.layers) {
    for (const auto& [x, y] : l.vertices) {
      EXPECT_GT(x, 0.0);
      EXPECT_LT(x, doc.width);
      EXPECT_GT(y, 0.0);
      EXPECT_LT(y, doc.height);
    }
  }
  // y points up: the point at y = 5 lies above the polygon's top corners,
  // and the box is wider than high as the geometry is.
  const auto& v = doc.layers[0].vertices;
  // Dots come in geometry order, so v[4] is the point (2 5) and v[2] is the corner (4 3). A
  // smaller picture y means higher up.
  EXPECT_LT(v[4].second, v[2].second);
  // The box of all layers spans x 0 to 4 and y 0 to 5, so k is 80. The polygon is therefore 240
  // pixels high and 320 wide.
  EXPECT_LT(v[0].second - v[2].second, v[1].first - v[0].first);
}

TEST(SvgWriter, DegenerateAndExtremeViewsStayFinite) {
  // The cases in turn: a single point (centred), a line with no height, coordinates at the double
  // limit (the halves keep extents finite), subnormal coordinates, and an empty polygon with no
  // dots.
  const char* cases[] = {
      "POINT (3 4)",
      "LINESTRING (0 0, 5 0)",
      "MULTIPOINT ((-1.7976931348623157e308 -1e308), (1.7976931348623157e308 1e308))",
      "MULTIPOINT ((1e-320 0), (2e-320 1e-320))",
      "POLYGON EMPTY",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    svgWriter svg;
    const std::vector<wktGeometry> g = read(c);
    svg.addLayer("a", g);
    const svgDocument doc(svg.write());
    ASSERT_TRUE(doc.wellFormed) << doc.error;
    // The number of dots must equal the number of vertices the geometry reports.
    EXPECT_EQ(doc.layers[0].vertices.size(), g[0].vertexCount());
    EXPECT_EQ(doc.text.find("nan"), std::string::npos);
    EXPECT_EQ(doc.text.find("inf"), std::string::npos);
    for (const auto& [x, y] : doc.layers[0].vertices) {
      EXPECT_GE(x, 0.0);
      EXPECT_LE(x, doc.width);
      EXPECT_GE(y, 0.0);
      EXPECT_LE(y, doc.height);
    }
  }
}

TEST(SvgWriter, OwnPlaneShowsAPolygonStandingUpright) {
  // A square in the plane y = 1: its XY projection is a line.
  const std::vector<wktGeometry> g = read("POLYGON Z ((0 1 0, 2 1 0, 2 1 2, 0 1 2, 0 1 0))");
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    svgWriter svg;
    svg.ownPlane(own);
    svg.addLayer("a", g);
    const svgDocument doc(svg.write());
    ASSERT_TRUE(doc.wellFormed) << doc.error;
    double lo = 1e300, hi = -1e300;
    for (const auto& [x, y] : doc.layers[0].vertices) {
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    if (own) {
      // The turned square is 2 by 2, so its height is the longer side and spans the full default
      // 400 pixels. In the XY projection every vertex has y = 1, so the height collapses to 0.
      EXPECT_NEAR(hi - lo, 400.0, 1e-6);
    } else {
      EXPECT_NEAR(hi - lo, 0.0, 1e-6);
    }
  }
}

}  // namespace
