#include "asmmodel/mass_sum.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "apikit/call_boundary.h"
#include "asmmodel/derived_shares.h"
#include "asmmodel/features/body_modifying.h"
#include "browsetree/entry.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/mass_attribute.h"
#include "dsgmodel/part.h"
#include "objstore/database.h"
#include "paramcore/attribute.h"
#include "paramcore/browser_util.h"

namespace {

// What a body measures; afresh for a sum that keeps nothing.
RDxMeasuredShape MeasuredShapeOf(const RDxBody& body, bool afresh) {
  if (!body.IsHealthy()) {
    return RDxMeasuredShape();
  }
  return afresh ? body.GetMeasuredShapeAfresh() : body.GetMeasuredShape();
}

// A body that failed to compute, or was altered beyond what is measured, tells no size.
MIxMassPropState StateOf(const RDxBody& body, double density, bool afresh) {
  return MIxStateOfShape(MeasuredShapeOf(body, afresh).get(), density);
}

void Add(MIxMeasure& sum, const MIxMeasure& term, double quantity) {
  sum.value = sum.value && term.value ? std::optional(*sum.value + *term.value) : std::nullopt;
  sum.byQuantity += term.byQuantity * quantity;
  sum.cosmetic += term.cosmetic;
}

void Add(MIxMassPropState& sum, const MIxMassPropState& term, const ZmGeMatrix3d& transform = {},
         double quantity = 1) {
  sum.invalid = sum.invalid || term.invalid;
  Add(sum.volume, term.volume, quantity);
  Add(sum.area, term.area, quantity);
  Add(sum.mass, term.mass, quantity);
  if (sum.distribution && term.distribution) {
    *sum.distribution += term.distribution->Moved(transform);
  } else {
    sum.distribution.reset();
  }
  sum.volumePrecision = std::max(sum.volumePrecision, term.volumePrecision);
  sum.areaPrecision = std::max(sum.areaPrecision, term.areaPrecision);
  if (sum.unknownBecause.empty()) {
    sum.unknownBecause = term.unknownBecause;
  }
}

void Override(MIxMeasure& measure, double value) {
  measure = {value, true, value, measure.cosmetic};
}

// An overridden mass lies as the computed one does.
void ApplySettings(MIxMassPropState& state, const RDxMassSettings& settings) {
  state.volume.cosmetic += settings.cosmeticVolume;
  state.area.cosmetic += settings.cosmeticArea;
  state.mass.cosmetic += settings.cosmeticVolume * settings.density;
  if (settings.volumeOverride) {
    Override(state.volume, *settings.volumeOverride);
  }
  if (!settings.massOverride) {
    return;
  }
  Override(state.mass, *settings.massOverride);
  auto& distribution = state.distribution;
  if (distribution && distribution->total > 0) {
    distribution = distribution->Scaled(*settings.massOverride / distribution->total);
  } else {
    distribution.reset();
  }
}

// Where a kept sum may be taken up: the store, its unstamped playbacks, the stop node and the
// density as they were, nothing awaiting an update, and the store's log of what it stamped since.
bool CanTakeUp(const MassSum::KeptBodies& kept, const RDxPart& part, double density,
               std::span<const RSeIDed* const>& stamped) {
  const RSeDatabase* database = part.Database();
  const RDxFragment* fragment = part.GetFragment();
  return database && fragment && kept.database == database &&
         kept.playbacks == database->UnstampedPlaybackCount() && kept.density == density &&
         !database->InTransaction() && !database->HasStaleObjects() &&
         RDxBrowserUtil::IsStopNodeLast(*fragment) && database->StampedSince(kept.stamp, stamped);
}

// What a body's measure reads the stamps of: the body and its features, all that they stand on,
// and so for each other body among those, as a combination reads its tools, whose shapes the
// features shown in them change without a stamp of the body.
// Nothing for a body whose measure reads more than so many, as a plate of many holes does: it is
// measured again at every reading, which costs what that walk would.
std::optional<std::vector<const RDxNode*>> ReadByMeasure(const RDxBody& body) {
  static constexpr std::size_t kMostRead = 256;
  std::unordered_set<const RDxNode*> seen;
  std::vector<const RDxNode*> read;
  for (std::vector<const RDxNode*> pending{&body}; !pending.empty();) {
    const RDxNode* node = pending.back();
    pending.pop_back();
    if (!seen.insert(node).second) {
      continue;
    }
    if (read.size() == kMostRead) {
      return std::nullopt;
    }
    read.push_back(node);
    pending.insert(pending.end(), node->Dependencies().begin(), node->Dependencies().end());
    if (const auto* other = KxMetaCast<RDxBody>(node)) {
      for (const RDxFeature* feature : other->GetFeatures()) {
        pending.push_back(feature);
      }
    }
  }
  return read;
}

}  // namespace

