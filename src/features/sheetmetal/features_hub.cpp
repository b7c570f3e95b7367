#include "features/sheetmetal/features_hub.h"

#include "features/sheetmetal/bend/bend_feature.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "features/sheetmetal/contour_roll/contour_roll_feature.h"
#include "features/sheetmetal/corner/corner_feature.h"
#include "features/sheetmetal/corner_chamfer/corner_chamfer_feature.h"
#include "features/sheetmetal/corner_round/corner_round_feature.h"
#include "features/sheetmetal/cosmetic_bend/cosmetic_bend_feature.h"
#include "features/sheetmetal/cut/cut_feature.h"
#include "features/sheetmetal/face/face_feature.h"
#include "features/sheetmetal/flange/flange_feature.h"
#include "features/sheetmetal/fold/fold_feature.h"
#include "features/sheetmetal/hem/hem_feature.h"
#include "features/sheetmetal/lofted_flange/lofted_flange_feature.h"
#include "features/sheetmetal/punch_tool/punch_tool_feature.h"
#include "features/sheetmetal/rip/rip_feature.h"
#include "features/sheetmetal/unfold/unfold_feature.h"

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
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCornerFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_BendFeatures(BendFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxBendFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_CutFeatures(CutFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCutFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_HemFeatures(HemFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxHemFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_FoldFeatures(FoldFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxFoldFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_CornerRoundFeatures(CornerRoundFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCornerRoundFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_CornerChamferFeatures(CornerChamferFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCornerChamferFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_FaceFeatures(FaceFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxFaceFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_FlangeFeatures(FlangeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxFlangeFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_ContourFlangeFeatures(ContourFlangeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxContourFlangeFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_PunchToolFeatures(PunchToolFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxPunchToolFeatures>(), result);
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
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxRipFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_ContourRollFeatures(ContourRollFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxContourRollFeatures>(), result);
}

HRESULT CKxSheetMetalFeatures::get_LoftedFlangeFeatures(LoftedFlangeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxLoftedFlangeFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_Item(VARIANT index, PartFeature** result) {
  return Hub().get_Item(index, result);
}

HRESULT CKxFlatPatternFeatures::CreatePath(IDispatch* curve, Path** result) {
  return Hub().CreatePath(curve, result);
}

HRESULT CKxFlatPatternFeatures::get_CornerChamferFeatures(CornerChamferFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCornerChamferFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_CornerRoundFeatures(CornerRoundFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCornerRoundFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_CutFeatures(CutFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCutFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_PunchToolFeatures(PunchToolFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxPunchToolFeatures>(), result);
}

HRESULT CKxFlatPatternFeatures::get_CosmeticBendFeatures(CosmeticBendFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(Hub().GetCollection<CKxCosmeticBendFeatures>(), result);
}
