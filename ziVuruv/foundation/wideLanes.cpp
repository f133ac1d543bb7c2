// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/foundation/wideLanes.h"

namespace ziVuruv_detail {

bool detectWideLanes() {
#if ZIVURUV_WIDE_LANES
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace ziVuruv_detail
