#pragma once

#include "dsgmodel/sketch/picture.h"
#include "idl/sketch/images.h"
#include "sketch/base/occ_item_object.h"
#include "sketchsvc/image_operations.h"

class CKxSketchImage;
template <class Image>
class KxSketchImagesOf;
using CKxSketchImages = KxSketchImagesOf<CKxSketchImage>;

// A picture of a planar sketch or a block definition, seen at the end of one path of blocks,
// directly or through an occurrence.
class CKxSketchImage final
    : public KxSketchOccItemObject<SketchImage, SketchImageProxy, RDxPicture, CKxSketchImages> {
 public:
  using KxSketchOccItemObject::KxSketchOccItemObject;

  static constexpr bool kThroughBlocks = true;

  LONG TypeCode() const override { return kSketchImageObject; }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_BoundaryGeometry(SketchEntitiesEnumerator** result) override;
  HRESULT ImageOperation1() override { return Apply(KxImageOperation::kReload); }
  HRESULT get_LinkedToFile(VARIANT_BOOL* value) override;
  HRESULT ImageOperation2() override { return Apply(KxImageOperation::kMirror); }
  HRESULT ImageOperation3() override { return Apply(KxImageOperation::kFlip); }
  HRESULT get_Name(BSTR* value) override;
  HRESULT put_Name(BSTR value) override;
  HRESULT get_Position(Point2d** result) override;
  HRESULT put_Position(Point2d* point) override;
  HRESULT get_Height(double* value) override;
  HRESULT put_Height(double value) override;
  HRESULT get_Width(double* value) override;
  HRESULT put_Width(double value) override;
  HRESULT get_ReferencedFileDescriptor(FileDescriptor** result) override;
  HRESULT ImageOperation4() override { return Apply(KxImageOperation::kTurn); }
  HRESULT ImageOperation5() override { return Apply(KxImageOperation::kRestoreSize); }
  HRESULT get_Transparent(VARIANT_BOOL* value) override;
  HRESULT put_Transparent(VARIANT_BOOL value) override;
  HRESULT ImageOperation6() override { return Apply(KxImageOperation::kEmbed); }
  HRESULT get_ImageFlag(VARIANT_BOOL* value) override;
  HRESULT put_ImageFlag(VARIANT_BOOL value) override;
  HRESULT get_ContainingSketchBlock(SketchBlock** result) override;
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator** result) override;
  HRESULT get_ImageValue1(VARIANT* value) override;
  HRESULT get_ImageValue2(VARIANT* value) override;

 private:
  HRESULT GetPictureAndService(RDxPicture*& picture, IKxSketchImageOperations*& service) const;
  HRESULT Apply(KxImageOperation operation);
};
