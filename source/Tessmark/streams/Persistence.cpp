/*
 * Saves and restores bodies in two formats: binary records that pass through a client's callback,
 * and SAT files that are converted by way of an ACIS body.
 */
#include <Tolvar/Body.h>
#include <Tolvar/ErrorCode.h>

#include "Tessmark/ACIS/TMAcisExchange.h"
#include "Tessmark/core/topology/BodyData.h"
#include "Tessmark/streams/RecordSet.h"
#include "Tessmark/streams/Stream.h"

namespace Tolvar {

void Body::save(SaveRestoreCallback* callback) const {
  if (!callback) throw eCallbackObjectPointerIsNull;
  Zembrant2::Stream stream(*callback);
  Zembrant2::Body::fromBody(*this).write(stream);
}

Body Body::restore(SaveRestoreCallback* callback) {
  if (!callback) throw eCallbackObjectPointerIsNull;
  Zembrant2::Stream stream(*callback);
  Zembrant2::Body records;
  // `read` checks the indices that `toBody` relies on, so the records are converted only after it
  // succeeds; otherwise the result is a default body.
  return records.read(stream) ? records.toBody() : Body();
}

void Body::saveToSat(const wchar_t* path, bool) const {
  const AcisBody kernelBody = makeAcisBody(*this);
  saveSat(&kernelBody, path);
}

Body Body::restore(const wchar_t* path) {
  const AcisBody kernelBody = restoreSat(path);
  Body body;
  acisToBody(&kernelBody, body);
  return body;
}

Body Body::restore(std::FILE*) { return gEmptyBody; }

}  // namespace Tolvar
