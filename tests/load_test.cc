// Loading the shared library registers its persistent types with the object
// store in a fixed order; unloading deregisters them all.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/objectstore.h"

namespace {

// Starting from an empty registry is a precondition: if anything in the process had already
// registered a type, the list below could not be compared as a whole, so the test stops at once.
TEST(LibraryLoad, RegistersTypesInOrderAndDeregistersOnUnload) {
  ASSERT_TRUE(os_pse::objectstore::registered_types().empty());

  // RTLD_NOW resolves every symbol during the load, so a missing symbol fails here and dlerror
  // reports it; RTLD_LOCAL keeps the library's symbols out of the global namespace.
  void* handle = dlopen(ZIVURUV_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();

  // The comparison uses ==, so both the order and the exact spelling of every name count,
  // including the container node names; adding, dropping or moving a registration means changing
  // this list.
  const std::vector<std::string> expected = {
      "segment2d",
      "pos2d",
      "vec2d",
      "line2d",
      "bbox2d",
      "pos3d",
      "vec3d",
      "trans3d",
      "translate3d",
      "position3point",
      "rotate3d",
      "scale3d",
      "mirror3d",
      "std::_List_nod<pos2d,Ostrel::Kivra::Core::DatabaseAllocator<pos2d> >::_Node",
      "std::_List_nod<pos3d,Ostrel::Kivra::Core::DatabaseAllocator<pos3d> >::_Node",
      "pVector<double>",
      "diagram3d",
      "diagram3d::diag_val",
      "line3d",
      "polygon3d",
      "triangle3d",
      "plane3d",
      "polygon2d",
      "bbox3d",
      "oriented_bbox3d",
      "locsys3d",
      "rotationField3d",
      "kvBoxRegion",
      "kvVector1",
      "kvVector2",
      "kvVector3",
      "kvVector6",
      "std::complex<double>",
      "kvComplexVector6",
      "kvIndex1",
      "kvIndex2",
      "kvIndex3",
      "kvWindow2",
      "kvWindow3",
      "kvMatrixNxN",
      "kvPointEvaluator",
      "massInfo3d",
      "forceMoment3d",
      "cylinder3d",
      "cylindrical3d",
      "spherical3d",
      "cartesian3d",
      "range2d",
      "sphere3d",
  };
  EXPECT_EQ(os_pse::objectstore::registered_types(), expected);

  // Deregistration is checked only after dlclose reports success, and an empty list then means
  // every type registered on load was removed.
  ASSERT_EQ(dlclose(handle), 0);
  EXPECT_TRUE(os_pse::objectstore::registered_types().empty());
}

}  // namespace
