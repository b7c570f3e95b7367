#pragma once

#include "apikit/document_type.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

class IKxCompanionService;
class IKxKeyService;
class IKxOccurrenceFactory;
class RSeDatabase;

KX_DECLARE_INTERFACE(IKxDatabase, IUnknown, "C3EB20BC-292D-11D5-8DED-0010B541CAA8");

// What the document of a database offers under either host. The services are lent.
struct IKxDatabase : IUnknown {
  virtual HRESULT GetDocumentType(KxDocumentType* type) = 0;
  virtual HRESULT GetOccurrenceFactory(IKxOccurrenceFactory** service) = 0;
  virtual HRESULT GetKeyService(IKxKeyService** service) = 0;
  virtual HRESULT GetCompanionService(IKxCompanionService** service) = 0;
};

// The document that owns a database, not counted. Null for a null database.
KX_HOST_API IUnknown* KxDocumentOf(const RSeDatabase* database);

// One interface of the document that owns a database, or null.
template <class Interface>
CComPtr<Interface> KxQueryDocument(const RSeDatabase* database) {
  return CComQIPtr<Interface>(KxDocumentOf(database));
}
