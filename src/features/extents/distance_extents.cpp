#include "features/extents/distance_extents.h"

#include "core/not_yet_available.h"
#include "dsgmodel/features/extent_states.h"

HRESULT CKxDistanceExtent::get_Distance(Parameter** result) {
  return GetParameterAt(
      second_ ? RDxLinearExtentStates::kSecondDistance : RDxLinearExtentStates::kDistance, result);
}

HRESULT CKxAngleExtent::get_Angle(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  return form == KxExtentTemplate::kRevolution ? KxAwaitExtentTemplate(form) : E_FAIL;
}

HRESULT CKxCutAcrossBendsExtent::get_Distance(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KxExtentTemplate form = {};
  KX_TRY(BeginRead(feature, form));
  return form == KxExtentTemplate::kCut ? KxAwaitExtentTemplate(form) : E_FAIL;
}
