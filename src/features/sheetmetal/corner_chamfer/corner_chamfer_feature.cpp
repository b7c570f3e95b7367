/*
 * Turns a client's description of a corner chamfer into a feature of the model, in two steps.
 * CreateCornerChamferDefinition checks the edges and the distance and hands out a transient
 * definition; Add later reads that definition into a KxCornerChamferValues and has the sheet-metal
 * service build from it. The edges are collected in both steps, because the definition keeps the
 * client's collection and not the edges read from it. The kind of the chamfer decides whether Add
 * also needs a face and a second value.
 */
#include "features/sheetmetal/corner_chamfer/corner_chamfer_feature.h"

#include <algorithm>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/arguments/texts.h"
#include "core/clients_definition.h"
#include "featsvc/sheetmetal/corner_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"

namespace {

// A value as the host takes it: the text of a text, else the number.
HRESULT ReadValue(const VARIANT& value, KxFeatureValue& read) {
  return KxGetStringOrDouble(value, read.number, read.text);
}

// The face on which a chamfer's values are measured: E_INVALIDARG for none, E_FAIL for an object
// that has no way back to the model.
HRESULT ReadFace(IDispatch* face, MIxFACE& read) {
  KX_REQUIRE(face, E_INVALIDARG);
  const CComQIPtr<_IKxObjectSupport> support(face);
  KX_REQUIRE(support, E_FAIL);
  FBxPathedObject pathed;
  KX_TRY(support->GetPathedObject(&pathed));
  // An object of another kind gives an empty entity here, so it ends in the E_INVALIDARG of the
  // check on read and not in a null access.
  const auto* modeler = pathed.As<MIxFBxObject>();
  read = MIxFACE(modeler ? modeler->Entity() : MIxENTITY());
  KX_REQUIRE(read, E_INVALIDARG);
  return S_OK;
}

}  // namespace

HRESULT CKxCornerChamferFeature::get_Definition(CornerChamferDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxCornerChamferFeatures::CreateCornerChamferDefinition(IDispatch* edges, VARIANT distance,
                                                                CornerChamferDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  CComPtr<EdgeCollection> collection;
  // A lone edge is wrapped in a new collection, so that the rest of the method and the definition
  // deal with one form. What is neither an edge nor a collection leaves the pointer null and is
  // refused below.
  if (const CComQIPtr<Edge> edge(edges); edge) {
    KX_TRY(KxCreate<CKxEdgeCollection>(&collection));
    KX_TRY(collection->Add(edges));
  } else {
    collection = CComQIPtr<EdgeCollection>(edges);
  }
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                                          L"an edge or an edge collection"));
  std::vector<MIxEDGE> read;
  // The list is dropped afterwards: the call serves as a check, so that edges that cannot be
  // collected are refused now and not first in Add.
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      collection, read, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  KX_REQUIRE(sheetMetal->Factory(), E_FAIL);
  // The text is dropped as well; the definition keeps the variant as the client gave it.
  std::wstring text;
  KX_TRY(KxSetLengthFromVariant(sheetMetal->Factory(), distance, text));
  CComVariant kept;
  KX_TRY(kept.Copy(&distance));
  return KxHandOut(
      KxNew<CKxTransientCornerChamferDefinition>(*sheetMetal, *collection, std::move(kept)),
      result);
}

HRESULT CKxCornerChamferFeatures::Add(CornerChamferDefinition* definition,
                                      CornerChamferFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientCornerChamferDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(transient->GetSheetMetalService(service));
  KX_REQUIRE(transient->Edges(), E_FAIL);
  KxCornerChamferValues values;
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      transient->Edges(), values.edges, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  // Only straight edges can be chamfered.
  KX_REQUIRE(std::ranges::all_of(values.edges, [](const MIxEDGE& edge) { return edge.IsLinear(); }),
             E_INVALIDARG);
  KX_TRY(transient->get_ChamferType(&values.type));
  // A refusal names the argument of the Set member that gave the value.
  const bool twoDistances = values.type == kTwoDistancesChamfer;
  KX_TRY(KxNameTheProperty(ReadValue(transient->FirstValue(), values.first),
                           twoDistances ? L"distanceOne" : L"distance"));
  // A plain distance chamfer leaves the face and the second value as they were made. The other two
  // kinds read the face first, so a missing face is reported ahead of a bad angle or second
  // distance.
  switch (values.type) {
    case kDistanceChamfer:
      break;
    case kDistanceAndAngleChamfer:
    case kTwoDistancesChamfer:
      KX_TRY(ReadFace(transient->Face(), values.face));
      KX_TRY(KxNameTheProperty(ReadValue(transient->SecondValue(), values.second),
                               twoDistances ? L"distanceTwo" : L"angle"));
      break;
    default:
      return E_FAIL;
  }
  RDxFeature* chamfer = nullptr;
  KX_TRY(service->Corners().CreateCornerChamfer(values, chamfer));
  return WrapNewFeature(chamfer, result, E_INVALIDARG);
}
