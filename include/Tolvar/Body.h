#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include <Tolvar/BodyEnums.h>
#include <Tolvar/Face.h>
#include <Tolvar/Surface.h>

namespace Tolvar {

class BodyData;
class HideIntegerTransform;
class MorphingMap;
class OutputPolylineCallback;
class PolygonVertexData;
class SaveToSatCallback;
class TopologyChangeCallback;

/// Sets what `Body::isValid(-1)` checks, and so every Boolean: 0, 1 or 2, to which the level is clamped. It starts at
/// 1. Returns the previous level.
TOLVAR_API int setValidityCheckingLevel(int level);
TOLVAR_API int getValidityCheckingLevel();

/// A solid bounded by planar faces, held by value. Copies share their entities until one of them is changed as a whole;
/// that one then gets entities of its own, so pointers taken from it earlier lead into the other copies. Bodies that
/// share entities belong to one thread at a time.
class TOLVAR_API Body : public Entity {
public:
  // The handle.

  /// An empty body.
  Body();
  /// Shares the entities, in constant time. The flags are not copied.
  Body(const Body& other);
  Body& operator=(const Body& other);
  ~Body() override;

  /// A body with entities of its own and no `next`.
  Body copy() const;
  /// Empties the body. Without `deleteEverything` its entities are left to the caller.
  void init(bool deleteEverything = true);
  /// Whether the body has no faces.
  bool isNull() const { return faceList() == nullptr; }
  /// Reads the flag of value 2, which only clients set.
  bool isNegated() const { return isFlagOn(kNegatedFlag); }
  /// A link of the client's, which the modeler never follows.
  Body* next() const { return next_; }
  void setNext(Body* next) { next_ = next; }

  // Factories.

  /// The block from the corner to the corner plus the size, whose components may be negative. Empty if one of them is
  /// within 1e-6 of zero.
  static Body box(const Point3d& corner, const Vector3d& size);
  /// Faces outwards if (p1 - p0) x (p2 - p0) points towards p3, and else inwards. Empty if two points coincide.
  static Body tetrahedron(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
  /// The hull of the points, made of triangles; how flat sides are split is left to chance. It has no faces if it would
  /// need more than 50,000. Throws `eBadInput` for fewer than four points, for four in one plane, and for one that is
  /// not finite.
  static Body convexHull(const Point3d points[], int count);

  // Round solids. Their axis runs from the centre of the base to that of the top. A base normal is only checked: one
  // across the axis throws `eBaseNormalPerpendicularToAxisVector`. Numbers that are not finite throw `eBadInput`, and
  // too few facets `eApproximationMustBeAtLeastFour`. No factory consults the exception switch.

  /// A full turn of these three gets `approx` chords, from 2 to 65,533, brought to a multiple of four: 6 to 9 give 8.
  /// They describe their surfaces, and have no faces for a radius or a height of zero.
  static Body sphere(const Point3d& center, double radius, int approx);
  static Body cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius, int approx);
  static Body cylinder(const Line3d& axis, double radius, int approx);
  /// About the axis' point; the last argument is not used. Throws `eMajorRadiusMustBeGreaterThanMinorRadius` if the
  /// tube would pass through the axis.
  static Body torus(const Line3d& axis, double majorRadius, double minorRadius, int approx, int);

  /// Each circle of these gets `count` corners, at least three, or is one vertex if its radius is zero. They throw
  /// `eNullVector` for an axis without length, and `eRadiusMustBeNonNegative`. A cone of two zero radii throws
  /// `eRadiusMustNotBeZero`, and a pipe whose bore reaches its wall `eInnerRadiusMustBeSmallerThanOuterRadius`.
  static Body cone(const Line3d& axis, const Vector3d& baseNormal, double baseRadius, double topRadius, int count);
  static Body cone(const Line3d& axis, double baseRadius, double topRadius, int count);
  static Body pipe(const Line3d& axis, const Vector3d& baseNormal, double outerRadius, double innerRadius, int count);
  static Body pipeConic(const Line3d& axis, const Vector3d& baseNormal, double baseOuterRadius, double baseInnerRadius,
                        double topOuterRadius, double topInnerRadius, int count);
  static Body pipeConic(const Line3d& axis, double baseOuterRadius, double baseInnerRadius, double topOuterRadius,
                        double topInnerRadius, int count);

