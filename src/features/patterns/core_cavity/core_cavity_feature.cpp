/*
 * Holds the inputs of a core and cavity feature in a definition, and creates or redefines the
 * feature from them. A definition works in one of two ways: a transient one keeps its values in
 * members and accepts changes, while a live one reads the state of its feature and refuses the
 * setters. KxReadCoreCavityDefinition reads either through the same interface into a
 * KxCoreCavityRecord, which Add and put_Definition give to the feature creator. To change an
 * existing feature, a client copies its live definition, edits the copy and gives it to
 * put_Definition.
 */
#include "features/patterns/core_cavity/core_cavity_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "apikit/transient_geometry.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "core/explained_refusal.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "paramcore/node_set.h"

namespace {

// Shared by every body argument here. It carries no argument name; KxResolveSurfaceBody adds one
// to its own copy.
constexpr KxBodyArgumentCodes kHostBodyCodes = {.withoutSupport = E_INVALIDARG,
                                                .kind = KxBodyKind::kHostBody};

HRESULT ReadVector(Vector* vector, ZmGeVector3d& read) {
  double x = 0;
  double y = 0;
  double z = 0;
  KX_REQUIRE(
      SUCCEEDED(vector->get_X(&x)) && SUCCEEDED(vector->get_Y(&y)) && SUCCEEDED(vector->get_Z(&z)),
      E_FAIL);
  // Written only after all three coordinates are read, so a failure leaves the caller's vector as
  // it was.
  read = {x, y, z};
  return S_OK;
}

std::vector<RSeRef<RDxBody>> RefsOf(const RDxBodies& bodies) {
  return {bodies.begin(), bodies.end()};
}

RDxBodies BodiesOf(const std::vector<RSeRef<RDxBody>>& refs) {
  RDxBodies bodies;
  for (const RSeRef<RDxBody>& ref : refs) {
    // A reference that no longer leads to a body converts to null and is skipped, so the result
    // can be shorter than the input: three references with one lost body give two bodies. Callers
    // that need at least one must test the result, not the references.
    if (RDxBody* body = ref) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

// The body behind a definition's body, resolved again in the given part, or else in its own;
// E_INVALIDARG when there is none.
HRESULT ReadBody(HRESULT (CoreCavityDefinition::*getter)(SurfaceBody**),
                 CoreCavityDefinition* definition, const RDxPart* part, RDxBody*& body) {
  CComPtr<SurfaceBody> object;
  KX_TRY(KxRecode((definition->*getter)(&object), E_INVALIDARG));
  // A getter can succeed without a body: a transient definition whose body is unset or gone
  // answers S_OK and null. For a reader of the definition that is a missing input.
  KX_REQUIRE(object, E_INVALIDARG);
  // Copy passes no part, and each body is then resolved in the part it belongs to. Add and
  // put_Definition pass the document's part, and the body must be found there.
  if (!part) {
    return KxRecode(KxResolveSurfaceBody(object, body), E_INVALIDARG);
  }
  KxPartBody resolved;
  KX_TRY(KxRecode(KxResolvePartBody(object, *part, resolved, kHostBodyCodes), E_INVALIDARG));
  body = resolved.body;
  return S_OK;
}

HRESULT ReadSurfaces(HRESULT (CoreCavityDefinition::*getter)(ObjectCollection**),
                     CoreCavityDefinition* definition, RDxBodies& bodies) {
  CComPtr<ObjectCollection> surfaces;
  KX_TRY(KxRecode((definition->*getter)(&surfaces), E_INVALIDARG));
  KX_REQUIRE(surfaces, E_INVALIDARG);
  return KxCollectSurfaceBodies(surfaces, bodies);
}

}  // namespace

HRESULT KxResolveSurfaceBody(IUnknown* argument, RDxBody*& body, std::wstring_view name) {
  KxBodyArgumentCodes codes = kHostBodyCodes;
  codes.argument = name;
  return KxResolveBodyOfOwnPart(argument, body, codes);
}

HRESULT KxCollectSurfaceBodies(ObjectCollection* surfaces, RDxBodies& bodies) {
  KX_REQUIRE(surfaces, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(surfaces->get_Count(&count));
  // Bodies are gathered apart and appended only at the end, so a bad item halfway leaves the
  // caller's list untouched.
  RDxBodies read;
  const auto take = [&](IUnknown* item) -> HRESULT {
    RDxBody* body = nullptr;
    KX_TRY(KxRecode(KxResolveSurfaceBody(item, body), E_INVALIDARG));
    read.push_back(body);
    return S_OK;
  };
  // These collections count from 1, so the last index is the count itself.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(surfaces->get_Item(index, &item));
    // An item may be a body or a work surface. A body is taken as it is; a work surface stands for
    // all its sheets.
    if (KxAnswersAny<SurfaceBody>(item)) {
      KX_TRY(take(item));
      continue;
    }
    const CComQIPtr<WorkSurface> surface(item);
    // The query leaves null when the item is not a work surface either, and one such item refuses
    // the whole collection.
    KX_REQUIRE(surface, E_INVALIDARG);
    CComPtr<SurfaceBodies> sheets;
    KX_TRY(surface->get_SurfaceBodies(&sheets));
    KX_REQUIRE(sheets, E_INVALIDARG);
    LONG sheetCount = 0;
    KX_TRY(sheets->get_Count(&sheetCount));
    // One body and one work surface of two sheets give three bodies. A work surface without sheets
    // adds none, so a collection with items can still yield an empty list. Repeats are kept: a
    // body given directly and again through its work surface appears twice.
    for (LONG sheet = 1; sheet <= sheetCount; ++sheet) {
      CComPtr<SurfaceBody> body;
      KX_TRY(KxRecode(sheets->get_Item(sheet, &body), E_INVALIDARG));
      KX_REQUIRE(body, E_INVALIDARG);
      KX_TRY(take(body));
    }
  }
  // Appends and does not replace, so a caller that wants just these bodies passes an empty list.
  bodies.insert(bodies.end(), read.begin(), read.end());
  return S_OK;
}

HRESULT KxReadCoreCavityDefinition(CoreCavityDefinition* definition, KxCoreCavityRecord& record,
                                   const RDxPart* part) {
  // The record is filled step by step, and a failure leaves it partly filled; callers must drop it
  // then.
  KX_TRY(ReadBody(&CoreCavityDefinition::get_FirstBody, definition, part, record.firstBody));
  KX_TRY(ReadBody(&CoreCavityDefinition::get_SecondBody, definition, part, record.secondBody));
  KX_TRY(ReadSurfaces(&CoreCavityDefinition::get_FirstSurfaces, definition, record.firstSurfaces));
  // Only the first surfaces are required. The second and third may be empty, though their getters
  // must still return a collection.
  KX_REQUIRE(!record.firstSurfaces.empty(), E_INVALIDARG);
  KX_TRY(
      ReadSurfaces(&CoreCavityDefinition::get_SecondSurfaces, definition, record.secondSurfaces));
  KX_TRY(ReadSurfaces(&CoreCavityDefinition::get_ThirdSurfaces, definition, record.thirdSurfaces));
  CComPtr<Vector> direction;
  KX_TRY(KxRecode(definition->get_Direction(&direction), E_INVALIDARG));
  KX_REQUIRE(direction, E_INVALIDARG);
  KX_TRY(ReadVector(direction, record.direction));
  return definition->get_Tolerance(&record.tolerance);
}

// The definition.

CKxCoreCavityDefinitionBase::CKxCoreCavityDefinitionBase(KxObject& owner,
                                                         const KxCoreCavityRecord& values)
    : KxAutomation(owner),
      firstBody_(values.firstBody),
      secondBody_(values.secondBody),
      firstSurfaces_(RefsOf(values.firstSurfaces)),
      secondSurfaces_(RefsOf(values.secondSurfaces)),
      thirdSurfaces_(RefsOf(values.thirdSurfaces)),
      direction_(values.direction),
      tolerance_(values.tolerance) {}

// The live form keeps only its feature. The held bodies, surfaces, direction and tolerance are not
// filled from it, because the getters go to the feature's state.
CKxCoreCavityDefinitionBase::CKxCoreCavityDefinitionBase(CKxCoreCavityFeature& feature)
    : KxAutomation(feature), feature_(&feature) {}

HRESULT CKxCoreCavityDefinitionBase::MakeRecord(KxCoreCavityRecord& record) const {
  record.firstBody = firstBody_;
  record.secondBody = secondBody_;
  // The references are turned into bodies before the test, so this catches a body that was never
  // set and also one that has gone since.
  KX_REQUIRE(record.firstBody && record.secondBody, E_INVALIDARG);
  record.firstSurfaces = BodiesOf(firstSurfaces_);
  record.secondSurfaces = BodiesOf(secondSurfaces_);
  record.thirdSurfaces = BodiesOf(thirdSurfaces_);
  // Tested after BodiesOf has dropped the lost bodies: if the only first surface is gone, the
  // record is refused even though a reference is still held.
  KX_REQUIRE(!record.firstSurfaces.empty(), E_INVALIDARG);
  record.direction = direction_;
  record.tolerance = tolerance_;
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::GetNode(RDxFeature*& node) const {
  // Fetched anew for each read and not stored, so a live definition follows the feature's present
  // node. A definition without a feature gets E_FAIL.
  node = feature_ ? feature_->GetInternalFeature() : nullptr;
  return node ? S_OK : E_FAIL;
}

HRESULT CKxCoreCavityDefinitionBase::get_Parent(CoreCavityFeature** feature) {
  KX_CLEAR_OUT(feature);
  // A transient definition belongs to no feature yet, which is answered with null and S_OK.
  if (IsTransient()) {
    return S_OK;
  }
  return feature_->QueryInterface(KX_IID_AND_OUT(feature));
}

HRESULT CKxCoreCavityDefinitionBase::GetBody(RDxStateSlot<RDxMatchedBody> slot,
                                             const RSeRef<RDxBody>& held, SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  // The held reference counts only for a transient definition; for a live one the slot's body
  // replaces it.
  RDxBody* target = held;
  if (!IsTransient()) {
    RDxFeature* node = nullptr;
    KX_TRY(GetNode(node));
    const RDxMatchedBody* matched = node->GetState(slot);
    target = matched ? matched->GetBody() : nullptr;
    // A live feature must have its body, so a missing one is a failure. For a transient definition
    // an unset body is a normal state, answered below with null and S_OK.
    KX_REQUIRE(target, E_FAIL);
  } else if (!target) {
    return S_OK;
  }
  return Factory()->GetObjectFromRef(target, KX_IID_AND_OUT(body));
}

HRESULT CKxCoreCavityDefinitionBase::GetSurfaces(RDxStateSlot<RDxBodyStateSet> slot,
                                                 const Refs& held, bool required,
                                                 ObjectCollection** surfaces) {
  KX_CLEAR_OUT(surfaces);
  std::vector<RSeFatTransactedRef> refs;
  if (!IsTransient()) {
    RDxFeature* node = nullptr;
    KX_TRY(GetNode(node));
    const RDxBodyStateSet* set = node->GetState(slot);
    // Only a required set has to exist. A missing optional one is read as an empty list, and the
    // client gets an empty collection, not an error.
    KX_REQUIRE(set || !required, E_FAIL);
    for (RDxBody* body : set ? set->GetBodies() : RDxBodies()) {
      refs.emplace_back(body);
    }
  } else {
    for (RDxBody* body : BodiesOf(held)) {
      refs.emplace_back(body);
    }
  }
  return Factory()->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(surfaces));
}

HRESULT CKxCoreCavityDefinitionBase::get_FirstBody(SurfaceBody** body) {
  return GetBody(APIRDxCoreCavity::kFirstBody, firstBody_, body);
}

HRESULT CKxCoreCavityDefinitionBase::get_SecondBody(SurfaceBody** body) {
  return GetBody(APIRDxCoreCavity::kSecondBody, secondBody_, body);
}

HRESULT CKxCoreCavityDefinitionBase::get_FirstSurfaces(ObjectCollection** surfaces) {
  // The first surfaces alone are marked as required, which matches their setter and the check made
  // when the record is read.
  return GetSurfaces(APIRDxCoreCavity::kFirstSurfaces, firstSurfaces_, true, surfaces);
}

HRESULT CKxCoreCavityDefinitionBase::get_SecondSurfaces(ObjectCollection** surfaces) {
  return GetSurfaces(APIRDxCoreCavity::kSecondSurfaces, secondSurfaces_, false, surfaces);
}

HRESULT CKxCoreCavityDefinitionBase::get_ThirdSurfaces(ObjectCollection** surfaces) {
  return GetSurfaces(APIRDxCoreCavity::kThirdSurfaces, thirdSurfaces_, false, surfaces);
}

HRESULT CKxCoreCavityDefinitionBase::get_Direction(Vector** direction) {
  KX_CLEAR_OUT(direction);
  // Starts from the held value, which the stored direction replaces when the definition is live.
  ZmGeVector3d value = direction_;
  if (!IsTransient()) {
    RDxFeature* node = nullptr;
    KX_TRY(GetNode(node));
    const RDxVector3* stored = node->GetState(APIRDxCoreCavity::kDirection);
    KX_REQUIRE(stored, E_FAIL);
    value = stored->GetVector();
  }
  _IKxTransientGeometry* transients = Factory()->GetTransientGeometry();
  KX_REQUIRE(transients, E_FAIL);
  // The client's vector is made from a local copy, so changing it does not alter the definition;
  // it has to come back through put_Direction.
  return transients->Create(value, KX_IID_AND_OUT(direction));
}

HRESULT CKxCoreCavityDefinitionBase::get_Tolerance(double* tolerance) {
  KX_REQUIRE(tolerance, E_INVALIDARG);
  if (IsTransient()) {
    *tolerance = tolerance_;
    return S_OK;
  }
  RDxFeature* node = nullptr;
  KX_TRY(GetNode(node));
  const RDxReal* stored = node->GetState(APIRDxCoreCavity::kTolerance);
  KX_REQUIRE(stored, E_FAIL);
  *tolerance = stored->GetValue();
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::SetBody(SurfaceBody* body, RSeRef<RDxBody>& held) {
  KX_REQUIRE(body, E_INVALIDARG);
  // A live definition cannot be changed in place. The argument is checked first, so null gives
  // E_INVALIDARG on either kind of definition, and a real body gives E_FAIL on a live one.
  KX_REQUIRE(IsTransient(), E_FAIL);
  RDxBody* resolved = nullptr;
  // Resolved into a local first, so a refused body leaves the earlier one in place.
  KX_TRY(KxResolveSurfaceBody(body, resolved));
  held = resolved;
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::SetSurfaces(ObjectCollection* surfaces, bool required,
                                                 Refs& held) {
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsTransient(), E_FAIL);
  if (required) {
    LONG count = 0;
    // Counts the items, not the bodies they lead to. A single work surface without sheets passes
    // here, and the emptiness checks on the record catch it later.
    KX_REQUIRE(SUCCEEDED(surfaces->get_Count(&count)) && count >= 1, E_INVALIDARG);
  }
  RDxBodies bodies;
  KX_TRY(KxCollectSurfaceBodies(surfaces, bodies));
  // Replaces the whole earlier list, and only once every item has been resolved.
  held = RefsOf(bodies);
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::put_FirstBody(SurfaceBody* body) {
  return SetBody(body, firstBody_);
}

HRESULT CKxCoreCavityDefinitionBase::put_SecondBody(SurfaceBody* body) {
  return SetBody(body, secondBody_);
}

HRESULT CKxCoreCavityDefinitionBase::put_FirstSurfaces(ObjectCollection* surfaces) {
  return SetSurfaces(surfaces, true, firstSurfaces_);
}

HRESULT CKxCoreCavityDefinitionBase::put_SecondSurfaces(ObjectCollection* surfaces) {
  return SetSurfaces(surfaces, false, secondSurfaces_);
}

HRESULT CKxCoreCavityDefinitionBase::put_ThirdSurfaces(ObjectCollection* surfaces) {
  return SetSurfaces(surfaces, false, thirdSurfaces_);
}

HRESULT CKxCoreCavityDefinitionBase::put_Direction(Vector* direction) {
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsTransient(), E_FAIL);
  ZmGeVector3d read;
  KX_TRY(ReadVector(direction, read));
  direction_ = read;
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::put_Tolerance(double tolerance) {
  KX_REQUIRE(IsTransient(), E_FAIL);
  // Zero and negative values are refused, and so is NaN, since it compares false with 0.
  KX_REQUIRE(tolerance > 0, E_INVALIDARG);
  tolerance_ = tolerance;
  return S_OK;
}

HRESULT CKxCoreCavityDefinitionBase::Copy(CoreCavityDefinition** copy) {
  KX_CLEAR_OUT(copy);
  // Only a live definition can be copied. The copy is transient and holds the values of this
  // moment, so later edits of the feature do not reach it.
  KX_REQUIRE(!IsTransient(), E_FAIL);
  KxCoreCavityRecord record;
  // The definition reads itself through its own getters. The failure is recoded to E_FAIL because
  // the client gave no argument that could be at fault.
  KX_TRY(KxRecode(KxReadCoreCavityDefinition(this, record), E_FAIL));
  // The copy is made under the feature's hub and not under the feature, and it answers null for
  // its parent.
  const CComPtr<CKxCoreCavityTransientDefinition> made =
      KxNew<CKxCoreCavityTransientDefinition>(feature_->Hub(), record);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// The feature.

HRESULT CKxCoreCavityFeature::GetResultBody(std::size_t index, SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  RDxBodyStateSet* results = nullptr;
  KX_TRY(GetState(APIRDxCoreCavity::kResultBodies, results));
  const RDxBodies bodies = results->GetBodies();
  // The two results are told apart only by their place in the stored list. If the feature has one
  // result body, the first getter succeeds and the second returns E_FAIL.
  KX_REQUIRE(index < bodies.size(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  // The occurrence goes along, so that a feature seen through one gives its bodies in that same
  // context.
  return objects->ObjectFromEntity(bodies[index]->GetEntity(), Occurrence(), KX_IID_AND_OUT(body));
}

HRESULT CKxCoreCavityFeature::get_FirstResultBody(SurfaceBody** body) {
  return GetResultBody(0, body);
}

HRESULT CKxCoreCavityFeature::get_SecondResultBody(SurfaceBody** body) {
  return GetResultBody(1, body);
}

HRESULT CKxCoreCavityFeature::get_Definition(CoreCavityDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxCoreCavityFeature::put_Definition(CoreCavityDefinition* definition) {
  CKxCoreCavityTransientDefinition* given = nullptr;
  // Asks for the transient class behind the client's interface; the values themselves are read
  // through the interface afterwards.
  KX_TRY(KxReadClientsDefinition(definition, E_INVALIDARG, given, L"Definition"));
  KX_REQUIRE(Factory(), E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  KxCoreCavityRecord record;
  // Read before BeginEdit, so that a bad definition is refused while no edit is open.
  KX_TRY(KxReadCoreCavityDefinition(definition, record, part));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->CoreCavities().RedefineCoreCavityFeature(*feature, record);
}

// The collection.

HRESULT CKxCoreCavityFeatures::Add(CoreCavityDefinition* definition, CoreCavityFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Hub().Factory(), part));
  KxCoreCavityRecord record;
  // All inputs are resolved in the document's part before the creator is asked for, so a bad
  // definition leaves the model unchanged.
  KX_TRY(KxReadCoreCavityDefinition(definition, record, part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->CoreCavities().CreateCoreCavityFeature(record, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxCoreCavityFeatures::CreateCoreCavityDefinition(SurfaceBody* first, SurfaceBody* second,
                                                          ObjectCollection* surfaces,
                                                          Vector* direction,
                                                          CoreCavityDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(first, KxRefuseArgument(E_INVALIDARG, L"firstBody", KxArgumentFault::kNotGiven));
  KX_REQUIRE(second, KxRefuseArgument(E_INVALIDARG, L"secondBody", KxArgumentFault::kNotGiven));
  KX_REQUIRE(surfaces,
             KxRefuseArgument(E_INVALIDARG, L"firstSurfaces", KxArgumentFault::kNotGiven));
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kNotGiven));
  KxCoreCavityRecord record;
  KX_TRY(KxResolveSurfaceBody(first, record.firstBody, L"firstBody"));
  KX_TRY(KxResolveSurfaceBody(second, record.secondBody, L"secondBody"));
  // The code is kept and sorted in two steps: exhaustion goes out as it is, and other failures
  // become a refusal that names firstSurfaces and tells what it accepts. A plain KX_TRY would
  // return the bare code.
  const HRESULT collected = KxCollectSurfaceBodies(surfaces, record.firstSurfaces);
  KX_TRY(KxOnlyExhaustion(collected));
  KX_REQUIRE(SUCCEEDED(collected),
             KxRefuseArgument(E_INVALIDARG, L"firstSurfaces", KxArgumentFault::kWrongKind,
                              L"surface bodies or work surfaces of the part"));
  // Tests the collected bodies, so it refuses an empty collection and also one whose work surfaces
  // hold no sheets.
  KX_REQUIRE(!record.firstSurfaces.empty(),
             KxRefuseArgument(E_INVALIDARG, L"firstSurfaces", KxArgumentFault::kEmpty));
  // The second surfaces, the third surfaces and the tolerance are not arguments here; they keep
  // the record's initial values until the client sets them on the definition.
  KX_TRY(ReadVector(direction, record.direction));
  const CComPtr<CKxCoreCavityTransientDefinition> made =
      KxNew<CKxCoreCavityTransientDefinition>(*this, record);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}
