// The makers of the objects of the sheet-metal features.

#include "features/hub/feature_maker.h"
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

KX_FEATURE_MAKER(CKxBendFeature);
KX_FEATURE_MAKER(CKxContourFlangeFeature);
KX_FEATURE_MAKER(CKxContourRollFeature);
KX_FEATURE_MAKER(CKxCornerChamferFeature);
KX_FEATURE_MAKER(CKxCornerFeature);
KX_FEATURE_MAKER(CKxCornerRoundFeature);
KX_FEATURE_MAKER(CKxCosmeticBendFeature);
KX_FEATURE_MAKER(CKxCutFeature);
KX_FEATURE_MAKER(CKxFaceFeature);
KX_FEATURE_MAKER(CKxFlangeFeature);
KX_FEATURE_MAKER(CKxFoldFeature);
KX_FEATURE_MAKER(CKxHemFeature);
KX_FEATURE_MAKER(CKxLoftedFlangeFeature);
KX_FEATURE_MAKER(CKxPunchToolFeature);
KX_FEATURE_MAKER(CKxRefoldFeature);
KX_FEATURE_MAKER(CKxRipFeature);
KX_FEATURE_MAKER(CKxUnfoldFeature);
