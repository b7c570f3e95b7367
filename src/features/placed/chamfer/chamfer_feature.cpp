/*
 * Answers questions about existing chamfers and creates new ones from a client's arguments. The
 * reading functions take the kind, edges and flags from the feature's state and hand out a
 * definition object that fits the present kind. The Add methods collect the edges, the face where
 * one is needed, the values and the flags in a KxChamferInput, which CreateChamfer passes to the
 * service for a part or for an assembly. The edges must be read before the face, since the face is
 * checked against them.
 */
#include "features/placed/chamfer/chamfer_feature.h"

#include <algorithm>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "features/base/topology_listing.h"
#include "features/placed/chamfer/chamfer_definition.h"
#include "features/placed/chamfer/partial_chamfer_edges.h"
#include "modelquery/fbx_object.h"

namespace {

constexpr LONG kChamferTypes[] = {kDistanceChamfer, kDistanceAndAngleChamfer, kTwoDistancesChamfer};

// Returns the base type so that definitions of all three kinds fit the same holder. The returned
// pointer takes its own reference before the temporary from KxNew releases the first one.
template <class Definition>
CComPtr<KxChamferDefinitionBase> MakeChamferDefinition(CKxPartFeatureBase& owner) {
  return CComPtr<KxChamferDefinitionBase>(KxNew<Definition>(owner).p);
}

HRESULT ReadChamferValue(const VARIANT& value, KxFeatureValue& read) {
  return KxReadValueOrText(value, kHostValueRules, read);
}

}  // namespace

HRESULT KxChamferReading::GetChamferType(const CKxPartFeatureBase& chamfer, LONG& type) {
  const RDxFeature* feature = chamfer.GetInternalFeature();
  // A chamfer object may have no feature behind it; its kind is then a failure and not a default.
  KX_REQUIRE(feature, E_FAIL);
  return KxReadChamferType(*feature, type);
}

HRESULT KxChamferReading::GetChamferedEdges(CKxPartFeatureBase& chamfer,
                                            IKxComponentOccurrence* occurrence,
                                            EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  RDxEdgeSet* edges = nullptr;
  KX_TRY(chamfer.GetState(RDxChamfer::kEdges, edges));
  KX_REQUIRE(chamfer.Factory(), E_FAIL);
  // The stored set is listed as it is, without the smooth runs that
  // KxChamferDefinitionBase::GetEdges adds for a part. The two rule flags are opposites: a part's
  // chamfer sets noneWhenEmpty, an assembly's sets throughMemberPaths.
  const KxListingRule rule{.dead = KxDeadReference::kLeftOut,
                           .noneWhenEmpty = !chamfer.IsAssemblyFeature(),
                           .occurrence = occurrence,
                           .throughMemberPaths = chamfer.IsAssemblyFeature()};
  return KxListEdgeSet(*chamfer.Factory(), *edges, rule, result);
}

HRESULT KxChamferReading::GetDefinitionType(const CKxPartFeatureBase& chamfer, LONG* type) {
  KX_CLEAR_OUT(type);
  LONG read = 0;
  KX_TRY(GetChamferType(chamfer, read));
  return KxGetValue(read, type);
}

