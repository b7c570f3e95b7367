#include "dsgmodel/features/sketched/extrude.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"

RSE_DEFINE_OBJECT(RDxExtrusion);

namespace {

bool IsTapered(const RDxReal* taper) {
  return taper && taper->GetValue() != 0;
}

}  // namespace

std::optional<MIxShape> RDxExtrusion::MakeShape() const {
  const RDxBody* body = GetStartedBody();
  return body && body->IsSolid() ? MakeToolShape() : std::nullopt;
}

std::optional<MIxShape> RDxExtrusion::MakeToolShape() const {
  const RDxProfile* profile = GetState(kProfile);
  const RDxReal* distance = GetState(kDistance);
  const bool twoSided = GetValue(kSecondTermination).has_value();
  const RDxReal* second = GetState(kSecondDistance);
  if (!profile || !distance || GetValue(kTermination) != RDxTerminationEnum::kDistance ||
      GetValue(kExtrusionType) == RDxExtrusionTypeEnum::kThin || IsTapered(GetState(kTaper)) ||
      (twoSided && (!second || IsTapered(GetState(kSecondTaper))))) {
    return std::nullopt;
  }
  const std::optional<std::vector<MIxRegion>> regions = profile->GetRegions();
  if (!regions) {
    return std::nullopt;
  }
  const double sense = GetValue(kReversed).value_or(false) ? -1 : 1;
  double start = 0;
  double end = sense * distance->GetValue();
  if (twoSided) {
    start = -sense * second->GetValue();
  } else if (GetValue(kSymmetric).value_or(false)) {
    start = -distance->GetValue() / 2;
    end = distance->GetValue() / 2;
  }
  return MIxMakePrism({profile->GetPlane(), *regions, start, end, {{GetNodeId()}}});
}

std::wstring RDxExtrusion::WhyNothingIsMade() const {
  const RDxProfile* profile = GetState(kProfile);
  if (profile && profile->IsEmpty()) {
    return L"its profile bounds nothing";
  }
  const RDxReal* distance = GetState(kDistance);
  const RDxReal* second = GetValue(kSecondTermination) ? GetState(kSecondDistance) : nullptr;
  const double height = (distance ? distance->GetValue() : 0) + (second ? second->GetValue() : 0);
  if ((distance && distance->GetValue() < 0) || (second && second->GetValue() < 0)) {
    return L"its distance is below 0";
  }
  const bool flat =
      distance && GetValue(kTermination) == RDxTerminationEnum::kDistance && height == 0;
  if (flat) {
    return L"its distance is 0";
  }
  const RDxPlane* from = GetState(kFromPlane);
  const RDxPlane* to = GetState(kToPlane);
  const bool inOnePlane = GetValue(kTermination) == RDxTerminationEnum::kFromTo && from && to &&
                          from->GetPlane().isCoplanarTo(to->GetPlane());
  return inOnePlane ? L"it runs from a plane to that same plane, so it has no height"
                    : std::wstring();
}

HRESULT RDxExtrusion::Compute() {
  KX_TRY(RDxFeature::Compute());
  if (RDxBody* body = GetStartedBody()) {
    body->SetShape(MakeShape());
  }
  return S_OK;
}
