#include "core/exposure.h"

#include "annomodel/annotations.h"
#include "annomodel/planes.h"
#include "annomodel/tolerances.h"
#include "asmmodel/constraints.h"
#include "compmodel/client_feature.h"
#include "compmodel/component_pattern.h"
#include "compmodel/derived_components.h"
#include "compmodel/finish.h"
#include "compmodel/underlays.h"
#include "core/model/kinds.h"
#include "core/type_codes.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/direct_feature.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/projected_cut.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/work/constraint_group.h"
#include "dsgmodel/work/directions.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/flat_pattern.h"
#include "sheetmodel/parent_features.h"

namespace {

constexpr KxTypeCodes kAlwaysExposed[] = {
    KxCodes::kEndOfFeatures, KxCodes::kPlanarSketch,      KxCodes::kDerivedPart,
    KxCodes::kSketch3d,      KxCodes::kImportedComponent, KxCodes::kASide,
};

bool IsAlwaysExposed(LONG code) {
  return std::ranges::any_of(kAlwaysExposed,
                             [code](KxTypeCodes codes) { return KxIsAmong(code, codes); });
}

bool IsUnexposedGeometry3(const RDxGeometry3& geometry) {
  if (KxIsA<RDxPoint3, RDxLine3>(&geometry))
    return !geometry.IsWorkPoint() && !geometry.IsWorkLine() && !geometry.GetSketch3d();
  if (KxIsA<RDxPlane>(&geometry))
    return !geometry.IsWorkPlane();
  if (KxIsA<RDxCircle3, RDxRefSpline3>(&geometry))
    return !geometry.GetSketch3d();
  // A bare curve or surface is a helper that follows an edge, a face or a sketch curve.
  const RSeMetaType& meta = geometry.GetMeta();
  return KxIsConeTorusOrVectorMeta(meta) || &meta == &RDxCurve3::Meta() ||
         &meta == &RDxSurface::Meta();
}

bool IsHiddenConstraint(const RDxConstraint& constraint) {
  if (const auto* tolerance = KxMetaCast<DUx3daToleranceFeature>(&constraint))
    return DUx3dAnnotationUtil::IsUnrestrictedGDnTCLSID(tolerance->GetClientId());
  if (KxIsA<DUx3DAnnotation>(&constraint))
    return !KxIsSupported3DAnnotation(&constraint);
  if (KxIsA<DUx3daDRF, DUx3daDatumCollector, DUx3daDatumFeature, DUx3daView>(&constraint))
    return false;
  if (const auto* feature = KxMetaCast<RDxFeature>(&constraint))
    return feature->GetTemplateGUID() == MBxFlatPattern::g_guid;
  return !KxIsWrappableObject(constraint.GetMeta());
}

bool IsWrappableFeature(const RSeMetaType& meta) {
  return KxIsA<CMxFinishConstraint, MBxBaseFlangeFeature, MBxURBaseFeature, RDxAssemblyFeature,
               RDxClientFeature, RDxDirectFeature>(meta);
}

bool IsWrappableInSpace(const RSeMetaType& meta) {
  return KxIsA<DUx3daOrientedPlaneConstraint, RDxBendConstraint, RDxConstraint3, RDxFaceEdgeDir,
               RDxFittedSpline3dConstraint, RDxIntersectionCurve, RDxProfile3d,
               RDxSilhouette3DCurves>(meta);
}

bool IsWrappableComponent(const RSeMetaType& meta) {
  return KxIsA<RDxAssyConstraint, RDxComponentPattern, RDxCompositeAssyConstraint,
               RDxDerivedAssembly, RDxDwgUnderlayGenerator, RDxMeshFeature, RDxMeshFolder,
               RDxPointCloudHolder>(meta);
}

}  // namespace

bool KxIsHiddenFromApi(const RSeIDed* object) {
  if (!object || object->IsDeleted())
    return true;
  if (IsAlwaysExposed(object->GetTypeCode()))
    return false;
  if (KxIsA<RDxGeometry>(object))
    return KxIsUnexposedGeometry(object);
  if (const auto* real = KxMetaCast<RDxReal>(object))
    return real->IsInternalParameter();
  if (KxIsTopologyOrSketch(object->GetMeta()) || KxIsLeaderNodeRef(object))
    return false;
  if (const auto* constraint = KxMetaCast<RDxConstraint>(object))
    return IsHiddenConstraint(*constraint);
  return KxIsA<RDxWire>(object) || object->GetTypeCode() == RSeIDed::kGenericTypeCode;
}

bool KxIsUnexposedGeometry(const RSeIDed* object) {
  if (const auto* point = KxMetaCast<RDxPoint2>(object))
    return point->IsGeomFlagOn(RDxGeometry::kInternalFlag);
  const auto* geometry = KxMetaCast<RDxGeometry3>(object);
  return geometry && IsUnexposedGeometry3(*geometry);
}

bool KxIsTopologyOrSketch(const RSeMetaType& meta) {
  return KxIsA<RDxPlanarSketch, RDxSketch3d, RDxFace, RDxEdge, RDxMatchedLoop, RDxVertex>(meta);
}

bool KxIsWrappableObject(const RSeMetaType& meta) {
  return IsWrappableFeature(meta) || IsWrappableInSpace(meta) || IsWrappableComponent(meta) ||
         KxIsA<RDxConstraint2, RDxProjectCutEdges>(meta);
}
