/// One solid from each factory, with the volume that a formula gives for its facets. Uses the public interface only.
#pragma once

#include <cmath>
#include <vector>

#include <Tolvar/Body.h>
#include <Tolvar/MorphingMap.h>
#include <Tolvar/PolygonVertexData.h>

namespace support {

/// The area of a regular polygon with its corners on a circle.
inline double regularPolygonArea(double radius, int corners) {
  return corners * radius * radius * std::sin(Tolvar::kTwoPi / corners) / 2;
}

/// What takes the place of the angle in Pappus' rule when a revolution is made of straight steps.
inline double facetedAngle(double angle, int steps) { return steps * std::sin(angle / steps); }

inline double frustumVolume(double height, double baseArea, double topArea) {
  return height * (baseArea + std::sqrt(baseArea * topArea) + topArea) / 3;
}

inline std::vector<Tolvar::Point3d> placed(const Tolvar::Transf3d& frame, std::vector<Tolvar::Point3d> points) {
  for (Tolvar::Point3d& point : points) point *= frame;
  return points;
}

/// An L of area 5 that starts at its reflex corner, counter-clockwise. Its centroid is (1.1, 1.1).
inline std::vector<Tolvar::Point3d> lShape(double z = 0) {
  return {{1, 1, z}, {1, 3, z}, {0, 3, z}, {0, 0, z}, {3, 0, z}, {3, 1, z}};
}

/// Counter-clockwise about the Z axis.
inline std::vector<Tolvar::Point3d> centredSquare(double side, double z = 0) {
  const double half = side / 2;
  return {{-half, -half, z}, {half, -half, z}, {half, half, z}, {-half, half, z}};
}

/// A body of one face.
inline Tolvar::Body section(const std::vector<Tolvar::Point3d>& points) {
  Tolvar::Body body;
  new Tolvar::Face(points.data(), static_cast<int>(points.size()), Tolvar::Face::kAsGiven, false, &body, nullptr);
  return body;
}

inline Tolvar::Body sweep(const Tolvar::Body& profile, const Tolvar::Body& endProfile,
                          const std::vector<Tolvar::Point3d>& path, bool closed = false,
                          Tolvar::PolygonVertexData* const* arcs = nullptr, double scale = 1) {
  return Tolvar::Body::extrusionAlongPath(profile, endProfile, path.data(), arcs, static_cast<int>(path.size()), closed,
                                          false, {}, scale, 0, Tolvar::MorphingMap::kNull, false, {}, {});
}

inline Tolvar::Body skin(std::vector<Tolvar::Body> sections, bool closed = false, bool check = true) {
  std::vector<Tolvar::Body*> pointers;
  for (Tolvar::Body& body : sections) pointers.push_back(&body);
  return Tolvar::Body::skin(pointers.data(), static_cast<int>(pointers.size()), closed, false, nullptr, false, check);
}

struct SampleSolid {
  const char* name;
  Tolvar::Body body;
  double volume;
};

/// The factories are given their arguments in `frame`, a rigid motion; only the box is moved afterwards. Every solid
/// lies within 20 of the frame's origin. The skin alone has edges without partner, where its spans and caps meet.
inline std::vector<SampleSolid> sampleSolids(const Tolvar::Transf3d& frame = {}) {
  using namespace Tolvar;
  const auto at = [&frame](double x, double y, double z) { return frame * Point3d(x, y, z); };
  const auto area = regularPolygonArea;
  const Vector3d up = frame.zDir();
  const Line3d axis(frame.origin(), up * 10);
  const Line3d besideL(at(-1, 0, 0), frame.yDir());
  const std::vector<Point3d> l = placed(frame, lShape());
  const std::vector<Point3d> triangle = placed(frame, {{0, 0, 0}, {2, 1, 0}, {0, 3, 0}});
  const std::vector<Point3d> octahedron =
      placed(frame, {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, 0, 3}, {0, 0, -3}});
  const Point3d ductCorner = Transf3d(Line3d(Point3d(), up)).invert() * frame.origin() - Vector3d(2, 1, 0);
  const Body square = section(placed(frame, centredSquare(2)));

  return {
      {"box", Body::box({0, 0, 0}, {1, 2, 3}).transform(frame), 6},
      {"tetrahedron", Body::tetrahedron(at(0, 0, 0), at(1, 0, 0), at(0, 2, 0), at(0, 0, 3)), 1},
      {"sphere", Body::sphere(frame.origin(), 3, 16), facetedAngle(kTwoPi, 16) * 9 * (1 + std::cos(kPi / 8))},
      {"cylinder", Body::cylinder(axis, 2, 12), 10 * area(2, 12)},
      {"cone", Body::cone(axis, 2, 1, 8), frustumVolume(10, area(2, 8), area(1, 8))},
      {"pointedCone", Body::cone(axis, 2, 0, 8), frustumVolume(10, area(2, 8), 0)},
      {"torus", Body::torus(axis, 5, 1, 8, 0), facetedAngle(kTwoPi, 8) * 5 * area(1, 8)},
      {"pipe", Body::pipe(axis, up, 2, 1, 4), 10 * (area(2, 4) - area(1, 4))},
      {"pipeConic", Body::pipeConic(axis, 10, 8, 6, 4, 5),
       frustumVolume(10, area(10, 5), area(6, 5)) - frustumVolume(10, area(8, 5), area(4, 5))},
      {"elbow", Body::reducingElbow(at(0, 0, 0), at(10, 0, 0), at(0, 10, 0), 2, 2, 16, 8),
       10 * facetedAngle(kHalfPi, 4) * area(2, 8)},
      {"reducingElbow", Body::reducingElbow(at(0, 0, 0), at(10, 0, 0), at(0, 10, 0), 2, 1, 16, 8),
       frustumVolume(10 * facetedAngle(kHalfPi, 4), area(2, 8), area(1, 8))},
      {"reducer", Body::rectangleToCircleReducer(ductCorner, {4, 2}, Circle3d(Line3d(at(0, 0, 5), up), 1), 5),
       5 * (8 + area(1, 8) + 4 + 2) / 3},
      {"extrusion", Body::extrusion(l.data(), nullptr, 6, up, frame * Vector3d(1, 0, 2)), 10},
      {"taperedExtrusion", Body::extrusion(l.data(), nullptr, 6, up, up * 3, at(0.5, 0.5, 0), 2, 0),
       frustumVolume(3, 5, 20)},
      {"pyramid", Body::pyramid(l.data(), nullptr, 6, up, at(0.5, 0.5, 3)), 5},
      {"axisRevolution", Body::axisRevolution(l.data(), nullptr, 6, up, besideL, kTwoPi, 12),
       facetedAngle(kTwoPi, 12) * 2.1 * 5},
      {"halfRevolution", Body::axisRevolution(l.data(), nullptr, 6, up, besideL, kPi, 12),
       facetedAngle(kPi, 6) * 2.1 * 5},
      {"endpointRevolution", Body::endpointRevolution(triangle.data(), nullptr, 3, up, kTwoPi, 8),
       facetedAngle(kTwoPi, 8) * 2},
      {"convexHull", Body::convexHull(octahedron.data(), 7), 8},
      {"straightSweep", sweep(section(l), section(placed(frame, lShape(4))), {at(0, 0, 0), at(0, 0, 4)}), 20},
      {"mitredSweep", sweep(square, Body(), {at(0, 0, 0), at(0, 0, 5), at(7, 0, 5)}), 48},
      {"skin", skin({square, section(placed(frame, centredSquare(4, 3)))}), frustumVolume(3, 4, 16)},
  };
}

}  // namespace support
