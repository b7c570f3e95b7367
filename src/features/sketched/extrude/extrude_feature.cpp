/*
 * Implements reading, editing and adding extrusions for clients. An edit checks its arguments,
 * begins an edit to get the feature and the host's operations, reads the current values, changes
 * those that the new extent needs and redefines the feature in one call. SetDefinition differs in
 * that it takes the values from a transient definition. The one-call adds build such a definition,
 * set its extent and taper, and go through Add, which checks it again and has the host create the
 * feature in the part or as a cut in the assembly.
 */
#include "features/sketched/extrude/extrude_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "dsgmodel/assembly.h"
#include "features/base/required_inputs.h"
#include "features/sketched/extrude/extrude_entities.h"
#include "idl/sketch/profiles.h"

namespace {

// Gives null when the object behind the interface is of another class, so callers must test the
// result.
CKxTransientExtrudeDefinition* AsTransient(ExtrudeDefinition* definition) {
  return dynamic_cast<CKxTransientExtrudeDefinition*>(KxObject::From(definition));
}

}  // namespace

// The feature.

HRESULT KxExtrusionReading::GetExtentType(const CKxPartFeatureBase& extrusion,
                                          PartFeatureExtentEnum& kind) {
  RDxTerminationEnum termination = {};
  KX_TRY(extrusion.GetStateValue(RDxExtrusion::kTermination, termination));
  // Not each termination of the host need have an extent in the client's terms; one without a
  // counterpart is E_FAIL, and `kind` is then not written.
  const std::optional<PartFeatureExtentEnum> extent = KxExtentOfTermination(termination);
  KX_REQUIRE(extent, E_FAIL);
  kind = *extent;
  return S_OK;
}

HRESULT KxExtrusionReading::GetExtentKind(const CKxPartFeatureBase& extrusion,
                                          PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  PartFeatureExtentEnum read = {};
  KX_TRY(GetExtentType(extrusion, read));
  return KxGetValue(read, kind);
}

// The kind is read from the states on each call and passed to the slot, so the slot learns of a
// change of extent since the last call. The `false` marks the first extent, as `true` marks the
// second below.
HRESULT KxExtrusionReading::GetExtent(CKxPartFeatureBase& extrusion, KxExtentSlot& slot,
                                      PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetExtentType(extrusion, kind));
  return slot.HandOut(extrusion, kind, false, extent);
}

HRESULT KxExtrusionReading::GetSecondExtent(CKxPartFeatureBase& extrusion, KxExtentSlot& slot,
                                            PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  VARIANT_BOOL twoSided = VARIANT_FALSE;
  KX_TRY(GetTwoSided(extrusion, &twoSided));
  // A one-sided extrusion has no second extent to hand out, which is an error here, unlike in
  // GetSecondTaperParameter, where it is success with null.
  KX_REQUIRE(twoSided, E_FAIL);
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetSecondExtentKind(extrusion, &kind));
  return slot.HandOut(extrusion, kind, true, extent);
}

HRESULT KxExtrusionReading::GetSecondExtentKind(const CKxPartFeatureBase& extrusion,
                                                PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  RDxTerminationEnum termination = {};
  KX_TRY(extrusion.GetStateValue(RDxExtrusion::kSecondTermination, termination));
  // The second side can only be a distance. Any other termination is E_FAIL, so success means
  // kDistanceExtent.
  KX_REQUIRE(termination == RDxTerminationEnum::kDistance, E_FAIL);
  return KxGetValue(kDistanceExtent, kind);
}

HRESULT KxExtrusionReading::GetTwoSided(const CKxPartFeatureBase& extrusion, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(extrusion.GetFeature(feature));
  // Two-sidedness is not stored as a flag: the extrusion has two sides when the second termination
  // state is present, whatever its value.
  return KxGetFlag(feature->GetValue(RDxExtrusion::kSecondTermination).has_value(), value);
}

HRESULT KxExtrusionReading::GetSecondTaperParameter(CKxPartFeatureBase& extrusion,
                                                    Parameter** taper) {
  KX_CLEAR_OUT(taper);
  VARIANT_BOOL twoSided = VARIANT_FALSE;
  KX_TRY(GetTwoSided(extrusion, &twoSided));
  // For one side this is S_OK with a null taper, so a caller must test the pointer and not just
  // the HRESULT.
  return twoSided ? extrusion.GetStateParameter(RDxExtrusion::kSecondTaper, taper) : S_OK;
}

