#include "features/extents/distance_extents.h"

#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "parameters/parameter_object.h"

HRESULT CKxDistanceExtent::get_Distance(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  if (form == KxExtentTemplate::kHole) {
    return GetStateParameter(RDxHole::kDepth, result);
  }
  return GetParameterAt(
      second_ ? RDxLinearExtentStates::kSecondDistance : RDxLinearExtentStates::kDistance, result);
}

HRESULT CKxAngleExtent::get_Angle(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kRevolution, E_FAIL);
  RDxReal* angle = feature->GetState(second_ ? RDxRevolution::kSecondAngle : RDxRevolution::kAngle);
  KX_REQUIRE(angle, E_FAIL);
  return KxGetParameterObject(Owner().Factory(), angle, result);
}

HRESULT CKxCutAcrossBendsExtent::get_Distance(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  KX_REQUIRE(form == KxExtentTemplate::kCut, E_FAIL);
  return GetParameterAt(RDxLinearExtentStates::kDistance, result);
}
