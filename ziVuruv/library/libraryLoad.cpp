// Copyright 2026 The ziVuruv Authors.
//
// Load and unload of the shared library: the type description of every
// persistent class is registered with the object store when the library is
// loaded, in the fixed order below, and deregistered in reverse order when it
// is unloaded. The global cartesian coordinate system lives from load to
// unload as well.

#include <complex>
#include <iterator>
#include <list>

#include "kivra/DatabaseAllocator.h"
#include "kivra/objectstore.h"
#include "ziVuruv/foundation/kvComplexVector6.h"
#include "ziVuruv/foundation/kvIndex1.h"
#include "ziVuruv/foundation/kvIndex2.h"
#include "ziVuruv/foundation/kvIndex3.h"
#include "ziVuruv/foundation/kvVector1.h"
#include "ziVuruv/foundation/kvVector2.h"
#include "ziVuruv/foundation/kvVector3.h"
#include "ziVuruv/foundation/kvVector6.h"
#include "ziVuruv/foundation/kvWindow2.h"
#include "ziVuruv/foundation/kvWindow3.h"
#include "ziVuruv/numeric/kvMatrixNxN.h"
#include "ziVuruv/numeric/pVector.h"
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/segment2d.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/range2d.h"
#include "ziVuruv/points/vec2d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/cylinder3d.h"
#include "ziVuruv/spatial/kvBoxRegion.h"
#include "ziVuruv/spatial/kvPointEvaluator.h"
#include "ziVuruv/spatial/line3d.h"
#include "ziVuruv/spatial/oriented_bbox3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"
#include "ziVuruv/spatial/sphere3d.h"
#include "ziVuruv/spatial/triangle3d.h"
#include "ziVuruv/structural/diagram3d.h"
#include "ziVuruv/structural/forceMoment3d.h"
#include "ziVuruv/structural/massInfo3d.h"
#include "ziVuruv/transform/cartesian3d.h"
#include "ziVuruv/transform/cylindrical3d.h"
#include "ziVuruv/transform/locsys3d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/position3point.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/rotationField3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/spherical3d.h"
#include "ziVuruv/transform/trans3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace ziVuruv_detail {

// Stands for the node of a persistent list of T: two links and the element.
template <class T>
struct ZIVURUV_API dbListNode {
  // Used only as a type argument below, for the typespecs of pos2d and pos3d list nodes.
  void* next;
  void* prev;
  T value;
};

}  // namespace ziVuruv_detail

using ziVuruv_detail::dbListNode;

namespace os_pse {

// Defines the_instance of os_ts<TYPE> as an explicit specialization initialized by
// make_typespec<TYPE>(NAME). Each type needs both a line here and an entry in kPersistentTypes,
// since LibraryLifetime initializes and deregisters only the typespecs listed there.
#define ZIVURUV_TYPESPEC(TYPE, NAME) \
  template <>                        \
  os_basic_typespec os_ts<TYPE>::the_instance = make_typespec<TYPE>(NAME)

// For most types the name string is the C++ spelling of the type itself.
ZIVURUV_TYPESPEC(segment2d, "segment2d");
ZIVURUV_TYPESPEC(pos2d, "pos2d");
ZIVURUV_TYPESPEC(vec2d, "vec2d");
ZIVURUV_TYPESPEC(line2d, "line2d");
ZIVURUV_TYPESPEC(bbox2d, "bbox2d");
ZIVURUV_TYPESPEC(pos3d, "pos3d");
ZIVURUV_TYPESPEC(vec3d, "vec3d");
ZIVURUV_TYPESPEC(trans3d, "trans3d");
ZIVURUV_TYPESPEC(translate3d, "translate3d");
ZIVURUV_TYPESPEC(position3point, "position3point");
ZIVURUV_TYPESPEC(rotate3d, "rotate3d");
ZIVURUV_TYPESPEC(scale3d, "scale3d");
ZIVURUV_TYPESPEC(mirror3d, "mirror3d");
// Here the name string differs from the C++ type: it spells the list node that dbListNode stands
// in for.
ZIVURUV_TYPESPEC(dbListNode<pos2d>,
                 "std::_List_nod<pos2d,Ostrel::Kivra::Core::DatabaseAllocator<pos2d> >::_Node");
ZIVURUV_TYPESPEC(dbListNode<pos3d>,
                 "std::_List_nod<pos3d,Ostrel::Kivra::Core::DatabaseAllocator<pos3d> >::_Node");
ZIVURUV_TYPESPEC(pVector<double>, "pVector<double>");
ZIVURUV_TYPESPEC(diagram3d, "diagram3d");
// A nested type is registered under its qualified name.
ZIVURUV_TYPESPEC(diagram3d::diag_val, "diagram3d::diag_val");
ZIVURUV_TYPESPEC(line3d, "line3d");
ZIVURUV_TYPESPEC(polygon3d, "polygon3d");
ZIVURUV_TYPESPEC(triangle3d, "triangle3d");
ZIVURUV_TYPESPEC(plane3d, "plane3d");
ZIVURUV_TYPESPEC(polygon2d, "polygon2d");
ZIVURUV_TYPESPEC(bbox3d, "bbox3d");
ZIVURUV_TYPESPEC(oriented_bbox3d, "oriented_bbox3d");
ZIVURUV_TYPESPEC(locsys3d, "locsys3d");
ZIVURUV_TYPESPEC(rotationField3d, "rotationField3d");
ZIVURUV_TYPESPEC(kvBoxRegion, "kvBoxRegion");
ZIVURUV_TYPESPEC(kvVector1, "kvVector1");
ZIVURUV_TYPESPEC(kvVector2, "kvVector2");
ZIVURUV_TYPESPEC(kvVector3, "kvVector3");
ZIVURUV_TYPESPEC(kvVector6, "kvVector6");
ZIVURUV_TYPESPEC(std::complex<double>, "std::complex<double>");
ZIVURUV_TYPESPEC(kvComplexVector6, "kvComplexVector6");
ZIVURUV_TYPESPEC(kvIndex1, "kvIndex1");
ZIVURUV_TYPESPEC(kvIndex2, "kvIndex2");
ZIVURUV_TYPESPEC(kvIndex3, "kvIndex3");
ZIVURUV_TYPESPEC(kvWindow2, "kvWindow2");
ZIVURUV_TYPESPEC(kvWindow3, "kvWindow3");
ZIVURUV_TYPESPEC(kvMatrixNxN, "kvMatrixNxN");
ZIVURUV_TYPESPEC(kvPointEvaluator, "kvPointEvaluator");
ZIVURUV_TYPESPEC(massInfo3d, "massInfo3d");
ZIVURUV_TYPESPEC(forceMoment3d, "forceMoment3d");
ZIVURUV_TYPESPEC(cylinder3d, "cylinder3d");
ZIVURUV_TYPESPEC(cylindrical3d, "cylindrical3d");
ZIVURUV_TYPESPEC(spherical3d, "spherical3d");
ZIVURUV_TYPESPEC(cartesian3d, "cartesian3d");
ZIVURUV_TYPESPEC(range2d, "range2d");
ZIVURUV_TYPESPEC(sphere3d, "sphere3d");

#undef ZIVURUV_TYPESPEC

}  // namespace os_pse

