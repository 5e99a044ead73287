#pragma once

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/Transform.h"

namespace solid::fixtures {

inline Polyhedron block(const Vec3& corner, const Vec3& size) {
  return makeBlock(corner, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, size.z});
}

/// A solid from its points and the outlines of its faces, given by the numbers of their points.
inline Polyhedron solidOf(std::initializer_list<Vec3> points,
                          std::initializer_list<std::initializer_list<Index>> faces) {
  Polyhedron shape;
  for (const Vec3& point : points) shape.addPoint(point);
  for (const std::initializer_list<Index> face : faces) shape.addFace(face);
  return shape;
}

/// One face, with its loops just as they are given.
inline Polyhedron faceOf(const std::vector<std::vector<Vec3>>& loops) {
  Polyhedron sheet;
  for (const std::vector<Vec3>& loop : loops) {
    for (const Vec3& point : loop) sheet.addCorner(sheet.addPoint(point));
    sheet.closeLoop();
  }
  sheet.closeFace();
  return sheet;
}

/// Counter-clockwise about z.
inline std::vector<Vec3> square(const Vec3& corner, double size) {
  return {corner, corner + Vec3{size, 0, 0}, corner + Vec3{size, size, 0}, corner + Vec3{0, size, 0}};
}

inline Polyhedron together(Polyhedron first, const Polyhedron& second) {
  append(first, second);
  return first;
}

/// As drawn; and tilted, a million from the origin.
inline const Affine kPlacements[] = {
    {}, {{2. / 7, 3. / 7, 6. / 7}, {3. / 7, -6. / 7, 2. / 7}, {6. / 7, 2. / 7, -3. / 7}, {1e6, -7e5, 3e5}}};

/// Blocks on the lattice from 0 to 7, united and subtracted by turns.
struct RandomBlocks {
  explicit RandomBlocks(std::mt19937& random) {
    const auto pick = [&](unsigned from, unsigned count) {
      return Vec3{double(from + random() % count), double(from + random() % count), double(from + random() % count)};
    };
    for (int i = 0; i < 7; ++i) {
      const Vec3 corner = pick(0, 4), size = pick(1, 4);
      boxes.push_back({corner, corner + size});
      shape = combine(shape, block(corner, size), i % 2 == 0 ? Operation::kUnite : Operation::kSubtract);
    }
  }

  /// For a point off the lattice's planes.
  bool holds(const Vec3& point) const {
    bool isInside = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].contains(point)) isInside = i % 2 == 0;
    }
    return isInside;
  }

  std::vector<Box> boxes;
  Polyhedron shape;
};

}  // namespace solid::fixtures
