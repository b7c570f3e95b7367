#include "workfeatures/coordinate_systems/coordinate_system.h"

#include "core/component_definition.h"
#include "core/model/owners.h"
#include "core/transient.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"
#include "workfeatures/base/listing.h"
#include "workfeatures/base/service.h"
#include "workfeatures/coordinate_systems/live_definition.h"

namespace {

constexpr KxWorkFeatureRules kCoordinateSystemRules = {
    .nodeKind = RDxUCS::Meta,
    .objectType = kUserCoordinateSystemObject,
    .proxyType = kUserCoordinateSystemProxyObject,
};

}  // namespace

CKxUserCoordinateSystem::CKxUserCoordinateSystem(KxObject& owner, RDxUCS& system,
                                                 IKxComponentOccurrence* occurrence)
    : Served(owner, kCoordinateSystemRules, system.GetNodeId(), &system, occurrence) {}

HRESULT CKxUserCoordinateSystem::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxUCS* system = nullptr;
  KX_TRY(GetNode(system));
  return CopyToBstr(system->GetName(), name);
}

HRESULT CKxUserCoordinateSystem::put_Visible(VARIANT_BOOL value) {
  RDxUCS* system = nullptr;
  KX_TRY(GetNode(system));
  return SetVisible(*system, value);
}

HRESULT CKxUserCoordinateSystem::ApplyTwoFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second) {
  RDxUCS* system = nullptr;
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(GetNode(system));
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(system), E_FAIL);
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetMarks(*system, first, second);
}

HRESULT CKxUserCoordinateSystem::get_Transformation(Matrix** matrix) {
  KX_CLEAR_OUT(matrix);
  RDxUCS* system = nullptr;
  KX_TRY(GetNode(system));
  return KxMakeTransient(Factory(), system->GetTransform(), matrix);
}

HRESULT CKxUserCoordinateSystem::put_Transformation(Matrix* matrix) {
  ZmGeMatrix3d transformation;
  KX_TRY(KxReadTransient(matrix, transformation));
  return Redefine(transformation);
}

HRESULT CKxUserCoordinateSystem::get_Definition(UserCoordinateSystemDefinition** definition) {
  return KxHandOut(liveDefinition_.GetOrCreate(*this), definition);
}

HRESULT CKxUserCoordinateSystem::GetOffsetPlacement(RDxUCSOffsetPlacement*& placement) const {
  RDxUCS* system = nullptr;
  KX_TRY(GetNode(system));
  placement = KxMetaCast<RDxUCSOffsetPlacement>(system->GetPlacement());
  return placement ? S_OK : E_FAIL;
}

HRESULT CKxUserCoordinateSystem::Redefine(const KxCoordinateSystemBy::Any& placement) {
  RDxUCS* system = nullptr;
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(GetNode(system));
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->Place(placement, system);
}

template <class Member, class Interface>
HRESULT CKxUserCoordinateSystem::GetMember(Member* (RDxUCS::*member)() const, Interface** result) {
  KX_CLEAR_OUT(result);
  RDxUCS* system = nullptr;
  KX_TRY(GetNode(system));
  return Factory()->GetObjectFromRefInContext((system->*member)(), Occurrence(),
                                              KX_IID_AND_OUT(result));
}

HRESULT CKxUserCoordinateSystem::GetParameter(RDxReal* (RDxUCSOffsetPlacement::*parameter)() const,
                                              Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxUCSOffsetPlacement* placement = nullptr;
  KX_TRY(GetOffsetPlacement(placement));
  return KxGetParameterObject(*Factory(), (placement->*parameter)(), result);
}

HRESULT CKxUserCoordinateSystem::get_Origin(WorkPoint** result) {
  return GetMember(&RDxUCS::GetOrigin, result);
}

HRESULT CKxUserCoordinateSystem::get_XAxis(WorkAxis** result) {
  return GetMember(&RDxUCS::GetAxisX, result);
}

HRESULT CKxUserCoordinateSystem::get_YAxis(WorkAxis** result) {
  return GetMember(&RDxUCS::GetAxisY, result);
}

HRESULT CKxUserCoordinateSystem::get_ZAxis(WorkAxis** result) {
  return GetMember(&RDxUCS::GetAxisZ, result);
}

HRESULT CKxUserCoordinateSystem::get_XYPlane(WorkPlane** result) {
  return GetMember(&RDxUCS::GetPlaneXY, result);
}

HRESULT CKxUserCoordinateSystem::get_XZPlane(WorkPlane** result) {
  return GetMember(&RDxUCS::GetPlaneXZ, result);
}

HRESULT CKxUserCoordinateSystem::get_YZPlane(WorkPlane** result) {
  return GetMember(&RDxUCS::GetPlaneYZ, result);
}

HRESULT CKxUserCoordinateSystem::get_XOffset(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetX, result);
}

HRESULT CKxUserCoordinateSystem::get_YOffset(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetY, result);
}

HRESULT CKxUserCoordinateSystem::get_ZOffset(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetZ, result);
}

HRESULT CKxUserCoordinateSystem::get_XAngle(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetAngleX, result);
}

HRESULT CKxUserCoordinateSystem::get_YAngle(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetAngleY, result);
}

HRESULT CKxUserCoordinateSystem::get_ZAngle(Parameter** result) {
  return GetParameter(&RDxUCSOffsetPlacement::GetAngleZ, result);
}
