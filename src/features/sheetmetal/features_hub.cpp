#include "features/sheetmetal/features_hub.h"

#include "core/not_yet_available.h"
#include "features/sheetmetal/contour_roll/contour_roll_feature.h"
#include "features/sheetmetal/cosmetic_bend/cosmetic_bend_feature.h"
#include "features/sheetmetal/cut/cut_feature.h"
#include "features/sheetmetal/face/face_feature.h"
#include "features/sheetmetal/unfold/unfold_feature.h"

namespace {

// A collection of a kind that is not built yet.
template <class Interface>
HRESULT AwaitKind(Interface** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("sheet metal");
}

}  // namespace

HRESULT CKxSheetMetalFeatures::get_Item(VARIANT index, PartFeature** result) {
  return Hub().get_Item(index, result);
}

HRESULT CKxSheetMetalFeatures::CreatePath(IDispatch* curve, Path** result) {
  return Hub().CreatePath(curve, result);
}

HRESULT CKxSheetMetalFeatures::CreatePathFromEntities(ObjectCollection* curves, Path** result) {
  return Hub().CreatePathFromEntities(curves, result);
}

HRESULT CKxSheetMetalFeatures::get_CornerFeatures(CornerFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_BendFeatures(BendFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_CutFeatures(CutFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCutFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_HemFeatures(HemFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_FoldFeatures(FoldFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_CornerRoundFeatures(CornerRoundFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_CornerChamferFeatures(CornerChamferFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_FaceFeatures(FaceFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxFaceFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_FlangeFeatures(FlangeFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_ContourFlangeFeatures(ContourFlangeFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_PunchToolFeatures(PunchToolFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_RefoldFeatures(RefoldFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxRefoldFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_UnfoldFeatures(UnfoldFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxUnfoldFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_RipFeatures(RipFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxSheetMetalFeatures::get_ContourRollFeatures(ContourRollFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxContourRollFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_LoftedFlangeFeatures(LoftedFlangeFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxFlatPatternFeatures::get_Item(VARIANT index, PartFeature** result) {
  return Hub().get_Item(index, result);
}

HRESULT CKxFlatPatternFeatures::CreatePath(IDispatch* curve, Path** result) {
  return Hub().CreatePath(curve, result);
}

HRESULT CKxFlatPatternFeatures::get_CornerChamferFeatures(CornerChamferFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxFlatPatternFeatures::get_CornerRoundFeatures(CornerRoundFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxFlatPatternFeatures::get_CutFeatures(CutFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCutFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_PunchToolFeatures(PunchToolFeatures** result) {
  return AwaitKind(result);
}

HRESULT CKxFlatPatternFeatures::get_CosmeticBendFeatures(CosmeticBendFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCosmeticBendFeatures>(), result);
}
