/*
 * Builds the faces of a swept body column by column. The builder puts the contours in order and
 * hands each to Sweep, which is called back as the contour is traversed, places each point at all
 * stations and joins the new column to the previous one. On an open path the cap loops grow by one
 * edge per column at the same time. Edges are flagged last, because the flags depend on the faces
 * at both sides.
 */
#include "Tessmark/construct/sweep/BodyBuilder.h"

#include <algorithm>

#include "Tessmark/construct/Facets.h"
#include "Tessmark/construct/sweep/SideSurfaces.h"
#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/core/topology/VertexGrid.h"

namespace Tolvar {
namespace {

/// Positions that agree this closely in each coordinate are one vertex.
constexpr double kVertexTolerance = 1e-10;
/// How far apart the diagonals of a flat quadrilateral may pass: well within what the Booleans take for a plane.
constexpr double kWarpTolerance = gEpsAbs / 10;

// The cross product of the diagonals is normal to both, so its dot product with b - a, divided by
// its length, is the gap between them. Multiplying the tolerance instead avoids a division by zero
// when corners coincide, and a zero normal counts as flat.
bool isWarped(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  const KxGeVector3d normal = toHost(c - a).crossProduct(d - b);
  return std::abs(normal.dotProduct(b - a)) > kWarpTolerance * normal.length();
}

/// The flags of an edge between two faces.
std::uint32_t seamFlags(const Face& face, const Face& neighbour) {
  // Two faces without a surface also get past this test, as both pointers are null, and are then
  // compared by their normals.
  if (face.surface() != neighbour.surface()) return 0;
  if (face.surface()) return EdgeFlag::kApprox;
  return normalOf(face).isEqualTo(normalOf(neighbour)) ? EdgeFlag::kBridge : 0;
}

}  // namespace

/// Lays down the faces as it hears of the segments. The faces of a segment are made when its last column is known,
/// which is only when the next segment begins.
class BodyBuilder::Sweep final : public Contour2DTraversingReactor {
public:
  Sweep(BodyBuilder& builder, const SweepPath& path, const ArcApproximation& approx)
      : builder_(builder),
        body_(builder.body_),
        path_(path),
        approx_(approx),
        surfaces_(body_, path, builder.tolerance_) {}

  void addContour(const Contour2D& contour) {
    contour_ = &contour;
    previousColumn_.clear();
    contour.traverse(*this);
    if (previousColumn_.empty()) return;
    if (contour.isClosed()) {
      // The last segment still lacks its faces here. Ending on the first column itself, not on new
      // points, closes the ring on the same vertices.
      advanceTo(firstColumn_);
    } else {
      addSweptPoint(contour.vertices().back().point);
    }
  }

private:
  using Column = std::vector<Vertex*>;

  bool onLineSeg(int segment) override {
    // This must precede beginLine: it lays the faces of the segment before, which still need that
    // segment's surfaces.
    addSweptPoint(contour_->vertices()[segment].point);
    surfaces_.beginLine(*contour_, segment);
    return true;
  }

  bool onArcSeg(int segment, const ArcApproximation*& approximation) override {
    addSweptPoint(contour_->vertices()[segment].point);
    surfaces_.beginArc(*contour_, segment);
    approximation = &approx_;
    return true;
  }

  bool onArcSamplePoint(int, const KxGePoint2d& point) override {
    addSweptPoint(point);
    return true;
  }

  void addSweptPoint(const KxGePoint2d& point) {
    column_.clear();
    for (const SweepPlacement& station : path_.stations) column_.push_back(findOrAddVertex(station.place(point)));
    if (!previousColumn_.empty()) return advanceTo(column_);
    firstColumn_ = previousColumn_ = column_;
    if (!path_.options.closedPath) beginCapLoops();
  }

  Vertex* findOrAddVertex(const KxGePoint3d& point) {
    if (Vertex* const known = vertices_.find(point)) return known;
    Vertex* const vertex = createVertex(&body_, point);
    vertices_.add(*vertex);
    return vertex;
  }

  void beginCapLoops() {
    // orientProfile puts holes right after their outer contour, so a clockwise contour belongs to
    // the current caps. The first contour finds no loop and starts new caps whichever way it runs.
    if (endLoop_ && !contour_->isCounterClockwise()) {
      endLoop_ = &builder_.endCap_->data().insertLoopAfter(*endLoop_);
      startLoop_ = &builder_.startCap_->data().insertLoopAfter(*startLoop_);
    } else {
      builder_.endCap_ = createFace(&body_);
      builder_.startCap_ = createFace(&body_);
      endLoop_ = &builder_.endCap_->data().outerLoop();
      startLoop_ = &builder_.startCap_->data().outerLoop();
    }
  }

