#include "features/sketched/extrude/extrude_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/occurrences.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/part.h"
#include "features/base/body_inputs.h"
#include "features/base/required_inputs.h"
#include "features/sketched/extrude/extrude_entities.h"
#include "features/sketched/extrude/extrude_feature.h"
#include "idl/collections.h"
#include "idl/sketch/profiles.h"
#include "paramcore/browser_util.h"
#include "parameters/parameter_object.h"

namespace {

bool IsOmitted(const VARIANT& value) {
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// The two-sided argument of a distance from a face: only a Boolean counts.
HRESULT ReadTwoSided(const VARIANT& value, bool& twoSided) {
  twoSided = false;
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if (plain.vt == VT_BOOL) {
    twoSided = plain.boolVal != VARIANT_FALSE;
  }
  return S_OK;
}

}  // namespace

HRESULT KxReadRawMeasure(const VARIANT& value, KxMeasure& measure, std::wstring_view argument) {
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if (plain.vt == VT_BSTR) {
    KX_REQUIRE(plain.bstrVal, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    measure = {plain.bstrVal, 0};
    return S_OK;
  }
  double number = 0;
  KX_TRY(KxConvertVariant(plain, number));
  measure = {{}, number};
  return S_OK;
}

HRESULT KxReadLenientMeasure(const VARIANT& value, KxMeasure& measure, std::wstring_view argument) {
  if (IsOmitted(value)) {
    measure = {};
    return S_OK;
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  if (plain.vt == VT_BSTR) {
    KX_REQUIRE(plain.bstrVal, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    measure.expression = plain.bstrVal;
    return S_OK;
  }
  double number = 0;
  KX_TRY(KxConvertVariant(plain, number));
  measure = {{}, number};
  return S_OK;
}

// The transient definition.

CKxTransientExtrudeDefinition::CKxTransientExtrudeDefinition(KxObject& owner, RDxProfile& profile,
                                                             LONG operation)
    : KxAutomation(owner), profile_(&profile), operation_(operation) {}

void CKxTransientExtrudeDefinition::SetExtent(PartFeatureExtentEnum kind,
                                              PartFeatureExtentDirectionEnum direction) {
  kind_ = kind;
  twoSided_ = false;
  direction_ = direction;
}

HRESULT CKxTransientExtrudeDefinition::GetValues(KxExtrusionValues& values) const {
  values = {};
  values.profile = profile_.get();
  values.operation = operation_;
  values.extent = kind_;
  values.direction = direction_;
  values.distance = distance_.Input();
  values.taper = taper_.Input();
  values.twoSided = twoSided_;
  values.secondDistance = secondDistance_.Input();
  values.secondTaper = secondTaper_.Input();
  values.solid = extrusionType_;
  values.fromFlag = fromFlag_;
  values.toFlag = toFlag_;
  switch (kind_) {
    case kToExtent:
      KX_TRY(KxReadToEntity(to_, values.to, L"toEntity"));
      break;
    case kFromToExtent:
      KX_TRY(KxReadExtentEntity(from_, values.from, L"fromEntity"));
      KX_TRY(KxReadExtentEntity(fromToEnd_, values.to, L"toEntity"));
      break;
    case kDistanceFromFaceExtent:
      KX_TRY(KxReadExtentEntity(from_, values.from, L"face"));
      break;
    case kToNextExtent:
      KX_TRY(KxReadTerminatingBody(terminator_, values.terminatingBody));
      break;
    default:
      break;
  }
  for (const RSeRef<RDxBody>& body : bodies_) {
    KX_REQUIRE(body.get(), E_FAIL);
    values.bodies.push_back(body.get());
  }
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::ReadMeasure(const VARIANT& value, RDxUnitKind kind,
                                                   KxMeasure& measure, bool nonNegative,
                                                   std::wstring_view argument) {
  if (KxIsMissing(value)) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), plain, kind, text, number, isText));
  if (isText) {
    measure.expression = text;
    return S_OK;
  }
  // A refused number leaves the measure as it was.
  if (nonNegative && number < 0) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, L"0 or above");
  }
  measure = {{}, number};
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::GetMeasure(const KxMeasure& measure, VARIANT* result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  if (measure.expression.empty()) {
    value = measure.value;
  } else {
    value = measure.expression.c_str();
  }
  return value.Detach(result);
}

HRESULT CKxTransientExtrudeDefinition::GetBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  std::vector<RSeFatTransactedRef> refs;
  for (const RSeRef<RDxBody>& body : bodies_) {
    // As a list that refers to a body that is gone answers.
    KX_REQUIRE(body.get(), KxFailGone(E_INVALIDARG));
    refs.emplace_back(body.get());
  }
  return Factory()->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(bodies));
}

