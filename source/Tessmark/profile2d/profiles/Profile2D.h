#pragma once

#include <cstdint>
#include <vector>

#include "Tessmark/profile2d/contours/Contour2D.h"

class KxGeLinearEnt2d;

namespace Tolvar {

/// How an offset closes the gap that opens at a corner.
enum class OffsetJoin {
  kStraight = 0,     ///< One straight segment across the gap.
  kMiter = 1,        ///< Both neighbours go on along their tangents until they meet.
  kCurvedMiter = 2,  ///< The same, but an arc goes on along its circle.
  kRound = 3,        ///< An arc about the corner.
};

/// An ordered list of contours in one plane: a set of curves, or a region whose outer boundaries run counter-clockwise
/// and whose holes run clockwise. A contour without area counts as an outer one.
///
/// The profile owns its contours, and every copy it makes of one is light. Any argument may be the profile itself or
/// one of its contours. Where each contour gives a status, all are visited and the worst is returned.
class Profile2D {
public:
  Profile2D() = default;
  explicit Profile2D(const Contour2D& contour) { append(contour); }
  Profile2D(const Profile2D&) = default;
  Profile2D(Profile2D&&) noexcept = default;
  Profile2D& operator=(const Profile2D& other);
  Profile2D& operator=(Profile2D&&) noexcept = default;

  // The list. A slot is the address of a contour; it stays valid until contours are added or removed.

  std::uint32_t count() const { return static_cast<std::uint32_t>(contours_.size()); }
  bool isEmpty() const { return contours_.empty(); }
  std::uint32_t capacity() const { return static_cast<std::uint32_t>(contours_.capacity()); }
  static constexpr std::uint32_t maxCount() { return 0x0FFFFFFF; }

  Contour2D& operator[](std::uint32_t index) { return contours_[index]; }
  const Contour2D& operator[](std::uint32_t index) const { return contours_[index]; }
  Contour2D* contourAt(std::uint32_t index) { return begin() + index; }
  const Contour2D* contourAt(std::uint32_t index) const { return begin() + index; }
  Contour2D* begin() { return contours_.data(); }
  const Contour2D* begin() const { return contours_.data(); }
  Contour2D* end() { return contourAt(count()); }
  const Contour2D* end() const { return contourAt(count()); }
  Contour2D* last() { return &contours_.back(); }
  const Contour2D* last() const { return &contours_.back(); }

  void reserve(std::uint32_t slots) { contours_.reserve(slots); }
  /// Grows by empty contours, or drops the surplus.
  void setLength(std::uint32_t length) { contours_.resize(length); }
  /// Opens `slots` slots at `index`, each holding an empty contour, and returns the first. Null, and no change, when
  /// the index lies beyond the end or the count would pass `maxCount`.
  Contour2D* insertGap(std::uint32_t index, std::uint32_t slots);
  /// Removes as many of the `slots` contours from `index` on as there are.
  void removeGap(std::uint32_t index, std::uint32_t slots);
  Contour2D* appendEmpty() { return &contours_.emplace_back(); }
  Contour2D* appendEmptyCached() { return &contours_.emplace_back(ImplType::kCached); }
  /// Takes a contour that is moved in as it is, and a light copy of any other.
  void append(Contour2D contour) { contours_.push_back(std::move(contour)); }
  /// An index beyond the end adds nothing.
  void insertAt(std::uint32_t index, Contour2D contour);
  /// Returns the slot of the new contour.
  Contour2D* insertAt(const Contour2D* slot, Contour2D contour);
  void insertCopies(const Contour2D* slot, const Contour2D* first, const Contour2D* last);
  /// These two do nothing when there is no such contour.
  void removeLast() { removeAt(count() - 1); }
  void removeAt(std::uint32_t index) { removeGap(index, 1); }
  /// These two return the slot that follows what was removed. A range that is no part of the list gives `end`.
  Contour2D* erase(const Contour2D* slot) { return erase(slot, slot + 1); }
  Contour2D* erase(const Contour2D* first, const Contour2D* last);
  void swap(Profile2D& other) noexcept { contours_.swap(other.contours_); }
  /// Releases the storage too.
  void clear() { *this = Profile2D(); }

  // Measuring.

  bool hasNonEmptyContour() const;
  double length() const;
  /// The sum of the signed areas.
  double area() const;
  /// Grows `box`.
  Status2D getExtents(KxGeExtents2d& box) const;
  /// The middle of the extents; the origin when there are none.
  KxGePoint2d center() const;
  /// Whether more outer contours than holes contain the point. The boundary of a region belongs to it.
  bool contains(const KxGePoint2d& point) const;

  // Changing every contour; see `IContour2D`.

  Status2D transformBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation);
  void reverse();
  void removeCoincidentVertices();
  void mergeSegments(int options, const KxGeTol& tol);
  /// A contour that cannot be approximated is copied.
  Status2D approximateArcs(Profile2D& dest) const;
  Status2D approximateArcs() { return approximateArcs(*this); }
  /// Sets the bits of `mask` in the data word of every vertex to those of `value`.
  Status2D setTagData(std::uint32_t value, std::uint32_t mask);
  /// Stretches the extents onto `target`. Along an axis on which it has no size, the profile is only moved.
  void fitToBox(const KxGeExtents2d& target, const ArcApproximation& approximation);
  /// The same; the two flags have no effect.
  void fitToBox(const KxGeExtents2d& target, bool, bool, const ArcApproximation& approximation) {
    fitToBox(target, approximation);
  }
  /// Scales to the width and height that are asked for and not zero, turns, then negates x or y, all about the origin.
  /// Outer contours stay outer contours, and holes holes.
  void scaleRotateMirror(double width, double height, bool fitWidth, bool fitHeight, bool mirrorX, bool mirrorY,
                         double angle, Profile2D& out) const;

  // Taking apart and putting together. Outputs are replaced, not appended to.

  void outerContours(Profile2D& out) const;
  void holesReversed(Profile2D& out) const;
  /// The parts of the region on either side of the unbounded line. A side that cannot be computed comes back empty.
  Status2D splitByLine(const KxGeLinearEnt2d& line, Profile2D& right, Profile2D& left) const;
  /// One profile for each outer contour, the largest first: that contour, then its holes, the smallest first. Contours
  /// without area are dropped, except that a single contour is a region whatever its shape. On failure the list is
  /// empty: `kInvalidArgument` without an outer contour, `kWrongWinding` for a hole that lies in none.
  Status2D splitToRegions(std::vector<Profile2D>& regions) const;
  /// One closed contour of the same area, which reaches all others from the largest by straight bridges, there and
  /// back. Of several contours, those that are open or have no area are dropped. On failure `out` is empty.
  Status2D toSingleContour(Contour2D& out, const KxGeTol& tol) const;

  // Offsetting, to the left by a positive distance. The result is regularized, so contours may split, join or vanish;
  // a profile that runs clockwise as a whole still does. On failure `out` is unchanged.

  Status2D offset(double distance, Profile2D& out, OffsetJoin join, const KxGeTol& tol) const;
  /// Moves one segment, and trims or lengthens its neighbours to meet it.
  Status2D offsetContourSegment(Profile2D& out, std::uint32_t contourIndex, std::uint32_t segIndex,
                                double distance) const;

private:
  std::uint32_t indexOf(const Contour2D* slot) const { return static_cast<std::uint32_t>(slot - begin()); }

  std::vector<Contour2D> contours_;
};

extern const Profile2D gEmptyProfile;

}  // namespace Tolvar
