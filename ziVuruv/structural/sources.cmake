# Sources of the structural subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/structural/diagram3d.h
  ziVuruv/structural/forceMoment3d.h
  ziVuruv/structural/massInfo3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/structural/diagram3d.cpp
  ziVuruv/structural/massInfo3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/structural/diagram3d_test.cc
  ziVuruv/structural/forceMoment3d_test.cc
  ziVuruv/structural/massInfo3d_test.cc
)
