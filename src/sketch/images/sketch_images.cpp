/*
 * Adds pictures to a sketch and lists the ones it shows, for planar and drawing sketches alike.
 * Both paths first need the owner's internal sketch and fail without it. Both deal in references
 * made of a path and a picture, which GetSketchImageObject turns into objects, so a picture just
 * added and the same one listed later go through one cache.
 */
#include "sketch/images/sketch_images.h"

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "sketch/base/sketch_argument.h"

template <class Image>
HRESULT KxSketchImagesOf<Image>::Add(BSTR fileName, IDispatch* position, VARIANT_BOOL link,
                                     SketchImage** result) {
  // The arguments are checked before anything is written, and each refusal names its argument.
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"result", KxArgumentFault::kNullPointer));
  KX_TRY(KxRequireGiven({{position, L"position"}}));
  KX_CLEAR_OUT(result);
  ZmGePoint2d corner;
  KX_TRY(KxExplainTransientRead(position, KxReadTransient(position, corner), L"position"));
  RDxPlanarSketch* sketch = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketchService(service));

  RDxPicture* picture = nullptr;
  // A null BSTR is a valid empty string, so it is passed as empty text and not as a null pointer.
  KX_TRY(service->Images().AddPicture(*sketch, fileName ? fileName : L"", corner,
                                      link != VARIANT_FALSE, picture));
  // The empty path marks a picture that lies in the sketch itself, not in a block.
  return GetSketchImageObject({{}, picture}, KX_IID_AND_OUT(result));
}

template <class Image>
HRESULT KxSketchImagesOf<Image>::ListItems(typename KxSketchImagesOf::Entries& pictures) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  const auto list = [](const RDxPlanarSketch& shown) {
    return shown.Dependents().Items<RDxPicture>();
  };
  // The image type makes this choice at compile time through its kThroughBlocks constant.
  if constexpr (Image::kThroughBlocks) {
    pictures = KxListSketchOccItems(*sketch, list);
  } else {
    pictures.clear();
    for (RDxPicture* picture : list(*sketch)) {
      pictures.push_back({{}, picture});
    }
  }
  return S_OK;
}

// The members above are defined only here, so an image type needs its own instantiation line to
// link.
template class KxSketchImagesOf<CKxSketchImage>;
template class KxSketchImagesOf<CKxDrawingSketchImage>;
