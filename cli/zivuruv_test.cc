// The zivuruv program run as a separate process on the files of tests/data.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "svgDocument.h"
#include "ziVuruv/io/wktReader.h"

namespace {

// The program path and the data directory come from macros the build must define; every data file
// below is named as kData + "/name".
const std::string kProgram = ZIVURUV_PROGRAM;
const std::string kData = ZIVURUV_TEST_DATA;

// A status of -1 means the child did not exit normally, for example it was killed by a signal, so
// every status assertion fails.
struct outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads the whole file as bytes. A file that is missing or empty gives an empty string, so a
// program that wrote nothing compares equal to "".
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Wraps s in single quotes for the shell, and turns each embedded quote into '\'' (close, escaped
// quote, reopen). For example it's becomes 'it'\''s', so a WKT argument with spaces and
// parentheses reaches the program as one word.
std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class Program : public ::testing::Test {
 protected:
  // Each test gets its own directory under TempDir, named after the test. It is removed and made
  // again so that in, out and err files left by an earlier run cannot leak into this one.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::string(::testing::TempDir()) + "zivuruv_" + info->name();
    std::system(("rm -rf " + shellQuoted(dir_) + " && mkdir -p " + shellQuoted(dir_)).c_str());
  }

  // Runs the program with the arguments (and standard input, when given).
  outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    // Builds one shell line. Standard input always comes from the file in, even when input is
    // empty, so the program never waits on the terminal; stdout and stderr go to files that are
    // read back after the child ends.
    std::string cmd = shellQuoted(kProgram);
    for (const std::string& a : args) cmd += " " + shellQuoted(a);
    const std::string in = dir_ + "/in";
    // Truncates in on every call, so one run's input never carries over to the next.
    std::ofstream(in, std::ios::binary) << input;
    cmd += " <" + shellQuoted(in) + " >" + shellQuoted(dir_ + "/out") + " 2>" +
           shellQuoted(dir_ + "/err");
    const int raw = std::system(cmd.c_str());
    outcome o;
    // WEXITSTATUS is only meaningful after a normal exit, which is why the signal case is checked
    // first.
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    o.out = slurp(dir_ + "/out");
    o.err = slurp(dir_ + "/err");
    return o;
  }

  // Files a test writes itself, such as an SVG output or huge.wkt, live inside the per-test
  // directory.
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
};

// EXPECT rather than ASSERT, because gtest's ASSERT cannot return from a function that yields a
// value. On a parse failure the failure is recorded and g comes back as it was left.
wktGeometry parsed(const std::string& text) {
  wktGeometry g;
  wktError err;
  EXPECT_TRUE(wktReader::read(text, g, err)) << text << ": " << err.text();
  return g;
}

// Sums part by part, each part read as a polygon3d, so the result is only meaningful for polygon
// parts.
double totalArea(const wktGeometry& g) {
  double sum = 0.0;
  for (const wktGeometry& m : g.parts()) {
    polygon3d p;
    m.get(p);
    sum += p.area();
  }
  return sum;
}

// The L is a 2x2 square minus a 1x1 corner, area 4 - 1 = 3; its six corners give 6 - 2 = 4
// triangles. Every output vertex must keep the exact height z = 2.
TEST_F(Program, TriangulatesTheLShapeIntoFourTrianglesOfArea3) {
  const outcome o = run({"triangulate", "-a", kData + "/l_shape.wkt"});
  ASSERT_EQ(o.status, 0) << o.err;
  const wktGeometry g = parsed(o.out);
  EXPECT_EQ(g.type(), wktGeometry::MULTIPOLYGON);
  EXPECT_TRUE(g.hasZ());
  ASSERT_EQ(g.parts().size(), 4u);
  EXPECT_NEAR(totalArea(g), 3.0, 1e-12);
  for (const wktGeometry& t : g.parts()) {
    for (const pos3d& p : t.points()) EXPECT_EQ(p.z(), 2.0);
  }
}

