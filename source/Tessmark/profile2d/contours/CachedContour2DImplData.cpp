/*
 * Keeps measurements next to the plain vertices and drops only what an edit touches. A set
 * `totals_.length` means that every segment's `runStart` is current, so each edit must clear the
 * totals, and `invalidateBefore` does that for the edits of single vertices.
 */
#include "Tessmark/profile2d/contours/CachedContour2DImplData.h"

#include <algorithm>

namespace Tolvar {

double CachedContour2DImplData::updateLengths() const {
  if (!totals_.length) {
    double run = 0;
    for (int i = 0; i < segCount(); ++i) {
      // For segments of length 3, 4 and 5 the starts are 0, 3 and 7 and the total is 12. Segments
      // that kept their measures are only summed again, not measured.
      records_[i].runStart = run;
      run += segmentAt(i).length();
    }
    totals_.length = run;
  }
  return *totals_.length;
}

double CachedContour2DImplData::runStart(int index) const {
  const double length = updateLengths();
  // The end of the last segment has no start of its own to look up; in a closed contour there is
  // not even a record at this index.
  return index == segCount() ? length : records_[index].runStart;
}

int CachedContour2DImplData::segmentAtLength(double length) const {
  updateLengths();
  // Needs at least one segment. The first start is left out, so a negative length gives segment 0
  // and one past the end gives the last. With starts 0, 3 and 7, a length of 3 gives segment 1.
  const auto later = std::span(records_).subspan(1, segCount() - 1);
  return static_cast<int>(std::ranges::upper_bound(later, length, {}, &CachedContourVertex::runStart) - later.begin());
}

void CachedContour2DImplData::setClosed(bool closed) {
  if (closed == isClosed()) return;
  plain_.setClosed(closed);
  // The closing segment starts at the last vertex, whose record index 0 selects.
  invalidateBefore(0);
}

void CachedContour2DImplData::assignVertices(std::span<const ContourVertex> vertices) {
  plain_.assignVertices(vertices);
  records_.assign(vertices.size(), {});
  totals_ = {};
}

void CachedContour2DImplData::insertVertices(int index, std::span<const ContourVertex> vertices) {
  plain_.insertVertices(index, vertices);
  records_.insert(records_.begin() + index, vertices.size(), {});
  // The segment before the new vertices now ends at the first of them, so its measures are stale
  // although its start has not moved.
  invalidateBefore(index);
}

void CachedContour2DImplData::removeVertices(int index, int count) {
  plain_.removeVertices(index, count);
  records_.erase(records_.begin() + index, records_.begin() + index + count);
  invalidateBefore(index);
}

void CachedContour2DImplData::replaceVertex(int index, const ContourVertex& vertex) {
  plain_.replaceVertex(index, vertex);
  // Moving a vertex changes two segments: the one that starts here, and the one that ends here,
  // which the next line forgets.
  records_[index] = {};
  invalidateBefore(index);
}

void CachedContour2DImplData::invalidateBefore(int index) {
  totals_ = {};
  // Runs after the records have been inserted or erased, so `index` refers to the new layout. The
  // segment that ends at vertex 0 is the closing one, kept with the last vertex.
  if (!records_.empty()) (index == 0 ? records_.back() : records_[index - 1]) = {};
}

}  // namespace Tolvar
