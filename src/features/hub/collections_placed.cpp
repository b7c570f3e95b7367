// The collection of each kind of the placed features.

#include "features/hub/part_features.h"
#include "features/placed/chamfer/chamfer_feature.h"
#include "features/placed/draft/face_draft_feature.h"
#include "features/placed/fillet/fillet_feature.h"
#include "features/placed/hole/hole_features.h"
#include "features/placed/shell/shell_feature.h"
#include "features/placed/slots/slot_features.h"
#include "features/placed/thread/thread_feature.h"

HRESULT CKxPartFeatures::get_ChamferFeatures(ChamferFeatures** result) {
  return KxHandOut(GetCollection<CKxChamferFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FaceDraftFeatures(FaceDraftFeatures** result) {
  return KxHandOut(GetCollection<CKxFaceDraftFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FilletFeatures(FilletFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFilletFeatures>(), result);
}

HRESULT CKxPartFeatures::get_HoleFeatures(HoleFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxHoleFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ShellFeatures(ShellFeatures** result) {
  return KxHandOut(GetCollection<CKxShellFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ThreadFeatures(ThreadFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxThreadFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SlotFeatures(SlotFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSlotFeatures>(), result);
}
