// The collection of each kind of client, direct-edit and finish feature, and those still to come.
// The other families' collections are in the files beside this one, each compiled apart.

#include "features/client/client_features.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/direct/freeform_body/freeform_body_feature.h"
#include "features/direct/simplify/simplify_feature.h"
#include "features/finish/finish/finish_features.h"
#include "features/finish/mark/mark_feature.h"
#include "features/hub/part_features.h"
#include "features/patterns/qstamp/qstamp_feature.h"

HRESULT CKxPartFeatures::get_FreeformFeatures(FreeformFeatures** result) {
  return KxHandOut(GetCollection<CKxFreeformFeatures>(), result);
}

HRESULT CKxPartFeatures::get_DirectEditFeatures(DirectEditFeatures** result) {
  return KxHandOut(GetCollection<CKxDirectEditFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ClientFeatures(ClientFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxClientFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_qStampFeatures(qStamps** result) {
  return KxHandOut(GetCollection<CKxqStamps>(), result);
}

HRESULT CKxPartFeatures::get_MarkFeatures(MarkFeatures** result) {
  return KxHandOut(GetCollection<CKxMarkFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FinishFeatures(FinishFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFinishFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_SimplifyFeatures(SimplifyFeatures** result) {
  return KxHandOut(GetCollection<CKxSimplifyFeatures>(), result);
}
