#pragma once

#include <string>

#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

class RSeIDed;

KX_DECLARE_INTERFACE(IKxHostDataObject, IUnknown, "5D21C290-CB28-4861-9367-C3F1B9F0BCCB");

// The host's own data about a node of a document, which add-ins keep with it.
struct IKxHostDataObject : IUnknown {
  // The node, or null once it is gone or its document is closed.
  virtual RSeIDed* GetNode() = 0;
};

KX_DECLARE_INTERFACE(IKxDocViewFactory, IUnknown, "3B7F5E21-9C04-4A6D-B8E3-D52A1F0C9E76");

// Makes the host's objects that stand for nodes of the documents of the application.
struct IKxDocViewFactory : IUnknown {
  // One object for each node while somebody holds it. E_INVALIDARG for a node of no document.
  virtual HRESULT GetNodeObject(RSeIDed& node, REFIID iid, void** result) = 0;
};

namespace KxFileRefUtil {

// The FileDescriptor of a workbook or a document that another document refers to.
KX_HOST_API HRESULT FileRefPvtFactory(const std::wstring& fileName, REFIID iid, void** result);

// The application's factory of objects for nodes; E_FAIL when no application runs.
KX_HOST_API HRESULT AppDocViewPvtFactory(IKxDocViewFactory** factory);

}  // namespace KxFileRefUtil
