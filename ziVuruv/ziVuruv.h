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
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/matrix2d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/position3point.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

// Plane geometry.
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/preparedPolygon2d.h"
#include "ziVuruv/plane/segment2d.h"

// Spatial geometry.
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/triangle3d.h"

// Numerical methods.
#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/numeric/kvMatrixTNxN.h"
#include "ziVuruv/numeric/pVector.h"

// Structural quantities.

#endif  // ZIVURUV_ZIVURUV_H_
