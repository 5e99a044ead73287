#pragma once

#include <memory>

#include <Tolvar/Surface.h>

#include "Tessmark/streams/Records.h"

namespace Zembrant2 {

/// A surface of a client's own class is recorded as undefined. Of the start directions only a cylinder's is kept.
SurfaceInternal toSurfaceInternal(const Tolvar::Surface& surface);

std::unique_ptr<Tolvar::Surface> toSurface(const SurfaceInternal& record);

}  // namespace Zembrant2
