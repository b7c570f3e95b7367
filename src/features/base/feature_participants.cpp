#include "features/base/feature_participants.h"

#include "apikit/argument_refusal.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "features/base/part_feature_base.h"
#include "idl/components.h"
#include "objpaths/path.h"

HRESULT KxReadOccurrencePaths(ObjectCollection* occurrences,
                              std::vector<RDxOccurrencePath>& paths) {
  KX_REQUIRE(occurrences, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(occurrences->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(occurrences->get_Item(index, &item));
    CComPtr<IKxComponentOccurrence> occurrence;
    KX_REQUIRE(item && SUCCEEDED(item->QueryInterface(KX_IID_AND_OUT(&occurrence))) && occurrence,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"occurrences"));
    FBxPath full;
    KX_TRY(occurrence->GetPath(&full));
    RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(full);
    if (!path.IsValid()) {
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone);
    }
    paths.push_back(std::move(path));
  }
  return S_OK;
}

HRESULT KxMakeOccurrenceCollection(CCalvoraPvtFactory& factory, IUnknown* context,
                                   const std::vector<RDxOccurrencePath>& paths,
                                   ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<IUnknown>> objects;
  for (const RDxOccurrencePath& path : paths) {
    FBxPath full;
    KX_TRY(KxCombineObjectPath(context, path, full));
    KX_REQUIRE(!full.IsNull(), E_FAIL);
    CComPtr<IUnknown> occurrence;
    KX_TRY(KxGetOccurrenceAtPath(full, KX_IID_AND_OUT(&occurrence)));
    objects.push_back(occurrence);
  }
  return factory.MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT KxGetAffectedOccurrences(CKxPartFeatureBase& feature, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(feature.IsAssemblyFeature(), E_NOTIMPL);
  auto* participants = dynamic_cast<KxAssemblyParticipants*>(&feature);
  KX_REQUIRE(participants && feature.Factory(), E_FAIL);
  std::vector<RDxOccurrencePath> paths;
  KX_TRY(participants->GetParticipantPaths(paths));
  return KxMakeOccurrenceCollection(*feature.Factory(), feature.Occurrence(), paths, result);
}

HRESULT KxSetAffectedOccurrences(CKxPartFeatureBase& feature, ObjectCollection* occurrences) {
  KX_REQUIRE(feature.IsAssemblyFeature(), E_NOTIMPL);
  auto* participants = dynamic_cast<KxAssemblyParticipants*>(&feature);
  KX_REQUIRE(participants, E_FAIL);
  std::vector<RDxOccurrencePath> paths;
  KX_TRY(KxReadOccurrencePaths(occurrences, paths));
  KX_REQUIRE(!paths.empty(), KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kEmpty));
  return participants->SetParticipantPaths(paths);
}
