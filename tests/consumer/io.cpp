// A program outside the library's build that uses the installed text library
// only: linked with --as-needed it depends on the geometry library solely
// through the text library, which must find it by its own run path.
#include "ziVuruv/io/io.h"

#include <cstdio>
#include <string>

int main() {
  wktGeometry g;
  wktError err;
  if (!wktReader::read("POLYGON Z ((0 0 2, 2 0 2, 0 2 2, 0 0 2))", g, err)) return 1;
  if (g.type() != wktGeometry::POLYGON || g.vertexCount() != 3 || g.points()[2].y() != 2.0)
    return 2;
  const std::string text = wktWriter::write(wktGeometry(pos2d(0.1, -0.0)));
  if (text != "POINT (0.1 -0)") return 3;
  std::printf("io consumer ok: %s\n", text.c_str());
  return 0;
}
