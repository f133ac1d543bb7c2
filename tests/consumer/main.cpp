// A program outside the library's build that uses the installed package.
#include <cstdio>

#include "ziVuruv/ziVuruv.h"

int main() {
  const pos3d a(0, 0, 0);
  const pos3d b(0.5e-6, 0.0, 0.0);
  const vec3d n = vec3d(1, 2, 2).normalise();
  if (!a.isEqual(b) || !n.isNormalised()) return 1;
  if (os_pse::objectstore::registered_types().empty()) return 2;
  std::printf("consumer ok: accuracy %g\n", ziVuruvBase::accuracy());
  return 0;
}
