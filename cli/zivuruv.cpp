// Copyright 2026 The ziVuruv Authors.
//
// zivuruv: runs one operation of the geometry library on geometries given as
// well-known text and prints the result as text, JSON lines or an SVG
// picture. Exit status 0 on success, 1 when the operation fails on good
// input, 2 for bad input or usage (one line on standard error).

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "operations.h"
#include "ziVuruv/io/svgWriter.h"
#include "ziVuruv/io/wktReader.h"
#include "ziVuruv/io/wktWriter.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/translate3d.h"

using namespace zivuruv_cli;

namespace {

// Used only to turn --rotate degrees into radians.
constexpr double kPi = 3.14159265358979323846;

// A fault of the input or the command line: exit status 2.
struct badInput {
  // The message is printed after "zivuruv: error: ", and the program exits with status 2.
  std::string message;
};

// One geometry of an operand and the line it came from.
struct operand {
  // lines runs parallel to geometries: lines[i] is the input line that geometries[i] came from,
  // and error messages quote it.
  std::vector<wktGeometry> geometries;
  std::vector<int> lines;
  std::string source;  // "-a", a file name or "standard input"
};

// Reads everything from in, up to limit bytes; past the limit, reports the
// line and column where it was reached.
std::string slurp(std::istream& in, std::size_t limit, const std::string& source) {
  std::string text;
  // Reads in 64 KiB blocks. gcount gives what each read actually delivered, including the short
  // last block at end of input.
  char buf[1 << 16];
  while (in) {
    in.read(buf, sizeof buf);
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit) {
      int line = 1;
      std::size_t lineStart = 0;
      for (std::size_t i = 0; i < limit; ++i) {
        if (text[i] == '\n') {
          ++line;
          lineStart = i + 1;
        }
      }
      throw badInput{source + ": line " + std::to_string(line) + ", column " +
                     std::to_string(limit - lineStart + 1) + ": input longer than the limit of " +
                     std::to_string(limit) + " bytes (see --max-bytes)"};
    }
  }
  return text;
}

// WKT text itself rather than a file name: it holds a parenthesis or ends in EMPTY.
bool looksLikeWkt(const std::string& s) {
  // Any '(' makes the text WKT. Otherwise the last five characters, uppercased, must read EMPTY:
  // "point empty" counts as text, "shapes.wkt" as a file name.
  if (s.find('(') != std::string::npos) return true;
  std::string tail = s.size() >= 5 ? s.substr(s.size() - 5) : s;
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == "EMPTY";
}

// Parses the geometries of text, one line at a time (several on a line are
// allowed; lines starting with '#' are comments).
operand parse(const std::string& text, const std::string& source) {
  operand op;
  op.source = source;
  std::size_t start = 0;
  int line = 1;
  // Using <= lets an empty text, or one ending in '\n', still visit a final empty line. The break
  // below ends the loop after the last line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view l(text.data() + start, end - start);
    // Blank lines, and lines whose first non-blank character is '#', are skipped but still counted
    // in line.
    const std::size_t first = l.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && l[first] != '#') {
      wktError err;
      const std::size_t before = op.geometries.size();
      if (!wktReader::readAll(l, op.geometries, err)) {
        throw badInput{source + ": line " + std::to_string(line) + ", column " +
                       std::to_string(err.column) + ": " + err.message};
      }
      // readAll appends to op.geometries, so the growth since before is the number read from this
      // line. Each of those gets this line's number, which keeps lines parallel to geometries.
      op.lines.insert(op.lines.end(), op.geometries.size() - before, line);
    }
    if (end == text.size()) break;
    start = end + 1;
    ++line;
  }
  return op;
}

operand load(const std::string& arg, const char* flag, std::size_t limit) {
  // Each path enforces limit: slurp for the two streams, a size check for inline text. Inline text
  // keeps the flag name as its source in messages.
  if (arg == "-") return parse(slurp(std::cin, limit, "standard input"), "standard input");
  if (looksLikeWkt(arg)) {
    if (arg.size() > limit) throw badInput{std::string(flag) + ": text longer than the limit"};
    return parse(arg, flag);
  }
  // Binary mode hands the bytes to parse unchanged.
  std::ifstream in(arg, std::ios::binary);
  if (!in)
    throw badInput{std::string(flag) + ": cannot open '" + arg + "' (neither a file nor WKT text)"};
  return parse(slurp(in, limit, arg), arg);
}

