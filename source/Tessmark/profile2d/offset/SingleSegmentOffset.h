#pragma once

#include "Tessmark/profile2d/contours/Contour2D.h"

namespace Tolvar {

/// Finds the first segment after segment `from` that meets `line` once it is lengthened before its start, as by
/// `extendSegmentToContour`. `piece` runs from the meeting point nearest that start to the segment's end, `index` is
/// the segment's, and `param` the point's on `line`. If none does: `kEmpty`, a point segment at the origin, `from` and
/// 0.
Status2D findNextCrossing(const IContour2D& source, int from, const IContour2D& line, IBulgeSeg2D& piece, int& index,
                          double& param, double nearLength, double farLength);
/// The same backwards: `piece` runs from the start of the segment to the meeting point.
Status2D findPreviousCrossing(const IContour2D& source, int from, const IContour2D& line, IBulgeSeg2D& piece,
                              int& index, double& param, double nearLength, double farLength);

/// Makes `out`, which may be the source, the contour with one segment moved to its left by `distance`. The neighbours
/// are lengthened or trimmed to meet it, and those that it passes over drop out. Where they meet each other first, it
/// drops out itself; where none meets it, a straight step leads to it. A closed result starts with the moved segment.
///
/// `kInvalidIndex` for no such segment, `kWrongSegmentKind` for a point segment, `kFailed` when the pieces form no
/// contour. A failure empties an `out` of its own.
Status2D offsetContourSegment(const Contour2D& source, Contour2D& out, int index, double distance);

}  // namespace Tolvar
