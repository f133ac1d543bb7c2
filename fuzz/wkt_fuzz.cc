// Fuzz target of the well-known text reader: any bytes must be read or
// refused with a position inside the text, never crash; whatever is read must
// be written and read back to the same geometry and the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ziVuruv/io/wktReader.h"
#include "ziVuruv/io/wktWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<wktGeometry> all;
  wktError err;
  if (!wktReader::readAll(text, all, err)) {
    if (err.line < 1 || err.column < 1 || err.message.empty()) std::abort();
    if (!all.empty()) std::abort();
    return 0;
  }
  for (const wktGeometry& g : all) {
    const std::string once = wktWriter::write(g);
    wktGeometry back;
    if (!wktReader::read(once, back, err)) std::abort();
    if (!(back == g)) std::abort();
    if (wktWriter::write(back) != once) std::abort();
  }
  return 0;
}