  void advanceTo(const Column& column) {
    for (std::size_t step = 0; step < path_.stepCount(); ++step) {
      const std::size_t end = path_.endOf(step);
      addQuadFace(previousColumn_[step], column[step], column[end], previousColumn_[end], surfaces_.atStep(step));
    }
    if (!path_.options.closedPath) {
      // Inserting after the first edge reverses the order, so that the caps face opposite ways:
      // columns 1, 2, 3, 4 give 1, 4, 3, 2 here and 1, 2, 3, 4 in the end loop.
      createEdgeInLoop(*startLoop_, column.front(), /*afterFirst=*/true);
      createEdgeInLoop(*endLoop_, column.back());
    }
    previousColumn_ = column;
  }

  /// A scale or a twist warps the quadrilateral, and faces must be flat.
  void addQuadFace(Vertex* a, Vertex* b, Vertex* c, Vertex* d, Surface* surface) {
    if (isWarped(a->point(), b->point(), c->point(), d->point())) {
      addFacet(body_, {{a}, {b}, {c}}, surface);
      addFacet(body_, {{a}, {c}, {d}}, surface);
    } else {
      addFacet(body_, {{a}, {b}, {c}, {d}}, surface);
    }
  }

  BodyBuilder& builder_;
  Body& body_;
  SweepPath path_;
  const ArcApproximation& approx_;
  SideSurfaces surfaces_;
  VertexGrid vertices_{kVertexTolerance};

  const Contour2D* contour_ = nullptr;
  Column firstColumn_;
  Column previousColumn_;  ///< empty at the start of a contour
  Column column_;
  FaceLoop* startLoop_ = nullptr;
  FaceLoop* endLoop_ = nullptr;
};

void BodyBuilder::build(const Profile2D& profile, const ArcApproximation& approx,
                        std::span<const SweepPlacement> stations, SweepOptions options) {
  const double tolerance = gModuleTol.equalPoint();
  // The length tolerance is squared to compare with an area.
  const bool hasArea = std::abs(profile.area()) > tolerance * tolerance;
  if (!hasArea || stations.size() < 2) {
    body_ = gEmptyBody;
    return;
  }
  Sweep sweep(*this, {stations, options}, approx);
  for (Contour2D& contour : orientProfile(profile)) {
    // Caps need closed outlines. The loop runs over a copy, so the caller's profile stays as it
    // was.
    if (!options.closedPath) contour.setClosed(true);
    sweep.addContour(contour);
  }
  body_.data().setPartnerEdges();
  markEdges();
}

void BodyBuilder::markEdges() const {
  for (const Face& face : faces(body_)) {
    if (&face == startCap_ || &face == endCap_) continue;
    for (Edge& edge : edges(face.data().outerLoop())) {
      Edge* const partner = edge.realPartner();
      // The first of two partners to be reached flags both, and an edge that already has flags is
      // left alone.
      if (!partner || edge.flags() != 0) continue;
      edge.setFlags(seamFlags(face, *partner->face()));
      partner->setFlags(edge.flags());
    }
  }
}

Profile2D orientProfile(const Profile2D& profile) {
  const auto isOuter = [](const Contour2D& contour) { return contour.isCounterClockwise(); };
  Profile2D oriented = profile;
  if (profile.count() == 1) {
    oriented[0].setCounterClockwise(true);
    return oriented;
  }
  const Contour2D* const firstHole = std::stable_partition(oriented.begin(), oriented.end(), isOuter);
  if (firstHole == oriented.begin()) return {};
  // With a single outer contour, or without holes, the order is already right. Otherwise the holes
  // must be matched: for outer contours A and B and a hole in A, the partition gives A, B, hole,
  // and the hole would end up in the caps of B.
  if (firstHole == oriented.begin() + 1 || firstHole == oriented.end()) return oriented;

  std::vector<Profile2D> regions;
  profile.splitToRegions(regions);
  oriented.clear();
  for (const Profile2D& region : regions) oriented.insertCopies(oriented.end(), region.begin(), region.end());
  return oriented;
}

}  // namespace Tolvar
