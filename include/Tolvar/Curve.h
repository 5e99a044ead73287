#pragma once

#include <cstdio>

#include <Tolvar/Circle3d.h>
#include <Tolvar/Entity.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Transf3d.h>

namespace Tolvar {

class Body;
class SaveRestoreCallback;

/// What a run of edges approximates. The modeler makes no curves, and no constructor uses its body argument.
class TOLVAR_API Curve : public Entity {
public:
  enum Type : int { kUnspecified = 0, kCircle = 1 };

  explicit Curve(Body* = nullptr) {}

  virtual Type type() const = 0;
  /// A new curve, which the caller owns.
  virtual Curve* copy() const = 0;
  // Inert in every curve of the library.
  virtual bool transform(const Transf3d&, Transf3d::Type, const Vector3d&) = 0;
  virtual void print(std::FILE*) const = 0;
  virtual void save(SaveRestoreCallback*) const {}
  virtual void restore(SaveRestoreCallback*) {}

  Curve* next() const { return next_; }
  void setNext(Curve* next) { next_ = next; }

private:
  Curve* next_ = nullptr;
};

class TOLVAR_API UnspecifiedCurve : public Curve {
public:
  explicit UnspecifiedCurve(Body* = nullptr) {}

  Type type() const override { return kUnspecified; }
  Curve* copy() const override { return new UnspecifiedCurve(*this); }
  bool transform(const Transf3d&, Transf3d::Type, const Vector3d&) override { return true; }
  void print(std::FILE*) const override {}
};

/// Carries no geometry: its placement is the identity, and its radius and count are 0, however it is made.
class TOLVAR_API CircleCurve : public Curve {
public:
  CircleCurve() = default;
  CircleCurve(const Circle3d&, int /*approx*/, Body* = nullptr) {}

  const Transf3d& transf() const { return placement_; }
  Point3d origin() const { return {placement_(0, 3), placement_(1, 3), placement_(2, 3)}; }
  double radius() const { return 0; }
  int approx() const { return 0; }
  Line3d axis() const { return {}; }
  Circle3d circle() const { return {}; }

  Type type() const override { return kCircle; }
  Curve* copy() const override { return new CircleCurve(*this); }
  bool transform(const Transf3d&, Transf3d::Type, const Vector3d&) override { return false; }
  void print(std::FILE*) const override {}

private:
  Transf3d placement_;
};

}  // namespace Tolvar
