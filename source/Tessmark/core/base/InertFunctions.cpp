/*
 * Functions with fixed results that ignore their arguments. Parameters meant for output keep the
 * values the caller gave them, so a caller must initialise them before it reads them.
 */
#include <Tolvar/InertFunctions.h>

#include <Tolvar/Body.h>

namespace Tolvar {

void checkProfile(const Body&) {}
void checkMorphingMap(const MorphingMap&, int, int) {}
void checkFaceAgainstAxis(Face*, const Line3d&) {}
// False for every polygon, so the result tells nothing about the one passed in.
bool isPolygonSelfIntersecting(const Point3d[], int, int, int) { return false; }
// Reports failure for every polygon, even a well-formed one.
ErrorCode checkPolygon(const Point3d[], int, const Plane&, const Vector3d&) { return eFail; }
bool profilesOrdered(const Body&, const Body&) { return false; }

// A negative number in place of a count, which callers must not use as one.
int deviationToApprox(double) { return -1; }
double arcToBulge(const Point2d&, const Point2d&, const Point2d&, const Point2d&) { return 0; }
void bulgeToCircle(const Point2d&, const Point2d&, double, Point2d&, double&) {}

void dxfPolylineToAugmentedPolygon(std::FILE*, int, Point3d*&, PolygonVertexData**&, int&, Vector3d&) {}
void appendDxfExtension(const wchar_t*, wchar_t*) {}

// Null also means that the body keeps its edges as they were.
Vertex* breakEdge(Body&, const Point3d&) { return nullptr; }
Edge* breakEdge(Body&, const Point3d&, const Point3d&) { return nullptr; }
Vertex* findVertex(const Body&, const Point3d&) { return nullptr; }
Edge* findEdge(const Body&, const Point3d&, const Point3d&) { return nullptr; }
// The array is neither filled nor emptied, so earlier items remain in it.
void findFace(const Body&, const Plane&, Darray&) {}
void getAllConnectedEdgesSharingVertex(const Edge*, Darray&) {}
void extremeVertices(const Body&, const Vector3d&, Vertex*&, Vertex*&) {}

void printFace(const Face*) {}
void printEdge(const Edge*) {}
void printVertex(const Vertex*) {}

// The body is default-constructed, and both planes and both flags stay as they were.
Body createWallCornerBody(const Point2d&, const Point2d&, const Point2d&, bool, double, double, double, double, Color,
                          Plane&, Plane&, bool&, bool&) {
  return {};
}

}  // namespace Tolvar
