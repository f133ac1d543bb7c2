// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/spatial/kvPointEvaluator.h"

kvGeometryEvaluator_0d::~kvGeometryEvaluator_0d() = default;

kvPointEvaluator::~kvPointEvaluator() = default;
