/*
 * Answers the members of a finish feature from the CMxFinishConstraint behind it, which is looked
 * up again in the calls that need it, since the class keeps no pointer to it. Name, health,
 * suppression and sharing are read straight from the constraint, while renaming, suppressing,
 * deleting and redefining go through Finishes() of the feature service. Faces and appearance take
 * a longer path, through the feature's own live definition object, which is the one thing held
 * here. Members with no meaning for a finish return E_NOTIMPL, with their outputs cleared first.
 */
#include "features/finish/finish/finish_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/object_factory.h"
#include "compmodel/finish.h"
#include "core/arguments/collections.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "featsvc/feature_service.h"
#include "features/base/feature_names.h"
#include "idl/enumerators.h"
#include "modelquery/fbx_object.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"

HRESULT CKxFinishFeature::GetFinish(CMxFinishConstraint*& finish) {
  return GetInternal(finish);
}

// Resolves the finish before the service, so a feature whose finish cannot be reached fails with
// that error and the service is not asked for. Both results are plain pointers that the callers
// use within the call and do not release.
HRESULT CKxFinishFeature::GetFinishOperations(CMxFinishConstraint*& finish,
                                              IKxFeatureService*& service) {
  KX_TRY(GetFinish(finish));
  return GetFeatureService(service);
}

HRESULT CKxFinishFeature::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  // An empty label counts as a failure, so a caller that gets S_OK has a name with at least one
  // character.
  KX_REQUIRE(!finish->GetBrowserLabel().empty(), E_FAIL);
  return CopyToBstr(finish->GetBrowserLabel(), name);
}

HRESULT CKxFinishFeature::put_Name(BSTR name) {
  KX_REQUIRE(name && *name, E_INVALIDARG);
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  // Setting the name it already has succeeds without a call to the service, so no rename is
  // carried out for it.
  if (finish->GetBrowserLabel() == BstrView(name)) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  return service->Finishes().RenameFinish(*finish, std::wstring(BstrView(name)));
}

HRESULT CKxFinishFeature::get_HealthStatus(HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  // The health stays unknown when the finish is neither healthy, sick nor comatose. A healthy
  // finish still counts as out of date once it is edited or behind.
  HealthStatusEnum health = kUnknownHealth;
  if (finish->IsHealthy()) {
    health = finish->IsEdited() || finish->IsBehind() ? kOutOfDateHealth : kUpToDateHealth;
  } else if (finish->IsSick()) {
    health = kSickHealth;
  } else if (finish->IsComatose()) {
    health = kComatoseHealth;
  }
  // Suppression is tested last because it overrides whatever was found above: a finish that is
  // healthy, edited and suppressed is first set to kOutOfDateHealth and then reported as
  // kSuppressedHealth.
  if (!finish->IsUnsuppressed()) {
    health = kSuppressedHealth;
  }
  return KxGetValue(health, status);
}

HRESULT CKxFinishFeature::get_Adaptive(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  // The answer is a constant and the finish is not looked up, so this works even where GetFinish
  // would fail.
  return KxGetFlag(false, value);
}

HRESULT CKxFinishFeature::put_Adaptive(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::ApplyThreeFlagOperation(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL) {
  CMxFinishConstraint* finish = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFinishOperations(finish, service));
  return service->Finishes().DeleteFinishes({finish});
}

HRESULT CKxFinishFeature::get_RangeBox(Box** box) {
  KX_CLEAR_OUT(box);
  return E_NOTIMPL;
}

// Goes from the live definition to its face collection, then to pathed objects, then to bare
// entities, and lists those in this feature's context. Only the entity of each pathed object is
// carried over, so the context given at the end is what places the faces in the result.
HRESULT CKxFinishFeature::get_Faces(Faces** faces) {
  KX_CLEAR_OUT(faces);
  CCalvoraPvtFactory* factory = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetFactory(factory));
  KX_TRY(factory->GetObjectFactory(objects));
  CComPtr<FinishDefinition> definition;
  CComPtr<FaceCollection> finished;
  KX_TRY(get_Definition(&definition));
  KX_TRY(definition->get_Faces(&finished));
  std::vector<FBxPathedObject> pathed;
  KX_TRY(KxCollectionToPathedObjects(factory, finished, pathed));
  std::vector<MIxENTITY> entities;
  for (const FBxPathedObject& face : pathed) {
    const auto* entity = face.As<MIxFBxObject>();
    // One face without an entity fails the whole call, so the caller does not receive a shortened
    // list.
    KX_REQUIRE(entity, E_FAIL);
    entities.push_back(entity->Entity());
  }
  return objects->ListFromEntities(entities, GetContext(), KX_IID_AND_OUT(faces));
}

HRESULT CKxFinishFeature::get_SurfaceBody(SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  return KxGetFlag(!finish->IsUnsuppressed(), value);
}

