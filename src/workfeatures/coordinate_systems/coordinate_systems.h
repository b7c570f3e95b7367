#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "workfeatures/coordinate_systems/coordinate_system.h"

// The user coordinate systems of a part or an assembly, in the order of the browser.
class CKxUserCoordinateSystems final
    : public KxCollection<KxAutomation<KxObject, UserCoordinateSystems>, UserCoordinateSystem,
                          RDxUCS*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kUserCoordinateSystemsObject; }

  HRESULT Add(UserCoordinateSystemDefinition* definition, UserCoordinateSystem** result) override;
  HRESULT CreateDefinition(UserCoordinateSystemDefinition** definition) override;

  // The one object of a system in an occurrence, or in none. Null when memory is exhausted.
  CComPtr<CKxUserCoordinateSystem> GetUserCoordinateSystemObject(
      RDxUCS& system, IKxComponentOccurrence* occurrence);

 private:
  HRESULT ListItems(Entries& systems) override;
  HRESULT WrapItem(RDxUCS* const& system, UserCoordinateSystem** result) override;
  KxItemRules ItemRules() const override { return {.unknownName = E_FAIL, .whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxUCS* const& system) override { return {system->GetName()}; }

  HRESULT ReadDefinition(UserCoordinateSystemDefinition& definition,
                         KxCoordinateSystemBy::Any& placement);

  KxCache<KxRefContextKey, CKxUserCoordinateSystem> systems_;
};
