#include "dsgmodel/features/patterns/base/pattern.h"

#include <algorithm>
#include <cmath>

#include "apikit/early_return.h"

RSE_DEFINE_OBJECT(RDxPatternInputs);
RSE_DEFINE_OBJECT(RDxPatternIrregularItem);
RSE_DEFINE_OBJECT(RDxPatternIrregularSpacing);
RSE_DEFINE_OBJECT(RDxPattern);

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

bool RDxPattern::CanBeMade() const {
  const std::size_t count = GetOccurrenceCount();
  if (count == 0 || count > kMaxPatternOccurrences || GetFeatures().empty()) {
    return false;
  }
  // One occurrence stays where the seed is: one more there lies on it.
  bool seedPlaced = false;
  for (std::size_t occurrence = 1; occurrence <= count; ++occurrence) {
    const std::optional<ZmGeMatrix3d> motion = GetOccurrenceTransform(occurrence);
    if (motion && *motion == ZmGeMatrix3d::kIdentity && !IsOccurrenceSuppressed(occurrence)) {
      if (seedPlaced) {
        return false;
      }
      seedPlaced = true;
    }
  }
  return true;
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