HRESULT KxChamferReading::GetDefinition(CKxPartFeatureBase& chamfer,
                                        KxKindChild<KxChamferDefinitionBase>& kept,
                                        ChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  LONG type = 0;
  KX_TRY(GetChamferType(chamfer, type));
  // A definition made for another kind gives way to one of the present kind.
  const auto make = [&](CComPtr<KxChamferDefinitionBase>& made) -> HRESULT {
    switch (type) {
      case kDistanceChamfer:
        made = MakeChamferDefinition<CKxDistanceChamferDef>(chamfer);
        return S_OK;
      case kDistanceAndAngleChamfer:
        made = MakeChamferDefinition<CKxDistanceAndAngleChamferDef>(chamfer);
        return S_OK;
      case kTwoDistancesChamfer:
        made = MakeChamferDefinition<CKxTwoDistancesChamferDef>(chamfer);
        return S_OK;
      default:
        return E_FAIL;
    }
  };
  CComPtr<KxChamferDefinitionBase> definition;
  // The definition is kept under the object type of the present kind. While a chamfer stays a
  // distance chamfer the key stays kDistanceChamferDefObject; once it has two distances the key
  // becomes kTwoDistancesChamferDefObject, and `make` builds the definition for it.
  KX_TRY(kept.GetOfType(KxChamferDefinitionTypeOf(type), make, definition));
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT KxChamferReading::GetOwnerFlag(CKxPartFeatureBase& chamfer, RDxStateSlot<bool> slot,
                                       VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  KX_REQUIRE(chamfer.Factory(), E_FAIL);
  return chamfer.GetStateFlag(slot, flag);
}

// The collection.

HRESULT CKxChamferFeatures::ReadEdges(IDispatch* edges, bool onOnePath, KxChamferInput& input) {
  // The document check needs the factory and comes before the edges are read. `onOnePath` is true
  // for the chamfers measured from a face and false for a distance chamfer.
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(KxRequireInputInDocument(edges, Factory()->DocumentSupport(), L"edges"));
  return KxReadChamferEdgeObjects(edges, onOnePath, L"edges", input.edges);
}

// Needs `input.edges` already filled, so ReadEdges has to run first. On success the face is left
// in `input.face`.
HRESULT CKxChamferFeatures::ReadFace(IDispatch* edges, IDispatch* face, bool onlyFirst,
                                     KxChamferInput& input) {
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(face);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kWrongKind, L"a face"));
  KX_TRY(KxExplainRefusal(support->GetPathedObject(&input.face), L"face", KxArgumentFault::kGone));
  const auto* modelerObject = input.face.As<MIxFBxObject>();
  // An object that is not a modeler object gives an empty entity, and so does not yield a face;
  // one check below refuses both that and an entity of another type.
  const MIxFACE modelerFace(modelerObject ? modelerObject->Entity() : MIxENTITY());
  KX_REQUIRE(modelerFace,
             KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kWrongKind, L"a face"));
  const std::vector<MIxEDGE> bounding = modelerFace.Related<MIxEDGE>();
  const auto bounds = [&](const MIxEDGE& edge) {
    return std::ranges::find(bounding, edge) != bounding.end();
  };
  // With edges e1 and e2 and a face that only e1 bounds, a two-distances chamfer is accepted here,
  // while a distance-and-angle chamfer goes on to the check of every edge and is refused because
  // of e2.
  if (onlyFirst) {
    const auto* first = input.edges.front().As<MIxFBxObject>();
    const MIxEDGE edge(first ? first->Entity() : MIxENTITY());
    KX_REQUIRE(edge && bounds(edge), KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kWrongKind,
                                                      L"a face that the first edge bounds"));
    return S_OK;
  }
  std::vector<MIxEDGE> given;
  // An empty list has to be refused here, because all_of is true for an empty range and would let
  // any face through.
  KX_REQUIRE(SUCCEEDED(KxCollectChamferEdges(edges, false, given)) && !given.empty(),
             KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind, L"edges"));
  KX_REQUIRE(std::ranges::all_of(given, bounds),
             KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kWrongKind,
                              L"a face that every edge bounds"));
  return S_OK;
}

// This kind needs no face, so it does not go through AddFromFace, and it is the one that sets
// `distanceOption`.
HRESULT CKxChamferFeatures::AddDistanceChamfer(IDispatch* edges, VARIANT distance,
                                               VARIANT_BOOL smoothChain,
                                               VARIANT_BOOL distanceOption, VARIANT_BOOL option,
                                               ChamferFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KxChamferInput input;
  KX_TRY(KxNameTheArgument(ReadEdges(edges, false, input), L"edges"));
  KX_TRY(KxNameTheArgument(ReadChamferValue(distance, input.first), L"distance"));
  input.smoothChain = smoothChain != VARIANT_FALSE;
  input.distanceOption = distanceOption != VARIANT_FALSE;
  input.option = option != VARIANT_FALSE;
  // The client's original distance goes along with the result, so that a refusal by the service
  // can be put down to that argument.
  return KxNameTheRefusedMeasure(Factory(), CreateChamfer(kDistanceChamfer, input, result),
                                 {{L"distance", distance, RDxUnitKind::kLength}});
}

