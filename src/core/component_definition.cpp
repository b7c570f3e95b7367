#include "core/component_definition.h"

#include "core/factory/private_factory.h"
#include "idl/components.h"

HRESULT KxGetComponentDefinition(const CCalvoraPvtFactory& factory,
                                 ComponentDefinition** definition) {
  KX_CLEAR_OUT(definition);
  const CComQIPtr<IKxComponentDocument> document(factory.DocumentSupport());
  KX_REQUIRE(document, E_FAIL);
  return document->GetComponentDefinition(definition);
}

HRESULT KxGetFeatureParent(CCalvoraPvtFactory& factory, ComponentDefinition** parent) {
  return KxGetFeatureParent(factory, UTxUtil::GetPartRepID(), parent);
}

HRESULT KxGetFeatureParent(CCalvoraPvtFactory& factory, UTxPartRepID representation,
                           ComponentDefinition** parent) {
  KX_CLEAR_OUT(parent);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(factory, &definition));
  const CComQIPtr<IKxRepresentedDefinition> represented(definition);
  if (represented && representation != kNoPartRepID) {
    return represented->GetRepresentationDefinition(parent);
  }
  return KxHandOut(definition, parent);
}
