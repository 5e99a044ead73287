#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include <Tolvar/Edge.h>
#include <Tolvar/Intervals.h>

namespace Tolvar {

class FaceData;
class OutputTriangleCallback;
class PolygonVertexData;

/// Tag codes that tell the sides of a block apart. Negating a body exchanges opposite ones.
struct TagCode {
  static constexpr int kNone = 0;
  static constexpr int kTop = 1;     ///< +Z
  static constexpr int kBottom = 2;  ///< -Z
  static constexpr int kRight = 4;   ///< +X
  static constexpr int kLeft = 8;    ///< -X
  static constexpr int kFront = 16;  ///< -Y
  static constexpr int kBack = 32;   ///< +Y
  static constexpr int kDefault = kFront;

  /// The bits of a face's flags that hold the code.
  static constexpr std::uint32_t kMask = 0x1FE;
  static constexpr std::uint32_t toFlags(int code) { return (static_cast<std::uint32_t>(code) << 1) & kMask; }
  static constexpr int fromFlags(std::uint32_t flags) { return static_cast<int>((flags & kMask) >> 1); }
};

/// A planar region. Its first loop is the outline and runs counter-clockwise about the normal, which points out of the
/// solid; further loops are holes and run clockwise.
class TOLVAR_API Face : public Entity {
public:
  /// The modes of a face made from a loop of points. Any other value is `kAsGiven`.
  enum LoopMode : int { kAsGiven = 0, kReversed = 1, kTwoSided = 2 };

  /// A face in no body, with one empty loop, the default tag code and the default colour.
  Face();
  // These make the same face as the default constructor: no argument is used.
  explicit Face(Body*) : Face() {}
  Face(Surface*, Body*) : Face() {}
  Face(Edge*, Surface*, Body*) : Face() {}
  Face(const Circle3d&, int, int, Body*) : Face() {}
  Face(Vertex*[], Curve*[], Edge*[], int, int, bool, Body*, Edge**) : Face() {}

  // These two put the face into the body, which then owns it, so it must come from `new`. For a null body they make one
  // that is never released. Without points they make the default face. The unnamed arguments are not used.

  /// Replaces the content of the body by the polygon, moved along the normal into the plane through its first point.
  /// A closing point is dropped, and arcs become straight sides. Needs three points and an array of vertex data; if the
  /// polygon then gives no face, this one stays empty and the caller's.
  Face(const Point3d points[], PolygonVertexData* const vertexData[], int count, const Vector3d& normal, int, bool,
       Body* body);
  /// Adds a face of just these points to the body, and for `kTwoSided` a second one that faces the other way.
  Face(const Point3d points[], int count, int mode, bool, Body* body, Edge**);

  /// A copy is a view: it has loop records of its own, which lead to the edges of the original.
  Face(const Face& other);
  Face& operator=(const Face& other);
  /// Leaves the edges alone. `Body::deleteFace` deletes a face together with them.
  ~Face() override;

  /// Some edge of the face; which one depends on how the face was made.
  Edge* edgeLoop() const { return edgeLoop_; }
  void setEdgeLoop(Edge* edge) { edgeLoop_ = edge; }
  /// What the face approximates, owned by the body. Null for a face that is truly flat.
  Surface* surface() const { return surface_; }
  void setSurface(Surface* surface) { surface_ = surface; }
  Face* next() const { return next_; }
  void setNext(Face* next) { next_ = next; }
  Face* prev() const { return prev_; }
  void setPrev(Face* prev) { prev_ = prev; }
  /// A pointer of the client's, which the modeler neither reads nor copies with a body.
  void* attrib() const { return attrib_; }
  void setAttrib(void* attrib) { attrib_ = attrib; }
  int tagCode() const { return TagCode::fromFlags(flags()); }
  void setTagCode(int code) { setFlags((flags() & ~TagCode::kMask) | TagCode::toFlags(code)); }
  Color color() const { return color_; }
  /// Colours the face; on request also its edges, and with them the next edge of each one's ring.
  void setColor(Color color, bool edgesToo = false, bool ringsToo = false);

  /// The number of half-edges in all loops.
  int edgeCount() const;
  /// The n-th half-edge, counting loop by loop, or null.
  Edge* edge(int n) const;
  /// The first edge of the n-th loop, or null.
  Edge* loopFirstEdge(int n) const;
  /// The area within the outline less that of the holes. Recomputes the plane.
  double area() const;
  /// The plane through the mean of the corners. It is computed on first use and then kept.
  Plane plane() const;
  /// Computes the plane anew.
  void evaluatePlane();
  /// Forgets the plane. Call this after moving a vertex.
  void deletePlane();

  /// Inserts the edge after `after`, or else after `edgeLoop()`, or else as the outline. It becomes `edgeLoop()`.
  void addEdge(Edge* edge, Edge* after = nullptr);
  /// Takes one of this face's edges out of its loop, its partnership and its ring, and hands it to the caller.
  void removeEdge(Edge* edge);
  /// Reverses every loop. Partners are then out of date; `Body::negate` sees to them.
  void negate();
  /// Replaces the content of the body by this face with the given holes, and appends the body's new faces to `faces`.
  /// The old faces of the body are gone afterwards. Throws `eBodyPointerIsNull`, and `eBadPlane` if the loops bound no
  /// face.
  void insertHoles(const std::vector<Face*>& holes, Body* body, std::vector<Face*>& faces);

  // Inert: these change nothing, and return null, false or an empty interval.
  const Interval3d& interval() const { return Interval3d::kNull; }
  const Interval3d& projInterval() const { return Interval3d::kNull; }
  void evaluateInterval() {}
  void deleteInterval() {}
  void setProjInterval(const Interval3d&) {}
  void deleteProjInterval() {}
  void modified() {}
  void deleteAllEdges() {}
  void paint(const Body&, Color) {}
  void massProperties(double& /*area*/, Point3d& /*centroid*/) const {}
  void triangulate(OutputTriangleCallback*) const {}
  void lift(const Transf3d&) {}
  void extractAllLoops(std::vector<Edge*>& /*outlines*/, std::vector<Edge*>& /*holes*/) {}
  void decomposeIntoContiguousFaces(Body*, std::vector<Face*>&) {}
  Face* split(Edge*, Edge*, Body*) { return nullptr; }
  bool isPointInside(const Point3d&) const { return false; }
  bool isPlanar() const { return false; }
  bool isSelfIntersecting() const { return false; }
  void print(std::FILE*) const {}
  void save(SaveRestoreCallback*) const {}
  void restore(SaveRestoreCallback*) {}

  // For the modeler's own use.
  /// A face whose records come from the pool.
  explicit Face(EntityPool& pool);
  FaceData& data() const { return *data_; }

private:
  Edge* edgeLoop_ = nullptr;
  Surface* surface_ = nullptr;
  Face* next_ = nullptr;
  Face* prev_ = nullptr;
  FaceData* data_;  // owned
  void* attrib_ = nullptr;
  Color color_ = gDefaultColor;
};

}  // namespace Tolvar
