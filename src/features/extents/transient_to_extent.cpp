/*
 * Keeps an end, three flags and a direction in plain members with no feature behind them, so a
 * setter changes this object and nothing else. KxMakeTransientToExtent fills a new object through
 * the same setters that a client calls, which is why a value refused there also fails the
 * creation. The ToFace pair and the ToEntity pair share one stored end.
 */
#include "features/extents/transient_to_extent.h"

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/make_object.h"

// There is no feature to name, so the answer is null with success. A caller has to test the
// pointer and not just the HRESULT.
HRESULT CKxTransientToExtent::get_Parent(PartFeature** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientToExtent::get_ToEntity(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // The end is kept as IUnknown, so QueryInterface supplies the IDispatch and adds the reference
  // that the caller releases.
  return entity_ ? entity_->QueryInterface(KX_IID_AND_OUT(result)) : S_OK;
}

HRESULT CKxTransientToExtent::put_ToEntity(IDispatch* entity) {
  // Because null is refused, an end once set can be replaced but not removed.
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"ToEntity", KxArgumentFault::kNotGiven));
  entity_ = entity;
  return S_OK;
}

HRESULT CKxTransientToExtent::get_ToSurface(VARIANT_BOOL* value) {
  return KxGetValue(toSurface_, value);
}

HRESULT CKxTransientToExtent::put_ToSurface(VARIANT_BOOL value) {
  toSurface_ = value;
  return S_OK;
}

HRESULT CKxTransientToExtent::get_TerminationFlag(VARIANT_BOOL* value) {
  return KxGetValue(terminationFlag_, value);
}

HRESULT CKxTransientToExtent::put_TerminationFlag(VARIANT_BOOL value) {
  terminationFlag_ = value;
  return S_OK;
}

HRESULT CKxTransientToExtent::get_Reversed(VARIANT_BOOL* value) {
  return KxGetValue(reversed_, value);
}

HRESULT CKxTransientToExtent::put_Reversed(VARIANT_BOOL value) {
  reversed_ = value;
  return S_OK;
}

HRESULT CKxTransientToExtent::get_Direction(PartFeatureExtentDirectionEnum* value) {
  return KxGetValue(direction_, value);
}

HRESULT CKxTransientToExtent::put_Direction(PartFeatureExtentDirectionEnum value) {
  // Only the listed codes are stored; any other number cast to the enum is refused and direction_
  // keeps its value.
  switch (value) {
    case kDefaultExtentDirection:
    case kReversedExtentDirection:
    case kSymmetricExtentDirection:
      direction_ = value;
      return S_OK;
    default:
      return KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode);
  }
}

HRESULT KxMakeTransientToExtent(KxOwner owner, IUnknown* entity, VARIANT_BOOL toSurface,
                                PartFeatureExtentDirectionEnum direction,
                                PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientToExtent> extent = KxNew<CKxTransientToExtent>(owner);
  KX_REQUIRE(extent, E_OUTOFMEMORY);
  KX_TRY(extent->put_ToSurface(toSurface));
  KX_TRY(extent->put_Direction(direction));
  // The query gives null both for a null entity and for one without IDispatch. put_ToEntity then
  // refuses it, and the half-filled extent is released with result still cleared.
  const CComQIPtr<IDispatch> dispatch(entity);
  KX_TRY(extent->put_ToEntity(dispatch));
  return KxHandOut(extent, result);
}

HRESULT CKxTransientToExtent::get_ToFace(IDispatch** result) {
  return get_ToEntity(result);
}

HRESULT CKxTransientToExtent::put_ToFace(IDispatch* face) {
  return put_ToEntity(face);
}