namespace {

using os_pse::os_ts;

// The registration order of the persistent types.
os_pse::os_basic_typespec* const kPersistentTypes[] = {
    &os_ts<segment2d>::the_instance,
    &os_ts<pos2d>::the_instance,
    &os_ts<vec2d>::the_instance,
    &os_ts<line2d>::the_instance,
    &os_ts<bbox2d>::the_instance,
    &os_ts<pos3d>::the_instance,
    &os_ts<vec3d>::the_instance,
    &os_ts<trans3d>::the_instance,
    &os_ts<translate3d>::the_instance,
    &os_ts<position3point>::the_instance,
    &os_ts<rotate3d>::the_instance,
    &os_ts<scale3d>::the_instance,
    &os_ts<mirror3d>::the_instance,
    &os_ts<dbListNode<pos2d>>::the_instance,
    &os_ts<dbListNode<pos3d>>::the_instance,
    &os_ts<pVector<double>>::the_instance,
    &os_ts<diagram3d>::the_instance,
    &os_ts<diagram3d::diag_val>::the_instance,
    &os_ts<line3d>::the_instance,
    &os_ts<polygon3d>::the_instance,
    &os_ts<triangle3d>::the_instance,
    &os_ts<plane3d>::the_instance,
    &os_ts<polygon2d>::the_instance,
    &os_ts<bbox3d>::the_instance,
    &os_ts<oriented_bbox3d>::the_instance,
    &os_ts<locsys3d>::the_instance,
    &os_ts<rotationField3d>::the_instance,
    &os_ts<kvBoxRegion>::the_instance,
    &os_ts<kvVector1>::the_instance,
    &os_ts<kvVector2>::the_instance,
    &os_ts<kvVector3>::the_instance,
    &os_ts<kvVector6>::the_instance,
    &os_ts<std::complex<double>>::the_instance,
    &os_ts<kvComplexVector6>::the_instance,
    &os_ts<kvIndex1>::the_instance,
    &os_ts<kvIndex2>::the_instance,
    &os_ts<kvIndex3>::the_instance,
    &os_ts<kvWindow2>::the_instance,
    &os_ts<kvWindow3>::the_instance,
    &os_ts<kvMatrixNxN>::the_instance,
    &os_ts<kvPointEvaluator>::the_instance,
    &os_ts<massInfo3d>::the_instance,
    &os_ts<forceMoment3d>::the_instance,
    &os_ts<cylinder3d>::the_instance,
    &os_ts<cylindrical3d>::the_instance,
    &os_ts<spherical3d>::the_instance,
    &os_ts<cartesian3d>::the_instance,
    &os_ts<range2d>::the_instance,
    &os_ts<sphere3d>::the_instance,
};

// Initializes each typespec in kPersistentTypes order when constructed and deregisters them in
// reverse when destroyed: segment2d is first in and last out, and sphere3d is last in and first
// out.
struct LibraryLifetime {
  LibraryLifetime() {
    // The array lists the same types in the same sequence as the ZIVURUV_TYPESPEC lines above; a
    // type left out of it would never be initialized here.
    for (os_pse::os_basic_typespec* t : kPersistentTypes) t->initialize();
  }
  ~LibraryLifetime() {
    // rbegin and rend on the built-in array walk it from the last entry to the first.
    for (auto it = std::rbegin(kPersistentTypes); it != std::rend(kPersistentTypes); ++it) {
      os_pse::objectstore::deregister_type(*it);
    }
  }
};

// A namespace-scope object: its constructor runs during static initialization, when the library is
// loaded. Its destructor runs during static destruction, in reverse order of construction relative
// to other static objects.
const LibraryLifetime g_lifetime;

}  // namespace

// The global coordinate system: built after the types are registered, so
// destroyed before they are deregistered.
cartesian3d cartesian3d::m_globalSystem;
