/*
 * Makes corner rounds of a sheet-metal part and tells which edges of a feature can be rounded.
 * CreateCornerRoundDefinition hands out a transient definition with its first edge set already in
 * place, to which the client may add more; Add turns the sets into plain edges and radius texts
 * and passes them to the sheet-metal service in one call. GetEdgesForRound takes no part in that
 * sequence: it resolves a client's feature to the model's own and lists what the service offers
 * for it.
 */
#include "features/sheetmetal/corner_round/corner_round_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "featsvc/sheetmetal/corner_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "objpaths/pathed_object.h"

HRESULT CKxCornerRoundFeature::get_Definition(CornerRoundDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxCornerRoundFeatures::CreateCornerRoundDefinition(EdgeCollection* edges, VARIANT radius,
                                                            CornerRoundDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  KX_REQUIRE(sheetMetal->Factory(), E_FAIL);
  std::wstring text;
  // Refuses a bad radius before a definition is made. The text is dropped, since AppendEdgeSet
  // reads the radius again and keeps the variant.
  KX_TRY(KxSetLengthFromVariant(sheetMetal->Factory(), radius, text));
  const CComPtr<CKxTransientCornerRoundDefinition> made =
      KxNew<CKxTransientCornerRoundDefinition>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  CComPtr<CKxTransientCornerRoundEdgeSet> first;
  KX_TRY(made->AppendEdgeSet(edges, radius, first));
  return KxHandOut(made, result);
}

HRESULT CKxCornerRoundFeatures::Add(CornerRoundDefinition* definition,
                                    CornerRoundFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientCornerRoundDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(transient->GetSheetMetalService(service));
  std::vector<KxCornerRoundSet> sets;
  // All sets are read before the service is called, so a set that fails ends the call with the
  // model untouched.
  for (const CKxTransientCornerRoundEdgeSet* set : transient->EdgeSets()) {
    KX_REQUIRE(set && set->Edges(), E_FAIL);
    KxCornerRoundSet read;
    KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
        set->Edges(), read.edges, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
    // A set whose edges stand for none is left out.
    if (read.edges.empty()) {
      continue;
    }
    // Read after the test for edges, so the radius of a set that is left out is not looked at. Of
    // three sets with the second empty, the first and third reach the service, in that order.
    KX_TRY(transient->ReadRadius(set->Radius(), read.radius));
    sets.push_back(std::move(read));
  }
  // Reached with no sets when the client removed them all or when each stood for no edges.
  KX_REQUIRE(!sets.empty(), E_FAIL);
  RDxFeature* round = nullptr;
  KX_TRY(service->Corners().CreateCornerRound(sets, round));
  return WrapNewFeature(round, result, E_FAIL);
}

HRESULT CKxCornerRoundFeatures::GetEdgesForRound(IDispatch* feature, EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(feature, KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  const CComQIPtr<_IKxObjectSupport> support(feature);
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, L"feature", KxArgumentFault::kWrongKind,
                                       L"a feature of the model"));
  FBxPathedObject pathed;
  KX_TRY(support->GetPathedObject(&pathed));
  // Comes before the internal object is asked for, so that a feature of another document is
  // refused for that reason and not as one that is gone.
  KX_REQUIRE(KxIsObjectInDocument(pathed, factory),
             KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kOtherDocument));
  RSeIDed* internal = KxGetInternalObject(feature);
  KX_REQUIRE(internal, KxRefuseArgument(E_FAIL, L"feature", KxArgumentFault::kGone));
  // A flange stands for its plate.
  RDxFeature* modelFeature = nullptr;
  if (const auto* flange = KxMetaCast<MBxBaseFlangeFeature>(internal)) {
    // A flange without a plate gives null, which the check below refuses like an object of the
    // wrong kind.
    modelFeature = flange->GetPlate();
  } else {
    modelFeature = KxMetaCast<RDxFeature>(internal);
  }
  KX_REQUIRE(modelFeature, KxRefuseArgument(E_FAIL, L"feature", KxArgumentFault::kWrongKind,
                                            L"a feature of the model"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(factory, service));
  std::vector<MIxEDGE> edges;
  KX_TRY(service->Corners().GetFeatureEdgesForFilleting(*modelFeature, edges));
  // Edges whose reference is dead are skipped and do not fail the call; if none is left, the
  // client gets null and not an empty collection.
  const KxListingRule rule{.dead = KxDeadReference::kLeftOut, .noneWhenEmpty = true};
  return KxListEdges(*factory, edges, rule, result);
}
