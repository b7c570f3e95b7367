/*
 * Converts a parameter to another role and hands out the object for its new kind.
 * ConvertUnlessBlocked asks GetConversionBlocked first and then shares Convert with the callers
 * that need no such check.
 */
#include "apikit/call_boundary.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/parameters.h"
#include "parameters/services.h"

HRESULT CKxRealParameter::Convert(RDxParameterRole role, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  // Converting away from the model role needs an editable node, while other roles are merely
  // resolved.
  KX_TRY(kind_.role == RDxParameterRole::kModel ? GetEditable(parameter) : GetRealRef(parameter));
  KX_TRY(
      KxCallParameterFactory(*Factory(), &IKxParameterFactory::ConvertParameter, *parameter, role));

  // The class of this object fits the old role, so it leaves the hub before the object for the new
  // one is requested. A failed conversion returns earlier and leaves it attached.
  DetachFromHub();
  return KxGetParameterObject(*Factory(), parameter, iid, result);
}

HRESULT CKxRealParameter::ConvertUnlessBlocked(RDxParameterRole role, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL blocked = VARIANT_FALSE;
  KX_TRY(GetConversionBlocked(&blocked));
  KX_REQUIRE(!blocked,
             KxFailBecause(E_INVALIDARG, L"what owns the parameter keeps it of its kind"));
  return Convert(role, iid, result);
}

HRESULT CKxRealParameter::GetConversionBlocked(VARIANT_BOOL* blocked) {
  KX_CLEAR_OUT(blocked);
  RDxScalar* parameter = nullptr;
  bool isBlocked = false;
  KX_TRY(GetNode(parameter));
  KX_TRY(KxCallParameterFactory(*Factory(), &IKxParameterFactory::GetConversionBlockedFlag,
                                *parameter, isBlocked));
  return KxGetFlag(isBlocked, blocked);
}

void CKxRealParameter::DetachFromHub() {
  // The hub needs the node reference, so removal comes before Rebind clears it.
  OwnerAs<CKxParameters>().RemoveParameterObject(NodeRef());
  Rebind(nullptr);
}
