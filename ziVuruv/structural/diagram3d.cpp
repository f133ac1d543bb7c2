// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/structural/diagram3d.h"

#include <cmath>
#include <stdexcept>

#include "ziVuruv/foundation/kvTolerant.h"

// Both bounds are checked before the cast, since a negative int cast to size_t would wrap to a
// huge index.
const diagram3d::diag_val& diagram3d::at(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= values_.size()) {
    throw std::out_of_range("invalid vector<T> subscript");
  }
  return values_[static_cast<std::size_t>(i)];
}

// Positions are untouched, so the order of the samples and every bracket stay the same.
void diagram3d::add_constant(double c) {
  for (diag_val& v : values_) v.add_value(c);
}

pos3d diagram3d::compute_pos(double t) const {
  vec3d d(abscissa_.end1(), abscissa_.end2());
  // Normalising makes t a distance rather than a fraction: for an abscissa (1,1,1) to (4,5,1), t =
  // 2.5 lands at (2.5, 3, 1).
  d.normalise();
  return abscissa_.end1() + d * t;
}

// Needs lo < hi, which `find_hilo` guarantees; with lo == hi the halving below would recurse
// without end. It writes through lo and hi as it descends.
bool diagram3d::bracket(double x, int& lo, int& hi) const {
  const double acc = ziVuruvBase::accuracy();
  const kvTolerant xlo(values_[static_cast<std::size_t>(lo)].position(), acc);
  // Fails only when the low sample lies above x by more than the accuracy.
  if (!(xlo < x) && !(xlo == x)) return false;
  const kvTolerant xhi(values_[static_cast<std::size_t>(hi)].position(), acc);
  if (xhi < x) return false;
  if (lo + 1 == hi) return true;
  // For lo = 0 and hi = 3, m = 1: it tries [1, 3] first, then [0, 2], so the two halves overlap.
  const int m = (hi - lo) / 2;
  const int oldLo = lo;
  lo = lo + m;
  if (bracket(x, lo, hi)) return true;
  // The upper attempt moved lo, so lo is restored before the lower half is tried.
  lo = oldLo;
  hi = hi - m;
  return bracket(x, lo, hi);
}

bool diagram3d::find_hilo(double x, int& lo, int& hi) const {
  // A range of one sample would halve to itself for ever.
  if (lo < 0 || lo >= hi || static_cast<std::size_t>(hi) >= values_.size()) return false;
  int l = lo;
  int h = hi;
  // Searches on copies, so the caller's lo and hi change only when the search succeeds.
  if (!bracket(x, l, h)) return false;
  lo = l;
  hi = h;
  return true;
}

bool diagram3d::evaluate(double x, double& v) const {
  if (values_.size() < 2) return false;
  int lo = 0;
  int hi = static_cast<int>(values_.size()) - 1;
  if (!find_hilo(x, lo, hi)) return false;
  const diag_val& l = values_[static_cast<std::size_t>(lo)];
  const diag_val& h = values_[static_cast<std::size_t>(hi)];
  // For samples (1, 1) and (3, 5) at x = 2: (2 - 1) / 2 * 4 + 1 = 3.
  const double d = h.position() - l.position();
  // A zero span occurs only when both samples share a position.
  if (std::fabs(d) > 0) {
    v = (x - l.position()) / d * (h.value() - l.value()) + l.value();
  } else {
    v = (l.value() + h.value()) * 0.5;  // a jump: the mean of its two sides
  }
  return true;
}

// The strict comparisons keep the earliest of equal extremes; a single sample is both min and max.
bool diagram3d::find_min_max(const_iterator& min, const_iterator& max) const {
  if (values_.empty()) return false;
  const_iterator lo = values_.begin();
  const_iterator hi = values_.begin();
  for (const_iterator it = values_.begin() + 1; it != values_.end(); ++it) {
    if (lo->value() > it->value()) lo = it;
    if (it->value() > hi->value()) hi = it;
  }
  min = lo;
  max = hi;
  return true;
}
