// Copyright 2026 The ziVuruv Authors.
//
// operations.h
// -----------------------------------------------------------------------------
//
// The operations of the `zivuruv` program: each takes one geometry of A (and
// one of B where it needs a second operand) and gives a geometry, named
// values, or both. Input of the wrong kind is the caller's fault (bad
// input); an operation the library cannot carry out on good input fails.

#ifndef ZIVURUV_CLI_OPERATIONS_H_
#define ZIVURUV_CLI_OPERATIONS_H_

#include <string>
#include <vector>

#include "ziVuruv/io/wktGeometry.h"
#include "ziVuruv/transform/trans3d.h"

namespace zivuruv_cli {

// A named value of a result; `quoted` values are words, the others numbers
// or flags written as they are.
struct field {
  std::string key;
  std::string value;
  bool quoted;
};

struct result {
  bool hasGeometry = false;
  wktGeometry geometry;
  std::vector<field> fields;
};

// Settings from the command line that some operations need.
struct settings {
  bool hasPlane = false;
  double plane[4] = {0, 0, 0, 0};  // a*x + b*y + c*z = d
  bool hasTransform = false;
  trans3d transform;
};

enum class status { ok, badInput, failed };

struct operation {
  const char* name;
  const char* summary;
  bool available;
  bool needsB;
  // Runs on a (and b when needsB); on anything but ok, message says why.
  status (*run)(const wktGeometry& a, const wktGeometry* b, const settings& s, result& out,
                std::string& message);
};

// Every operation, in the order of the help text.
const std::vector<operation>& operations();

// The shortest text of v that reads back to v.
std::string number(double v);

}  // namespace zivuruv_cli

#endif  // ZIVURUV_CLI_OPERATIONS_H_
