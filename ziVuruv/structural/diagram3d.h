// Copyright 2026 The ziVuruv Authors.
//
// diagram3d.h
// -----------------------------------------------------------------------------
//
// `diagram3d`: a diagram of a scalar along a straight member, such as a force
// or moment diagram along a beam. It holds (position, value) samples measured
// along an abscissa line and a direction in which the values are drawn, and
// answers the value at any position by linear interpolation between the
// neighbouring samples, the samples of smallest and largest value, and the
// point in space at a position.
//
// Representation: the abscissa (`line3d`; positions are distances from its
// first end towards its second), the drawing direction as given (not
// normalised), and the samples (`diag_val`) in the order they were added, in
// storage from the framework's database allocator.
//
// Assumptions: samples are added in ascending position order; the diagram
// does not sort them, and out-of-order samples make `evaluate` use wrong
// neighbours or fail. Two samples at one position are a jump: exactly at that
// position `evaluate` gives their mean, unless a sample follows them, in which
// case the search brackets the later sample with the one after it.
//
// Tolerances: positions are compared with the global accuracy, so a position
// within the accuracy outside the first or last sample counts as inside and is
// extrapolated along the end segment.
//
// Degenerate outcomes: `evaluate` is false with fewer than two samples, and
// for a position outside the samples or NaN, leaving its output untouched;
// `find_hilo` is false, with lo and hi untouched, for a range that is not
// 0 <= lo < hi < size(); `find_min_max` is false for no samples; `at` outside
// 0 .. size() - 1 throws std::out_of_range "invalid vector<T> subscript".
// `compute_pos` on an abscissa of zero length gives its first end.

#ifndef ZIVURUV_STRUCTURAL_DIAGRAM3D_H_
#define ZIVURUV_STRUCTURAL_DIAGRAM3D_H_

#include <cstddef>
#include <vector>

#include "kivra/DatabaseAllocator.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"
#include "ziVuruv/spatial/line3d.h"

class ZIVURUV_API diagram3d {
 public:
  // One sample: a position along the abscissa and the value there.
  class ZIVURUV_API diag_val {
   public:
    diag_val(double position, double value) : position_(position), value_(value) {}
    diag_val(const diag_val&) = default;
    diag_val& operator=(const diag_val&) = default;

    // Orders by position, strictly and exactly.
    bool operator<(const diag_val& o) const { return position_ < o.position_; }

    double position() const { return position_; }
    double value() const { return value_; }
    // Adds d to the value.
    void add_value(double d) { value_ += d; }

   private:
    double position_;
    double value_;
  };

  using value_list = std::vector<diag_val, Ostrel::Kivra::Core::DatabaseAllocator<diag_val>>;
  using iterator = value_list::iterator;
  using const_iterator = value_list::const_iterator;

  // A diagram without samples along `abscissa`, drawn towards `ordinate_dir`.
  diagram3d(const line3d& abscissa, const vec3d& ordinate_dir)
      : abscissa_(abscissa), ordinate_dir_(ordinate_dir) {}
  diagram3d(const diagram3d&) = default;
  diagram3d& operator=(const diagram3d&) = default;
  ~diagram3d() = default;

  const line3d& abscissa() const { return abscissa_; }
  // The drawing direction as given.
  const vec3d& ordinate_dir() const { return ordinate_dir_; }

  std::size_t size() const { return values_.size(); }
  void reserve(std::size_t n) { values_.reserve(n); }
  // Appends v; the samples are not sorted.
  void push_back(const diag_val& v) { values_.push_back(v); }
  // Sample i; throws std::out_of_range outside 0 .. size() - 1.
  const diag_val& at(int i) const;

  iterator begin() { return values_.begin(); }
  iterator end() { return values_.end(); }
  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }

  // Adds c to every value.
  void add_constant(double c);

  // The point at distance t from the abscissa's first end towards its second.
  pos3d compute_pos(double t) const;

  // The value at position x, interpolated linearly between the bracketing
  // samples (their mean where they share a position); false when x is not
  // covered, v then untouched.
  bool evaluate(double x, double& v) const;

  // Narrows [lo, hi] to two neighbouring samples whose positions enclose x
  // (within the accuracy), searching the upper half of each range first.
  // False when x lies outside the range; lo and hi are then untouched.
  bool find_hilo(double x, int& lo, int& hi) const;

  // The first sample of smallest value and the first of largest value; false
  // for no samples, the iterators then untouched.
  bool find_min_max(const_iterator& min, const_iterator& max) const;

 private:
  bool bracket(double x, int& lo, int& hi) const;

  line3d abscissa_;
  vec3d ordinate_dir_;
  value_list values_;
};

#endif  // ZIVURUV_STRUCTURAL_DIAGRAM3D_H_
