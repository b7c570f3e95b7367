#include "workfeatures/base/definition_type.h"

#include <algorithm>
#include <optional>
#include <span>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "core/model/dependencies.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/constraint_group.h"
#include "dsgmodel/work/line_definitions.h"
#include "dsgmodel/work/plane_definitions.h"
#include "dsgmodel/work/point_definitions.h"
#include "dsgmodel/work/sketch_sources.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "paramcore/stop_node.h"

namespace {

using enum RDxWorkFeatureType;

struct NodeRow {
  bool (*matches)(const RSeIDed*);
  LONG type;
};

struct GroupRow {
  RDxWorkFeatureType kind;
  LONG type;
};

constexpr NodeRow kPlaneNodes[] = {
    {KxIsA<RDxPlane>, kAssemblyWorkPlane},
    {KxIsA<RDxPointPointPointCoplanarPlane>, kThreePointsWorkPlane},
    {KxIsA<RDxLineLineCoplanarPlane>, kTwoLinesWorkPlane},
    {KxIsA<RDxPointLineNormalPlane, RDxPointCurveNormalPlane>, kNormalToCurveWorkPlane},
    {KxIsA<RDxPointPlaneParallelPlane>, kPlaneAndPointWorkPlane},
    {KxIsA<RDxLinePlaneAnglePlane>, kLinePlaneAndAngleWorkPlane},
    {KxIsA<RDxPlaneOffsetPlane>, kPlaneAndOffsetWorkPlane},
    {KxIsA<RDxLineSurfaceTangentPlane>, kLineAndTangentWorkPlane},
    {KxIsA<RDxPlaneParallelSurfaceTangentPlane>, kPlaneAndTangentWorkPlane},
    {KxIsA<RDxPlanePlaneBisectingPlane>, kTwoPlanesWorkPlane},
    {KxIsA<RDxDeferToParentPlaneConstraint>, kFixedWorkPlane},
    {KxIsA<RDxPointSurfaceTangentPlane>, kPointAndTangentWorkPlane},
    {KxIsA<RDxTorusMidPlane>, kTorusMidPlaneWorkPlane},
};

constexpr GroupRow kPlaneGroups[] = {
    {kPlaneByThreePoints, kThreePointsWorkPlane},
    {kPlaneByTwoLines, kTwoLinesWorkPlane},
    {kPlaneByOffset, kPlaneAndOffsetWorkPlane},
    {kPlaneByNormalToLine, kNormalToCurveWorkPlane},
    {kPlaneByPlaneAndPoint, kPlaneAndPointWorkPlane},
    {kPlaneByLinePlaneAndAngle, kLinePlaneAndAngleWorkPlane},
    {kPlaneByNormalToCurve, kNormalToCurveWorkPlane},
    {kPlaneByTwoPlanes, kTwoPlanesWorkPlane},
    {kPlaneByPointAndTangent, kPointAndTangentWorkPlane},
    {kPlaneByLineAndTangent, kLineAndTangentWorkPlane},
};

constexpr NodeRow kAxisNodes[] = {
    {KxIsA<RDxLine3>, kAssemblyWorkAxis},
    {KxIsA<RDxPlanePlaneIntersectionLine>, kTwoPlanesWorkAxis},
    {KxIsA<RDxSurfaceRevolutionAxisLine>, kRevolvedFaceWorkAxis},
    {KxIsA<RDxPointPointColinearLine>, kTwoPointsWorkAxis},
    {KxIsA<RDxPointPlaneNormalLine, RDxPointSurfaceNormalLine, RDxPointSurfaceNormalLineEx>,
     kNormalToSurfaceWorkAxis},
    {KxIsA<RDxLinePlaneProjectLine>, kLineAndPlaneWorkAxis},
    {KxIsA<RDxLineCopyLine, RDxSketchCurve>, kLineWorkAxis},
    {KxIsA<RDxNonParametricLine>, kFixedWorkAxis},
    {KxIsA<RDxPointLineNormalLine>, kLineAndPointWorkAxis},
    {KxIsA<RDxLoopNormalLine>, kAnalyticEdgeWorkAxis},
};

constexpr GroupRow kAxisGroups[] = {
    {kAxisByLine, kLineWorkAxis},
    {kAxisByTwoPlanes, kTwoPlanesWorkAxis},
    {kAxisByPointAndPlane, kNormalToSurfaceWorkAxis},
    {kAxisByLineAndPlane, kLineAndPlaneWorkAxis},
    {kAxisByTwoPoints, kTwoPointsWorkAxis},
    {kAxisByLineAndPoint, kLineAndPointWorkAxis},
    {kAxisByPointAndSurface, kNormalToSurfaceWorkAxis},
};

template <class Source>
bool StandsOn(const RDxPoint3& point) {
  return RDxFragment::GetImmediateKindOfPredecessor<Source>(point) != nullptr;
}

template <class Source>
bool CopiesPointOn(const RSeIDed* node) {
  const auto* copy = KxMetaCast<RDxPointCopyPoint>(node);
  return copy && StandsOn<Source>(*copy->GetRefPoint());
}

constexpr NodeRow kPointNodes[] = {
    {KxIsA<RDxPoint3>, kAssemblyWorkPoint},
    {KxIsA<RDxPlanePlanePlaneIntersectionPoint>, kThreePlanesWorkPoint},
    {KxIsA<RDxCurveCurveIntersectionPoint>, kTwoLinesWorkPoint},
    {KxIsA<RDxCurveSurfaceIntersectionPoint>, kCurveAndEntityWorkPoint},
    {CopiesPointOn<RDxEdgePointId>, kMidPointWorkPoint},
    {CopiesPointOn<RDxLoopEdgesCenterPoint>, kCentroidWorkPoint},
    {KxIsA<RDxPointCopyPoint, RDxSketchPoint>, kPointWorkPoint},
    {KxIsA<RDxNonParametricPoint>, kFixedWorkPoint},
    {KxIsA<RDxLoopCenterPoint>, kNonLinearEdgeWorkPoint},
    {KxIsA<RDxTorusCenterPoint>, kTorusCenterPointWorkPoint},
    {KxIsA<RDxSphereCenterPoint>, kSphereCenterPointWorkPoint},
};

constexpr GroupRow kPointGroups[] = {
    {kPointByCurveAndEntity, kCurveAndEntityWorkPoint},
    {kPointByThreePlanes, kThreePlanesWorkPoint},
    {kPointByPoint, kPointWorkPoint},
    {kPointByTwoLines, kTwoLinesWorkPoint},
    {kPointByEdgeCenter, kNonLinearEdgeWorkPoint},
};

// How the features of one shape are told apart.
struct Shape {
  LONG fixedType;
  // The dependencies that are looked at.
  bool (*mayPlace)(const RSeIDed*);
  std::span<const NodeRow> nodes;
  std::span<const GroupRow> groups;
};

constexpr Shape kPlaneShape = {kFixedWorkPlane,
                               KxIsA<RDxPlaneConstraint, RDxConstraint3, RDxDerivedGeometryCopier>,
                               kPlaneNodes, kPlaneGroups};
constexpr Shape kAxisShape = {kFixedWorkAxis, KxIsA<RDxNode>, kAxisNodes, kAxisGroups};
constexpr Shape kPointShape = {kFixedWorkPoint, KxIsA<RDxPointConstraint, RDxDerivedGeometryCopier>,
                               kPointNodes, kPointGroups};

const Shape& ShapeOf(const RDxGeometry3& feature) {
  if (KxIsA<RDxPlane>(&feature)) {
    return kPlaneShape;
  }
  return KxIsA<RDxLine3>(&feature) ? kAxisShape : kPointShape;
}

// S_FALSE when no row matches. A copier answers for what it copied the feature from.
HRESULT ChooseByNode(const RDxGeometry3& feature, RDxNode* node, KxDefinitionChoice& choice) {
  if (const auto* copier = KxMetaCast<RDxDerivedGeometryCopier>(node)) {
    KX_TRY(KxGetCopiedSourceGeometry(*copier, feature, node));
  }
  const std::span<const NodeRow> rows = ShapeOf(feature).nodes;
  const auto row = std::ranges::find_if(rows, [&](NodeRow each) { return each.matches(node); });
  KX_REQUIRE(row != rows.end(), S_FALSE);
  choice = {row->type, node};
  if (choice.type == kCentroidWorkPoint) {
    choice.source = RDxFragment::GetFirstTypePredecessor<RDxLoopEdgesCenterPoint>(*node);
  }
  return S_OK;
}

bool IsGroupOnEdge(const RDxConstraint3Group& group) {
  const RDxGeometries3& geometries = group.GetGeometries();
  const auto first =
      std::ranges::find_if(geometries, [](RDxNode* node) { return KxIsA<RDxPoint3>(node); });
  return first != geometries.end() && StandsOn<RDxEdgePointId>(static_cast<RDxPoint3&>(**first));
}

HRESULT ChooseByGroup(const RDxGeometry3& feature, HRESULT withoutGroup,
                      KxDefinitionChoice& choice) {
  auto* group = RDxSketchUtil3d::GetConstraintGroup(feature);
  KX_REQUIRE(group, withoutGroup);
  const std::span<const GroupRow> rows = ShapeOf(feature).groups;
  const auto row = std::ranges::find(rows, group->GetWorkFeatureType(), &GroupRow::kind);
  KX_REQUIRE(row != rows.end(), E_FAIL);
  const bool isMidPoint = row->type == kPointWorkPoint && IsGroupOnEdge(*group);
  choice = {isMidPoint ? kMidPointWorkPoint : row->type, group};
  return S_OK;
}

// Which of the dependencies that are looked at decides.
enum class Decider { kFirstMatch, kLast };

HRESULT Choose(const RDxGeometry3& feature, Decider decider, HRESULT withoutGroup,
               KxDefinitionChoice& choice) {
  const Shape& shape = ShapeOf(feature);
  const bool isPointOfGroup =
      KxIsA<RDxPoint3>(&feature) && RDxSketchUtil3d::GetConstraintGroup(feature);
  if (KxHasNoInputs(feature) && !isPointOfGroup) {
    choice = {.type = shape.fixedType};
    return S_OK;
  }
  HRESULT matched = S_FALSE;
  for (RDxNode* dependency : feature.Dependencies()) {
    if (shape.mayPlace(dependency) && (matched == S_FALSE || decider == Decider::kLast)) {
      matched = ChooseByNode(feature, dependency, choice);
      KX_TRY(matched);
    }
  }
  return matched == S_OK ? S_OK : ChooseByGroup(feature, withoutGroup, choice);
}

}  // namespace

