// What every feature of an assembly shares: name, health, suppression, deletion, the marker and
// the participants.

#include "assembly/features/base/assembly_feature_base.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "assembly/base/health.h"
#include "assembly/features/hub/features_hub.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/model/owners.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/feature_service.h"
#include "features/base/feature_names.h"
#include "idl/components.h"
#include "objpaths/path.h"
#include "platform/atl/com_bstr.h"

// Null when there is no body-modifying feature to ask; the primitive itself may be null too, so
// callers test the result.
RDxFeature* CKxAssemblyPartFeatureBase::GetInternalFeature() const {
  const RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  return feature ? feature->GetPrimitive() : nullptr;
}

CKxFeatures& CKxAssemblyPartFeatureBase::FeaturesHub() const {
  return OwnerAs<CKxFeatures>();
}

// The common start of the edits below: it finds the node, then the service that carries out the
// change. The node comes first, so a feature that cannot be reached is reported before a missing
// service. `operations` is null on every failure and set on success.
HRESULT CKxAssemblyPartFeatureBase::BeginAssemblyEdit(RDxBodyModifyingFeature*& feature,
                                                      IKxAssemblyFeatureOperations*& operations) {
  operations = nullptr;
  KX_TRY(GetNode(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(Factory()->GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  operations = &service->AssemblyFeatures();
  return S_OK;
}

HRESULT CKxAssemblyPartFeatureBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return KxGetFeatureName(feature, name);
}

HRESULT CKxAssemblyPartFeatureBase::put_Name(BSTR name) {
  // An allocated string of length 0 is refused just like a null one, before the node is looked up.
  KX_REQUIRE(name && SysStringLen(name) > 0, E_INVALIDARG);
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  return operations->RenameFeature(*feature, std::wstring(BstrView(name)));
}

// Truncation wins over suppression, which wins over the health of the node.
HRESULT CKxAssemblyPartFeatureBase::get_HealthStatus(HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  // Unknown is written first, so a feature whose node cannot be reached still leaves a defined
  // status beside the error.
  KX_TRY(KxGetValue(kUnknownHealth, status));
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  // A truncated feature is answered at once; its own health and its suppression are not asked.
  if (feature->WasTruncated()) {
    return KxGetValue(kBeyondStopNodeHealth, status);
  }
  KX_TRY(KxGetFeatureHealthStatus(feature, status));
  // The standing is laid over the health only while the feature is active; otherwise the status
  // read above is returned unchanged.
  if (feature->IsActive())
    *status = KxHealthStandingOn(*status, KxStandingOf(*feature));
  return S_OK;
}

// A fixed answer that needs no node, so it does not depend on the feature still being there.
HRESULT CKxAssemblyPartFeatureBase::get_Adaptive(VARIANT_BOOL* value) {
  return KxGetFlag(false, value);
}

// Naming the state that already holds succeeds without an edit; anything but VARIANT_FALSE is
// refused.
HRESULT CKxAssemblyPartFeatureBase::put_Adaptive(VARIANT_BOOL value) {
  return value == VARIANT_FALSE ? S_OK : E_INVALIDARG;
}

HRESULT CKxAssemblyPartFeatureBase::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return KxGetFlag(!feature->IsUnsuppressed(), value);
}

HRESULT CKxAssemblyPartFeatureBase::put_Suppressed(VARIANT_BOOL value) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  // Every nonzero value counts as true, 1 as well as VARIANT_TRUE, which is -1.
  const bool suppress = value != VARIANT_FALSE;
  // Asking for the present state makes no edit. For a feature already suppressed, IsUnsuppressed
  // is false, so with `suppress` true both sides are true and the call ends here.
  if (suppress == !feature->IsUnsuppressed()) {
    return S_OK;
  }
  return operations->SuppressFeature(*feature, suppress);
}

HRESULT CKxAssemblyPartFeatureBase::get_Shared(VARIANT_BOOL* value) {
  return KxGetFlag(false, value);
}

