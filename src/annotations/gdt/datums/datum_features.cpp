/*
 * Answers for a datum feature's object by walking the host's own data. Each getter fetches the
 * datum feature again, then reads its label directly, goes through its tolerance feature for the
 * client id and that feature's object, or goes through its name state to the datum for the type.
 * No host pointer is kept between calls, so a feature that has gone shows up as a failure code.
 */
#include "annotations/gdt/datums/datum_features.h"

#include "annotations/gdt/datums/datum_feature_types.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "platform/atl/com_bstr.h"

// Nulls `feature` first, so a failure leaves no stale pointer. A datum feature without a tolerance
// feature is E_FAIL, which lets the callers use the pointer unchecked after success.
HRESULT CKxModelDatumFeature::GetToleranceFeature(DUx3daToleranceFeature*& feature) const {
  feature = nullptr;
  DUx3daDatumFeature* datumFeature = nullptr;
  KX_TRY(GetDatumFeature(datumFeature));
  feature = datumFeature->GetToleranceFeature();
  return feature ? S_OK : E_FAIL;
}

// The tolerance feature's object comes from its own collection, in this object's context.
HRESULT CKxModelDatumFeature::get_ToleranceFeature(ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRefInContext(feature, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumFeature::get_ClientId(BSTR* id) {
  KX_CLEAR_OUT(id);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  return CopyToBstr(feature->GetClientId(), id);
}

HRESULT CKxModelDatumFeature::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxModelDatumFeature::Reserved2(IDispatch** unused) {
  if (unused) {
    *unused = nullptr;
  }
  return KxNotImplemented();
}

HRESULT CKxModelDatumFeature::get_Label(BSTR* label) {
  KX_CLEAR_OUT(label);
  DUx3daDatumFeature* feature = nullptr;
  KX_TRY(GetDatumFeature(feature));
  return CopyToBstr(feature->GetLabel(), label);
}

HRESULT CKxModelDatumFeature::Reserved3() {
  return KxNotImplemented();
}

// The type is its datum's.
HRESULT CKxModelDatumFeature::get_DatumFeatureType(DatumFeatureTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUx3daDatumFeature* feature = nullptr;
  KX_TRY(GetDatumFeature(feature));
  const DUx3daDatumNameState* name = feature->GetNameState();
  const DUx3daDatumCollector* datum = name ? name->GetDatumCollector() : nullptr;
  KX_REQUIRE(datum, E_FAIL);
  // Host type 3, for example, comes out as 0x1D701 + 3 = 0x1D704, while 8 is out of range and
  // gives E_FAIL.
  KX_REQUIRE(Kx3daUtil::ToApiDatumFeatureType(datum->GetDatumFeatureType(), *type), E_FAIL);
  return S_OK;
}

HRESULT KxGetModelDatumFeatures(CCalvoraPvtFactory& factory,
                                CComPtr<CKxModelDatumFeaturesEnumerator>& kept) {
  return factory.PerRepresentation(kept);
}
