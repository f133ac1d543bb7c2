// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/numeric/curve3d.h"

// Defined here so that the table of virtual operations lives in the library.
curve3d::~curve3d() = default;
