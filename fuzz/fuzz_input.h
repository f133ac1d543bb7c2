// Copyright 2026 The ziVuruv Authors.
//
// fuzz_input.h
// -----------------------------------------------------------------------------
//
// Turns a fuzzer's bytes into the numbers and points of a geometry call.
//
// Each double starts with a tag byte that picks how it is made, so that short
// inputs already reach the values geometry code trips over: small integers
// (exact arithmetic, collinear and repeated points), NaN, the infinities,
// -0.0, subnormals, the largest and the tiniest normal doubles, huge and tiny
// decimal scales, the previous value again, and raw bit patterns. Points can
// repeat the previous point or continue the previous step (collinear runs).
// Reading past the end gives zeros, so every input decodes to something.
//
// `check` reports a broken property on stderr and aborts, which libFuzzer
// records as a finding with its reproducer.

#ifndef ZIVURUV_FUZZ_FUZZ_INPUT_H_
#define ZIVURUV_FUZZ_FUZZ_INPUT_H_

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "exactRing.h"
#include "ziVuruv/points/pos2d.h"
#include "ziVuruv/points/pos3d.h"
#include "ziVuruv/points/vec3d.h"

namespace zivuruv_fuzz {

using ziVuruv_testing::simpleRing;
using ziVuruv_testing::smallIntegers;
using ziVuruv_testing::twiceSignedArea;

// Aborts with a message when a property that must hold does not.
inline void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // A count in [lo, hi].
  int count(int lo, int hi) { return lo + static_cast<int>(byte() % (hi - lo + 1)); }

  double real() {
    const std::uint8_t tag = byte();
    double v = 0.0;
    switch (tag % 16) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:  // small integers: exact arithmetic, repeated and collinear points
        v = static_cast<double>(static_cast<std::int8_t>(byte()));
        break;
      case 5:  // a fraction with a small denominator
        v = static_cast<double>(static_cast<std::int8_t>(byte())) / (1 + byte() % 16);
        break;
      case 6: {  // a 16-bit integer scaled by a power of ten from 1e-12 to 1e12
        const int mantissa = static_cast<std::int16_t>(byte() | (byte() << 8));
        v = mantissa * std::pow(10.0, static_cast<int>(byte() % 25) - 12);
        break;
      }
      case 7:  // near a far-away site origin
        v = 1e7 + static_cast<double>(static_cast<std::int8_t>(byte())) * 0.5;
        break;
      case 8:
        v = special(byte());
        break;
      case 9:  // the previous value again
        v = last_;
        break;
      case 10:  // the previous value nudged by a few units in the last place
        v = std::nextafter(last_, (byte() & 1) ? kInf : -kInf);
        break;
      default: {  // raw bits
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        std::memcpy(&v, &bits, sizeof v);
        break;
      }
    }
    last_ = v;
    return v;
  }

  // A point that may repeat the previous one or continue its step.
  pos2d point2() {
    const std::uint8_t mode = byte() % 8;
    pos2d p;
    if (mode == 0 && have2_) {
      p = prev2_;
    } else if (mode == 1 && have2_) {
      p = pos2d(prev2_.x() + step2x_, prev2_.y() + step2y_);
    } else {
      p = pos2d(real(), real());
    }
    if (have2_) {
      step2x_ = p.x() - prev2_.x();
      step2y_ = p.y() - prev2_.y();
    }
    prev2_ = p;
    have2_ = true;
    return p;
  }

  pos3d point3() {
    const std::uint8_t mode = byte() % 8;
    pos3d p;
    if (mode == 0 && have3_) {
      p = prev3_;
    } else if (mode == 1 && have3_) {
      p = prev3_ + step3_;
    } else {
      p = pos3d(real(), real(), real());
    }
    if (have3_) step3_ = vec3d(prev3_, p);
    prev3_ = p;
    have3_ = true;
    return p;
  }

  vec3d vector3() { return vec3d(real(), real(), real()); }

  std::vector<pos2d> ring2(int maxSize) {
    std::vector<pos2d> ring(static_cast<std::size_t>(count(0, maxSize)));
    for (pos2d& p : ring) p = point2();
    return ring;
  }

  std::vector<pos3d> ring3(int maxSize) {
    std::vector<pos3d> ring(static_cast<std::size_t>(count(0, maxSize)));
    for (pos3d& p : ring) p = point3();
    return ring;
  }

 private:
  static constexpr double kInf = std::numeric_limits<double>::infinity();

  static double special(std::uint8_t which) {
    switch (which % 14) {
      case 0:
        return std::numeric_limits<double>::quiet_NaN();
      case 1:
        return kInf;
      case 2:
        return -kInf;
      case 3:
        return -0.0;
      case 4:
        return std::numeric_limits<double>::denorm_min();
      case 5:
        return -std::numeric_limits<double>::denorm_min() * 12345;
      case 6:
        return std::numeric_limits<double>::max();
      case 7:
        return -std::numeric_limits<double>::max();
      case 8:
        return std::numeric_limits<double>::min();
      case 9:
        return 1e-300;
      case 10:
        return 1e300;
      case 11:
        return 1e-6;  // the default accuracy
      case 12:
        return 1e8;
      default:
        return std::numeric_limits<double>::epsilon();
    }
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  double last_ = 0.0;
  bool have2_ = false;
  bool have3_ = false;
  pos2d prev2_;
  double step2x_ = 0.0, step2y_ = 0.0;
  pos3d prev3_;
  vec3d step3_;
};

// Every coordinate is finite and no larger than limit in magnitude.
inline bool bounded(const std::vector<pos2d>& ring, double limit) {
  return std::all_of(ring.begin(), ring.end(), [limit](const pos2d& p) {
    return std::fabs(p.x()) <= limit && std::fabs(p.y()) <= limit;
  });
}

inline bool bounded(const std::vector<pos3d>& pts, double limit) {
  return std::all_of(pts.begin(), pts.end(), [limit](const pos3d& p) {
    return std::fabs(p.x()) <= limit && std::fabs(p.y()) <= limit && std::fabs(p.z()) <= limit;
  });
}

}  // namespace zivuruv_fuzz

#endif  // ZIVURUV_FUZZ_FUZZ_INPUT_H_
