/*
 * Encodes a record set as bytes and decodes it again. Both directions walk a record through
 * `forEachField`, so one `fields` list sets the byte order for reader and writer. The stream holds
 * a header with the counts, then vertices, edges, faces, surfaces and curves back to back. No
 * marker separates them, so they must be read in the order in which they were written. The indices
 * are checked once all records are there.
 */
#include "Tessmark/streams/RecordSet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/kxbase/KxMemoryStream.h"

namespace Zembrant2 {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Its fields take 36 bytes in the stream: 8 for the magic and 4 for each of the seven numbers
// after it.
struct Header {
  std::array<char, 8> magic{'Z', 'e', 'm', 'b', 'r', 'a', 'n', 't'};
  std::int32_t version = 1000;
  std::int32_t vertexCount = 0, edgeCount = 0, faceCount = 0, surfaceCount = 0, curveCount = 0;
  std::uint32_t flags = 0;

  static auto fields(auto& self) {
    return std::tie(self.magic, self.version, self.vertexCount, self.edgeCount, self.faceCount, self.surfaceCount,
                    self.curveCount, self.flags);
  }
};

/// Calls `visit` for each number, or array of numbers, that the value is made of.
template <class Value, class Visitor>
void forEachField(Value& value, Visitor visit) {
  // Visiting single fields keeps padding out of the stream: a `VertexRecord` takes 25 bytes there,
  // three doubles and one byte, whatever its size in memory.
  if constexpr (requires { Value::fields(value); }) {
    std::apply([&](auto&... field) { (forEachField(field, visit), ...); }, Value::fields(value));
  } else if constexpr (requires { value.z; }) {
    for (auto* coordinate : {&value.x, &value.y, &value.z}) visit(*coordinate);
  } else {
    visit(value);
  }
}

template <class Record>
void writeRecord(KxMemoryStream& stream, const Record& record) {
  forEachField(record, [&](const auto& field) { stream.putBytes(&field, sizeof field); });
}

template <class... Kinds>
void writeRecord(KxMemoryStream& stream, const std::variant<Kinds...>& record) {
  std::visit(
      [&](const auto& kind) {
        writeRecord(stream, kind.kType);
        writeRecord(stream, kind);
      },
      record);
}

template <class Record>
void writeRecords(KxMemoryStream& stream, const std::vector<Record>& records) {
  for (const Record& record : records) writeRecord(stream, record);
}

void sanitize(std::integral auto) {}

void sanitize(double& value) {
  // NaN, infinities and tiny values such as 1e-310 become 0.
  if (!std::isnormal(value)) value = 0;
}

template <class Number, std::size_t kCount>
void sanitize(std::array<Number, kCount>& values) {
  for (Number& value : values) sanitize(value);
}

template <class Record>
bool readRecord(KxStreamBuf& stream, Record& record) {
  forEachField(record, [&](auto& field) {
    stream.getBytes(&field, sizeof field);
    sanitize(field);
  });
  return true;
}

/// False for an unknown type, whose length nothing tells.
template <class... Kinds>
bool readRecord(KxStreamBuf& stream, std::variant<Kinds...>& record) {
  std::int32_t type = -1;
  readRecord(stream, type);
  // The fold stops at the first kind whose `kType` matches, and builds that kind in place before
  // its fields are read. The match is by type, not by position: curve type 36 gives the third
  // alternative, and type 5 gives none.
  return ((type == Kinds::kType && readRecord(stream, record.template emplace<Kinds>())) || ...);
}

/// A count that a stream claims is only trusted this far before its records arrive: a damaged one may claim billions.
constexpr std::int32_t kMostRecordsReserved = 1 << 20;

template <class Record>
bool readRecords(KxStreamBuf& stream, std::int32_t count, std::vector<Record>& records) {
  // The vector may outgrow this: a count of 2,000,000 reserves 1,048,576, and the rest is added as
  // it is decoded.
  records.reserve(static_cast<std::size_t>(std::clamp(count, 0, kMostRecordsReserved)));
  for (std::int32_t i = 0; i < count; ++i) {
    if (!readRecord(stream, records.emplace_back())) return false;
  }
  return true;
}

template <class Record>
std::int32_t countOf(const std::vector<Record>& records) {
  return static_cast<std::int32_t>(records.size());
}

bool areIndicesInRange(const Body& set) {
  const auto namesVertex = [&](const EdgeRecord& edge) {
    return edge.vertex >= 0 && edge.vertex < countOf(set.vertices);
  };
  // `kPlanar` is -1, so only the upper bound is tested: with two surfaces, 1 passes and 2 fails.
  const auto namesSurfaceOrNone = [&](const FaceRecord& face) { return face.surface < countOf(set.surfaces); };
  return std::all_of(set.edges.begin(), set.edges.end(), namesVertex) &&
         std::all_of(set.faces.begin(), set.faces.end(), namesSurfaceOrNone);
}

}  // namespace

bool Body::read(KxStreamBuf& stream) {
  clear();
  Header header;
  readRecord(stream, header);
  flags = header.flags;
  // The chain runs the reads in stream order and stops at the first failure. The index check comes
  // last because it needs the full lists.
  const bool isSound =
      std::min({header.vertexCount, header.edgeCount, header.faceCount, header.surfaceCount, header.curveCount}) >= 0 &&
      readRecords(stream, header.vertexCount, vertices) && readRecords(stream, header.edgeCount, edges) &&
      readRecords(stream, header.faceCount, faces) && readRecords(stream, header.surfaceCount, surfaces) &&
      readRecords(stream, header.curveCount, curves) && areIndicesInRange(*this);
  // Drops what was decoded before the failure and puts `flags` back to 1.
  if (!isSound) clear();
  return isSound;
}

void Body::write(KxStreamBuf& stream) const {
  KxMemoryStream encoding;
  writeRecord(encoding, Header{.vertexCount = countOf(vertices),
                               .edgeCount = countOf(edges),
                               .faceCount = countOf(faces),
                               .surfaceCount = countOf(surfaces),
                               .curveCount = countOf(curves),
                               .flags = flags});
  writeRecords(encoding, vertices);
  writeRecords(encoding, edges);
  writeRecords(encoding, faces);
  writeRecords(encoding, surfaces);
  writeRecords(encoding, curves);
  encoding.copyDataTo(stream);
}

}  // namespace Zembrant2
