#pragma once

#include "components/base/reference_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/object_support.h"
#include "idl/features/patterns/qstamp.h"
#include "idl/features/patterns/qstamp_serve.h"
#include "objstore/ref.h"
#include "paramcore/node.h"

class CKxReferenceComponents;
class CKxReferenceFeatureBase;
class CKxqStampComponents;
class IKxTableService;

// A placed qStamp or punch tool seen as a component of the part: the same model feature as its
// part feature, whose name, health and link it answers with.
class CKxqStampComponentBase : public CKxReferenceComponentBase {
 public:
  CKxqStampComponentBase(CKxqStampComponents& components, RSeIDed* feature);

  LONG TypeCode() const override { return kqStampComponentObject; }

  // The feature picked as a component, which the factory turns back into this object.
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  // A qStamp refers to no document or file of its own.
  HRESULT get_ReferencedDocumentDescriptor(IDispatch** result);
  HRESULT get_ReferencedFileDescriptor(IDispatch** result);

  HRESULT get_ReferenceFeature(ReferenceFeature** result);
  HRESULT get_Definition(qStampDefinition** result);
  HRESULT get_TemplateDescriptor(qStampTemplateDescriptor** result);
  HRESULT get_Sketches(SketchesEnumerator** result);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT BreakLink() override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetClassFlag(VARIANT_BOOL* flag) override;
  // The common key, marked as a component's.
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;

 private:
  CKxqStampComponents& Components() const { return OwnerAs<CKxqStampComponents>(); }
  // The qStamp or punch tool of the same feature, from the part's features.
  HRESULT GetFeatureObject(CComPtr<PartFeature>& feature);
};

class CKxqStampComponent final
    : public CKxReferenceComponent<qStampComponent, qStampComponentProxy, CKxqStampComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;
};

// The part's qStamps and punch tools as components, in the browser's order; one object for each
// while clients hold it. It places definitions as the part's qStamps do, and uses each up.
class CKxqStampComponents final
    : public KxCollection<KxAutomation<XObjectSupport, qStampComponents>, qStampComponent,
                          RSeFatTransactedRef> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kqStampComponentsObject; }

  // The component of a placed qStamp or punch tool, made when none is held.
  HRESULT GetComponentObject(RSeIDed* feature, REFIID iid, void** result);

  HRESULT Add(qStampDefinition* definition, qStampComponent** result) override;
  HRESULT CreateDefinition(BSTR fileName, qStampDefinition** result) override;
  HRESULT get_Parent(IDispatch** result) override;

 protected:
  HRESULT ListItems(Entries& features) override;
  HRESULT WrapItem(const RSeFatTransactedRef& feature, qStampComponent** result) override;

 private:
  KxCache<RSeFatTransactedRef, CKxqStampComponent> components_;
};
