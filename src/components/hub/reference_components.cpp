#include "components/hub/reference_components.h"

#include "components/derived/derived_part_components.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "tabledriven/qstamp/template_descriptors.h"

namespace {

// The kinds of reference component whose collections are still to be built.
constexpr char kComponents[] = "components";
constexpr char kTableDrivenDefinitions[] = "table-driven definitions";

template <class Interface>
HRESULT Await(const char* area, Interface** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(area);
}

}  // namespace

HRESULT CKxReferenceComponents::GetFeatureCreator(IKxFeatureCreator*& creator) {
  creator = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator);
}

CComPtr<CKxDerivedPartComponents> CKxReferenceComponents::GetDerivedPartComponents() {
  return derivedParts_.GetOrCreate(*this);
}

HRESULT CKxReferenceComponents::get_DerivedPartComponents(DerivedPartComponents** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxDerivedPartComponents> components = GetDerivedPartComponents();
  KX_REQUIRE(components, E_FAIL);
  return KxHandOut(components, result);
}

HRESULT CKxReferenceComponents::get_DerivedAssemblyComponents(DerivedAssemblyComponents** result) {
  return Await(kComponents, result);
}

CComPtr<CKxqStampTemplateDescriptors> CKxReferenceComponents::GetqStampTemplateDescriptors() {
  return templateDescriptors_.GetOrCreate(*this);
}

HRESULT CKxReferenceComponents::get_qStampTemplateDescriptors(qStampTemplateDescriptors** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const CComPtr<CKxqStampTemplateDescriptors> descriptors = GetqStampTemplateDescriptors();
  KX_REQUIRE(descriptors, E_FAIL);
  return KxHandOut(descriptors, result);
}

HRESULT CKxReferenceComponents::get_qStampComponents(qStampComponents** result) {
  return Await(kTableDrivenDefinitions, result);
}

HRESULT CKxReferenceComponents::get_DerivedSkaldComponents(DerivedSkaldComponents** result) {
  return Await(kComponents, result);
}

HRESULT CKxReferenceComponents::get_ImportedComponents(ImportedComponents** result) {
  return Await(kComponents, result);
}

HRESULT CKxReferenceComponents::get_DerivedFuturePartComponents(
    DerivedFuturePartComponents** result) {
  return Await(kComponents, result);
}

HRESULT CKxReferenceComponents::get_DerivedFutureAssemblyComponents(
    DerivedFutureAssemblyComponents** result) {
  return Await(kComponents, result);
}

HRESULT CKxReferenceComponents::get_ShrinkwrapComponents(ShrinkwrapComponents** result) {
  return Await(kComponents, result);
}

CComPtr<CKxReferenceComponents> KxGetReferenceComponents(CCalvoraPvtFactory& factory) {
  return factory.PerRepresentation<CKxReferenceComponents>();
}
