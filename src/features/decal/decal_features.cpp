#include "features/decal/decal_features.h"

#include "core/not_yet_available.h"
#include "features/decal/decal_feature.h"

// The image's picture, the tangency test and the creation wait for sketch images.
HRESULT CKxDecalFeatures::AddDecal(SketchImage* image, IDispatch* face, VARIANT_BOOL, VARIANT_BOOL,
                                   DecalFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(image && face, E_INVALIDARG);
  MIxFACE entity;
  KX_TRY(KxReadDecalFace(face, entity));
  return KxNotYetAvailable("sketch relations");
}
