#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <variant>

#include <Tolvar/Color.h>
#include <Tolvar/Line3d.h>

// The records of the binary body format (docs/formats.md). `fields` lists a record's fields in the order of the stream,
// for the reader and the writer alike.

namespace Zembrant2 {

using Tolvar::Color;
using Tolvar::Line3d;
using Tolvar::Point3d;
using Tolvar::Vector3d;

struct VertexRecord {
  Point3d point;
  std::uint8_t flag = 0;

  static auto fields(auto& self) { return std::tie(self.point, self.flag); }
};

/// A half-edge. The records of one face form a *run*, in the order of its loop.
struct EdgeRecord {
  enum Flag : std::uint32_t {
    kApproximating = 0x1,
    kBridge = 0x2,
    kInsertedBridge = 0x802,  ///< joins a hole to the rest of its face
    kOfHole = 0xC00,
    kEndsRun = 0x80000000,
  };

  std::uint32_t flags = 0;
  std::int32_t vertex = 0;  ///< where it starts
  std::int32_t reserved = -1;
  Color color = 0;

  static auto fields(auto& self) { return std::tie(self.flags, self.vertex, self.reserved, self.color); }
};

/// Belongs to the run of the same number.
struct FaceRecord {
  static constexpr std::int32_t kPlanar = -1;

  std::int32_t reserved = 0;
  std::int32_t surface = kPlanar;
  Color color = 0;
  std::uint32_t tagCode = 1;

  static auto fields(auto& self) { return std::tie(self.reserved, self.surface, self.color, self.tagCode); }
};

struct UndefinedSurfaceInternal {
  static constexpr std::int32_t kType = 0;

  static auto fields(auto&) { return std::tie(); }
};

/// What the records of all other surfaces start with.
struct RevolutionSurfaceInternal {
  Line3d axis{Point3d(), Vector3d(0, 0, 1)};
  Vector3d reference{1, 0, 0};

  static auto fields(auto& self) { return std::tie(self.axis.point, self.axis.direction, self.reference); }
};

struct CylinderSurfaceInternal {
  static constexpr std::int32_t kType = 1;

  RevolutionSurfaceInternal frame;
  double radius = 1;
  std::int32_t approx = 16;
  std::int32_t secondCount = 4;

  static auto fields(auto& self) { return std::tie(self.frame, self.radius, self.approx, self.secondCount); }
};

struct ConeSurfaceInternal {
  static constexpr std::int32_t kType = 2;

  RevolutionSurfaceInternal frame;
  double radius = 1;   ///< at the point of the axis
  double slope = 0.5;  ///< what the radius gains on each unit of length along the axis
  std::int32_t approx = 16;
  std::int32_t secondCount = 2;

  static auto fields(auto& self) {
    return std::tie(self.frame, self.radius, self.slope, self.approx, self.secondCount);
  }
};

/// Its centre is the point of the axis.
struct SphereSurfaceInternal {
  static constexpr std::int32_t kType = 3;

  RevolutionSurfaceInternal frame;
  double radius = 1;
  std::int32_t approx = 16;
  std::int32_t secondCount = 16;

  static auto fields(auto& self) { return std::tie(self.frame, self.radius, self.approx, self.secondCount); }
};

struct TorusSurfaceInternal {
  static constexpr std::int32_t kType = 4;

  RevolutionSurfaceInternal frame;
  double majorRadius = 0;
  double minorRadius = 0;
  std::int32_t firstCount = 0;
  std::int32_t secondCount = 0;

  static auto fields(auto& self) {
    return std::tie(self.frame, self.majorRadius, self.minorRadius, self.firstCount, self.secondCount);
  }
};

/// In the stream, the `kType` of a surface or a curve comes before its fields.
using SurfaceInternal = std::variant<UndefinedSurfaceInternal, CylinderSurfaceInternal, ConeSurfaceInternal,
                                     SphereSurfaceInternal, TorusSurfaceInternal>;

struct UnspecifiedCurve {
  static constexpr std::int32_t kType = 0;

  static auto fields(auto&) { return std::tie(); }
};

struct CircleCurve {
  static constexpr std::int32_t kType = 1;

  std::array<double, 16> placement{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< a matrix, row by row
  double radius = 0;
  std::int32_t firstCount = 8;
  std::int32_t secondCount = 8;

  static auto fields(auto& self) { return std::tie(self.placement, self.radius, self.firstCount, self.secondCount); }
};

struct UnknownCurve {
  static constexpr std::int32_t kType = 36;

  std::int32_t first = 0;
  std::int32_t second = 0;
  std::array<double, 18> values{};

  static auto fields(auto& self) { return std::tie(self.first, self.second, self.values); }
};

/// Other writers produce curves. No body gives any, and a restored body ignores them.
using Curve = std::variant<UnspecifiedCurve, CircleCurve, UnknownCurve>;

}  // namespace Zembrant2
