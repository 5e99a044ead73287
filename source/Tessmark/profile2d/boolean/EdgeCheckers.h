#pragma once

#include <memory>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"

namespace Tolvar::TessmarkProfile2DBool {

/// Decides for one run which edges belong to the result, and in which direction. It marks the edges it is given as
/// classified, and selects at most a few of those that cover one another.
class IEdgeChecker {
public:
  virtual ~IEdgeChecker() = default;

  /// Fails with `kEdgesCancel` or `kWrongWinding` where contours of one region overlap.
  virtual Status2D checkCoincidentEdges(const BooleanEngine::CoincidenceGroup& edges) = 0;
  /// Fails with `kAmbiguous` for an edge of a region that runs along another without coinciding with its edge.
  virtual Status2D checkSingleEdge(BooleanEngine::Edge& edge) = 0;
};

/// Null for an operation that has no checker. The engine has all its groups, and outlives the checker.
std::unique_ptr<IEdgeChecker> createEdgeChecker(const Operation& operation, BooleanEngine& engine);

}  // namespace Tolvar::TessmarkProfile2DBool
