/*
 * Tests the WKT reader and writer as a pair. Writing then reading each kind, including empty ones
 * and awkward doubles, must give an equal geometry and the same text again. Other tests fix the
 * shortest number forms, the canonical text of loose input, and the line, column and cause of each
 * fault. They also cover readAll appending only on success, conversion to library types with
 * get(), and which members add() accepts.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/io/wktGeometry.h"
#include "ziVuruv/io/wktReader.h"
#include "ziVuruv/io/wktWriter.h"

namespace {

// Extremes of double: the largest finite value, the smallest subnormal and the smallest normal,
// for shortest formatting and exact read-back.
const double kMax = std::numeric_limits<double>::max();
const double kTiny = std::numeric_limits<double>::denorm_min();
const double kMinNormal = std::numeric_limits<double>::min();

// A failed read is recorded with its text and error, and the test goes on with the default
// geometry.
wktGeometry readOk(const std::string& text) {
  wktGeometry g;
  wktError err;
  EXPECT_TRUE(wktReader::read(text, g, err)) << text << " -> " << err.text();
  return g;
}

polygon2d ring2(std::initializer_list<pos2d> pts) {
  polygon2d p;
  for (const pos2d& v : pts) p.push_back(v);
  return p;
}

polygon3d ring3(std::initializer_list<pos3d> pts) {
  polygon3d p;
  for (const pos3d& v : pts) p.push_back(v);
  return p;
}

// Every kind, with and without z, holding awkward doubles.
std::vector<wktGeometry> everyKind() {
  // These mix -0.0, values with no short decimal form, subnormals and the extremes, so round trips
  // are checked on them.
  const pos3d odd(-0.0, 0.1, kMax);
  const pos3d small(kTiny, -kMinNormal, 1.0 / 3.0);
  const pos3d big(-kMax, 123456789.12345679, -1e-300);
  std::vector<wktGeometry> all;
  all.emplace_back(pos2d(-0.0, 0.1));
  all.emplace_back(odd);
  all.emplace_back(line2d(pos2d(kTiny, -kMax), pos2d(2.5e-8, 1e22)));
  all.emplace_back(line3d(small, big));
  // A three-vertex ring holding -0.0; polygons are stored open, so the writer adds the closing
  // copy.
  all.emplace_back(ring2({pos2d(0, 0), pos2d(1.0 / 3.0, 0), pos2d(0, -0.0)}));
  all.emplace_back(ring3({odd, small, big, pos3d(0, 0, 2)}));
  all.emplace_back(triangle3d(pos3d(0, 0, 2), pos3d(2, 0, 2), pos3d(0, 2, 2)));
  List<polygon2d> polys;
  polys.push_back(ring2({pos2d(0, 0), pos2d(1, 0), pos2d(0, 1)}));
  // An empty polygon, which must come back as EMPTY inside the MULTIPOLYGON.
  polys.emplace_back();
  all.emplace_back(polys);
  List<line3d> lines;
  lines.push_back(line3d(odd, small));
  lines.push_back(line3d(big, odd));
  all.emplace_back(lines);
  wktGeometry mp(wktGeometry::MULTIPOINT, true);
  mp.add(wktGeometry(odd));
  // An empty point member in a z MULTIPOINT.
  mp.add(wktGeometry(wktGeometry::POINT, true));
  mp.add(wktGeometry(big));
  all.push_back(mp);
  wktGeometry gc(wktGeometry::GEOMETRYCOLLECTION, false);
  gc.add(all[0]);
  gc.add(all[5]);
  gc.add(mp);
  // An empty collection nested in a collection.
  gc.add(wktGeometry(wktGeometry::GEOMETRYCOLLECTION, false));
  all.push_back(gc);
  // Then the empty form of each kind, with and without z.
  for (int k = wktGeometry::POINT; k <= wktGeometry::GEOMETRYCOLLECTION; ++k) {
    all.emplace_back(static_cast<wktGeometry::kind>(k), false);
    all.emplace_back(static_cast<wktGeometry::kind>(k), true);
  }
  return all;
}

TEST(Wkt, EveryKindReadsBackBitForBit) {
  for (const wktGeometry& g : everyKind()) {
    const std::string text = wktWriter::write(g);
    SCOPED_TRACE(text);
    const wktGeometry back = readOk(text);
    // Besides equality, writing the read geometry must give the same text again, so the output is
    // stable.
    EXPECT_TRUE(back == g);
    EXPECT_EQ(wktWriter::write(back), text);
  }
}

TEST(Wkt, RandomDoublesReadBackBitForBit) {
  // Fixed seed. Random 64-bit patterns are kept only when finite, so values span the whole finite
  // range. The 30000 values make 10000 positions.
  std::mt19937_64 rng(15);
  std::string text = "LINESTRING Z (";
  std::vector<double> values;
  while (values.size() < 30000) {
    std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  wktGeometry g(wktGeometry::LINESTRING, true);
  for (std::size_t i = 0; i < values.size(); i += 3)
    g.add(pos3d(values[i], values[i + 1], values[i + 2]));
  const wktGeometry back = readOk(wktWriter::write(g));
  EXPECT_TRUE(back == g);
}

TEST(Wkt, NumbersAreShortest) {
  struct row {
    double v;
    const char* text;
  };
  // to_chars writes exponents with a sign and at least two digits, as 1e+22 and 1.5e-07, and -0.0
  // as -0.
  const row rows[] = {{0.1, "0.1"},
                      {-0.0, "-0"},
                      {1e22, "1e+22"},
                      {100, "100"},
                      {1.5e-7, "1.5e-07"},
                      {kTiny, "5e-324"},
                      {1.0 / 3.0, "0.3333333333333333"}};
  for (const row& r : rows) {
    std::string s;
    wktWriter::number(r.v, s);
    EXPECT_EQ(s, r.text);
  }
}

TEST(Wkt, AcceptedFormsAndTheirCanonicalText) {
  struct row {
    const char* in;
    const char* out;
  };
  // Each input must read, and writing it gives the canonical form: upper-case kinds, one space
  // after commas, and Z added when positions have three numbers. MULTIPOINT members get
  // parentheses, numbers are shortest, and 1e-400 and -1e-400 read as 0 and -0.
  const row rows[] = {
      {"point(1 2)", "POINT (1 2)"},
      {"  Point\n(\t1\r\n 2 )  ", "POINT (1 2)"},
      {"POINT Z (1 2 3)", "POINT Z (1 2 3)"},
      {"POINT (1 2 3)", "POINT Z (1 2 3)"},
      {"POLYGON((0 0 2, 1 0 2, 0 1 2, 0 0 2))", "POLYGON Z ((0 0 2, 1 0 2, 0 1 2, 0 0 2))"},
      {"POLYGON ((5 5, 5 5))", "POLYGON ((5 5, 5 5))"},
      {"MULTIPOINT (1 2, 3 4)", "MULTIPOINT ((1 2), (3 4))"},
      {"MULTIPOINT ((1 2), EMPTY, 3 4)", "MULTIPOINT ((1 2), EMPTY, (3 4))"},
      {"MULTIPOINT (1 2 3)", "MULTIPOINT Z ((1 2 3))"},
      {"multipolygon (((0 0, 1 0, 0 1, 0 0)), empty)",
       "MULTIPOLYGON (((0 0, 1 0, 0 1, 0 0)), EMPTY)"},
      {"MULTILINESTRING Z ((0 0 0, 1 1 1))", "MULTILINESTRING Z ((0 0 0, 1 1 1))"},
      {"GEOMETRYCOLLECTION (POINT (1 2), LINESTRING (0 0 0, 1 1 1), GEOMETRYCOLLECTION EMPTY)",
       "GEOMETRYCOLLECTION (POINT (1 2), LINESTRING Z (0 0 0, 1 1 1), GEOMETRYCOLLECTION EMPTY)"},
      {"POINT (+1.5e3 -.5)", "POINT (1500 -0.5)"},
      {"POINT (1E2 5.)", "POINT (100 5)"},
      {"POINT (1e-400 -1e-400)", "POINT (0 -0)"},
      {"POINT (0.000000000000000000000000000001e-293 1)", "POINT (1e-323 1)"},
      {"LINESTRING Z EMPTY", "LINESTRING Z EMPTY"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(wktWriter::write(readOk(r.in)), r.out);
  }
}

TEST(Wkt, FaultsNameLineColumnAndCause) {
  std::string deep;
  // Forty nested collections; the reader stops at the 33rd, whose '(' is at column 660 since each
  // copy is 20 bytes.
  for (int i = 0; i < 40; ++i) deep += "GEOMETRYCOLLECTION (";
  struct row {
    std::string in;
    int line;
    int column;
    const char* cause;
  };
  const row rows[] = {
      {"POLYGON ((0 0, 4 0, 4 4, 0 0), (1 1, 2 1, 2 2, 1 1))", 1, 30, "holes"},
      {"POLYGON ((0 0, 4 0, 4 4))", 1, 10, "not closed"},
      {"POLYGON ((0 0))", 1, 10, "at least two"},
      {"POINT M (1 2 3)", 1, 7, "M coordinates"},
      {"POINT ZM (1 2 3 4)", 1, 7, "M coordinates"},
      {"POINT (1 2 3 4)", 1, 14, "at most three"},
      {"LINESTRING (0 0, 1 1 1)", 1, 18, "expected 2 numbers"},
      {"LINESTRING Z (0 0 0, 1 1)", 1, 22, "expected 3 numbers"},
      {"POINT (nan 1)", 1, 8, "finite"},
      {"POINT (1 -inf)", 1, 10, "finite"},
      {"POINT (1e400 1)", 1, 8, "range"},
      {"POINT (-0.1e310 1)", 1, 8, "range"},
      {"POINT (1e 1)", 1, 8, "exponent"},
      {"POINT (1x 1)", 1, 9, "unexpected character"},
      {"POINT (1 2", 1, 11, "expected ')'"},
      {"POINT 1 2", 1, 7, "expected '('"},
      {"CIRCLE (1 2)", 1, 1, "unknown geometry kind 'CIRCLE'"},
      {"", 1, 1, "expected a geometry kind"},
      {"(1 2)", 1, 1, "expected a geometry kind"},
      {"POINT (1 2) POINT (3 4)", 1, 13, "after the geometry"},
      {"LINESTRING (0 0, 1 1,)", 1, 22, "expected a number"},
      {"MULTIPOLYGON ((0 0, 1 0, 0 1, 0 0))", 1, 16, "expected '('"},
      {"GEOMETRYCOLLECTION (EMPTY)", 1, 21, "needs its kind"},
      {"LINESTRING (0 0,\n1 1,\n  2 q)", 3, 5, "expected a number"},
      {deep, 1, 660, "nested too deeply"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.in);
    // g starts as a point so that the last check proves a failed read leaves it unchanged.
    wktGeometry g(pos2d(7, 7));
    const wktGeometry before = g;
    wktError err;
    ASSERT_FALSE(wktReader::read(r.in, g, err));
    EXPECT_EQ(err.line, r.line);
    EXPECT_EQ(err.column, r.column);
    // Only a key phrase of each message is checked.
    EXPECT_NE(err.message.find(r.cause), std::string::npos) << err.message;
    EXPECT_TRUE(g == before);
  }
}

TEST(Wkt, ReadAllTakesGeometriesAcrossLinesAndAppendsOnlyOnSuccess) {
  // out starts with one element, so three geometries make four and out[2] is the second one read.
  std::vector<wktGeometry> out(1);
  wktError err;
  ASSERT_TRUE(wktReader::readAll("POINT (1 2)\nPOINT (3 4) LINESTRING EMPTY\n\n", out, err));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(wktWriter::write(out[2]), "POINT (3 4)");
  EXPECT_FALSE(wktReader::readAll("POINT (1 2)\nPOINT (3 4", out, err));
  EXPECT_EQ(out.size(), 4u);
  EXPECT_EQ(err.line, 2);
  // White space alone holds no geometry and still succeeds.
  EXPECT_TRUE(wktReader::readAll(" \n ", out, err));
  EXPECT_EQ(out.size(), 4u);
}

TEST(Wkt, MapsOntoTheLibraryTypes) {
  // An L-shaped ring of six corners at z 2 with area 3; the closing copy is not stored, so the
  // size is 6.
  const wktGeometry l = readOk("POLYGON Z ((0 0 2, 2 0 2, 2 1 2, 1 1 2, 1 2 2, 0 2 2, 0 0 2))");
  polygon3d p3;
  ASSERT_TRUE(l.get(p3));
  EXPECT_EQ(p3.size(), 6u);
  EXPECT_DOUBLE_EQ(p3.area(), 3.0);
  polygon2d p2;
  // A z polygon also converts to 2D; a triangle needs three corners and a line needs another kind,
  // so those two fail.
  ASSERT_TRUE(l.get(p2));
  EXPECT_DOUBLE_EQ(p2.area(), 3.0);
  triangle3d t;
  EXPECT_FALSE(l.get(t));  // six corners
  line3d ln;
  EXPECT_FALSE(l.get(ln));

  // A 2D ring of three corners converts to a triangle with z 0 and area 6.
  const wktGeometry tri = readOk("POLYGON ((0 0, 4 0, 0 3, 0 0))");
  ASSERT_TRUE(tri.get(t));
  EXPECT_DOUBLE_EQ(t.area(), 6.0);
  EXPECT_EQ(t[2].z(), 0.0);

  line2d seg;
  ASSERT_TRUE(readOk("LINESTRING (1 2, 3 4)").get(seg));
  EXPECT_EQ(seg.end2().y(), 4.0);
  // line2d takes exactly two positions.
  EXPECT_FALSE(readOk("LINESTRING (1 2, 3 4, 5 6)").get(seg));

  pos2d p(9, 9);
  // get fails on an empty point and leaves p as it was; a z point converts to 2D.
  EXPECT_FALSE(readOk("POINT EMPTY").get(p));
  EXPECT_EQ(p.x(), 9.0);
  ASSERT_TRUE(readOk("POINT Z (1 2 3)").get(p));
  EXPECT_EQ(p.y(), 2.0);

  // regions starts with one element and ends with three, so get appends; a MULTIPOINT does not
  // convert to polygons.
  List<polygon2d> regions(1);
  ASSERT_TRUE(readOk("MULTIPOLYGON (((0 0, 1 0, 0 1, 0 0)), ((0 0, 2 0, 0 2, 0 0)))").get(regions));
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_DOUBLE_EQ(regions.back().area(), 2.0);
  EXPECT_FALSE(readOk("MULTIPOINT EMPTY").get(regions));
}

TEST(Wkt, MembersFollowTheirContainer) {
  // A z MULTIPOLYGON refuses a point member and a bare position but takes a 2D polygon, which then
  // has z. A POINT holds at most one position.
  wktGeometry mp(wktGeometry::MULTIPOLYGON, true);
  EXPECT_FALSE(mp.add(wktGeometry(pos3d(1, 2, 3))));
  EXPECT_TRUE(mp.add(wktGeometry(ring2({pos2d(0, 0), pos2d(1, 0), pos2d(0, 1)}))));
  EXPECT_TRUE(mp.parts()[0].hasZ());
  EXPECT_FALSE(mp.add(pos3d(1, 2, 3)));
  wktGeometry pt(wktGeometry::POINT, false);
  EXPECT_TRUE(pt.add(pos3d(1, 2, 0)));
  EXPECT_FALSE(pt.add(pos3d(3, 4, 0)));
  EXPECT_EQ(pt.vertexCount(), 1u);
}

}  // namespace
