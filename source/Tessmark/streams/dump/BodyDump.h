#pragma once

#include <cstdint>

#include "Tessmark/streams/dump/BodyDumpFile.h"

// A body's dump records its exact web of links, with the positions of the vertices, the colours of the edges and the
// tag codes of the faces. Surfaces, other flags and colours, and the kind of the body are not in it.

namespace Tolvar {

class Body;
class Vertex;

void writeBodyDump(BodyDumpFile& file, const Body& body);

/// The entry of a vertex, which has no tag; and a count, with the entries of that many vertices from `first` on.
void writeDumpVertex(BodyDumpFile& file, const Vertex& vertex);
void writeDumpVertexList(BodyDumpFile& file, const Vertex* first, std::int32_t count);

/// Replaces the content of the body. Every id must be known, no edge may be named twice, and partners and rings must
/// close among the edges of one vertex pair. The link words in the file are ignored.
void readBodyDump(BodyDumpFile& file, Body& body);

/// Adds a face that is given by the points of its loops, with new vertices and without partners.
void readDumpPointFace(BodyDumpFile& file, Body& body);

}  // namespace Tolvar