HRESULT CKxTransientExtrudeDefinition::SetBodies(ObjectCollection* bodies) {
  KX_TRY(KxRequireGivenInputs({{bodies, L"bodies"}}));
  const RDxProfile* profile = profile_.get();
  const auto* part =
      profile ? KxMetaCast<RDxPart>(profile->GetFragment()->GetContainer()) : nullptr;
  KX_REQUIRE(part, E_FAIL);
  RDxBodies nodes;
  KX_TRY(KxReadBodies(bodies, *part, nodes));
  for (RDxBody* body : nodes) {
    bodies_.emplace_back(body);
  }
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::GetOccurrences(ObjectCollection** occurrences) {
  KX_CLEAR_OUT(occurrences);
  std::vector<CComPtr<IUnknown>> objects;
  for (const RDxOccurrencePath& path : occurrences_) {
    const FBxPath held = path.ConvertTo();
    KX_REQUIRE(path.IsValid() && !held.IsNull(), E_FAIL);
    CComPtr<IUnknown> occurrence;
    KX_TRY(KxGetOccurrenceAtPath(held, KX_IID_AND_OUT(&occurrence)));
    objects.push_back(occurrence);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(occurrences));
}

// Only an assembly's extrusion takes them: they are the participants that its Add makes. The
// held ones go first, so one that fails leaves those taken before its first item that is none.
HRESULT CKxTransientExtrudeDefinition::SetOccurrences(ObjectCollection* occurrences) {
  KX_TRY(KxRequireGivenInputs({{occurrences, L"occurrences"}}));
  return KxGetOccurrencePaths(occurrences, occurrences_);
}

HRESULT CKxTransientExtrudeDefinition::GetExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  return KxNotImplemented();
}

HRESULT CKxTransientExtrudeDefinition::GetSecondExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  return KxNotImplemented();
}

HRESULT CKxTransientExtrudeDefinition::GetExtentKind(PartFeatureExtentEnum* kind) {
  return KxGetValue(kind_, kind);
}

HRESULT CKxTransientExtrudeDefinition::GetSecondExtentKind(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  KX_REQUIRE(twoSided_, E_FAIL);
  return KxGetValue(kDistanceExtent, kind);
}

HRESULT CKxTransientExtrudeDefinition::GetCreationFlag(VARIANT_BOOL* value) {
  return KxGetFlag(creationFlag_, value);
}

HRESULT CKxTransientExtrudeDefinition::SetCreationFlag(VARIANT_BOOL value) {
  creationFlag_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::GetTwoSided(VARIANT_BOOL* value) {
  return KxGetFlag(twoSided_, value);
}

HRESULT CKxTransientExtrudeDefinition::GetExtrusionTypeFlag(VARIANT_BOOL* value) {
  return KxGetFlag(extrusionType_, value);
}

HRESULT CKxTransientExtrudeDefinition::SetExtrusionTypeFlag(VARIANT_BOOL value) {
  extrusionType_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::GetOperation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientExtrudeDefinition::SetOperation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return KxNotImplemented();
}

HRESULT CKxTransientExtrudeDefinition::GetProfile(Profile** profile) {
  KX_CLEAR_OUT(profile);
  RDxProfile* node = profile_.get();
  KX_REQUIRE(node, E_FAIL);
  return Factory()->GetObjectFromRef(node, KX_IID_AND_OUT(profile));
}

HRESULT CKxTransientExtrudeDefinition::SetProfile(Profile* profile) {
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}}));
  RDxProfile* node = nullptr;
  KX_TRY(KxReadOwnNode(Factory(), profile, node, L"profile"));
  KX_REQUIRE(node, KxRefuseMissingNode(E_FAIL, profile, L"profile"));
  profile_ = RSeRef<RDxProfile>(node);
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::GetTaper(VARIANT* taper) {
  return GetMeasure(taper_, taper);
}

