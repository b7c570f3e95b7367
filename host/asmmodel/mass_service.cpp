#include "asmmodel/mass_service.h"

#include <cmath>

#include "apikit/early_return.h"
#include "asmmodel/mass_sum.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/mass_attribute.h"

namespace {

HRESULT ChangeOverride(std::optional<double>& setting, double value) {
  if (value == IKxMassPropertyService::kRemoveOverride) {
    setting.reset();
  } else if (value != IKxMassPropertyService::kUnchanged) {
    KX_REQUIRE(std::isfinite(value) && value >= 0, E_INVALIDARG);
    setting = value;
  }
  return S_OK;
}

}  // namespace

bool MassService::IsAvailable(const MIxMassPropRequestor& request) const {
  return cached_revisions_ == CurrentRevisions() &&
         cached_.volume_precision <= request.volume_precision &&
         cached_.area_precision <= request.area_precision;
}

// This modeler has one precision for each shape, so the request cannot refine the results.
MIxMassPropState MassService::Calculate(const MIxMassPropRequestor& request) {
  Revisions revisions = CurrentRevisions();
  if (revisions == cached_revisions_) {
    return cached_;
  }
  const MIxMassPropState state = MassSum().Of(component_);
  if (request.cache_results && !state.IsInvalid()) {
    cached_ = state;
    cached_revisions_ = std::move(revisions);
  }
  return state;
}

HRESULT MassService::SetOverrides(RDxComponent& subject, double mass, double volume) {
  RDxMassSettings settings = RDxMassAttribute::SettingsOf(subject);
  KX_TRY(ChangeOverride(settings.mass_override, mass));
  KX_TRY(ChangeOverride(settings.volume_override, volume));
  return RDxMassAttribute::SetSettings(subject, settings);
}

void MassService::CollectRevisions(const RDxComponent& component, Revisions& revisions) {
  if (!revisions.emplace(component.ObjID(), component.Database()->Revision()).second) {
    return;
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    if (const RDxComponent* placed = instance->GetComponent()) {
      CollectRevisions(*placed, revisions);
    }
  }
}

MassService::Revisions MassService::CurrentRevisions() const {
  Revisions revisions;
  CollectRevisions(component_, revisions);
  return revisions;
}
