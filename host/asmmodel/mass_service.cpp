/*
 * Answers mass requests for a component from a cached result while the databases behind it are
 * unrevised, and sums the bodies and occurrences anew otherwise. Calculate stores the result with
 * the store's moment and the databases read, which Holds then compares with later revisions.
 */
#include "asmmodel/mass_service.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "apikit/early_return.h"
#include "asmmodel/mass_sum.h"
#include "dsgmodel/mass_attribute.h"
#include "objstore/database.h"

namespace {

// The two marker values are matched before the range test. Zero is a valid override; negative,
// infinite and NaN values are refused.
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

// A result cached at 0.01 serves a request for 0.05 but not one for 0.001.
bool MassService::IsAvailable(const MIxMassPropRequestor& request) const {
  return Holds() && cached_.volumePrecision <= request.volumePrecision &&
         cached_.areaPrecision <= request.areaPrecision;
}

// This modeler has one precision for each shape, so the request cannot refine the results.
MIxMassPropState MassService::Calculate(const MIxMassPropRequestor& request) {
  if (Holds()) {
    return cached_;
  }
  cacheHolds_ = false;
  // Taken before measuring, so that a revision made meanwhile counts as later and drops the cache.
  const std::uint64_t moment = RSeDatabase::RevisionMoment();
  // A request that keeps no results measures every body afresh, keeping no terms either.
  const MIxMassPropState state = request.cacheResults
                                     ? MassSum(component_, keptBodies_, shares_).Of(component_)
                                     : MassSum().Of(component_);
  if (request.cacheResults && !state.IsInvalid()) {
    cachedReads_.clear();
    CollectMassDatabases(component_, cachedReads_, &shares_);
    cached_ = state;
    cachedMoment_ = moment;
    cacheHolds_ = true;
  }
  return state;
}

HRESULT MassService::SetOverrides(RDxComponent& subject, double mass, double volume) {
  // Both changes go to a copy, so a refused volume leaves the mass override unchanged too.
  RDxMassSettings settings = RDxMassAttribute::SettingsOf(subject);
  KX_TRY(ChangeOverride(settings.massOverride, mass));
  KX_TRY(ChangeOverride(settings.volumeOverride, volume));
  return RDxMassAttribute::SetSettings(subject, settings);
}

bool MassService::Holds() const {
  std::span<const RSeObjID> changed;
  return cacheHolds_ && RSeDatabase::RevisedSince(cachedMoment_, changed) &&
         std::ranges::none_of(changed, [&](RSeObjID database) {
           return cachedReads_.contains(database) ||
                  (shares_.Follows(component_) && shares_.Reads(database));
         });
}