// "-" makes the program read -a from standard input. With -o the result goes to the file, so
// stdout must stay empty. Layer 0 holds the 6 distinct corners, since the closing point repeats
// the first; layer 1 holds 4 triangles x 3 = 12 vertices.
TEST_F(Program, TheReadmeCommandDrawsTheTrianglesAndTheInput) {
  const std::string svg = path("l.svg");
  const outcome o = run({"triangulate", "-a", "-", "--format", "svg", "-o", svg},
                        "POLYGON Z ((0 0 2, 2 0 2, 2 1 2, 1 1 2, 1 2 2, 0 2 2, 0 0 2))\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "");
  const svgDocument doc(slurp(svg));
  ASSERT_TRUE(doc.wellFormed) << doc.error;
  ASSERT_EQ(doc.layers.size(), 2u);
  EXPECT_EQ(doc.layers[0].title, "input -a");
  EXPECT_EQ(doc.layers[0].vertices.size(), 6u);
  EXPECT_EQ(doc.layers[1].vertices.size(), 12u);
}

// [0,2]² and [1,3]² overlap in [1,2]², area 1. Each coordinate is compared with 1 or 2, chosen by
// which side of 1.5 it lies.
TEST_F(Program, IntersectsTwoOverlappingSquares) {
  const outcome o = run({"intersection", "-a", "POLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))", "-b",
                         "POLYGON ((1 1, 3 1, 3 3, 1 3, 1 1))"});
  ASSERT_EQ(o.status, 0) << o.err;
  const wktGeometry g = parsed(o.out);
  ASSERT_EQ(g.parts().size(), 1u);
  EXPECT_NEAR(totalArea(g), 1.0, 1e-12);
  for (const pos3d& p : g.parts()[0].points()) {
    EXPECT_NEAR(p.x(), p.x() < 1.5 ? 1.0 : 2.0, 1e-12);
    EXPECT_NEAR(p.y(), p.y() < 1.5 ? 1.0 : 2.0, 1e-12);
  }
  // Each square of the file against the second: areas 1 and 4, one a line.
  const outcome each = run({"intersection", "-a", kData + "/squares.wkt", "-b",
                            "POLYGON ((1 1, 3 1, 3 3, 1 3, 1 1))", "--format", "json"});
  ASSERT_EQ(each.status, 0) << each.err;
  std::istringstream lines(each.out);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    EXPECT_EQ(line.rfind("{\"wkt\":\"MULTIPOLYGON (((", 0), 0u) << line;
  }
  EXPECT_EQ(n, 2);
}

