/*
 * Presents the A-sides of a sheet-metal part as automation objects, one for each face that gives
 * an A-side. The collection lists the faces from the part's constraints and wraps them through
 * GetASideDefinitionObject, which Add and the routing function's request also lead to or resemble
 * in their checks. A definition keeps only its face and looks the constraint up again when it
 * needs it, so its answers follow the model. Adding and deleting are left to the sheet-metal
 * service.
 */
#include "features/sheetmetal/aside/aside_definitions.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/route.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/private_factory.h"
#include "idl/components.h"
#include "idl/enumerators.h"

namespace {

// Gives both the service and the part's fragment, which is reached through the user settings
// attribute. Both pointers are borrowed; a part without a fragment is E_FAIL.
HRESULT GetService(CCalvoraPvtFactory* factory, IKxSheetMetalFeatureService*& service,
                   const RDxFragment*& part) {
  KX_TRY(KxGetSheetMetalService(factory, service));
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(service->GetUserSettings(settings));
  part = settings->GetFragment();
  return part ? S_OK : E_FAIL;
}

// Serves both Parent getters, so a single A-side answers with the component definition and not
// with its collection.
HRESULT GetComponentDefinition(CCalvoraPvtFactory* factory, IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*factory, &definition));
  return KxHandOut(definition, parent);
}

}  // namespace

// The face is the node that this object stands for; the constraint is not kept.
CKxASideDefinition::CKxASideDefinition(CKxASideDefinitions& owner, RDxFace& face)
    : KxAutomation(owner, &face) {}

HRESULT CKxASideDefinition::get_Parent(IDispatch** parent) {
  return GetComponentDefinition(Factory(), parent);
}

// The constraint is looked up from the face at the time of the call. A face that is gone and a
// face that gives no A-side any more both end in E_FAIL, before the service is asked to delete.
HRESULT CKxASideDefinition::Delete() {
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  const auto* face = NodeAs<RDxFace>();
  MBxASideConstraint* side = face ? MBxGetASideOfFace(*face) : nullptr;
  KX_REQUIRE(side, E_FAIL);
  return service->DeleteASide(*side);
}

HRESULT CKxASideDefinition::get_HealthStatus(ASideHealthEnum* status) {
  // A missing out pointer is answered as a missing A-side is elsewhere.
  KX_REQUIRE(status, E_FAIL);
  *status = {};
  const auto* face = NodeAs<RDxFace>();
  // A vanished face is a status of its own and a success, while a face that is still there without
  // its constraint is an error.
  if (!face) {
    return KxGetValue(kNoASideFace, status);
  }
  const MBxASideConstraint* side = MBxGetASideOfFace(*face);
  KX_REQUIRE(side, E_FAIL);
  return KxGetValue(side->IsHealthy() ? kHealthyASide : kSickASide, status);
}

// A vanished face fails, but a face that matches no model face gives an empty list and S_OK. The
// callers decide what that means: get_Faces fails, and get_Face answers null with success.
HRESULT CKxASideDefinition::GetFaceEntities(std::vector<MIxENTITY>& faces) const {
  const auto* face = NodeAs<RDxFace>();
  KX_REQUIRE(face, KxFailGone());
  faces = face->GetEntities();
  return S_OK;
}

