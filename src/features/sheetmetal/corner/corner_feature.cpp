#include "features/sheetmetal/corner/corner_feature.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "modelquery/blend.h"
#include "modelquery/fbx_object.h"

HRESULT CKxCornerFeature::get_Definition(CornerDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

namespace {

// Why `count` edges close no corner.
std::wstring WhyNoSeam(LONG count) {
  const std::wstring held = count == 0   ? L"no edge"
                            : count == 1 ? L"one edge"
                                         : std::to_wstring(count) + L" edges";
  return L"edges holds " + held +
         L": a corner is closed along two, or along one where "
         L"allowSingleEdge is set";
}

}  // namespace

HRESULT CKxCornerFeatures::CreateCornerDefinition(EdgeCollection* edges,
                                                  VARIANT_BOOL allowSingleEdge,
                                                  CornerDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  // The edges are of the model: a closed part's says so before they are counted.
  KX_TRY(KxRequireOpenDocument(*this));
  const CComQIPtr<IEnumUnknown> items(edges);
  KX_REQUIRE(items, E_INVALIDARG);
  KX_TRY(items->Reset());
  LONG count = 0;
  bool smooth = false;
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    if (items->Next(1, &item, &fetched) != S_OK || fetched != 1) {
      break;
    }
    // What has no way back to the model is passed over.
    const CComQIPtr<_IKxObjectSupport> support(item);
    if (!support) {
      continue;
    }
    FBxPathedObject pathed;
    KX_TRY(support->GetPathedObject(&pathed));
    const auto* modeler = pathed.As<MIxFBxObject>();
    KX_REQUIRE(modeler && modeler->Entity(), E_FAIL);
    // Only an edge can close a corner.
    const MIxEDGE edge(modeler->Entity());
    KX_REQUIRE(edge, E_INVALIDARG);
    smooth = smooth || mix::is_blend_smooth(edge);
    ++count;
  }
  // A seam closes a sharp corner along two edges, or along one where that is allowed.
  KX_REQUIRE(!smooth, E_FAIL);
  KX_REQUIRE(count == 2 || (count == 1 && allowSingleEdge != VARIANT_FALSE),
             KxFailBecause(E_FAIL, WhyNoSeam(count)));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientCornerDefinition> made =
      KxNew<CKxTransientCornerDefinition>(*sheetMetal, *edges, allowSingleEdge != VARIANT_FALSE);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->MakeOptions());
  return KxHandOut(made, result);
}

HRESULT CKxCornerFeatures::Add(CornerDefinition* definition, CornerFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientCornerDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  KxCornerValues values;
  KX_TRY(transient->GetValues(values));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(transient->GetSheetMetalService(service)) && service, E_FAIL);
  RDxFeature* corner = nullptr;
  KX_TRY(service->Corners().CreateCorner(values, corner));
  return WrapNewFeature(corner, result, E_INVALIDARG);
}
