/*
 * Answers for one wire: its closed flag, the summed length of its curves, and a list of transient
 * objects in wire order.
 */
#include "apikit/topology/wire.h"

#include "apikit/topology/entity_list.h"
#include "apikit/transient/maker.h"

HRESULT CKxWire::get_Closed(VARIANT_BOOL* closed) {
  return KxGetFlag(wire_.closed, closed);
}

HRESULT CKxWire::get_Length(double* length) {
  KX_CLEAR_OUT(length);
  for (const auto& curve : wire_.curves) {
    *length += curve->length();
  }
  return S_OK;
}

HRESULT CKxWire::get_Curves(ObjectsEnumerator** curves) {
  KX_CLEAR_OUT(curves);
  const CComPtr<CKxTransientGeometry> maker = KxNew<CKxTransientGeometry>();
  KX_REQUIRE(maker, E_OUTOFMEMORY);
  KxObjectList objects;
  for (const auto& curve : wire_.curves) {
    // A failure returns before the list is created, so the client gets no partial list.
    KX_TRY(maker->Create(*curve, KX_IID_AND_OUT(&objects.emplace_back())));
  }
  return KxCreate<CKxEntityList<ObjectsEnumerator, IDispatch>>(curves, std::move(objects));
}
