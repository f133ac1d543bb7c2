// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/transform/rotationField3d.h"

#include <cmath>

rotationField3d::~rotationField3d() = default;

double rotationField3d::ang_velocity() const {
  if (!harmonic_) return ang_velocity_;
  // `period_ > 0` is false for NaN as well.
  if (!(period_ > 0.0)) return 0.0;
  const double pi = 4.0 * std::atan(1.0);
  // With period 2, phase pi/2 and amplitude 0.1: w = pi and sin(phase) = 1, so the velocity is 0.1
  // * pi.
  return std::sin(phase_) * (2.0 * pi / period_) * ang_displace_;
}

double rotationField3d::ang_accel() const {
  if (!harmonic_) return ang_accel_;
  if (!(period_ > 0.0)) return 0.0;
  const double pi = 4.0 * std::atan(1.0);
  const double w = 2.0 * pi / period_;
  // The acceleration uses w squared; with phase 0 and period 2 it is -pi^2 times the amplitude.
  return -std::cos(phase_) * (w * w) * ang_displace_;
}
