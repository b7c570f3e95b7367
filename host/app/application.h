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
  HRESULT NewSheetMetalPart(HostDocument** document) override;
  HRESULT NewAssembly(HostDocument** document) override;
  HRESULT NewDrawing(HostDocument** document) override;
  HRESULT NewCollection(ObjectCollection** collection) override;
  HRESULT NewEdgeCollection(EdgeCollectionEnum kind, EdgeCollection** collection) override;
  HRESULT NewFaceCollection(FaceCollection** collection) override;
  HRESULT NewNameValueMap(NameValueMap** map) override;
  HRESULT SetWorkbookCell(BSTR fileName, BSTR cell, BSTR text) override;
  HRESULT GetWorkbookCell(BSTR fileName, BSTR cell, BSTR* text) override;
  HRESULT SetScanFile(BSTR fileName, SAFEARRAY* points) override;
  HRESULT OrientedBox(::Point* corner, ::Vector* one, ::Vector* two, ::Vector* three,
                      ::OrientedBox** box) override;
  HRESULT Point(double x, double y, double z, ::Point** point) override;
  HRESULT Point2d(double x, double y, ::Point2d** point) override;
  HRESULT Vector(double x, double y, double z, ::Vector** vector) override;
  HRESULT Vector2d(double x, double y, ::Vector2d** vector) override;
  HRESULT Matrix(::Point* origin, ::Vector* xAxis, ::Vector* yAxis, ::Matrix** matrix) override;
  HRESULT Matrix2d(::Point2d* origin, double angle, ::Matrix2d** matrix) override;
  HRESULT BSplineCurve2d(LONG order, SAFEARRAY* poles, SAFEARRAY* knots, SAFEARRAY* weights,
                         ::BSplineCurve2d** curve) override;
  HRESULT BSplineCurve3d(LONG order, SAFEARRAY* poles, SAFEARRAY* knots, SAFEARRAY* weights,
                         ::BSplineCurve3d** curve) override;
  HRESULT Color(BYTE red, BYTE green, BYTE blue, double opacity, ::Color** color) override;
  HRESULT RegisterqStampTemplate(BSTR fileName, BSTR sourceName) override;

  // IKxApplication
  HRESULT FindAddIn(REFCLSID classId, IKxAddIn** addIn) override;
  HRESULT GetAssetLibrary(IKxAssetLibrary** library) override;

 private:
  HRESULT BindPrivateFactory();

  CComPtr<_IKxApplicationCalvoraPvtFactory> factory_;
  std::map<UTxGUID, CComPtr<IKxAddIn>> addIns_;
};
