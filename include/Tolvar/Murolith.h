/// The whole interface of Murolith, a facet solid modeler.
#pragma once

#include <Tolvar/ArcApproximation.h>
#include <Tolvar/BitFlags.h>
#include <Tolvar/Callbacks.h>
#include <Tolvar/Circle3d.h>
#include <Tolvar/Color.h>
#include <Tolvar/Darray.h>
#include <Tolvar/ErrorCode.h>
#include <Tolvar/Export.h>
#include <Tolvar/HideIntegerTransform.h>
#include <Tolvar/Hooks.h>
#include <Tolvar/InertFunctions.h>
#include <Tolvar/IntPoints.h>
#include <Tolvar/Intervals.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/MorphingMap.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Points.h>
#include <Tolvar/PolygonVertexData.h>
#include <Tolvar/Settings.h>
#include <Tolvar/Tolerances.h>
#include <Tolvar/Transf3d.h>
#include <Tolvar/Vectors.h>
