#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/kxbase/KxGePoint3d.h"

namespace Tolvar {

constexpr int nextIndex(int count, int index) { return index == count - 1 ? 0 : index + 1; }
constexpr int prevIndex(int count, int index) { return index == 0 ? count - 1 : index - 1; }

/// Whether a boundary that runs counter-clockwise about the normal turns right at `corner`.
bool isReflexVertex(const KxGePoint3d& before, const KxGePoint3d& corner, const KxGePoint3d& after,
                    const KxGeVector3d& normal);

/// Cuts a simple face into fans: one loop with at most two reflex corners, or a ring round one hole.
///
/// The fans are laid out first and judged afterwards. By construction their inner sides cancel in pairs and leave the
/// face's boundary, so they tile the face exactly if every one of them is convex and faces the right way.
///
/// One object serves face after face and keeps its memory.
class FaceTiling {
public:
  /// A triangle or a quadrilateral, by the numbers of its corners.
  struct Piece {
    std::array<int, 4> corners;
    int count;
  };

  /// With `joinTriangles`, neighbours in a fan become a quadrilateral wherever that is convex.
  explicit FaceTiling(bool joinTriangles) : joinTriangles_(joinTriangles) {}

  /// Each is false when the fans do not tile the face. The hole runs clockwise; it may be a single point.
  bool triangulatePolygon(std::span<const KxGePoint3d> outline, const KxGeVector3d& normal);
  bool triangulateRing(std::span<const KxGePoint3d> outline, std::span<const KxGePoint3d> hole,
                       const KxGeVector3d& normal);

  const std::vector<Piece>& pieces() const { return pieces_; }
  const KxGePoint3d& point(int corner) const { return points_[corner]; }
  /// Whether the side from one corner to the other is part of the face's boundary.
  bool isBoundary(int from, int to) const { return to == following(from); }

private:
  /// Corner numbers, counter-clockwise.
  using Polygon = std::vector<int>;

  void start(std::span<const KxGePoint3d> outline, std::span<const KxGePoint3d> hole, const KxGeVector3d& normal);
  int holeSize() const { return static_cast<int>(points_.size()) - outlineSize_; }
  int following(int corner) const;
  /// Twice the signed area of the triangle.
  double turn(int a, int b, int c) const;
  bool isReflexAt(const Polygon& polygon, int index) const;
  bool isOnLeft(int corner, int holeCorner) const;
  /// Makes `polygon_` the outline's corners from `first` up to `last`, after `apex` if that is given.
  void selectCorners(int first, int last, int apex = -1);

  int outputFanPiece(const Polygon& polygon, int apex, int from, int last);
  void outputVertexFan(const Polygon& polygon, int apex);
  void outputConvexFan(const Polygon& polygon) { outputVertexFan(polygon, 0); }
  void outputTwoVertexFan(Polygon& polygon, int first);
  void outputSubPolygon(int from, int to);
  void outputPointFan(int centre);
  bool pairHoleWithOutline();
  void outputRing();

  bool isSound(const Piece& piece) const;
  bool tilesExactly() const;

  bool joinTriangles_;
  KxGeVector3d normal_;
  std::vector<KxGePoint3d> points_;  // the outline, then the hole
  int outlineSize_ = 0;
  Polygon polygon_;
  std::vector<int> correspondence_;  // for each corner of the hole, and the first again, a corner of the outline
  std::vector<Piece> pieces_;
};

}  // namespace Tolvar