// The host builds nothing on the A-side, so the side is its face alone.
HRESULT CKxASideDefinition::get_Faces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  std::vector<MIxENTITY> entities;
  KX_TRY(GetFaceEntities(entities));
  KX_REQUIRE(!entities.empty(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ListFromEntities(entities, nullptr, KX_IID_AND_OUT(faces));
}

HRESULT CKxASideDefinition::get_Face(Face** face) {
  KX_CLEAR_OUT(face);
  std::vector<MIxENTITY> entities;
  KX_TRY(GetFaceEntities(entities));
  KX_REQUIRE(!entities.empty(), S_OK);
  IKxObjectFactory* objects = nullptr;
  // Several model faces can match the one A-side face; only the first is handed out here, while
  // get_Faces lists them all.
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(entities.front(), nullptr, KX_IID_AND_OUT(face));
}

// The collection.

CKxASideDefinitions::CKxASideDefinitions(CSheetMetalPvtFactory& owner) : KxCollection(&owner) {}

HRESULT CKxASideDefinitions::get_Parent(IDispatch** parent) {
  return GetComponentDefinition(Factory(), parent);
}

// The entries are faces and not constraints, because the face is what WrapItem and the cache work
// with. The list is read from the part on each call.
HRESULT CKxASideDefinitions::ListItems(Entries& faces) {
  IKxSheetMetalFeatureService* service = nullptr;
  const RDxFragment* part = nullptr;
  KX_TRY(GetService(Factory(), service, part));
  faces.clear();
  for (const MBxASideConstraint* side : MBxGetASides(*part)) {
    faces.push_back(side->GetFace());
  }
  return S_OK;
}

HRESULT CKxASideDefinitions::WrapItem(RDxFace* const& face, ASideDefinition** result) {
  return GetASideDefinitionObject(face, KX_IID_AND_OUT(result));
}

HRESULT CKxASideDefinitions::get_Item(VARIANT index, ASideDefinition** result) {
  KX_CLEAR_OUT(result);
  // A-sides have no names to be found by.
  std::wstring name;
  // A text index is refused with a reason before GetItem sees it; other kinds of index are passed
  // on.
  KX_REQUIRE(!KxUtil::GetString(index, name),
             KxFailBecause(E_FAIL, L"index is a text, and A-sides have no names to be found by"));
  return GetItem(index, result);
}

// Checks run from the outside in: the out pointer, the argument, the service, and last what the
// argument is. Nothing in the model changes until all of them have passed.
HRESULT CKxASideDefinitions::Add(IUnknown* face, ASideDefinition** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kNotGiven));
  IKxSheetMetalFeatureService* service = nullptr;
  const RDxFragment* part = nullptr;
  KX_TRY(GetService(Factory(), service, part));
  const auto notFace = [] {
    return KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kWrongKind, L"a face of a body");
  };
  // The support interface is asked for before the handle is taken, so a foreign COM object is
  // refused as the wrong kind.
  KX_REQUIRE(KxAnswers(face, IidOf<_IKxObjectSupport>()), notFace());
  const KxObjectHandle handle = KxGetObjectHandle(face);
  const auto* entity = handle.Detail<MIxENTITY>();
  // An edge, or a face that belongs to no body, gets the same refusal as an object with no model
  // entity.
  KX_REQUIRE(entity && entity->Kind() == MIxKind::kFace && entity->Body(), notFace());
  MBxASideConstraint* side = nullptr;
  KX_TRY(service->AddASide(MIxFACE(*entity), side));
  // The object returned below is found by the constraint's face, so a constraint without one
  // cannot be answered, even though the service reported success.
  KX_REQUIRE(side && side->GetFace(), E_FAIL);
  return GetASideDefinitionObject(side->GetFace(), KX_IID_AND_OUT(result));
}

// The cache is keyed by a reference to the face, so asking again for the same face finds the
// object made before. The face must still give an A-side at each call, cached or not.
// QueryInterface takes the caller's reference, and the local pointer then releases its own.
HRESULT CKxASideDefinitions::GetASideDefinitionObject(RSeIDed* face, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face, E_INVALIDARG);
  auto* matched = KxMetaCast<RDxFace>(face);
  KX_REQUIRE(matched && MBxGetASideOfFace(*matched), E_FAIL);
  const CComPtr<CKxASideDefinition> definition =
      definitions_.GetOrCreate(RSeFatTransactedRef(matched), *this, *matched);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return definition->QueryInterface(iid, result);
}

// Goes through the sheet-metal factory and passes it the constraint's face instead of building a
// definition here. A request for something else, or a constraint without a face, is E_FAIL.
HRESULT KxAnswerWithASide(const KxObjectRequest& request) {
  const auto* side = request.ObjectAs<MBxASideConstraint>();
  KX_REQUIRE(side && side->GetFace(), E_FAIL);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(request.factory.CreateSheetMetalPvtFactory(&sheetMetal));
  KX_REQUIRE(sheetMetal, E_FAIL);
  CComPtr<ASideDefinition> definition;
  KX_TRY(sheetMetal->GetASideDefinitionObject(side->GetFace(), &definition));
  return request.Answer(definition);
}
