/*
 * Gives out and replaces the definition of an existing face move, and turns a definition in memory
 * into a new feature. A client gets such a definition from CreateMoveFaceDefinition, fills it, and
 * hands it to Add or to the feature's definition property. Both paths find the library's object
 * behind the interface, check its move type against the target, resolve its picks with MakeInputs,
 * and leave the change of the model to the feature service.
 */
#include "features/patterns/move_face/move_face_feature.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "core/explained_refusal.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "paramcore/browser_util.h"

namespace {

using Move = RDxMoveFace;

// The definition of this library behind a client's argument, when it is one in memory.
CKxMoveFaceDefinition* TransientBehind(MoveFaceDefinition* definition) {
  // The live definition of a feature gives null here, just as an object of another class does, so
  // callers need a single test for null.
  auto* behind = dynamic_cast<CKxMoveFaceDefinition*>(KxObject::From(definition));
  return behind && behind->IsTransient() ? behind : nullptr;
}

}  // namespace

// The feature.

HRESULT KxMoveFaceReading::GetDefinition(CKxPartFeatureBase& move,
                                         KxChild<CKxMoveFaceDefinition>& kept,
                                         MoveFaceDefinition** definition) {
  return KxHandOut(kept.GetOrCreate(move), definition);
}

// A move may not change into a free move or out of one, nor change its option.
HRESULT KxMoveFaceReading::PutDefinition(CKxPartFeatureBase& move, MoveFaceDefinition* definition) {
  CKxMoveFaceDefinition* given = TransientBehind(definition);
  KX_TRY(KxRequireClientsDefinition(definition, given != nullptr, E_FAIL, L"Definition"));
  RDxFeature* feature = nullptr;
  KX_TRY(move.GetFeature(feature));
  // An assembly's primitive has no place in the browser: the marker gates its feature alone.
  KX_REQUIRE(move.IsAssemblyFeature() || !RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature), E_FAIL);
  KX_REQUIRE(move.Factory(), E_FAIL);
  const std::optional<int> type = feature->GetValue(Move::kMoveType);
  KX_REQUIRE(type, E_FAIL);
  // Both sides must agree on being a free move. A stored type of 2 with a planar definition given
  // is true == false and fails; a change between the two other kinds is false == false and passes.
  KX_REQUIRE((*type == 2) == (given->StoredMoveType() == kFreeMoveFace), E_FAIL);
  const std::optional<bool> option = feature->GetValue(Move::kOption);
  KX_REQUIRE(option && *option == given->StoredOption(), E_FAIL);
  KxMoveFaceInputs inputs;
  // The picks are resolved after the checks on type and option, so a definition that cannot fit
  // this feature fails before its picks are looked at.
  KX_TRY(given->MakeInputs(inputs));
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetFeatureServiceOfFeature(move, service)), E_FAIL);
  return service->MoveFaces().RedefineMoveFace(*feature, inputs);
}

// The collection.

HRESULT CKxMoveFaceFeatures::CreateMoveFaceDefinition(IDispatch* faces,
                                                      MoveFaceDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxMoveFaceDefinition> made = KxNew<CKxMoveFaceDefinition>(*this, faces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // The smart pointer drops its reference on return; the reference that QueryInterface adds is the
  // one that the client owns.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMoveFaceFeatures::Add(MoveFaceDefinition* definition, MoveFaceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  // Null for a feature's live definition too: a new move is made from a definition in memory,
  // whose stored fields are read below.
  CKxMoveFaceDefinition* given = TransientBehind(definition);
  KX_TRY(KxRequireClientsDefinition(definition, given != nullptr, E_FAIL));
  if (given->StoredMoveType() == kFreeMoveFace) {
    // An assembly takes no free moves.
    KX_REQUIRE(factory->DocumentSupport(), E_FAIL);
    KX_REQUIRE(!KxHasInterface29F0D465(factory->DocumentSupport()), E_FAIL);
  }
  KxMoveFaceInputs inputs;
  KX_TRY(given->MakeInputs(inputs));
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureService(service)) && service, E_FAIL);
  if (Side().IsPart()) {
    RDxFeature* feature = nullptr;
    // For a part, a failure of the service is recoded to E_FAIL, while the assembly call below
    // passes on the service's own HRESULT.
    KX_TRY(KxRecode(service->MoveFaces().CreateMoveFaceFeature(inputs, feature), E_FAIL));
    return WrapNewFeature(feature, result);
  }
  RDxFragment* root = nullptr;
  KX_TRY(factory->GetRootFragment(root));
  // The service makes an assembly's move on the assembly object itself, which is the container of
  // the root fragment; a container of another class ends in E_FAIL.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateMoveFaceFeature(*assembly, inputs, {}, feature));
  return WrapNewFeature(feature, result);
}
