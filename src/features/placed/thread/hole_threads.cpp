#include "features/placed/thread/hole_threads.h"

#include "core/arguments/objects.h"
#include "features/base/part_feature_base.h"

HRESULT KxGetHoleThreadInfo(CKxPartFeatureBase& hole, KxKindChild<CKxThreadInfoBase>& cache,
                            IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(hole.GetFeature(feature));
  const RDxThreadAttribute* attribute = KxFindAttribute<RDxThreadAttribute>(feature);
  if (!attribute) {
    return S_FALSE;
  }
  const bool straight = KxIsA<RDxAnsiThreadAttribute>(attribute);
  KX_REQUIRE(straight || KxIsA<RDxNptThreadAttribute>(attribute), E_FAIL);
  CComPtr<CKxThreadInfoBase> object;
  KX_TRY(cache.GetOfType(
      straight ? kHoleTapInfoObject : kTaperedThreadInfoObject,
      [&](CComPtr<CKxThreadInfoBase>& made) {
        made = straight
                   ? CComPtr<CKxThreadInfoBase>(
                         KxNew<CKxStandardThreadInfo>(KxFeatureOwner(hole), true))
                   : CComPtr<CKxThreadInfoBase>(KxNew<CKxTaperedThreadInfo>(KxFeatureOwner(hole)));
        return S_OK;
      },
      object));
  return object->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT KxReadHoleThread(IUnknown* info, NMxThreadInfo*& record) {
  record = nullptr;
  KX_REQUIRE(info, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<HoleTapInfo>(info) || KxAnswersAny<TaperedThreadInfo>(info), E_FAIL);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(info), E_FAIL);
  // Only this library's thread information holds a thread record.
  CKxThreadInfoBase* given = CKxThreadInfoBase::From(info);
  KX_REQUIRE(given, E_INVALIDARG);
  NMxThreadInfo* found = given->GetThreadRecord();
  KX_REQUIRE(found && found->isInternal(), E_INVALIDARG);
  record = found;
  return S_OK;
}
