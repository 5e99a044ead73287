#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/boolean/Contour2DIntersector.h"
#include "Tessmark/profile2d/boolean/Operation.h"
#include "Tessmark/profile2d/profiles/ContourLocator.h"

namespace Tolvar::TessmarkProfile2DBool {

class IEdgeChecker;
class IFlagSetter;

/// Combines groups of contours. It cuts them into edges wherever they meet, finds the edges that cover one another,
/// lets the checker of the operation select and turn edges, and chains those into the result. docs/profiles.md tells
/// the steps and their tolerances.
///
/// Add the groups, run any number of operations on them, and take each result. A contour that was added without a
/// forced copy stays alive and unchanged until the last run.
class BooleanEngine {
public:
  /// One operand: a run of records.
  struct Group {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    /// Of coincident edges that of the lowest priority goes into the result, with its tags.
    std::uint32_t priority = 0;
    GroupKind kind = GroupKind::kByWinding;
    PointClass defaultClass = PointClass::kOutside;  ///< Of a point with no winding.
    std::optional<ContourLocator> locator{};         ///< Made for the first point that is classified.

    bool isRegional() const { return kind != GroupKind::kLinear; }
  };

  struct ContourRecord {
    std::uint32_t group = 0;
    WorkingContour working;
  };

  static constexpr int kNoNode = -1;
  static constexpr int kStart = 0;
  static constexpr int kEnd = 1;

  struct Edge;
  /// Edges between the same two nodes that cover one another, in their order.
  using CoincidenceGroup = std::vector<Edge*>;

  /// The part of a contour between two places where it meets others. The arrays are indexed by `kStart` and `kEnd`.
  struct Edge {
    const ContourRecord* record = nullptr;
    std::array<int, 2> node{kNoNode, kNoNode};  ///< None at the free end of an open contour.
    /// Ascending until the edge is reversed. The last edge of a closed contour ends a period late.
    std::array<double, 2> param{};
    std::array<int, 2> slot{};  ///< The positions of a selected edge among the entries of its nodes.
    const CoincidenceGroup* coincidence = nullptr;
    bool classified = false;
    bool selected = false;  ///< For the result, and not yet chained into it.
    bool toReverse = false;
    bool chained = false;

    const IContour2D& contour() const { return *record->working; }
    std::uint32_t group() const { return record->group; }
    void select(bool reversed = false) {
      selected = true;
      toReverse = reversed;
    }

    double length() const;
    /// The point that lies `distance` along the edge from one of its ends.
    KxGePoint2d pointFrom(int end, double distance) const;
    KxGePoint2d midpoint() const { return pointFrom(kStart, length() / 2); }
    /// The segments of the edge, the first and the last cut to it, in the direction of the contour.
    int pieceCount() const;
    CachedSeg2D piece(int index) const;
  };

  BooleanEngine() { setTolerances(gModuleTol); }
  BooleanEngine(const BooleanEngine&) = delete;
  BooleanEngine& operator=(const BooleanEngine&) = delete;

  // Input.

  /// Forgets the groups and the result.
  void reset(const KxGeTol& tol);
  void setTolerances(const KxGeTol& tol);
  void reserve(std::uint32_t groups, std::uint32_t records);
  /// Returns the index of the new group. A negative priority comes after all others.
  std::uint32_t addGroup(GroupKind kind, int priority);
  /// Only the last group takes contours (else `kInvalidIndex`), and a regional one no open contour (`kOpenContour`).
  /// One that is `kEmpty`, or `kDegenerate` for want of length or a region's area, is passed over. One whose
  /// length is not finite gives `kInvalidArgument`.
  Status2D addContour(std::uint32_t group, const IContour2D& contour, bool forceCopy = false);
  /// Stops at the first failure.
  Status2D addProfile(std::uint32_t group, const Profile2D& profile, bool forceCopy = false);

  // Running.

  /// `kInvalidArgument` for a code that the family lacks, `kUnsupportedOperation` for curves among regions. A run whose
  /// edges do not fit together is tried again with other tolerances before it fails.
  Status2D run(const Operation& operation);
  /// The result is the contours of the first group, cut where they meet the others, with the low 32 bits of each
  /// segment's tag data chosen by `setter`.
  Status2D runWithFlagSetter(const IFlagSetter& setter);
  const Profile2D& result() const { return result_; }
  /// See `RunFlag`.
  unsigned flags() const { return flags_; }
  /// Replaces `out` by the result.
  void takeResult(Profile2D& out);

  // Whole jobs. Each resets the engine first, and leaves its output alone on failure.

