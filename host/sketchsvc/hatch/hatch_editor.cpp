/*
 * Creates, lists, reads and edits hatch regions, which callers hold by object id instead of by
 * pointer. Calls that take an id look it up afresh in the database, and a lookup that yields no
 * hatch region ends in the gone failure. New and edited settings pass the same check before a
 * transaction opens, so a refused value changes nothing.
 */
#include "sketchsvc/hatch/hatch_editor.h"

#include <cmath>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"

namespace {

using enum KxArgumentFault;

// The settings of a new region name the argument that they refuse; an edit changes one setting,
// which is the property that it puts.
class SettingsCheck {
 public:
  explicit SettingsCheck(bool named) : named_(named) {}

  HRESULT Require(const RDxHatchSettings& settings) const {
    KX_TRY(RequireFinite(settings.angle, L"angle"));
    KX_TRY(RequireFinite(settings.scale, L"scale"));
    // Comes after the finiteness test because a NaN fails this comparison too and would be
    // reported as out of range. Zero is refused along with the negatives.
    KX_REQUIRE(settings.scale > 0,
               KxRefuseArgument(E_INVALIDARG, Name(L"scale"), kOutOfRange, L"above 0"));
    KX_TRY(RequireFinite(settings.thirdValue, L"thirdValue"));
    return RequireFinite(settings.fourthValue, L"fourthValue");
  }

 private:
  std::wstring_view Name(std::wstring_view argument) const {
    return named_ ? argument : std::wstring_view();
  }

  HRESULT RequireFinite(double value, std::wstring_view argument) const {
    return std::isfinite(value) ? S_OK : KxRefuseArgument(E_INVALIDARG, Name(argument), kNotFinite);
  }

  bool named_;
};

}  // namespace

HRESULT KxSketchHatchEditor::AddHatchRegion(RDxPlanarSketch& sketch, const KxHatchRequest& request,
                                            KxRegionHandle& region) {
  // The null test has to come first, since the second test reads through the pointer. A profile of
  // another sketch is refused even if it is otherwise sound.
  KX_REQUIRE(request.boundary && request.boundary->GetPlanarSketch() == &sketch,
             KxRefuseArgument(E_INVALIDARG, L"profile", kWrongKind, L"a profile of this sketch"));
  KX_TRY(SettingsCheck(true).Require(request.settings));
  return sketch.Transact(L"Hatch Region", [&] {
    // The id is taken inside the transaction, where the new object is at hand; the caller should
    // read region only when the call succeeds.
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
  // Runs after the lookup, so a stale handle is reported as gone even when the settings are bad as
  // well.
  KX_TRY(SettingsCheck(false).Require(settings));
  return object->Transact(L"Edit Hatch Region", [&] { object->SetSettings(settings); });
}