bool KxHasNoInputs(const RDxGeometry3& feature) {
  const RDxNodes& inputs = feature.Dependencies();
  return inputs.empty() || (inputs.size() == 1 && KxIsA<RDxStopNode>(inputs.front()));
}

HRESULT KxGetDefinitionType(const RDxGeometry3& feature, LONG& type) {
  const Decider decider = KxIsA<RDxPoint3>(&feature) ? Decider::kFirstMatch : Decider::kLast;
  KxDefinitionChoice choice;
  const HRESULT chosen = Choose(feature, decider, E_FAIL, choice);
  if (FAILED(chosen)) {
    // Only the bare E_FAIL of finding no kind is explained here; another failure says its own.
    const bool unexplained = chosen == E_FAIL && KxFailureReason(chosen).empty();
    return unexplained ? KxFailBecause(chosen, L"no kind of definition describes how it is placed")
                       : chosen;
  }
  type = choice.type;
  return S_OK;
}

HRESULT KxChooseDefinition(const RDxGeometry3& feature, KxDefinitionChoice& choice) {
  const HRESULT chosen = Choose(feature, Decider::kFirstMatch, E_INVALIDARG, choice);
  KX_REQUIRE(chosen != E_INVALIDARG || !KxFailureReason(chosen).empty(),
             KxFailBecause(chosen, L"no definition object describes how it is placed"));
  return chosen;
}