HRESULT CKxFinishFeature::put_Suppressed(VARIANT_BOOL value) {
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  // Any nonzero value means suppress, so 1 works as well as VARIANT_TRUE, which is -1.
  const bool suppress = value != VARIANT_FALSE;
  // The model stores the opposite sense, hence the negation. With value true on an unsuppressed
  // finish, suppress is true and !IsUnsuppressed() is false, so they differ and the service is
  // called; on a finish already suppressed both are true and nothing is done.
  if (suppress == !finish->IsUnsuppressed()) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  return service->Finishes().SuppressFinishes({finish}, suppress);
}

HRESULT CKxFinishFeature::GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) {
  KX_CLEAR_OUT(source);
  KX_CLEAR_OUT(style);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::SetRenderStyle(StyleSourceTypeEnum, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::ApplyNodeFlagOperation(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_Participants(ComponentOccurrencesEnumerator** occurrences) {
  KX_CLEAR_OUT(occurrences);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::RemoveParticipant(ComponentOccurrence*) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_Parameters(ParametersEnumerator** parameters) {
  KX_CLEAR_OUT(parameters);
  CMxFinishConstraint* finish = nullptr;
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(GetFinish(finish));
  KX_TRY(GetFactory(factory));
  const CMxFinishState* state = finish->GetFinishState();
  KX_REQUIRE(state, E_FAIL);
  std::vector<RDxReal*> lengths;
  for (RDxScalar* scalar : state->GetAllParameters()) {
    auto* length = KxMetaCast<RDxReal>(scalar);
    // Scalars that are not RDxReal are dropped, and a length that occurs more than once is listed
    // once, at its first position: A, B, A gives A, B.
    if (length && std::ranges::count(lengths, length) == 0) {
      lengths.push_back(length);
    }
  }
  return KxMakeParametersEnumerator(*factory, lengths, parameters);
}

HRESULT CKxFinishFeature::get_Shared(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(GetFinish(finish));
  return KxGetFlag(finish->IsShared(), value);
}

HRESULT CKxFinishFeature::put_Shared(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::GetConditionalSuppression(Parameter** parameter,
                                                    SuppressionConditionEnum* condition,
                                                    VARIANT* value, VARIANT_BOOL* active) {
  KX_CLEAR_OUT(parameter);
  KX_CLEAR_OUT(condition);
  KX_CLEAR_OUT(value);
  KX_CLEAR_OUT(active);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::SetConditionalSuppression(Parameter*, SuppressionConditionEnum, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_HasBrowserChildren(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::SetChildrenFlag(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_FeatureDimensions(FeatureDimensions** dimensions) {
  KX_CLEAR_OUT(dimensions);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_SurfaceBodies(SurfaceBodies** bodies) {
  KX_CLEAR_OUT(bodies);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::SetAffectedBodies(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::ApplyObjectOperation(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_Appearance(Asset** appearance) {
  KX_CLEAR_OUT(appearance);
  CComPtr<FinishDefinition> definition;
  KX_TRY(get_Definition(&definition));
  return definition->get_Appearance(appearance);
}

// The live definition does the write, and it edits the feature as a whole record, so this is a
// full edit of the finish and not a change to the appearance alone.
HRESULT CKxFinishFeature::put_Appearance(Asset* appearance) {
  CComPtr<FinishDefinition> definition;
  KX_TRY(get_Definition(&definition));
  return definition->put_Appearance(appearance);
}

HRESULT CKxFinishFeature::get_AppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_CLEAR_OUT(source);
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::put_AppearanceSourceType(AppearanceSourceTypeEnum) {
  return E_NOTIMPL;
}

HRESULT CKxFinishFeature::get_Definition(FinishDefinition** definition) {
  KX_CLEAR_OUT(definition);
  KxFeatureOwner owner = AsOwner();
  // The definition is created on first use and shared while it is in use. This local pointer keeps
  // it alive until QueryInterface has given the caller a reference of its own; without it the
  // object could go away in between.
  const CComPtr<CKxFinishDefinition> live =
      definition_.GetOrCreate(owner.Object(), static_cast<KxTwinFeature&>(*this));
  KX_REQUIRE(live, E_OUTOFMEMORY);
  return live->QueryInterface(KX_IID_AND_OUT(definition));
}

// Accepts a live definition or one held in memory, as both are read through the same interface.
HRESULT CKxFinishFeature::put_Definition(FinishDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = nullptr;
  CMxFinishConstraint* finish = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFactory(factory));
  CMxFinishData record;
  // The record is filled completely before the finish is looked up or edited. A definition that
  // cannot be read therefore leaves the feature unchanged, and passing the feature's own live
  // definition is not affected by the edit that follows.
  KX_TRY(KxFinishDefinitionToData(*factory, definition, record));
  KX_TRY(GetFinishOperations(finish, service));
  const HRESULT edited = service->Finishes().EditFinish(record, *finish);
  // Other success codes are reduced to S_OK, and a failure goes through KxRecode, so callers do
  // not see the service's result as it came.
  return SUCCEEDED(edited) ? S_OK : KxRecode(edited, E_FAIL);
}
