#pragma once

// What the classes of this area need of their document.

#include <string>
#include <utility>

#include "apikit/parameter_factory.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"

class RDxDesignUnit;
class XObjectSupport;

// One operation of the document's parameter factory.
template <class... Wanted, class... Arguments>
HRESULT KxCallParameterFactory(const CCalvoraPvtFactory& factory,
                               HRESULT (IKxParameterFactory::*operation)(Wanted...),
                               Arguments&&... arguments) {
  IKxParameterFactory* service = nullptr;
  KX_TRY(factory.GetParameterFactory(service));
  return (service->*operation)(std::forward<Arguments>(arguments)...);
}

// A client's text as the services take it; null is empty.
inline std::wstring KxServiceText(BSTR text) {
  return std::wstring(BstrView(text));
}

// Where a flag is a number, true is 1 for some clients and -1 for others.
constexpr bool KxIsTruthValue(LONG flag) {
  return flag == 0 || flag == 1 || flag == VARIANT_TRUE;
}

// Holds the managers of the document's tolerances, tables and groups.
HRESULT KxGetDesignUnit(CCalvoraPvtFactory& factory, RDxDesignUnit*& unit);

// The component definition, which both kinds of table name as their parent.
HRESULT KxGetTableParent(const CCalvoraPvtFactory& factory, IDispatch** parent);

// The host's companion of `object`, filed under `typeCode`.
HRESULT KxGetCompanionAs(XObjectSupport& object, ULONG typeCode, IUnknown** result);
