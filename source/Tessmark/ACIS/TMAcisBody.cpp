/*
 * Converts facet bodies to kernel bodies and wraps each result in a shared record. A body's data
 * holds its twin, a heap handle on such a record.
 */
#include "Tessmark/ACIS/TMAcisBody.h"

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisFromFacets.h"
#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

AcisBody::AcisBody() : AcisBody(nullptr) {}

AcisBody::AcisBody(std::unique_ptr<BODY> body) : record_(std::make_shared<AcisBodyImpl>(std::move(body))) {}

BODY* AcisBody::body() const { return record_->body(); }

std::unique_ptr<BODY> AcisBody::detachBody() { return record_->detachBody(); }

AcisBody makeAcisBody(const Body& body) { return AcisBody(bodyToAcis(body)); }

AcisBody makeAcisBodyFromFace(const Face& face) { return AcisBody(faceToAcis(face)); }

AcisBody* acisTwinOf(const Body& body) {
  BodyData& data = body.data();
  // An existing twin is returned without comparing it with the facets, so code that changes them
  // must reset it first.
  if (!data.twin) data.twin.reset(new AcisBody(bodyToAcis(body)));
  return data.twin.get();
}

void releaseAcisTwin(AcisBody* twin) { delete twin; }

}  // namespace Tolvar
