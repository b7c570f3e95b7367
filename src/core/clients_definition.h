#pragma once

#include <string_view>

#include "core/own_object.h"

// What a member that makes or remakes a feature from a definition takes, where it needs one that a
// client made with a Create member: a made feature's own definition, handed back, is refused with
// the code that the member gives, and says so.

// S_OK for a definition that the client made, as `clients` says of `definition`; E_INVALIDARG for
// none; else `failure`, which says that `argument` is a made feature's own definition.
HRESULT KxRequireClientsDefinition(const IUnknown* definition, bool clients, HRESULT failure,
                                   std::wstring_view argument = L"definition");

// The client's definition of the class behind `definition`, or that refusal.
template <class Clients>
HRESULT KxReadClientsDefinition(IUnknown* definition, HRESULT failure, Clients*& clients,
                                std::wstring_view argument = L"definition") {
  clients = KxOwnObject<Clients>(definition);
  return KxRequireClientsDefinition(definition, clients != nullptr, failure, argument);
}
