/*
 * Serves a pattern feature's definition in two forms. The live form looks the owner's pattern up
 * again on each call; its edits pass through BeginPatternEdit, which turns an assembly's pattern
 * away before the feature creator is asked for anything. The form in memory keeps plain values in
 * its own fields until a pattern is made with them, and CopyBaseValues fills it from a live
 * definition through the same setters a client uses. The two forms therefore have to agree on
 * which values they accept and on what a getter answers when there is nothing to give.
 */
#include "features/patterns/base/pattern_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/features/body_modifying.h"
#include "core/arguments/objects.h"
#include "core/arguments/occurrences.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/body_inputs.h"
#include "features/base/feature_participants.h"
#include "features/patterns/base/pattern_entities.h"
#include "idl/topology.h"
#include "paramcore/fragment.h"

std::optional<PatternCreationMethodEnum> KxCreationMethodOf(int method) {
  if (method < RDxPattern::kIdentical || method > RDxPattern::kOptimized) {
    return std::nullopt;
  }
  // The sum holds only while the model's methods count up from 0 in the order of the client's
  // enumerators: a model value of 2 becomes kIdenticalPatternCreation + 2.
  return static_cast<PatternCreationMethodEnum>(kIdenticalPatternCreation + method);
}

HRESULT KxRefuseBoundaryByFlag() {
  return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kOutOfRange,
                          L"false only: a boundary comes through BoundarySetting");
}

// The live definition.

// An assembly's pattern keeps what its definition shows.
HRESULT CKxPatternDefinitionBase::RefuseAssemblyEdit() const {
  // E_NOTIMPL goes out bare, as the answer of a kind that has no such edit; another answer, E_FAIL
  // unless a kind overrides it, carries the reason as text.
  const HRESULT answer = AssemblyEditAnswer();
  return answer == E_NOTIMPL
             ? answer
             : KxFailBecause(answer,
                             L"an assembly's pattern changes through its feature, not its "
                             L"definition");
}

CKxPatternDefinitionBase::CKxPatternDefinitionBase(const KxFeatureOwner& owner)
    : KxObject(KxOwner(owner.Object())), owner_(owner) {}

// After a failure both outputs are null: a feature that is no pattern casts to null, and the edits
// are filled in last. The owner is tested first, so no edit is begun for an assembly's pattern.
HRESULT CKxPatternDefinitionBase::BeginPatternEdit(RDxPattern*& pattern,
                                                   IKxPatternEdits*& edits) const {
  pattern = nullptr;
  edits = nullptr;
  KX_REQUIRE(owner_.IsPartFeature(), RefuseAssemblyEdit());
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(owner_.BeginEdit(feature, creator));
  pattern = KxMetaCast<RDxPattern>(feature);
  KX_REQUIRE(pattern, E_FAIL);
  edits = &creator->Patterns();
  return S_OK;
}

HRESULT CKxPatternDefinitionBase::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // CopyBaseValues reads this E_NOTIMPL as "no solids" and goes on with the other values.
  KX_REQUIRE(owner_.IsPartFeature(), E_NOTIMPL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(owner_.GetFactory(factory));
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const RDxBodyStateSet* solids = pattern->GetParticipatingSolids();
  KX_REQUIRE(solids, E_FAIL);
  const RDxBodies bodies = solids->GetBodies();
  // The bodies go out without an occurrence, whereas get_PatternedFeatures passes the owner's.
  return factory->MakeCollectionFromRefs({bodies.begin(), bodies.end()}, nullptr,
                                         KX_IID_AND_OUT(result));
}

