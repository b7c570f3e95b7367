#pragma once

#include "core/child.h"
#include "core/twin.h"
#include "dsgmodel/work/ucs.h"
#include "idl/workfeatures/coordinate_systems.h"
#include "workfeatures/base/work_feature_base.h"

class CKxUserCoordinateSystemDefinitionUCS;

// A user coordinate system, seen directly or through an occurrence. Its planes, axes and origin are
// seen the same way; its transformation and its parameters are always those of its own document.
class CKxUserCoordinateSystem final
    : public KxTwin<CKxWorkFeatureBase, UserCoordinateSystem, UserCoordinateSystemProxy> {
 public:
  CKxUserCoordinateSystem(KxObject& owner, RDxUCS& system, IKxComponentOccurrence* occurrence);

  HRESULT get_Parent(ComponentDefinition** parent) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_HealthStatus(HealthStatusEnum* status) override { return GetHealthStatus(status); }
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override { return PutName(name); }
  HRESULT get_Visible(VARIANT_BOOL* value) override { return GetVisible(value); }
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT get_IsOwnedByClientFeature(VARIANT_BOOL* value) override;
  HRESULT get_OwningClientFeature(PartFeature** result) override;
  HRESULT ApplyPartFlagOperation(VARIANT_BOOL value) override { return PutPartMark(value); }
  HRESULT ApplyTwoFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second) override;

  HRESULT get_Transformation(Matrix** matrix) override;
  HRESULT put_Transformation(Matrix* matrix) override;
  HRESULT get_Definition(UserCoordinateSystemDefinition** definition) override;

  HRESULT get_Origin(WorkPoint** result) override;
  HRESULT get_XAxis(WorkAxis** result) override;
  HRESULT get_YAxis(WorkAxis** result) override;
  HRESULT get_ZAxis(WorkAxis** result) override;
  HRESULT get_XYPlane(WorkPlane** result) override;
  HRESULT get_XZPlane(WorkPlane** result) override;
  HRESULT get_YZPlane(WorkPlane** result) override;

  HRESULT get_XOffset(Parameter** result) override;
  HRESULT get_YOffset(Parameter** result) override;
  HRESULT get_ZOffset(Parameter** result) override;
  HRESULT get_XAngle(Parameter** result) override;
  HRESULT get_YAngle(Parameter** result) override;
  HRESULT get_ZAngle(Parameter** result) override;

  // E_FAIL while the system is gone.
  HRESULT GetOffsetPlacement(RDxUCSOffsetPlacement*& placement) const;
  HRESULT Redefine(const KxCoordinateSystemBy::Any& placement);

 private:
  template <class Member, class Interface>
  HRESULT GetMember(Member* (RDxUCS::*member)() const, Interface** result);
  HRESULT GetParameter(RDxReal* (RDxUCSOffsetPlacement::*parameter)() const, Parameter** result);

  KxChild<CKxUserCoordinateSystemDefinitionUCS, KxKeep::kWhileInUse> liveDefinition_;
};
