#pragma once

#include <cstddef>
#include <vector>

#include <Tolvar/Vertex.h>

namespace Tolvar {

/// Finds vertices by their place in constant time, by hashing the cells of a grid. A point that is not valid coincides
/// with nothing.
class VertexGrid {
public:
  /// Points coincide if they agree within the tolerance in each coordinate.
  explicit VertexGrid(double tolerance, std::size_t expectedCount = 0);

  /// The earliest vertex that coincides with the point, or null.
  Vertex* find(const Point3d& point) const;
  /// The vertex must not move afterwards.
  void add(Vertex& vertex);

private:
  struct Entry {
    Vertex* vertex;
    std::size_t next;
  };
  struct Cells;

  double cellOf(double coordinate) const;
  Cells cellsNear(double coordinate) const;
  std::size_t bucketOf(double x, double y, double z) const;
  void makeRoomFor(std::size_t count);
  void enter(std::size_t entry);

  double tolerance_;
  double cellsPerUnit_;
  std::vector<std::size_t> buckets_;
  std::vector<Entry> entries_;
};

}  // namespace Tolvar
