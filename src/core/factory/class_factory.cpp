/*
 * Makes a new private factory at each CreateInstance and turns LockServer calls into steps up or
 * down of the module lock count.
 */
#include "core/factory/class_factory.h"

#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "core/factory/application_factory.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraFactory::CreateInstance(IUnknown* outer, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!outer, CLASS_E_NOAGGREGATION);

  if (iid == IidOf<_IKxApplicationCalvoraPvtFactory>())
    return KxCreateAs<CApplicationCalvoraPvtFactory>(iid, result);
  // Takes every other interface, so a request for plain IUnknown yields a document's factory.
  return KxCreateAs<CCalvoraPvtFactory>(iid, result);
}

HRESULT CCalvoraFactory::LockServer(BOOL lock) {
  if (lock)
    IncrementXLayerModuleLocks();
  else
    DecrementXLayerModuleLocks();
  return S_OK;
}

HRESULT CCalvoraFactory::InternalQueryInterface(REFIID iid, void** result) {
  return KxOffer<IClassFactory>(this, iid, result) ? S_OK : E_NOINTERFACE;
}
