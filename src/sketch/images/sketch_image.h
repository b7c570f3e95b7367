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

  KX_MEMBERS(SketchImageProxy);

 private:
  HRESULT GetPictureAndService(RDxPicture*& picture, IKxSketchImageOperations*& service) const;
  HRESULT Apply(KxImageOperation operation);
};
