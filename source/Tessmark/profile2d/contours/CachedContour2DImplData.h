#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Tessmark/profile2d/contours/SimpleContour2DImplData.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {

/// What the cached store remembers of the segment that starts at a vertex.
struct CachedContourVertex {
  std::optional<SegmentMeasures> measures;
  double runStart = 0;  ///< Current while the contour's length is.
};

/// The vertex store of the cached contour: the light store, and what has been computed from it. An edit forgets the
/// segments that it changes and all the totals; tags are part of no cache. Queries write, so even they must not run on
/// two threads at once.
class CachedContour2DImplData {
public:
  /// A view that measures its segment when first asked, and leaves the result with the contour.
  class ImplSeg2D final : public SegmentView<MeasuredSeg2DImpl> {
  public:
    ImplSeg2D(const ContourVertex& start, const KxGePoint2d& end, CachedContourVertex& record)
        : SegmentView(start, end), record_(&record) {}

    SegmentMeasures measures() const override {
      if (!record_->measures) record_->measures = measureSegment(startPt(), endPt(), bulge());
      return *record_->measures;
    }

  private:
    CachedContourVertex* record_;
  };

  /// What is known of the contour as a whole.
  struct Totals {
    std::optional<double> length;
    std::optional<double> area;
    std::optional<KxGeExtents2d> extents;
    std::optional<bool> convex;
  };

  static constexpr ImplType kImplType = ImplType::kCached;

  std::span<const ContourVertex> vertices() const { return plain_.vertices(); }
  bool isClosed() const { return plain_.isClosed(); }
  int segCount() const { return plain_.segCount(); }
  ImplSeg2D segmentAt(int index) const { return {vertices()[index], plain_.endOf(index), records_[index]}; }
  Totals& totals() const { return totals_; }

  /// As in the light store, but in constant and in logarithmic time.
  double runStart(int index) const;
  int segmentAtLength(double length) const;

  SegmentTag& tagAt(int index) { return plain_.tagAt(index); }
  void setClosed(bool closed);
  void reserve(int count) { plain_.reserve(count); }
  void assignVertices(std::span<const ContourVertex> vertices);
  void insertVertices(int index, std::span<const ContourVertex> vertices);
  void removeVertices(int index, int count);
  void replaceVertex(int index, const ContourVertex& vertex);

private:
  /// Brings every `runStart` up to date, and returns the whole length.
  double updateLengths() const;
  /// Forgets the totals and the segment that ends at vertex `index`.
  void invalidateBefore(int index);

  SimpleContour2DImplData plain_;
  mutable std::vector<CachedContourVertex> records_;  // one for each vertex
  mutable Totals totals_;
};

}  // namespace Tolvar
