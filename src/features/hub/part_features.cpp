/*
 * Serves as the hub that turns a part's feature nodes and path loops into automation objects.
 * Requests for a feature object run through GetOrCreateFeatureObject, which looks in the cache
 * first and makes an object only when none there fits; paths go the same way through their own
 * cache. In a sheet-metal part, queries for certain interfaces are answered by another collection
 * in the hub's place, chosen by the representation noted at construction.
 */
#include "features/hub/part_features.h"

#include "apikit/argument_refusal.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/feature_templates.h"
#include "features/hub/feature_kinds.h"
#include "features/sheetmetal/features_hub.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"

namespace {

constexpr IID kSheetMetalFeaturesId = KxGuid("41ADE507-16D9-4103-BD0C-FA1C196B9DAA");
constexpr IID kFlatPatternFeaturesId = KxGuid("75A1BC5F-78FC-4E62-99C7-623813E36C43");

// What the sheet-metal collections answer in the hub's place.
bool IsAggregatedInterface(REFIID iid) {
  // IUnknown is not among these, so a query for it reaches the hub's own base class even in a
  // sheet-metal part.
  return iid == IidOf<IDispatch>() || iid == IidOf<PartFeatures>() ||
         iid == kSheetMetalFeaturesId || iid == kFlatPatternFeaturesId;
}

}  // namespace

// The representation is read once, here, and decides for the hub's whole life which sheet-metal
// collection answers for it. The hub must therefore be built while the intended representation is
// the current one.
CKxPartFeatures::CKxPartFeatures(CCalvoraPvtFactory& factory)
    : KxFeatureList(factory), lists_(factory), representation_(UTxUtil::GetPartRepID()) {}

CKxPartFeatures::~CKxPartFeatures() = default;

HRESULT CKxPartFeatures::GetOrCreateFeatureObject(RDxNode* feature, IKxComponentOccurrence* context,
                                                  CComPtr<CKxPartFeatureBase>& object) {
  object.Release();
  KX_REQUIRE(feature, E_INVALIDARG);
  // The node is replaced before the key is built, so nodes that are served by the same one share a
  // cache entry. The null check has to come first.
  feature = KxFeatureNodeToServe(feature);
  // The occurrence is part of the key: one feature seen through two occurrences gets two objects,
  // and a null context is a third, separate entry.
  const KxRefContextKey key = {feature, context};
  // A cached object that no longer fits its feature is passed over, and a new one is made and
  // inserted under the same key.
  if (const auto cached = features_.Find(key); cached && cached->FitsFeature()) {
    object = cached;
    return S_OK;
  }
  KX_TRY(KxMakeFeatureObject({*this, *feature, context}, object));
  return features_.Insert(key, object) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxPartFeatures::GetFeatureObject(RDxNode* feature, IKxComponentOccurrence* context,
                                          REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPartFeatureBase> object;
  KX_TRY(GetOrCreateFeatureObject(feature, context, object));
  return KxHandOut(object, iid, result);
}

// Only a part lends one: the hub that an assembly's factory keeps as well reads what it lists and
// edits none of it.
HRESULT CKxPartFeatures::GetFeatureCreator(IKxFeatureCreator*& creator) {
  // The creator comes back as a borrowed raw pointer, so callers use it and do not release it.
  return KxExplainFailure(
      Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator),
      L"the document is no part, and only a part's features are edited this way");
}

HRESULT CKxPartFeatures::get_BaseFeature(NonParametricBaseFeature** result) {
  KX_CLEAR_OUT(result);
  RDxNodes features;
  KX_TRY(lists_.CollectPartFeaturesOfType(RDxBase::g_guid, features));
  // S_FALSE is a success code, so a caller that tests with SUCCEEDED must also check the pointer,
  // which is null here.
  KX_REQUIRE(!features.empty(), S_FALSE);
  return GetFeatureObject(features.front(), nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPartFeatures::CreatePath(IDispatch* curve, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"curve", KxArgumentFault::kNotGiven));
  RDxLoop3* loop = nullptr;
  KX_TRY(KxCreatePathFromCurve(*Factory(), curve, loop));
  return GetPathObject(loop, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPartFeatures::CreatePathFromEntities(ObjectCollection* curves, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(curves, KxRefuseArgument(E_INVALIDARG, L"curves", KxArgumentFault::kNotGiven));
  RDxLoop3* loop = nullptr;
  KX_TRY(KxCreatePathFromCurves(*Factory(), *curves, loop));
  return GetPathObject(loop, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPartFeatures::GetOrCreatePathObject(RSeIDed* path, IKxComponentOccurrence* context,
                                               CComPtr<CKxPath>& object) {
  return paths_.GetOrCreate(*this, path, context, object);
}

HRESULT CKxPartFeatures::GetPathObject(RSeIDed* path, IKxComponentOccurrence* context, REFIID iid,
                                       void** result) {
  return paths_.Get(*this, path, context, iid, result);
}

HRESULT CKxPartFeatures::InternalQueryInterface(REFIID iid, void** result) {
  // The interface is tested first, so the document is asked for its subtype only when the answer
  // matters. For example, a query for PartFeatures with representation_ equal to kNoPartRepID goes
  // to CKxSheetMetalFeatures; in an ordinary part it falls through to the list.
  if (IsAggregatedInterface(iid) && IsSheetMetalPart()) {
    // The flat pattern is the part in a representation of its own.
    if (representation_ != kNoPartRepID) {
      return KxHandOut(GetCollection<CKxFlatPatternFeatures>(), iid, result);
    }
    return KxHandOut(GetCollection<CKxSheetMetalFeatures>(), iid, result);
  }
  return KxFeatureList::InternalQueryInterface(iid, result);
}

HRESULT CKxPartFeatures::ListItems(RDxNodes& features) {
  // Whatever the reason for a failure, callers see E_FAIL.
  return SUCCEEDED(lists_.CollectFragmentFeaturesOfType(kAllFeatureKinds, features)) ? S_OK
                                                                                     : E_FAIL;
}

HRESULT CKxPartFeatures::WrapItem(RDxNode* const& feature, PartFeature** result) {
  return GetFeatureObject(feature, nullptr, KX_IID_AND_OUT(result));
}

bool CKxPartFeatures::IsSheetMetalPart() {
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  GUID subType = {};
  // A missing document or a failed GetSubType counts as not sheet metal, and the comparison is
  // then never reached.
  return document && SUCCEEDED(document->GetSubType(&subType)) && subType == kSheetMetalSubType;
}
