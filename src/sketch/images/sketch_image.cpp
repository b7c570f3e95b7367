#include "sketch/images/sketch_image.h"

#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/files.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_base.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/images/picture_members.h"
#include "sketch/images/sketch_images.h"

HRESULT CKxSketchImage::GetPictureAndService(RDxPicture*& picture,
                                             IKxSketchImageOperations*& service) const {
  KX_TRY(GetItem(picture));
  IKxSketchService* sketches = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(sketches));
  service = &sketches->Images();
  return S_OK;
}

HRESULT CKxSketchImage::Apply(KxImageOperation operation) {
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->Apply(*picture, operation);
}

HRESULT CKxSketchImage::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return GetOwnerSketch().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxSketchImage::get_BoundaryGeometry(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  const RDxPictureFrameConstraint* frame = picture->GetFrame();
  KX_REQUIRE(frame && picture->GetSketch(), E_FAIL);
  RDxSketchOccGeoms lines;
  for (const RDxGeometry2* line : frame->GetBoundingGeometry()) {
    lines.emplace_back(line, key_.path);
  }
  return GetOwnerSketch().MakeEntitiesEnumerator(lines, result);
}

HRESULT CKxSketchImage::get_LinkedToFile(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetFlag(picture->GetState().linked, value);
}

HRESULT CKxSketchImage::get_Name(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  const std::wstring& name = picture->GetState().name;
  return name.empty() ? S_OK : CopyToBstr(name, value);
}

HRESULT CKxSketchImage::put_Name(BSTR value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->SetName(*picture, value);
}

HRESULT CKxSketchImage::get_Position(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  ZmGePoint2d origin;
  KX_TRY(KxGetPictureOrigin(*picture, origin));
  return KxMakeTransient(Factory(), key_.path.NetTransform() * origin, result);
}

HRESULT CKxSketchImage::put_Position(Point2d* point) {
  KX_REQUIRE(point, E_INVALIDARG);
  ZmGePoint2d origin;
  KX_TRY(KxReadTransient(point, origin));
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->MovePicture(*picture, origin);
}

HRESULT CKxSketchImage::get_Height(double* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetValue(picture->GetHeight(), value);
}

HRESULT CKxSketchImage::put_Height(double value) {
  KX_REQUIRE(value > 0, E_INVALIDARG);
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->SetHeight(*picture, value);
}

HRESULT CKxSketchImage::get_Width(double* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetValue(picture->GetWidth(), value);
}

HRESULT CKxSketchImage::put_Width(double value) {
  KX_REQUIRE(value > 0, E_INVALIDARG);
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->SetWidth(*picture, value);
}

HRESULT CKxSketchImage::get_ReferencedFileDescriptor(FileDescriptor** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetPictureFileDescriptor(*picture, result);
}

HRESULT CKxSketchImage::get_Transparent(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetFlag(picture->GetTransparencyMode() == 1, value);
}

HRESULT CKxSketchImage::put_Transparent(VARIANT_BOOL value) {
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->SetTransparent(*picture, value != VARIANT_FALSE);
}

HRESULT CKxSketchImage::get_ImageFlag(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  *value = VARIANT_FALSE;
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return KxGetFlag(picture->GetState().showsFrame, value);
}

HRESULT CKxSketchImage::put_ImageFlag(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_ImageFlag(&current));
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxPicture* picture = nullptr;
  IKxSketchImageOperations* service = nullptr;
  KX_TRY(GetPictureAndService(picture, service));
  return service->SetShowsFrame(*picture, value != VARIANT_FALSE);
}

HRESULT CKxSketchImage::get_ContainingSketchBlock(SketchBlock** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return key_.path.empty() ? S_OK : GetOwnerSketch().GetContainingSketchBlock(key_.path, 0, result);
}

HRESULT CKxSketchImage::get_ContainingSketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return GetOwnerSketch().GetContainingSketchBlocks(key_.path, 0, result);
}

HRESULT CKxSketchImage::get_ImageValue1(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  return CComVariant(static_cast<LONG>(picture->GetState().quarterTurns)).Detach(value);
}

HRESULT CKxSketchImage::get_ImageValue2(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxPicture* picture = nullptr;
  KX_TRY(GetItem(picture));
  const RDxPictureState& state = picture->GetState();
  return CComVariant(static_cast<LONG>((state.mirrored ? 1 : 0) | (state.flipped ? 2 : 0)))
      .Detach(value);
}

HRESULT CKxSketchImage::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}

HRESULT CKxSketchImage::ImageOperation1() {
  return Apply(KxImageOperation::kReload);
}

HRESULT CKxSketchImage::ImageOperation2() {
  return Apply(KxImageOperation::kMirror);
}

HRESULT CKxSketchImage::ImageOperation3() {
  return Apply(KxImageOperation::kFlip);
}

HRESULT CKxSketchImage::ImageOperation4() {
  return Apply(KxImageOperation::kTurn);
}

HRESULT CKxSketchImage::ImageOperation5() {
  return Apply(KxImageOperation::kRestoreSize);
}

HRESULT CKxSketchImage::ImageOperation6() {
  return Apply(KxImageOperation::kEmbed);
}
