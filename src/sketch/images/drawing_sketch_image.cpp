#include "sketch/images/drawing_sketch_image.h"

#include "apikit/transient_values.h"
#include "core/transient.h"
#include "idl/files.h"
#include "platform/atl/com_bstr.h"
#include "sketch/images/picture_members.h"
#include "sketch/images/sketch_images.h"

CKxDrawingSketchImage::CKxDrawingSketchImage(CKxDrawingSketchImages& owner,
                                             const KxSketchOccItemRef& key,
                                             IKxComponentOccurrence* occurrence)
    : KxAutomation(owner, key.item.GetTarget(), occurrence) {}

CKxSketchBase& CKxDrawingSketchImage::GetOwnerSketch() const {
  return OwnerAs<CKxDrawingSketchImages>().GetOwnerSketch();
}

HRESULT CKxDrawingSketchImage::GetPictureAndService(RDxPicture*& picture,
                                                    IKxSketchImageOperations*& service) const {
  KX_TRY(GetNode(picture));
  IKxSketchService* sketches = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(sketches));
  service = &sketches->Images();
  return S_OK;
}

// The size is read first, so that a picture without one is refused before the host is asked.
HRESULT CKxDrawingSketchImage::Resize(SizeSetter setter, double value) const {
  KX_REQUIRE(value > 0, E_INVALIDARG);
  double width = 0;
  double height = 0;
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetSize(width, height));
  KX_TRY(GetPictureAndService(picture, service));
  return SUCCEEDED((service->*setter)(*picture, value)) ? S_OK : E_FAIL;
}

HRESULT CKxDrawingSketchImage::GetSize(double& width, double& height) const {
  RDxPicture* picture = nullptr;
  KX_TRY(GetNode(picture));
  width = picture->GetWidth();
  height = picture->GetHeight();
  return width >= 0 && height >= 0 ? S_OK : E_FAIL;
}

HRESULT CKxDrawingSketchImage::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return GetOwnerSketch().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxDrawingSketchImage::get_BoundaryGeometry(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxDrawingSketchImage::ImageOperation1() {
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->Apply(*picture, KxImageOperation::kReload);
}

HRESULT CKxDrawingSketchImage::get_LinkedToFile(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetNode(picture));
  return KxGetFlag(picture->GetState().linked, value);
}

HRESULT CKxDrawingSketchImage::get_Name(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetNode(picture));
  const std::wstring& name = picture->GetState().fileName;
  return name.empty() ? S_OK : CopyToBstr(name, value);
}

HRESULT CKxDrawingSketchImage::get_Position(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetNode(picture));
  ZmGePoint2d origin;
  KX_TRY(KxGetPictureOrigin(*picture, origin));
  return KxMakeTransient(Factory(), origin, result);
}

HRESULT CKxDrawingSketchImage::put_Position(Point2d* point) {
  KX_REQUIRE(point, E_INVALIDARG);
  ZmGePoint2d origin;
  KX_TRY(KxReadTransient(point, origin));
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->MovePicture(*picture, origin);
}

HRESULT CKxDrawingSketchImage::get_Height(double* value) {
  KX_CLEAR_OUT(value);
  double width = 0;
  double height = 0;
  KX_TRY(GetSize(width, height));
  return KxGetValue(height, value);
}

HRESULT CKxDrawingSketchImage::put_Height(double value) {
  return Resize(&IKxSketchImageOperations::SetHeight, value);
}

HRESULT CKxDrawingSketchImage::get_Width(double* value) {
  KX_CLEAR_OUT(value);
  double width = 0;
  double height = 0;
  KX_TRY(GetSize(width, height));
  return KxGetValue(width, value);
}

HRESULT CKxDrawingSketchImage::put_Width(double value) {
  return Resize(&IKxSketchImageOperations::SetWidth, value);
}

HRESULT CKxDrawingSketchImage::get_ReferencedFileDescriptor(FileDescriptor** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetNode(picture));
  return KxGetPictureFileDescriptor(*picture, result);
}

HRESULT CKxDrawingSketchImage::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}

HRESULT CKxDrawingSketchImage::ImageOperation2() {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::ImageOperation3() {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::put_Name(BSTR) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::ImageOperation4() {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::ImageOperation5() {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_Transparent(VARIANT_BOOL*) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::put_Transparent(VARIANT_BOOL) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::ImageOperation6() {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_ImageFlag(VARIANT_BOOL*) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::put_ImageFlag(VARIANT_BOOL) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_ContainingSketchBlock(SketchBlock**) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_ContainingSketchBlocks(SketchBlocksEnumerator**) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_ImageValue1(VARIANT*) {
  return KxNotImplemented();
}

HRESULT CKxDrawingSketchImage::get_ImageValue2(VARIANT*) {
  return KxNotImplemented();
}
