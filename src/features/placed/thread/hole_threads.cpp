/*
 * Carries thread information between a hole and a client in both directions. Reading finds the
 * thread attribute of the hole and wraps it in an object of the matching kind, kept in the
 * caller's cache; taking checks a client's object step by step until a record of an internal
 * thread is left.
 */
#include "features/placed/thread/hole_threads.h"

#include <string_view>

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "features/base/part_feature_base.h"

HRESULT KxGetHoleThreadInfo(CKxPartFeatureBase& hole, KxKindChild<CKxThreadInfoBase>& cache,
                            IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(hole.GetFeature(feature));
  // The attribute is looked up on each call, before the cache, so an object kept from earlier is
  // not handed out after the thread is gone.
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  if (!attribute) {
    return S_FALSE;
  }
  const bool straight = KxIsA<RDxAnsiThreadAttribute>(attribute);
  KX_REQUIRE(straight || KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  CComPtr<CKxThreadInfoBase> object;
  // The type code is the key of the cache. A hole that changes from a straight to a tapered thread
  // asks under the other code, and the function below makes the new object.
  KX_TRY(cache.GetOfType(
      straight ? kHoleTapInfoObject : kTaperedThreadInfoObject,
      [&](CComPtr<CKxThreadInfoBase>& made) {
        // `true` marks the information as a hole's tap, without which it would not answer to
        // HoleTapInfo.
        made = straight
                   ? CComPtr<CKxThreadInfoBase>(
                         KxNew<CKxStandardThreadInfo>(KxFeatureOwner(hole), true))
                   : CComPtr<CKxThreadInfoBase>(KxNew<CKxTaperedThreadInfo>(KxFeatureOwner(hole)));
        return S_OK;
      },
      object));
  return object->QueryInterface(KX_IID_AND_OUT(result));
}

namespace {

constexpr std::wstring_view kThreadInfo = L"ThreadInfo";

}  // namespace

// `record` is null unless the call succeeds. It is borrowed from the object behind `info`, so the
// caller must not delete it and must keep `info` while using it.
HRESULT KxReadHoleThread(IUnknown* info, NMxThreadInfo*& record) {
  record = nullptr;
  if (!info) {
    return KxRefuseArgument(E_INVALIDARG, kThreadInfo, KxArgumentFault::kNotGiven);
  }
  if (!KxAnswersAny<HoleTapInfo, TaperedThreadInfo>(info) ||
      !KxAnswersAny<_IKxObjectSupport>(info)) {
    return KxRefuseArgument(E_FAIL, kThreadInfo, KxArgumentFault::kWrongKind,
                            L"a tap or a tapered thread");
  }
  // Only this library's thread information holds a thread record.
  CKxThreadInfoBase* given = CKxThreadInfoBase::From(info);
  NMxThreadInfo* found = given ? given->GetThreadRecord() : nullptr;
  // An external thread has a record as well, but it belongs on a shaft and cannot be the tap of a
  // hole.
  if (!found || !found->isInternal()) {
    return KxRefuseArgument(E_INVALIDARG, kThreadInfo, KxArgumentFault::kWrongKind,
                            L"an internal thread");
  }
  record = found;
  return S_OK;
}
