// The makers of the objects of the sheet-metal faces, flanges, hems, folds and bends.

#include "features/hub/feature_maker.h"
#include "features/sheetmetal/bend/bend_feature.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "features/sheetmetal/contour_roll/contour_roll_feature.h"
#include "features/sheetmetal/face/face_feature.h"
#include "features/sheetmetal/flange/flange_feature.h"
#include "features/sheetmetal/fold/fold_feature.h"
#include "features/sheetmetal/hem/hem_feature.h"
#include "features/sheetmetal/lofted_flange/lofted_flange_feature.h"

// These are explicit instantiation definitions, so the makers are emitted here even though nothing
// in this file calls them. A new class needs both its header above and its line here, since a
// forward declaration is not enough to construct it.
KX_FEATURE_MAKER(CKxBendFeature);
KX_FEATURE_MAKER(CKxContourFlangeFeature);
KX_FEATURE_MAKER(CKxContourRollFeature);
KX_FEATURE_MAKER(CKxFaceFeature);
KX_FEATURE_MAKER(CKxFlangeFeature);
KX_FEATURE_MAKER(CKxFoldFeature);
KX_FEATURE_MAKER(CKxHemFeature);
KX_FEATURE_MAKER(CKxLoftedFlangeFeature);
