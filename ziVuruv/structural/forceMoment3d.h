// Copyright 2026 The ziVuruv Authors.
//
// forceMoment3d.h
// -----------------------------------------------------------------------------
//
// `forceMoment3d`: a static load resultant, a force and a moment acting about
// a reference point. Resultants are summed by carrying each one to the
// accumulator's reference point (moment transfer: M_p = M + (ref - p) x F),
// scaled by a load factor, asked for their moment about any point, and ordered
// for sorted containers.
//
// Representation: the reference point, the force and the moment about the
// reference point; a plain value with member-wise copy. The default resultant
// is all zero at the origin.
//
// Order: tolerant, with the component-wise equality and lexicographic order of
// `vec3d` and `pos3d` (global accuracy). Forces decide first; equal forces are
// compared by their moments about this resultant's reference point, so two
// descriptions of one load about different points differ only in their
// reference points, which decide last. Being tolerant, the order is not
// transitive for values closer than the accuracy.

#ifndef ZIVURUV_STRUCTURAL_FORCEMOMENT3D_H_
#define ZIVURUV_STRUCTURAL_FORCEMOMENT3D_H_

#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

class ZIVURUV_API forceMoment3d {
 public:
  // All nine components zero.
  forceMoment3d() = default;
  // No load about p.
  explicit forceMoment3d(const pos3d& p) : refPos_(p) {}
  // Force f and moment m about the origin.
  forceMoment3d(const vec3d& f, const vec3d& m) : force_(f), moment_(m) {}
  // Force f and moment m about p.
  forceMoment3d(const pos3d& p, const vec3d& f, const vec3d& m)
      : refPos_(p), force_(f), moment_(m) {}
  forceMoment3d(const forceMoment3d&) = default;
  forceMoment3d& operator=(const forceMoment3d&) = default;

  pos3d getRefPos() const { return refPos_; }
  vec3d force() const { return force_; }
  // The moment about the reference point.
  vec3d moment() const { return moment_; }

  // The moment about p: moment + (refPos - p) x force.
  vec3d moment(const pos3d& p) const { return moment_ + vec3d(p, refPos_).cross(force_); }

  // Adds o, carried to this reference point; the reference point stays.
  forceMoment3d& operator+=(const forceMoment3d& o) {
    force_ += o.force_;
    moment_ += o.moment_ - o.force_.cross(vec3d(refPos_, o.refPos_));
    return *this;
  }

  // Scales force and moment by s; the reference point stays.
  forceMoment3d& operator*=(const double& s) {
    force_ *= s;
    moment_ *= s;
    return *this;
  }

  // Tolerant order: force, then the moments about this reference point, then
  // the reference points.
  bool operator<(const forceMoment3d& o) const {
    if (!force_.isEqual(o.force_)) return force_ < o.force_;
    const vec3d mo = o.moment(refPos_);
    if (moment_.isEqual(mo)) return refPos_ < o.refPos_;
    return moment_ < mo;
  }

 private:
  pos3d refPos_;
  vec3d force_;
  vec3d moment_;
};

#endif  // ZIVURUV_STRUCTURAL_FORCEMOMENT3D_H_
