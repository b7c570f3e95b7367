// The collection of each kind of the surface features.

#include "features/hub/part_features.h"
#include "features/surfaces/boundary_patch/boundary_patch_feature.h"
#include "features/surfaces/extend/extend_feature.h"
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/freeform/freeform_feature.h"
#include "features/surfaces/knit/knit_feature.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "features/surfaces/ruled_surface/ruled_surface_feature.h"
#include "features/surfaces/sculpt/sculpt_feature.h"
#include "features/surfaces/split/split_feature.h"
#include "features/surfaces/thicken/thicken_feature.h"
#include "features/surfaces/trim/trim_feature.h"
#include "features/surfaces/unwrap/unwrap_feature.h"

HRESULT CKxPartFeatures::get_KnitFeatures(KnitFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxKnitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BoundaryPatchFeatures(BoundaryPatchFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxBoundaryPatchFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RuledSurfaceFeatures(RuledSurfaceFeatures** result) {
  return KxHandOut(GetCollection<CKxRuledSurfaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SplitFeatures(SplitFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSplitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ThickenFeatures(ThickenFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxThickenFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SculptFeatures(SculptFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSculptFeatures>(), result);
}

HRESULT CKxPartFeatures::get_TrimFeatures(TrimFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxTrimFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ExtendFeatures(ExtendFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxExtendFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_UnwrapFeatures(UnwrapFeatures** result) {
  return KxHandOut(GetCollection<CKxUnwrapFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SkaldFreeformFeatures(SkaldFreeformFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSkaldFreeformFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MidSurfaceFeatures(MidSurfaceFeatures** result) {
  return KxHandOut(GetCollection<CKxMidSurfaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FaceOffsetFeatures(FaceOffsetFeatures** result) {
  return KxHandOut(GetCollection<CKxFaceOffsetFeatures>(), result);
}
