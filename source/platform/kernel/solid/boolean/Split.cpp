#include "platform/kernel/solid/boolean/Split.h"

#include <algorithm>
#include <vector>

#include "platform/kernel/solid/FaceBuilder.h"

namespace solid {
namespace {

bool hasContact(const Contacts& contacts, IndexRange corners) {
  for (const Index corner : corners) {
    if (!contacts.pointsOn[corner].empty()) return true;
  }
  return false;
}

/// Finds the spans that end inside their faces. Two faces that cross, each with an edge that ends inside the other, as
/// two sheets thinner than the tolerance do where they pass through each other, share a span that ends inside the one
/// at one end and inside the other at the other end. Each keeps it as a slit, whose two sides meet the other face on
/// either side of it; joined away, the slit would leave the two faces running through each other. So a cut runs on from
/// that end to the boundary, and divides the face.
class DanglingSpans {
public:
  DanglingSpans(const Workpiece& work, const Contacts& contacts, std::span<const Span> spans, const IndexLists& spansOf)
      : work_(work), contacts_(contacts), spans_(spans), spansOf_(spansOf) {}

  /// The ends inside the face of its spans along which it crosses another face so, in `ends`.
  void findEnds(Index face, std::vector<Index>& ends) const {
    ends.clear();
    for (const Index span : spansOf_[face]) {
      const Index end = innerEnd(span);
      if (end == kNone) continue;
      const Index start = spans_[span].from == end ? spans_[span].to : spans_[span].from;
      if (std::find(ends.begin(), ends.end(), end) == ends.end() && isCrossedAtItsOtherEnd(span, start, end)) {
        ends.push_back(end);
      }
    }
  }

private:
  /// Whether the point lies on the face's boundary, or on a span of it between other points than the given ones.
  bool isHeld(Index point, Index face, Index span) const {
    for (const Index corner : contacts_.cornersAt[point]) {
      if (work_.faceOf(corner) == face) return true;
    }
    for (const Index other : spansOf_[face]) {
      if (!isAlike(spans_[other], spans_[span]) && (spans_[other].from == point || spans_[other].to == point)) {
        return true;
      }
    }
    return false;
  }

  static bool isAlike(const Span& first, const Span& second) {
    return (first.from == second.from && first.to == second.to) || (first.from == second.to && first.to == second.from);
  }

  /// The one end of the span at which nothing else of its face holds it, or `kNone`.
  Index innerEnd(Index span) const {
    const Span& piece = spans_[span];
    const bool isFromHeld = isHeld(piece.from, piece.face, span), isToHeld = isHeld(piece.to, piece.face, span);
    if (isFromHeld == isToHeld) return kNone;
    return isFromHeld ? piece.to : piece.from;
  }

  /// Whether a face of the other operand has the same span, ending inside it at `start`.
  bool isCrossedAtItsOtherEnd(Index span, Index start, Index end) const {
    const Operand owner = work_.ownerOf(spans_[span].face);
    for (const Index face : contacts_.facesAt[start]) {
      if (work_.ownerOf(face) == owner || !contacts_.facesAt[end].contains(face)) continue;
      for (const Index other : spansOf_[face]) {
        if (isAlike(spans_[other], spans_[span]) && innerEnd(other) == start) return true;
      }
    }
    return false;
  }

  const Workpiece& work_;
  const Contacts& contacts_;
  std::span<const Span> spans_;
  const IndexLists& spansOf_;
};

}  // namespace

void splitFaces(Workpiece& work, const Contacts& contacts, std::span<const Span> spans) {
  for (const Index point : contacts.points) {
    for (const Index face : contacts.facesAt[point]) work.retire(face);
  }
  IndexLists spansOf(work.faceCount());
  for (const Index span : indicesOf(spans)) spansOf.add(spans[span].face, span);

  const DanglingSpans dangling(work, contacts, spans, spansOf);
  FaceBuilder builder(work);
  std::vector<Index> chain, innerEnds;
  const auto addEdge = [&](Index corner) {
    if (contacts.pointsOn[corner].empty()) return builder.takeOver(corner);
    contacts.listChain(work, corner, chain);
    builder.addBoundary(chain, work.corners[corner].attribute);
  };
  for (const Index face : work.faces()) {
    if (work.isLive(face)) continue;
    for (const Index loop : work.loopsOf(face)) {
      if (hasContact(contacts, work.cornersOfLoop(loop))) {
        for (const Index corner : work.cornersOfLoop(loop)) addEdge(corner);
      } else {
        builder.takeOverLoop(loop);
      }
    }
    for (const Index span : spansOf[face]) builder.addCut(spans[span].from, spans[span].to);
    dangling.findEnds(face, innerEnds);
    for (const Index end : innerEnds) builder.addCutToBoundary(end, work.planes[face]);
    if (!builder.build(work.planes[face])) work.isDelicate = true;
    work.adoptNewFaces(work.ownerOf(face));
  }
}

}  // namespace solid