double parseNumber(const std::string& s, const std::string& option) {
  double v = 0.0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  while (b != e && std::isspace(static_cast<unsigned char>(*b))) ++b;
  while (e != b && std::isspace(static_cast<unsigned char>(e[-1]))) --e;
  // Surrounding blanks and one leading '+' are removed first. For example, " +2.5 " parses as 2.5,
  // while "2.5x" fails because r.ptr stops short of e.
  if (b != e && *b == '+') ++b;
  const std::from_chars_result r = std::from_chars(b, e, v);
  // b == e catches an argument that is blank or only a '+'.
  if (r.ec != std::errc() || r.ptr != e || b == e) {
    throw badInput{option + ": '" + s + "' is not a number"};
  }
  // from_chars also reads "inf" and "nan", so those are refused here.
  if (!std::isfinite(v)) throw badInput{option + ": numbers must be finite, found '" + s + "'"};
  return v;
}

std::vector<double> parseNumbers(const std::string& s, const std::string& option,
                                 std::size_t count) {
  std::vector<double> out;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) out.push_back(parseNumber(item, option));
  if (out.size() != count) {
    throw badInput{option + ": expected " + std::to_string(count) +
                   " comma-separated numbers, found " + std::to_string(out.size())};
  }
  return out;
}

trans3d rotation(const std::string& s) {
  std::vector<std::string> items;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) items.push_back(item);
  vec3d axis;
  // Two items name a coordinate axis, and four give the axis as numbers. The angle is always the
  // last item, in degrees: "z,90" turns by kPi / 2 about z.
  if (items.size() == 2) {
    if (items[0] == "x" || items[0] == "X")
      axis = vec3d(1, 0, 0);
    else if (items[0] == "y" || items[0] == "Y")
      axis = vec3d(0, 1, 0);
    else if (items[0] == "z" || items[0] == "Z")
      axis = vec3d(0, 0, 1);
    else
      throw badInput{"--rotate: the axis is x, y, z or three numbers, found '" + items[0] + "'"};
  } else if (items.size() == 4) {
    axis = vec3d(parseNumber(items[0], "--rotate"), parseNumber(items[1], "--rotate"),
                 parseNumber(items[2], "--rotate"));
    // A zero vector gives no direction to turn about.
    if (!(axis.length() > 0.0)) throw badInput{"--rotate: the axis must not be zero"};
  } else {
    throw badInput{"--rotate: expected axis,degrees or ax,ay,az,degrees"};
  }
  const double deg = parseNumber(items.back(), "--rotate");
  return rotate(axis, deg * kPi / 180.0);
}

// JSON string with the characters JSON requires escaped.
std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// True when every vertex has finite x, y and z. The caller uses it to report a result that
// overflowed on finite input.
bool finite(const wktGeometry& g) {
  std::vector<pos3d> pts;
  g.vertices(pts);
  for (const pos3d& p : pts) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return false;
  }
  return true;
}

// Reports an operation that failed on good input: exit status 1.
int failed(const std::string& op, const std::string& source, int line, const std::string& message) {
  // Writes one line to standard error; run returns the 1 as the exit status.
  std::cerr << "zivuruv: " << op << " failed: " << source << ": line " << line << ": " << message
            << "\n";
  return 1;
}

std::string helpFooter() {
  std::string s = "Operations:\n";
  for (const operation& op : operations()) {
    std::string name = op.name;
    // resize pads the name to 14 columns so the summaries line up. The longest name, intersection,
    // has 12 characters.
    name.resize(14, ' ');
    s += "  " + name + op.summary + "\n";
  }
  s +=
      "\nA and B are WKT text, a file of WKT (one geometry a line, '#' starts a comment line) or "
      "'-'\n"
      "for standard input. With several geometries in A the operation runs on each and prints one\n"
      "result a line; B holds one geometry, or as many as A (taken pairwise).\n"
      "Exit status: 0 done, 1 the operation failed on good input, 2 bad input or usage.\n"
      "Example: echo 'POLYGON ((0 0, 2 0, 2 1, 1 1, 1 2, 0 2, 0 0))' | zivuruv triangulate -a -\n";
  return s;
}

