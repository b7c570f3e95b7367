#pragma once

#include "core/automation.h"
#include "idl/components.h"
#include "idl/simulation.h"

// Leads from a component definition to its object in the simulation add-in.
class CKxSimulationManager : public KxAutomation<KxObject, SimulationManager> {
 public:
  // A definition has one manager for as long as a client holds that.
  static HRESULT GetManager(ComponentDefinition* owner, SimulationManager** result);

  explicit CKxSimulationManager(ComponentDefinition* owner)
      : KxAutomation(nullptr), definition_(owner) {}

  LONG TypeCode() const override { return kSimulationManagerObject; }

  KX_MEMBERS(SimulationManager);

 private:
  const CComPtr<ComponentDefinition> definition_;
};
