#include "asmmodel/mass_sum.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "asmmodel/derived_shares.h"
#include "asmmodel/features/body_modifying.h"
#include "compmodel/derived_components.h"

#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/mass_attribute.h"
#include "dsgmodel/part.h"

namespace {

// A body that failed to compute, or was altered beyond what is measured, tells no size.
MIxMassPropState StateOf(const RDxBody& body, double density) {
  const RDxMeasuredShape measured = body.IsHealthy() ? body.GetMeasuredShape() : RDxMeasuredShape();
  return MIxStateOfShape(measured.get(), density);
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

}  // namespace

void MassSum::AddTo(MIxMassPropState& sum, const MIxMassPropState& term) {
  Add(sum, term);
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
    const RDxMeasuredShape measured =
        body->IsHealthy() ? body->GetMeasuredShape() : RDxMeasuredShape();
    addCut(measured.get());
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
    for (const RDxBody* body : part->GetSolidBodies()) {
      Add(sum, StateOf(*body, settings.density));
    }
    if (DerivedShares::Has(*part)) {
      const std::optional<MIxMassPropState> derived =
          shares_ && keptFor_ == part ? shares_->Sum(*part, settings.density)
                                      : DerivedShares::Of(*part, settings.density);
      if (!derived) {
        return {.invalid = true};
      }
      Add(sum, *derived);
    }
    for (const RDxDerivedAssembly* derived :
         part->GetFragment()->GetNodesOfKind<RDxDerivedAssembly>()) {
      if (derived->IsUnsuppressed())
        Add(sum, RDxKxUtil::GetDerivedAssemblyMass(*derived, settings.density));
    }
  }
  if (const auto* assembly = KxMetaCast<RDxAssembly>(&component);
      assembly && AssemblyFeatureUtils::ChangesNestedOccurrences(*assembly)) {
    return {.invalid = true};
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
