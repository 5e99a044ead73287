#pragma once

#include <cstdio>

#include <Tolvar/Circle3d.h>
#include <Tolvar/Entity.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Transf3d.h>

namespace Tolvar {

class Body;
class SaveRestoreCallback;

/// What a set of facets approximates. A body owns its surfaces and its faces share them. No constructor uses its body
/// argument: `Body::addSurface` puts a surface into a body.
class TOLVAR_API Surface : public Entity, public EntityImpl {
public:
  enum Type : int { kUnspecified = 0, kCylinder = 1, kCone = 2, kSphere = 3, kTorus = 4 };

  explicit Surface(Body* = nullptr) {}

  virtual Type type() const = 0;
  /// A new surface, which the caller owns.
  virtual Surface* copy() const = 0;
  /// Moves the surface and scales its radii. The last two arguments are not used. Returns true.
  virtual bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) = 0;
  /// Inert in every surface of the library: false.
  virtual bool isEqual(const Surface*) const = 0;
  /// Inert in every surface of the library: false.
  virtual bool containsPoint(const Point3d&) const = 0;
  /// Inert in every surface of the library: the null circle.
  virtual Circle3d circle(const Plane&, const Line3d&) const = 0;
  /// The unit normal at a point of the surface, away from the axis or the centre.
  virtual Vector3d normal(const Point3d& point) const = 0;
  // Inert in every surface of the library.
  virtual void print(std::FILE*) const = 0;
  virtual void save(SaveRestoreCallback*) const {}
  virtual void restore(SaveRestoreCallback*) {}

  Surface* next() const { return next_; }
  void setNext(Surface* next) { next_ = next; }

private:
  Surface* next_ = nullptr;
};

/// Says only that its faces belong together. Its normal is the zero vector.
class TOLVAR_API UnspecifiedSurface : public Surface {
public:
  explicit UnspecifiedSurface(Body* = nullptr) {}

  Type type() const override { return kUnspecified; }
  Surface* copy() const override;
  bool transform(const Transf3d&, Transf3d::Type, const Vector3d&) override { return true; }
  bool isEqual(const Surface*) const override { return false; }
  bool containsPoint(const Point3d&) const override { return false; }
  Circle3d circle(const Plane&, const Line3d&) const override { return {}; }
  Vector3d normal(const Point3d&) const override { return {0, 0, 0}; }
  void print(std::FILE*) const override {}
};

/// A surface about an axis, whose direction keeps the length it was given.
class TOLVAR_API RevolutionSurface : public Surface {
public:
  RevolutionSurface() = default;
  RevolutionSurface(const Line3d& axis, const Vector3d& startDir, Body* = nullptr) : axis_(axis), startDir_(startDir) {}

  const Line3d& axis() const { return axis_; }
  /// The direction, across the axis, from which angles are counted.
  const Vector3d& startDir() const { return startDir_; }

  bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) override;
  bool isEqual(const Surface*) const override { return false; }

private:
  Line3d axis_;
  Vector3d startDir_{0, 0, 0};
};

class TOLVAR_API CylinderSurface : public RevolutionSurface {
public:
  CylinderSurface() = default;
  CylinderSurface(const Line3d& axis, double radius, int approx, Body* = nullptr);
  CylinderSurface(const Line3d& axis, const Vector3d& startDir, double radius, int approx, Body* = nullptr);

  double radius() const { return radius_; }
  /// The number of facets in a full turn.
  int approx() const { return approx_; }

  Type type() const override { return kCylinder; }
  Surface* copy() const override;
  bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) override;
  bool containsPoint(const Point3d&) const override { return false; }
  Circle3d circle(const Plane&, const Line3d&) const override { return {}; }
  Vector3d normal(const Point3d& point) const override;
  void print(std::FILE*) const override {}

private:
  double radius_ = 0;
  int approx_ = 0;
};

class TOLVAR_API ConeSurface : public RevolutionSurface {
public:
  ConeSurface() = default;
  /// The radii are those at the two ends of the axis vector.
  ConeSurface(const Line3d& axis, double radius, double farRadius, int approx, Body* = nullptr);

  /// The radius at the origin of the axis.
  double radius() const { return radius_; }
  /// The change of radius per unit of length along the axis.
  double tanAngle() const { return tanAngle_; }
  int approx() const { return approx_; }
  /// Inert: the origin.
  Point3d apex() const { return {0, 0, 0}; }

  Type type() const override { return kCone; }
  Surface* copy() const override;
  bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) override;
  bool containsPoint(const Point3d&) const override { return false; }
  Circle3d circle(const Plane&, const Line3d&) const override { return {}; }
  /// On the axis, the axis vector.
  Vector3d normal(const Point3d& point) const override;
  void print(std::FILE*) const override {}

private:
  double radius_ = 0;
  double tanAngle_ = 0;
  int approx_ = 0;
};

class TOLVAR_API SphereSurface : public RevolutionSurface {
public:
  SphereSurface() = default;
  /// The axis starts at the centre and runs one diameter along Z.
  SphereSurface(const Point3d& center, double radius, int approx, Body* = nullptr);

  const Point3d& center() const { return axis().point; }
  double radius() const { return radius_; }
  int approx() const { return approx_; }

  Type type() const override { return kSphere; }
  Surface* copy() const override;
  bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) override;
  bool containsPoint(const Point3d&) const override { return false; }
  Circle3d circle(const Plane&, const Line3d&) const override { return {}; }
  Vector3d normal(const Point3d& point) const override;
  void print(std::FILE*) const override {}

private:
  double radius_ = 0;
  int approx_ = 0;
};

class TOLVAR_API TorusSurface : public RevolutionSurface {
public:
  TorusSurface() = default;
  /// The axis starts at the centre.
  TorusSurface(const Line3d& axis, double majorRadius, double minorRadius, int majorApprox, int minorApprox,
               Body* = nullptr);

  const Point3d& center() const { return axis().point; }
  double majorRadius() const { return majorRadius_; }
  double minorRadius() const { return minorRadius_; }
  int majorApprox() const { return majorApprox_; }
  int minorApprox() const { return minorApprox_; }

  Type type() const override { return kTorus; }
  Surface* copy() const override;
  bool transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) override;
  bool containsPoint(const Point3d&) const override { return false; }
  Circle3d circle(const Plane&, const Line3d&) const override { return {}; }
  /// On the axis, the axis vector.
  Vector3d normal(const Point3d& point) const override;
  void print(std::FILE*) const override {}

private:
  double majorRadius_ = 0;
  double minorRadius_ = 0;
  int majorApprox_ = 0;
  int minorApprox_ = 0;
};

}  // namespace Tolvar