// Each row is a full command and its exact stdout, one line per input geometry. For example, (0 0,
// 0 1, 1 0) has shoelace sum -1, hence clockwise. The 1e200 triangle's area 0.5e400 overflows,
// printed as inf in text and null in JSON. The L's centroid is (4·1 - 1·1.5)/3 = 0.8333. Plane
// 0,0,2,1 matches 2z = 1, i.e. z = 0.5. Rotating (1,0) by 90° gives (0,1), then +10 gives (10,1).
// The bowtie's lobes cancel to area 0.
TEST_F(Program, OneResultALineForSeveralInputs) {
  struct row {
    std::vector<std::string> args;
    std::string out;
  };
  const std::string squares = kData + "/squares.wkt";
  const std::string l = kData + "/l_shape.wkt";
  const std::vector<row> rows = {
      {{"area", "-a", squares}, "4\n4\n"},
      {{"area", "-a", squares, "--format", "json"}, "{\"area\":4}\n{\"area\":4}\n"},
      {{"orientation", "-a", "POLYGON ((0 0, 0 1, 1 0, 0 0))"}, "clockwise\n"},
      {{"area", "-a", "POLYGON ((0 0, 1e200 0, 0 1e200, 0 0))"}, "inf\n"},
      {{"area", "-a", "POLYGON ((0 0, 1e200 0, 0 1e200, 0 0))", "--format", "json"},
       "{\"area\":null}\n"},
      {{"centroid", "-a", l}, "POINT Z (0.8333333333333334 0.8333333333333334 2)\n"},
      {{"contains", "-a", squares, "-b", "POINT (2 0.5)"}, "boundary\noutside\n"},
      {{"contains", "-a", l, "-b", "POINT Z (0.5 1.5 2)"}, "inside\n"},
      {{"contains", "-a", l, "-b", "POINT Z (1.5 1.5 2)"}, "outside\n"},
      {{"planefit", "-a", kData + "/plane_points.wkt"}, "a=0 b=0 c=1 d=2 mean_distance=0\n"},
      {{"section", "-a", "MULTIPOINT Z ((0 0 0), (1 1 1))", "--plane", "0,0,2,1"},
       "POLYGON Z ((1 1 0.5, 1 0 0.5, 0 0 0.5, 0 1 0.5, 1 1 0.5))\n"},
      {{"section", "-a", "POLYGON Z ((0 0 0, 4 0 0, 4 4 0, 0 4 0, 0 0 0))", "--plane", "2,0,0,2"},
       "MULTILINESTRING Z ((1 0 0, 1 4 0))\n"},
      {{"section", "-a", "POLYGON Z ((0 0 0, 4 0 0, 4 4 0, 0 4 0, 0 0 0))", "--plane", "0,0,1,3"},
       "MULTILINESTRING Z EMPTY\n"},
      {{"transform", "-a", "POINT (1 0)", "--rotate", "z,90", "--translate", "10,0,5"},
       "POINT (10 1)\n"},
      {{"transform", "-a", "POINT Z (1 2 3)", "--matrix", "2,0,0,1, 0,2,0,0, 0,0,2,0, 0,0,0,1"},
       "POINT Z (3 4 6)\n"},
      {{"hull", "-a", "POLYGON ((0 0, 4 0, 4 4, 2 1, 0 4, 0 0))"},
       "POLYGON ((0 0, 4 0, 4 4, 2 4, 0 4, 0 0))\n"},
      {{"minrect", "-a", l}, "POLYGON ((0 0, 0 2, 2 2, 2 0, 0 0)) area=4 angle=0\n"},
      {{"info", "-a", "POLYGON ((0 0, 2 2, 2 0, 0 2, 0 0))"},
       "kind=POLYGON z=false vertices=4 planar=true self_intersects=true "
       "orientation=counter-clockwise area=0\n"},
  };
  for (const row& r : rows) {
    // The joined command is only a label for SCOPED_TRACE, so a failure names its row; the
    // trailing space is harmless.
    std::string cmd;
    for (const std::string& a : r.args) cmd += a + " ";
    SCOPED_TRACE(cmd);
    const outcome o = run(r.args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, r.out);
  }
}

