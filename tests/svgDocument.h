// Test helper: an SVG document parsed as XML (expat), with what the tests
// look at: the size, and per layer its title, colour, vertex dots and
// vertex numbers.

#ifndef ZIVURUV_TESTS_SVGDOCUMENT_H_
#define ZIVURUV_TESTS_SVGDOCUMENT_H_

#include <expat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Parsing happens once, in the constructor; the expat callbacks reach the object through the
// user-data pointer and fill the public fields, while the two private flags carry the parser's
// position from one callback to the next.
struct svgDocument {
  struct layer {
    std::string title;
    std::string colour;
    std::vector<std::pair<double, double>> vertices;
    // Counts text elements of class number inside the layer; their content is not kept.
    int numbers = 0;
  };

  explicit svgDocument(const std::string& svg) : text(svg) {
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &svgDocument::start, &svgDocument::end);
    XML_SetCharacterDataHandler(p, &svgDocument::chars);
    // The whole string goes in one call with the final flag set, so parsing finishes here; on an
    // error, the fields keep whatever was filled before the failing point.
    wellFormed = XML_Parse(p, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
    if (!wellFormed) {
      error = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at line " +
              std::to_string(XML_GetCurrentLineNumber(p));
    }
    XML_ParserFree(p);
  }

  std::string text;
  bool wellFormed = false;
  std::string error;
  std::string root;
  double width = 0.0;
  double height = 0.0;
  std::vector<layer> layers;

 private:
  // Expat passes attributes as a null-terminated array of name and value pairs; a missing
  // attribute gives an empty string, which atof reads as 0.
  static const char* attribute(const char** atts, const char* name) {
    for (int i = 0; atts[i] != nullptr; i += 2) {
      if (std::strcmp(atts[i], name) == 0) return atts[i + 1];
    }
    return "";
  }

  static void start(void* data, const char* name, const char** atts) {
    auto* d = static_cast<svgDocument*>(data);
    const std::string n = name;
    // Only the first start tag sets root, width and height; atof stops at a unit suffix, so
    // "100px" gives 100.
    if (d->root.empty()) {
      d->root = n;
      d->width = std::atof(attribute(atts, "width"));
      d->height = std::atof(attribute(atts, "height"));
    }
    // Vertices, numbers and titles always go to the latest layer; inLayer is cleared by any
    // closing g tag, including one nested inside the layer.
    if (n == "g" && std::string(attribute(atts, "class")) == "layer") {
      d->layers.emplace_back();
      d->layers.back().colour = attribute(atts, "fill");
      d->inLayer = true;
    } else if (d->inLayer && n == "circle" && std::string(attribute(atts, "class")) == "vertex") {
      d->layers.back().vertices.emplace_back(std::atof(attribute(atts, "cx")),
                                             std::atof(attribute(atts, "cy")));
    } else if (d->inLayer && n == "text" && std::string(attribute(atts, "class")) == "number") {
      ++d->layers.back().numbers;
    }
    // This is reset on every start tag, so a child element inside a title stops its text from
    // being collected.
    d->inTitle = d->inLayer && n == "title";
  }

  static void end(void* data, const char* name) {
    auto* d = static_cast<svgDocument*>(data);
    if (std::strcmp(name, "g") == 0) d->inLayer = false;
    d->inTitle = false;
  }

  // Expat may deliver one title's text in several pieces, which is why it is appended rather than
  // assigned.
  static void chars(void* data, const char* s, int len) {
    auto* d = static_cast<svgDocument*>(data);
    if (d->inTitle) d->layers.back().title.append(s, static_cast<std::size_t>(len));
  }

  bool inLayer = false;
  bool inTitle = false;
};

#endif  // ZIVURUV_TESTS_SVGDOCUMENT_H_
