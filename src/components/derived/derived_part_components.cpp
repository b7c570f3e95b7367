#include "components/derived/derived_part_components.h"

#include "compmodel/derived_components.h"
#include "components/hub/reference_components.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "dsgmodel/part.h"
#include "idl/components.h"

namespace {

// Definitions, and so new derived parts, are still to come.
template <class Interface>
HRESULT AwaitDefinition(BSTR fullFileName, Interface** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(fullFileName, E_INVALIDARG);
  return KxNotYetAvailable("components");
}

}  // namespace

CKxReferenceComponents& CKxDerivedPartComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxDerivedPartComponents::GetPart(RDxPart*& part) {
  part = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  part = KxMetaCast<RDxPart>(root);
  return part && part->GetFragment() ? S_OK : E_FAIL;
}

HRESULT CKxDerivedPartComponents::GetDerivedParts(std::vector<RDxDerivedPart*>& parts) {
  parts.clear();
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  for (RDxDerivedPart* derived : part->GetFragment()->GetNodes().Items<RDxDerivedPart>()) {
    parts.push_back(derived);
  }
  return S_OK;
}

HRESULT CKxDerivedPartComponents::GetOrCreateComponent(
    RDxDerivedPart* part, IKxComponentOccurrence* occurrence,
    CComPtr<CKxDerivedPartComponent>& component) {
  component.Release();
  KX_REQUIRE(part, E_INVALIDARG);
  component =
      components_.GetOrCreate({RSeFatTransactedRef(part), occurrence}, *this, part, occurrence);
  return component ? S_OK : E_FAIL;
}

HRESULT CKxDerivedPartComponents::GetComponentObject(RDxDerivedPart* part,
                                                     IKxComponentOccurrence* occurrence, REFIID iid,
                                                     void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxDerivedPartComponent> component;
  KX_TRY(GetOrCreateComponent(part, occurrence, component));
  return KxHandOut(component, iid, result);
}

HRESULT CKxDerivedPartComponents::WrapItem(RDxDerivedPart* const& part,
                                           DerivedPartComponent** result) {
  KX_REQUIRE(part, E_INVALIDARG);
  return GetComponentObject(part, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedPartComponents::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  KX_REQUIRE(definition, E_FAIL);
  return KxHandOut(definition, result);
}

// Where the derived parts cannot be listed, as in an assembly, there are none to walk.
HRESULT CKxDerivedPartComponents::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries parts;
  if (FAILED(GetDerivedParts(parts)))
    parts.clear();
  return Enumerate(std::move(parts), result);
}

HRESULT CKxDerivedPartComponents::Add(DerivedPartDefinition* definition,
                                      DerivedPartComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, E_INVALIDARG);
  return KxNotYetAvailable("components");
}

HRESULT CKxDerivedPartComponents::CreateDefinition(BSTR fullFileName,
                                                   DerivedPartUniformScaleDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateUniformScaleDef(BSTR fullFileName,
                                                        DerivedPartUniformScaleDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateTransformDef(BSTR fullFileName,
                                                     DerivedPartTransformDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateCoordinateSystemDef(
    BSTR fullFileName, DerivedPartCoordinateSystemDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateDefinition2(BSTR fullFileName,
                                                    DerivedPartUniformScaleDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateTransformDefinition(BSTR fullFileName,
                                                            DerivedPartTransformDef** result) {
  return AwaitDefinition(fullFileName, result);
}

HRESULT CKxDerivedPartComponents::CreateCoordinateSystemDefinition(
    BSTR fullFileName, DerivedPartCoordinateSystemDef** result) {
  return AwaitDefinition(fullFileName, result);
}

CComPtr<CKxDerivedPartComponents> KxGetDerivedPartComponents(CCalvoraPvtFactory& factory) {
  const CComPtr<CKxReferenceComponents> hub = KxGetReferenceComponents(factory);
  return hub ? hub->GetDerivedPartComponents() : nullptr;
}