  /// A tube bent the short way round `center`. `countAlong` is the number of pieces that a full turn would get; both
  /// counts stop at 128. Throws `eRadiusMustNotBeZero` for a start at the centre, `eBadInput` for an end at another
  /// distance, `eMajorRadiusMustBeGreaterThanMinorRadius`, and `ePointsAreColinearOrCoincident` for no or half a turn.
  static Body reducingElbow(const Point3d& center, const Point3d& start, const Point3d& end, double startRadius,
                            double endRadius, int countAlong, int countAround);
  /// The transition to a circle, whose corners are `approx` rounded up to a multiple of four. The rectangle is given in
  /// the axes that the arbitrary-axis rule derives from the circle's normal. Throws `eCircleIsNotValid`,
  /// `eBoxSizesMustNotBeZero`, and `eHeightTooSmall` if both lie in one plane.
  static Body rectangleToCircleReducer(const Point3d& corner, const Vector2d& size, const Circle3d& circle, int approx);

  // Solids from a planar polygon, which may run either way round. `vertexData` and its entries may be null. The far end
  // is scaled, and turned by `twist` radians, about `fixedPoint`.

  /// The first repeated point ends the polygon. An arc needs a valid circle, and its `approx` counts its points, both
  /// ends included. Empty for a scale of zero. Throws `eNullVector`, `ePolygonIsSelfIntersectingOrTouching`,
  /// `ePolygonPointerIsNull`, `eScaleFactorMustBePositive`, `eExtrusionVectorMustNotBeParallelToPolygon`,
  /// `eExtrusionBodyLooksSelfIntersecting` for a twist that folds the sides, and `eBadInput` for a number that is not
  /// finite.
  static Body extrusion(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                        const Vector3d& planeNormal, const Vector3d& direction, const Point3d& fixedPoint, double scale,
                        double twist);
  static Body extrusion(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                        const Vector3d& planeNormal, const Vector3d& direction);
  /// Inert: the result is empty.
  static Body extrusion(const Point3d[], PolygonVertexData* const[], int, const Vector3d&, const Vector3d&,
                        std::vector<void*>*);
  /// Empty if there is no such solid, as when the apex lies in the polygon's plane.
  static Body pyramid(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                      const Vector3d& planeNormal, const Point3d& apex);
  /// Turns the polygon counter-clockwise about the axis by up to a full turn, which gets `approx` steps, from 4 to 128.
  /// Empty if there is no such solid: when the axis leaves the polygon's plane, or cuts through the polygon as it is
  /// scaled and twisted on its way, when a full turn twists it, or when a twist folds the sides through each other.
  static Body axisRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                             const Vector3d& planeNormal, const Line3d& axis, double angle, int approx,
                             const Point3d& fixedPoint, double scale, double twist);
  static Body axisRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                             const Vector3d& planeNormal, const Line3d& axis, double angle, int approx);
  /// The same about the line from the first point to the last.
  static Body endpointRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                                 const Vector3d& planeNormal, double angle, int approx);

  // Solids from sections: bodies of one planar face.

  /// Sweeps the profile along a path of lines and arcs, mitred at its corners; empty if that fails. The end profile
  /// counts only on a straight path of two points, when each of its corners lies the path's length from the profile's.
  /// Scale and twist are never applied, and the unnamed arguments are not used.
  static Body extrusionAlongPath(const Body& profile, const Body& endProfile, const Point3d path[],
                                 PolygonVertexData* const pathData[], int count, bool closed, bool, const Point3d&,
                                 double scale, double twist, const MorphingMap&, bool, std::vector<int>,
                                 std::vector<int>);
  /// Joins each section to the next by triangles, corner to corner, and caps the ends unless it is closed. Spans and
  /// caps each have their own vertices. Sections that cannot be joined give an empty body; with `check`, one that is
  /// missing, not valid or of several faces throws `eBadInput`. Throws `eBodyCannotBeClosed` if the last section of a
  /// closed skin does not face the plane of the first. The unnamed arguments are not used.
  static Body skin(Body* const sections[], int count, bool closed, bool, MorphingMap* const[], bool, bool check);

  // Lists and counts. The setters leave the counts alone.

  Face* faceList() const;
  void setFaceList(Face* faces);
  Vertex* vertexList() const;
  void setVertexList(Vertex* vertices);
  Surface* surfaceList() const;
  void setSurfaceList(Surface* surfaces);
  /// Null unless a client sets it, and then still the client's to delete.
  Curve* curveList() const;
  void setCurveList(Curve* curves);

  int faceCount() const;
  int vertexCount() const;
  int surfaceCount() const;
  /// The number of half-edges, which takes a walk over them.
  int edgeCount() const;

  // Edits of single entities. They act in place, on all bodies that share the entities: use them on a `copy()`. The
  // body owns what is added, which must have come from `new` or from another body.

  /// The face goes in right after the first one.
  void addFace(Face* face);
  /// Hands the face and its edges to the caller. Edges of other faces may still have them as partners.
  void removeFace(Face* face);
  /// Deletes the face and its edges, whose partners are left without partner.
  void deleteFace(Face* face);
  /// The vertex goes to the end of the list. Null is ignored.
  void addVertex(Vertex* vertex);
  /// The surface goes to the front of the list.
  void addSurface(Surface* surface);

  // Edits of the whole body. No other body sees them.

  /// The faces of a mirrored body still point outwards.
  Body& transform(const Transf3d& transform);
  Body& translate(const Vector3d& offset);
  Body& rotate(const Line3d& axis, double angle);
  Body& scale(const Point3d& center, double factor);
  Body& scale(const Point3d& center, const Vector3d& factors);
  /// Scales about the line's point by the components of its direction.
  Body& stretch(const Line3d& line);
  /// Turns the body inside out, and exchanges opposite tag codes.
  Body& negate();
  /// Colours every face and edge.
  Body& setColor(Color color);
  /// Moves the entities of both bodies into a new one, without looking at their geometry. Both are empty afterwards.
  Body combine(Body& other);
  /// Makes one vertex of those within 1e-5 in each coordinate, and drops the edges and faces that collapse. Returns
  /// whether anything changed; edges that now join the same vertices are not paired.
  bool mergeCoincidentVertices();
  /// Joins neighbouring faces that lie in one plane, dissolves bridges, drops vertices within straight edges and sorts
  /// the faces by increasing area. No argument is used.
  void mergeCoplanarEntities(bool = true, bool = true, TopologyChangeCallback* = nullptr);

  // Queries.

  /// False without faces. Level 1 checks the loops and the partners, level 2 the solid too. A negative level stands for
  /// `getValidityCheckingLevel()`.
  bool isValid(int level = -1) const;
  /// Negative for a body that is inside out.
  double volume() const;
  /// Whether some half-edge is not one of two mutual partners.
  bool containsNonManifoldEdges() const;
  /// Sets `lumps` to the sets of faces that partners connect. A body of one lump gives just `this`; otherwise they are
  /// new bodies, which the caller deletes.
  void decomposeIntoLumps(std::vector<Body*>& lumps);

  // Booleans. Faces within 1e-6 of each other coincide. An operand that is not valid counts as empty, and any other
  // failure gives an empty body and a line in the debug output.

  /// Union, difference and intersection. The other body keeps its faces, but **this one may be emptied**: to keep it,
  /// apply the operator to a copy of the handle. See also `setKeepInputBodiesWhenBooleanOperationsFail`.
  Body operator+(const Body& other);
  Body operator-(const Body& other);
  Body operator*(const Body& other);
  Body& operator+=(const Body& other) { return *this = *this + other; }
  Body& operator-=(const Body& other) { return *this = *this - other; }
  Body& operator*=(const Body& other) { return *this = *this * other; }
  /// May empty both bodies, unless the result is empty and `keepInputs` is set. An unknown type is a union. The flag
  /// and the callback before `keepInputs` are not used.
  Body boolOper(Body& other, BoolOperType type, bool = false, TopologyChangeCallback* = nullptr,
                bool keepInputs = false);

  // Clashes, points and planes.

  /// Bodies overlap when they share volume, as equal ones do. Disjoint also when one of them is empty or not closed.
  BodyInterferenceType interfere(const Body& other) const;
  BodyInterferenceType operator&(const Body& other) const { return interfere(other); }
  /// Where the point lies, within 1e-6. The first call builds an index, which makes later ones quick.
  PointInBodyLocation contains(const Point3d& point) const;
  /// For a point on the boundary, `entity` receives a new `Body` that the caller deletes: it holds the face, the two
  /// ends of the edge, or the vertex. Otherwise it receives null.
  PointInBodyLocation contains(const Point3d& point, Entity*& entity) const;
  /// Whether the plane passes through a face or touches one.
  bool planeIntersectsBody(const Plane& plane) const;
  /// Appends the loops round the area that the body has in common with the plane, and says whether there were any. A
  /// loop of n points adds n to `loops`, or -n if it is a hole, and then their n indices in `points`, in loop order.
  bool slice(const Plane& plane, std::vector<Point3d>& points, std::vector<int>& loops) const;
  /// Keeps the capped solid on the plane's negative side. A plane that does not cut through the body leaves the solid
  /// as it is. Either way the faces are made anew, without surfaces, colours or tags. The flag changes no result.
  void section(const Plane& plane, bool keepInput = false);
  /// Of several lumps, cuts only the one with the vertex nearest to the point, among those that the plane cuts through.
  void section(const Plane& plane, const Point3d& nearPoint, bool keepInput = false);
  /// The `section` of a copy.
  Body operator-(const Plane& plane) const;
  Body& operator-=(const Plane& plane) { return *this = *this - plane; }

  // Triangles and hidden lines.

  /// Hands every face to the callback in pieces that run counter-clockwise seen from outside, use all its vertices and
  /// add none. Asked for quadrilaterals, it gives convex ones on simple faces and triangles elsewhere. Does nothing for
  /// a null callback or an unknown type. The flag is not used.
  void triangulate(OutputTriangleCallback* callback, TriangulationType type = TriangulationType::kTriangles,
                   bool = false) const;
  /// Hands the visible pieces of the edges to the callback, transformed by the view, whose z axis points at the viewer.
  /// Approximating edges are drawn only on the outline. The drawing is kept, so another call for the same direction
  /// is quick. Does nothing for a null callback or a singular view. The unnamed arguments are not used.
  void hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool = false,
                   HiddenLineDrawingImprove = HiddenLineDrawingImprove::kNone, HideIntegerTransform* = nullptr) const;
  /// Whether `hideDisplay` also draws the other approximating edges, and bridges. The mode is saved with the body, and
  /// changes no drawing.
  void setHiddenLineParams(HiddenLinesDisplay display, bool displayApproxEdges, bool displayBridgeEdges);

  /// Inert: these write no file and pick nothing.
  void hideDisplayDxf(const Transf3d&, const wchar_t*, bool = false,
                      HiddenLineDrawingImprove = HiddenLineDrawingImprove::kNone) const {}
  Vertex* pickVertex(const Point3d&, double, const HideIntegerTransform&, Body** = nullptr) const { return nullptr; }
  Edge* pickEdge(const Point3d&, double, const HideIntegerTransform&, Body** = nullptr) const { return nullptr; }
  Face* pickFace(const Point3d&, double, const HideIntegerTransform&, Body** = nullptr) const { return nullptr; }
  Body* pickBody(const Point3d&, double, const HideIntegerTransform&) const { return nullptr; }

  // Streams and files.

  /// Hands the body, in the binary format, to one call of the callback's `write`. Throws
  /// `eCallbackObjectPointerIsNull`.
  void save(SaveRestoreCallback* callback) const;
  /// Pulls one body through the callback's `read`, and not a byte more. A face that had holes comes back as one loop
  /// with bridge edges. Damaged data give an empty body; what the callback throws passes through. Throws
  /// `eCallbackObjectPointerIsNull`.
  static Body restore(SaveRestoreCallback* callback);
  /// Writes a text SAT file. A failure shows only in the debug output. The flag is not used.
  void saveToSat(const wchar_t* path, bool = false) const;
  /// All bodies of a text SAT file as one. Empty if the file is missing or damaged, or has curved faces or edges.
  static Body restore(const wchar_t* path);

  /// Inert: these touch no file and call no callback; `restore` gives an empty body.
  void save(std::FILE*) const {}
  void save(const wchar_t*) const {}
  static Body restore(std::FILE*);
  void saveToSat(SaveToSatCallback*, bool = false) const {}
  void saveToSat(std::FILE*, bool = false) const {}

  // Inert: these change neither the body nor their arguments, and return zero or an empty value unless they say more.

  int curveCount() const { return 0; }
  int triangleCount() const { return 0; }
  const Interval3d& interval(double /*margin*/ = 0) const { return Interval3d::kNull; }
  void setInterval(const Interval3d&) {}
  /// The body as it is.
  Body convexHull() const { return *this; }
  Body operator*(const Transf3d&) const { return *this; }
  Body& operator*=(const Transf3d&) { return *this; }
  Body& mirror(const Plane&) { return *this; }
  Body& align(const Point3d& /*from*/, const Point3d& /*to*/) { return *this; }
  Body& align(const Point3d&, const Point3d&, const Point3d&, const Point3d&) { return *this; }
  Body& align(const Point3d&, const Point3d&, const Point3d&, const Point3d&, const Point3d&, const Point3d&) {
    return *this;
  }
  Body operator-() const { return {}; }
  PointInBodyLocation operator&(const Point3d&) const { return PointInBodyLocation::kOutside; }
  Body extractShell(Face*) { return {}; }
  Body extractFace(Face*) { return {}; }
  RayBodyIntersection rayIntersection(const Line3d&, double& /*parameter*/) const { return {}; }
  RayBodyIntersection rayIntersection(const Line3d&, double& /*parameter*/, Entity*&) const { return {}; }
  Point3d closestPointOnBody(const Point3d&, Entity*&) const { return {0, 0, 0}; }
  void classifyLineSegment(const Point3d&, const Point3d&, std::vector<Point3d>&) const {}
  void massProperties(double& /*area*/, double& /*volume*/, Point3d& /*centroid*/) const {}
  void getAllEdgesReferencingVertex(const Vertex*, std::vector<Edge*>&) const {}
  void getPhysicalEdgesAndVertices(std::vector<Edge*>&, std::vector<Vertex*>&) const {}
  void print(std::FILE*) const {}
  void modified() {}
  void addCurve(Curve*) {}
  void evaluateVertexSurfaceData() {}
  void deleteVertexSurfaceData() {}
  void setAEFAndBEFFlags() {}
  void setAEFAndBEFFlags(Face*) {}
  void setFaceFlags(std::uint32_t /*mask*/, OnOff) {}
  void setSurfaceFlags(std::uint32_t /*mask*/, OnOff) {}
  void setCurveFlags(std::uint32_t /*mask*/, OnOff) {}
  void setEdgeFlags(std::uint32_t /*mask*/, OnOff) {}
  void setVertexFlags(std::uint32_t /*mask*/, OnOff) {}
  void deleteFaceIntervals() {}
  void deleteFaceIntervalsAndPlanes() {}
  void deleteMarkedFaces(std::uint32_t /*mask*/) {}
  void deleteMarkedSurfaces(std::uint32_t /*mask*/) {}
  void deleteMarkedCurves(std::uint32_t /*mask*/) {}
  void deleteMarkedVertices(std::uint32_t /*mask*/) {}
  void deleteEmptyFaces() {}
  void deleteUnusedVerticesSurfacesCurves() {}
  void cleanUpNonManifoldEdgesAndCoincidentFaces() {}
  void stitchFaces() {}
  void mergeCoplanarFaces() {}
  void mergeEqualSurfaces() {}
  void makeArcTessellationsInExtrusionsCoincide(Body&) {}
  void copyGeomFrom(const Body&) {}
  void changeVertexCoordinates(Vertex*, const Point3d&) {}
  void moveFace(Face*, const Transf3d&) {}
  void generateUnspecifiedSurfaces(double /*angle*/) {}
  void generateUnspecifiedSurfacesFromApproxEdges() {}
  void convertToTerrainBody(const Vector3d&) {}

  // For the modeler's own use.

  /// The record, which may be shared.
  BodyData& data() const { return *data_; }
  /// Empties this handle. Others that share its record keep the entities.
  void resetData();
  /// Computes the face planes that are missing.
  void cacheFacePlanes() const;

private:
  friend class BodyData;
  static constexpr std::uint32_t kNegatedFlag = 0x2;

  BodyData* data_;  // counted, never null
  Body* next_ = nullptr;
};

}  // namespace Tolvar
