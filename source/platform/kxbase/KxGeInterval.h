#pragma once

/// A closed range of numbers, with the tolerance of its tests.
class KxGeInterval {
public:
  constexpr KxGeInterval() = default;
  constexpr KxGeInterval(double lower, double upper, double tolerance = kDefaultTolerance)
      : lower_(lower), upper_(upper), tolerance_(tolerance) {}

  constexpr double lowerBound() const { return lower_; }
  constexpr double upperBound() const { return upper_; }
  constexpr double length() const { return upper_ - lower_; }
  /// Value number `index` of `count` at equal steps, both bounds included.
  constexpr double sample(int index, int count) const {
    return count > 1 ? lower_ + length() * index / (count - 1) : lower_;
  }
  constexpr bool contains(double value) const { return value >= lower_ - tolerance_ && value <= upper_ + tolerance_; }

private:
  static constexpr double kDefaultTolerance = 1e-12;

  double lower_ = 0;
  double upper_ = 0;
  double tolerance_ = kDefaultTolerance;
};
