#include "dsgmodel/features/patterns/base/pattern.h"

#include <algorithm>
#include <cmath>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/property_of_argument.h"
#include "modelquery/shape.h"

RSE_DEFINE_OBJECT(RDxPatternInputs);
RSE_DEFINE_OBJECT(RDxPatternIrregularItem);
RSE_DEFINE_OBJECT(RDxPatternIrregularSpacing);
RSE_DEFINE_OBJECT(RDxPattern);

namespace {

// How near, for its size, a copy may come to the seed and still lie on it. Angles and spacings
// reach the motions through sums of turns, so a copy that should stand on the seed misses it by
// far more than two points that the geometry treats as one.
constexpr double kLandingTolerance = 1e-8;

// The solid of the features that a pattern copies, all of them together; none while one of them
// shapes nothing here.
struct SeedShape {
  MIxMoments moments;
  ZmGeBoundBlock3d box;
  std::vector<MIxShape> tools;
  // A length that the tolerance is measured against.
  double size = 1;
};

std::optional<SeedShape> ShapeOfSeed(const RDxNodes& features) {
  SeedShape seed;
  for (RDxNode* node : features) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    std::optional<MIxShape> tool = feature ? feature->MakeToolShape() : std::nullopt;
    if (!tool || !tool->VolumeMoments()) {
      return std::nullopt;
    }
    seed.moments += *tool->VolumeMoments();
    seed.box.add(tool->Bounds());
    seed.tools.push_back(std::move(*tool));
  }
  if (seed.box.isEmpty()) {
    return std::nullopt;
  }
  // Rounding grows with the coordinates that a motion works on, not with the seed alone.
  seed.size = std::max({1.0, (seed.box.maxPoint - seed.box.minPoint).length(),
                        seed.box.center().fromOrigin().length()});
  return seed;
}

bool Near(const ZmGePoint3d& a, const ZmGePoint3d& b, double tolerance) {
  return (a - b).length() <= tolerance;
}

// Whether a motion leaves everything where it is, as far as the tolerance tells.
bool IsNearIdentity(const ZmGeMatrix3d& motion) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double identity = row == column ? 1 : 0;
      if (std::abs(motion(row, column) - identity) > kLandingTolerance) {
        return false;
      }
    }
  }
  return true;
}

// Whether the copy that a motion makes coincides with the seed, whatever the motion: a mirror
// through the seed's middle, or a turn all the way round.
bool LandsOnSeed(const ZmGeMatrix3d& motion, const std::optional<SeedShape>& seed) {
  if (!seed || !MIxIsRigidMotion(motion)) {
    return IsNearIdentity(motion);
  }
  const double tolerance = kLandingTolerance * seed->size;
  const MIxMoments moved = seed->moments.Moved(motion);
  const double scale = std::abs(seed->moments.total);
  if ((moved.first - seed->moments.first).length() > tolerance * scale) {
    return false;
  }
  for (int row = 0; row < 3; ++row) {
    if ((moved.second[row] - seed->moments.second[row]).length() > tolerance * seed->size * scale) {
      return false;
    }
  }
  ZmGeBoundBlock3d box;
  for (const MIxShape& tool : seed->tools) {
    const std::optional<MIxShape> image = tool.RigidImage(motion);
    if (!image) {
      return false;
    }
    box.add(image->Bounds());
  }
  return Near(box.minPoint, seed->box.minPoint, tolerance) &&
         Near(box.maxPoint, seed->box.maxPoint, tolerance);
}

}  // namespace

RDxPatternInputs::RDxPatternInputs(const RDxNodes& nodes) {
  for (RDxNode* node : nodes) {
    AddDependency(node);
  }
}

RDxNodes RDxPatternInputs::GetNodes() const {
  RDxNodes nodes;
  for (RDxNode* node : Dependencies()) {
    if (node && !node->IsDeleted() && std::ranges::find(nodes, node) == nodes.end()) {
      nodes.push_back(node);
    }
  }
  return nodes;
}

RDxPatternIrregularItem::RDxPatternIrregularItem(std::vector<int> elements, RDxReal* value)
    : elements_(this, std::move(elements)) {
  AddDependency(value);
}

RDxReal* RDxPatternIrregularItem::GetValue() const {
  const auto values = RDxFragment::GetImmediateKindOfPredecessors<RDxReal>(*this);
  return values.empty() ? nullptr : values.front();
}

std::vector<RDxPatternIrregularItem*> RDxPatternIrregularSpacing::GetItems() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxPatternIrregularItem>(*this);
}

