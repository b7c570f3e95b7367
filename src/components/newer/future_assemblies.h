#pragma once

#include <utility>
#include <vector>

#include "components/base/reference_component.h"
#include "components/newer/future_component.h"
#include "components/newer/future_definition.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/components/derived_assemblies.h"
#include "idl/components/newer.h"
#include "idl/components/newer_serve.h"

class CKxDerivedFutureAssemblyComponents;
class CKxDerivedFutureAssemblyOccurrence;
class CKxReferenceComponents;
class IKxDerivedComponentOperations;
class IKxFeatureCreator;
class RDxDerivedAssembly;
class RDxPart;

// What a part derived from an assembly saved by a newer release takes: the file's occurrences, read
// by its translator, and how the file is read.
class CKxDerivedFutureAssemblyDefinition final
    : public KxFutureDefinitionOf<DerivedFutureAssemblyDefinition> {
 public:
  CKxDerivedFutureAssemblyDefinition(CKxDerivedFutureAssemblyComponents& owner,
                                     std::wstring fileName);
  CKxDerivedFutureAssemblyDefinition(CKxDerivedFutureAssemblyComponents& owner,
                                     RDxDerivedAssembly& derived);

  LONG TypeCode() const override { return kDerivedFutureAssemblyDefinitionObject; }

  HRESULT get_Occurrences(DerivedFutureAssemblyOccurrences** result) override;
};

// The occurrences of one level of a newer-release assembly as a definition's data has them now:
// the top level of the definition, or the level below an occurrence.
class CKxDerivedFutureAssemblyOccurrences final
    : public KxAutomation<KxObject, DerivedFutureAssemblyOccurrences> {
 public:
  explicit CKxDerivedFutureAssemblyOccurrences(CKxDerivedFutureAssemblyDefinition& definition);
  explicit CKxDerivedFutureAssemblyOccurrences(CKxDerivedFutureAssemblyOccurrence& parent);

  LONG TypeCode() const override { return kDerivedFutureAssemblyOccurrencesObject; }

  CKxDerivedFutureAssemblyDefinition& Definition() const { return definition_; }
  // The entries of the level and the reading that they belong to; E_FAIL while the file cannot be
  // read, and for the level of an occurrence that a new reading detached.
  HRESULT GetEntries(const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>*& entries,
                     unsigned& generation);

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(VARIANT index, DerivedFutureAssemblyOccurrence** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT GetOrCreateOccurrence(CKxDerivedFutureEntityNode& entry, unsigned generation,
                                DerivedFutureAssemblyOccurrence** result);

  CKxDerivedFutureAssemblyDefinition& definition_;
  CKxDerivedFutureAssemblyOccurrence* const parent_ = nullptr;
  // By entry and the reading that made it: a new reading finds none of the old.
  KxCache<std::pair<const CKxDerivedFutureEntityNode*, unsigned>,
          CKxDerivedFutureAssemblyOccurrence>
      occurrences_;
};

// An occurrence of a newer-release assembly, to include or exclude, with the level below it.
class CKxDerivedFutureAssemblyOccurrence final
    : public KxAutomation<KxObject, DerivedFutureAssemblyOccurrence> {
 public:
  CKxDerivedFutureAssemblyOccurrence(CKxDerivedFutureAssemblyOccurrences& owner,
                                     CKxDerivedFutureEntityNode& entry, unsigned generation);

  LONG TypeCode() const override { return kDerivedFutureAssemblyOccurrenceObject; }

  // The entry while the definition's data is the reading that it was made over; E_FAIL once the
  // file was read again.
  HRESULT GetEntry(CKxDerivedFutureEntityNode*& entry) const;
  CKxDerivedFutureAssemblyDefinition& Definition() const;

  HRESULT get_SubOccurrences(DerivedFutureAssemblyOccurrences** result) override;
  HRESULT get_GroupFlag(VARIANT_BOOL* group) override;
  HRESULT put_IncludeStatus(DerivedComponentOptionEnum status) override;
  HRESULT get_IncludeStatus(DerivedComponentOptionEnum* status) override;
  HRESULT get_Name(BSTR* name) override;

 private:
  CKxDerivedFutureEntityNode& entry_;
  const unsigned generation_;
  KxChild<CKxDerivedFutureAssemblyOccurrences> below_;
};

// An assembly derived from an assembly saved by a newer release, which a translator reads.
class CKxDerivedFutureAssemblyComponentBase
    : public CKxDerivedFutureComponentBase<
          RDxDerivedAssembly, DerivedAssemblyComponent, CKxDerivedFutureAssemblyComponents,
          CKxDerivedFutureAssemblyDefinition, DerivedFutureAssemblyDefinition> {
 public:
  using CKxDerivedFutureComponentBase::CKxDerivedFutureComponentBase;

  LONG TypeCode() const override {
    return InContext() ? kDerivedFutureAssemblyComponentProxyObject
                       : kDerivedFutureAssemblyComponentObject;
  }

  HRESULT put_Definition(DerivedFutureAssemblyDefinition* definition);
  HRESULT get_ReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT put_Suppressed(VARIANT_BOOL suppressed);
  HRESULT get_Suppressed(VARIANT_BOOL* suppressed);
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed);

 protected:
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetPlainTwin(CComPtr<DerivedAssemblyComponent>& twin) override;
};

class CKxDerivedFutureAssemblyComponent final
    : public CKxReferenceComponent<DerivedFutureAssemblyComponent,
                                   DerivedFutureAssemblyComponentProxy,
                                   CKxDerivedFutureAssemblyComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

 protected:
  // The Proxy twin is answered also where the component is seen directly.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (Offer<DerivedFutureAssemblyComponentProxy>(iid, result))
      return S_OK;
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};

// The assemblies derived into a part from assemblies of a newer release, in the order in which
// they were made.
class CKxDerivedFutureAssemblyComponents final
    : public KxCollection<KxAutomation<KxObject, DerivedFutureAssemblyComponents>,
                          DerivedFutureAssemblyComponent, RDxDerivedAssembly*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedFutureAssemblyComponentsObject; }

  CKxReferenceComponents& Hub() const;

  // E_FAIL outside a part.
  HRESULT GetPart(RDxPart*& part);
  HRESULT GetDerivedAssemblies(std::vector<RDxDerivedAssembly*>& assemblies);
  HRESULT GetOrCreateComponent(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxDerivedFutureAssemblyComponent>& component);
  HRESULT GetComponentObject(RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                             REFIID iid, void** result);

  HRESULT get_Parent(IDispatch** result) override;
  // Only the first is handed out by position.
  HRESULT get_Item(LONG index, DerivedFutureAssemblyComponent** result) override;
  HRESULT Add(DerivedFutureAssemblyDefinition* definition,
              DerivedFutureAssemblyComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, DerivedFutureAssemblyDefinition** result) override;

 private:
  HRESULT ListItems(Entries& assemblies) override { return GetDerivedAssemblies(assemblies); }
  HRESULT WrapItem(RDxDerivedAssembly* const& derived,
                   DerivedFutureAssemblyComponent** result) override {
    return GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
  }

  KxCache<KxRefContextKey, CKxDerivedFutureAssemblyComponent> components_;
};
