# Sources of the structural subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/structural/massInfo3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/structural/massInfo3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/structural/massInfo3d_test.cc
)
