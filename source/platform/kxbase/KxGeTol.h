#pragma once

/// How far apart two points, and two unit vectors, may be and still count as equal.
class KxGeTol {
public:
  constexpr KxGeTol() = default;
  constexpr KxGeTol(double equalPoint, double equalVector) : equalPoint_(equalPoint), equalVector_(equalVector) {}
  constexpr explicit KxGeTol(double both) : KxGeTol(both, both) {}

  constexpr double equalPoint() const { return equalPoint_; }
  constexpr double equalVector() const { return equalVector_; }

private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-10;
};

struct KxGeContext {
  /// The host's global tolerance, the default of every geometric test.
  static constexpr KxGeTol gTol{1e-10, 1e-10};
};
