/*
 * Presents a group of direct edit operations as one part feature. Name, health, suppression and
 * parameters are read from the group's node, while changes of suppression and appearance go
 * through the direct edit operations that GetDirectEdits fetches along with it. The surface body
 * is worked out from the member operations and is given only when they agree on one. Some members
 * do not apply to a group: they answer false or refuse with E_NOTIMPL.
 */
#include "features/direct/direct_edit/direct_edit_feature.h"

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/direct/direct_edit_operations.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "features/direct/direct_edit/direct_edit_operations.h"
#include "features/hub/part_features.h"
#include "idl/topology.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

CKxDirectEditFeature::CKxDirectEditFeature(const KxFeatureSubject& subject)
    : CKxPartFeature(subject) {}

CKxDirectEditFeature::~CKxDirectEditFeature() = default;

HRESULT CKxDirectEditFeature::GetGroup(RDxDirectFeature*& group) const {
  return GetNode(group);
}

HRESULT CKxDirectEditFeature::GetOperations(std::vector<RDxFeature*>& operations) const {
  operations.clear();
  RDxDirectFeature* group = nullptr;
  KX_TRY(GetGroup(group));
  for (RDxNode* child : group->GetChildren()) {
    auto* operation = KxMetaCast<RDxFeature>(child);
    // A child that is no feature fails the whole call, where the listing of a group's dimensions
    // passes over such children. The list may then be partly filled, so it is of use only on
    // success.
    KX_REQUIRE(operation, E_FAIL);
    operations.push_back(operation);
  }
  return S_OK;
}

HRESULT CKxDirectEditFeature::GetDirectEdits(RDxDirectFeature*& group,
                                             IKxDirectEditOperations*& edits) const {
  KX_TRY(GetGroup(group));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Hub().GetFeatureCreator(creator));
  // The pointer is borrowed from the feature creator and is not the caller's to free.
  edits = &creator->DirectEdits();
  return S_OK;
}

CComPtr<CKxDirectEditOperations> CKxDirectEditFeature::GetOperationsObject() {
  return operations_.GetOrCreate(*this);
}

HRESULT CKxDirectEditFeature::get_Operations(DirectEditOperations** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxDirectEditOperations> operations = GetOperationsObject();
  KX_REQUIRE(operations, E_FAIL);
  return KxHandOut(operations, result);
}

HRESULT CKxDirectEditFeature::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const RDxDirectFeature* group = NodeAs<RDxDirectFeature>();
  KX_REQUIRE(group, KxFailGone());
  // A group without a name fails instead of handing out an empty string; a group that is gone has
  // been reported by the test before.
  KX_REQUIRE(!group->GetName().empty(), E_FAIL);
  return CopyToBstr(group->GetName(), name);
}

HRESULT CKxDirectEditFeature::put_Name(BSTR name) {
  return SetNameOf(NodeAs<RDxDirectFeature>(), name);
}

HRESULT CKxDirectEditFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetFeatureHealthStatus(NodeAs<RDxDirectFeature>(), status);
}

HRESULT CKxDirectEditFeature::get_Adaptive(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return KxGetFlag(false, value);
}

HRESULT CKxDirectEditFeature::put_Adaptive(VARIANT_BOOL) {
  // Refused even for VARIANT_FALSE, the value that get_Adaptive gives.
  return E_NOTIMPL;
}

// The host is asked first, as for every feature, and then the group goes with all its
// operations. No owner of the group is asked.
HRESULT CKxDirectEditFeature::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                      VARIANT_BOOL third) {
  RDxDirectFeature* group = nullptr;
  IKxDirectEditOperations* edits = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetDirectEdits(group, edits));
  KX_TRY(Factory()->GetFeatureService(service));
  // A failure here ends the call before the group operation starts. This step takes two of the
  // flags; the third goes to the group operation alone.
  KX_TRY(service->ApplyTwoFlagOperation(*group, first != VARIANT_FALSE, second != VARIANT_FALSE));
  return edits->ApplyDirectEditGroupOperation(*group, first != VARIANT_FALSE,
                                              second != VARIANT_FALSE, third != VARIANT_FALSE);
}

