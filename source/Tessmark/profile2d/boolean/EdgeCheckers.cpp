#include "Tessmark/profile2d/boolean/EdgeCheckers.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Tessmark/profile2d/boolean/FlagSetters.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

using Edge = BooleanEngine::Edge;
/// A single edge, or all that cover one another. They come in the order of their groups.
using Bundle = std::span<Edge* const>;

/// Judges a single edge as a bundle of one.
class BundleChecker : public IEdgeChecker {
public:
  BundleChecker(const Operation& operation, BooleanEngine& engine) : operation_(operation), engine_(engine) {}

  Status2D checkCoincidentEdges(const BooleanEngine::CoincidenceGroup& edges) final { return markAndCheck(edges); }
  Status2D checkSingleEdge(Edge& edge) final {
    Edge* const single[] = {&edge};
    return markAndCheck(single);
  }

protected:
  virtual Status2D check(Bundle edges) = 0;

  const Operation& operation() const { return operation_; }
  BooleanEngine& engine() const { return engine_; }
  std::uint32_t groupCount() const { return static_cast<std::uint32_t>(engine_.groups().size()); }
  std::uint32_t priorityOf(const Edge& edge) const { return engine_.groups()[edge.group()].priority; }

private:
  Status2D markAndCheck(Bundle edges) {
    for (Edge* edge : edges) {
      if (edge->group() >= groupCount()) return Status2D::kFailed;
      edge->classified = true;
    }
    return check(edges);
  }

  Operation operation_;
  BooleanEngine& engine_;
};

/// Directions are taken along the first edge of the bundle: +1 with it, -1 against it.
class RegionalChecker : public BundleChecker {
public:
  using BundleChecker::BundleChecker;

protected:
  struct GroupState {
    int count = 0;    ///< The edges that the group has in the bundle.
    int winding = 0;  ///< The sum of their directions: positive when the group's interior lies on the left.
  };

  static int directionOf(const Edge& edge, Bundle edges) {
    return edge.node[BooleanEngine::kStart] == edges.front()->node[BooleanEngine::kStart] ? 1 : -1;
  }

  /// One state for each group, valid until the next call.
  std::span<GroupState> collectWindings(Bundle edges) {
    states_.assign(groupCount(), {});
    for (const Edge* edge : edges) {
      ++states_[edge->group()].count;
      states_[edge->group()].winding += directionOf(*edge, edges);
    }
    return states_;
  }

private:
  std::vector<GroupState> states_;
};

/// An edge bounds the result when that lies on just one side of it, and then runs with the result on its left.
class ECRR_BooleanChecker final : public RegionalChecker {
public:
  using RegionalChecker::RegionalChecker;

private:
  using States = std::span<const GroupState>;

  Status2D check(Bundle edges) override {
    const States states = collectWindings(edges);
    if (std::all_of(states.begin(), states.end(), [](const GroupState& state) { return state.winding == 0; })) {
      return Status2D::kOk;
    }
    if (const Status2D status = checkWindings(states); isFailure(status)) return status;

    int direction = int{fillsSide(states, 1)} - int{fillsSide(states, -1)};
    if (const Status2D status = evaluateOtherGroups(states, *edges.front(), direction); isFailure(status))
      return status;
    if (direction == 0) return Status2D::kOk;

    const auto rank = [&](const Edge* edge) {
      return std::pair(priorityOf(*edge), directionOf(*edge, edges) != direction);
    };
    Edge* chosen = *std::min_element(edges.begin(), edges.end(), [&](Edge* a, Edge* b) { return rank(a) < rank(b); });
    chosen->select(directionOf(*chosen, edges) != direction);
    return Status2D::kOk;
  }

  static Status2D checkWindings(States states) {
    Status2D status = Status2D::kOk;
    for (const GroupState& state : states) {
      if (std::abs(state.winding) < state.count) {
        status = Status2D::kEdgesCancel;
      } else if (state.count > 1) {
        status = Status2D::kWrongWinding;
      }
    }
    return status;
  }

  /// For an intersection or a subtraction: whether the result lies inside the group rather than outside it.
  bool liesInside(std::uint32_t group) const {
    return operation().code == BoolCode2D::kIntersection ||
           (operation().code == BoolCode2D::kSubtraction && group == 0);
  }

  /// Whether the result lies on the left (1) or the right (-1), as far as the groups with an edge here decide.
  bool fillsSide(States states, int side) const {
    int covering = 0;
    bool isExcluded = false;
    for (std::uint32_t group = 0; group < states.size(); ++group) {
      if (states[group].count == 0) continue;
      const bool covers = states[group].winding == side;
      covering += int{covers};
      isExcluded = isExcluded || covers != liesInside(group);
    }
    if (operation().code == BoolCode2D::kUnion) return covering > 0;
    return operation().code == BoolCode2D::kSymmetricDifference ? covering % 2 == 1 : !isExcluded;
  }

