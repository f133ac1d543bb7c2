// Copyright 2026 The ziVuruv Authors.
//
// rotationField3d.h
// -----------------------------------------------------------------------------
//
// `rotationField3d`: a rigid rotation about an axis through a base point, with
// its angular velocity and angular acceleration.
//
// Representation: the base point, the axis direction (kept as given, not
// normalised), a stored angular velocity and acceleration, and the three
// numbers of a harmonic oscillation phi(t) = A * cos(w * t + phase) with
// w = 2 * pi / period: amplitude A (`ang_displace`, radians), `period` and
// `phase` (radians). The `harmonic` flag chooses which description the two
// rate queries answer from:
//   * not harmonic: the stored velocity and acceleration, whatever the
//     oscillation numbers hold;
//   * harmonic: velocity sin(phase) * w * A and acceleration
//     -cos(phase) * w^2 * A, derived afresh on every call.
// A period that is zero, negative or NaN has no frequency: both derived values
// are then 0.
//
// The class is persistent; its one virtual operation is the destructor.

#ifndef ZIVURUV_TRANSFORM_ROTATIONFIELD3D_H_
#define ZIVURUV_TRANSFORM_ROTATIONFIELD3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

class ZIVURUV_API rotationField3d {
 public:
  // Base at the origin, axis (0, 0, 1), every number 0, not harmonic.
  rotationField3d()
      : base_(0, 0, 0),
        dir_(0, 0, 1),
        ang_velocity_(0.0),
        ang_accel_(0.0),
        ang_displace_(0.0),
        period_(0.0),
        phase_(0.0),
        harmonic_(false) {}
  // Stores the arguments as given.
  rotationField3d(const pos3d& base, const vec3d& dir, double ang_velocity, double ang_accel,
                  double ang_displace, double period, double phase, bool harmonic)
      : base_(base),
        dir_(dir),
        ang_velocity_(ang_velocity),
        ang_accel_(ang_accel),
        ang_displace_(ang_displace),
        period_(period),
        phase_(phase),
        harmonic_(harmonic) {}
  rotationField3d(const rotationField3d&) = default;
  rotationField3d& operator=(const rotationField3d&) = default;
  virtual ~rotationField3d();

  const pos3d& base() const { return base_; }
  const vec3d& dir() const { return dir_; }
  double ang_displace() const { return ang_displace_; }
  double period() const { return period_; }
  double phase() const { return phase_; }
  bool harmonic() const { return harmonic_; }

  // The angular velocity: stored, or derived from the oscillation.
  double ang_velocity() const;
  // The angular acceleration: stored, or derived from the oscillation.
  double ang_accel() const;

  void set_base(const pos3d& p) { base_ = p; }
  void set_dir(const vec3d& d) { dir_ = d; }
  void set_ang_velocity(double v) { ang_velocity_ = v; }
  void set_ang_accel(double a) { ang_accel_ = a; }
  void set_ang_displace(double a) { ang_displace_ = a; }
  void set_period(double t) { period_ = t; }
  void set_phase(double p) { phase_ = p; }
  void set_harmonic(bool h) { harmonic_ = h; }

 private:
  pos3d base_;
  vec3d dir_;
  double ang_velocity_;
  double ang_accel_;
  double ang_displace_;
  double period_;
  double phase_;
  bool harmonic_;
};

#endif  // ZIVURUV_TRANSFORM_ROTATIONFIELD3D_H_
