#pragma once

#include <cstdio>

#include <Tolvar/Color.h>
#include <Tolvar/ErrorCode.h>
#include <Tolvar/Export.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Points.h>

// These functions exist for the clients that link them. None reads an argument or writes an output; each returns what
// its comment says.

namespace Tolvar {

class Body;
class Darray;
class Edge;
class Face;
class MorphingMap;
class PolygonVertexData;
class Vertex;

TOLVAR_API void checkProfile(const Body&);
TOLVAR_API void checkMorphingMap(const MorphingMap&, int, int);
TOLVAR_API void checkFaceAgainstAxis(Face*, const Line3d&);
TOLVAR_API bool isPolygonSelfIntersecting(const Point3d[], int, int, int);               ///< false
TOLVAR_API ErrorCode checkPolygon(const Point3d[], int, const Plane&, const Vector3d&);  ///< `eFail`
TOLVAR_API bool profilesOrdered(const Body&, const Body&);                               ///< false

TOLVAR_API int deviationToApprox(double);                                                      ///< -1
TOLVAR_API double arcToBulge(const Point2d&, const Point2d&, const Point2d&, const Point2d&);  ///< 0
TOLVAR_API void bulgeToCircle(const Point2d&, const Point2d&, double, Point2d& centre, double& radius);

TOLVAR_API void dxfPolylineToAugmentedPolygon(std::FILE*, int, Point3d*& points, PolygonVertexData**& vertexData,
                                              int& count, Vector3d& normal);
TOLVAR_API void appendDxfExtension(const wchar_t* name, wchar_t* buffer);

TOLVAR_API Vertex* breakEdge(Body&, const Point3d&);                     ///< null
TOLVAR_API Edge* breakEdge(Body&, const Point3d&, const Point3d&);       ///< null
TOLVAR_API Vertex* findVertex(const Body&, const Point3d&);              ///< null
TOLVAR_API Edge* findEdge(const Body&, const Point3d&, const Point3d&);  ///< null
TOLVAR_API void findFace(const Body&, const Plane&, Darray&);
TOLVAR_API void getAllConnectedEdgesSharingVertex(const Edge*, Darray&);
TOLVAR_API void extremeVertices(const Body&, const Vector3d&, Vertex*& lowest, Vertex*& highest);

TOLVAR_API void printFace(const Face*);
TOLVAR_API void printEdge(const Edge*);
TOLVAR_API void printVertex(const Vertex*);

/// An empty body.
TOLVAR_API Body createWallCornerBody(const Point2d&, const Point2d&, const Point2d&, bool, double, double, double,
                                     double, Color, Plane&, Plane&, bool&, bool&);

}  // namespace Tolvar
