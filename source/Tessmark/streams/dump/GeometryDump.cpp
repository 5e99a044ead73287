/*
 * Writes and reads points, contours and profiles as nested records: a profile holds contours, and
 * a contour holds points, each under its own tag. Each reader takes the fields in the order in
 * which its writer puts them. Contours and profiles are built in a local object and handed over
 * only when complete, so a failure halfway leaves the caller's as it was.
 */
#include "Tessmark/streams/dump/GeometryDump.h"

#include <utility>

#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

void writeDumpPoint2d(BodyDumpFile& file, const KxGePoint2d& point) {
  file.write(DumpRecordTag::kPoint2d, point.x, point.y);
}

void writeDumpPoint3d(BodyDumpFile& file, const KxGePoint3d& point) {
  file.write(DumpRecordTag::kPoint3d, point.x, point.y, point.z);
}

void writeDumpContour(BodyDumpFile& file, const Contour2D& contour) {
  file.write(DumpRecordTag::kContour, std::int32_t{contour.numVerts()});
  for (const ContourVertex& vertex : contour.vertices()) {
    writeDumpPoint2d(file, vertex.point);
    file.write(vertex.bulge, vertex.tag.data, vertex.tag.flags);
  }
  file.write(std::uint8_t{contour.isClosed()}, std::uint8_t{contour.isCounterClockwise()});
}

void writeDumpProfile(BodyDumpFile& file, const Profile2D& profile) {
  file.write(DumpRecordTag::kProfile, profile.count());
  for (const Contour2D& contour : profile) writeDumpContour(file, contour);
}

void readDumpPoint2d(BodyDumpFile& file, KxGePoint2d& point) {
  file.expect(DumpRecordTag::kPoint2d);
  // All numbers are read, from left to right, before the point is assigned.
  point = {file.readReal(), file.readReal()};
}

void readDumpPoint3d(BodyDumpFile& file, KxGePoint3d& point) {
  file.expect(DumpRecordTag::kPoint3d);
  point = {file.readReal(), file.readReal(), file.readReal()};
}

void readDumpContour(BodyDumpFile& file, IContour2D& contour) {
  file.expect(DumpRecordTag::kContour);
  Contour2D result;
  for (std::int32_t left = file.readCount(); left > 0; --left) {
    KxGePoint2d point;
    readDumpPoint2d(file, point);
    const double bulge = file.readReal();
    // The writer stores both fields at their own width, so these two types must stay those of the
    // tag, or all that follows is read out of step.
    const SegmentTag tag{file.read<std::int64_t>(), file.read<std::uint32_t>()};
    result->appendVertex(point, bulge, &tag);
  }
  result.setClosed(file.read<std::uint8_t>() != 0);
  if ((file.read<std::uint8_t>() != 0) != result.isCounterClockwise()) result.reverse();
  contour.copyFrom(result.impl());
}

void readDumpProfile(BodyDumpFile& file, Profile2D& profile) {
  file.expect(DumpRecordTag::kProfile);
  Profile2D result;
  // Each contour is appended empty and then filled in place; a failure drops the local profile
  // with it.
  for (std::int32_t left = file.readCount(); left > 0; --left) readDumpContour(file, result.appendEmpty()->impl());
  profile = std::move(result);
}

}  // namespace Tolvar