int run(int argc, char** argv) {
  CLI::App app{"zivuruv: runs one operation of the ziVuruv geometry library on well-known text"};
  app.footer(helpFooter());
  std::string opName;
  std::string a;
  std::string b;
  std::string format = "wkt";
  std::string output;
  std::string plane;
  std::string matrix;
  std::string translation;
  std::string rotate;
  bool numbers = false;
  bool ownPlane = false;
  bool timing = false;
  // 64 << 20 bytes is 64 MiB, used for each operand read.
  std::size_t maxBytes = 64u << 20;
  app.add_option("operation", opName, "the operation (see below)");
  app.add_option("-a", a, "first operand: WKT text, a file or - (standard input)");
  app.add_option("-b", b, "second operand, for contains and intersection");
  app.add_option("--format", format, "output: wkt (text), json (one object a line) or svg")
      ->check(CLI::IsMember({"wkt", "json", "svg"}));
  app.add_option("-o,--output", output, "write to this file instead of standard output");
  app.add_option("--plane", plane, "cutting plane a,b,c,d of a*x+b*y+c*z=d (section)");
  app.add_option("--matrix", matrix, "16 numbers, row by row, of the 4x4 matrix M: p' = M (p, 1)");
  app.add_option("--translate", translation, "translation x,y,z");
  app.add_option("--rotate", rotate, "rotation axis,degrees: axis x, y, z or ax,ay,az");
  app.add_flag("--numbers", numbers, "svg: number the vertices");
  app.add_flag("--own-plane", ownPlane,
               "svg: draw spatial input in its own plane, not projected on XY");
  app.add_flag("--time", timing, "print the operation's time (parsing excluded) on standard error");
  app.add_option("--max-bytes", maxBytes, "largest input accepted, in bytes (default 64 MiB)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    for (char& c : message) {
      if (c == '\n') c = ' ';
    }
    std::cerr << "zivuruv: error: " << message << "\n";
    return 2;
  }

  try {
    if (opName.empty()) throw badInput{"no operation given (see zivuruv --help)"};
    const operation* op = nullptr;
    for (const operation& o : operations()) {
      if (opName == o.name) op = &o;
    }
    if (op == nullptr) throw badInput{"unknown operation '" + opName + "' (see zivuruv --help)"};
    if (!op->available) throw badInput{opName + " is not yet available in this version"};
    if (a.empty()) throw badInput{opName + " needs -a"};
    if (op->needsB && b.empty()) throw badInput{opName + " needs -b"};
    // Standard input can only be read once.
    if (a == "-" && b == "-") throw badInput{"-a and -b cannot both read standard input"};

    settings s;
    if (!plane.empty()) {
      const std::vector<double> e = parseNumbers(plane, "--plane", 4);
      for (int i = 0; i < 4; ++i) s.plane[i] = e[i];
      s.hasPlane = true;
    }
    if (!matrix.empty()) {
      const std::vector<double> m = parseNumbers(matrix, "--matrix", 16);
      double cols[16];
      // The stored sequence is column by column.
      for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) cols[4 * c + r] = m[4 * r + c];
      }
      s.transform = trans3d(cols);
      s.hasTransform = true;
    }
    if (!rotate.empty()) {
      // Each later option is multiplied on the left of what came before. This gives the order in
      // the transform summary: --matrix, then --rotate, then --translate.
      s.transform = rotation(rotate) * s.transform;
      s.hasTransform = true;
    }
    if (!translation.empty()) {
      const std::vector<double> t = parseNumbers(translation, "--translate", 3);
      s.transform = translate(vec3d(t[0], t[1], t[2])) * s.transform;
      s.hasTransform = true;
    }

    // Every option has been checked before any input is read, so a bad option fails without
    // consuming standard input.
    const operand A = load(a, "-a", maxBytes);
    operand B;
    if (op->needsB) {
      B = load(b, "-b", maxBytes);
      // For example, three geometries in -a accept one or three in -b; two in -b is refused.
      if (B.geometries.size() != 1 && B.geometries.size() != A.geometries.size()) {
        throw badInput{"-b holds " + std::to_string(B.geometries.size()) +
                       " geometries: give one, or as many as -a (" +
                       std::to_string(A.geometries.size()) + ")"};
      }
    }

    std::vector<result> results(A.geometries.size());
    std::chrono::steady_clock::duration spent{};
    for (std::size_t i = 0; i < A.geometries.size(); ++i) {
      const wktGeometry* bg = nullptr;
      // A single B geometry is paired with every A geometry; otherwise B is taken index by index.
      if (op->needsB) bg = &B.geometries[B.geometries.size() == 1 ? 0 : i];
      std::string message;
      // Only the operation itself is timed; loading and parsing happened above.
      const auto t0 = std::chrono::steady_clock::now();
      const status st = op->run(A.geometries[i], bg, s, results[i], message);
      spent += std::chrono::steady_clock::now() - t0;
      // The first geometry that fails or overflows stops the whole run, and nothing is printed for
      // the geometries before it.
      if (st == status::ok && results[i].hasGeometry && !finite(results[i].geometry)) {
        message = "the result's coordinates are too large for doubles";
        return failed(opName, A.source, A.lines[i], message);
      }
      if (st != status::ok) {
        const std::string where = A.source + ": line " + std::to_string(A.lines[i]) + ": ";
        // Bad input from an operation gets the source and line prefixed and exits 2. Other
        // failures exit 1 through failed.
        if (st == status::badInput) throw badInput{where + message};
        return failed(opName, A.source, A.lines[i], message);
      }
    }
    if (timing) {
      std::fprintf(stderr, "zivuruv: %s took %.3f ms\n", opName.c_str(),
                   std::chrono::duration<double, std::milli>(spent).count());
    }

    std::string text;
    if (format == "svg") {
      svgWriter svg;
      svg.vertexNumbers(numbers);
      svg.ownPlane(ownPlane);
      // The inputs are drawn as their own layers, -b only when the operation uses it, and the
      // result geometries go into one layer on top.
      svg.addLayer("input -a", A.geometries);
      if (op->needsB) svg.addLayer("input -b", B.geometries);
      std::vector<wktGeometry> drawn;
      std::string caption;
      for (const result& r : results) {
        if (r.hasGeometry) drawn.push_back(r.geometry);
        for (const field& f : r.fields) {
          if (!caption.empty()) caption += ' ';
          caption += f.key + "=" + f.value;
        }
      }
      if (!drawn.empty()) svg.addLayer("result of " + opName, drawn);
      // A caption longer than 200 characters is cut to 200 and marked with "...".
      if (caption.size() > 200) caption = caption.substr(0, 200) + "...";
      if (!caption.empty()) svg.caption(opName + ": " + caption);
      text = svg.write();
    } else {
      for (const result& r : results) {
        if (format == "json") {
          text += '{';
          bool first = true;
          if (r.hasGeometry) {
            text += "\"wkt\":" + jsonString(wktWriter::write(r.geometry));
            first = false;
          }
          for (const field& f : r.fields) {
            if (!first) text += ',';
            first = false;
            // JSON has no infinities and no NaN.
            const bool isNumber = !f.quoted && f.value != "true" && f.value != "false";
            const bool finiteNumber =
                !isNumber || std::isfinite(std::strtod(f.value.c_str(), nullptr));
            text += jsonString(f.key) + ":" +
                    (f.quoted       ? jsonString(f.value)
                     : finiteNumber ? f.value
                                    : std::string("null"));
          }
          text += "}\n";
        } else {
          std::string line;
          if (r.hasGeometry) line = wktWriter::write(r.geometry);
          for (const field& f : r.fields) {
            if (!line.empty()) line += ' ';
            // A result that is one field and no geometry prints just the value; otherwise each
            // field is key=value after the WKT.
            line += r.fields.size() == 1 && !r.hasGeometry ? f.value : f.key + "=" + f.value;
          }
          text += line + "\n";
        }
      }
    }
    if (output.empty()) {
      std::cout << text << std::flush;
      // The stream state is checked after flush, so a failed write to standard output is reported
      // rather than lost.
      if (!std::cout) throw badInput{"cannot write to standard output"};
    } else {
      std::ofstream out(output, std::ios::binary);
      out << text;
      // Closing first makes any error from writing out the buffer show in the stream state checked
      // next.
      out.close();
      if (!out) throw badInput{"cannot write '" + output + "'"};
    }
    return 0;
  } catch (const badInput& e) {
    std::cerr << "zivuruv: error: " << e.message << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << "zivuruv: error: out of memory (input too large)\n";
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