// Passes false for `onlyFirst`: every given edge has to bound the face. The second value is named
// as an angle, not a length, if it is refused.
HRESULT CKxChamferFeatures::AddDistanceAndAngleChamfer(IDispatch* edges, IDispatch* face,
                                                       VARIANT distance, VARIANT angle,
                                                       VARIANT_BOOL smoothChain,
                                                       VARIANT_BOOL option,
                                                       ChamferFeature** result) {
  return KxNameTheRefusedMeasure(
      Factory(),
      AddFromFace(edges, face, false, distance, angle, smoothChain, option,
                  kDistanceAndAngleChamfer, result),
      {{L"distance", distance, RDxUnitKind::kLength}, {L"angle", angle, RDxUnitKind::kAngle}});
}

// Passes true for `onlyFirst`, so the face is checked against the first edge alone. distanceOne
// goes to `input.first` and distanceTwo to `input.second`, the same places that ReadChamferValues
// uses for an edit.
HRESULT CKxChamferFeatures::AddTwoDistancesChamfer(IDispatch* edges, IDispatch* face,
                                                   VARIANT distanceOne, VARIANT distanceTwo,
                                                   VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                                                   ChamferFeature** result) {
  return KxNameTheRefusedMeasure(Factory(),
                                 AddFromFace(edges, face, true, distanceOne, distanceTwo,
                                             smoothChain, option, kTwoDistancesChamfer, result),
                                 {{L"distanceOne", distanceOne, RDxUnitKind::kLength},
                                  {L"distanceTwo", distanceTwo, RDxUnitKind::kLength}});
}

// The shared path of the two kinds measured from a face. `input.distanceOption` is not set, as it
// belongs to distance chamfers.
HRESULT CKxChamferFeatures::AddFromFace(IDispatch* edges, IDispatch* face, bool onlyFirst,
                                        const VARIANT& first, const VARIANT& second,
                                        VARIANT_BOOL smoothChain, VARIANT_BOOL option, LONG type,
                                        ChamferFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KxChamferInput input;
  KX_TRY(ReadEdges(edges, true, input));
  // Reads the face against the edges that the line above has just stored, so the two calls cannot
  // change places.
  KX_TRY(ReadFace(edges, face, onlyFirst, input));
  KX_TRY(ReadChamferValue(first, input.first));
  KX_TRY(ReadChamferValue(second, input.second));
  input.smoothChain = smoothChain != VARIANT_FALSE;
  input.option = option != VARIANT_FALSE;
  return CreateChamfer(type, input, result);
}

// Expects an input that is already checked for its kind; the Add methods do that.
HRESULT CKxChamferFeatures::CreateChamfer(LONG type, const KxChamferInput& input,
                                          ChamferFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  if (Side().IsPart()) {
    RDxFeature* chamfer = nullptr;
    switch (type) {
      case kDistanceChamfer:
        KX_TRY(service->Chamfers().CreateDistanceChamfer(input, chamfer));
        break;
      case kDistanceAndAngleChamfer:
        KX_TRY(service->Chamfers().CreateDistanceAndAngleChamfer(input, chamfer));
        break;
      // The Add methods pass three types, so what arrives here is kTwoDistancesChamfer. A new type
      // needs a case of its own, or it would be made as a two-distances chamfer.
      default:
        KX_TRY(service->Chamfers().CreateTwoDistancesChamfer(input, chamfer));
        break;
    }
    return WrapNewFeature(chamfer, result);
  }
  // An assembly's chamfer names the edges of its occurrences by their paths and stored names.
  RDxFragment* root = nullptr;
  KX_REQUIRE(SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  // The cast gives null when the container of the root fragment is not an assembly, and the call
  // then fails before the service is asked for anything.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  RDxBodyModifyingFeature* chamfer = nullptr;
  // One service call covers all three kinds of an assembly's chamfer, with the type as an
  // argument, where a part has a call for each kind.
  KX_TRY(service->AssemblyFeatures().CreateChamferFeature(*assembly, type, input, {}, chamfer));
  return WrapNewFeature(chamfer, result);
}
