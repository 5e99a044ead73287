#pragma once

#include <optional>
#include <vector>

#include "Tessmark/operations/section/LoopRecord.h"
#include "Tessmark/operations/section/SegmentGraph3d.h"
#include "Tessmark/profile2d/boolean/Operation.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// Turns the loops of a finished `SegmentGraph3d` into a region in the parameters of its plane. One builder serves one
/// `buildRegions`. Where several Booleans run, a failure does not stop the others, and the worst status is returned.
class RegionBuilder {
public:
  /// The graph outlives the builder. If `owners` is given, the owner of each edge of a contour is appended to it,
  /// provided its link word is set, and the tag data of that edge's vertex is its position there, counted from 1.
  explicit RegionBuilder(SegmentGraph3d& graph, std::vector<Edge*>* owners = nullptr)
      : graph_(graph), owners_(owners), usedEdges_(graph.edgeCount()) {}

  /// Adds the counter-clockwise loops to `out` and takes the clockwise ones from it, from the outside in. Each outer
  /// contour of the result is followed by its holes.
  Status2D buildRegions(const KxGeSurface& surface, Profile2D& out);

  // The steps of `buildRegions`.

  /// Finds a loop through every edge that has one and is not `used`. A loop may pass a vertex twice, but no edge; it
  /// shares edges with an earlier loop only where it cannot be closed otherwise. The regions lie on the left of their
  /// edges as seen against `normal`.
  LoopMap findLoops(const KxGeVector3d& normal);
  /// Whether an edge belongs to a loop that was found.
  bool isEdgeUsed(int edge) const { return usedEdges_[edge]; }
  void markEdgeUsed(int edge) { usedEdges_[edge] = true; }
  /// Returns whether the loop was new.
  static bool insertUniqueLoop(LoopMap& loops, const LoopRecord& loop);
  /// Appends a closed contour for each loop of three edges or more.
  void loopsToContours(const KxGeSurface& surface, const LoopMap& loops, Profile2D& out);
  static Status2D nestContours(const Profile2D& contours, Profile2D& out);
  /// Whether every vertex of `inner` lies in or on `outer`.
  static bool isInside(const Contour2D& outer, const Contour2D& inner) { return inner.isInside(outer, true); }

  // Tools for putting regions together in other ways.

  /// Walks from the first edge that is not `used` until the walk meets itself, marks the edges of that cycle, and gives
  /// its vertices. A walk into a dead end is marked whole and gives none. False when all edges are `used`.
  bool traceNextLoop(std::vector<int>& vertices);
  /// Leaves `used` set on exactly those edges that repeat an earlier one.
  void markDuplicateEdges();
  /// Whether the loop stays connected without its edge at `position`.
  bool canBypass(const LoopRecord& loop, int position) const;
  /// Whether both run the same way round, and every vertex of `other` lies on `contour`.
  static bool liesOnBoundary(const Contour2D& contour, const Contour2D& other);
  /// Adds the counter-clockwise contours of `in` to `out`.
  static Status2D uniteCounterClockwise(const Profile2D& in, Profile2D& out);
  /// Takes what the clockwise contours of `in` enclose from `out`.
  static Status2D subtractClockwise(const Profile2D& in, Profile2D& out);
  /// Repeats the start point as a last vertex, and closes the contour.
  static void closeByStartPoint(Contour2D& contour);

private:
  bool extendLoop(LoopRecord& loop, const KxGeVector3d& normal, bool mayShareEdges) const;
  std::optional<int> chooseNextEdge(const LoopRecord& loop, const KxGeVector3d& normal,
                                    const std::vector<bool>& tried) const;
  void fillContour(const KxGeSurface& surface, const LoopRecord& loop, Contour2D& contour);

  SegmentGraph3d& graph_;
  std::vector<Edge*>* owners_;
  std::vector<bool> usedEdges_;
};

/// Makes `region` the Boolean of itself and `other`, or leaves it as it is when that fails.
Status2D combineInto(Profile2D& region, BoolCode2D code, const Profile2D& other);

}  // namespace Tolvar
