#pragma once

#include "core/automation.h"
#include "core/node_object.h"
#include "dsgmodel/sketch/picture.h"
#include "idl/sketch/images.h"
#include "sketch/base/occ_item_key.h"
#include "sketchsvc/image_operations.h"

class CKxDrawingSketchImage;
class CKxSketchBase;
template <class Image>
class KxSketchImagesOf;
using CKxDrawingSketchImages = KxSketchImagesOf<CKxDrawingSketchImage>;

// A picture of a drawing sketch, which lies in no block and is seen through no occurrence. Of
// the edits, it offers those that a drawing's pictures have: reloading, moving and sizing.
class CKxDrawingSketchImage final : public KxAutomation<KxNodeObject, SketchImage> {
 public:
  static constexpr bool kThroughBlocks = false;

  CKxDrawingSketchImage(CKxDrawingSketchImages& owner, const KxSketchOccItemRef& key,
                        IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override { return kSketchImageObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_BoundaryGeometry(SketchEntitiesEnumerator** result) override;
  HRESULT ImageOperation1() override;
  HRESULT get_LinkedToFile(VARIANT_BOOL* value) override;
  HRESULT ImageOperation2() override { return KxNotImplemented(); }
  HRESULT ImageOperation3() override { return KxNotImplemented(); }
  HRESULT get_Name(BSTR* value) override;
  HRESULT put_Name(BSTR) override { return KxNotImplemented(); }
  HRESULT get_Position(Point2d** result) override;
  HRESULT put_Position(Point2d* point) override;
  HRESULT get_Height(double* value) override;
  HRESULT put_Height(double value) override;
  HRESULT get_Width(double* value) override;
  HRESULT put_Width(double value) override;
  HRESULT get_ReferencedFileDescriptor(FileDescriptor** result) override;
  HRESULT ImageOperation4() override { return KxNotImplemented(); }
  HRESULT ImageOperation5() override { return KxNotImplemented(); }
  HRESULT get_Transparent(VARIANT_BOOL*) override { return KxNotImplemented(); }
  HRESULT put_Transparent(VARIANT_BOOL) override { return KxNotImplemented(); }
  HRESULT ImageOperation6() override { return KxNotImplemented(); }
  HRESULT get_ImageFlag(VARIANT_BOOL*) override { return KxNotImplemented(); }
  HRESULT put_ImageFlag(VARIANT_BOOL) override { return KxNotImplemented(); }
  HRESULT get_ContainingSketchBlock(SketchBlock**) override { return KxNotImplemented(); }
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator**) override {
    return KxNotImplemented();
  }
  HRESULT get_ImageValue1(VARIANT*) override { return KxNotImplemented(); }
  HRESULT get_ImageValue2(VARIANT*) override { return KxNotImplemented(); }

 private:
  CKxSketchBase& GetOwnerSketch() const;
  // E_FAIL while the picture, or the document's service, is gone.
  HRESULT GetPictureAndService(RDxPicture*& picture, IKxSketchImageOperations*& service) const;
  // The size of a picture, which must not be negative.
  HRESULT GetSize(double& width, double& height) const;
  using SizeSetter = HRESULT (IKxSketchImageOperations::*)(RDxPicture&, double);
  // Gives the picture a new width or height; E_FAIL when the host refuses it.
  HRESULT Resize(SizeSetter setter, double value) const;
};