HRESULT CKxTransientExtrudeDefinition::SetTaper(VARIANT taper) {
  return ReadMeasure(taper, RDxUnitKind::kAngle, taper_, false, L"taper");
}

HRESULT CKxTransientExtrudeDefinition::GetSecondTaper(VARIANT* taper) {
  KX_REQUIRE(taper, E_INVALIDARG);
  KX_REQUIRE(twoSided_, E_FAIL);
  return GetMeasure(secondTaper_, taper);
}

HRESULT CKxTransientExtrudeDefinition::SetSecondTaper(VARIANT taper) {
  KX_REQUIRE(twoSided_, E_FAIL);
  return ReadMeasure(taper, RDxUnitKind::kAngle, secondTaper_, false, L"taper");
}

HRESULT CKxTransientExtrudeDefinition::CopyToTransient(ExtrudeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return KxNotImplemented();
}

HRESULT CKxTransientExtrudeDefinition::UseDistance(VARIANT distance,
                                                   PartFeatureExtentDirectionEnum direction) {
  kind_ = kDistanceExtent;
  twoSided_ = false;
  KX_TRY(KxRequireExtrusionDirection(direction, true));
  direction_ = direction;
  return ReadMeasure(distance, RDxUnitKind::kLength, distance_, true, L"distance");
}

HRESULT CKxTransientExtrudeDefinition::UseSecondDistance(VARIANT distance) {
  KX_REQUIRE(kind_ == kDistanceExtent, E_FAIL);
  twoSided_ = true;
  return ReadMeasure(distance, RDxUnitKind::kLength, secondDistance_, true, L"distance");
}

