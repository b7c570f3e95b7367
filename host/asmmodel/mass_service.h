#pragma once

#include <cstdint>
#include <optional>

#include "apikit/mass_property_service.h"
#include "asmmodel/derived_shares.h"
#include "asmmodel/mass_sum.h"
#include "dsgmodel/component.h"
#include "modelquery/mass_properties.h"

// The mass-property services of one part or assembly.
class MassService final : public IFxMassProp, public IKxMassPropertyService {
 public:
  explicit MassService(RDxComponent& component) : component_(component) {}

  bool IsAvailable(const MIxMassPropRequestor& request) const override;
  MIxMassPropState Calculate(const MIxMassPropRequestor& request) override;
  HRESULT SetOverrides(RDxComponent& subject, double mass, double volume) override;

 private:
  // Whether the cached results hold: no database that they read changed since.
  bool Holds() const;

  RDxComponent& component_;
  MIxMassPropState cached_;
  bool cacheHolds_ = false;
  // The moment of the store at which the results were computed, and the databases that they read
  // but those that `shares_` follows.
  std::uint64_t cachedMoment_ = 0;
  MassDatabases cachedReads_;
  DerivedShares shares_;
  MassSum::KeptBodies keptBodies_;
};
