#include "Tessmark/construct/hull/IncrementalHull.h"

#include <algorithm>

#include "platform/planar/Orientation.h"
#include "platform/spatial/Orientation.h"

namespace Tolvar {
namespace {

using spatial::Vec3;

constexpr int kNone = -1;
constexpr int kSimplexCorners = 4;

bool areCollinear(const Vec3& a, const Vec3& b, const Vec3& c) {
  for (int u = 0; u < 3; ++u) {
    const int v = (u + 1) % 3;
    if (planar::orientation({a[u], a[v]}, {b[u], b[v]}, {c[u], c[v]}) != 0) return false;
  }
  return true;
}

/// Moves four points that span a volume to the front of the order. False if there are none.
bool chooseSimplex(std::span<const Vec3> points, std::vector<int>& order) {
  if (order.size() < kSimplexCorners) return false;
  const auto corner = [&](int rank) { return points[order[rank]]; };
  const auto choose = [&](int rank, auto isFit) {
    const auto place = order.begin() + rank;
    const auto found = std::find_if(place, order.end(), [&](int index) { return isFit(points[index]); });
    if (found == order.end()) return false;
    std::rotate(place, found, found + 1);
    return true;
  };
  return choose(1, [&](const Vec3& point) { return point != corner(0); }) &&
         choose(2, [&](const Vec3& point) { return !areCollinear(corner(0), corner(1), point); }) &&
         choose(3,
                [&](const Vec3& point) { return spatial::orientation(corner(0), corner(1), corner(2), point) != 0; });
}

/// A hull that grows point by point. Every point that waits outside is filed under one facet that it sees, so adding
/// it needs no search: the facets that it sees are connected.
class GrowingHull {
public:
  GrowingHull(std::span<const Vec3> points, std::span<const int> order)
      : points_(points), outsiders_(points.size()), facetLeaving_(points.size()) {
    addSimplex(order.first(kSimplexCorners));
    for (const int point : order.subspan(kSimplexCorners)) file(point, 0);
  }

  void add(int point) {
    if (outsiders_[point].facet == kNone) return;
    removeFacetsSeenFrom(point);
    const int firstNew = facetEnd();
    coverHorizon(point);
    for (const int facet : removed_) refileOutsiders(facet, point, firstNew);
  }

  std::size_t facetCount() const { return facetCount_; }

  std::vector<HullTriangle> triangles() const {
    std::vector<HullTriangle> result;
    result.reserve(facetCount_);
    for (const Facet& facet : facets_) {
      if (!facet.isRemoved) result.push_back(facet.corners);
    }
    return result;
  }

private:
  struct Facet {
    HullTriangle corners{};
    std::array<int, 3> neighbours{};  ///< across the side that leaves each corner
    int firstOutsider = kNone;
    bool isRemoved = false;

    int sideLeaving(int point) const { return corners[0] == point ? 0 : corners[1] == point ? 1 : 2; }
  };

  struct Outsider {
    int facet = kNone;  ///< none once the point is inside the hull
    int next = kNone;   ///< the next point filed under the same facet
  };

  int facetEnd() const { return static_cast<int>(facets_.size()); }

  bool sees(int point, int facet) const {
    const HullTriangle& corners = facets_[facet].corners;
    return spatial::orientation(points_[corners[0]], points_[corners[1]], points_[corners[2]], points_[point]) > 0;
  }

  /// Facet i lies opposite corner i, so its neighbour across a side is the facet opposite its own third corner.
  void addSimplex(std::span<const int> corners) {
    for (int opposite = 0; opposite < kSimplexCorners; ++opposite) {
      std::array<int, 3> ranks{};
      for (int k = 0; k < 3; ++k) ranks[k] = k < opposite ? k : k + 1;
      const auto at = [&](int rank) { return points_[corners[rank]]; };
      if (spatial::orientation(at(ranks[0]), at(ranks[1]), at(ranks[2]), at(opposite)) > 0) {
        std::swap(ranks[1], ranks[2]);
      }
      facets_.push_back({{corners[ranks[0]], corners[ranks[1]], corners[ranks[2]]}, {ranks[2], ranks[0], ranks[1]}});
    }
    facetCount_ = facets_.size();
  }

  /// Files the point under the first facet from `firstFacet` on that it sees.
  void file(int point, int firstFacet) {
    outsiders_[point] = {};
    for (int facet = firstFacet; facet < facetEnd(); ++facet) {
      if (!sees(point, facet)) continue;
      outsiders_[point] = {facet, facets_[facet].firstOutsider};
      facets_[facet].firstOutsider = point;
      return;
    }
  }

  /// A point that saw a removed facet and is still outside sees one of the new ones.
  void refileOutsiders(int facet, int addedPoint, int firstNew) {
    for (int point = facets_[facet].firstOutsider; point != kNone;) {
      const int next = outsiders_[point].next;
      if (point != addedPoint) file(point, firstNew);
      point = next;
    }
  }

  void removeFacetsSeenFrom(int point) {
    removed_.assign(1, outsiders_[point].facet);
    facets_[removed_.front()].isRemoved = true;
    for (std::size_t i = 0; i < removed_.size(); ++i) {
      for (const int neighbour : facets_[removed_[i]].neighbours) {
        if (facets_[neighbour].isRemoved || !sees(point, neighbour)) continue;
        facets_[neighbour].isRemoved = true;
        removed_.push_back(neighbour);
      }
    }
    std::sort(removed_.begin(), removed_.end());
    facetCount_ -= removed_.size();
  }

  /// Joins the apex to each side that the removed facets share with the remaining ones.
  void coverHorizon(int apex) {
    const int firstNew = facetEnd();
    for (const int index : removed_) {
      const Facet old = facets_[index];
      for (int side = 0; side < 3; ++side) {
        Facet& beyond = facets_[old.neighbours[side]];
        if (beyond.isRemoved) continue;
        const int from = old.corners[side], to = old.corners[(side + 1) % 3];
        beyond.neighbours[beyond.sideLeaving(to)] = facetLeaving_[from] = facetEnd();
        facets_.push_back({{from, to, apex}, {old.neighbours[side], kNone, kNone}});
      }
    }
    for (int facet = firstNew; facet < facetEnd(); ++facet) {
      const int next = facetLeaving_[facets_[facet].corners[1]];
      facets_[facet].neighbours[1] = next;
      facets_[next].neighbours[2] = facet;
      ++facetCount_;
    }
  }

  std::span<const Vec3> points_;
  std::vector<Facet> facets_;
  std::size_t facetCount_ = 0;
  std::vector<Outsider> outsiders_;  ///< by point
  std::vector<int> facetLeaving_;    ///< by point on the horizon: the new facet whose base starts there
  std::vector<int> removed_;         ///< the facets that the last point saw
};

}  // namespace

std::vector<HullTriangle> growHull(std::span<const Vec3> points, std::vector<int> order, std::size_t faceLimit) {
  if (!chooseSimplex(points, order)) return {};
  GrowingHull hull(points, order);
  for (const int point : std::span(order).subspan(kSimplexCorners)) {
    hull.add(point);
    if (hull.facetCount() > faceLimit) return {};
  }
  return hull.triangles();
}

}  // namespace Tolvar