  /// Lets the groups without an edge here turn the direction round, or make it 0.
  Status2D evaluateOtherGroups(States states, const Edge& edge, int& direction) const {
    for (std::uint32_t group = 0; group < states.size() && direction != 0; ++group) {
      if (states[group].count != 0) continue;
      const PointClass found = engine().classifyEdge(group, edge);
      if (found != PointClass::kInside && found != PointClass::kOutside) return Status2D::kAmbiguous;
      if ((found == PointClass::kInside) == liesInside(group)) continue;
      direction = operation().code == BoolCode2D::kSymmetricDifference ? -direction : 0;
    }
    return Status2D::kOk;
  }
};

/// Keeps every edge but those that another of its group cancels.
class ECRR_RegularizeChecker final : public RegionalChecker {
public:
  using RegionalChecker::RegionalChecker;

private:
  Status2D check(Bundle edges) override {
    const std::span<GroupState> states = collectWindings(edges);
    for (Edge* edge : edges) {
      int& unmatched = states[edge->group()].winding;
      const int direction = directionOf(*edge, edges);
      if (unmatched * direction <= 0) continue;
      edge->select();
      unmatched -= direction;
    }
    return Status2D::kOk;
  }
};

/// Keeps the curves that lie in some region, or, for a subtraction, in none.
class ECLinRegChecker final : public BundleChecker {
public:
  using BundleChecker::BundleChecker;

private:
  Status2D check(Bundle edges) override {
    const auto isRegional = [this](const Edge* edge) { return engine().groups()[edge->group()].isRegional(); };
    if (std::all_of(edges.begin(), edges.end(), isRegional) || !isWanted(*edges.front())) return Status2D::kOk;
    Edge* chosen = edges.front();
    for (Edge* edge : edges) {
      const bool isTie = priorityOf(*edge) == priorityOf(*chosen);
      if (isTie ? isRegional(edge) : priorityOf(*edge) < priorityOf(*chosen)) chosen = edge;
    }
    chosen->select();
    return Status2D::kOk;
  }

  bool isWanted(const Edge& edge) const {
    const bool wantsInside = operation().code == BoolCode2D::kIntersection;
    EdgeInfoImpl info(engine(), edge);
    bool hasRegions = false;
    for (std::uint32_t group = 0; group < groupCount(); ++group) {
      if (!engine().groups()[group].isRegional()) continue;
      hasRegions = true;
      const PointClass found = info.classify(group);
      if (found == PointClass::kInside || (found == PointClass::kOnBoundary && !operation().excludesBoundary)) {
        return wantsInside;
      }
    }
    return !wantsInside || !hasRegions;
  }
};

/// Keeps one edge of a bundle, depending on how many groups have an edge in it.
class ECLinearChecker final : public BundleChecker {
public:
  using BundleChecker::BundleChecker;

private:
  Status2D check(Bundle edges) override {
    if (operation().code == BoolCode2D::kRegularize) {
      edges.front()->select();
    } else if (survives(edges)) {
      const auto precedes = [this](const Edge* a, const Edge* b) { return priorityOf(*a) < priorityOf(*b); };
      (*std::min_element(edges.begin(), edges.end(), precedes))->select();
    }
    return Status2D::kOk;
  }

  bool survives(Bundle edges) const {
    std::uint32_t groups = 1;
    for (std::size_t i = 1; i < edges.size(); ++i) groups += edges[i]->group() != edges[i - 1]->group() ? 1 : 0;
    switch (operation().code) {
      case BoolCode2D::kIntersection: return groups == groupCount();
      case BoolCode2D::kSubtraction: return edges.back()->group() == 0;
      case BoolCode2D::kSymmetricDifference: return groups % 2 == 1;
      default: return true;
    }
  }
};

}  // namespace

std::unique_ptr<IEdgeChecker> createEdgeChecker(const Operation& operation, BooleanEngine& engine) {
  const BoolCode2D code = operation.code;
  const bool cuts = code == BoolCode2D::kIntersection || code == BoolCode2D::kSubtraction;
  const bool combines = cuts || code == BoolCode2D::kUnion || code == BoolCode2D::kSymmetricDifference;
  const bool regularizes = code == BoolCode2D::kRegularize;
  if (operation.family == Family::kLinear && (combines || regularizes)) {
    return std::make_unique<ECLinearChecker>(operation, engine);
  }
  if (operation.family == Family::kRegional) {
    if (combines) return std::make_unique<ECRR_BooleanChecker>(operation, engine);
    if (regularizes) return std::make_unique<ECRR_RegularizeChecker>(operation, engine);
  }
  if (operation.family == Family::kLinearAgainstRegional && cuts) {
    return std::make_unique<ECLinRegChecker>(operation, engine);
  }
  return nullptr;
}

}  // namespace Tolvar::TessmarkProfile2DBool
