#include "apikit/add_in_interfaces.h"
#include "core/add_ins/add_in.h"
#include "core/add_ins/simulation_manager.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetAddInAutomationObject(IUnknown* object, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_INVALIDARG);

  CComPtr<IKxDefinitionAddIn> addIn;
  KX_TRY(KxGetAddInAutomation(kDefinitionAddInClass, KX_IID_AND_OUT(&addIn)));
  const CComQIPtr<ComponentDefinition> definition(object);
  KX_REQUIRE(definition, E_FAIL);
  return addIn->GetObjectOf(definition, result);
}

HRESULT CCalvoraPvtFactory::GetSimulationManager(IUnknown* owner, SimulationManager** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(owner, E_INVALIDARG);

  const CComQIPtr<ComponentDefinition> definition(owner);
  KX_REQUIRE(definition, E_FAIL);
  return CKxSimulationManager::GetManager(definition, result);
}
