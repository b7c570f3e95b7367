#pragma once

#include <vector>

#include "components/base/reference_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/components/skald.h"
#include "idl/components/skald_serve.h"

class CKxDerivedSkaldComponents;
class CKxReferenceComponents;

// A part that takes the shapes of a freeform-surface file. The host's own commands make them;
// clients read them, break their link or delete them. Every one is seen directly.
class CKxDerivedSkaldComponentBase : public CKxReferenceComponentBase {
 public:
  CKxDerivedSkaldComponentBase(CKxDerivedSkaldComponents& owner, RDxSkaldCollector* collector,
                               IKxComponentOccurrence* occurrence);

  CKxDerivedSkaldComponents& Components() const;

  LONG TypeCode() const override {
    return InContext() ? kDerivedSkaldComponentProxyObject : kDerivedSkaldComponentObject;
  }

  HRESULT get_DependencyFeatures(ObjectsEnumerator** result);
  HRESULT get_SourceFileName(BSTR* result);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT DeleteComponent() override;
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT BreakLink() override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
};

class CKxDerivedSkaldComponent final
    : public CKxReferenceComponent<DerivedSkaldComponent, DerivedSkaldComponentProxy,
                                   CKxDerivedSkaldComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (iid == IidOf<DerivedSkaldComponent>())
      return CKxReferenceComponent::InternalQueryInterface(IidOf<IDispatch>(), result);
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};

// The freeform-surface components of a part, in the order in which they were made.
class CKxDerivedSkaldComponents final
    : public KxCollection<KxAutomation<KxObject, DerivedSkaldComponents>, DerivedSkaldComponent,
                          RDxSkaldCollector*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedSkaldComponentsObject; }

  CKxReferenceComponents& Hub() const;

  // E_FAIL outside a part.
  HRESULT GetSkaldCollectors(std::vector<RDxSkaldCollector*>& collectors);
  // The occurrence is not kept: every component is seen directly.
  HRESULT GetComponentObject(RDxSkaldCollector* collector, REFIID iid, void** result);

  HRESULT get_Parent(IDispatch** result) override;
  // A null name is E_FAIL, one that matches none E_INVALIDARG.
  HRESULT get_Item(VARIANT index, DerivedSkaldComponent** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT ListItems(Entries& collectors) override { return GetSkaldCollectors(collectors); }
  HRESULT WrapItem(RDxSkaldCollector* const& collector, DerivedSkaldComponent** result) override {
    return GetComponentObject(collector, KX_IID_AND_OUT(result));
  }
  KxItemNames NamesOf(RDxSkaldCollector* const& collector) override;

  KxCache<KxRefContextKey, CKxDerivedSkaldComponent> components_;
};