// An assembly's feature is never shared: it is refused whatever the value.
HRESULT CKxAssemblyPartFeatureBase::put_Shared(VARIANT_BOOL) {
  return E_FAIL;
}

// The first two flags go to the feature service, the third has no effect, and the feature is then
// deleted. The node must not be used after the last call.
HRESULT CKxAssemblyPartFeatureBase::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                            VARIANT_BOOL) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  IKxFeatureService* service = nullptr;
  KX_TRY(Factory()->GetFeatureService(service));
  // This has to come before the deletion because it works on the feature; if it fails, the feature
  // is not deleted.
  KX_TRY(service->ApplyTwoFlagOperation(*feature, first, second));
  return operations->DeleteFeature(*feature);
}

// Moves the end-of-features marker to one side of this feature; any nonzero `before` counts as
// true.
HRESULT CKxAssemblyPartFeatureBase::ApplyNodeFlagOperation(VARIANT_BOOL before) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  return operations->MoveEndOfFeatures(*feature, before != VARIANT_FALSE);
}

HRESULT CKxAssemblyPartFeatureBase::get_Participants(ComponentOccurrencesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  KxObjectList occurrences;
  // The set holds bare pointers without references of its own, so it serves only to spot repeats
  // while the list is being built.
  std::unordered_set<IUnknown*> listed;
  KX_TRY(AppendParticipantOccurrences(*feature, occurrences, listed));
  return KxMakeOccurrencesEnumerator(occurrences, result);
}

// Adds to `occurrences` and `listed` without clearing them, so one pair can gather the
// participants of several features with no repeats. A failure midway leaves the entries added so
// far.
HRESULT CKxAssemblyPartFeatureBase::AppendParticipantOccurrences(
    const RDxBodyModifyingFeature& feature, KxObjectList& occurrences,
    std::unordered_set<IUnknown*>& listed) const {
  for (const RDxBodyOverrider* participant : feature.GetAffectedParticipants()) {
    // A participant whose document is closed, or whose occurrence is deleted, is gone with it.
    if (!participant->GetPassivePath().IsValid())
      continue;
    FBxPath path;
    // A participant's path starts below the occurrence through which the feature is seen, so that
    // occurrence goes in front: seen through A, a participant at B, C is looked up at A, B, C.
    KX_TRY(KxCombineObjectPath(Occurrence(), participant->GetPassivePath(), path));
    KX_REQUIRE(!path.IsNull(), E_FAIL);
    // Asked for as IUnknown because COM promises one pointer per object only for that interface;
    // the comparison in the set relies on it.
    CComPtr<IUnknown> occurrence;
    KX_TRY(KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence)));
    // The second member of the result is true only for a pointer not met before, so two
    // participants that lead to the same occurrence give one entry.
    if (listed.insert(occurrence.p).second) {
      occurrences.push_back(occurrence);
    }
  }
  return S_OK;
}

