#include "asmmodel/mass_sum.h"

#include <algorithm>

#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/mass_attribute.h"
#include "dsgmodel/part.h"

namespace {

MIxMeasure Measured(std::optional<double> value) {
  return {.value = value, .by_quantity = value.value_or(0)};
}

// A body that failed to compute still shows its last shape, which no longer tells its size.
MIxMassPropState StateOf(const RDxBody& body, double density) {
  const MIxShape* shape = body.IsHealthy() ? body.GetShape() : nullptr;
  if (!shape || !shape->VolumeMoments()) {
    const MIxMeasure unknown = Measured(std::nullopt);
    return {.volume = unknown, .area = unknown, .mass = unknown, .distribution = std::nullopt};
  }
  const MIxMoments& volume = *shape->VolumeMoments();
  return {.volume = Measured(volume.total),
          .area = Measured(shape->Area()),
          .mass = Measured(volume.total * density),
          .distribution = volume.Scaled(density),
          .volume_precision = shape->Precision(),
          .area_precision = shape->Precision()};
}

void Add(MIxMeasure& sum, const MIxMeasure& term, double quantity) {
  sum.value = sum.value && term.value ? std::optional(*sum.value + *term.value) : std::nullopt;
  sum.by_quantity += term.by_quantity * quantity;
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
  sum.volume_precision = std::max(sum.volume_precision, term.volume_precision);
  sum.area_precision = std::max(sum.area_precision, term.area_precision);
}

void Override(MIxMeasure& measure, double value) {
  measure = {value, true, value, measure.cosmetic};
}

// An overridden mass lies as the computed one does.
void ApplySettings(MIxMassPropState& state, const RDxMassSettings& settings) {
  state.volume.cosmetic += settings.cosmetic_volume;
  state.area.cosmetic += settings.cosmetic_area;
  state.mass.cosmetic += settings.cosmetic_volume * settings.density;
  if (settings.volume_override) {
    Override(state.volume, *settings.volume_override);
  }
  if (!settings.mass_override) {
    return;
  }
  Override(state.mass, *settings.mass_override);
  auto& distribution = state.distribution;
  if (distribution && distribution->total > 0) {
    distribution = distribution->Scaled(*settings.mass_override / distribution->total);
  } else {
    distribution.reset();
  }
}

}  // namespace

const MIxMassPropState& MassSum::Of(const RDxComponent& component) {
  const auto [entry, is_new] = measured_.try_emplace(&component);
  if (is_new) {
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
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    if (!placed) {
      return {.invalid = true};
    }
    Add(sum, Of(*placed), instance->GetTransform(), RDxMassAttribute::SettingsOf(*placed).quantity);
  }
  ApplySettings(sum, settings);
  return sum;
}
