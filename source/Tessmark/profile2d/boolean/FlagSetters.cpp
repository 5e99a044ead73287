/*
 * Finds how an edge lies to another group and turns that into tag bits. The edges that cover it
 * and the kind of the group are tried first; the engine classifies only what they leave open, and
 * its answer is kept for later calls.
 */
#include "Tessmark/profile2d/boolean/FlagSetters.h"

#include <algorithm>

namespace Tolvar::TessmarkProfile2DBool {

bool EdgeInfoImpl::isOnOtherGroup() const {
  // The covering edges come in the order of their groups, so the first and last differ if any two
  // do.
  return isShared() && edge_.coincidence->front()->group() != edge_.coincidence->back()->group();
}

bool EdgeInfoImpl::isCoveredBy(std::uint32_t other) const {
  return isShared() && std::any_of(edge_.coincidence->begin(), edge_.coincidence->end(),
                                   [other](const BooleanEngine::Edge* edge) { return edge->group() == other; });
}

PointClass EdgeInfoImpl::classify(std::uint32_t other) {
  if (other >= engine_.groups().size()) return PointClass::kUndecided;
  if (other == group() || isCoveredBy(other)) return PointClass::kOnBoundary;
  if (!engine_.groups()[other].isRegional()) return PointClass::kOutside;
  classes_.resize(engine_.groups().size());
  if (classes_[other] == PointClass::kUndecided) classes_[other] = engine_.classifyEdge(other, edge_);
  return classes_[other];
}

// With mask 3, old bits 7 and inside value 1, an inside edge gets 4 | 1 = 5.
std::uint32_t StdFlagSetter::setFlags(std::uint32_t old, IEdgeInfo& info) const {
  const std::uint32_t others = old & ~mask_;
  if (info.isOnOtherGroup()) return others | boundaryValue_;
  if (insideValue_ == outsideValue_) return others | insideValue_;
  // Flipping the lowest bit turns group 0 into 1 and back.
  switch (info.classify(info.group() ^ 1)) {
    case PointClass::kInside: return others | insideValue_;
    case PointClass::kOutside: return others | outsideValue_;
    default: return old;
  }
}

}  // namespace Tolvar::TessmarkProfile2DBool
