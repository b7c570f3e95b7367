/*
 * Gives a document one hub from which clients reach its collections of derived, imported and other
 * referenced components. Each public property goes through an accessor that makes the collection
 * on first use, with the hub as its owner, and returns the kept one afterwards. The collections
 * come back to the hub for the feature creator and the derive operations, which are borrowed from
 * the document through the factory. The free functions at the end take the factory directly, so
 * that code without a hub can find the parent, the part or the hub itself.
 */
#include "components/hub/reference_components.h"

#include "compmodel/derived_operations.h"
#include "components/derived/derived_part_components.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "components/imported/imported_components.h"
#include "components/newer/future_assemblies.h"
#include "components/newer/future_parts.h"
#include "components/newer/skald_components.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/components.h"
#include "tabledriven/qstamp/qstamp_components.h"
#include "tabledriven/qstamp/template_descriptors.h"

// Without a factory there is no document to borrow from, hence E_FAIL. The pointer carries no
// reference count, so callers must not store it.
HRESULT CKxReferenceComponents::GetFeatureCreator(IKxFeatureCreator*& creator) {
  creator = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator);
}

HRESULT CKxReferenceComponents::GetDerivedOperations(IKxDerivedComponentOperations*& operations) {
  operations = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  // The operations are reached by reference through the creator, so they are lent on the same
  // terms as the creator itself.
  operations = &creator->DerivedComponents();
  return S_OK;
}

HRESULT CKxReferenceComponents::GetDerivedEditing(RDxPart*& part,
                                                  IKxDerivedComponentOperations*& operations) {
  operations = nullptr;
  // The part is checked first, so a document of another kind fails before its feature creator is
  // asked for. If the second step fails, the part is already set but the operations are null: use
  // both only on success.
  KX_TRY(KxGetPartOfComponents(Factory(), part));
  return GetDerivedOperations(operations);
}

// This accessor sets the pattern for the others: GetOrCreate receives the hub as owner and may
// return null, which each caller has to allow for.
CComPtr<CKxDerivedPartComponents> CKxReferenceComponents::GetDerivedPartComponents() {
  return derivedParts_.GetOrCreate(*this);
}

CComPtr<CKxImportedComponents> CKxReferenceComponents::GetImportedComponents() {
  return imported_.GetOrCreate(*this);
}

CComPtr<CKxDerivedSkaldComponents> CKxReferenceComponents::GetDerivedSkaldComponents() {
  return skald_.GetOrCreate(*this);
}

CComPtr<CKxDerivedFuturePartComponents> CKxReferenceComponents::GetDerivedFuturePartComponents() {
  return futureParts_.GetOrCreate(*this);
}

CComPtr<CKxDerivedFutureAssemblyComponents>
CKxReferenceComponents::GetDerivedFutureAssemblyComponents() {
  return futureAssemblies_.GetOrCreate(*this);
}

CComPtr<CKxDerivedAssemblyComponents> CKxReferenceComponents::GetDerivedAssemblyComponents() {
  return derivedAssemblies_.GetOrCreate(*this);
}

CComPtr<CKxShrinkwrapComponents> CKxReferenceComponents::GetShrinkwrapComponents() {
  return shrinkwraps_.GetOrCreate(*this);
}

HRESULT CKxReferenceComponents::get_DerivedPartComponents(DerivedPartComponents** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxDerivedPartComponents> components = GetDerivedPartComponents();
  // Running out of memory is answered with E_FAIL here and for the template descriptors. The other
  // properties pass a null collection on to KxHandOutMade and return what it answers.
  KX_REQUIRE(components, E_FAIL);
  return KxHandOut(components, result);
}

HRESULT CKxReferenceComponents::get_DerivedAssemblyComponents(DerivedAssemblyComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetDerivedAssemblyComponents(), KX_IID_AND_OUT(result));
}

CComPtr<CKxqStampTemplateDescriptors> CKxReferenceComponents::GetqStampTemplateDescriptors() {
  return templateDescriptors_.GetOrCreate(*this);
}

HRESULT CKxReferenceComponents::get_qStampTemplateDescriptors(qStampTemplateDescriptors** result) {
  // The output is checked and cleared before the collection is made, so a call with a null pointer
  // creates nothing.
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const CComPtr<CKxqStampTemplateDescriptors> descriptors = GetqStampTemplateDescriptors();
  KX_REQUIRE(descriptors, E_FAIL);
  return KxHandOut(descriptors, result);
}

CComPtr<CKxqStampComponents> CKxReferenceComponents::GetqStampComponents() {
  return stampComponents_.GetOrCreate(*this);
}

HRESULT CKxReferenceComponents::get_qStampComponents(qStampComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetqStampComponents(), KX_IID_AND_OUT(result));
}

HRESULT CKxReferenceComponents::get_DerivedSkaldComponents(DerivedSkaldComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetDerivedSkaldComponents(), KX_IID_AND_OUT(result));
}

HRESULT CKxReferenceComponents::get_ImportedComponents(ImportedComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetImportedComponents(), KX_IID_AND_OUT(result));
}

HRESULT CKxReferenceComponents::get_DerivedFuturePartComponents(
    DerivedFuturePartComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetDerivedFuturePartComponents(), KX_IID_AND_OUT(result));
}

HRESULT CKxReferenceComponents::get_DerivedFutureAssemblyComponents(
    DerivedFutureAssemblyComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetDerivedFutureAssemblyComponents(), KX_IID_AND_OUT(result));
}

HRESULT CKxReferenceComponents::get_ShrinkwrapComponents(ShrinkwrapComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(GetShrinkwrapComponents(), KX_IID_AND_OUT(result));
}

// Callers pass their Factory() without checking it, so a null one is handled here. The export
// objects use this function for their parent too.
HRESULT KxGetParentOfComponents(CCalvoraPvtFactory* factory, IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*factory, &definition));
  return KxHandOut(definition, parent);
}

HRESULT KxGetPartOfComponents(CCalvoraPvtFactory* factory, RDxPart*& part) {
  part = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  // The root of an assembly is no RDxPart, so the cast gives null and the call ends in E_FAIL.
  part = KxMetaCast<RDxPart>(root);
  // A part without a fragment fails as well, though the output then still points to it, so callers
  // must go by the result and not by the pointer.
  return part && part->GetFragment() ? S_OK : E_FAIL;
}

// The factory keeps the hub, so repeated calls share its collections. Check the pointer as well as
// the result, since it can be null.
HRESULT KxGetReferenceComponents(CCalvoraPvtFactory& factory,
                                 CComPtr<CKxReferenceComponents>& kept) {
  return factory.PerRepresentation(kept);
}
