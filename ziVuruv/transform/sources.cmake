list(APPEND ZIVURUV_HEADERS
  ziVuruv/transform/cartesian3d.h
  ziVuruv/transform/coordsys3d.h
  ziVuruv/transform/cylindrical3d.h
  ziVuruv/transform/locsys3d.h
  ziVuruv/transform/matrix2d.h
  ziVuruv/transform/mirror3d.h
  ziVuruv/transform/position3point.h
  ziVuruv/transform/projectionOnPlane.h
  ziVuruv/transform/rotate3d.h
  ziVuruv/transform/rotationField3d.h
  ziVuruv/transform/scale3d.h
  ziVuruv/transform/spherical3d.h
  ziVuruv/transform/trans3d.h
  ziVuruv/transform/translate3d.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/transform/cartesian3d.cpp
  ziVuruv/transform/coordsys3d.cpp
  ziVuruv/transform/coordsysCopy.h
  ziVuruv/transform/cylindrical3d.cpp
  ziVuruv/transform/locsys3d.cpp
  ziVuruv/transform/mirror3d.cpp
  ziVuruv/transform/position3point.cpp
  ziVuruv/transform/projectionOnPlane.cpp
  ziVuruv/transform/rotate3d.cpp
  ziVuruv/transform/rotationField3d.cpp
  ziVuruv/transform/spherical3d.cpp
  ziVuruv/transform/trans3d.cpp
)
list(APPEND ZIVURUV_TEST_SOURCES
  ziVuruv/transform/builders_test.cc
  ziVuruv/transform/coordsys3d_test.cc
  ziVuruv/transform/locsys3d_test.cc
  ziVuruv/transform/projectionOnPlane_test.cc
  ziVuruv/transform/rotationField3d_test.cc
  ziVuruv/transform/trans3d_test.cc
)
