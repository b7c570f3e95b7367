// The makers of the objects of the sheet-metal corners, cuts, rips, punches and unfolds.

#include "features/hub/feature_maker.h"
#include "features/sheetmetal/corner/corner_feature.h"
#include "features/sheetmetal/corner_chamfer/corner_chamfer_feature.h"
#include "features/sheetmetal/corner_round/corner_round_feature.h"
#include "features/sheetmetal/cosmetic_bend/cosmetic_bend_feature.h"
#include "features/sheetmetal/cut/cut_feature.h"
#include "features/sheetmetal/punch_tool/punch_tool_feature.h"
#include "features/sheetmetal/rip/rip_feature.h"
#include "features/sheetmetal/unfold/unfold_feature.h"

KX_FEATURE_MAKER(CKxCornerChamferFeature);
KX_FEATURE_MAKER(CKxCornerFeature);
KX_FEATURE_MAKER(CKxCornerRoundFeature);
KX_FEATURE_MAKER(CKxCosmeticBendFeature);
KX_FEATURE_MAKER(CKxCutFeature);
KX_FEATURE_MAKER(CKxPunchToolFeature);
// No header above is named after this class, so its definition arrives through one that seems to
// serve another class. Before an include is removed from this file, check this line as well as the
// class that the header is named for.
KX_FEATURE_MAKER(CKxRefoldFeature);
KX_FEATURE_MAKER(CKxRipFeature);
KX_FEATURE_MAKER(CKxUnfoldFeature);
