list(APPEND ZIVURUV_HEADERS
  ziVuruv/ziVuruv.h
)
list(APPEND ZIVURUV_SOURCES
  ziVuruv/library/kvPi.h
  ziVuruv/library/libraryLoad.cpp
)
