#pragma once

#include "objstore/database.h"
#include "objstore/interface_set.h"

// A service of the process, or null.
template <class Interface>
Interface* KxGetStaticInterface() {
  return RSe::StaticInterfaceSet().Find<Interface>();
}

// A service of a database, or null. `holder` points to the database or to one of its objects.
template <class Interface, class Holder>
Interface* KxGetInterface(const Holder& holder) {
  const IFxInterfaceSet* services = RSe::InterfaceSet(holder);
  return services ? services->Find<Interface>() : nullptr;
}
