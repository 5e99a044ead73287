#pragma once

#include <cstdint>

#include <Tolvar/Export.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Points.h>
#include <Tolvar/Vectors.h>

class KxGeMatrix3d;

namespace Tolvar {

class SaveRestoreCallback;

/// A 4 by 4 matrix that acts on column vectors: columns 0 to 2 are the images of the axes, column 3 that of the origin.
/// It has the layout of the host's matrix, and either can be viewed as the other in place. Nothing here reports errors.
class TOLVAR_API Transf3d {
public:
  /// Handed to the `transform` of surfaces and curves, which ignore it.
  enum Type : std::int32_t { kGeneral = 4 };
  enum ProjectionType : std::int32_t { kParallel = 0, kPerspective = 1 };

  static const Transf3d kIdentity;
  static const Transf3d kTopView, kBottomView, kFrontView, kBackView, kLeftView, kRightView;
  static const Transf3d kIsometricView, kDimetricView;

  /// The modeler never sets this. `align` clears it, and so does every constructor of a coordinate system.
  static bool isError;

  /// The identity.
  Transf3d();
  Transf3d(const KxGeMatrix3d& matrix) : Transf3d(cast(matrix)) {}
  /// From a coordinate system to the world. The axes are taken as they are; a missing one is the world's.
  Transf3d(const Point3d& origin, const Vector3d& x, const Vector3d& y, const Vector3d& z);
  Transf3d(const Point3d& origin, const Vector3d& x, const Vector3d& y);
  explicit Transf3d(const Point3d& origin);
  /// From a right-handed coordinate system of unit axes, whose z axis is the line, to the world.
  explicit Transf3d(const Line3d& zAxis);
  /// From the world to the view system at `target` with z = `eye - target`, y = `up` and x = y * z, none of them
  /// normalised. Any type but `kParallel` gives the identity.
  Transf3d(ProjectionType type, const Point3d& eye, const Point3d& target, const Vector3d& up);

  static Transf3d translation(const Vector3d& offset);
  /// Counter-clockwise about the direction of the axis, in radians.
  static Transf3d rotation(const Line3d& axis, double angle);
  static Transf3d scaling(const Point3d& centre, double factor);
  static Transf3d scaling(const Point3d& centre, const Vector3d& factors);
  static Transf3d mirroring(const Plane& plane);
  /// The parallel projection along `direction`, or along the normal if that is null.
  static Transf3d projectOn(const Plane& plane, const Vector3d& direction);

  /// Inert: these return the identity.
  static Transf3d stretching(const Line3d&);
  static Transf3d align(const Point3d&, const Point3d&, const Point3d&, const Point3d&, const Point3d&, const Point3d&);
  static Transf3d align(const Point3d&, const Vector3d&, const Vector3d&, const Point3d&, const Vector3d&,
                        const Vector3d&);
  static Transf3d align(const Point3d&, const Vector3d&, const Point3d&, const Vector3d&);

  /// An element. The indices are not checked.
  constexpr double operator()(int row, int column) const { return elements_[row][column]; }
  constexpr double& operator()(int row, int column) { return elements_[row][column]; }

  operator KxGeMatrix3d&() { return reinterpret_cast<KxGeMatrix3d&>(*this); }
  operator const KxGeMatrix3d&() const { return reinterpret_cast<const KxGeMatrix3d&>(*this); }
  static Transf3d& cast(KxGeMatrix3d& matrix) { return reinterpret_cast<Transf3d&>(matrix); }
  static const Transf3d& cast(const KxGeMatrix3d& matrix) { return reinterpret_cast<const Transf3d&>(matrix); }

  Point3d operator*(const Point3d& point) const;
  Vector3d operator*(const Vector3d& vector) const;
  Line3d operator*(const Line3d& line) const;
  /// The transformation that applies `first`, then this one.
  Transf3d operator*(const Transf3d& first) const;
  Point3d project(const Point3d& point) const { return *this * point; }

  constexpr Point3d origin() const { return Point3d() + columnAt(3); }
  constexpr Vector3d xDir() const { return columnAt(0); }
  constexpr Vector3d yDir() const { return columnAt(1); }
  constexpr Vector3d zDir() const { return columnAt(2); }
  void getCoordSystem(Point3d& systemOrigin, Vector3d& x, Vector3d& y, Vector3d& z) const;

  /// The inverse, which means nothing for a singular matrix. The argument is ignored.
  Transf3d invert(bool = false) const;

  /// True if the axes stay perpendicular; for the second, also of equal length.
  bool isOrthogonal() const;
  bool isEqualScalingOrthogonal() const;
  bool isIdentity() const;
  bool isPerspective() const;
  /// True if the image of the z axis points downwards. This is not a test of handedness.
  bool isMirror() const { return zDir().z < 0; }

  /// Inert: every matrix is valid, none stretches, and nothing is written or read.
  bool isValid() const { return true; }
  Vector3d stretchVector() const { return {}; }
  void save(SaveRestoreCallback*) const {}
  void restore(SaveRestoreCallback*) {}

private:
  struct Rows {
    Vector3d a, b, c;
  };

  /// The linear map with these rows.
  constexpr explicit Transf3d(const Rows& m)
      : elements_{{m.a.x, m.a.y, m.a.z, 0}, {m.b.x, m.b.y, m.b.z, 0}, {m.c.x, m.c.y, m.c.z, 0}, {0, 0, 0, 1}} {}

  constexpr Vector3d columnAt(int i) const { return {elements_[0][i], elements_[1][i], elements_[2][i]}; }

  double elements_[4][4];
};

/// Scales a length by the transformation's scale factor.
TOLVAR_API void operator*=(double& length, const Transf3d& transform);

}  // namespace Tolvar
