# Sources of the plane subsystem.
list(APPEND ZIVURUV_HEADERS
  ziVuruv/plane/bbox2d.h
  ziVuruv/plane/line2d.h
  ziVuruv/plane/polygon2d.h
  ziVuruv/plane/segment2d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/plane/bbox2d.cpp
  ziVuruv/plane/line2d.cpp
  ziVuruv/plane/line2dMath.h
  ziVuruv/plane/polygon2d.cpp
  ziVuruv/plane/polygon2dEarClipping.cpp
  ziVuruv/plane/polygon2dEarClipping.h
  ziVuruv/plane/polygon2dEdge.h
  ziVuruv/plane/polygon2dGrid.h
  ziVuruv/plane/polygon2d_intersection.cpp
  ziVuruv/plane/polygon2d_intersection.h
  ziVuruv/plane/segment2d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/plane/bbox2d_test.cc
  ziVuruv/plane/line2d_test.cc
  ziVuruv/plane/polygon2d_test.cc
  ziVuruv/plane/polygon2d_intersection_test.cc
  # The engine is internal: its test builds its own copy, to compare the
  # engine's grids with its plain search.
  ziVuruv/plane/polygon2d_intersection.cpp
  ziVuruv/plane/polygon2d_intersection_engine_test.cc
  # Likewise the ear clipping, to compare its indexes with its plain search.
  ziVuruv/plane/polygon2dEarClipping.cpp
  ziVuruv/plane/polygon2dEarClipping_test.cc
  ziVuruv/plane/polygon2d_triangulate_test.cc
)
