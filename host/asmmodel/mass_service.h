#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "apikit/mass_property_service.h"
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
  // The revision of each component that counts towards the results, by its id.
  using Revisions = std::map<RSeObjID, std::uint64_t>;

  static void CollectRevisions(const RDxComponent& component, Revisions& revisions);
  Revisions CurrentRevisions() const;

  RDxComponent& component_;
  MIxMassPropState cached_;
  Revisions cachedRevisions_;
  MassSum::KeptBodies keptBodies_;
};
