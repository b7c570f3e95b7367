#pragma once

#include <vector>

#include "components/base/reference_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/components/newer.h"
#include "idl/components/newer_serve.h"

class CKxDerivedFuturePartComponents;
class CKxDerivedFuturePartDefinition;
class CKxReferenceComponents;
class IKxDerivedComponentOperations;
class RDxPart;

// A part derived from a part saved by a newer release, which a translator reads. It is a derived
// part of the host like any other; its definition reads the file, stays with the component and
// is never used up.
class CKxDerivedFuturePartComponentBase : public CKxReferenceComponentBase {
 public:
  CKxDerivedFuturePartComponentBase(CKxDerivedFuturePartComponents& owner, RDxDerivedPart* part,
                                    IKxComponentOccurrence* occurrence);

  CKxDerivedFuturePartComponents& Components() const;

  LONG TypeCode() const override {
    return InContext() ? kDerivedFuturePartComponentProxyObject : kDerivedFuturePartComponentObject;
  }

  HRESULT get_Definition(DerivedFuturePartDefinition** result);
  HRESULT put_Definition(DerivedFuturePartDefinition* definition);
  HRESULT get_SolidReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT get_SuppressLinkToFile(VARIANT_BOOL* suppressed);
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed);
  HRESULT get_SurfaceReferenceFeatures(ReferenceFeaturesEnumerator** result);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT DeleteComponent() override;
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT BreakLink() override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  // The derived part, its part and the operations that edit it, for the present call.
  HRESULT GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                     IKxDerivedComponentOperations*& operations);
  // The same derived part as the derived parts see it, whose members these share.
  HRESULT GetPlainTwin(CComPtr<DerivedPartComponent>& twin);

  KxChild<CKxDerivedFuturePartDefinition> definition_;
};

class CKxDerivedFuturePartComponent final
    : public CKxReferenceComponent<DerivedFuturePartComponent, DerivedFuturePartComponentProxy,
                                   CKxDerivedFuturePartComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

 protected:
  // The Proxy twin is answered also where the component is seen directly.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (Offer<DerivedFuturePartComponentProxy>(iid, result))
      return S_OK;
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};

// The parts derived into a part from parts of a newer release, in the order in which they were
// made.
class CKxDerivedFuturePartComponents final
    : public KxCollection<KxAutomation<KxObject, DerivedFuturePartComponents>,
                          DerivedFuturePartComponent, RDxDerivedPart*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedFuturePartComponentsObject; }

  CKxReferenceComponents& Hub() const;

  // E_FAIL outside a part.
  HRESULT GetPart(RDxPart*& part);
  HRESULT GetDerivedParts(std::vector<RDxDerivedPart*>& parts);
  HRESULT GetOrCreateComponent(RDxDerivedPart* part, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxDerivedFuturePartComponent>& component);
  HRESULT GetComponentObject(RDxDerivedPart* part, IKxComponentOccurrence* occurrence, REFIID iid,
                             void** result);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(DerivedFuturePartDefinition* definition,
              DerivedFuturePartComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, DerivedFuturePartDefinition** result) override;

 private:
  HRESULT ListItems(Entries& parts) override { return GetDerivedParts(parts); }
  HRESULT WrapItem(RDxDerivedPart* const& part, DerivedFuturePartComponent** result) override {
    return GetComponentObject(part, nullptr, KX_IID_AND_OUT(result));
  }

  KxCache<KxRefContextKey, CKxDerivedFuturePartComponent> components_;
};

// The newer-release derived parts of the factory's part; null when memory is exhausted.
CComPtr<CKxDerivedFuturePartComponents> KxGetDerivedFuturePartComponents(
    CCalvoraPvtFactory& factory);
