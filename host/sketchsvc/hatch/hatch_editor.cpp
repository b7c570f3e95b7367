#include "sketchsvc/hatch/hatch_editor.h"

#include <cmath>

#include "apikit/early_return.h"
#include "apikit/gone.h"

namespace {

bool IsSound(const RDxHatchSettings& settings) {
  return std::isfinite(settings.angle) && std::isfinite(settings.scale) && settings.scale > 0 &&
         std::isfinite(settings.thirdValue) && std::isfinite(settings.fourthValue);
}

}  // namespace

HRESULT KxSketchHatchEditor::AddHatchRegion(RDxPlanarSketch& sketch, const KxHatchRequest& request,
                                            KxRegionHandle& region) {
  KX_REQUIRE(request.boundary && request.boundary->GetPlanarSketch() == &sketch, E_INVALIDARG);
  KX_REQUIRE(IsSound(request.settings), E_INVALIDARG);
  return sketch.Transact(L"Hatch Region", [&] {
    region = sketch.GetFragment()
                 ->Create<RDxHatchRegion>(*request.boundary, request.color, request.settings)
                 ->ObjID();
  });
}

std::vector<KxRegionHandle> KxSketchHatchEditor::GetHatchRegions(const RDxPlanarSketch& sketch) {
  std::vector<KxRegionHandle> regions;
  for (const RDxHatchRegion* region : sketch.Dependents().Items<RDxHatchRegion>()) {
    regions.push_back(region->ObjID());
  }
  return regions;
}

HRESULT KxSketchHatchEditor::GetHatchSettings(KxRegionHandle region, RDxHatchSettings& settings) {
  const auto* object = KxMetaCast<RDxHatchRegion>(database_.Find(region));
  KX_REQUIRE(object, KxFailGone());
  settings = object->GetSettings();
  return S_OK;
}

HRESULT KxSketchHatchEditor::SetHatchSettings(KxRegionHandle region,
                                              const RDxHatchSettings& settings) {
  auto* object = KxMetaCast<RDxHatchRegion>(database_.Find(region));
  KX_REQUIRE(object, KxFailGone());
  KX_REQUIRE(IsSound(settings), E_INVALIDARG);
  return object->Transact(L"Edit Hatch Region", [&] { object->SetSettings(settings); });
}
