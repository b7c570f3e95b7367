#include "dsgmodel/features/sketched/rib.h"

#include <algorithm>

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

std::wstring RDxRib::WhyNothingIsMade() const {
  const RDxRibWireSet* wires = GetState(kWireSet);
  const RDxRibProfile* profile = wires ? wires->GetProfile() : nullptr;
  if (!profile || !HasCurve(*profile)) {
    return L"its profile has no curve";
  }
  // Which group of settings is the thickness and which the extent depends on the mode.
  const bool carries = GetValue(kProfileCarriesThickness).value_or(false);
  const bool finite =
      (carries ? static_cast<RDxRibTerminationEnum>(GetValue(kTermination).value_or(0))
               : profile->GetTerminationType()) == RDxRibTerminationEnum::kDistance;
  const bool fit = IsAboveZero(GetState(carries ? kProfileDepth : kLength)) &&
                   (!finite || IsAboveZero(GetState(carries ? kLength : kProfileDepth)));
  return fit ? std::wstring() : L"its thickness or extent is not greater than 0";
}
