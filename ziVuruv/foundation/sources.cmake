list(APPEND ZIVURUV_HEADERS
  ziVuruv/foundation/export.h
  ziVuruv/foundation/kvModelTolerances.h
  ziVuruv/foundation/kvTolerant.h
  ziVuruv/foundation/ziVuruvBase.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/foundation/kvModelTolerances.cpp
  ziVuruv/foundation/ziVuruvBase.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/foundation/kvModelTolerances_test.cc
  ziVuruv/foundation/kvTolerant_test.cc
  ziVuruv/foundation/ziVuruvBase_test.cc
)