  /// The contours that bound the region in which `profile` winds as `type` says. Contours that it had to pass over
  /// show in the status, which is still a success.
  Status2D regularize(const Profile2D& profile, Profile2D& out, NestingType type, const KxGeTol& tol);
  /// Those of the `RunFlag` bits in `mask` that regularizing raises.
  Status2D checkValidity(const Profile2D& profile, unsigned& out, unsigned mask, const KxGeTol& tol);

  // Contours that do not cross.

  /// Gives each contour a code: `kOk`, `kEmpty`, `kDegenerate`, `kWrongNesting` or `kOpenSkipped`, and returns the
  /// largest. One that is too thin to have a point inside is degenerate. `kept` receives the indices of the valid ones,
  /// the largest contour first. Either output may be null.
  Status2D classifyNesting(const Profile2D& profile, std::vector<std::uint32_t>* kept, std::vector<Status2D>* codes,
                           NestingType type) const;
  /// Makes `out`, which may be null or the profile, the valid contours: in their order if all are, else the largest
  /// first. A failure empties an `out` of its own.
  Status2D collectResult(const Profile2D& profile, Profile2D* out, NestingType type) const;

  // For the checkers.

  std::span<const Group> groups() const { return groups_; }
  /// `kUndecided` for a linear group.
  PointClass classifyPoint(std::uint32_t group, const KxGePoint2d& point, const KxGeTol& tol);
  /// Where an edge lies to a regional group that has no edge coincident with it. It is `kOnBoundary` only when it runs
  /// along that all the way.
  PointClass classifyEdge(std::uint32_t group, const Edge& edge);

private:
  /// A place where contours meet.
  struct VertexNode {
    struct Entry {
      Edge* edge = nullptr;
      int end = kStart;
      double angle = 0;
    };

    KxGePoint2d point;
    std::vector<Entry> entries{};  ///< The ends of the selected edges here, counter-clockwise.
    std::size_t mark = 0;          ///< While the chain in hand passes here: how many edges it had on leaving.
  };

  struct Split {
    double param = 0;
    int node = kNoNode;
  };

  double nearDistance() const { return 2 * tolerance_; }
  double coincidenceDistance() const { return 3 * tolerance_; }
  KxGeTol assemblyTol() const { return KxGeTol(4 * tolerance_); }
  double probeDistance() const { return 10 * tolerance_; }

  // BooleanEngine.cpp
  void addRecord(const IContour2D& contour, bool forceCopy);
  void clearRun();
  Status2D validateOperation(const Operation& operation);
  template <class Finish>
  Status2D runAttempts(const Operation& operation, Finish finish);
  Status2D untangle(const Profile2D& profile, const KxGeTol& tol);

  // Splitting.cpp
  std::vector<NearIntersection2D> findNearIntersections(bool withinGroups) const;
  std::vector<std::vector<Split>> buildVertexNodes(std::span<const NearIntersection2D> places);
  Status2D splitContours(bool withinGroups);
  Status2D splitRecord(const ContourRecord& record, std::vector<Split>& splits);

  // Coincidence.cpp
  void findCoincidentEdges();

  // Classification.cpp
  PointClass defaultClassOf(const Group& group) const;
  Status2D classifyEdges(IEdgeChecker& checker);
  void sortNodeEdges(int node);
  double edgeAngle(int node, const Edge& edge, int end, double reach) const;

  // Assembly.cpp
  Edge* nextEdgeAtNode(const Edge& arriving) const;
  Status2D assembleRegions();
  Status2D assembleChains();
  Status2D assembleFlagged(const IFlagSetter& setter);
  Status2D buildContour(std::span<Edge* const> chain, IContour2D& contour, bool close) const;
  Status2D appendToResult(std::span<Edge* const> chain, bool close);
  bool appendFlagged(const Edge& edge, const IFlagSetter& setter, IContour2D& contour);

  double tolerance_ = 0;
  std::vector<Group> groups_;
  std::vector<ContourRecord> records_;

  // The state of the last run. Each list is complete before anything points into it.
  std::vector<VertexNode> nodes_;
  std::vector<Edge> edges_;  ///< In the order of the records, and along each.
  std::vector<CoincidenceGroup> coincidences_;
  unsigned flags_ = 0;
  Profile2D result_;
};

/// The Boolean of two regions, by its type (see `codeOfType`; any other gives `kUnsupportedOperation`). On failure
/// `out` is unchanged.
Status2D booleanProfiles(BooleanEngine& engine, int type, const Profile2D& a, const Profile2D& b, Profile2D& out,
                         const KxGeTol& tol);

}  // namespace Tolvar::TessmarkProfile2DBool
