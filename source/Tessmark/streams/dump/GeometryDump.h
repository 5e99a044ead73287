#pragma once

#include "Tessmark/streams/dump/BodyDumpFile.h"
#include "platform/kxbase/KxGePoint3d.h"

namespace Tolvar {

class Contour2D;
class IContour2D;
class Profile2D;

void writeDumpPoint2d(BodyDumpFile& file, const KxGePoint2d& point);
void writeDumpPoint3d(BodyDumpFile& file, const KxGePoint3d& point);
void writeDumpContour(BodyDumpFile& file, const Contour2D& contour);
void writeDumpProfile(BodyDumpFile& file, const Profile2D& profile);

void readDumpPoint2d(BodyDumpFile& file, KxGePoint2d& point);
void readDumpPoint3d(BodyDumpFile& file, KxGePoint3d& point);
/// Reverses the contour if it does not turn the way that the record says.
void readDumpContour(BodyDumpFile& file, IContour2D& contour);
/// Gives light contours.
void readDumpProfile(BodyDumpFile& file, Profile2D& profile);

}  // namespace Tolvar
