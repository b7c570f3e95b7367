#pragma once

#include <memory>
#include <vector>

#include "components/derived_assembly/derived_assembly_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"

class CKxReferenceComponents;
class RDxPart;
struct KxAssemblyDerivationNode;

// What the collections of derived assemblies and of shrinkwraps share, for them and their
// components and definitions.
class KxDerivedAssemblyCollection {
 public:
  virtual CKxReferenceComponents& Hub() const = 0;
  virtual HRESULT GetComponentObject(RDxDerivedAssembly* derived,
                                     IKxComponentOccurrence* occurrence, REFIID iid,
                                     void** result) = 0;

  // The part itself: E_FAIL in a document of another kind.
  HRESULT GetPart(RDxPart*& part) const;
  HRESULT GetOperations(IKxDerivedComponentOperations*& operations) const;
  // The part's derived assemblies of the kind, in the order in which they were made.
  HRESULT GetDerivedAssemblies(bool shrinkwraps, std::vector<RDxDerivedAssembly*>& found) const;
  // A tree of the open assembly of that name, to be derived into the part.
  HRESULT MakeNewDefinitionNode(BSTR fullFileName,
                                std::unique_ptr<KxAssemblyDerivationNode>& node) const;
  HRESULT GetParent(IDispatch** parent) const;

 protected:
  ~KxDerivedAssemblyCollection() = default;
};

// The derived assemblies of a part that are no shrinkwraps. It makes the one object of each in
// each context.
class CKxDerivedAssemblyComponents final
    : public KxCollection<KxAutomation<KxObject, DerivedAssemblyComponents>,
                          DerivedAssemblyComponent, RDxDerivedAssembly*>,
      public KxDerivedAssemblyCollection {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedAssemblyComponentsObject; }
  CKxReferenceComponents& Hub() const override;

  HRESULT GetOrCreateComponent(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxDerivedAssemblyComponent>& component);
  HRESULT GetComponentObject(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                             REFIID iid, void** result) override;

  HRESULT get_Parent(IDispatch** result) override { return GetParent(result); }
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(DerivedAssemblyDefinition* definition, DerivedAssemblyComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, DerivedAssemblyDefinition** result) override;
  HRESULT CreateDefinitionWithOthersExcluded(BSTR fullFileName,
                                             DerivedAssemblyDefinition** result) override;

 private:
  HRESULT MakeDefinition(BSTR fullFileName, bool othersExcluded,
                         DerivedAssemblyDefinition** result);
  HRESULT ListItems(Entries& found) override { return GetDerivedAssemblies(false, found); }
  HRESULT WrapItem(RDxDerivedAssembly* const& derived, DerivedAssemblyComponent** result) override;

  KxCache<KxRefContextKey, CKxDerivedAssemblyComponent> components_;
};

// The shrinkwraps of a part.
class CKxShrinkwrapComponents final
    : public KxCollection<KxAutomation<KxObject, ShrinkwrapComponents>, ShrinkwrapComponent,
                          RDxDerivedAssembly*>,
      public KxDerivedAssemblyCollection {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kShrinkwrapComponentsObject; }
  CKxReferenceComponents& Hub() const override;

  HRESULT GetOrCreateComponent(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxShrinkwrapComponent>& component);
  HRESULT GetComponentObject(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                             REFIID iid, void** result) override;

  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(ShrinkwrapDefinition* definition, ShrinkwrapComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, ShrinkwrapDefinition** result) override;

 private:
  HRESULT ListItems(Entries& found) override { return GetDerivedAssemblies(true, found); }
  HRESULT WrapItem(RDxDerivedAssembly* const& derived, ShrinkwrapComponent** result) override;

  KxCache<KxRefContextKey, CKxShrinkwrapComponent> components_;
};

// The collection of the factory's part that lists the derived assembly; null when memory is
// exhausted.
HRESULT KxGetDerivedAssemblyObject(CCalvoraPvtFactory& factory, RDxDerivedAssembly* derived,
                                   IKxComponentOccurrence* occurrence, REFIID iid, void** result);