HRESULT CKxTransientExtrudeDefinition::UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag,
                                                 IDispatch* toEntity, VARIANT_BOOL toFlag) {
  KX_TRY(KxRequireGivenInputs({{fromEntity, L"fromEntity"}, {toEntity, L"toEntity"}}));
  from_ = fromEntity;
  fromToEnd_ = toEntity;
  kind_ = kFromToExtent;
  twoSided_ = false;
  fromFlag_ = fromFlag != VARIANT_FALSE;
  toFlag_ = toFlag != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::UseThroughAll(PartFeatureExtentDirectionEnum direction) {
  kind_ = kThroughAllExtent;
  twoSided_ = false;
  KX_TRY(KxRequireExtrusionDirection(direction, true));
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) {
  KX_TRY(KxRequireGivenInputs({{toEntity, L"toEntity"}}));
  to_ = toEntity;
  kind_ = kToExtent;
  twoSided_ = false;
  toFlag_ = toFlag != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::UseToNext(PartFeatureExtentDirectionEnum direction,
                                                 IDispatch* terminator) {
  KX_TRY(KxRequireGivenInputs({{terminator, L"terminator"}}));
  terminator_ = terminator;
  kind_ = kToNextExtent;
  twoSided_ = false;
  KX_TRY(KxRequireExtrusionDirection(direction, false));
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientExtrudeDefinition::UseDistanceFromFace(IDispatch* face, VARIANT_BOOL fromFlag,
                                                           PartFeatureExtentDirectionEnum direction,
                                                           VARIANT distance, VARIANT twoSided,
                                                           VARIANT secondDistance) {
  KX_TRY(KxRequireGivenInputs({{face, L"face"}}));
  from_ = face;
  kind_ = kDistanceFromFaceExtent;
  fromFlag_ = fromFlag != VARIANT_FALSE;
  KX_TRY(KxRequireExtrusionDirection(direction, true));
  direction_ = direction;
  KX_TRY(ReadMeasure(distance, RDxUnitKind::kLength, distance_, false, L"distance"));
  KX_TRY(ReadTwoSided(twoSided, twoSided_));
  if (twoSided_ && !IsOmitted(secondDistance)) {
    KX_TRY(ReadMeasure(secondDistance, RDxUnitKind::kLength, secondDistance_, false,
                       L"secondDistance"));
  }
  return S_OK;
}

// The live definition.

CKxExtrudeDefinition::CKxExtrudeDefinition(KxLiveExtrusion& owner)
    : KxAutomation(owner.ExtrudedFeature()), extrusion_(owner) {}

HRESULT CKxExtrudeDefinition::Read(RDxFeature*& feature, KxExtrusionValues& values) const {
  return extrusion_.ReadExtrusion(feature, values);
}

HRESULT CKxExtrudeDefinition::Redefine(RDxFeature& feature, const KxExtrusionValues& values) const {
  return extrusion_.RedefineExtrusion(feature, values);
}

HRESULT CKxExtrudeDefinition::GetBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeature(feature));
  std::vector<RSeFatTransactedRef> refs;
  for (RDxBody* body : feature->GetAffectedBodies()) {
    refs.emplace_back(body);
  }
  return Factory()->MakeCollectionFromRefs(refs, Owner().Occurrence(), KX_IID_AND_OUT(bodies));
}

HRESULT CKxExtrudeDefinition::SetBodies(ObjectCollection* bodies) {
  return Owner().SetAffectedBodies(bodies);
}

HRESULT CKxExtrudeDefinition::GetOccurrences(ObjectCollection** occurrences) {
  KX_CLEAR_OUT(occurrences);
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::SetOccurrences(ObjectCollection*) {
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::GetExtent(PartFeatureExtent** extent) {
  return OwnerInterface().GetExtent(extent);
}

HRESULT CKxExtrudeDefinition::GetSecondExtent(PartFeatureExtent** extent) {
  return OwnerInterface().GetSecondExtent(extent);
}

HRESULT CKxExtrudeDefinition::GetExtentKind(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  PartFeatureExtentEnum read = {};
  KX_TRY(Owner().GetExtentType(read));
  return KxGetValue(read, kind);
}

HRESULT CKxExtrudeDefinition::GetSecondExtentKind(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  RDxTerminationEnum termination = {};
  KX_TRY(Owner().GetStateValue(RDxExtrusion::kSecondTermination, termination));
  KX_REQUIRE(termination == RDxTerminationEnum::kDistance, E_FAIL);
  return KxGetValue(kDistanceExtent, kind);
}

HRESULT CKxExtrudeDefinition::GetCreationFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::SetCreationFlag(VARIANT_BOOL) {
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::GetTwoSided(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeature(feature));
  return KxGetFlag(feature->GetValue(RDxExtrusion::kSecondTermination).has_value(), value);
}

HRESULT CKxExtrudeDefinition::GetExtrusionTypeFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeature(feature));
  return KxGetFlag(feature->GetValue(RDxExtrusion::kExtrusionType) != RDxExtrusionTypeEnum::kThin,
                   value);
}

HRESULT CKxExtrudeDefinition::SetExtrusionTypeFlag(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  KxExtrusionValues values;
  KX_TRY(Read(feature, values));
  values.solid = value != VARIANT_FALSE;
  return Redefine(*feature, values);
}

HRESULT CKxExtrudeDefinition::GetOperation(FeatureOperationEnum* operation) {
  LONG code = 0;
  KX_REQUIRE(operation, E_INVALIDARG);
  const HRESULT read = extrusion_.ReadOperation(&code);
  *operation = static_cast<FeatureOperationEnum>(code);
  return read;
}

HRESULT CKxExtrudeDefinition::SetOperation(FeatureOperationEnum operation) {
  return OwnerInterface().SetOperation(operation);
}

HRESULT CKxExtrudeDefinition::get_Parent(IDispatch** parent) {
  return KxHandOut(&OwnerInterface(), parent);
}

HRESULT CKxExtrudeDefinition::GetProfile(Profile** profile) {
  return Owner().GetStateObject(RDxExtrusion::kProfile, profile);
}

HRESULT CKxExtrudeDefinition::SetProfile(Profile* profile) {
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}}));
  RDxProfile* node = nullptr;
  KX_TRY(KxReadOwnNode(Factory(), profile, node, L"profile"));
  KX_REQUIRE(node, KxRefuseMissingNode(E_FAIL, profile, L"profile"));
  RDxFeature* feature = nullptr;
  KxExtrusionValues values;
  KX_TRY(Read(feature, values));
  values.profile = node;
  return Redefine(*feature, values);
}

