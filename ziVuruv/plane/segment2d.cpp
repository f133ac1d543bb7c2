// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/segment2d.h"

// Defined here so that the table of virtual operations lives in the library.
segment2d::~segment2d() = default;