void MassSum::AddTo(MIxMassPropState& sum, const MIxMassPropState& term) {
  Add(sum, term);
}

// While the stop node stays last, a node moves below it or above only by leaving the browser or
// coming into it, which its entries, and so a stamp, show.
MIxMassPropState MassSum::SumOfBodies(const RDxPart& part, double density) {
  const RSeDatabase* database = part.Database();
  std::span<const RSeIDed* const> stamped;
  const bool keeps = kept_ && keptFor_ == &part && database && !database->InTransaction();
  const bool takenUp = keeps && CanTakeUp(*kept_, part, density, stamped);
  // The first kept body that may measure otherwise now: one that a stamped object is read by, or
  // one that a stamped node reads, as a feature made on it does.
  std::size_t first = takenUp ? std::min(kept_->bodies.size(), kept_->measuredAlways) : 0;
  // Whether a stored body that was not present then may be now.
  bool arrives = false;
  const auto touch = [&](const RDxNode* node) {
    arrives = arrives || kept_->absent.contains(node);
    if (const auto found = kept_->readBy.find(node); found != kept_->readBy.end()) {
      first = std::min(first, found->second);
    }
    // A node made on a body changes what every body that reads that one measures, as a
    // combine that keeps its tool reads it, from the first of them.
    for (const RDxNode* input : node->Dependencies()) {
      if (const auto place = kept_->places.find(input); place != kept_->places.end()) {
        const auto reader = kept_->readBy.find(input);
        first = std::min(first, reader != kept_->readBy.end() ? reader->second : place->second);
      }
    }
  };
  for (const RSeIDed* object : stamped) {
    if (const auto* node = KxMetaCast<RDxNode>(object)) {
      touch(node);
    } else if (const auto* entry = KxMetaCast<BKxEntry>(object); entry && entry->Subject()) {
      touch(entry->Subject());
    } else if (const auto* attribute = KxMetaCast<RDxAttribute>(object)) {
      // What an attribute holds, as a feature's standing in the browser, is read as its owner's.
      if (const auto* owner = KxMetaCast<RDxNode>(attribute->OwnerNode())) {
        touch(owner);
      }
    }
  }
  const RSeObjectList<RDxBody>& stored = part.GetStoredBodies();
  std::vector<const RDxBody*> after;  // The bodies from the first that may differ.
  std::vector<std::size_t> afterAt;   // Where each stands among the stored ones.
  std::vector<const RDxBody*> absent;
  // Only the last bodies may differ: those kept before the first that may are still the first,
  // where they stood among the stored ones, and those not present before them still are not. So
  // after an append, and after an undo or redo of the last body.
  const std::size_t standing = takenUp ? std::min(first, kept_->bodies.size()) : 0;
  const auto standsWhereItStood = [&] {
    const std::size_t at = kept_->storedAt[standing - 1];
    return at < stored.size() && stored[at] == kept_->bodies[standing - 1];
  };
  const bool onlyLast = takenUp && !arrives && stored.Rearrangements() == kept_->rearrangements &&
                        (standing == 0 || standsWhereItStood());
  const std::size_t from = onlyLast && standing > 0 ? kept_->storedAt[standing - 1] + 1 : 0;
  for (std::size_t index = from; index < stored.size(); ++index) {
    const RDxBody* body = stored[index];
    if (body->IsSolid() && body->IsPresent()) {
      after.push_back(body);
      afterAt.push_back(index);
    } else {
      absent.push_back(body);
    }
  }
  if (onlyLast) {
    first = standing;
  } else {
    std::size_t same = 0;
    while (same < standing && same < after.size() && after[same] == kept_->bodies[same]) {
      ++same;
    }
    first = same;
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(first));
    afterAt.erase(afterAt.begin(), afterAt.begin() + static_cast<std::ptrdiff_t>(first));
  }
  MIxMassPropState sum = first > 0 ? kept_->sums[first - 1] : MIxMassPropState();
  if (!keeps) {
    for (const RDxBody* body : after) {
      Add(sum, StateOf(*body, density, kept_ == nullptr));
    }
    return sum;
  }
  // Not to be taken up until it is whole again, should memory run out on the way.
  KeptBodies& kept = *kept_;
  kept.database = nullptr;
  if (!onlyLast) {
    kept.absent.clear();
  }
  for (const RDxBody* body : absent) {
    kept.absent.insert(body);
    kept.absent.insert(body->Dependencies().begin(), body->Dependencies().end());
  }
  if (kept.measuredAlways >= first) {
    kept.measuredAlways = kNone;
  }
  if (first < kept.bodies.size()) {
    // Each node of `readBy` was put in for the body that it names, so those of the bodies let go
    // are the last.
    const std::size_t read = kept.readFrom[first];
    for (std::size_t index = read; index < kept.readInOrder.size(); ++index) {
      kept.readBy.erase(kept.readInOrder[index]);
    }
    for (std::size_t index = first; index < kept.bodies.size(); ++index) {
      kept.places.erase(kept.bodies[index]);
    }
    kept.readInOrder.resize(read);
    kept.readFrom.resize(first);
    kept.bodies.resize(first);
    kept.sums.resize(first);
    kept.storedAt.resize(first);
  }
  for (std::size_t number = 0; number < after.size(); ++number) {
    const RDxBody* body = after[number];
    Add(sum, StateOf(*body, density, false));
    const std::size_t index = kept.bodies.size();
    kept.places.emplace(body, index);
    kept.readFrom.push_back(kept.readInOrder.size());
    const std::optional<std::vector<const RDxNode*>> read = ReadByMeasure(*body);
    for (const RDxNode* node : read.value_or(std::vector<const RDxNode*>())) {
      if (kept.readBy.try_emplace(node, index).second) {
        kept.readInOrder.push_back(node);
      }
    }
    if (!read) {
      kept.measuredAlways = std::min(kept.measuredAlways, index);
    }
    kept.bodies.push_back(body);
    kept.sums.push_back(sum);
    kept.storedAt.push_back(afterAt[number]);
  }
  kept.stamp = database->LastStamp();
  kept.playbacks = database->UnstampedPlaybackCount();
  kept.rearrangements = stored.Rearrangements();
  kept.density = density;
  // What a roll-back leaves out comes back without a stamp of what stays out, so only a part that
  // is not rolled back is kept.
  kept.database = RDxBrowserUtil::IsStopNodeLast(*part.GetFragment()) ? database : nullptr;
  return sum;
}

