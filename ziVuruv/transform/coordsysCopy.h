// Copyright 2026 The ziVuruv Authors.
//
// coordsysCopy.h (internal)
// -----------------------------------------------------------------------------
//
// The one way the coordinate systems copy themselves for `clone`: persistent
// copies are made under the program's storage strategy (whose allocation is
// noexcept: null storage constructs nothing and gives null), transient ones
// with plain `new`.

#ifndef ZIVURUV_TRANSFORM_COORDSYSCOPY_H_
#define ZIVURUV_TRANSFORM_COORDSYSCOPY_H_

#include <new>
#include <typeinfo>

#include "kivra/kvProgram.h"
#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/transform/coordsys3d.h"

namespace ziVuruv_detail {

// A copy of the system s, persistent or not.
template <class System>
coordsys3d* copySystem(const System& s, bool persistent) {
  if (persistent) return new (kvProgram::program().strategy(), typeid(System)) System(s);
  return new System(s);
}

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_TRANSFORM_COORDSYSCOPY_H_
