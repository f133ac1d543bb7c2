// Demo: tolerant comparison of points and vectors.
#include <cstdio>

#include "ziVuruv/ziVuruv.h"

int main() {
  std::printf("ziVuruv demo: accuracy %g\n", ziVuruvBase::accuracy());
  const pos3d a(1.0, 2.0, 3.0);
  const pos3d b(1.0 + 4e-7, 2.0, 3.0 - 4e-7);
  std::printf("(1, 2, 3) and (1+4e-7, 2, 3-4e-7) are %s\n", a.isEqual(b) ? "equal" : "different");
  const vec3d u(1, 0, 0);
  std::printf("(1,0,0) parallel to (-2,0,0): %s\n", u.isParallel(vec3d(-2, 0, 0)) ? "yes" : "no");
  return 0;
}
