#pragma once

#include <vector>

#include "Tessmark/operations/section/CycledList.h"
#include "platform/kxbase/KxGeLine3d.h"
#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {

class Edge;
class Face;
struct FaceLoop;

/// A piece that a face has in common with the cutting plane.
struct CrossingPair {
  KxGePoint3d from, to;
  Edge* owner = nullptr;  ///< The edge of the face that the piece runs along; null across the inside.
};

using CrossingPairList = std::vector<CrossingPair>;

/// Finds where one face meets a plane that it does not lie in.
///
/// The side of a vertex, and the point at which an edge passes the plane, depend on nothing but the vertex or the edge.
/// So the pieces of neighbouring faces always join, however flat the cut and however far from the origin.
class FaceCutter {
public:
  /// Seen from the front of the face, along the line. The left is the front of the plane.
  enum class Side { kLeft = 0, kRight = 1, kOn = 2 };

  /// `line` is common to the plane and the face, and runs along the plane's normal x the face's, at unit speed.
  FaceCutter(const KxGePlane& plane, const KxGeLine3d& line, const KxGeTol& tolerance)
      : plane_(plane), line_(line), tolerance_(tolerance) {}

  /// The edges that lie on the line, loop by loop, then the pieces across the face in the order of the line. Throws
  /// `KxError` for a loop whose edges all have no length.
  CrossingPairList cut(const Face& face);

  Side sideOfLine(const KxGePoint3d& point) const;

private:
  /// A run is a chain of edges on the line. The boundary either crosses the line along it, or touches and goes back.
  enum class CrossingType { kPlain, kCrossingRunStart, kCrossingRunEnd, kTouchingRunStart, kTouchingRunEnd };

  /// The start vertex of an edge.
  struct RingEntry {
    Side side = Side::kOn;
    Edge* edge = nullptr;
    CrossingType type = CrossingType::kPlain;
  };
  using Ring = CycledList<RingEntry>;

  /// What changes at a point, for one who walks along the line.
  struct CrossingRecord {
    KxGePoint3d point;
    double parameter = 0;
    bool switchesSide = false;  ///< From outside the face to inside, or back.
    int runsEntered = 0;        ///< -1 where a run is left.
  };

  void collectLoopCrossings(const FaceLoop& loop);
  Ring buildVertexRing(const FaceLoop& loop) const;
  void shortenRuns(Ring& ring);
  void addEdgeCrossing(const RingEntry& from, const RingEntry& to);
  void addVertexCrossing(const RingEntry& before, const RingEntry& entry, const RingEntry& after);
  void addCrossing(const KxGePoint3d& point, bool switchesSide, int runsEntered);
  void walkCrossings();

  KxGePlane plane_;
  KxGeLine3d line_;
  KxGeTol tolerance_;
  std::vector<CrossingRecord> crossings_;
  CrossingPairList pairs_;
};

}  // namespace Tolvar
