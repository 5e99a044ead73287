#pragma once

#include <span>
#include <vector>

#include "Tessmark/profile2d/contours/IContour2D.h"

namespace Tolvar {

/// A segment of a contour, seen in place until the contour's next edit. Only its tag can be changed through it.
template <class Base>
class SegmentView : public Base {
public:
  SegmentView(const ContourVertex& start, const KxGePoint2d& end) : start_(&start), end_(&end) {}

  const KxGePoint2d& startPt() const final { return start_->point; }
  const KxGePoint2d& endPt() const final { return *end_; }
  double bulge() const final { return start_->bulge; }
  const SegmentTag& tag() const final { return start_->tag; }
  /// The one view type serves constant contours too; their walks never write.
  SegmentTag& tagForWrite() final { return const_cast<SegmentTag&>(start_->tag); }
  Status2D set(const KxGePoint2d&, const KxGePoint2d&, double, const SegmentTag&) final { return Status2D::kReadOnly; }

private:
  const ContourVertex* start_;
  const KxGePoint2d* end_;
};

/// The vertex store of the light contour: it keeps nothing that it could compute. Indices must be valid.
class SimpleContour2DImplData {
public:
  using ImplSeg2D = SegmentView<CommonSeg2DImpl>;
  static constexpr ImplType kImplType = ImplType::kLight;

  std::span<const ContourVertex> vertices() const { return vertices_; }
  bool isClosed() const { return closed_; }
  int segCount() const { return static_cast<int>(vertices_.size()) - (closed_ || vertices_.empty() ? 0 : 1); }
  const KxGePoint2d& endOf(int index) const {
    return vertices_[index + 1 < std::ssize(vertices_) ? index + 1 : 0].point;
  }
  ImplSeg2D segmentAt(int index) const { return {vertices_[index], endOf(index)}; }

  /// The length from vertex 0 to the start of a segment, or for `segCount` to the end of the contour.
  double runStart(int index) const;
  /// The last segment that starts at or before `length`.
  int segmentAtLength(double length) const;

  SegmentTag& tagAt(int index) { return vertices_[index].tag; }
  void setClosed(bool closed) { closed_ = closed; }
  void reserve(int count);
  void assignVertices(std::span<const ContourVertex> vertices) { vertices_.assign(vertices.begin(), vertices.end()); }
  void insertVertices(int index, std::span<const ContourVertex> vertices) {
    vertices_.insert(vertices_.begin() + index, vertices.begin(), vertices.end());
  }
  void removeVertices(int index, int count) {
    vertices_.erase(vertices_.begin() + index, vertices_.begin() + index + count);
  }
  void replaceVertex(int index, const ContourVertex& vertex) { vertices_[index] = vertex; }

private:
  std::vector<ContourVertex> vertices_;
  bool closed_ = false;
};

}  // namespace Tolvar
