/// What the tests of the factories ask of a result.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>

#include <Tolvar/ErrorCode.h>

#include "support/Connectivity.h"
#include "support/SampleSolids.h"

namespace support {

inline constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Whether the body is paired, passes both validity checks, has no edge without length, and encloses this volume.
inline testing::AssertionResult isSolid(const Tolvar::Body& body, double volume, Boundary pairing = Boundary::kClosed,
                                        double tolerance = 1e-8) {
  if (testing::AssertionResult connected = isWellConnected(body, pairing); !connected) return connected;
  if (!body.isValid(1)) return testing::AssertionFailure() << "the loops are not valid";
  if (body.data().hasShortEdge()) return testing::AssertionFailure() << "an edge has no length";
  if (!(std::abs(body.volume() - volume) <= tolerance * volume)) {
    return testing::AssertionFailure() << "the volume is " << body.volume() << ", not " << volume;
  }
  return body.isValid(2) ? testing::AssertionSuccess() : testing::AssertionFailure() << "the solid is not valid";
}

/// The number of half-edges with one of these flags.
inline int countFlagged(const Tolvar::Body& body, std::uint32_t flags) {
  int count = 0;
  for (const Tolvar::Edge& edge : edges(body)) count += edge.isFlagOn(flags);
  return count;
}

/// The number of faces for each tag code.
inline std::map<int, int> countTags(const Tolvar::Body& body) {
  std::map<int, int> counts;
  for (const Tolvar::Face& face : faces(body)) ++counts[face.tagCode()];
  return counts;
}

inline bool hasVertexAt(const Tolvar::Body& body, const Tolvar::Point3d& point) {
  for (const Tolvar::Vertex& vertex : vertices(body)) {
    if (vertex.point().isEqual(point)) return true;
  }
  return false;
}

/// Whether the loop from this edge on has just these corners.
inline bool runsThrough(Tolvar::Edge* first, const std::vector<Tolvar::Point3d>& corners) {
  std::size_t count = 0;
  for (const Tolvar::Edge& edge : edgesFrom(first)) {
    if (count == corners.size() || !edge.point().isEqual(corners[count++])) return false;
  }
  return count == corners.size();
}

inline bool isSharedEmptyBody(const Tolvar::Body& body) { return &body.data() == &Tolvar::gEmptyBody.data(); }

/// What the call throws, or `eOk`.
template <class Call>
Tolvar::ErrorCode errorOf(Call call) {
  try {
    call();
  } catch (const Tolvar::ErrorCode error) {
    return error;
  }
  return Tolvar::eOk;
}

}  // namespace support

#define EXPECT_REFUSED(call, error) EXPECT_EQ(support::errorOf([&] { (void)(call); }), error)
