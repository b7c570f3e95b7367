/*
 * Changes one base unit or the display settings of a document, each in a transaction named "Change
 * Units".
 */
#include "paramcore/units/unit_manager.h"

#include "apikit/early_return.h"

RSE_DEFINE_OBJECT(RDxUnitManager);

RDxUnitContext::RDxUnitContext(const RDxUnitManager& manager)
    : system_(manager.CurrentUnitSystem()), display_(manager.DisplaySettings()) {}

HRESULT RDxUnitManager::ReplaceUnit(RDxBaseQuantity quantity, const RDxUnitSimple& unit) {
  RDxUnitSystem system = *system_;
  // The replacement is tried on a local copy, so a unit of another quantity returns E_FAIL before
  // a transaction starts.
  KX_REQUIRE(system.Replace(quantity, unit), E_FAIL);
  return Transact(L"Change Units", [&] { system_.Set(system); });
}

HRESULT RDxUnitManager::SetDisplaySettings(const RDxUnitDisplaySettings& settings) {
  return Transact(L"Change Units", [&] { display_.Set(settings); });
}