// The reverse of the joining in AppendParticipantOccurrences: it takes the occurrence's full path,
// checks that it begins with the context's path and keeps the rest. Seen through A, an occurrence
// at A, B, C gives B, C. `path` is not touched until every check has passed.
HRESULT CKxAssemblyPartFeatureBase::ReadParticipantPath(ComponentOccurrence* occurrence,
                                                        RDxOccurrencePath& path) const {
  KX_REQUIRE(occurrence, E_INVALIDARG);
  CComPtr<IKxComponentOccurrence> placed;
  // An object that does not offer the internal interface cannot tell its path, so it is refused as
  // a wrong argument; one that offers it but has no path left is reported as gone.
  KX_REQUIRE(SUCCEEDED(occurrence->QueryInterface(KX_IID_AND_OUT(&placed))) && placed,
             E_INVALIDARG);
  FBxPath full;
  KX_REQUIRE(SUCCEEDED(placed->GetPath(&full)) && !full.IsNull(),
             KxRefuseArgument(E_INVALIDARG, L"occurrence", KxArgumentFault::kGone));
  const RDxOccurrencePath whole = RDxOccurrenceUtil::GetPath(full);
  KX_REQUIRE(whole.IsValid(), E_INVALIDARG);
  // Seen through an occurrence, the feature's own paths start below it.
  FBxPath context;
  // Joining with an empty path yields the path of the context alone. If that has no instances,
  // nothing is skipped below and the whole path is kept.
  KX_TRY(KxCombineObjectPath(Occurrence(), RDxOccurrencePath(), context));
  const RDxOccurrencePath outer = RDxOccurrenceUtil::GetPath(context);
  const auto& instances = whole.GetInstances();
  const auto& skipped = outer.GetInstances();
  // It must be strictly longer: the context occurrence itself would leave an empty path. This also
  // keeps the index in the next loop within `instances`.
  KX_REQUIRE(instances.size() > skipped.size(), E_INVALIDARG);
  for (std::size_t index = 0; index < skipped.size(); ++index) {
    // An occurrence placed under another branch differs in one of the leading instances and is
    // refused, even if its lower part looks the same.
    KX_REQUIRE(instances[index] == skipped[index], E_INVALIDARG);
  }
  path = RDxOccurrencePath();
  for (std::size_t index = skipped.size(); index < instances.size(); ++index) {
    path.Append(instances[index].get());
  }
  return S_OK;
}

HRESULT CKxAssemblyPartFeatureBase::AddParticipant(ComponentOccurrence* occurrence) {
  KX_REQUIRE(occurrence, E_INVALIDARG);
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  RDxOccurrencePath path;
  KX_TRY(ReadParticipantPath(occurrence, path));
  // An occurrence that already takes part counts as success and makes no edit.
  return feature->FindParticipant(path) ? S_OK : operations->AddParticipant(*feature, path);
}

HRESULT CKxAssemblyPartFeatureBase::RemoveParticipant(ComponentOccurrence* occurrence) {
  KX_REQUIRE(occurrence, E_INVALIDARG);
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  RDxOccurrencePath path;
  KX_TRY(ReadParticipantPath(occurrence, path));
  RDxBodyOverrider* participant = feature->FindParticipant(path);
  // Unlike adding one that is there already, removing one that is not there is an error, and the
  // message says so.
  KX_REQUIRE(participant,
             KxFailBecause(E_INVALIDARG, L"occurrence is no participant of the feature"));
  return operations->RemoveParticipant(*feature, *participant);
}

// The parameters are those of the primitive inside the feature, as GetInternalFeature gives it,
// not of the feature around it.
HRESULT CKxAssemblyPartFeatureBase::get_Parameters(ParametersEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return GetParametersOf(feature->GetPrimitive(), result);
}

HRESULT CKxAssemblyPartFeatureBase::get_HasBrowserChildren(VARIANT_BOOL* value) {
  return KxGetFlag(false, value);
}

HRESULT CKxAssemblyPartFeatureBase::SetChildrenFlag(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::get_IsOwnedByFeature(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return KxGetFlag(KxHasBrowserClientFeatureAttr(feature), value);
}

HRESULT CKxAssemblyPartFeatureBase::get_OwningFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  // The context occurrence goes along with the request, as it does where participants are looked
  // up.
  return KxGetOwningClientFeatureObject(feature, *Factory(), Occurrence(), result);
}

