#pragma once

#include <array>
#include <cstddef>

namespace planar {

/// A real number as the double nearest to it and the remainder.
struct Unrounded {
  double value = 0;
  double error = 0;
};

constexpr Unrounded exactSum(double a, double b) {
  const double sum = a + b;
  const double partOfB = sum - a;
  return {sum, (a - (sum - partOfB)) + (b - partOfB)};
}

constexpr Unrounded exactDifference(double a, double b) { return exactSum(a, -b); }

/// Exact unless it overflows or underflows. It needs no fused multiply-add, which not every runtime rounds rightly.
constexpr Unrounded exactProduct(double a, double b) {
  const auto upperHalf = [](double factor) {
    const double scaled = factor * 134217729.0;  // 2^27 + 1
    return scaled - (scaled - factor);
  };
  const double upperA = upperHalf(a), lowerA = a - upperA;
  const double upperB = upperHalf(b), lowerB = b - upperB;
  const double product = a * b;
  return {product, (((upperA * upperB - product) + upperA * lowerB) + lowerA * upperB) + lowerA * lowerB};
}

/// A sum of at most `kCapacity` doubles without any rounding: terms of growing size whose bits do not overlap.
template <std::size_t kCapacity>
class ExactSum {
public:
  void add(double term) {
    if (term == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      const Unrounded sum = exactSum(term, terms_[i]);
      if (sum.error != 0) terms_[kept++] = sum.error;
      term = sum.value;
    }
    if (term != 0) terms_[kept++] = term;
    count_ = kept;
  }

  /// Adds `a * b`, which counts as eight doubles.
  void addProduct(Unrounded a, Unrounded b) {
    for (const double left : {a.value, a.error}) {
      for (const double right : {b.value, b.error}) {
        if (left == 0 || right == 0) continue;
        const Unrounded product = exactProduct(left, right);
        add(product.error);
        add(product.value);
      }
    }
  }

  /// Adds `a * b * c`, which counts as thirty-two doubles.
  void addProduct(Unrounded a, Unrounded b, Unrounded c) {
    for (const double left : {a.value, a.error}) {
      for (const double right : {b.value, b.error}) addProduct(exactProduct(left, right), c);
    }
  }

  /// -1, 0 or 1. The largest term outweighs all others together.
  int sign() const { return count_ == 0 ? 0 : terms_[count_ - 1] > 0 ? 1 : -1; }

private:
  std::array<double, kCapacity> terms_{};
  std::size_t count_ = 0;
};

}  // namespace planar
