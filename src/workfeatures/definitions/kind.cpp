/*
 * Holds the table that ties a definition type to its object type, the function that makes its
 * object and the inputs that it answers, and looks up an entry by type. An entry drives the whole
 * life of a definition: its maker builds the object, its inputs tell CKxInputDefBase what to pick
 * from the source and how to resolve it, and its last field steers interface queries. Definitions
 * hold a reference to their entry and compare entries by address, so entries are used in place and
 * must not be copied.
 */
#include "workfeatures/definitions/kind.h"

#include <algorithm>

#include "dsgmodel/work/line_definitions.h"
#include "dsgmodel/work/plane_definitions.h"
#include "dsgmodel/work/point_definitions.h"
#include "idl/workfeatures/axis_definitions.h"
#include "idl/workfeatures/plane_definitions.h"
#include "idl/workfeatures/point_definitions.h"
#include "workfeatures/definitions/fixed_definitions.h"
#include "workfeatures/definitions/input_definition.h"
#include "workfeatures/definitions/picks.h"
#include "workfeatures/definitions/resolvers.h"

namespace {

using enum KxInputRole;
using namespace KxPicks;
using namespace KxResolvers;

// Gives a name to the value that ends some entries, which would otherwise be a bare `true`. The
// entries with it are the torus mid-plane, the centroid, the sphere centre and the torus centre.
// Their definitions answer interface queries through XObjectSupport, while those of a kind without
// the flag go straight to KxObject and so do not offer what XObjectSupport adds.
constexpr bool kStandsForNode = true;

// Gives all definition classes one signature, so that the table can hold plain function pointers
// and stay constexpr. A class used here must be constructible from an owner, a kind and a source,
// which the classes in the table get by inheriting the constructor of CKxWorkFeatureDefBase.
// `kind` must be the table entry itself, not a temporary, because the new object keeps a reference
// to it.
template <class Class>
CComPtr<CKxWorkFeatureDefBase> MakeDefinition(CKxWorkFeatureBase& owner,
                                              const KxDefinitionKind& kind, RDxNode* source) {
  // The raw pointer is taken out because it converts to the base class. The returned CComPtr adds
  // its own reference before the temporary from KxNew gives up the first, so the object outlives
  // this statement.
  return KxNew<Class>(owner, kind, source).p;
}

// An input lists its role, its resolver, the pick for a definition node and the pick for a
// constraint group. For kPlane2 of kTwoPlanesWorkPlane, a node is asked for GetRefPlane1 and a
// group for Leading<RDxPlane, 2>, and ResolvePlane makes the object from either. An input without
// a group pick gives E_FAIL when the source is a group. Where Of names several getters, they
// belong to different node classes that share one definition type. Inputs must stand in the order
// of GetData. kMidPointWorkPoint and kPointWorkPoint read the same GetRefPoint, but resolve it to
// an edge and to a point.
constexpr KxDefinitionKind kDefinitionKinds[] = {
    // Planes
    {kFixedWorkPlane, kFixedWorkPlaneDefObject,
     MakeDefinition<CKxFixedPlaneDef<FixedWorkPlaneDef>>},
    {kAssemblyWorkPlane, kAssemblyWorkPlaneDefObject,
     MakeDefinition<CKxFixedPlaneDef<AssemblyWorkPlaneDef>>},
    {kTwoLinesWorkPlane,
     kTwoLinesWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<TwoLinesWorkPlaneDef>>,
     {{kLine1, ResolveLine, Of<&RDxLineLineCoplanarPlane::GetRefLine0>, OfTwo<First<RDxLine3>>},
      {kLine2, ResolveLine, Of<&RDxLineLineCoplanarPlane::GetRefLine1>,
       OfTwo<Leading<RDxLine3, 2>>}}},
    {kTwoPlanesWorkPlane,
     kTwoPlanesWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<TwoPlanesWorkPlaneDef>>,
     {{kPlane1, ResolvePlane, Of<&RDxPlanePlaneBisectingPlane::GetRefPlane0>,
       OfTwo<First<RDxPlane>>},
      {kPlane2, ResolvePlane, Of<&RDxPlanePlaneBisectingPlane::GetRefPlane1>,
       Leading<RDxPlane, 2>}}},
    {kThreePointsWorkPlane,
     kThreePointsWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<ThreePointsWorkPlaneDef>>,
     {{kPoint1, ResolvePoint, Of<&RDxPointPointPointCoplanarPlane::GetRefPoint0>, First<RDxPoint3>},
      {kPoint2, ResolvePoint, Of<&RDxPointPointPointCoplanarPlane::GetRefPoint1>,
       Leading<RDxPoint3, 2>},
      {kPoint3, ResolvePoint, Of<&RDxPointPointPointCoplanarPlane::GetRefPoint2>,
       Leading<RDxPoint3, 3>}}},
    {kLinePlaneAndAngleWorkPlane,
     kLinePlaneAndAngleWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<LinePlaneAndAngleWorkPlaneDef>>,
     {{kLine, ResolveLine, Of<&RDxLinePlaneAnglePlane::GetRefLine>, OfTwo<First<RDxLine3>>},
      {kPlane, ResolvePlane, Of<&RDxLinePlaneAnglePlane::GetRefPlane>, First<RDxPlane>},
      {kMeasure, ResolveParameter, Of<&RDxLinePlaneAnglePlane::GetAngle>, GroupParameter}}},
    {kLineAndTangentWorkPlane,
     kLineAndTangentWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<LineAndTangentWorkPlaneDef>>,
     {{kLine, ResolveLine, Of<&RDxLineSurfaceTangentPlane::GetRefLine>, First<RDxLine3>},
      {kFace, ResolveSurface, Of<&RDxLineSurfaceTangentPlane::GetRefSurface>, First<RDxSurface>},
      {kNearPoint, ResolveNearPoint, Itself, Itself}}},
    {kNormalToCurveWorkPlane,
     kNormalToCurveWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<NormalToCurveWorkPlaneDef>>,
     {{kCurve, ResolveCurve,
       Of<&RDxPointCurveNormalPlane::GetRefCurve, &RDxPointLineNormalPlane::GetRefLine>,
       First<RDxCurve3>},
      {kPoint, ResolvePoint,
       Of<&RDxPointCurveNormalPlane::GetRefPoint, &RDxPointLineNormalPlane::GetRefPoint>,
       First<RDxPoint3>}}},
    {kPlaneAndOffsetWorkPlane,
     kPlaneAndOffsetWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<PlaneAndOffsetWorkPlaneDef>>,
     {{kPlane, ResolvePlane, Of<&RDxPlaneOffsetPlane::GetRefPlane>, First<RDxPlane>},
      {kMeasure, ResolveParameter, Of<&RDxPlaneOffsetPlane::GetOffset>, GroupParameter}}},
    {kPlaneAndPointWorkPlane,
     kPlaneAndPointWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<PlaneAndPointWorkPlaneDef>>,
     {{kPlane, ResolvePlane, Of<&RDxPointPlaneParallelPlane::GetRefPlane>, First<RDxPlane>},
      {kPoint, ResolvePoint, Of<&RDxPointPlaneParallelPlane::GetRefPoint>, First<RDxPoint3>}}},
    {kPlaneAndTangentWorkPlane,
     kPlaneAndTangentWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<PlaneAndTangentWorkPlaneDef>>,
     {{kPlane, ResolvePlane, Of<&RDxPlaneParallelSurfaceTangentPlane::GetRefPlane>},
      {kFace, ResolveSurface, Of<&RDxPlaneParallelSurfaceTangentPlane::GetRefSurface>},
      {kNearPoint, ResolveNearPoint, Itself}}},
    {kPointAndTangentWorkPlane,
     kPointAndTangentWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<PointAndTangentWorkPlaneDef>>,
     {{kPoint, ResolvePoint, Of<&RDxPointSurfaceTangentPlane::GetRefPoint>, First<RDxPoint3>},
      {kFace, ResolveSurface, Of<&RDxPointSurfaceTangentPlane::GetRefSurface>, First<RDxSurface>}}},
    {kTorusMidPlaneWorkPlane,
     kTorusMidPlaneWorkPlaneDefObject,
     MakeDefinition<CKxInputDef<TorusMidPlaneWorkPlaneDef>>,
     {{kFace, ResolveSurface, Of<&RDxTorusMidPlane::GetRefTorus>}},
     kStandsForNode},

    // Axes
    {kFixedWorkAxis, kFixedWorkAxisDefObject, MakeDefinition<CKxFixedAxisDef<FixedWorkAxisDef>>},
    {kAssemblyWorkAxis, kAssemblyWorkAxisDefObject,
     MakeDefinition<CKxFixedAxisDef<AssemblyWorkAxisDef>>},
    {kTwoPlanesWorkAxis,
     kTwoPlanesWorkAxisDefObject,
     MakeDefinition<CKxInputDef<TwoPlanesWorkAxisDef>>,
     {{kPlane1, ResolvePlane, Of<&RDxPlanePlaneIntersectionLine::GetRefPlane0>,
       OfTwo<First<RDxPlane>>},
      {kPlane2, ResolvePlane, Of<&RDxPlanePlaneIntersectionLine::GetRefPlane1>,
       Leading<RDxPlane, 2>}}},
    {kTwoPointsWorkAxis,
     kTwoPointsWorkAxisDefObject,
     MakeDefinition<CKxInputDef<TwoPointsWorkAxisDef>>,
     {{kPoint1, ResolvePoint, Of<&RDxPointPointColinearLine::GetRefPoint0>, First<RDxPoint3>},
      {kPoint2, ResolvePoint, Of<&RDxPointPointColinearLine::GetRefPoint1>,
       Leading<RDxPoint3, 2>}}},
    {kLineWorkAxis,
     kLineWorkAxisDefObject,
     MakeDefinition<CKxInputDef<LineWorkAxisDef>>,
     {{kLine, ResolveLine, OfCopy<&RDxLineCopyLine::GetRefLine>, First<RDxLine3>}}},
    {kLineAndPlaneWorkAxis,
     kLineAndPlaneWorkAxisDefObject,
     MakeDefinition<CKxInputDef<LineAndPlaneWorkAxisDef>>,
     {{kLine, ResolveLine, Of<&RDxLinePlaneProjectLine::GetRefLine>, OfTwo<First<RDxLine3>>},
      {kPlane, ResolvePlane, Of<&RDxLinePlaneProjectLine::GetRefPlane>, First<RDxPlane>}}},
    {kLineAndPointWorkAxis,
     kLineAndPointWorkAxisDefObject,
     MakeDefinition<CKxInputDef<LineAndPointWorkAxisDef>>,
     {{kLine, ResolveLine, Of<&RDxPointLineNormalLine::GetRefLine>, OfTwo<First<RDxLine3>>},
      {kPoint, ResolvePoint, Of<&RDxPointLineNormalLine::GetRefPoint>, First<RDxPoint3>}}},
    {kNormalToSurfaceWorkAxis,
     kNormalToSurfaceWorkAxisDefObject,
     MakeDefinition<CKxInputDef<NormalToSurfaceWorkAxisDef>>,
     {{kPoint, ResolvePoint,
       Of<&RDxPointSurfaceNormalLine::GetRefPoint, &RDxPointPlaneNormalLine::GetRefPoint,
          &RDxPointSurfaceNormalLineEx::GetRefPoint>,
       First<RDxPoint3>},
      {kFace, ResolveEntity,
       Of<&RDxPointSurfaceNormalLine::GetRefSurface, &RDxPointPlaneNormalLine::GetRefPlane,
          &RDxPointSurfaceNormalLineEx::GetFaceSet>,
       First<RDxSurface>}}},
    {kAnalyticEdgeWorkAxis,
     kAnalyticEdgeWorkAxisDefObject,
     MakeDefinition<CKxInputDef<AnalyticEdgeWorkAxisDef>>,
     {{kEdge, ResolveEdge, Of<&RDxLoopNormalLine::GetRefCurve>}}},
    {kRevolvedFaceWorkAxis,
     kRevolvedFaceWorkAxisDefObject,
     MakeDefinition<CKxInputDef<RevolvedFaceWorkAxisDef>>,
     {{kFace, ResolveSurface, Of<&RDxSurfaceRevolutionAxisLine::GetRefSurface>}}},

    // Points
    {kFixedWorkPoint, kFixedWorkPointDefObject,
     MakeDefinition<CKxFixedPointDef<FixedWorkPointDef>>},
    {kAssemblyWorkPoint, kAssemblyWorkPointDefObject,
     MakeDefinition<CKxFixedPointDef<AssemblyWorkPointDef>>},
    {kTwoLinesWorkPoint,
     kTwoLinesWorkPointDefObject,
     MakeDefinition<CKxInputDef<TwoLinesWorkPointDef>>,
     {{kLine1, ResolveLine, Of<&RDxCurveCurveIntersectionPoint::GetRefCurve0>,
       OfTwo<First<RDxLine3>>},
      {kLine2, ResolveLine, Of<&RDxCurveCurveIntersectionPoint::GetRefCurve1>,
       OfTwo<Leading<RDxLine3, 2>>}}},
    {kThreePlanesWorkPoint,
     kThreePlanesWorkPointDefObject,
     MakeDefinition<CKxInputDef<ThreePlanesWorkPointDef>>,
     {{kPlane1, ResolvePlane, Of<&RDxPlanePlanePlaneIntersectionPoint::GetRefPlane0>,
       First<RDxPlane>},
      {kPlane2, ResolvePlane, Of<&RDxPlanePlanePlaneIntersectionPoint::GetRefPlane1>,
       Leading<RDxPlane, 2>},
      {kPlane3, ResolvePlane, Of<&RDxPlanePlanePlaneIntersectionPoint::GetRefPlane2>,
       Leading<RDxPlane, 3>}}},
    {kCurveAndEntityWorkPoint,
     kCurveAndEntityWorkPointDefObject,
     MakeDefinition<CKxInputDef<CurveAndEntityWorkPointDef>>,
     {{kCurve, ResolveCurve, Of<&RDxCurveSurfaceIntersectionPoint::GetRefCurve>, First<RDxCurve3>},
      {kEntity, ResolveEntity, Of<&RDxCurveSurfaceIntersectionPoint::GetRefSurface>,
       First<RDxSurface>}}},
    {kMidPointWorkPoint,
     kMidPointWorkPointDefObject,
     MakeDefinition<CKxInputDef<MidPointWorkPointDef>>,
     {{kEdge, ResolveEdgeOfPoint, Of<&RDxPointCopyPoint::GetRefPoint>, First<RDxPoint3>}}},
    {kPointWorkPoint,
     kPointWorkPointDefObject,
     MakeDefinition<CKxInputDef<PointWorkPointDef>>,
     {{kPoint, ResolvePoint, OfCopy<&RDxPointCopyPoint::GetRefPoint>, First<RDxPoint3>}}},
    {kNonLinearEdgeWorkPoint,
     kNonLinearEdgeWorkPointDefObject,
     MakeDefinition<CKxInputDef<NonLinearEdgeWorkPointDef>>,
     {{kEdge, ResolveEdge, Of<&RDxLoopCenterPoint::GetRefCurve>, First<RDxCurve3>}}},
    {kCentroidWorkPoint,
     kCentroidWorkPointDefObject,
     MakeDefinition<CKxInputDef<CentroidWorkPointDef>>,
     {{kEdges, ResolveEdges, Of<&RDxLoopEdgesCenterPoint::GetRefEdges>}},
     kStandsForNode},
    {kSphereCenterPointWorkPoint,
     kSphereCenterPointWorkPointDefObject,
     MakeDefinition<CKxInputDef<SphereCenterPointWorkPointDef>>,
     {{kFace, ResolveSurface, Of<&RDxSphereCenterPoint::GetRefSphere>}},
     kStandsForNode},
    {kTorusCenterPointWorkPoint,
     kTorusCenterPointWorkPointDefObject,
     MakeDefinition<CKxInputDef<TorusCenterPointWorkPointDef>>,
     {{kFace, ResolveSurface, Of<&RDxTorusCenterPoint::GetRefTorus>}},
     kStandsForNode},
};

}  // namespace

// Gives null for a type that the table does not list, so a caller must test the result before use.
// The entry lives as long as the program, which lets a definition keep a reference to it. Repeated
// calls with one type give the same address, which CKxWorkFeatureDefBase::Describes relies on to
// recognise a kind.
const KxDefinitionKind* KxFindDefinitionKind(LONG definitionType) {
  // Searches from the top by the definitionType field alone and stops at the first match, so a
  // second entry with the same type would never be found. The order of the entries has no other
  // effect on the result.
  const auto* kind =
      std::ranges::find(kDefinitionKinds, definitionType, &KxDefinitionKind::definitionType);
  // The end of the table is not an entry and must not be read, so it is turned into null here.
  return kind == std::end(kDefinitionKinds) ? nullptr : kind;
}
