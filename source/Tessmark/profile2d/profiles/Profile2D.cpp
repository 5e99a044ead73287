/*
 * Edits an ordered list of contours, and measures, transforms and filters it as one region.
 * Functions that take slots turn them into indices before the storage can move. Winding carries
 * the meaning: counter-clockwise contours add to the region and clockwise ones take away from it.
 * The two filters build their result aside and swap it in last, so the output may be the profile
 * itself.
 */
#include "Tessmark/profile2d/profiles/Profile2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <Tolvar/ArcApproximation.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {

const Profile2D gEmptyProfile;

namespace {

KxGeVector2d sizeOf(const KxGeExtents2d& box) { return box.maxPoint() - box.minPoint(); }

/// The factor that takes `size` to `wanted`; 1 when there is no size to stretch.
double stretchFactor(double size, double wanted) { return size > gModuleTol.equalPoint() ? wanted / size : 1; }

// Scales x and y separately about the origin; a negative factor mirrors.
KxGeMatrix2d stretching(double x, double y) {
  return KxGeMatrix2d().setCoordSystem(KxGePoint2d::kOrigin, {x, 0}, {0, y});
}

}  // namespace

Profile2D& Profile2D::operator=(const Profile2D& other) {
  // Assigning contour by contour would leave cached ones cached.
  if (this != &other) *this = Profile2D(other);
  return *this;
}

Contour2D* Profile2D::insertGap(std::uint32_t index, std::uint32_t slots) {
  // Compares with the room that is left, because `count() + slots` could wrap around in 32 bits.
  if (index > count() || slots > maxCount() - count()) return nullptr;
  contours_.resize(contours_.size() + slots);
  // The empty contours are made at the end and rotated into place. With A, B, C, index 1 and two
  // slots, A, B, C, -, - becomes A, -, -, B, C.
  std::rotate(contourAt(index), end() - slots, end());
  return contourAt(index);
}

void Profile2D::removeGap(std::uint32_t index, std::uint32_t slots) {
  // This also stops `removeLast` on an empty profile, where `count() - 1` wraps around to
  // 4294967295.
  if (index >= count()) return;
  const auto first = contours_.begin() + index;
  contours_.erase(first, first + std::min(slots, count() - index));
}

void Profile2D::insertAt(std::uint32_t index, Contour2D contour) {
  if (index <= count()) contours_.insert(contours_.begin() + index, std::move(contour));
}

Contour2D* Profile2D::insertAt(const Contour2D* slot, Contour2D contour) {
  // Taken before the insertion, which may move the storage and leave `slot` dangling.
  const std::uint32_t index = indexOf(slot);
  insertAt(index, std::move(contour));
  return contourAt(index);
}

void Profile2D::insertCopies(const Contour2D* slot, const Contour2D* first, const Contour2D* last) {
  // The range may lie in this very list, and a vector cannot insert from its own elements.
  std::vector<Contour2D> copies(first, last);
  contours_.insert(contours_.begin() + indexOf(slot), std::make_move_iterator(copies.begin()),
                   std::make_move_iterator(copies.end()));
}

Contour2D* Profile2D::erase(const Contour2D* first, const Contour2D* last) {
  const std::uint32_t from = indexOf(first), to = indexOf(last);
  // An empty range within the list passes, removes nothing and gives back its own slot.
  if (from > to || to > count()) return end();
  removeGap(from, to - from);
  return contourAt(from);
}

bool Profile2D::hasNonEmptyContour() const {
  return std::any_of(begin(), end(), [](const Contour2D& contour) { return !contour.isEmpty(); });
}

double Profile2D::length() const {
  double sum = 0;
  for (const Contour2D& contour : contours_) sum += contour.length();
  return sum;
}

// Holes run clockwise and count as negative: a square of side 4 with a square hole of side 1 gives
// 16 - 1 = 15.
double Profile2D::area() const {
  double sum = 0;
  for (const Contour2D& contour : contours_) sum += contour.area();
  return sum;
}

Status2D Profile2D::getExtents(KxGeExtents2d& box) const {
  Status2D worst = Status2D::kOk;
  // Taking the maximum relies on `Status2D` listing worse results later.
  for (const Contour2D& contour : contours_) worst = std::max(worst, contour.getExtents(box));
  return worst;
}

KxGePoint2d Profile2D::center() const {
  KxGeExtents2d box;
  getExtents(box);
  return KxGePoint2d::kOrigin + (box.minPoint().asVector() + box.maxPoint().asVector()) / 2;
}