// The one body that every operation made or changed; none when they differ, or when an operation
// that made none leaves the part without a stored solid.
HRESULT CKxDirectEditFeature::get_SurfaceBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxFeature*> operations;
  KX_TRY(GetOperations(operations));
  KX_REQUIRE(!operations.empty(), E_FAIL);
  MIxBODY common;
  for (const RDxFeature* operation : operations) {
    MIxBODY body;
    if (const RDxBody* output = operation->GetOutputBody()) {
      body = output->GetEntity();
      // An output body without an entity ends the call with S_FALSE, while a missing stored solid
      // or a disagreement between operations ends it with S_OK. The result is null in each of
      // these cases, so a caller must test the pointer and not only the code.
      KX_REQUIRE(body, S_FALSE);
    } else {
      RDxFragment* root = nullptr;
      KX_TRY(Factory()->GetRootFragment(root));
      const auto* part = KxMetaCast<RDxPart>(root->GetContainer());
      KX_REQUIRE(part, E_FAIL);
      const RDxBody* stored = part->GetStoredSolidBody();
      body = stored ? stored->GetEntity() : MIxBODY();
      KX_REQUIRE(body, S_OK);
    }
    // The first operation's body sets the mark and the others are held against it: bodies A, A, A
    // give A, while A, A, B stop at the third with no result.
    if (!common) {
      common = body;
    }
    KX_REQUIRE(body == common, S_OK);
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(common, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxDirectEditFeature::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxDirectFeature* group = nullptr;
  KX_TRY(GetGroup(group));
  return KxGetFlag(!group->IsUnsuppressed(), value);
}

HRESULT CKxDirectEditFeature::put_Suppressed(VARIANT_BOOL value) {
  RDxDirectFeature* group = nullptr;
  IKxDirectEditOperations* edits = nullptr;
  KX_TRY(GetDirectEdits(group, edits));
  const bool suppress = value != VARIANT_FALSE;
  // The two flags have opposite senses, so unequal values mean that nothing has to change. An
  // unsuppressed group (true) asked to stay so (false) returns at once; asked to be suppressed
  // (true), the values match and the change goes ahead.
  if (group->IsUnsuppressed() != suppress) {
    return S_OK;
  }
  return edits->SetDirectEditSuppressed(*group, suppress);
}

HRESULT CKxDirectEditFeature::get_Parameters(ParametersEnumerator** result) {
  return GetParametersOf(NodeAs<RDxDirectFeature>(), result);
}

HRESULT CKxDirectEditFeature::get_Shared(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return KxGetFlag(false, value);
}

HRESULT CKxDirectEditFeature::put_Shared(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxDirectEditFeature::SetAffectedBodies(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxDirectEditFeature::ApplyObjectOperation(IDispatch*) {
  return E_NOTIMPL;
}

// An appearance of the document's own assets, which every operation then shows.
HRESULT CKxDirectEditFeature::put_Appearance(Asset* appearance) {
  KX_REQUIRE(appearance, KxRefuseArgument(E_FAIL, L"Appearance", KxArgumentFault::kNotGiven));
  RDxDirectFeature* group = nullptr;
  IKxDirectEditOperations* edits = nullptr;
  KX_TRY(GetDirectEdits(group, edits));
  auto* appearances = KxGetInterface<IKxAppearanceService>(group);
  KX_REQUIRE(appearances, E_FAIL);
  std::wstring name;
  // The name is read before the group is touched, so an appearance that cannot be read leaves the
  // operations as they were.
  KX_TRY(appearances->ReadAppearanceName(appearance, name));
  return edits->SetDirectEditAppearance(*group, kOwnStyle, name);
}

HRESULT CKxDirectEditFeature::put_AppearanceSourceType(AppearanceSourceTypeEnum source) {
  RDxDirectFeature* group = nullptr;
  IKxDirectEditOperations* edits = nullptr;
  KX_TRY(GetDirectEdits(group, edits));
  // The source is converted first, since the group's appearance is set in terms of style sources.
  // No appearance name goes with it, unlike in put_Appearance.
  return edits->SetDirectEditAppearance(*group, KxMisc::AppearanceToStyleSourceType(source), {});
}
