// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/coordsys3d.h"

coordsys3d::~coordsys3d() = default;
