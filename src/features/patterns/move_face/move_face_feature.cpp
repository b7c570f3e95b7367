#include "features/patterns/move_face/move_face_feature.h"

#include "core/arguments/objects.h"
#include "featsvc/feature_service.h"
#include "paramcore/browser_util.h"

namespace {

using Move = RDxMoveFace;

// The definition of this library behind a client's argument, when it is one in memory.
CKxMoveFaceDefinition* TransientBehind(MoveFaceDefinition* definition) {
  auto* behind = dynamic_cast<CKxMoveFaceDefinition*>(KxObject::From(definition));
  return behind && behind->IsTransient() ? behind : nullptr;
}

}  // namespace

// The feature.

HRESULT CKxMoveFaceFeature::get_Definition(MoveFaceDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxMoveFaceFeature::put_Definition(MoveFaceDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature), E_FAIL);
  KX_REQUIRE(Factory(), E_FAIL);
  CKxMoveFaceDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  const std::optional<int> type = feature->GetValue(Move::kMoveType);
  KX_REQUIRE(type, E_FAIL);
  KX_REQUIRE((*type == 2) == (given->StoredMoveType() == kFreeMoveFace), E_FAIL);
  const std::optional<bool> option = feature->GetValue(Move::kOption);
  KX_REQUIRE(option && *option == given->StoredOption(), E_FAIL);
  KxMoveFaceInputs inputs;
  KX_TRY(given->MakeInputs(inputs));
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetFeatureServiceOfFeature(*this, service)), E_FAIL);
  return service->MoveFaces().RedefineMoveFace(*feature, inputs);
}

// The collection.

HRESULT CKxMoveFaceFeatures::CreateMoveFaceDefinition(IDispatch* faces,
                                                      MoveFaceDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(faces, E_INVALIDARG);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxMoveFaceDefinition> made = KxNew<CKxMoveFaceDefinition>(*this, faces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMoveFaceFeatures::Add(MoveFaceDefinition* definition, MoveFaceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CKxMoveFaceDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  if (given->StoredMoveType() == kFreeMoveFace) {
    // An assembly takes no free moves.
    KX_REQUIRE(factory->DocumentSupport(), E_FAIL);
    KX_REQUIRE(!KxHasInterface29F0D465(factory->DocumentSupport()), E_FAIL);
  }
  KxMoveFaceInputs inputs;
  KX_TRY(given->MakeInputs(inputs));
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureService(service)) && service, E_FAIL);
  RDxFeature* feature = nullptr;
  KX_REQUIRE(SUCCEEDED(service->MoveFaces().CreateMoveFaceFeature(inputs, feature)), E_FAIL);
  return WrapNewFeature(feature, result);
}
