#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/kernel/model/Topology.h"
#include "platform/kernel/solid/Polyhedron.h"

class EntityArena;
namespace solid {
class PointLocator;
}

/// A kernel body: faces, wires, or both.
///
/// Its truth is the flat shape, on which all algorithms work, so a chain of operations never makes a linked entity.
/// Those and the point index are derived on first use, and dropped when the body changes. A body has no transform of
/// its own. To make one with edge attributes, put their words (`ATTRIB::word`) into the shape.
class BODY final : public ENTITY {
public:
  explicit BODY(solid::Polyhedron shape = {}, std::vector<Chain> chains = {});
  ~BODY() override;

  const solid::Polyhedron& shape() const { return shape_; }
  const std::vector<Chain>& chains() const { return chains_; }
  /// A stitched copy of the shape. Throws `solid::Failure` when it has a point that is not finite.
  solid::Polyhedron welded() const;
  /// Replaces the whole content.
  void reset(solid::Polyhedron shape, std::vector<Chain> chains = {});
  /// Adds the content of another body.
  void append(const BODY& other);

  /// For a planar sheet that was made one-sided: the plane behind which its material lies.
  const std::optional<solid::Plane>& half_space() const { return halfSpace_; }
  void set_half_space(const solid::Plane& plane) { halfSpace_ = plane; }

  /// Set on the result of a Boolean, which is clean and has neither coplanar neighbours nor needless vertices.
  bool has_maximal_faces() const { return hasMaximalFaces_; }
  void set_maximal_faces() { hasMaximalFaces_ = true; }

  /// The first lump, or null.
  const LUMP* lump() const;
  const EntityArena& entities() const;
  const solid::PointLocator& locator() const;

private:
  solid::Polyhedron shape_;
  std::vector<Chain> chains_;
  std::optional<solid::Plane> halfSpace_;
  bool hasMaximalFaces_ = false;

  mutable std::unique_ptr<const EntityArena> entities_;
  mutable std::unique_ptr<const solid::PointLocator> locator_;
};

inline bool is_BODY(const ENTITY* entity) { return entity && entity->identity(1) == BODY_TYPE; }
