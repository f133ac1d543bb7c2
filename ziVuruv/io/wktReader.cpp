// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/io/wktReader.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Only the six ASCII white-space characters count, whatever the locale, so any other byte between
// tokens is a fault.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Upper-cases ASCII letters only; keyword() uses it so that kind names and the Z, M, ZM and EMPTY
// tags match in any case.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A number may start here.
bool startsNumber(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.'; }

// Recursive descent over the text; the first fault ends the read.
class parser {
 public:
  // begin_ stays fixed while p_ moves, so fail() can count lines from the start of the text;
  // error_ refers to the caller's wktError, which must outlive the parser.
  parser(std::string_view text, wktError& error)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), error_(error) {}

  // Moves p_ past white space as a side effect, so trailing blanks and line ends count as the end;
  // read() and readAll() rely on this between geometries.
  bool atEnd() {
    skipSpace();
    return p_ == end_;
  }

  // geometry := KIND [Z] (EMPTY | body)
  bool geometry(wktGeometry& g, int depth) {
    skipSpace();
    const char* at = p_;
    std::string word = keyword();
    if (word.empty()) return fail(at, "expected a geometry kind such as POINT or POLYGON");
    wktGeometry::kind k;
    if (!kindOf(word, k)) {
      if (word.size() > 40) word = word.substr(0, 40) + "...";
      return fail(at, "unknown geometry kind '" + word + "'");
    }
    // The word after the kind is Z, EMPTY, or nothing because a '(' follows. Z sets tagged and
    // makes the next word the real tag: POINT Z EMPTY reads POINT, Z, then EMPTY, while POINT (1
    // 2) gets an empty tag.
    bool tagged = false;
    skipSpace();
    at = p_;
    std::string tag = keyword();
    if (tag == "Z") {
      tagged = true;
      skipSpace();
      at = p_;
      tag = keyword();
    } else if (tag == "M" || tag == "ZM") {
      return fail(at, "M coordinates are not supported");
    }
    // g is replaced before the body is read so that body() can dispatch on g.type() and build
    // members with g.hasZ(); read() passes a local here, so a failure below never reaches the
    // caller's output.
    g = wktGeometry(k, tagged);
    if (tag == "EMPTY") return true;
    if (!tag.empty()) {
      if (tag.size() > 40) tag = tag.substr(0, 40) + "...";
      return fail(at, "expected '(' or EMPTY, found '" + tag + "'");
    }
    // A collection takes no dims: each member goes back through geometry() and fixes its own
    // count, so POINT (1 2) and a three-number LINESTRING can share one collection.
    if (k == wktGeometry::GEOMETRYCOLLECTION) return collection(g, depth);
    // 0 means not yet known; the first position read sets it to 2 or 3, and every later position
    // of this geometry must match it.
    int dims = tagged ? 3 : 0;
    if (!body(g, dims)) return false;
    // Without a Z tag, three numbers still give a z geometry: for POINT (1 2 3) dims ends at 3,
    // and the flag is set here, after the body and any members were read.
    if (dims == 3 && !tagged) g.setZ(true);
    return true;
  }

  bool fail(const char* at, const std::string& message) {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* q = begin_; q < at; ++q) {
      if (*q == '\n') {
        ++line;
        lineStart = q + 1;
      }
    }
    error_.line = line;
    error_.column = static_cast<int>(at - lineStart) + 1;
    error_.message = message;
    return false;
  }

  // The cursor, which read() uses to report trailing text where the geometry ended.
  const char* here() const { return p_; }

 private:
  void skipSpace() {
    while (p_ != end_ && isSpace(*p_)) ++p_;
  }

  // A run of letters, upper-cased; empty when none starts here.
  std::string keyword() {
    // Stops at the first non-letter, so POINT( yields POINT and leaves p_ at '('; a digit or '_'
    // ends a word.
    std::string w;
    while (p_ != end_ && isLetter(*p_)) w += upper(*p_++);
    return w;
  }

  // The text from p_ for a message: the next few characters, or "the end".
  std::string found() const {
    // Always shows the first character, even punctuation such as ')', then continues only over
    // letters and digits while the quoted text is under 13 bytes; bytes outside printable ASCII
    // appear as \x and two hex digits.
    if (p_ == end_) return "the end of the text";
    std::string s = "'";
    const char* q = p_;
    while (q != end_ && s.size() < 13 && (isLetter(*q) || isDigit(*q) || q == p_)) {
      const unsigned char c = static_cast<unsigned char>(*q++);
      if (c >= 0x20 && c < 0x7f) {
        s += static_cast<char>(c);
      } else {
        s += "\\x";
        s += "0123456789abcdef"[c >> 4];
        s += "0123456789abcdef"[c & 15];
      }
    }
    return s + "'";
  }

  // Tries each kind from POINT to GEOMETRYCOLLECTION by its name(), so the match depends on those
  // kinds being consecutive enumerators and on name() giving the upper-case form that keyword()
  // produces.
  static bool kindOf(const std::string& w, wktGeometry::kind& k) {
    for (int i = wktGeometry::POINT; i <= wktGeometry::GEOMETRYCOLLECTION; ++i) {
      if (w == wktGeometry::name(static_cast<wktGeometry::kind>(i))) {
        k = static_cast<wktGeometry::kind>(i);
        return true;
      }
    }
    return false;
  }

  bool expect(char c) {
    skipSpace();
    if (p_ != end_ && *p_ == c) {
      ++p_;
      return true;
    }
    // The fault is placed at the character found, after the white space skipped above.
    return fail(p_, std::string("expected '") + c + "', found " + found());
  }

  // After a list item: true and *more set for ',' or ')'.
  bool separator(bool& more) {
    // Consumes the ',' or ')' itself, so list loops end on ')' with no separate expect(')'). After
    // a trailing comma, as in LINESTRING (0 0, 1 1,), more stays true and the next position fails
    // at ')'.
    skipSpace();
    if (p_ != end_ && (*p_ == ',' || *p_ == ')')) {
      more = *p_++ == ',';
      return true;
    }
    return fail(p_, "expected ',' or ')', found " + found());
  }

  // An EMPTY keyword in place of a member.
  bool emptyMember() {
    // p_ is put back when the word is not EMPTY, so a member kind such as POINT in a collection is
    // still there for geometry() to read.
    skipSpace();
    const char* save = p_;
    if (keyword() == "EMPTY") return true;
    p_ = save;
    return false;
  }

  bool number(double& v) {
    skipSpace();
    const char* start = p_;
    // A word in place of a number is refused. nan, inf and infinity in any case get their own
    // message; p_ is put back so found() quotes the word.
    if (p_ != end_ && isLetter(*p_)) {
      const std::string w = keyword();
      p_ = start;
      if (w == "NAN" || w == "INF" || w == "INFINITY") {
        return fail(start, "numbers must be finite, found '" + w + "'");
      }
      return fail(start, "expected a number, found " + found());
    }
    const char* q = p_;
    bool negative = false;
    // The sign is noted for the underflow case below. The scan then counts all digits, the digits
    // before the point, and in leadingZeros the index of the first non-zero digit, which stays -1
    // when every digit is 0.
    if (q != end_ && (*q == '+' || *q == '-')) negative = *q++ == '-';
    int intDigits = 0;
    int leadingZeros = -1;  // position of the first non-zero digit
    int count = 0;
    bool point = false;
    for (; q != end_; ++q) {
      if (isDigit(*q)) {
        if (leadingZeros < 0 && *q != '0') leadingZeros = count;
        ++count;
        if (!point) ++intDigits;
      } else if (*q == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    // No digit at all, as for a lone '-', '.' or ')'. A signed word such as -inf is quoted whole
    // as not finite; anything else is a missing number.
    if (count == 0) {
      if (q != end_ && isLetter(*q)) {
        p_ = q;
        const std::string w = keyword();
        if (w == "NAN" || w == "INF" || w == "INFINITY") {
          return fail(start, "numbers must be finite, found '" + std::string(start, p_) + "'");
        }
      }
      p_ = start;
      return fail(start, "expected a number, found " + found());
    }
    long long exponent = 0;
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      ++q;
      bool negExp = false;
      if (q != end_ && (*q == '+' || *q == '-')) negExp = *q++ == '-';
      if (q == end_ || !isDigit(*q)) return fail(start, "malformed number exponent");
      for (; q != end_ && isDigit(*q); ++q) {
        // Past 1e9 the exponent stops growing, which keeps the long long from overflowing while
        // still lying far outside any double's range.
        if (exponent < 1000000000) exponent = exponent * 10 + (*q - '0');
      }
      if (negExp) exponent = -exponent;
    }
    // A number must end at white space or punctuation, so 1x, a second '.', or a sign glued on as
    // in 2-3 is refused at that character.
    if (q != end_ && (isLetter(*q) || *q == '.' || *q == '+' || *q == '-')) {
      return fail(q, "unexpected character in a number");
    }
    // from_chars takes no '+' sign.
    const char* from = (*start == '+') ? start + 1 : start;
    // from_chars parses exactly [from, q) as scanned; its result_out_of_range covers both
    // underflow and overflow.
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(from, q, value);
    if (r.ec == std::errc::result_out_of_range) {
      // Below the smallest subnormal reads as zero; beyond the largest double
      // is refused. The decimal exponent of the leading digit tells which.
      const long long magnitude = intDigits - leadingZeros + exponent;
      // magnitude is one more than the decimal exponent of the first non-zero digit. -0.1e310
      // gives 1 - 1 + 310 = 310 and is refused; 1e-400 gives 1 - 0 - 400 = -399 and reads as zero.
      if (leadingZeros >= 0 && magnitude > 0) {
        return fail(start, "number out of the double range");
      }
      // Underflow keeps the sign, so -1e-400 reads as -0.
      value = negative ? -0.0 : 0.0;
    } else if (r.ec != std::errc() || r.ptr != q) {
      return fail(start, "malformed number");
    }
    // p_ moves only on success, so each fault above is reported from the number's start or the
    // offending character.
    p_ = q;
    v = value;
    return true;
  }

  // position := number number [number]; dims is 2 or 3 once known.
  bool position(pos3d& p, int& dims) {
    // Reads two numbers, then a third only when the next character could begin a number; a fourth
    // is refused, and a 2D position keeps z at 0. In LINESTRING (0 0, 1 1 1) the first position
    // fixes dims at 2, so the second fails at its start, column 18.
    skipSpace();
    const char* at = p_;
    double c[3] = {0.0, 0.0, 0.0};
    if (!number(c[0]) || !number(c[1])) return false;
    skipSpace();
    int n = 2;
    if (p_ != end_ && startsNumber(*p_)) {
      if (!number(c[2])) return false;
      n = 3;
      skipSpace();
      if (p_ != end_ && startsNumber(*p_)) {
        return fail(p_, "a position has at most three numbers (M coordinates are not supported)");
      }
    }
    if (dims == 0) dims = n;
    if (n != dims) {
      return fail(at, "expected " + std::to_string(dims) + " numbers in a position, found " +
                          std::to_string(n));
    }
    p = pos3d(c[0], c[1], c[2]);
    return true;
  }

  // '(' position {',' position} ')'
  bool positions(std::vector<pos3d>& pts, int& dims) {
    // At least one position is required: () fails with expected a number.
    if (!expect('(')) return false;
    bool more = true;
    while (more) {
      pos3d p;
      if (!position(p, dims)) return false;
      pts.push_back(p);
      if (!separator(more)) return false;
    }
    return true;
  }

  // Reads a single ring inside two levels of parentheses and stores it open. The last position
  // must equal the first and is then dropped, so POLYGON ((5 5, 5 5)) keeps one vertex and the
  // writer adds the copy back.
  bool polygonBody(wktGeometry& g, int& dims) {
    if (!expect('(')) return false;
    skipSpace();
    const char* ringAt = p_;
    std::vector<pos3d> pts;
    if (!positions(pts, dims)) return false;
    if (pts.size() < 2) return fail(ringAt, "a ring needs at least two positions");
    const pos3d& a = pts.front();
    const pos3d& b = pts.back();
    // Exact comparison of x, y and z; a 2D ring compares z values of 0, and -0 equals 0 here.
    if (!(a.x() == b.x() && a.y() == b.y() && a.z() == b.z())) {
      return fail(ringAt, "the ring is not closed: its last position differs from its first");
    }
    pts.pop_back();
    g = wktGeometry(wktGeometry::POLYGON, g.hasZ(), std::move(pts));
    skipSpace();
    // A comma after the first ring means a second ring, which is refused at that comma.
    if (p_ != end_ && *p_ == ',') {
      return fail(p_, "polygons with holes are not supported (only the outer ring)");
    }
    return expect(')');
  }

  // Simple kinds read their positions directly. Multi kinds loop over members built with
  // memberKind() and the container's z flag and read through this same function. dims is shared by
  // all members, so every member must have the same number count.
  bool body(wktGeometry& g, int& dims) {
    switch (g.type()) {
      case wktGeometry::POINT: {
        if (!expect('(')) return false;
        pos3d p;
        if (!position(p, dims)) return false;
        g.add(p);
        return expect(')');
      }
      case wktGeometry::LINESTRING: {
        std::vector<pos3d> pts;
        if (!positions(pts, dims)) return false;
        g = wktGeometry(wktGeometry::LINESTRING, g.hasZ(), std::move(pts));
        return true;
      }
      case wktGeometry::POLYGON:
        return polygonBody(g, dims);
      default:
        break;
    }
    // A multi kind: members of the simple kind, or EMPTY.
    if (!expect('(')) return false;
    bool more = true;
    while (more) {
      wktGeometry m(g.memberKind(), g.hasZ());
      if (!emptyMember()) {
        skipSpace();
        // A MULTIPOINT member may be a bare position, as in MULTIPOINT (1 2, 3 4). Any other
        // member goes to body(), which expects its own '(', so MULTIPOLYGON ((0 0, ...)) fails at
        // the first number, at column 16.
        if (g.type() == wktGeometry::MULTIPOINT && (p_ == end_ || *p_ != '(')) {
          pos3d p;
          if (!position(p, dims)) return false;
          m.add(p);
        } else if (!body(m, dims)) {
          return false;
        }
      }
      // An EMPTY member is added as the empty geometry built above.
      g.add(m);
      if (!separator(more)) return false;
    }
    return true;
  }

  bool collection(wktGeometry& g, int depth) {
    // depth is 0 for the outermost geometry and grows by one per nested collection. A collection
    // at depth maxDepth is refused before its '(' is read: with the 20-byte GEOMETRYCOLLECTION (
    // repeated, the 33rd copy fails at column 660.
    if (depth >= wktReader::maxDepth) return fail(p_, "geometry collections nested too deeply");
    if (!expect('(')) return false;
    bool more = true;
    while (more) {
      wktGeometry m;
      skipSpace();
      const char* at = p_;
      // A bare EMPTY cannot stand for a member because geometry() needs a kind; GEOMETRYCOLLECTION
      // EMPTY as a member is accepted.
      if (emptyMember()) return fail(at, "a collection member needs its kind");
      if (!geometry(m, depth + 1)) return false;
      g.add(m);
      if (!separator(more)) return false;
    }
    return true;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  wktError& error_;
};

}  // namespace

std::string wktError::text() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

bool wktReader::read(std::string_view text, wktGeometry& out, wktError& error) {
  // The parse goes into a local geometry, which is moved into out only when it succeeded and
  // nothing but white space follows it.
  parser ps(text, error);
  wktGeometry g;
  if (!ps.geometry(g, 0)) return false;
  if (!ps.atEnd()) return ps.fail(ps.here(), "unexpected text after the geometry");
  out = std::move(g);
  return true;
}

bool wktReader::readAll(std::string_view text, std::vector<wktGeometry>& out, wktError& error) {
  // Geometries go into a local vector and reach out only after the whole text has been read.
  // Between them only white space is skipped, so none is required. Text of white space alone
  // succeeds and appends nothing.
  parser ps(text, error);
  std::vector<wktGeometry> all;
  while (!ps.atEnd()) {
    all.emplace_back();
    if (!ps.geometry(all.back(), 0)) return false;
  }
  out.insert(out.end(), std::make_move_iterator(all.begin()), std::make_move_iterator(all.end()));
  return true;
}
