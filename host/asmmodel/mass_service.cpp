#include "asmmodel/mass_service.h"

#include <cmath>

#include "apikit/early_return.h"
#include "asmmodel/mass_sum.h"
#include "compmodel/derived_components.h"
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
  return cachedRevisions_ == CurrentRevisions() &&
         cached_.volumePrecision <= request.volumePrecision &&
         cached_.areaPrecision <= request.areaPrecision;
}

// This modeler has one precision for each shape, so the request cannot refine the results.
MIxMassPropState MassService::Calculate(const MIxMassPropRequestor& request) {
  Revisions revisions = CurrentRevisions();
  if (revisions == cachedRevisions_) {
    return cached_;
  }
  // A request that keeps no results measures every body afresh, keeping no terms either.
  const MIxMassPropState state = request.cacheResults
                                     ? MassSum(component_, keptBodies_).Of(component_)
                                     : MassSum().Of(component_);
  if (request.cacheResults && !state.IsInvalid()) {
    cached_ = state;
    cachedRevisions_ = std::move(revisions);
  }
  return state;
}

HRESULT MassService::SetOverrides(RDxComponent& subject, double mass, double volume) {
  RDxMassSettings settings = RDxMassAttribute::SettingsOf(subject);
  KX_TRY(ChangeOverride(settings.massOverride, mass));
  KX_TRY(ChangeOverride(settings.volumeOverride, volume));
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
  for (const RDxComponent* source : RDxKxUtil::GetDerivationSources(component)) {
    CollectRevisions(*source, revisions);
  }
}

MassService::Revisions MassService::CurrentRevisions() const {
  Revisions revisions;
  CollectRevisions(component_, revisions);
  return revisions;
}
