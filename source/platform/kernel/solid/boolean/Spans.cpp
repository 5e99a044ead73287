#include "platform/kernel/solid/boolean/Spans.h"

#include <algorithm>

#include "platform/kernel/solid/Bundles.h"

namespace solid {
namespace {

/// Faces that cross at a degree or more, even warped as much as a face may be, share no points farther apart across
/// the line where their planes meet than this many tolerances: the band where a point lies within the tolerance of both
/// is narrower.
constexpr double kWidestBandInTolerances = 1000;

class SpanFinder {
public:
  SpanFinder(const Workpiece& work, const Candidates& candidates, const Contacts& contacts)
      : work_(work), candidates_(candidates), contacts_(contacts) {}

  std::vector<Span> find() && {
    spans_.reserve(2 * contacts_.points.size());
    for (const Index point : contacts_.points) {
      for (const Index corner : contacts_.cornersAt[point]) {
        if (work_.leadsItsEdge(corner) && *contacts_.pointsOn[corner].begin() == point) layEdge(corner);
      }
    }
    crossFaces();
    return std::move(spans_);
  }

private:
  /// A contact that a face of the blank and a face of the tool have in common.
  struct Meeting {
    Index blankFace;
    Index toolFace;
    Index point;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
    auto operator<=>(const Meeting&) const = default;
  };

  /// Lays each piece of the edge on every face that it runs through, even one of its own operand.
  void layEdge(Index corner) {
    contacts_.listChain(work_, corner, points_);
    for (Index at = 1; at < points_.size(); ++at) {
      const Index from = points_[at - 1], to = points_[at];
      if (from == to) continue;
      for (const Index face : contacts_.facesAt[from]) {
        if (contacts_.facesAt[to].contains(face) && runsThrough(from, to, face)) spans_.push_back({face, from, to});
      }
    }
    if (!contacts_.isContact(points_.front())) layEndPiece(corner, points_[1], points_.front());
    if (!contacts_.isContact(points_.back())) {
      layEndPiece(work_.corners[corner].next, points_[points_.size() - 2], points_.back());
    }
  }

  /// An end of the edge that is no contact is a vertex of its operand, which the faces round it know without one.
  /// Where the operand lies on itself, as a sheet thinner than the tolerance folded onto a face beside it, the piece
  /// from there to the nearest contact lies on such a face. Cut along it, the face has the same pieces as the sheet's
  /// sides, and layers that enclose nothing are seen as such.
  void layEndPiece(Index leaving, Index contact, Index vertex) {
    const Vec3 middle = Segment{work_.points[contact], work_.points[vertex]}.middle();
    Index at = leaving;
    do {
      const Index face = work_.faceOf(at);
      if (contacts_.facesAt[contact].contains(face) && !liesOnEdgeAt(contact, face, vertex) &&
          candidates_.liesOver(middle, face)) {
        spans_.push_back({face, contact, vertex});
      }
      at = work_.nextRound(at);
    } while (at != leaving && at != kNone);
  }

  /// Whether the contact lies on an edge of the face that ends at the vertex, so that the piece between them runs on
  /// the face's boundary, as on the edge's own faces.
  bool liesOnEdgeAt(Index contact, Index face, Index vertex) const {
    for (const Index corner : contacts_.cornersAt[contact]) {
      if (work_.faceOf(corner) == face && (work_.from(corner) == vertex || work_.to(corner) == vertex)) return true;
    }
    return false;
  }

  void crossFaces() {
    std::vector<Meeting> meetings;
    meetings.reserve(4 * contacts_.points.size());
    for (const Index point : contacts_.points) {
      for (const Index blankFace : contacts_.facesAt[point]) {
        if (work_.ownerOf(blankFace) != Operand::kBlank) continue;
        for (const Index toolFace : contacts_.facesAt[point]) {
          if (work_.ownerOf(toolFace) == Operand::kTool) meetings.push_back({blankFace, toolFace, point});
        }
      }
    }
    std::sort(meetings.begin(), meetings.end());
    for (auto meeting = meetings.begin(); meeting != meetings.end();) {
      const Index blankFace = meeting->blankFace, toolFace = meeting->toolFace;
      points_.clear();
      for (; meeting != meetings.end() && meeting->blankFace == blankFace && meeting->toolFace == toolFace; ++meeting) {
        points_.push_back(meeting->point);
      }
      if (points_.size() > 1) crossFaces(blankFace, toolFace);
    }
  }

  /// Sorts the common points along the common line, and keeps the pieces between them that run through both faces.
  void crossFaces(Index first, Index second) {
    if (points_.size() > 2) {
      const Vec3 line = cross(work_.planes[first].normal, work_.planes[second].normal);
      if (areCoplanar(first, second) || meetOverAnArea(first, line)) return;
      sortAlong(work_, line, points_);
    }
    for (Index at = 1; at < points_.size(); ++at) {
      const Index from = points_[at - 1], to = points_[at];
      if (!runsThrough(from, to, second) || !runsThrough(from, to, first)) continue;
      spans_.push_back({first, from, to});
      spans_.push_back({second, from, to});
    }
  }

  bool areCoplanar(Index first, Index second) const {
    return liesIn(work_, second, work_.planes[first], work_.tolerance) ||
           liesIn(work_, first, work_.planes[second], work_.tolerance);
  }

  /// Whether the common points spread farther across the line where the planes meet than along it, or farther across
  /// it than faces at a clear angle could share points. Faces that cross share points along that line only. These are
  /// so nearly parallel that they lie on each other wherever they meet, though not out to their far ends, as the two
  /// sides of a sheet that open from a fold by a few tolerances per unit, and rounding chose the line's direction: a
  /// piece between two points in its order would cut both faces where neither has an edge, and across edges of theirs
  /// near by. So they count as coplanar.
  bool meetOverAnArea(Index face, const Vec3& line) const {
    // Both axes are as long as the sine of the angle between the planes, so the spreads compare as they are.
    const Vec3 across = cross(work_.planes[face].normal, line);
    const Vec3& origin = work_.points[points_.front()];
    Box spread;
    for (const Index point : points_) {
      const Vec3 offset = work_.points[point] - origin;
      spread.add(Vec3{dot(offset, line), dot(offset, across), 0});
    }
    return spread.size().y > std::min(spread.size().x, kWidestBandInTolerances * work_.tolerance * length(line));
  }

  /// For two contacts of the face with none between them, so that the piece is all inside, all outside or on an edge.
  bool runsThrough(Index from, Index to, Index face) const {
    for (const Index corner : contacts_.cornersAt[from]) {
      if (work_.faceOf(corner) == face && contacts_.cornersAt[to].contains(corner)) return false;
    }
    return candidates_.liesOver(Segment{work_.points[from], work_.points[to]}.middle(), face);
  }

  const Workpiece& work_;
  const Candidates& candidates_;
  const Contacts& contacts_;
  std::vector<Span> spans_;
  std::vector<Index> points_;
};

}  // namespace

std::vector<Span> findSpans(const Workpiece& work, const Candidates& candidates, const Contacts& contacts) {
  return SpanFinder(work, candidates, contacts).find();
}

}  // namespace solid
