#include "core/exposure.h"

#include "core/type_codes.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology.h"
#include "paramcore/parameters/real.h"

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
    return !geometry.IsWorkGeometry() && !geometry.GetSketch3d();
  if (KxIsA<RDxPlane>(&geometry))
    return !geometry.IsWorkPlane();
  if (KxIsA<RDxCircle3, RDxRefSpline3>(&geometry))
    return !geometry.GetSketch3d();
  return KxIsA<RDxTorus, RDxGenCone, RDxVector3>(&geometry);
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
  if (KxIsTopologyOrSketch(object->GetMeta()) || KxIsA<RDxFeature>(object))
    return false;
  if (KxIsA<RDxConstraint>(object))
    return !KxIsWrappableObject(object->GetMeta());
  return object->GetTypeCode() == RSeIDed::kGenericTypeCode;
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
  return KxIsA<RDxConstraint2>(meta);
}
