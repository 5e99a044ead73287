/// The codes that the operations of a body take and return.
#pragma once

namespace Tolvar {

enum class BoolOperType : int { kUnion = 0, kSubtraction = 1, kIntersection = 2 };

enum class BodyInterferenceType : int { kDisjoint = 0, kTouching = 1, kOverlapping = 2 };

enum class PointInBodyLocation : int { kOutside = 0, kAtVertex = 1, kOnEdge = 2, kOnFace = 3, kInside = 4 };

/// The only answer of the inert `Body::rayIntersection`.
enum class RayBodyIntersection : int { kNone = 0 };

enum class TriangulationType : int { kTriangles = 0, kQuadrilaterals = 1 };

/// Stored with a body for its client; the display itself draws the visible lines in every mode.
enum class HiddenLinesDisplay : int { kHidden = 0, kDashed = 1, kShown = 2 };

/// Accepted by the hidden-line display and not used.
enum class HiddenLineDrawingImprove : int { kNone = 0 };

}  // namespace Tolvar