HRESULT CKxPatternDefinitionBase::put_ParticipatingSolids(ObjectCollection* solids) {
  // The kind of owner is tested before the argument, so an assembly's pattern answers E_NOTIMPL
  // here even for a null collection, and not the answer of RefuseAssemblyEdit.
  KX_REQUIRE(owner_.IsPartFeature(), E_NOTIMPL);
  KX_REQUIRE(solids,
             KxRefuseArgument(E_INVALIDARG, L"ParticipatingSolids", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternParticipatingSolids(*pattern, solids);
}

// The occurrences of an assembly pattern's participants, as the feature lists them.
HRESULT CKxPatternDefinitionBase::get_AffectedOccurrences(ObjectCollection** result) {
  return KxGetAffectedOccurrences(owner_.Part(), result);
}

// An assembly pattern's participants change through the feature, as every other edit of what it
// was made with is refused here.
HRESULT CKxPatternDefinitionBase::put_AffectedOccurrences(ObjectCollection* occurrences) {
  // The counterpart of put_ParticipatingSolids: a part's pattern has no occurrences to set. No
  // path through this setter changes the model.
  KX_REQUIRE(!owner_.IsPartFeature(), E_NOTIMPL);
  KX_REQUIRE(occurrences,
             KxRefuseArgument(E_INVALIDARG, L"AffectedOccurrences", KxArgumentFault::kNotGiven));
  return RefuseAssemblyEdit();
}

HRESULT CKxPatternDefinitionBase::get_IsPatternOfPart(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(pattern->IsPatternOfPart(), result);
}

HRESULT CKxPatternDefinitionBase::get_PatternedFeatures(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(owner_.GetFactory(factory));
  // Kept in a local so that both iterators below belong to the same list.
  const RDxNodes features = pattern->GetFeatures();
  return factory->MakeCollectionFromRefs({features.begin(), features.end()}, owner_.Occurrence(),
                                         KX_IID_AND_OUT(result));
}

HRESULT CKxPatternDefinitionBase::put_PatternedFeatures(ObjectCollection* features) {
  KX_REQUIRE(features,
             KxRefuseArgument(E_INVALIDARG, L"PatternedFeatures", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternFeatures(*pattern, features);
}

HRESULT CKxPatternDefinitionBase::get_CreationMethod(PatternCreationMethodEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const std::optional<PatternCreationMethodEnum> method =
      KxCreationMethodOf(pattern->CreationMethod());
  // A stored value outside the known methods fails the read instead of reaching the client as an
  // invalid enumerator.
  KX_REQUIRE(method, E_FAIL);
  return KxGetValue(*method, result);
}

HRESULT CKxPatternDefinitionBase::put_CreationMethod(PatternCreationMethodEnum method) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreationMethod(*pattern, method);
}

HRESULT CKxPatternDefinitionBase::get_Operation(FeatureOperationEnum* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = kJoinOperation;
  // The result already holds kJoinOperation, so a failed read still leaves the caller a valid
  // enumerator.
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetValue(pattern->CreateNewSolids() ? kNewBodyOperation : kJoinOperation, result);
}

HRESULT CKxPatternDefinitionBase::put_Operation(FeatureOperationEnum operation) {
  // The model keeps this choice as one flag, create new solids or not, so only two operations can
  // be expressed.
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation,
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kOutOfRange,
                              L"join or new body"));
  FeatureOperationEnum current = kJoinOperation;
  KX_TRY(get_Operation(&current));
  // Setting the present value begins no edit. It also lets an assembly's pattern accept what it
  // already has: with join stored, join gives S_OK, while new body goes on to BeginPatternEdit and
  // is refused.
  if (current == operation) {
    return S_OK;
  }
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetPatternCreateNewSolids(*pattern, operation == kNewBodyOperation);
}

// The transient definition.

CKxTransientPatternDefinitionBase::CKxTransientPatternDefinitionBase(KxObject& maker)
    : KxObject(KxOwner(maker)) {}

HRESULT CKxTransientPatternDefinitionBase::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  // Builds a collection from the stored references at each call, unlike get_PatternedFeatures,
  // which hands out the very collection it was given.
  return Factory()->MakeCollectionFromRefs(solids_, nullptr, KX_IID_AND_OUT(result));
}

