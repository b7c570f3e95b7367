#pragma once

#include <vector>

#include "components/base/reference_component.h"
#include "components/newer/future_component.h"
#include "components/newer/future_definition.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/components/derived_parts.h"
#include "idl/components/newer.h"
#include "idl/components/newer_serve.h"

class CKxDerivedFuturePartComponents;
class CKxDerivedFuturePartDefinition;
class CKxReferenceComponents;
class IKxDerivedComponentOperations;
class RDxDerivedCollector;
class RDxNode;
class RDxPart;

// A part derived from a part saved by a newer release, which a translator reads.
class CKxDerivedFuturePartComponentBase
    : public CKxDerivedFutureComponentBase<
          RDxDerivedPart, DerivedPartComponent, CKxDerivedFuturePartComponents,
          CKxDerivedFuturePartDefinition, DerivedFuturePartDefinition> {
 public:
  using CKxDerivedFutureComponentBase::CKxDerivedFutureComponentBase;

  LONG TypeCode() const override {
    return InContext() ? kDerivedFuturePartComponentProxyObject : kDerivedFuturePartComponentObject;
  }

  HRESULT put_Definition(DerivedFuturePartDefinition* definition);
  HRESULT get_SolidReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed);
  HRESULT get_SurfaceReferenceFeatures(ReferenceFeaturesEnumerator** result);

 protected:
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetPlainTwin(CComPtr<DerivedPartComponent>& twin) override;

 private:
  // The derived part, its part and the operations that edit it, for the present call.
  HRESULT GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                     IKxDerivedComponentOperations*& operations);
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

// The health of a component of a newer-release file, whose link `link` is that of `node`: out of
// date, a live link is comatose unless this release can no longer read the file (`incompatible`).
LONG KxGetFutureHealth(const RDxNode& node, const RDxDerivedCollector& link, bool incompatible);

// S_OK for the name of a file of a newer release that its own translator reads; E_INVALIDARG for
// a null name or one with an embedded NUL, E_FAIL for another file.
HRESULT KxCheckFutureFile(BSTR fullFileName);
