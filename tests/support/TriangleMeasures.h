#pragma once

#include <algorithm>
#include <array>
#include <map>

#include <Tolvar/Body.h>
#include <Tolvar/Callbacks.h>

namespace support {

/// What a client finds when it triangulates a body.
class TriangleMeasures final : Tolvar::OutputTriangleCallback {
public:
  explicit TriangleMeasures(const Tolvar::Body& body) {
    if (!body.isNull()) apex_ = body.vertexList()->point();
    body.triangulate(this);
  }

  /// Every side is run as often forwards as backwards, with equal coordinates.
  bool isClosed() const {
    return std::all_of(sides_.begin(), sides_.end(), [](const auto& side) { return side.second == 0; });
  }

  double volume = 0;
  double area = 0;

private:
  using Place = std::array<double, 3>;

  void outputTriangle(Tolvar::Edge* edges[], int) override {
    const Tolvar::Vector3d normal = edges[0]->vector() * edges[1]->vector();
    area += normal.length() / 2;
    volume += (edges[0]->point() - apex_) % normal / 6;
    for (int i = 0; i < 3; ++i) {
      const Tolvar::Point3d &start = edges[i]->point(), &end = edges[i]->endPoint();
      const Place from{start.x, start.y, start.z}, to{end.x, end.y, end.z};
      sides_[std::minmax(from, to)] += from < to ? 1 : -1;
    }
  }
  void outputTriStrip(Tolvar::Edge*[], int, bool) override {}

  Tolvar::Point3d apex_;  // near the body, so that the volume loses nothing far from the origin
  std::map<std::pair<Place, Place>, int> sides_;
};

}  // namespace support
