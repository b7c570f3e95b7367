/*
 * Makes generic objects for model objects and entities, and describes such an object as a
 * name-value map. GetGenericObject goes through a store kept once per document, while the cached
 * and inactive kinds are made anew at each call. MakeEntityNameValueMap goes the other way, from a
 * GenericObject back to the entity behind it.
 */
#include "apikit/name_value_map.h"
#include "core/factory/private_factory.h"
#include "core/generic/generic_entity.h"
#include "core/own_object.h"
#include "idl/components.h"

namespace {

// An empty VARIANT is not missing here: it is where the result is to go.
bool IsOmitted(const VARIANT& value) {
  // Some clients pass the missing-argument mark by reference, as type 0x400A (VT_ERROR 0x000A with
  // VT_BYREF 0x4000). A null pointer there does not count as omitted.
  if (value.vt == (VT_ERROR | VT_BYREF))
    return value.byref && *static_cast<const SCODE*>(value.byref) == DISP_E_PARAMNOTFOUND;
  return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetGenericObject(RSeIDed* object, GenericObject** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_INVALIDARG);

  const CComPtr<KxGenericObjects> objects = PerDocument<KxGenericObjects>();
  const CComPtr<CKxGenericObject> generic = objects ? objects->GetOrCreate(*object) : nullptr;
  // Null here means that either the store or the object could not be made.
  KX_REQUIRE(generic, E_OUTOFMEMORY);
  return KxHandOut(generic, result);
}

// An entity names its own body, so the index is not needed to find it again.
HRESULT CCalvoraPvtFactory::CreateCachedGenericObject(const MIxDualCurrency& entity,
                                                      const RDxPassiveOccPath& path,
                                                      ULONG /*bodyIndex*/, GenericObject** result) {
  return KxCreate<CKxCachedGenericObject>(result, *this, entity, path);
}

HRESULT CCalvoraPvtFactory::CreateInactiveGenericObject(const MIxDualCurrency& entity,
                                                        const RDxPassiveOccPath& path,
                                                        const ZmGePoint3d& position,
                                                        RSeIDed* ownerObject, bool /*flag*/,
                                                        GenericObject** result) {
  return KxCreate<CKxInactiveGenericObject>(result, *this, entity, path, position, ownerObject);
}

// The map and the occurrence are handed over last, so both stay null on failure; the type code and
// the native object may be written by then.
HRESULT CCalvoraPvtFactory::MakeEntityNameValueMap(GenericObject* object, ULONG* typeCode,
                                                   NameValueMap** map,
                                                   ComponentOccurrence** occurrence,
                                                   VARIANT* nativeObject) {
  KX_CLEAR_OUT(map);
  KX_CLEAR_OUT(occurrence);
  KX_REQUIRE(object && typeCode, E_INVALIDARG);
  KxGenericEntity* entity = KxOwnObject<KxGenericEntity>(object);
  KX_REQUIRE(entity, E_FAIL);
  *typeCode = entity->WrappedTypeCode();

  CComPtr<ComponentOccurrence> seenThrough;
  // Stays null when the caller leaves out nativeObject, and Describe then works without it.
  CComPtr<IDispatch> native;
  KX_TRY(entity->GetOccurrence(&seenThrough));
  if (nativeObject && !IsOmitted(*nativeObject)) {
    KX_TRY(entity->GetNativeObject(&native));
    // The caller's variant may own a value, which is released only once the native object has been
    // obtained.
    KX_TRY(VariantClear(nativeObject));
    KX_TRY(CComVariant(native).Detach(nativeObject));
  }

  CComPtr<NameValueMap> description;
  KX_TRY(KxCreate<CKxNameValueMap>(&description));
  KX_TRY(entity->Describe(native, *description));
  *map = description.Detach();
  *occurrence = seenThrough.Detach();
  return S_OK;
}
