#pragma once

#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/operations/section/FaceCutter.h"
#include "Tessmark/operations/section/SegmentGraph3d.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// What `PlaneSectioner::buildRegions` is asked for. Each may be null. The profiles, in the parameters of the plane,
/// are replaced; the lists are appended to.
struct SectionOutputs {
  /// All that the solid has in common with the plane, its faces included.
  Profile2D* regions = nullptr;
  /// Without the faces that look along the plane's normal: the section just in front of the plane.
  Profile2D* regionsMinusSame = nullptr;
  /// Intersected with the profiles of the opposite faces. Those run clockwise, and so stand for what lies around them:
  /// this is the section just behind the plane.
  Profile2D* regionsOnOpposite = nullptr;
  /// Both together: where the plane runs through the inside of the solid.
  Profile2D* regionsMinusSameOnOpposite = nullptr;

  /// The faces in the plane that look along its normal, and those that look the other way.
  std::vector<Face*>* sameFaces = nullptr;
  std::vector<Face*>* oppositeFaces = nullptr;
  /// The edges that the tag data of the profiles' vertices name, counting from 1; see `RegionBuilder`. The edges of the
  /// same and then of the opposite faces follow, last face first, when a profile other than `regions` is asked for.
  std::vector<Edge*>* edgeOwners = nullptr;
};

/// The section of a facet solid by a plane, found on the facets alone. Set the plane, add each face, then build the
/// regions once. The faces are not owned, and stay as they are until then.
class PlaneSectioner {
public:
  enum class PlaneRelation { kApart = 0, kCrossing = 1, kCoincident = 2 };

  /// Forgets the faces in the old plane, but not the segments.
  void setPlane(const KxGePlanarEnt& plane);
  const KxGePlanarEnt& cuttingPlane() const { return plane_; }
  /// Makes room for that many segments.
  void reserve(std::size_t segments);
  const SegmentGraph3d& graph() const { return graph_; }

  /// Throws `KxError`, and adds nothing, when the face is to be cut and has a loop whose edges all have no length.
  void addFace(Face& face);
  /// Of two equal segments, one whose `inputOrder` is not `duplicateChoice` gives the owner. A Boolean that fails does
  /// not stop the others; the worst status is returned.
  Status2D buildRegions(const SectionOutputs& outputs, bool duplicateChoice = false);

  /// How the unbounded plane of a face lies to the cutting plane.
  PlaneRelation classifyFacePlane(const Face& face) const;
  /// Whether no vertex of the face is farther from the plane than `distance`.
  static bool faceWithinPlane(const Face& face, const KxGePlane& plane, double distance);
  /// These two use the faces up, from the last to the first. Uniting adds to `profile`; intersecting replaces it.
  Status2D uniteFaceProfiles(Profile2D& profile, std::vector<Face*>& faces, std::vector<Edge*>* edgeOwners) const;
  Status2D intersectFaceProfiles(Profile2D& profile, std::vector<Face*>& faces, std::vector<Edge*>* edgeOwners) const;

private:
  PlaneRelation intersectPlanes(const Face& face, const KxGeTol& tol, KxGeLine3d& line) const;
  void addFaceEdges(Face& face);
  void addSegment(const CrossingPair& piece, const KxGePlanarEnt& facing);
  Profile2D takeLastProfile(std::vector<Face*>& faces, std::vector<Edge*>* edgeOwners) const;
  Status2D deriveProfiles(const Profile2D& regions, const SectionOutputs& outputs);

  SegmentGraph3d graph_;
  KxGePlane plane_;
  /// That of the bodies. The host's own is finer than the coordinates on a site 1e6 from the origin.
  KxGeTol tolerance_ = gModuleTol;
  std::vector<Face*> sameFaces_;
  std::vector<Face*> oppositeFaces_;
};

}  // namespace Tolvar
