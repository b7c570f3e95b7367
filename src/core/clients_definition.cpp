#include "core/clients_definition.h"

#include "apikit/argument_refusal.h"

HRESULT KxRequireClientsDefinition(const IUnknown* definition, bool clients, HRESULT failure,
                                   std::wstring_view argument) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(clients, KxRefuseArgument(failure, argument, KxArgumentFault::kNotClients));
  return S_OK;
}