// The common start of the edits below. The operations belong to the creator that BeginEdit
// supplies; the pointer is borrowed and must not be released or deleted.
HRESULT CKxExtrudeFeature::BeginExtrusionEdit(RDxFeature*& feature,
                                              IKxExtrudeOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  operations = &creator->Extrusions();
  return S_OK;
}

// Even a plain read begins an edit, because the operations that know the values are reached only
// through the creator.
HRESULT CKxExtrudeFeature::ReadExtrusion(RDxFeature*& feature, KxExtrusionValues& values) {
  IKxExtrudeOperations* operations = nullptr;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  return operations->GetExtrusionValues(*feature, values);
}

HRESULT CKxExtrudeFeature::RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) {
  RDxFeature* edited = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  // Begun only to reach the operations: what gets redefined is the feature that the caller passed,
  // usually the one from ReadExtrusion, and `edited` is not used further.
  KX_TRY(BeginExtrusionEdit(edited, operations));
  return operations->RedefineExtrusion(feature, values);
}

KxObject& CKxExtrudeFeature::CopyOwner() {
  return Hub();
}

// The child is made on first use and may be null if that fails, which callers that use it directly
// report as E_OUTOFMEMORY.
CComPtr<CKxExtrudeDefinition> CKxExtrudeFeature::Definition() {
  return definition_.GetOrCreate(*this);
}

HRESULT CKxExtrudeFeature::GetOperation(FeatureOperationEnum* operation) {
  // Join is stored first, so the out value is already defined if the definition cannot be had. The
  // definition then puts the real operation in its place.
  KX_TRY(KxGetValue(kJoinOperation, operation));
  const CComPtr<CKxExtrudeDefinition> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return definition->GetOperation(operation);
}

HRESULT CKxExtrudeFeature::SetOperation(FeatureOperationEnum operation) {
  return SetFeatureOperation(operation);
}

HRESULT CKxExtrudeFeature::SetProfile(Profile* profile) {
  const CComPtr<CKxExtrudeDefinition> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return definition->SetProfile(profile);
}

HRESULT CKxExtrudeFeature::UseDistance(VARIANT distance, PartFeatureExtentDirectionEnum direction) {
  KxMeasure measure;
  // Both arguments are judged before the edit begins, so a bad distance or direction never reaches
  // the feature. If both are bad, the distance is reported.
  KX_TRY(KxReadRawMeasure(distance, measure, L"distance"));
  KX_TRY(KxRequireExtrusionDirection(direction, true));
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KxExtrusionValues values;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  // Must come before the extent is overwritten. A second side survives only if the extrusion was a
  // plain distance already: a two-sided one with kDistanceFromFaceExtent gives true && false and
  // becomes one-sided, while a two-sided kDistanceExtent stays so.
  values.twoSided = values.twoSided && values.extent == kDistanceExtent;
  values.extent = kDistanceExtent;
  values.direction = direction;
  values.distance = measure.Input();
  // The direction is judged already: what the host refuses of the extent is its distance.
  return KxNameTheArgument(operations->RedefineExtrusion(*feature, values), L"distance");
}

HRESULT CKxExtrudeFeature::UseToFaceOrPlane(IDispatch* toEntity, VARIANT_BOOL toFlag) {
  if (!toEntity) {
    return KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kNotGiven);
  }
  // Narrower than UseTo, which also takes edges, vertices and points. The check has to be made
  // here, since UseTo would accept those without complaint.
  if (!KxAnswersAny<Face>(toEntity) && !KxAnswers(toEntity, kWorkPlaneId)) {
    return KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kWrongKind,
                            L"a face or a work plane");
  }
  return UseTo(toEntity, toFlag);
}

HRESULT CKxExtrudeFeature::UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) {
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KxExtrusionValues values;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  KX_TRY(KxReadLiveEntity(*feature, toEntity, L"toEntity", values.to, true));
  // GetExtrusionValues fills the whole of `values`, including the end just read into it, so the
  // new end is kept aside and put back after the call.
  const KxExtentEntity to = values.to;
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  values.extent = kToExtent;
  values.to = to;
  values.toFlag = toFlag != VARIANT_FALSE;
  return operations->RedefineExtrusion(*feature, values);
}

