#pragma once

#include <functional>
#include <map>

#include "apikit/application.h"
#include "apikit/document_type.h"
#include "apikit/host_object.h"
#include "apikit/private_factory.h"
#include "basekit/guid.h"
#include "idl/host.h"

// Which of its two faces a document shows the library.
enum class KxHostMode { kFull, kReduced };

// The reference host. One runs at a time, for as long as a client or a document holds it.
class KX_HOST_API CKxApplication final : public KxHostObject<HostApplication, IKxApplication> {
 public:
  // Starts an add-in, and gives the object that it offers to others.
  using AddInActivator = std::function<HRESULT(IUnknown** automation)>;

  // The running application, or else a new one.
  static HRESULT Start(CComPtr<CKxApplication>& application);

  CKxApplication();
  ~CKxApplication() override;

  _IKxApplicationCalvoraPvtFactory* PrivateFactory() const { return factory_; }

  HRESULT NewDocument(KxDocumentType type, KxHostMode mode, HostDocument** document);
  HRESULT InstallAddIn(REFCLSID classId, AddInActivator activator);

  // HostApplication
  HRESULT NewPart(HostDocument** document) override;
  HRESULT NewAssembly(HostDocument** document) override;
  HRESULT NewDrawing(HostDocument** document) override;
  HRESULT NewCollection(ObjectCollection** collection) override;
  HRESULT NewEdgeCollection(EdgeCollectionEnum kind, EdgeCollection** collection) override;
  HRESULT NewFaceCollection(FaceCollection** collection) override;
  HRESULT NewNameValueMap(NameValueMap** map) override;

  // IKxApplication
  HRESULT FindAddIn(REFCLSID classId, IKxAddIn** addIn) override;

 private:
  HRESULT BindPrivateFactory();

  CComPtr<_IKxApplicationCalvoraPvtFactory> factory_;
  std::map<UTxGUID, CComPtr<IKxAddIn>> addIns_;
};
