#include "features/placed/chamfer/chamfer_feature.h"

#include <algorithm>
#include <vector>

#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "features/base/topology_listing.h"
#include "features/placed/chamfer/chamfer_definition.h"
#include "modelquery/fbx_object.h"

namespace {

constexpr LONG kChamferTypes[] = {kDistanceChamfer, kDistanceAndAngleChamfer, kTwoDistancesChamfer};

template <class Definition>
CComPtr<KxChamferDefinitionBase> MakeChamferDefinition(CKxChamferFeature& owner) {
  return CComPtr<KxChamferDefinitionBase>(KxNew<Definition>(owner).p);
}

HRESULT ReadChamferValue(const VARIANT& value, KxFeatureValue& read) {
  return KxReadValueOrText(value, kHostValueRules, read);
}

}  // namespace

HRESULT CKxChamferFeature::GetChamferType(LONG& type) const {
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetFeature(chamfer));
  return KxReadChamferType(*chamfer, type);
}

HRESULT CKxChamferFeature::get_ChamferedEdges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  RDxEdgeSet* edges = nullptr;
  KX_TRY(GetState(RDxChamfer::kEdges, edges));
  KX_REQUIRE(Factory(), E_FAIL);
  const KxListingRule rule{
      .dead = KxDeadReference::kLeftOut, .noneWhenEmpty = true, .occurrence = Occurrence()};
  return KxListEdgeSet(*Factory(), *edges, rule, result);
}

HRESULT CKxChamferFeature::get_DefinitionType(LONG* type) {
  KX_CLEAR_OUT(type);
  LONG read = 0;
  KX_TRY(GetChamferType(read));
  return KxGetValue(read, type);
}

HRESULT CKxChamferFeature::get_Definition(ChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  LONG type = 0;
  KX_TRY(GetChamferType(type));
  // A definition made for another kind gives way to one of the present kind.
  const auto make = [&](CComPtr<KxChamferDefinitionBase>& made) -> HRESULT {
    switch (type) {
      case kDistanceChamfer:
        made = MakeChamferDefinition<CKxDistanceChamferDef>(*this);
        return S_OK;
      case kDistanceAndAngleChamfer:
        made = MakeChamferDefinition<CKxDistanceAndAngleChamferDef>(*this);
        return S_OK;
      case kTwoDistancesChamfer:
        made = MakeChamferDefinition<CKxTwoDistancesChamferDef>(*this);
        return S_OK;
      default:
        return E_FAIL;
    }
  };
  CComPtr<KxChamferDefinitionBase> definition;
  KX_TRY(definition_.GetOfType(KxChamferDefinitionTypeOf(type), make, definition));
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxChamferFeature::GetOwnerFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  KX_REQUIRE(Factory(), E_FAIL);
  return GetStateFlag(slot, flag);
}

HRESULT CKxChamferFeature::get_StateFlag5(VARIANT_BOOL* flag) {
  return GetOwnerFlag(RDxChamfer::kSmoothChain, flag);
}

HRESULT CKxChamferFeature::get_StateFlag9(VARIANT_BOOL* flag) {
  return GetOwnerFlag(RDxChamfer::kOption, flag);
}

// The collection.

HRESULT CKxChamferFeatures::ReadEdges(IDispatch* edges, bool onOnePath, KxChamferInput& input) {
  KX_REQUIRE(Factory(), E_FAIL);
  KX_REQUIRE(KxIsInputInDocument(edges, Factory()->DocumentSupport()), E_FAIL);
  bool allOnOnePath = true;
  KX_REQUIRE(SUCCEEDED(KxCollectEdgePathedObjects(edges, input.edges, allOnOnePath)) &&
                 !input.edges.empty() && (allOnOnePath || !onOnePath),
             E_INVALIDARG);
  return S_OK;
}

HRESULT CKxChamferFeatures::ReadFace(IDispatch* edges, IDispatch* face, bool onlyFirst,
                                     KxChamferInput& input) {
  const CComQIPtr<_IKxObjectSupport> support(face);
  KX_REQUIRE(support, E_FAIL);
  KX_TRY(support->GetPathedObject(&input.face));
  const auto* modelerObject = input.face.As<MIxFBxObject>();
  const MIxFACE modelerFace(modelerObject ? modelerObject->Entity() : MIxENTITY());
  KX_REQUIRE(modelerFace, E_FAIL);
  const std::vector<MIxEDGE> bounding = modelerFace.Related<MIxEDGE>();
  const auto bounds = [&](const MIxEDGE& edge) {
    return std::ranges::find(bounding, edge) != bounding.end();
  };
  if (onlyFirst) {
    const auto* first = input.edges.front().As<MIxFBxObject>();
    const MIxEDGE edge(first ? first->Entity() : MIxENTITY());
    KX_REQUIRE(edge && bounds(edge), E_FAIL);
    return S_OK;
  }
  std::vector<MIxEDGE> given;
  KX_REQUIRE(SUCCEEDED(KxCollectEdgeEntities(edges, given)) && !given.empty(), E_INVALIDARG);
  KX_REQUIRE(std::ranges::all_of(given, bounds), E_FAIL);
  return S_OK;
}

HRESULT CKxChamferFeatures::AddDistanceChamfer(IDispatch* edges, VARIANT distance,
                                               VARIANT_BOOL smoothChain,
                                               VARIANT_BOOL distanceOption, VARIANT_BOOL option,
                                               ChamferFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, E_INVALIDARG);
  KxChamferInput input;
  KX_TRY(ReadEdges(edges, false, input));
  KX_TRY(ReadChamferValue(distance, input.first));
  input.smoothChain = smoothChain != VARIANT_FALSE;
  input.distanceOption = distanceOption != VARIANT_FALSE;
  input.option = option != VARIANT_FALSE;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* chamfer = nullptr;
  KX_TRY(service->Chamfers().CreateDistanceChamfer(input, chamfer));
  return WrapNewFeature(chamfer, result);
}

HRESULT CKxChamferFeatures::AddDistanceAndAngleChamfer(IDispatch* edges, IDispatch* face,
                                                       VARIANT distance, VARIANT angle,
                                                       VARIANT_BOOL smoothChain,
                                                       VARIANT_BOOL option,
                                                       ChamferFeature** result) {
  return AddFromFace(edges, face, false, distance, angle, smoothChain, option,
                     &IKxChamferOperations::CreateDistanceAndAngleChamfer, result);
}

HRESULT CKxChamferFeatures::AddTwoDistancesChamfer(IDispatch* edges, IDispatch* face,
                                                   VARIANT distanceOne, VARIANT distanceTwo,
                                                   VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                                                   ChamferFeature** result) {
  return AddFromFace(edges, face, true, distanceOne, distanceTwo, smoothChain, option,
                     &IKxChamferOperations::CreateTwoDistancesChamfer, result);
}

HRESULT CKxChamferFeatures::AddFromFace(IDispatch* edges, IDispatch* face, bool onlyFirst,
                                        const VARIANT& first, const VARIANT& second,
                                        VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                                        MakeFromFace make, ChamferFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, E_INVALIDARG);
  KxChamferInput input;
  KX_TRY(ReadEdges(edges, true, input));
  KX_TRY(ReadFace(edges, face, onlyFirst, input));
  KX_TRY(ReadChamferValue(first, input.first));
  KX_TRY(ReadChamferValue(second, input.second));
  input.smoothChain = smoothChain != VARIANT_FALSE;
  input.option = option != VARIANT_FALSE;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* chamfer = nullptr;
  KX_TRY((service->Chamfers().*make)(input, chamfer));
  return WrapNewFeature(chamfer, result);
}
