// Copyright 2026 The ziVuruv Authors.
//
// ziVuruv.h
// -----------------------------------------------------------------------------
//
// Includes every public header of the library.

#ifndef ZIVURUV_ZIVURUV_H_
#define ZIVURUV_ZIVURUV_H_

// Host platform.
#include "kivra/DatabaseAllocator.h"
#include "kivra/DatabaseHandle.h"
#include "kivra/List.h"
#include "kivra/ListOf.h"
#include "kivra/Vector.h"
#include "kivra/kvProgram.h"
#include "kivra/objectstore.h"
#include "kivra/stxStrategyInterface.h"

// Foundation.
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

// Points and vectors.
#include "ziVuruv/points/coord2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/points/vec2d.h"
#include "ziVuruv/points/vec3d.h"

// Transformations.

// Plane geometry.
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/segment2d.h"

// Spatial geometry.

// Numerical methods.

// Structural quantities.

#endif  // ZIVURUV_ZIVURUV_H_
