/*
 * Manages the painted regions of a drawing: creates them from a profile, lists them, and reads,
 * recolours or deletes them by handle. A handle is the region's object id, so each by-handle call
 * first resolves it through GetFillRegionObject and stops there if no region comes back. Adding,
 * recolouring and changing a layer run inside a transaction, while the getters only read.
 */
#include "sketchsvc/profiles/region_service.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "dsgmodel/layer.h"
#include "dsgmodel/sketch/string.h"
#include "paramcore/attribute.h"

namespace {

constexpr GKxColor kInk = GKxColor::FromBytes(0, 0, 0);

}  // namespace

HRESULT KxSketchRegionService::AddFillRegion(RDxPlanarSketch& sketch, RDxProfile& boundary,
                                             const RDxRegionColor& color, KxRegionHandle& region) {
  // The region is created in this sketch's fragment, so a boundary from another sketch is refused
  // before the transaction opens.
  KX_REQUIRE(boundary.GetPlanarSketch() == &sketch,
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kWrongKind,
                              L"a profile of this sketch"));
  return sketch.Transact(L"Fill Region", [&] {
    region = sketch.GetFragment()->Create<RDxFillRegion>(boundary, color)->ObjID();
  });
}

std::vector<KxRegionHandle> KxSketchRegionService::GetFillRegions(const RDxPlanarSketch& sketch) {
  std::vector<KxRegionHandle> regions;
  // Walks the sketch's dependents, so a sketch without fill regions gives an empty vector.
  for (const RDxFillRegion* region : sketch.Dependents().Items<RDxFillRegion>()) {
    regions.push_back(region->ObjID());
  }
  return regions;
}

HRESULT KxSketchRegionService::GetFillRegionObject(KxRegionHandle region,
                                                   RDxSketchRegion*& object) {
  // A null cast result, as for an object that is no region, becomes the KxFailGone result. The
  // by-handle calls rely on this and use the object without a null check of their own.
  object = KxMetaCast<RDxSketchRegion>(database_.Find(region));
  return object ? S_OK : KxFailGone();
}

HRESULT KxSketchRegionService::GetFillRegionBoundary(KxRegionHandle region, RDxProfile*& boundary) {
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetFillRegionObject(region, object));
  boundary = object->GetBoundary();
  return S_OK;
}

HRESULT KxSketchRegionService::GetFillRegionColor(KxRegionHandle region, RDxRegionColor& color) {
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetFillRegionObject(region, object));
  color = object->GetColor();
  return S_OK;
}

HRESULT KxSketchRegionService::SetFillRegionColor(KxRegionHandle region,
                                                  const RDxRegionColor& color) {
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetFillRegionObject(region, object));
  return object->Transact(L"Region Color", [&] { object->SetColor(color); });
}

HRESULT KxSketchRegionService::DeleteFillRegion(KxRegionHandle region) {
  RDxSketchRegion* object = nullptr;
  KX_TRY(GetFillRegionObject(region, object));
  return object->Delete();
}

GKxColor KxSketchRegionService::ResolveSpecialColor() {
  return kInk;
}

HRESULT KxSketchRegionService::SetLayer(RDxString& text, RDxLayer* layer) {
  // The layer must exist and live in the text's own database, so that the style attribute never
  // points into another one.
  KX_REQUIRE(layer && layer->Database() == text.Database(), E_INVALIDARG);
  return text.Transact(L"Change Layer",
                       [&] { KxEnsureAttribute<RDxObjectStyleAttribute>(text)->SetLayer(layer); });
}
