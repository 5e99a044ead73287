/*
 * Keeps a row for each error code, with its name and a switch that stops it from being thrown.
 * Every lookup goes through entryFor, which takes the code as an index and sends codes past the
 * end to the last row. errorString checks that the row really belongs to the code, while the
 * functions for the switch accept the row they are given. raiseError reads the switch and then
 * throws or returns, so a change to it affects all later callers in the library.
 */
#include <Tolvar/ErrorCode.h>

#include <algorithm>
#include <iterator>

namespace Tolvar {
namespace {

// A row is found by its position, but it also carries its code, so that errorString can tell a
// true match from the last row standing in for another code.
struct ErrorCodeEntry {
  ErrorCode code;
  // Points to a string literal, so callers of errorString must not free or change it.
  const wchar_t* name;
  // The only member that changes at run time. The rows name just the first two members, so every
  // code starts with exceptions enabled.
  bool exceptionDisabled = false;
};

// Makes the enumerator and its text from one argument, so that the two cannot drift apart.
// NAMED(eFail) gives the code eFail and the wide text "eFail": the # operator makes a narrow
// literal, and the empty wide literal before it makes the joined text wide. The macro does not set
// the position, so the rows must stand in the order of the enumerator values. A code added in the
// middle of the enumeration needs its row at the same place, or the codes after it would find a
// neighbour's row.
#define NAMED(code) \
  { code, L"" #code }

/// Indexed by code, except for the last entry, which stands for every code beyond the consecutive ones.
constinit ErrorCodeEntry gErrorCodeTable[] = {
    NAMED(eOk),
    NAMED(eFail),
    NAMED(eViewPointLiesInsideScene),
    NAMED(eBadBodyGeometry),
    NAMED(eBadSurfaceType),
    NAMED(eBadCurveType),
    NAMED(eBadInput),
    NAMED(eNullVector),
    NAMED(eNullNormalVector),
    NAMED(eBadPlane),
    NAMED(eBadLine),
    NAMED(eBadAxis),
    NAMED(eBadTransform),
    NAMED(ePointLiesInPlane),
    NAMED(eInputBodiesMustNotBeNegated),
    NAMED(eRadiusMustBePositive),
    NAMED(eRadiusMustBeNonNegative),
    NAMED(eRadiusMustNotBeZero),
    NAMED(eApproximationMustBeAtLeastFour),
    NAMED(eScaleFactorMustBePositive),
    NAMED(eAngleMustNotBeZero),
    NAMED(eBodyPointerIsNull),
    NAMED(eFacePointerIsNull),
    NAMED(eEdgePointerIsNull),
    NAMED(eVertexPointerIsNull),
    NAMED(ePolygonPointerIsNull),
    NAMED(eProfilePolygonPointerIsNull),
    NAMED(ePathPolygonPointerIsNull),
    NAMED(eBodyIsNegative),
    NAMED(eIntervalIsNull),
    NAMED(eFileNameIsNull),
    NAMED(eBadFile),
    NAMED(eIncorrectFile),
    NAMED(eFilePointerIsNull),
    NAMED(eFileOpenError),
    NAMED(eFileReadError),
    NAMED(eFileWriteError),
    NAMED(eSaveError),
    NAMED(eRestoreError),
    NAMED(eBadDataRestored),
    NAMED(eFileIsNewerThanCurrentVersionOfModeler),
    NAMED(eBoxSizesMustNotBeZero),
    NAMED(eMajorRadiusMustBeGreaterThanMinorRadius),
    NAMED(eInnerRadiusMustBeSmallerThanOuterRadius),
    NAMED(eInnerRadiusCanBeZeroOnlyIfOuterRadiusIsZero),
    NAMED(eViewPointCoincidesWithTargetPoint),
    NAMED(eEpsilonMustBePositive),
    NAMED(eCallbackObjectPointerIsNull),
    NAMED(ePickingNotPossible),
    NAMED(eAtLeast4NonCoplanarPointsRequired),
    NAMED(ePointsDoNotDefineConvexPolyhedron),
    NAMED(eApexMustNotLieInPolygon),
    NAMED(eExtrusionVectorMustNotBeParallelToPolygon),
    NAMED(eAxisOfRevolutionMustLieInPolygonPlane),
    NAMED(eAxisOfRevolutionIntersectsPolygon),
    NAMED(eBadNormal),
    NAMED(eBadPolygon),
    NAMED(ePolygonIsSelfIntersectingOrTouching),
    NAMED(eBadRelativePolygonPosition),
    NAMED(eCannotCreateFillet),
    NAMED(eBadArcCenter),
    NAMED(eRadiusTooSmall),
    NAMED(eFilletRadiusMustBePositive),
    NAMED(eCannotFilletVerticesBelongingToArcs),
    NAMED(eFirstAndLastVertexInEndpointRevolutionMustNotBeFilleted),
    NAMED(eArcBetweenLastAndFirstVertexNotAllowedForEndpointRevolution),
    NAMED(eEntitiesSectionNotFoundInDxfFile),
    NAMED(ePolylineEntityNotFoundInDxfFile),
    NAMED(ePolylineMustBeClosed),
    NAMED(e3dPolylineOrMeshNotAllowed),
    NAMED(eBadDxfFile),
    NAMED(ePointsAreColinearOrCoincident),
    NAMED(eSourceArgumentsAreColinearOrCoincident),
    NAMED(eDestinationArgumentsAreColinearOrCoincident),
    NAMED(ePointsAreCoplanar),
    NAMED(eChamferingDistanceMustBePositive),
    NAMED(eOnlyManifoldEdgesCanBeFilletedAndChamfered),
    NAMED(eOnlyStraightAndCircularEdgesCanBeFilletedAndChamfered),
    NAMED(ePlanarEdgesCannotBeFilletedAndChamfered),
    NAMED(eAtLeastOneEdgeExpected),
    NAMED(eFilletRadiusTooLarge),
    NAMED(eChamferDistanceTooLarge),
    NAMED(eCannotFilletEdge),
    NAMED(eCannotMitreEdgesOfDifferentConvexity),
    NAMED(eTooComplexMixedConvexityCap),
    NAMED(eNotYetImplemented),
    NAMED(eCircleIsNotValid),
    NAMED(eBaseNormalPerpendicularToAxisVector),
    NAMED(eEndCentersMustHaveEqualDistance),
    NAMED(eFaceMustNotBelongToABody),
    NAMED(eFaceHasNoEdges),
    NAMED(eOneSidedFaceExpected),
    NAMED(eProfileFacesMustHaveTheSameNumberOfEdges),
    NAMED(eAtLeastTwoProfilesExpected),
    NAMED(eBodyProfileMustContainExactlyOneFace),
    NAMED(eProfileFaceHasNoEdges),
    NAMED(eBadMorphingMap),
    NAMED(eEdgesOfFirstProfileCannotBeMarkedApproximating),
    NAMED(eBaseSizesMustBePositive),
    NAMED(eTopCircleMustLieAboveBaseRectangle),
    NAMED(eFilletByRadiusOrArcByBulgeTypeExpected),
    NAMED(eArcByRadiusTypeExpected),
    NAMED(eArc3dTypeExpected),
    NAMED(eCannotCreateTouchingCircle),
    NAMED(eNonPlanarPolygon),
    NAMED(eNonPlanarProfileFace),
    NAMED(eFaceMustHaveAtLeastThreeEdges),
    NAMED(ePolygonPointsCoincide),
    NAMED(eBadPath),
    NAMED(eBadProfileAndPathOrientation),
    NAMED(eFirstPathPointMustLieInStartProfilePlane),
    NAMED(eLastPathPointMustLieInEndProfilePlane),
    NAMED(eWidthTooSmall),
    NAMED(eHeightTooSmall),
    NAMED(eEndProfileNotAllowedWhenPathIsClosed),
    NAMED(eScaleFactorNotAllowedWhenPathIsClosed),
    NAMED(eTwistAngleNotAllowedWhenPathIsClosed),
    NAMED(eMorphingMustBeIdentityWhenPathIsClosed),
    NAMED(eExtrusionBodyLooksSelfIntersecting),
    NAMED(eMorphingMapRequiresEndProfile),
    NAMED(eNegativeIndexInMorphingMap),
    NAMED(eFixedPointMustLieInPolygonPlane),
    NAMED(eTriStripsMayBeGeneratedOnlyWhenCachingTriangles),
    NAMED(eStartProfileNormalHasOppositeDirectionThanFirstPathSegment),
    NAMED(eEndProfileNormalHasOppositeDirectionThanLastPathSegment),
    NAMED(eStartProfileIsParallelWithFirstPathSegment),
    NAMED(eEndProfileIsParallelWithLastPathSegment),
    NAMED(eProfilePolygomNustContainAtLeastOnePoint),
    NAMED(eArcByRadiusNotAllowedForPathPolygons_UseArc3d),
    NAMED(eArcByBulgeNotAllowedForPathPolygons_UseArc3d),
    NAMED(eNumberOfLinearSegmentsMustBeAtLeastOne),
    NAMED(eZeroBulgeNotAllowed),
    NAMED(eFixedPointMustLieInStartProfilePlane),
    NAMED(eBodyCannotBeClosed),
    NAMED(ePolygonNormalNotPerpendicularToPolygonPlane),
    NAMED(eSizeMustBePositive),
    NAMED(ePointerIsNull),
    NAMED(eToleranceMustBePositive),
    NAMED(eValueMustBePositive),
    NAMED(ePartnerEdgesOfNonManifoldEdgeCannotBeOrdered),
    NAMED(eNonManifoldEdgesMustHaveEvenNumberOfPartners),
    NAMED(eFaceMustHaveManifoldEdgesOnly),
    NAMED(eStitchingFacesDidNotProduceAValidBody),
    NAMED(eFaceCanNotBeMoved),
    NAMED(eManifoldEdgeExpected),
    NAMED(eEdgeSharedByTwoDifferentFacesExpected),
    NAMED(eCoplanarFacesExpected),
    NAMED(eInvalidVector),
    NAMED(eAngleMustBePositive),
    NAMED(eMinNumberOfFacesInSurfaceMustBeAtLeastTwo),
    NAMED(eUnspecifiedCurveTypeExpected),
    NAMED(eInvalidTerrainBody),
    NAMED(eHeightMustBePositive),
    NAMED(eCannotCreateLoopOfEdges),
    NAMED(eTerrainSurfaceContainsHole),
    NAMED(eBadIndexInMorphingMap),
    NAMED(eStartProfileIsWrong),
    NAMED(eEndProfileIsWrong),
    NAMED(eExtrusionPathIsWrong),
    NAMED(eStartProfileMustHaveOnlySingleLoop),
    NAMED(eEndProfileMustHaveOnlySingleLoop),
    NAMED(eInternalError),
};

#undef NAMED

// The index is capped at the last row, so the reference is valid for any argument, but the row may
// belong to another code. A negative number turns into a large unsigned one on the way in and ends
// at the last row too. The type of min is spelled out because an unsigned and a size_t would not
// deduce to one type.
ErrorCodeEntry& entryFor(unsigned code) {
  return gErrorCodeTable[std::min<std::size_t>(code, std::size(gErrorCodeTable) - 1)];
}

}  // namespace

// Returns null for a code without a row of its own, so callers must test the result before they
// print it. Such a code lands on the last row, whose code differs. eInternalError matches that row
// and gets its name.
const wchar_t* errorString(ErrorCode code) {
  const ErrorCodeEntry& entry = entryFor(code);
  return entry.code == code ? entry.name : nullptr;
}

// Codes without a row of their own share one switch. Disabling 100000 also disables eInternalError
// and all other codes that end at the last row.
void disableExceptionForError(unsigned code) { entryFor(code).exceptionDisabled = true; }

// The switch is a flag and not a count, so one call here undoes any number of calls that disabled
// the code.
void enableExceptionForError(unsigned code) { entryFor(code).exceptionDisabled = false; }

// For a code without a row of its own this is the state of the shared last row.
bool isExceptionDisabledForError(unsigned code) { return entryFor(code).exceptionDisabled; }

// Throws the bare enumerator, so a handler must catch ErrorCode; one for std::exception does not
// see it. If the code is disabled the call returns normally, and the caller needs a result of its
// own to go on with. eOk gets no special treatment and is thrown like the rest.
void raiseError(ErrorCode code) {
  if (!isExceptionDisabledForError(code)) throw code;
}

}  // namespace Tolvar