// Inside a hole the sum is 1 - 1 = 0, so the point is out; on an island in that hole it is 2 - 1 =
// 1. On the hole's edge nothing is subtracted, which keeps the edge in the region.
bool Profile2D::contains(const KxGePoint2d& point) const {
  int winding = 0;
  for (const Contour2D& contour : contours_) {
    bool onBoundary = false;
    if (!contour.contains(point, &onBoundary, gModuleTol)) continue;
    if (contour.isCounterClockwise()) {
      ++winding;
    } else if (!onBoundary) {
      --winding;
    }
  }
  return winding > 0;
}

Status2D Profile2D::transformBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation) {
  Status2D worst = Status2D::kOk;
  for (Contour2D& contour : contours_) worst = std::max(worst, contour.transformBy(matrix, approximation));
  return worst;
}

void Profile2D::reverse() {
  for (Contour2D& contour : contours_) contour.reverse();
}

void Profile2D::removeCoincidentVertices() {
  for (Contour2D& contour : contours_) contour.removeCoincidentVertices();
}

void Profile2D::mergeSegments(int options, const KxGeTol& tol) {
  for (Contour2D& contour : contours_) contour.mergeSegments(options, tol);
}

Status2D Profile2D::approximateArcs(Profile2D& dest) const {
  Status2D worst = Status2D::kOk;
  // When `dest` is this profile, the length is already right, and the loop works on each contour
  // in place.
  dest.setLength(count());
  for (std::uint32_t i = 0; i < count(); ++i) {
    const Status2D status = contours_[i].approximateArcs(dest[i]);
    if (status != Status2D::kOk) dest[i] = contours_[i];
    worst = std::max(worst, status);
  }
  return worst;
}

Status2D Profile2D::setTagData(std::uint32_t value, std::uint32_t mask) {
  for (Contour2D& contour : contours_) contour.setTagDataBits(value, mask);
  return Status2D::kOk;
}

void Profile2D::fitToBox(const KxGeExtents2d& target, const ArcApproximation& approximation) {
  KxGeExtents2d box;
  getExtents(box);
  if (!box.isValidExtents()) return;
  const KxGeVector2d size = sizeOf(box), wanted = sizeOf(target);
  const KxGeMatrix2d stretch = stretching(stretchFactor(size.x, wanted.x), stretchFactor(size.y, wanted.y));
  // Stretches about the origin first, then moves the stretched lower corner onto the target's. For
  // x from 2 to 4 and a target from 10 to 16, the factor is 3, 2 goes to 6, and the shift is 4.
  transformBy(KxGeMatrix2d::translation(target.minPoint() - stretch * box.minPoint()) * stretch, approximation);
}

void Profile2D::scaleRotateMirror(double width, double height, bool fitWidth, bool fitHeight, bool mirrorX,
                                  bool mirrorY, double angle, Profile2D& out) const {
  KxGeExtents2d box;
  getExtents(box);
  // Measured before `out` is written and before the turn. A profile 4 wide and 2 high, fitted to
  // width 8 and given a quarter turn, ends up 2 wide and 8 high.
  const KxGeVector2d size = sizeOf(box);
  const auto factor = [](bool fit, double present, double wanted) {
    return fit && std::abs(wanted) > gModuleTol.equalPoint() ? stretchFactor(present, wanted) : 1.0;
  };
  const KxGeMatrix2d matrix = stretching(mirrorX ? -1 : 1, mirrorY ? -1 : 1) * KxGeMatrix2d::rotation(angle) *
                              stretching(factor(fitWidth, size.x, width), factor(fitHeight, size.y, height));
  out = *this;
  for (Contour2D& contour : out) {
    // Mirroring along one axis flips the winding, so the role is noted before the transformation
    // and restored after it.
    const bool isOuter = contour.isCounterClockwise();
    contour.transformBy(matrix, gDefaultArcApproximation);
    contour.setCounterClockwise(isOuter);
  }
}

void Profile2D::outerContours(Profile2D& out) const {
  Profile2D outers;
  for (const Contour2D& contour : contours_) {
    if (contour.isCounterClockwise()) outers.append(contour);
  }
  out.swap(outers);
}

void Profile2D::holesReversed(Profile2D& out) const {
  Profile2D holes;
  for (const Contour2D& contour : contours_) {
    if (!contour.isCounterClockwise()) holes.append(contour);
  }
  // Reversed, the holes run counter-clockwise and can serve as outer contours of a region of their
  // own.
  holes.reverse();
  out.swap(holes);
}

}  // namespace Tolvar
