// The makers of the objects of the placed features.

#include "features/hub/feature_maker.h"
#include "features/placed/chamfer/chamfer_feature.h"
#include "features/placed/draft/face_draft_feature.h"
#include "features/placed/fillet/fillet_feature.h"
#include "features/placed/hole/hole_feature.h"
#include "features/placed/shell/shell_feature.h"
#include "features/placed/slots/slot_feature.h"
#include "features/placed/thread/thread_feature.h"

// A class belongs in one list of makers only. Two explicit instantiation definitions of the same
// maker in one program break a rule of the language, and the compiler, which sees one file at a
// time, need not report it.
KX_FEATURE_MAKER(CKxChamferFeature);
KX_FEATURE_MAKER(CKxFaceDraftFeature);
KX_FEATURE_MAKER(CKxFilletFeature);
KX_FEATURE_MAKER(CKxHoleFeature);
KX_FEATURE_MAKER(CKxShellFeature);
KX_FEATURE_MAKER(CKxSlotFeature);
KX_FEATURE_MAKER(CKxThreadFeature);