// Reads both ends without the far-end option, so the end must be a face or a work plane too; an
// edge or a point that UseTo accepts is refused here.
HRESULT CKxExtrudeFeature::UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag,
                                     IDispatch* toEntity, VARIANT_BOOL toFlag) {
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KxExtentEntity from;
  KxExtentEntity to;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  KX_TRY(KxReadLiveEntity(*feature, fromEntity, L"fromEntity", from));
  KX_TRY(KxReadLiveEntity(*feature, toEntity, L"toEntity", to));
  KxExtrusionValues values;
  // Read only after both entities are accepted. The current values supply what this call does not
  // set, such as the profile and the taper.
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  values.extent = kFromToExtent;
  values.from = from;
  // Comparing with VARIANT_FALSE takes any nonzero value as true: VARIANT_TRUE is -1, but a client
  // that passes 1 gets the same result.
  values.fromFlag = fromFlag != VARIANT_FALSE;
  values.to = to;
  values.toFlag = toFlag != VARIANT_FALSE;
  return operations->RedefineExtrusion(*feature, values);
}

HRESULT CKxExtrudeFeature::UseToNextUnbounded(PartFeatureExtentDirectionEnum direction) {
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KxExtrusionValues values;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  values.extent = kToNextExtent;
  values.direction = direction;
  // Clears the body that an earlier UseToNext may have set; otherwise it would come back with the
  // values just read and still bound the extrusion.
  values.terminatingBody = nullptr;
  return operations->RedefineExtrusion(*feature, values);
}

HRESULT CKxExtrudeFeature::UseToNext(PartFeatureExtentDirectionEnum direction,
                                     IDispatch* terminator) {
  // KxReadTerminatingBody treats null as success without a body, which would turn this into the
  // unbounded form. A missing terminator is therefore refused here, before the edit begins.
  if (!terminator || !KxGetObjectHandle(terminator)) {
    return KxRefuseMissingNode(E_INVALIDARG, terminator, L"terminator");
  }
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  RDxBody* body = nullptr;
  KX_TRY(KxReadTerminatingBody(terminator, body));
  // A terminator is a body by now, so the rule for body inputs applies without asking for the
  // kind, as KxReadLiveEntity must.
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature),
             KxRefuseBodyInputAboveEnd(E_INVALIDARG, L"terminator"));
  KxExtrusionValues values;
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  values.extent = kToNextExtent;
  values.direction = direction;
  values.terminatingBody = body;
  return operations->RedefineExtrusion(*feature, values);
}

HRESULT CKxExtrudeFeature::UseThroughAll(PartFeatureExtentDirectionEnum direction) {
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KxExtrusionValues values;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  // Only extent and direction change. The distance and end entities of the former extent remain in
  // the values as they were read.
  KX_TRY(operations->GetExtrusionValues(*feature, values));
  values.extent = kThroughAllExtent;
  values.direction = direction;
  return operations->RedefineExtrusion(*feature, values);
}

HRESULT CKxExtrudeFeature::get_Definition(ExtrudeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(Definition(), definition);
}

HRESULT CKxExtrudeFeature::SetDefinition(ExtrudeDefinition* definition) {
  const CKxTransientExtrudeDefinition* transient = nullptr;
  // A definition that is not one of the client's transient ones is refused before the edit begins.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  RDxFeature* feature = nullptr;
  IKxExtrudeOperations* operations = nullptr;
  KX_TRY(BeginExtrusionEdit(feature, operations));
  KxExtrusionValues values;
  // The current values of the feature are not read: the definition replaces them all, where the
  // Use methods keep what they do not name.
  KX_TRY(transient->GetValues(values));
  return operations->RedefineExtrusion(*feature, values);
}

// The collection.

