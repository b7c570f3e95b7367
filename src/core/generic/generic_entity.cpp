/*
 * Lets a generic object describe the modeler entity it stands for and find the host's object for
 * it. Both kinds of object work from the entity and the occurrence path fixed at construction: an
 * empty path means the document's own geometry, any other path a proxy. `GetNativeObject` chooses
 * the entity and leaves it to `GetObjectOf` to join it with the path.
 */
#include "core/generic/generic_entity.h"

#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_service.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "idl/geometry.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The variant holds its own reference to `object` during the call; a null object still gives an
// entry, with a null dispatch pointer as its value.
HRESULT AddEntry(NameValueMap& map, const wchar_t* name, IDispatch* object) {
  CComBSTR key;
  KX_TRY(CopyToBstr(name, &key));
  return map.Add(key, CComVariant(object));
}

}  // namespace

HRESULT KxGenericEntity::GetOccurrence(ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  if (path_.IsEmpty())
    return S_OK;

  IKxOccurrenceFactory* occurrences = nullptr;
  KX_TRY(Factory()->GetOccurrenceFactory(occurrences));
  return occurrences->GetOccurrence(path_, KX_IID_AND_OUT(result));
}

// Uses `DocumentSupport()` unchecked, so a caller must have tested it, as both `GetNativeObject`
// methods do.
HRESULT KxGenericEntity::GetObjectOf(const MIxENTITY& entity, IDispatch** result) {
  RSeDatabase* database = nullptr;
  KX_TRY(Factory()->GetDatabase(database));
  // The remembered path is converted to this document's database before it is joined with the
  // entity.
  const FBxPathedObject object(MIxFBxObject{entity}, path_.ConvertTo(*database));
  return Factory()->DocumentSupport()->GetAutomationObject(object, KX_IID_AND_OUT(result));
}

LONG CKxCachedGenericObject::WrappedTypeCode() const {
  switch (entity_.Kind()) {
    case MIxKind::kFace:
      return path_.IsEmpty() ? kWrappedFace : kWrappedFaceProxy;
    case MIxKind::kEdge:
      return path_.IsEmpty() ? kWrappedEdge : kWrappedEdgeProxy;
    default:
      // Doubles as the mark of an entity that is neither face nor edge: `GetNativeObject` refuses
      // it with E_FAIL, and `Describe` adds nothing but still succeeds.
      return kGenericObject;
  }
}

HRESULT CKxCachedGenericObject::GetNativeObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory()->DocumentSupport() && WrappedTypeCode() != kGenericObject, E_FAIL);

  return GetObjectOf(entity_, result);
}

HRESULT CKxCachedGenericObject::Describe(IDispatch* nativeObject, NameValueMap& map) {
  if (WrappedTypeCode() == kGenericObject)
    return S_OK;
  // Only faces and edges get past the test above, so whatever is not a face is an edge.
  return AddEntry(map, entity_.Kind() == MIxKind::kFace ? L"Face" : L"Edge", nativeObject);
}

LONG CKxInactiveGenericObject::WrappedTypeCode() const {
  return path_.IsEmpty() ? kWrappedVertex : kWrappedVertexProxy;
}

HRESULT CKxInactiveGenericObject::GetNativeObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // The target must be tested first, because it is dereferenced below.
  KX_REQUIRE(ownerObject_.HasTarget() && Factory()->DocumentSupport(), E_FAIL);
  IKxFeatureService* features = nullptr;
  MIxENTITY input;
  KX_TRY(Factory()->GetFeatureService(features));
  // The native object is that of the entity the feature service finds as the owner's input, not of
  // `entity_` itself.
  KX_TRY(features->FindInputEntity(*ownerObject_.GetTarget(), entity_, input));
  return GetObjectOf(input, result);
}

// Builds a point from the stored position and ignores the native object, so the description does
// not depend on finding the vertex again.
HRESULT CKxInactiveGenericObject::Describe(IDispatch*, NameValueMap& map) {
  CComPtr<_IKxTransientGeometry> transients;
  CComPtr<Point> point;
  KX_TRY(Factory()->GetTransientObjects(&transients));
  KX_TRY(transients->Create(position_, KX_IID_AND_OUT(&point)));
  return AddEntry(map, L"Point", point);
}
