#include "parameters/services.h"

#include "core/companion.h"
#include "core/component_definition.h"
#include "core/object_support.h"
#include "idl/components.h"
#include "paramcore/parameters/design_unit.h"

HRESULT KxGetDesignUnit(CCalvoraPvtFactory& factory, RDxDesignUnit*& unit) {
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  unit = RDxDesignUnit::Of(root);
  return unit ? S_OK : E_FAIL;
}

HRESULT KxGetTableParent(const CCalvoraPvtFactory& factory, IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(factory, &definition));
  return KxHandOut(definition, parent);
}

HRESULT KxGetCompanionAs(XObjectSupport& object, ULONG typeCode, IUnknown** result) {
  KX_CLEAR_OUT(result);
  CComPtr<Companion> companion;
  KX_TRY(KxGetCompanionObject(static_cast<_IKxObjectSupport*>(&object), object.Factory(), typeCode,
                              &companion));
  return KxHandOut(companion, result);
}