template <class SetExtent>
HRESULT CKxExtrudeFeatures::AddInOneCall(Profile* profile, FeatureOperationEnum operation,
                                         const VARIANT& taper, ExtrudeFeature** result,
                                         SetExtent setExtent) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  // Tested ahead of the definition, so an assembly's wrong operation is reported before any fault
  // in the profile, the extent or the taper.
  KX_TRY(KxRequireCutOfAssembly(Side().IsPart(), operation));
  CComPtr<ExtrudeDefinition> definition;
  KX_TRY(CreateDefinition(profile, operation, &definition));
  CKxTransientExtrudeDefinition* transient = AsTransient(definition);
  KX_REQUIRE(transient, E_FAIL);
  // The extent is set before the taper is read. If both are bad, the fault of the extent is the
  // one reported.
  KX_TRY(setExtent(*transient));
  KxMeasure measure;
  KX_TRY(KxReadLenientMeasure(taper, measure, L"taper"));
  transient->SetTaper(measure);
  // The definition built here takes the same way as a client's own, so the checks in Add hold for
  // the one-call adds too.
  return Add(definition, result);
}

HRESULT CKxExtrudeFeatures::AddByDistance(Profile* profile, VARIANT distance,
                                          PartFeatureExtentDirectionEnum direction,
                                          FeatureOperationEnum operation, VARIANT taper,
                                          ExtrudeFeature** result) {
  // Tested here as well as in AddInOneCall, so that a null result returns at once and does not
  // pass through the naming of refused measures below.
  KX_REQUIRE(result, E_INVALIDARG);
  const HRESULT added =
      AddInOneCall(profile, operation, taper, result, [&](auto& definition) -> HRESULT {
        KX_TRY(KxRequireExtrusionDirection(direction, true));
        definition.SetExtent(kDistanceExtent, direction);
        KxMeasure measure;
        KX_TRY(KxReadLenientMeasure(distance, measure, L"distance"));
        definition.SetDistance(measure);
        return S_OK;
      });
  // A refusal may come from the host, which does not name the argument. The raw distance and taper
  // are handed over with their unit kinds, length and angle, so that the one at fault can be
  // named.
  return KxNameTheRefusedMeasure(
      Factory(), added,
      {{L"distance", distance, RDxUnitKind::kLength}, {L"taper", taper, RDxUnitKind::kAngle}});
}

HRESULT CKxExtrudeFeatures::AddTo(Profile* profile, IDispatch* toEntity, VARIANT_BOOL toFlag,
                                  FeatureOperationEnum operation, VARIANT taper,
                                  ExtrudeFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return AddInOneCall(profile, operation, taper, result,
                      [&](auto& definition) { return definition.UseTo(toEntity, toFlag); });
}

// The same add as AddTo with operation and flag in the other order. It also refuses a null end
// itself, so this fault comes ahead of one in the profile.
HRESULT CKxExtrudeFeatures::AddToOperationFirst(Profile* profile, IDispatch* toEntity,
                                                FeatureOperationEnum operation, VARIANT_BOOL toFlag,
                                                VARIANT taper, ExtrudeFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(toEntity, KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kNotGiven));
  return AddTo(profile, toEntity, toFlag, operation, taper, result);
}

HRESULT CKxExtrudeFeatures::AddFromTo(Profile* profile, IDispatch* fromEntity,
                                      VARIANT_BOOL fromFlag, IDispatch* toEntity,
                                      VARIANT_BOOL toFlag, FeatureOperationEnum operation,
                                      VARIANT taper, ExtrudeFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return AddInOneCall(profile, operation, taper, result, [&](auto& definition) {
    return definition.UseFromTo(fromEntity, fromFlag, toEntity, toFlag);
  });
}

// An assembly's cut does not end at the next face: both to-next members fail there, doing nothing,
// whatever they are given.
HRESULT CKxExtrudeFeatures::AddToNext(Profile* profile, PartFeatureExtentDirectionEnum direction,
                                      FeatureOperationEnum operation, VARIANT taper,
                                      ExtrudeFeature** result) {
  // Stands before the out pointer is touched: in an assembly the call fails without writing to
  // `result`.
  KX_TRY(OnlyInPart(E_FAIL));
  KX_CLEAR_OUT(result);
  return AddInOneCall(profile, operation, taper, result, [&](auto& definition) -> HRESULT {
    // The symmetric direction is not allowed, unlike in AddByDistance: ending at the next face
    // needs one side to look to.
    KX_TRY(KxRequireExtrusionDirection(direction, false));
    definition.SetExtent(kToNextExtent, direction);
    return S_OK;
  });
}

