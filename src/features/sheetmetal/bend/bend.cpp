/*
 * Presents one bend as two face collections and a flag. The constructor copies the flag, and
 * ListFaces must follow to build the collections. Later calls read those collections again through
 * CollectFaces, which is how the bend notices that the model has changed under it.
 */
#include "features/sheetmetal/bend/bend.h"

#include <vector>

#include "apikit/object_factory.h"
#include "apikit/object_handle.h"
#include "core/arguments/collections.h"
#include "core/component_definition.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "features/sheetmetal/definition_base.h"
#include "features/sheetmetal/private_factory.h"
#include "idl/components.h"
#include "idl/enumerators.h"

namespace {

// A side that cannot be listed stays null, and its getters fail from then on; only exhausted
// memory is reported.
HRESULT ListSide(CCalvoraPvtFactory* factory, const std::vector<MIxENTITY>& entities,
                 CComPtr<Faces>& faces) {
  // The result is cleared first and set only at the very end, so a side is complete or null. If
  // the second of three faces cannot be made, the side stays null and does not keep one face.
  faces = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_REQUIRE(factory, S_OK);
  const HRESULT found = factory->GetObjectFactory(objects);
  KX_REQUIRE(SUCCEEDED(found) && objects, KxOnlyExhaustion(found));
  KxObjectList list;
  for (const MIxENTITY& entity : entities) {
    CComPtr<IUnknown> face;
    const HRESULT made = objects->ObjectFromEntity(entity, nullptr, KX_IID_AND_OUT(&face));
    KX_REQUIRE(SUCCEEDED(made) && face, KxOnlyExhaustion(made));
    list.push_back(face);
  }
  CComPtr<Faces> made;
  const HRESULT listed = KxCreateFacesEnum(list, &made);
  KX_REQUIRE(SUCCEEDED(listed), KxOnlyExhaustion(listed));
  faces = made;
  return S_OK;
}

HRESULT Collect(Faces* faces, std::vector<KxObjectHandle>& objects) {
  // A side that ListSide left null fails here, which makes the whole bend invalid.
  KX_REQUIRE(faces, E_FAIL);
  return KxCollectEnumeratedObjects(faces, objects);
}

bool Holds(const std::vector<KxObjectHandle>& objects, const MIxENTITY& face) {
  for (const KxObjectHandle& object : objects) {
    const auto* entity = object.Detail<MIxENTITY>();
    // Compares the model entities and not the COM pointers, so two different objects for the same
    // face match. Objects without an entity are passed over.
    if (entity && *entity == face) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Until ListFaces has run, both sides are null and IsValid is false.
CKxBend::CKxBend(CSheetMetalPvtFactory& owner, const MBxAPIBend& bend)
    : KxAutomation(KxOwner(&owner)), flag_(bend.flag) {}

HRESULT CKxBend::ListFaces(const MBxAPIBend& bend) {
  KX_TRY(ListSide(Factory(), bend.first, first_));
  return ListSide(Factory(), bend.second, second_);
}

HRESULT CKxBend::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*factory, &definition));
  return KxHandOut(definition, parent);
}

HRESULT CKxBend::CollectFaces(std::vector<KxObjectHandle>& objects) const {
  KX_TRY(Collect(first_, objects));
  return Collect(second_, objects);
}

// Each call reads both collections in full and drops the result.
bool CKxBend::IsValid() const {
  std::vector<KxObjectHandle> objects;
  return SUCCEEDED(CollectFaces(objects));
}

HRESULT CKxBend::ContainsFace(const MIxENTITY& face) const {
  std::vector<KxObjectHandle> objects;
  const HRESULT collected = CollectFaces(objects);
  // A bend whose sides no longer resolve holds no face, but exhausted memory is no answer.
  KX_REQUIRE(SUCCEEDED(collected), collected == E_OUTOFMEMORY ? collected : S_FALSE);
  // S_FALSE is a success code, so callers must compare with S_OK; SUCCEEDED would be true for both
  // answers.
  return Holds(objects, face) ? S_OK : S_FALSE;
}

HRESULT CKxBend::get_FirstFaces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  // Both sides must resolve even though one is handed out, so the two getters fail together.
  KX_REQUIRE(IsValid(), E_FAIL);
  return KxHandOut(first_, faces);
}

HRESULT CKxBend::get_SecondFaces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  KX_REQUIRE(IsValid(), E_FAIL);
  return KxHandOut(second_, faces);
}

HRESULT CKxBend::get_BendFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  // The flag was copied when the bend was made, so it is answered even when the faces no longer
  // resolve.
  return KxGetFlag(flag_, flag);
}
