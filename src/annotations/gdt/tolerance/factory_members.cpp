// What the host asks of the private factory about tolerance features and datum reference frames.

#include "annotations/gdt/tolerance/datum_reference_frame.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetModelToleranceFeatures(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelToleranceFeatures> features = KxGetModelToleranceFeatures(*this);
  KX_REQUIRE(features, E_FAIL);
  return KxHandOut(features, iid, result);
}

HRESULT CCalvoraPvtFactory::GetModelDatumReferenceFrames(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelDatumReferenceFrames> frames = KxGetModelDatumReferenceFrames(*this);
  KX_REQUIRE(frames, E_FAIL);
  return KxHandOut(frames, iid, result);
}
