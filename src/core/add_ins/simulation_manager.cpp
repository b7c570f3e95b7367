#include "core/add_ins/simulation_manager.h"

#include "apikit/add_in_interfaces.h"
#include "apikit/identity_map.h"
#include "core/add_ins/add_in.h"

HRESULT CKxSimulationManager::GetManager(ComponentDefinition* owner, SimulationManager** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(owner, E_INVALIDARG);

  static KxIdentityMap<ComponentDefinition*, CKxSimulationManager> managers;
  const CComPtr<CKxSimulationManager> manager = managers.GetOrCreate(owner, owner);
  KX_REQUIRE(manager, E_OUTOFMEMORY);
  return KxHandOut(manager, result);
}

HRESULT CKxSimulationManager::GetSimulationObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IKxSimulationAddIn> addIn;
  KX_TRY(KxGetAddInAutomation(kSimulationAddInClass, KX_IID_AND_OUT(&addIn)));
  return addIn->GetSimulationOf(definition_, result);
}

HRESULT CKxSimulationManager::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxSimulationManager::get_Parent(ComponentDefinition** result) {
  return KxHandOut(definition_, result);
}
