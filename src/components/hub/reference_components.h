#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "idl/components/reference_components.h"

class CCalvoraPvtFactory;
class CKxDerivedPartComponents;
class CKxqStampTemplateDescriptors;
class IKxFeatureCreator;

// The components of a part or assembly that bring other documents and files into it, by kind:
// each collection is made on first use and kept while the hub lives.
class CKxReferenceComponents final : public KxAutomation<KxObject, ReferenceComponents> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kReferenceComponentsObject; }

  // The collections, made on first use; null when memory is exhausted.
  CComPtr<CKxDerivedPartComponents> GetDerivedPartComponents();
  CComPtr<CKxqStampTemplateDescriptors> GetqStampTemplateDescriptors();

  // The document's feature creator, lent for the present call.
  HRESULT GetFeatureCreator(IKxFeatureCreator*& creator);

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
  KxChild<CKxqStampTemplateDescriptors> templateDescriptors_;
};

// The hub of the factory's part or assembly; null when memory is exhausted.
CComPtr<CKxReferenceComponents> KxGetReferenceComponents(CCalvoraPvtFactory& factory);
