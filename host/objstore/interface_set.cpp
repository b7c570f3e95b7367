#include "objstore/interface_set.h"

IFxInterfaceSet& RSe::StaticInterfaceSet() {
  static IFxInterfaceSet services;
  return services;
}
