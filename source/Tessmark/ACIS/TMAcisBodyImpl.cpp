/*
 * Deletes a kernel body through the kernel, and clears the display caches when the body leaves its
 * record.
 */
#include "Tessmark/ACIS/TMAcisBodyImpl.h"

#include "platform/kernel/api/BodyApi.h"

namespace Tolvar {

AcisBodyImpl::~AcisBodyImpl() {
  if (body_) api_delent(std::move(body_));
}

std::unique_ptr<BODY> AcisBodyImpl::detachBody() {
  resetCache(false);
  return std::move(body_);
}

void AcisBodyImpl::setViewDirection(const KxGeVector3d& direction) {
  // Clears even for an unchanged direction, so test `isCacheValid` first to keep the polylines.
  polylines_.clear();
  viewDirection_ = direction;
}

void AcisBodyImpl::resetCache(bool keepMesh) {
  setViewDirection(KxGeVector3d::kIdentity);
  if (!keepMesh) mesh_.reset();
}

}  // namespace Tolvar