HRESULT CKxExtrudeDefinition::GetTaper(VARIANT* taper) {
  KX_REQUIRE(taper, E_INVALIDARG);
  return KxGetParameterVariant(Owner(), RDxExtrusion::kTaper, taper);
}

HRESULT CKxExtrudeDefinition::SetTaper(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::GetSecondTaper(VARIANT* taper) {
  KX_REQUIRE(taper, E_INVALIDARG);
  VARIANT_BOOL twoSided = VARIANT_FALSE;
  KX_TRY(GetTwoSided(&twoSided));
  KX_REQUIRE(twoSided, E_FAIL);
  return KxGetParameterVariant(Owner(), RDxExtrusion::kSecondTaper, taper);
}

HRESULT CKxExtrudeDefinition::SetSecondTaper(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxExtrudeDefinition::CopyToTransient(ExtrudeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  RDxFeature* feature = nullptr;
  KxExtrusionValues values;
  KX_TRY(Read(feature, values));
  KX_REQUIRE(values.profile, E_FAIL);
  FeatureOperationEnum operation = {};
  KX_TRY(GetOperation(&operation));

  CComPtr<CKxTransientExtrudeDefinition> transient =
      KxNew<CKxTransientExtrudeDefinition>(extrusion_.CopyOwner(), *values.profile, operation);
  KX_REQUIRE(transient, E_OUTOFMEMORY);
  KX_TRY(KxFillTransient(Owner(), *feature, values, *transient));
  return KxHandOut(transient, copy);
}

HRESULT CKxExtrudeDefinition::UseDistance(VARIANT distance,
                                          PartFeatureExtentDirectionEnum direction) {
  return OwnerInterface().UseDistance(distance, direction);
}

HRESULT CKxExtrudeDefinition::UseSecondDistance(VARIANT distance) {
  KxMeasure measure;
  KX_TRY(KxReadRawMeasure(distance, measure, L"distance"));
  RDxFeature* feature = nullptr;
  KxExtrusionValues values;
  KX_TRY(Read(feature, values));
  KX_REQUIRE(values.extent == kDistanceExtent, E_FAIL);
  values.twoSided = true;
  values.secondDistance = measure.Input();
  return Redefine(*feature, values);
}

HRESULT CKxExtrudeDefinition::UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag,
                                        IDispatch* toEntity, VARIANT_BOOL toFlag) {
  return OwnerInterface().UseFromTo(fromEntity, fromFlag, toEntity, toFlag);
}

HRESULT CKxExtrudeDefinition::UseThroughAll(PartFeatureExtentDirectionEnum direction) {
  return OwnerInterface().UseThroughAll(direction);
}

HRESULT CKxExtrudeDefinition::UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) {
  return OwnerInterface().UseTo(toEntity, toFlag);
}

HRESULT CKxExtrudeDefinition::UseToNext(PartFeatureExtentDirectionEnum direction,
                                        IDispatch* terminator) {
  return OwnerInterface().UseToNext(direction, terminator);
}

HRESULT CKxExtrudeDefinition::UseDistanceFromFace(IDispatch* face, VARIANT_BOOL fromFlag,
                                                  PartFeatureExtentDirectionEnum direction,
                                                  VARIANT distance, VARIANT twoSided,
                                                  VARIANT secondDistance) {
  KX_TRY(KxRequireGivenInputs({{face, L"face"}}));
  RDxFeature* feature = nullptr;
  KxExtrusionValues values;
  KX_TRY(Read(feature, values));
  KX_TRY(KxReadLiveEntity(*feature, face, L"face", values.from));
  KxMeasure first;
  KX_TRY(KxReadRawMeasure(distance, first, L"distance"));
  KX_TRY(ReadTwoSided(twoSided, values.twoSided));
  if (values.twoSided) {
    KxMeasure second;
    KX_TRY(KxReadRawMeasure(secondDistance, second, L"secondDistance"));
    values.secondDistance = second.Input();
  }
  values.extent = kDistanceFromFaceExtent;
  values.fromFlag = fromFlag != VARIANT_FALSE;
  values.direction = direction;
  values.distance = first.Input();
  return Redefine(*feature, values);
}