// Succeeds with no body, where the unsupported members below fail with E_NOTIMPL.
HRESULT CKxAssemblyPartFeatureBase::get_SurfaceBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxAssemblyPartFeatureBase::SetAffectedBodies(ObjectCollection*) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::ApplyObjectOperation(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) {
  // Both outputs are written before the refusal, so a null for either is reported as E_INVALIDARG
  // ahead of E_NOTIMPL.
  KX_REQUIRE(source && style, E_INVALIDARG);
  KX_CLEAR_OUT(style);
  *source = {};
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::SetRenderStyle(StyleSourceTypeEnum, VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::get_Appearance(Asset** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::put_Appearance(Asset*) {
  return E_NOTIMPL;
}

// The output is cleared although the call is refused, so a caller that overlooks the error finds
// no stale value.
HRESULT CKxAssemblyPartFeatureBase::get_AppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_CLEAR_OUT(source);
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::put_AppearanceSourceType(AppearanceSourceTypeEnum) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::GetConditionalSuppression(Parameter** parameter,
                                                              SuppressionConditionEnum* condition,
                                                              VARIANT* value,
                                                              VARIANT_BOOL* active) {
  // All four outputs are cleared before the refusal, for callers that read them without testing
  // the result.
  KX_CLEAR_OUT(parameter);
  KX_CLEAR_OUT(condition);
  KX_CLEAR_OUT(value);
  KX_CLEAR_OUT(active);
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::SetConditionalSuppression(Parameter*, SuppressionConditionEnum,
                                                              VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyPartFeatureBase::get_Faces(Faces** result) {
  // No type means no filter: faces of every role are listed.
  return CollectParticipantFaces(std::nullopt, result);
}

HRESULT CKxAssemblyPartFeatureBase::GetFacesOfType(FaceQueryType type, Faces** result) {
  return CollectParticipantFaces(type, result);
}

namespace {

// The failure of a question about the faces of a feature whose participants' shapes the host
// cannot tell, saying why where it knows.
HRESULT FailFacesUnknown(const RDxBodyModifyingFeature& feature) {
  const std::wstring why = AssemblyFeatureUtils::WhyFacesUnknown(feature);
  return why.empty() ? E_FAIL : KxFailBecause(E_FAIL, why);
}

}  // namespace

// Each participant's faces as its occurrence gives them, the participants in the order in which
// they joined; a participant whose shape the host cannot tell fails the list.
HRESULT CKxAssemblyPartFeatureBase::CollectParticipantFaces(std::optional<FaceQueryType> type,
                                                            Faces** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  // Indexed by the number of the FaceQueryType, so the order must follow that enumeration: 0
  // start, 1 end, 2 side.
  constexpr NMxRole kRoleOfType[] = {NMxRole::kStart, NMxRole::kEnd, NMxRole::kSide};
  KxObjectList faces;
  for (const RDxBodyOverrider* participant : feature->GetAffectedParticipants()) {
    // There are three outcomes: no value means that the shape is unknown and fails the whole call,
    // an empty list passes over the participant, and anything else is added.
    const std::optional<std::vector<MIxENTITY>> made =
        AssemblyFeatureUtils::FacesInParticipant(*participant);
    KX_REQUIRE(made, FailFacesUnknown(*feature));
    // Passed over before its path is joined, so a participant without faces cannot fail the call
    // through an occurrence that cannot be found.
    if (made->empty()) {
      continue;
    }
    FBxPath path;
    KX_TRY(KxCombineObjectPath(Occurrence(), participant->GetPassivePath(), path));
    KX_REQUIRE(!path.IsNull(), E_FAIL);
    // One occurrence serves all faces of this participant, so it is looked up once, outside the
    // inner loop.
    CComPtr<IKxComponentOccurrence> occurrence;
    KX_TRY(KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence)));
    KX_REQUIRE(occurrence, E_FAIL);
    for (const MIxENTITY& face : *made) {
      if (type && face.Name().role != kRoleOfType[static_cast<std::size_t>(*type)]) {
        continue;
      }
      // emplace_back makes the empty slot that the call fills. If the call fails, the slot goes
      // with the local list and the caller gets no partial result.
      KX_TRY(objects->ObjectFromEntity(face, occurrence, KX_IID_AND_OUT(&faces.emplace_back())));
    }
  }
  // With no participants, or none that passes the filter, the list is empty; that is not treated
  // as an error here.
  return KxCreateFacesEnum(faces, result);
}

// Each participant's faces lie as its occurrence places them; the context occurrence moves the
// whole box after.
HRESULT CKxAssemblyPartFeatureBase::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  std::optional<ZmGeBoundBlock3d> range = AssemblyFeatureUtils::RangeOfFaces(*feature);
  KX_REQUIRE(range, FailFacesUnknown(*feature));
  // An unknown range is an error, but a known and empty one returns S_FALSE, which SUCCEEDED
  // accepts, so callers have to test for a missing box.
  KX_REQUIRE(!range->isEmpty(), S_FALSE);
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    range->transformBy(transform);
  }
  return KxMakeTransient(Factory(), *range, result);
}

// A primitive starts no body and changes none of its part's own, so there are none to list.
HRESULT CKxAssemblyPartFeatureBase::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  RDxBodyModifyingFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  const RDxFeature* primitive = feature->GetPrimitive();
  // A missing primitive, or one that does have output bodies, fails instead of passing for an
  // empty answer. Otherwise the call succeeds with a null result.
  KX_REQUIRE(primitive && primitive->GetOutputBodies().empty(), E_FAIL);
  return S_OK;
}

