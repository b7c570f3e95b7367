// What the host asks of the private factory about tolerance features and datum reference frames.

#include "annotations/gdt/tolerance/datum_reference_frame.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetModelToleranceFeatures(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelToleranceFeatures> features;
  KX_TRY(KxGetModelToleranceFeatures(*this, features));
  return KxHandOut(features, iid, result);
}

HRESULT CCalvoraPvtFactory::GetModelDatumReferenceFrames(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelDatumReferenceFrames> frames;
  KX_TRY(KxGetModelDatumReferenceFrames(*this, frames));
  return KxHandOut(frames, iid, result);
}
