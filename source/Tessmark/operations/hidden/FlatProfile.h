#pragma once

#include "Tessmark/profile2d/profiles/Profile2D.h"
#include "platform/planar/PolygonIndex.h"

namespace Tolvar {

/// The straight contours of a profile, with each vertex taken to `map(point)`, ready to clip segments.
template <class Map>
planar::PolygonIndex indexProfile(const Profile2D& profile, Map&& map) {
  planar::Polygon polygon;
  for (const Contour2D& contour : profile) {
    for (const ContourVertex& vertex : contour->vertices()) polygon.points.push_back(map(vertex.point));
    polygon.closeLoop();
  }
  return planar::PolygonIndex(polygon);
}

}  // namespace Tolvar
