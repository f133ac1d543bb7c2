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
#include "ziVuruv/foundation/kvComplexVector6.h"
#include "ziVuruv/foundation/kvFixedVector.h"
#include "ziVuruv/foundation/kvFixedVector2.h"
#include "ziVuruv/foundation/kvFixedVector3.h"
#include "ziVuruv/foundation/kvFixedVector6.h"
#include "ziVuruv/foundation/kvIndex1.h"
#include "ziVuruv/foundation/kvIndex2.h"
#include "ziVuruv/foundation/kvIndex3.h"
#include "ziVuruv/foundation/kvVector1.h"
#include "ziVuruv/foundation/kvVector2.h"
#include "ziVuruv/foundation/kvVector3.h"
#include "ziVuruv/foundation/kvVector6.h"
#include "ziVuruv/foundation/kvModelTolerances.h"
#include "ziVuruv/foundation/kvTolerant.h"
#include "ziVuruv/foundation/kvTWindow2.h"
#include "ziVuruv/foundation/kvTWindow3.h"
#include "ziVuruv/foundation/kvWindex1.h"
#include "ziVuruv/foundation/kvWindex2.h"
#include "ziVuruv/foundation/kvWindex3.h"
#include "ziVuruv/foundation/kvWindow.h"
#include "ziVuruv/foundation/kvWindow1.h"
#include "ziVuruv/foundation/kvWindow2.h"
#include "ziVuruv/foundation/kvWindow3.h"
#include "ziVuruv/foundation/ziVuruvBase.h"

// Points and vectors.
#include "ziVuruv/points/coord2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/points/vec2d.h"
#include "ziVuruv/points/vec3d.h"

// Transformations.
#include "ziVuruv/transform/cartesian3d.h"
#include "ziVuruv/transform/coordsys3d.h"
#include "ziVuruv/transform/cylindrical3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/matrix2d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/position3point.h"
#include "ziVuruv/transform/projectionOnPlane.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/rotationField3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/spherical3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

// Plane geometry.
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/circularArc2d.h"
#include "ziVuruv/plane/ellipticArc2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/polygon2dConvexHull.h"
#include "ziVuruv/plane/profile2d.h"
#include "ziVuruv/plane/preparedPolygon2d.h"
#include "ziVuruv/plane/segment2d.h"

// Spatial geometry.
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/bilinearSurface.h"
#include "ziVuruv/spatial/cylinder3d.h"
#include "ziVuruv/spatial/kvBoxRegion.h"
#include "ziVuruv/spatial/kvGeometryEvaluator_0d.h"
#include "ziVuruv/spatial/kvGeometryRegion.h"
#include "ziVuruv/spatial/kvPointEvaluator.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/oriented_bbox3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/sphere3d.h"
#include "ziVuruv/spatial/triangle3d.h"

// Numerical methods.
#include "ziVuruv/numeric/curve3d.h"
#include "ziVuruv/numeric/ellipticArc3d.h"
#include "ziVuruv/numeric/kvJacobi.h"
#include "ziVuruv/numeric/kvLinearPolynomial.h"
#include "ziVuruv/numeric/kvMath.h"
#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/numeric/kvMatrixTNxN.h"
#include "ziVuruv/numeric/kvNewtonPolynomial.h"
#include "ziVuruv/numeric/kvPolynomial.h"
#include "ziVuruv/numeric/pVector.h"

// Structural quantities.
#include "ziVuruv/structural/diagram3d.h"
#include "ziVuruv/structural/forceMoment3d.h"
#include "ziVuruv/structural/massInfo3d.h"

#endif  // ZIVURUV_ZIVURUV_H_
