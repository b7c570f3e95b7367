#pragma once

#include <vector>

#include "basekit/guid.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/calvora_object.h"
#include "core/collection.h"
#include "idl/tabledriven/qstamp.h"
#include "paramcore/node.h"

class CCalvoraPvtFactory;
class CKxReferenceComponents;
class CKxqStampTemplateDescriptors;
class RDxComponent;
struct KxqStampTemplate;

// One template that qStamps of the document are placed from. It keeps only the template's
// identity, and finds the template again on every call.
class CKxqStampTemplateDescriptor final
    : public KxAutomation<CKxCalvoraObject, qStampTemplateDescriptor> {
 public:
  CKxqStampTemplateDescriptor(CKxqStampTemplateDescriptors& descriptors, const UTxGUID& guid);

  LONG TypeCode() const override { return kqStampTemplateDescriptorObject; }

  // The template that the process knows by the identity; null once it no longer does.
  const KxqStampTemplate* FindTemplate() const;

  HRESULT GetObject(KxObjectHandle* result) override;

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_SourceName(BSTR* result) override;
  HRESULT get_TemplateGuid(BSTR* result) override;
  HRESULT Replace(BSTR fileName) override;

 private:
  CKxqStampTemplateDescriptors& Descriptors() const {
    return OwnerAs<CKxqStampTemplateDescriptors>();
  }

  UTxGUID guid_;
};

// The distinct templates of the document's qStamps, in the order of each one's first qStamp; one
// descriptor for each template while clients hold it.
class CKxqStampTemplateDescriptors final
    : public KxCollection<KxAutomation<KxObject, qStampTemplateDescriptors>,
                          qStampTemplateDescriptor, UTxGUID> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kqStampTemplateDescriptorsObject; }

  // The document's part, whose fragment holds its qStamps: E_FAIL without one.
  HRESULT GetRoot(RDxComponent*& root);
  // Every node of the part in the browser's order, each once: E_FAIL without a part.
  HRESULT GetBrowserNodes(RDxNodes& nodes);
  // The descriptor of the template, made when none is held.
  HRESULT GetDescriptorObject(const UTxGUID& guid, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& templates) override;
  HRESULT WrapItem(const UTxGUID& guid, qStampTemplateDescriptor** result) override;

  KxCache<UTxGUID, CKxqStampTemplateDescriptor> descriptors_;
};

// The descriptor of the template that a placed qStamp or punch tool is of: E_FAIL without a
// factory, or for a template that the process no longer knows.
HRESULT KxGetqStampTemplateDescriptor(CCalvoraPvtFactory* factory, const UTxGUID& guid, REFIID iid,
                                      void** result);
