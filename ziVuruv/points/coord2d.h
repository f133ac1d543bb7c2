// Copyright 2026 The ziVuruv Authors.
//
// coord2d.h
// -----------------------------------------------------------------------------
//
// `coord2d`: an integer grid coordinate (x, y) of 32-bit signed ints, compared
// exactly. Sums, differences and squared distances are computed in 32-bit
// arithmetic as unsigned wrap-around, so an overflow wraps instead of being
// undefined; keep grid coordinates well inside the int range.

#ifndef ZIVURUV_POINTS_COORD2D_H_
#define ZIVURUV_POINTS_COORD2D_H_

#include <cmath>
#include <cstdint>

#include "ziVuruv/foundation/export.h"

class ZIVURUV_API coord2d {
 public:
  coord2d() : x_(0), y_(0) {}
  coord2d(int x, int y) : x_(x), y_(y) {}

  int x() const { return x_; }
  int y() const { return y_; }
  void x(int v) { x_ = v; }
  void y(int v) { y_ = v; }

  bool operator==(const coord2d& c) const { return x_ == c.x_ && y_ == c.y_; }

  coord2d& operator+=(const coord2d& c) {
    x_ = wrap(static_cast<std::uint32_t>(x_) + static_cast<std::uint32_t>(c.x_));
    y_ = wrap(static_cast<std::uint32_t>(y_) + static_cast<std::uint32_t>(c.y_));
    return *this;
  }
  coord2d& operator-=(const coord2d& c) {
    x_ = wrap(static_cast<std::uint32_t>(x_) - static_cast<std::uint32_t>(c.x_));
    y_ = wrap(static_cast<std::uint32_t>(y_) - static_cast<std::uint32_t>(c.y_));
    return *this;
  }

  // dx^2 + dy^2 with dx = c.x - x, dy = c.y - y.
  int dist2(const coord2d& c) const {
    const std::uint32_t dx = static_cast<std::uint32_t>(c.x_) - static_cast<std::uint32_t>(x_);
    const std::uint32_t dy = static_cast<std::uint32_t>(c.y_) - static_cast<std::uint32_t>(y_);
    return wrap(dx * dx + dy * dy);
  }
  // The square root of dist2.
  double dist(const coord2d& c) const { return std::sqrt(static_cast<double>(dist2(c))); }
  // True when r * r >= dist2(c).
  bool inRadius(const coord2d& c, double r) const { return r * r >= dist2(c); }

 private:
  static int wrap(std::uint32_t v) { return static_cast<int>(v); }

  int x_;
  int y_;
};

#endif  // ZIVURUV_POINTS_COORD2D_H_
