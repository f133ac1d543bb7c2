list(APPEND ZIVURUV_HEADERS
  ziVuruv/foundation/export.h
  ziVuruv/foundation/kvComplexVector6.h
  ziVuruv/foundation/kvFixedVector.h
  ziVuruv/foundation/kvFixedVector2.h
  ziVuruv/foundation/kvFixedVector3.h
  ziVuruv/foundation/kvFixedVector6.h
  ziVuruv/foundation/kvIndex1.h
  ziVuruv/foundation/kvIndex2.h
  ziVuruv/foundation/kvIndex3.h
  ziVuruv/foundation/kvVector1.h
  ziVuruv/foundation/kvVector2.h
  ziVuruv/foundation/kvVector3.h
  ziVuruv/foundation/kvVector6.h
  ziVuruv/foundation/kvModelTolerances.h
  ziVuruv/foundation/kvTolerant.h
  ziVuruv/foundation/kvTWindow2.h
  ziVuruv/foundation/kvTWindow3.h
  ziVuruv/foundation/kvWindex1.h
  ziVuruv/foundation/kvWindex2.h
  ziVuruv/foundation/kvWindex3.h
  ziVuruv/foundation/kvWindow.h
  ziVuruv/foundation/kvWindow1.h
  ziVuruv/foundation/kvWindow2.h
  ziVuruv/foundation/kvWindow3.h
  ziVuruv/foundation/ziVuruvBase.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/foundation/kvModelTolerances.cpp
  ziVuruv/foundation/ziVuruvBase.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/foundation/kvFixedVector_test.cc
  ziVuruv/foundation/kvModelTolerances_test.cc
  ziVuruv/foundation/kvTolerant_test.cc
  ziVuruv/foundation/kvWindow_test.cc
  ziVuruv/foundation/ziVuruvBase_test.cc
)
