#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "idl/components/reference_components.h"

class CCalvoraPvtFactory;
class CKxDerivedFutureAssemblyComponents;
class CKxDerivedFuturePartComponents;
class CKxDerivedAssemblyComponents;
class CKxDerivedPartComponents;
class CKxDerivedSkaldComponents;
class CKxImportedComponents;
class CKxShrinkwrapComponents;
class CKxqStampComponents;
class CKxqStampTemplateDescriptors;
class IKxDerivedComponentOperations;
class IKxFeatureCreator;
class RDxPart;

// The components of a part or assembly that bring other documents and files into it, by kind:
// each collection is made on first use and kept while the hub lives.
class CKxReferenceComponents final : public KxAutomation<KxObject, ReferenceComponents> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kReferenceComponentsObject; }

  // The collections, made on first use; null when memory is exhausted.
  CComPtr<CKxDerivedPartComponents> GetDerivedPartComponents();
  CComPtr<CKxImportedComponents> GetImportedComponents();
  CComPtr<CKxDerivedSkaldComponents> GetDerivedSkaldComponents();
  CComPtr<CKxDerivedFuturePartComponents> GetDerivedFuturePartComponents();
  CComPtr<CKxDerivedFutureAssemblyComponents> GetDerivedFutureAssemblyComponents();
  CComPtr<CKxDerivedAssemblyComponents> GetDerivedAssemblyComponents();
  CComPtr<CKxShrinkwrapComponents> GetShrinkwrapComponents();
  CComPtr<CKxqStampTemplateDescriptors> GetqStampTemplateDescriptors();
  CComPtr<CKxqStampComponents> GetqStampComponents();

  // The document's feature creator, lent for the present call.
  HRESULT GetFeatureCreator(IKxFeatureCreator*& creator);
  // Its operations on the components derived into the part, lent for the present call.
  HRESULT GetDerivedOperations(IKxDerivedComponentOperations*& operations);
  // The part and those operations: E_FAIL in a document of another kind.
  HRESULT GetDerivedEditing(RDxPart*& part, IKxDerivedComponentOperations*& operations);

  HRESULT get_DerivedPartComponents(DerivedPartComponents** result) override;
  HRESULT get_DerivedAssemblyComponents(DerivedAssemblyComponents** result) override;
  HRESULT get_qStampTemplateDescriptors(qStampTemplateDescriptors** result) override;
  HRESULT get_qStampComponents(qStampComponents** result) override;
  HRESULT get_DerivedSkaldComponents(DerivedSkaldComponents** result) override;
  HRESULT get_ImportedComponents(ImportedComponents** result) override;
  HRESULT get_DerivedFuturePartComponents(DerivedFuturePartComponents** result) override;
  HRESULT get_DerivedFutureAssemblyComponents(DerivedFutureAssemblyComponents** result) override;
  HRESULT get_ShrinkwrapComponents(ShrinkwrapComponents** result) override;

 private:
  KxChild<CKxDerivedPartComponents> derivedParts_;
  KxChild<CKxImportedComponents> imported_;
  KxChild<CKxDerivedSkaldComponents> skald_;
  KxChild<CKxDerivedFuturePartComponents> futureParts_;
  KxChild<CKxDerivedFutureAssemblyComponents> futureAssemblies_;
  KxChild<CKxDerivedAssemblyComponents> derivedAssemblies_;
  KxChild<CKxShrinkwrapComponents> shrinkwraps_;
  KxChild<CKxqStampTemplateDescriptors> templateDescriptors_;
  KxChild<CKxqStampComponents> stampComponents_;
};

// What the collections of reference components name as their parent: the document's component
// definition.
HRESULT KxGetParentOfComponents(CCalvoraPvtFactory* factory, IDispatch** parent);

// The factory's part, into which components derive: E_FAIL in a document of another kind.
HRESULT KxGetPartOfComponents(CCalvoraPvtFactory* factory, RDxPart*& part);

// The hub of the factory's part or assembly; null when memory is exhausted.
HRESULT KxGetReferenceComponents(CCalvoraPvtFactory& factory,
                                 CComPtr<CKxReferenceComponents>& kept);
