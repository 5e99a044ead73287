#pragma once

#include <Tolvar/Body.h>

#include "Tessmark/profile2d/profiles/Profile2D.h"
#include "platform/kxbase/KxGePoint3d.h"

namespace Tolvar {

/// The solid between the regions of a profile in the XY plane and an apex on either side of it. Arcs are faceted by
/// default, and each side face is tagged with the side code of its segment. Empty if the apex lies in the plane.
Body buildPyramidBody(const Profile2D& profile, const KxGePoint3d& apex);

}  // namespace Tolvar
