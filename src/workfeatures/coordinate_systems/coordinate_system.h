#pragma once

#include "core/child.h"
#include "core/serve.h"
#include "core/twin.h"
#include "dsgmodel/work/ucs.h"
#include "idl/workfeatures/coordinate_systems_serve.h"
#include "workfeatures/base/work_feature_base.h"

class CKxUserCoordinateSystemDefinitionUCS;

// A user coordinate system, seen directly or through an occurrence. Its planes, axes and origin are
// seen the same way; its transformation and its parameters are always those of its own document.
// CKxWorkFeatureBase serves the members that it shares with work features.
class CKxUserCoordinateSystem final
    : public KxServe<UserCoordinateSystem, CKxWorkFeatureBase,
                     KxTwin<CKxWorkFeatureBase, UserCoordinateSystem, UserCoordinateSystemProxy>> {
  using Served =
      KxServe<UserCoordinateSystem, CKxWorkFeatureBase,
              KxTwin<CKxWorkFeatureBase, UserCoordinateSystem, UserCoordinateSystemProxy>>;

 public:
  CKxUserCoordinateSystem(KxObject& owner, RDxUCS& system, IKxComponentOccurrence* occurrence);

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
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