void RDxPatternIrregularSpacing::SetItems(const std::vector<RDxPatternIrregularItem*>& items) {
  SetDependencies(RDxNodes(items.begin(), items.end()));
  Touch();
}

std::optional<double> RDxPatternIrregularSpacing::StepInto(int occurrence) const {
  for (const RDxPatternIrregularItem* item : GetItems()) {
    const RDxReal* value = item->GetValue();
    if (value && std::ranges::find(item->GetElements(), occurrence) != item->GetElements().end()) {
      return value->GetValue();
    }
  }
  return std::nullopt;
}

double RDxPatternIrregularSpacing::OffsetUpTo(int occurrence, double step) const {
  double offset = 0;
  for (const RDxPatternIrregularItem* item : GetItems()) {
    const RDxReal* value = item->GetValue();
    if (!value) {
      continue;
    }
    for (const int element : item->GetElements()) {
      if (element >= 2 && element <= occurrence) {
        offset += value->GetValue() - step;
      }
    }
  }
  return offset;
}

RDxNodes RDxPattern::GetFeatures() const {
  const RDxPatternInputs* inputs = GetState(kFeatures);
  return inputs ? inputs->GetNodes() : RDxNodes();
}

RDxBodies RDxPattern::GetSolidBodiesToPattern() const {
  RDxBodies bodies;
  if (!IsPatternOfPart()) {
    return bodies;
  }
  for (RDxNode* node : GetFeatures()) {
    if (auto* body = KxMetaCast<RDxBody>(node)) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

RDxPatternIrregularSpacing* RDxPattern::GetIrregularSpacing(int) const {
  return nullptr;
}

bool RDxPattern::IsOccurrenceSuppressed(std::size_t occurrence) const {
  return std::ranges::find(*suppressed_, static_cast<int>(occurrence)) != suppressed_->end();
}

void RDxPattern::SetOccurrenceSuppressed(std::size_t occurrence, bool suppressed) {
  std::vector<int> numbers = *suppressed_;
  const auto found = std::ranges::find(numbers, static_cast<int>(occurrence));
  if (suppressed == (found != numbers.end())) {
    return;
  }
  if (suppressed) {
    numbers.insert(std::ranges::upper_bound(numbers, static_cast<int>(occurrence)),
                   static_cast<int>(occurrence));
  } else {
    numbers.erase(found);
  }
  suppressed_.Set(std::move(numbers));
}

std::wstring RDxPattern::WhyNothingIsMade() const {
  const std::size_t count = GetOccurrenceCount();
  if (count == 0 || count > kMaxPatternOccurrences) {
    return L"its count of occurrences is out of its range";
  }
  if (GetFeatures().empty()) {
    return L"it copies no feature";
  }
  // One occurrence stays where the seed is: one more there lies on it.
  const std::optional<SeedShape> seed =
      IsPatternOfPart() ? std::nullopt : ShapeOfSeed(GetFeatures());
  bool seedPlaced = false;
  for (std::size_t occurrence = 1; occurrence <= count; ++occurrence) {
    const std::optional<ZmGeMatrix3d> motion = GetOccurrenceTransform(occurrence);
    if (motion && !IsOccurrenceSuppressed(occurrence) && LandsOnSeed(*motion, seed)) {
      if (seedPlaced) {
        return L"an occurrence lies on its seed";
      }
      seedPlaced = true;
    }
  }
  return {};
}

std::size_t KxPatternSeedPlace(std::size_t count, bool centred) {
  return centred && count > 0 ? (count - 1) / 2 + 1 : 1;
}

std::size_t KxPatternPlace(std::size_t number, std::size_t count, bool centred) {
  const std::size_t seed = KxPatternSeedPlace(count, centred);
  if (number == 1) {
    return seed;
  }
  return number - 1 < seed ? number - 1 : number;
}

std::size_t KxPatternCount(std::optional<double> value) {
  if (!value || !std::isfinite(*value) || *value < 1 ||
      *value >= static_cast<double>(kMaxPatternOccurrences + 1)) {
    return 0;
  }
  return static_cast<std::size_t>(std::trunc(*value));
}

HRESULT KxRefusePatternCount(std::optional<double> value, std::wstring_view subject) {
  if (value && *value >= static_cast<double>(kMaxPatternOccurrences + 1)) {
    return KxFailBecauseOf(E_INVALIDARG, subject,
                           L" is above " + std::to_wstring(kMaxPatternOccurrences) +
                               L", the most occurrences that a pattern places");
  }
  return KxFailBecauseOf(E_INVALIDARG, subject, L" is below 1");
}
