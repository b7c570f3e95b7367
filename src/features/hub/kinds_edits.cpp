// The makers of the objects of the base features, moves, face edits and the other edit features.

#include "features/hub/feature_maker.h"
#include "features/patterns/base/base_feature.h"
#include "features/patterns/bend_part/bend_part_feature.h"
#include "features/patterns/combine/combine_feature.h"
#include "features/patterns/core_cavity/core_cavity_feature.h"
#include "features/patterns/delete_face/delete_face_feature.h"
#include "features/patterns/move/move_feature.h"
#include "features/patterns/move_face/move_face_feature.h"
#include "features/patterns/qstamp/qstamp_feature.h"
#include "features/patterns/reference/reference_feature.h"
#include "features/patterns/replace_face/replace_face_feature.h"

// Each line forces the whole body of KxMakeFeatureOf to compile for one class, so that class must
// be complete here and constructible from a KxFeatureSubject. Callers see only the declaration in
// feature_makers.h: a class whose maker is instantiated nowhere still compiles at the call and
// fails when the program is linked.
KX_FEATURE_MAKER(CKxBaseFeature);
KX_FEATURE_MAKER(CKxBendPartFeature);
KX_FEATURE_MAKER(CKxCombineFeature);
KX_FEATURE_MAKER(CKxCoreCavityFeature);
KX_FEATURE_MAKER(CKxDeleteFaceFeature);
KX_FEATURE_MAKER(CKxMoveFaceFeature);
KX_FEATURE_MAKER(CKxMoveFeature);
KX_FEATURE_MAKER(CKxqStamp);
KX_FEATURE_MAKER(CKxReferenceFeature);
KX_FEATURE_MAKER(CKxReplaceFaceFeature);
