/// The whole interface of Murolith, a facet solid modeler.
#pragma once

#include <Tolvar/Export.h>
