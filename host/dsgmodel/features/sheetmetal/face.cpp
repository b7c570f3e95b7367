/*
 * Makes a sheet's plate by extruding its profile's regions through the thickness. GetPrism gathers
 * the sizes, MakeToolShape builds the solid from them, and Compute stores it in the body that the
 * feature starts.
 */
#include "dsgmodel/features/sheetmetal/face.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"

RSE_DEFINE_OBJECT(MBxPlate);

std::optional<MIxPrism> MBxPlate::GetPrism() const {
  const RDxProfile* profile = GetState(kProfile);
  const RDxReal* thickness = GetState(kThickness);
  if (!profile || !thickness || thickness->GetValue() <= 0) {
    return std::nullopt;
  }
  const std::optional<std::vector<MIxRegion>> regions = profile->GetRegions();
  if (!regions) {
    return std::nullopt;
  }
  const double sheet = thickness->GetValue();
  double start = 0;
  // An unset direction counts as the normal side. With a thickness of 2 the prism runs from 0 to 2
  // there, from -2 to 0 on the other side and from -1 to 1 when centred.
  switch (GetValue(kOffsetDirection).value_or(MBxOffsetDirectionType::kNormalSide)) {
    case MBxOffsetDirectionType::kOtherSide:
      start = -sheet;
      break;
    case MBxOffsetDirectionType::kCentred:
      start = -sheet / 2;
      break;
    default:
      break;
  }
  return MIxPrism{profile->GetPlane(), *regions, start, start + sheet, {{GetNodeId()}}};
}

std::optional<MIxShape> MBxPlate::MakeToolShape() const {
  const std::optional<MIxPrism> prism = GetPrism();
  return prism ? MIxMakePrism(*prism) : std::nullopt;
}

std::wstring MBxPlate::WhyNothingIsMade() const {
  const RDxProfile* profile = GetState(kProfile);
  const RDxReal* thickness = GetState(kThickness);
  if (profile && profile->IsEmpty()) {
    return L"its profile bounds nothing";
  }
  if (thickness && thickness->GetValue() <= 0) {
    return L"its thickness is not greater than 0";
  }
  return {};
}

HRESULT MBxPlate::Compute() {
  KX_TRY(RDxFeature::Compute());
  if (RDxBody* body = GetStartedBody()) {
    // A body that is not solid, or a prism that cannot be had, clears the shape instead of leaving
    // the former one.
    body->SetShape(body->IsSolid() ? MakeToolShape() : std::nullopt);
  }
  return S_OK;
}