TEST_F(Program, BadInputGivesOneLineAndStatus2) {
  std::ofstream(path("huge.wkt")) << "POINT (1 2)\nPOINT (3 4)\nPOINT (5 6)\n";
  struct row {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<row> rows = {
      {{"area", "-a", kData + "/malformed.wkt"},
       "malformed.wkt: line 4, column 26: expected a number"},
      {{"area", "-a", "POLYGON ((0 0, 1 0, nan 1, 0 0))"},
       "-a: line 1, column 21: numbers must be finite"},
      {{"area", "-a", "POINT (1 2)"}, "line 1: area needs a POLYGON or MULTIPOLYGON, found POINT"},
      {{"frobnicate", "-a", "POINT (1 2)"}, "unknown operation 'frobnicate'"},
      {{"area"}, "area needs -a"},
      {{}, "no operation given"},
      {{"contains", "-a", "POLYGON ((0 0, 1 0, 0 1, 0 0))"}, "contains needs -b"},
      {{"area", "-a", path("missing.wkt")}, "cannot open"},
      {{"hull", "-a", "POINT (1 2)"}, "hull needs at least two vertices, found 1"},
      {{"section", "-a", "POLYGON Z ((0 0 0, 1 0 0, 0 1 0, 0 0 0))"}, "section needs --plane"},
      {{"section", "-a", "POINT Z (1 2 3)", "--plane", "0,0,nan,1"},
       "--plane: numbers must be finite"},
      {{"section", "-a", "POINT Z (1 2 3)", "--plane", "0,0,1"},
       "expected 4 comma-separated numbers"},
      {{"transform", "-a", "POINT (1 2)", "--rotate", "w,90"}, "--rotate: the axis"},
      {{"transform", "-a", "POINT (1 2)"}, "transform needs --matrix"},
      {{"area", "-a", "POINT (1 2)", "--format", "png"}, "--format"},
      {{"area", "-a", "POINT (1 2)", "--bogus"}, "--bogus"},
      {{"info", "-a", path("huge.wkt"), "--max-bytes", "20"},
       "line 2, column 9: input longer than the limit"},
      {{"intersection", "-a", kData + "/squares.wkt", "-b", kData + "/plane_points.wkt"},
       "intersection needs a POLYGON in -b, found MULTIPOINT Z"},
      {{"intersection", "-a", kData + "/l_shape.wkt", "-b", kData + "/squares.wkt"},
       "-b holds 2 geometries"},
  };
  for (const row& r : rows) {
    std::string cmd;
    for (const std::string& a : r.args) cmd += a + " ";
    SCOPED_TRACE(cmd);
    const outcome o = run(r.args);
    // Bad input must give status 2, nothing on stdout, and a single stderr line that starts with
    // the program prefix and contains the expected text.
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(r.message), std::string::npos) << o.err;
    EXPECT_EQ(o.err.rfind("zivuruv: error: ", 0), 0u) << o.err;
    // Must precede the next check: for an empty err, find gives npos and size() - 1 also wraps to
    // npos, so the one-line check would wrongly pass.
    ASSERT_FALSE(o.err.empty());
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
  }
}

// Status 1 marks input that parsed but could not be processed: a corner raised to z = 5 breaks
// planarity, 1e308 + 1e308 overflows, and three equal points fit no plane.
TEST_F(Program, FailureOnGoodInputGivesStatus1) {
  struct row {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<row> rows = {
      {{"triangulate", "-a", "POLYGON Z ((0 0 0, 1 0 0, 1 1 5, 0 1 0, 0 0 0))"},
       "triangulate failed: -a: line 1: the polygon cannot be triangulated"},
      {{"transform", "-a", "POINT (1e308 0)", "--translate", "1e308,0,0"}, "too large for doubles"},
      {{"planefit", "-a", "MULTIPOINT Z ((1 1 1), (1 1 1), (1 1 1))"}, "no plane fits 3 point(s)"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.args[0]);
    const outcome o = run(r.args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(r.message), std::string::npos) << o.err;
  }
}

TEST_F(Program, HelpListsEveryOperationAndTimeIsReported) {
  const outcome help = run({"--help"});
  ASSERT_EQ(help.status, 0);
  for (const char* op :
       {"area", "centroid", "orientation", "contains", "triangulate", "intersection", "hull",
        "minrect", "planefit", "section", "transform", "info"}) {
    // Each operation must appear at the start of a help line, indented by two spaces and followed
    // by a space, so a name that occurs only inside another word does not count.
    EXPECT_NE(help.out.find("\n  " + std::string(op) + " "), std::string::npos) << op;
  }
  // --time reports on stderr, so stdout still holds only the area 0.5 of the unit right triangle.
  const outcome timed = run({"area", "-a", "-", "--time"}, "POLYGON ((0 0, 1 0, 0 1, 0 0))");
  ASSERT_EQ(timed.status, 0);
  EXPECT_EQ(timed.out, "0.5\n");
  EXPECT_NE(timed.err.find("area took"), std::string::npos);
}

}  // namespace