MIxMassPropState MassSum::InOccurrence(const RDxComponentInstance& instance) {
  const auto* part = KxMetaCast<RDxPart>(instance.GetComponent());
  if (!part) {
    return {.invalid = true};
  }
  const RDxMassSettings settings = RDxMassAttribute::SettingsOf(*part);
  MIxMassPropState sum;
  const auto addCut = [&](const MIxShape* shape) {
    const std::optional<MIxShape> cut =
        shape ? AssemblyFeatureUtils::ShapeInOccurrence(instance, *shape) : std::nullopt;
    Add(sum, MIxStateOfShape(cut ? &*cut : nullptr, settings.density));
  };
  for (const RDxBody* body : part->GetSolidBodies()) {
    addCut(MeasuredShapeOf(*body, false).get());
  }
  // The bodies that the part derives are cut in the occurrence as its own are.
  if (RDxKxUtil::HasDerivedBodies(*part)) {
    const std::optional<std::vector<MIxShape>> derived = RDxKxUtil::GetDerivedSolids(*part);
    if (!derived) {
      addCut(nullptr);
    }
    for (const MIxShape& shape : derived.value_or(std::vector<MIxShape>())) {
      addCut(&shape);
    }
  }
  ApplySettings(sum, settings);
  return sum;
}

const MIxMassPropState& MassSum::Of(const RDxComponent& component) {
  const auto [entry, isNew] = measured_.try_emplace(&component);
  if (isNew) {
    entry->second = Measure(component);
  }
  return entry->second;
}

MIxMassPropState MassSum::Measure(const RDxComponent& component) {
  const RDxMassSettings settings = RDxMassAttribute::SettingsOf(component);
  MIxMassPropState sum;
  if (const auto* part = KxMetaCast<RDxPart>(&component)) {
    sum = SumOfBodies(*part, settings.density);
    if (DerivedShares::Has(*part)) {
      const std::optional<MIxMassPropState> derived =
          shares_ && keptFor_ == part ? shares_->Sum(*part, settings.density)
                                      : DerivedShares::Of(*part, settings.density);
      if (!derived) {
        return {.invalid = true};
      }
      Add(sum, *derived);
    }
  }
  if (const auto* assembly = KxMetaCast<RDxAssembly>(&component)) {
    if (const std::wstring why = AssemblyFeatureUtils::WhyNestedOccurrencesChange(*assembly);
        !why.empty()) {
      KxFailBecause(E_FAIL, why);
      return {.invalid = true};
    }
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    if (!placed) {
      // Nothing is known of what an occurrence of a closed document weighed, until it is deleted.
      if (instance->IsComponentClosed())
        KxFailOccurrenceClosed(*instance);
      return {.invalid = true};
    }
    const auto* part = KxMetaCast<RDxPart>(placed);
    const MIxMassPropState& state = part && AssemblyFeatureUtils::IsChangedByFeatures(*instance)
                                        ? InOccurrence(*instance)
                                        : Of(*placed);
    Add(sum, state, instance->GetTransform(), RDxMassAttribute::SettingsOf(*placed).quantity);
  }
  ApplySettings(sum, settings);
  return sum;
}
