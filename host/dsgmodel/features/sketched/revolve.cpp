#include "dsgmodel/features/sketched/revolve.h"

#include <numbers>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"

RSE_DEFINE_OBJECT(RDxRevolution);

namespace {

// The angles between which it turns, from its profile; nothing for an extent of another kind.
std::optional<std::pair<double, double>> TurnOf(const RDxRevolution& revolution) {
  using enum RDxTerminationEnum;
  const std::optional<RDxTerminationEnum> termination =
      revolution.GetValue(RDxRevolution::kTermination);
  if (termination == kFullSweep) {
    return std::pair(0.0, 2 * std::numbers::pi);
  }
  const RDxReal* angle = revolution.GetState(RDxRevolution::kAngle);
  if (termination != kAngle || !angle) {
    return std::nullopt;
  }
  const double turn = angle->GetValue();
  const RDxRevolveDirectionEnum direction =
      revolution.GetValue(RDxRevolution::kDirection).value_or(RDxRevolveDirectionEnum{});
  if (revolution.GetValue(RDxRevolution::kSecondTermination)) {
    const RDxReal* second = revolution.GetState(RDxRevolution::kSecondAngle);
    if (revolution.GetValue(RDxRevolution::kSecondTermination) != kAngle || !second) {
      return std::nullopt;
    }
    // Reversed, the first angle turns the other way and the second the usual one.
    if (direction == RDxRevolveDirectionEnum::kReversed) {
      return std::pair(-turn, second->GetValue());
    }
    return std::pair(-second->GetValue(), turn);
  }
  switch (direction) {
    case RDxRevolveDirectionEnum::kReversed:
      return std::pair(-turn, 0.0);
    case RDxRevolveDirectionEnum::kSymmetric:
      return std::pair(-turn / 2, turn / 2);
    default:
      return std::pair(0.0, turn);
  }
}

}  // namespace

std::optional<MIxRevolution> RDxRevolution::GetRevolvedRegions() const {
  const auto* profile = KxMetaCast<RDxProfile>(GetState(kProfile));
  const RDxLine3* axis = GetState(kAxis);
  if (!profile || !axis) {
    return std::nullopt;
  }
  std::optional<std::vector<MIxRegion>> regions = profile->GetRegions();
  const ZmGePlane plane = profile->GetPlane();
  const std::optional<ZmGeLine2d> line = MIxAxisInPlane(plane, axis->GetLine3());
  if (!regions || regions->empty() || !line || !MIxIsOnOneSide(*regions, *line)) {
    return std::nullopt;
  }
  return MIxRevolution{plane, std::move(*regions), *line, 0, 0, {{GetNodeId()}}};
}

std::optional<MIxShape> RDxRevolution::MakeShape() const {
  const RDxBody* body = GetStartedBody();
  return body && body->IsSolid() ? MakeToolShape() : std::nullopt;
}

std::optional<MIxShape> RDxRevolution::MakeToolShape() const {
  const std::optional<std::pair<double, double>> turn = TurnOf(*this);
  if (!turn) {
    return std::nullopt;
  }
  std::optional<MIxRevolution> revolution = GetRevolvedRegions();
  if (!revolution) {
    return std::nullopt;
  }
  revolution->start = turn->first;
  revolution->end = turn->second;
  return MIxMakeRevolution(*revolution);
}

std::wstring RDxRevolution::WhyNothingIsMade() const {
  const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(GetState(kProfile));
  if (profile && profile->IsEmpty()) {
    return L"its profile bounds nothing";
  }
  const std::optional<std::pair<double, double>> turn = TurnOf(*this);
  if (turn && turn->first == turn->second) {
    return L"its angle is 0";
  }
  const RDxReal* angle = GetState(kAngle);
  const RDxReal* second = GetState(kSecondAngle);
  if (turn && ((angle && angle->GetValue() < 0) || (second && second->GetValue() < 0))) {
    return L"its angle is below 0";
  }
  // An axis out of the profile's plane is beyond this modeler; one in it may cross the profile.
  const auto* closed = KxMetaCast<RDxProfile>(profile);
  const RDxLine3* axis = GetState(kAxis);
  const std::optional<std::vector<MIxRegion>> regions =
      closed ? closed->GetRegions() : std::nullopt;
  const std::optional<ZmGeLine2d> line =
      closed && axis ? MIxAxisInPlane(closed->GetPlane(), axis->GetLine3()) : std::nullopt;
  const bool aside = !regions || !line || MIxIsOnOneSide(*regions, *line);
  return aside ? std::wstring() : L"its axis crosses its profile";
}

HRESULT RDxRevolution::Compute() {
  KX_TRY(RDxFeature::Compute());
  if (RDxBody* body = GetStartedBody()) {
    body->SetShape(MakeShape());
  }
  return S_OK;
}
