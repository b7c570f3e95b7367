#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "sketch/base/sketch_base.h"
#include "sketch/images/drawing_sketch_image.h"
#include "sketch/images/sketch_image.h"

// The pictures of a sketch. Those of a planar sketch or a block definition include the ones in the
// blocks that it shows; a drawing sketch shows its own alone.
template <class Image>
class KxSketchImagesOf final
    : public KxCollection<KxAutomation<KxObject, SketchImages>, SketchImage, KxSketchOccItemRef> {
 public:
  explicit KxSketchImagesOf(CKxSketchBase& sketch) : KxSketchImagesOf::KxCollection(&sketch) {}

  LONG TypeCode() const override { return kSketchImagesObject; }

  HRESULT Add(BSTR fileName, IDispatch* position, VARIANT_BOOL link, SketchImage** result) override;

  CKxSketchBase& GetOwnerSketch() const { return this->template OwnerAs<CKxSketchBase>(); }

  // E_INVALIDARG for a picture that is gone.
  HRESULT GetSketchImageObject(const KxSketchOccItemRef& picture, REFIID iid, void** result) {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(picture.Get<RDxPicture>(), E_INVALIDARG);
    return KxHandOut(images_.GetOrCreate(picture, *this, picture, GetOwnerSketch().Occurrence()),
                     iid, result);
  }

  // The same, among the pictures of `sketch`.
  static HRESULT WrapIn(CKxSketchBase& sketch, const KxSketchOccItemRef& picture, REFIID iid,
                        void** result) {
    KX_CLEAR_OUT(result);
    const CComPtr<KxSketchImagesOf> images = sketch.Child<KxSketchImagesOf>();
    KX_REQUIRE(images, E_OUTOFMEMORY);
    return images->GetSketchImageObject(picture, iid, result);
  }

 private:
  HRESULT ListItems(typename KxSketchImagesOf::Entries& pictures) override;

  HRESULT WrapItem(const KxSketchOccItemRef& picture, SketchImage** result) override {
    return GetSketchImageObject(picture, KX_IID_AND_OUT(result));
  }

  KxItemNames NamesOf(const KxSketchOccItemRef& picture) override {
    const auto* found = picture.Get<RDxPicture>();
    return found ? KxItemNames{found->GetState().name} : KxItemNames{};
  }

  KxCache<KxSketchOccItemRef, Image> images_;
};

using CKxSketchImages = KxSketchImagesOf<CKxSketchImage>;
using CKxDrawingSketchImages = KxSketchImagesOf<CKxDrawingSketchImage>;