// Bodies read before a refused item stay, as they came.
HRESULT CKxTransientPatternDefinitionBase::put_ParticipatingSolids(ObjectCollection* solids) {
  KX_REQUIRE(solids,
             KxRefuseArgument(E_INVALIDARG, L"ParticipatingSolids", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(solids->get_Count(&count));
  // An empty collection changes nothing: solids taken by an earlier call stay.
  if (count < 1) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  // The solids are resolved against the part that the document's root fragment belongs to, so a
  // document of another kind is refused before the old list is touched.
  auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, KxFailBecause(E_FAIL,
                                 L"ParticipatingSolids are solids of a part, and the "
                                 L"document is no part"));
  // Cleared only once the count, the factory and the part are known. A failure above keeps the old
  // list; from here on it is gone, even if the first item is refused.
  solids_.clear();
  // The collection counts from 1, so the last index is the count itself.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(solids->get_Item(index, &item));
    // Tested before the body is resolved, so that an item of another kind is reported as such,
    // with the kind expected.
    KX_REQUIRE(KxAnswersAny<SurfaceBody>(item),
               KxRefuseArgument(E_INVALIDARG, L"ParticipatingSolids", KxArgumentFault::kWrongKind,
                                L"a collection of solid bodies"));
    KxPartBody body;
    KX_TRY(KxNameTheArgument(KxResolvePartBody(item, *part, body, {E_INVALIDARG, E_INVALIDARG}),
                             L"ParticipatingSolids"));
    // Keeps a reference to the model's body, not the client's object.
    solids_.emplace_back(body.body);
  }
  return S_OK;
}

HRESULT CKxTransientPatternDefinitionBase::get_AffectedOccurrences(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->MakeObjectCollection(occurrences_, KX_IID_AND_OUT(result));
}

// A refused collection leaves those taken before its first item that is no occurrence.
HRESULT CKxTransientPatternDefinitionBase::put_AffectedOccurrences(ObjectCollection* occurrences) {
  occurrences_.clear();
  // The call below fills the paths as well, but only the occurrence objects are kept.
  std::vector<RDxOccurrencePath> paths;
  return KxGetOccurrencePaths(occurrences, paths, occurrences_,
                              KxNotAnOccurrence::kInvalidArgument);
}

HRESULT CKxTransientPatternDefinitionBase::get_IsPatternOfPart(VARIANT_BOOL* result) {
  return KxGetValue(patternOfPart_, result);
}

HRESULT CKxTransientPatternDefinitionBase::get_PatternedFeatures(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // Before any features are given, the answer is S_OK with a null collection, not a failure.
  return features_ ? KxHandOut(features_, result) : S_OK;
}

HRESULT CKxTransientPatternDefinitionBase::put_PatternedFeatures(ObjectCollection* features) {
  KX_REQUIRE(features,
             KxRefuseArgument(E_INVALIDARG, L"PatternedFeatures", KxArgumentFault::kNotGiven));
  // Shares the client's collection and reads none of its items: an item added to it later is seen
  // here too, and one of a wrong kind is not noticed at this point.
  features_ = features;
  return S_OK;
}

HRESULT CKxTransientPatternDefinitionBase::get_CreationMethod(PatternCreationMethodEnum* result) {
  return KxGetValue(creationMethod_, result);
}

HRESULT CKxTransientPatternDefinitionBase::put_CreationMethod(PatternCreationMethodEnum method) {
  creationMethod_ = method;
  return S_OK;
}

HRESULT CKxTransientPatternDefinitionBase::get_Operation(FeatureOperationEnum* result) {
  return KxGetValue(operation_, result);
}

HRESULT CKxTransientPatternDefinitionBase::put_Operation(FeatureOperationEnum operation) {
  // Takes the value as given; the limit to join or new body is applied by the live definition's
  // setter.
  operation_ = operation;
  return S_OK;
}

// A null node needs no test by the caller, since KxGetPatternEntityObject answers it with E_FAIL.
HRESULT CKxPatternDefinitionBase::GetKeptEntity(RDxNode* stored, IDispatch** result) const {
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(Owner().GetFactory(factory));
  return KxGetPatternEntityObject(stored, *factory, Owner().Occurrence(), result);
}
