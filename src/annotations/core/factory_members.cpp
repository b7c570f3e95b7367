// What the host asks of the private factory about 3D annotations.

#include "annotations/core/hub.h"
#include "annotations/core/waiting.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetModelAnnotations(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelAnnotations> annotations = KxGetModelAnnotations(*this);
  KX_REQUIRE(annotations, E_FAIL);
  return KxHandOut(annotations, iid, result);
}

HRESULT CCalvoraPvtFactory::GetAnnotationPlanes(REFIID, void** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kAnnotationPlanes);
}