HRESULT CKxExtrudeFeatures::AddToNextWithTerminator(Profile* profile,
                                                    PartFeatureExtentDirectionEnum direction,
                                                    IDispatch* terminator,
                                                    FeatureOperationEnum operation, VARIANT taper,
                                                    ExtrudeFeature** result) {
  KX_TRY(OnlyInPart(E_FAIL));
  KX_CLEAR_OUT(result);
  // A null terminator is an error and not a request for the unbounded form, which has its own
  // member, AddToNext.
  KX_REQUIRE(terminator, KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kNotGiven));
  return AddInOneCall(profile, operation, taper, result, [&](auto& definition) {
    return definition.UseToNext(direction, terminator);
  });
}

HRESULT CKxExtrudeFeatures::AddThroughAll(Profile* profile,
                                          PartFeatureExtentDirectionEnum direction,
                                          FeatureOperationEnum operation, VARIANT taper,
                                          ExtrudeFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return AddInOneCall(profile, operation, taper, result,
                      [&](auto& definition) { return definition.UseThroughAll(direction); });
}

HRESULT CKxExtrudeFeatures::Add(ExtrudeDefinition* definition, ExtrudeFeature** result) {
  KX_CLEAR_OUT(result);
  // A closed part's says so before the definition is read.
  KX_TRY(KxRequireOpenDocument(*this));
  const CKxTransientExtrudeDefinition* transient = nullptr;
  // Only a transient definition can be added; another kind, such as the live definition of a
  // feature, is E_FAIL.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  // Before its entities are read: an assembly's extrusion is a cut, which does not end at the
  // next face.
  if (!Side().IsPart()) {
    FeatureOperationEnum operation = {};
    KX_TRY(definition->GetOperation(&operation));
    KX_TRY(KxRequireCutOfAssembly(false, operation));
    PartFeatureExtentEnum kind = {};
    KX_TRY(definition->GetExtentKind(&kind));
    // Needed although AddToNext refuses assemblies already, because a client can set this extent
    // on a definition and pass it here directly.
    KX_REQUIRE(kind != kToNextExtent, E_FAIL);
  }
  KxExtrusionValues values;
  KX_TRY(transient->GetValues(values));
  RDxNode* feature = nullptr;
  // The occurrences matter only to an assembly's cut; the part branch of CreateFeature ignores
  // them.
  KX_TRY(CreateFeature(values, transient->Occurrences(), feature));
  return WrapNewFeature(feature, result);
}

HRESULT CKxExtrudeFeatures::CreateFeature(const KxExtrusionValues& values,
                                          const std::vector<RDxOccurrencePath>& occurrences,
                                          RDxNode*& feature) {
  feature = nullptr;
  // A part hub decides the side: with one the feature is made by the part's creator, without one
  // the owner must be an assembly and the extrusion becomes a cut.
  if (CKxPartFeatures* hub = PartHub()) {
    IKxFeatureCreator* creator = nullptr;
    KX_TRY(hub->GetFeatureCreator(creator));
    // A local of the exact type is needed because a reference to an RDxNode pointer cannot bind to
    // a pointer to a derived class; the result is copied over after success.
    RDxFeature* made = nullptr;
    KX_TRY(creator->Extrusions().CreateExtrusion(values, made));
    feature = made;
    return S_OK;
  }
  RDxFragment* root = nullptr;
  KX_REQUIRE(SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  // The root fragment's container must be an assembly. Anything else is E_FAIL before the feature
  // service is asked for.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxBodyModifyingFeature* made = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateExtrusionCut(*assembly, values, occurrences, made));
  feature = made;
  return S_OK;
}

HRESULT CKxExtrudeFeatures::CreateDefinition(Profile* profile, FeatureOperationEnum operation,
                                             ExtrudeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  RDxProfile* node = nullptr;
  KX_TRY(KxReadOwnNode(Factory(), profile, node, L"profile"));
  // Reading can succeed and still give no node, so null is tested separately: the definition takes
  // the profile by reference.
  KX_REQUIRE(node, KxRefuseMissingNode(E_FAIL, profile, L"profile"));
  // The new definition knows only its profile and operation. Extent and taper are for the caller
  // to set before Add, as AddInOneCall does.
  return KxHandOut(KxNew<CKxTransientExtrudeDefinition>(*this, *node, operation), result);
}
