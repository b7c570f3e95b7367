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

  KX_MEMBERS(SketchImage);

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
