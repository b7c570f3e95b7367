/*
 * Declares the components for derived assemblies and shrinkwraps, with a common base that does all
 * the work except reading and writing the definition. The base reaches the part and the editing
 * operations through the collection that made it. Each final class adds its typed Definition pair
 * and answers for its Proxy interface.
 */
#pragma once

#include "components/base/collector_link.h"
#include "idl/components/derived_assemblies.h"
#include "idl/components/derived_assemblies_serve.h"

class IKxDerivedComponentOperations;
class KxDerivedAssemblyCollection;
class RDxPart;
struct KxAssemblyDerivationNode;

// A derived assembly or shrinkwrap of a part: its link to the source assembly, the features it
// brought, and its definition.
class CKxDerivedAssemblyComponentBase : public CKxCollectorLinkComponent<RDxDerivedAssembly> {
 public:
  CKxDerivedAssemblyComponentBase(KxObject& owner, KxDerivedAssemblyCollection& collection,
                                  RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override;

  // Succeeds with a null enumerator when the derived assembly has brought no features.
  HRESULT get_ReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT put_Suppressed(VARIANT_BOOL suppressed);
  HRESULT get_Suppressed(VARIANT_BOOL* suppressed);
  // Returns S_FALSE, without a change, when there is no link to a file.
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed);
  HRESULT Replace(BSTR fullFileName, NameValueMap* options);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT BreakLink() override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  // A node over the derived assembly's tree for a definition: S_FALSE while its link is not
  // usable.
  HRESULT MakeDefinitionNode(std::unique_ptr<KxAssemblyDerivationNode>& node);
  HRESULT GetEditing(RDxDerivedAssembly*& derived, RDxPart*& part,
                     IKxDerivedComponentOperations*& operations) override;

  KxDerivedAssemblyCollection& Collection() const { return collection_; }

 private:
  // Held as a plain reference, so the collection must live at least as long as the component.
  KxDerivedAssemblyCollection& collection_;
  // Set at construction from the derived assembly and not updated afterwards.
  bool shrinkwrap_ = false;
};

class CKxDerivedAssemblyComponent final
    : public CKxReferenceComponent<DerivedAssemblyComponent, DerivedAssemblyComponentProxy,
                                   CKxDerivedAssemblyComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

  // Gives S_FALSE and a null result while the link is not live.
  HRESULT get_Definition(DerivedAssemblyDefinition** result) override;
  // Accepts only a definition whose node was made from this same derived assembly, and consumes it
  // on success.
  HRESULT put_Definition(DerivedAssemblyDefinition* definition) override;

 protected:
  // The Proxy twin is answered also where the component is seen directly.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    // Offered before the base is asked, so the answer does not depend on an occurrence.
    if (Offer<DerivedAssemblyComponentProxy>(iid, result))
      return S_OK;
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};

class CKxShrinkwrapComponent final
    : public CKxReferenceComponent<ShrinkwrapComponent, ShrinkwrapComponentProxy,
                                   CKxDerivedAssemblyComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

  // Needs the collection to be a CKxShrinkwrapComponents, since that becomes the definition's
  // owner.
  HRESULT get_Definition(ShrinkwrapDefinition** result) override;
  HRESULT put_Definition(ShrinkwrapDefinition* definition) override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    // As for the derived assembly component, the Proxy interface is answered with or without an
    // occurrence.
    if (Offer<ShrinkwrapComponentProxy>(iid, result))
      return S_OK;
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};
