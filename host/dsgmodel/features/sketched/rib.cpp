#include "dsgmodel/features/sketched/rib.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(RDxRibProfile);
RSE_DEFINE_OBJECT(RDxRibWireSet);
RSE_DEFINE_OBJECT(RDxRib);

namespace {

bool IsAboveZero(const RDxReal* value) {
  return value && value->GetValue() > 0;
}

bool HasCurve(const RDxRibProfile& profile) {
  return std::ranges::any_of(profile.GetTraversals(), &RDxCurveTraversal::HasCurve);
}

}  // namespace

HRESULT RDxRib::Compute() {
  KX_TRY(RDxFeature::Compute());
  const RDxRibWireSet* wires = GetState(kWireSet);
  const RDxRibProfile* profile = wires ? wires->GetProfile() : nullptr;
  KX_REQUIRE(profile && HasCurve(*profile), E_FAIL);
  // Which group of settings is the thickness and which the extent depends on the mode.
  const bool carries = GetValue(kProfileCarriesThickness).value_or(false);
  const auto thicknessSlot = carries ? kProfileDepth : kLength;
  const auto distanceSlot = carries ? kLength : kProfileDepth;
  const bool finite =
      (carries ? static_cast<RDxRibTerminationEnum>(GetValue(kTermination).value_or(0))
               : profile->GetTerminationType()) == RDxRibTerminationEnum::kDistance;
  KX_REQUIRE(IsAboveZero(GetState(thicknessSlot)), E_INVALIDARG);
  KX_REQUIRE(!finite || IsAboveZero(GetState(distanceSlot)), E_INVALIDARG);
  return S_OK;
}
