#include "workfeatures/base/definition_type.h"

#include <algorithm>
#include <optional>
#include <span>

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

// S_FALSE when no row matches. A copier answers for what it copied the feature from.
HRESULT TypeOfNode(const RDxGeometry3& feature, RDxNode* node, std::span<const NodeRow> rows,
                   LONG& type) {
  if (const auto* copier = KxMetaCast<RDxDerivedGeometryCopier>(node)) {
    KX_TRY(KxGetCopiedSourceGeometry(*copier, feature, node));
  }
  const auto row = std::ranges::find_if(rows, [&](NodeRow each) { return each.matches(node); });
  KX_REQUIRE(row != rows.end(), S_FALSE);
  type = row->type;
  return S_OK;
}

HRESULT TypeOfGroup(const RDxGeometry3& feature, std::span<const GroupRow> rows, LONG& type) {
  const auto* group = RDxSketchUtil3d::GetConstraintGroup(feature);
  KX_REQUIRE(group, E_FAIL);
  const auto row = std::ranges::find(rows, group->GetWorkFeatureType(), &GroupRow::kind);
  KX_REQUIRE(row != rows.end(), E_FAIL);
  type = row->type;
  return S_OK;
}

// Of planes and axes, the last dependency that is looked at decides.
HRESULT TypeOfLast(const RDxGeometry3& feature, const RDxNodes& dependencies,
                   std::span<const NodeRow> nodes, std::span<const GroupRow> groups, LONG& type) {
  HRESULT matched = S_FALSE;
  for (RDxNode* dependency : dependencies) {
    matched = TypeOfNode(feature, dependency, nodes, type);
    KX_TRY(matched);
  }
  return matched == S_OK ? S_OK : TypeOfGroup(feature, groups, type);
}

template <class... Kinds>
RDxNodes DependenciesOfKind(const RDxGeometry3& feature) {
  return RDxFragment::GetImmediateDependencies(feature, [](const RDxNode& node) {
    return KxIsA<RDxDerivedGeometryCopier, Kinds...>(&node);
  });
}

bool IsGroupOnEdge(const RDxPoint3& point) {
  const RDxGeometries3& geometries = RDxSketchUtil3d::GetConstraintGroup(point)->GetGeometries();
  const auto first =
      std::ranges::find_if(geometries, [](RDxNode* node) { return KxIsA<RDxPoint3>(node); });
  return first != geometries.end() && StandsOn<RDxEdgePointId>(static_cast<RDxPoint3&>(**first));
}

}  // namespace

bool KxHasNoInputs(const RDxGeometry3& feature) {
  const RDxNodes& inputs = feature.Dependencies();
  return inputs.empty() || (inputs.size() == 1 && KxIsA<RDxStopNode>(inputs.front()));
}

HRESULT KxGetDefinitionType(const RDxPlane& plane, LONG& type) {
  if (KxHasNoInputs(plane)) {
    type = kFixedWorkPlane;
    return S_OK;
  }
  return TypeOfLast(plane, DependenciesOfKind<RDxPlaneConstraint, RDxConstraint3>(plane),
                    kPlaneNodes, kPlaneGroups, type);
}

HRESULT KxGetDefinitionType(const RDxLine3& axis, LONG& type) {
  if (KxHasNoInputs(axis)) {
    type = kFixedWorkAxis;
    return S_OK;
  }
  return TypeOfLast(axis, axis.Dependencies(), kAxisNodes, kAxisGroups, type);
}

HRESULT KxGetDefinitionType(const RDxPoint3& point, LONG& type) {
  if (KxHasNoInputs(point) && !RDxSketchUtil3d::GetConstraintGroup(point)) {
    type = kFixedWorkPoint;
    return S_OK;
  }
  for (RDxNode* dependency : DependenciesOfKind<RDxPointConstraint>(point)) {
    const HRESULT matched = TypeOfNode(point, dependency, kPointNodes, type);
    KX_REQUIRE(matched == S_FALSE, matched);
  }
  KX_TRY(TypeOfGroup(point, kPointGroups, type));
  if (type == kPointWorkPoint && IsGroupOnEdge(point)) {
    type = kMidPointWorkPoint;
  }
  return S_OK;
}