HRESULT CKxAssemblyPartFeatureBase::GetParticipantPaths(std::vector<RDxOccurrencePath>& paths) {
  paths.clear();
  const RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  KX_REQUIRE(feature, E_FAIL);
  for (const RDxBodyOverrider* participant : feature->GetAffectedParticipants()) {
    // Stricter than AppendParticipantOccurrences, which skips a participant that leads nowhere:
    // here one without a target fails the whole call. The paths read before it stay in `paths`, so
    // the list counts only on success.
    KX_REQUIRE(participant->GetTarget(), E_FAIL);
    paths.push_back(participant->GetPassivePath());
  }
  return S_OK;
}

// A participant stays where its occurrence is named again, whatever other features change that
// occurrence too; naming just those that it has is no edit.
HRESULT CKxAssemblyPartFeatureBase::SetParticipantPaths(
    const std::vector<RDxOccurrencePath>& paths) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(feature, operations));
  const std::vector<RDxBodyOverrider*> present = feature->GetAffectedParticipants();
  // A feature with no affected participant is refused, even when `paths` names occurrences to add.
  KX_REQUIRE(!present.empty(), E_FAIL);
  // Each flag belongs to the participant at the same index of `present`. With A, B, C present and
  // B, D named, the flags end as false, true, false; D is added, and A and C are removed.
  std::vector<bool> kept(present.size(), false);
  std::vector<RDxOccurrencePath> added;
  for (const RDxOccurrencePath& path : paths) {
    // FindParticipant gives null for an occurrence that does not take part; null is not in
    // `present`, so the path counts as added. The same holds for a participant that exists but is
    // not among the affected ones: its path is added, and the last loop removes the old entry.
    const auto found = std::ranges::find(present, feature->FindParticipant(path));
    if (found != present.end()) {
      kept[static_cast<std::size_t>(found - present.begin())] = true;
    } else {
      added.push_back(path);
    }
  }
  std::vector<RDxBodyOverrider*> removed;
  for (std::size_t index = 0; index < present.size(); ++index) {
    if (!kept[index]) {
      removed.push_back(present[index]);
    }
  }
  // One that leads nowhere is not named either, so an undo inside the placed assembly does not
  // bring it back into the list given.
  for (RDxBodyOverrider* participant : feature->GetParticipants()) {
    if (std::ranges::find(present, participant) == present.end()) {
      removed.push_back(participant);
    }
  }
  // Order plays no part: the same participants named in another sequence also end here.
  if (added.empty() && removed.empty()) {
    return S_OK;
  }
  // Both lists go in one call, so additions and removals are handed over as a single change.
  return operations->ChangeParticipants(*feature, added, removed);
}
