/// All that the core asks of the floors above it. They own the two caches that a body keeps, and define these.
#pragma once

#include <vector>

namespace Tolvar {

class AcisBody;
class Body;
class Point3d;
class Transf3d;
struct HiddenLineCache;

/// The twin that the body's record owns, which is built if there is none yet. Never null.
AcisBody* acisTwinOf(const Body& body);
/// Covers the closed polygons with faces and makes these the content of the body. Returns a new handle on the same
/// faces, or null on failure.
AcisBody* acisBodyFromLoops(Body& body, const std::vector<std::vector<Point3d>>& loops);
/// Whether the handle holds a kernel body, and for a mode above 0 whether that passes the kernel's check.
bool checkAcisBody(const AcisBody* twin, int mode);
/// The transform must be a similarity.
void transformAcisBody(AcisBody* twin, const Transf3d& transform);
/// Deletes a handle that lives on the heap.
void releaseAcisTwin(AcisBody* twin);

void destroyHiddenLineCache(HiddenLineCache* cache);

}  // namespace Tolvar
