/*
 * Implements the lofted flange definition in two forms: a transient one that keeps a client's
 * values in its own fields, and a live one that reads the flange's sheet and bend in the model.
 * Live setters check the argument, get the flange node and the host's operations through BeginEdit
 * and pass the change on, several returning early when the model already holds the value. Copy
 * links the two forms by reading the live definition member by member into a new transient one.
 * Paths that clients give for a profile of a model flange pass through KxReadLoftedFlangePath,
 * which turns them into loops.
 */
#include "features/sheetmetal/lofted_flange/lofted_flange_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/feature_creator.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "featsvc/swept/path_operations.h"
#include "features/sheetmetal/lofted_flange/lofted_flange_feature.h"
#include "features/sheetmetal/values.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_variant.h"

namespace {

// A direction is accepted exactly when KxOffsetDirectionOfCode has a mapping for it, so there is
// no second list of codes to keep in step here.
bool IsDirection(LONG direction) {
  return KxOffsetDirectionOfCode(direction).has_value();
}

// This test relies on the kind codes forming one unbroken range between the two named ends. A kind
// added outside that range would be refused by both SetLoftedFlangeType methods.
bool IsType(LONG type) {
  return type >= kLoftedFlangeWithoutValue && type <= kLoftedFlangeWithOtherLength;
}

// The unit of the value that goes with a kind.
RDxUnitKind UnitOfType(LONG type) {
  // Everything but the angle kind falls to length, the kind without a value included, so both
  // callers deal with that kind before they ask.
  return type == kLoftedFlangeWithAngle ? RDxUnitKind::kAngle : RDxUnitKind::kLength;
}

struct TypeCode {
  MBxLoftedFlangeType type;
  LONG code;
};

// Pairs the model's types with the interface's codes. The kind without a value has no row, because
// the model marks it with kTypeFlag, which get_LoftedFlangeType tests before it looks here.
constexpr TypeCode kTypeCodes[] = {
    {MBxLoftedFlangeType::kOne, kLoftedFlangeWithLength},
    {MBxLoftedFlangeType::kTwo, kLoftedFlangeWithAngle},
    {MBxLoftedFlangeType::kZero, kLoftedFlangeWithOtherLength},
};

LONG CodeOfType(MBxLoftedFlangeType type) {
  for (const TypeCode& row : kTypeCodes) {
    if (row.type == type) {
      return row.code;
    }
  }
  // 0 stands for a model type that has no row, and get_LoftedFlangeType turns it into E_FAIL. No
  // row may therefore use 0 as its code.
  return 0;
}

}  // namespace

// The order of the checks decides which error the client sees: an object without object support
// gives E_FAIL before its kind is looked at. The output is emptied first and filled only after the
// last check, so a failure leaves it empty.
HRESULT KxReadLoftedFlangePath(const CCalvoraPvtFactory* factory, IUnknown* path,
                               KxPathLoop& loop) {
  loop = {};
  KX_REQUIRE(path, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(path), E_FAIL);
  // Another object given for a path is of the wrong kind. A path whose chain is gone, or one over
  // curves of a 3D sketch, is no chain of a sketch's curves that a flange can stand on.
  KX_REQUIRE(KxOwnObject<CKxPath>(path), E_INVALIDARG);
  KX_REQUIRE(factory, E_FAIL);
  const KxPathRules rules{
      .refuseUsedSketch = false, .notAPath = E_FAIL, .refused = E_FAIL, .document = factory};
  KxPathLoop read;
  KX_TRY(KxResolvePathLoop(path, rules, read));
  // Traversals and steps must pair one to one: a loop of four steps with only three traversals
  // ends in E_FAIL.
  KX_REQUIRE(read.loop->GetTraversals().size() == read.loop->GetSteps().size(), E_FAIL);
  loop = read;
  return S_OK;
}

// The transient definition.

CKxTransientLoftedFlangeDefinition::CKxTransientLoftedFlangeDefinition(Path* profileOne,
                                                                       Path* profileTwo,
                                                                       CSheetMetalPvtFactory& owner,
                                                                       LONG operation)
    : KxAutomation(owner), profileOne_(profileOne), profileTwo_(profileTwo), operation_(operation) {
  // A constructor cannot return a result, so the outcome of reading the active unfold method is
  // kept in defaults_, and whoever makes a definition calls CheckMade before using it.
  CComPtr<UnfoldMethod> method;
  defaults_ = GetActiveUnfoldMethod(method);
  // unfoldMethodNotSet_ keeps its initial true here. A new definition therefore shows the active
  // method through get_UnfoldMethod while get_HasUnfoldMethod still answers false.
  if (SUCCEEDED(defaults_)) {
    unfoldStyle_ = RSeRef<MBxSheetMetalUnfoldStyle>(
        KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method)));
  }
  IKxSheetMetalFeatureService* service = nullptr;
  MBxUserSettingsAttribute* settings = nullptr;
  // Only the text of the radius is filled, with the name of the part's parameter, so the default
  // refers to that parameter and not to a number read from it. If the service or the settings
  // cannot be had, the radius stays empty and defaults_ does not record it.
  if (SUCCEEDED(GetSheetMetalService(service)) && SUCCEEDED(service->GetUserSettings(settings))) {
    if (const RDxReal* radius = settings->GetState(MBxUserSettingsAttribute::kBendRadius)) {
      bendRadius_.text = radius->GetName();
    }
  }
}

// Values are taken without the checks that the setters make, as they come from a flange that the
// model already holds. The type option and the bodies are not among them: Copy hands those over
// through their own setters, and the operation through the constructor.
void CKxTransientLoftedFlangeDefinition::CopyValues(const KxFeatureValue& bendRadius,
                                                    LONG direction, LONG type,
                                                    const KxFeatureValue& typeValue,
                                                    MBxSheetMetalUnfoldStyle* unfoldStyle,
                                                    bool useDefaultStyle, SheetMetalStyle* style) {
  bendRadius_ = bendRadius;
  offsetDirection_ = direction;
  type_ = type;
  typeValue_ = typeValue;
  unfoldStyle_ = RSeRef<MBxSheetMetalUnfoldStyle>(unfoldStyle);
  // The flag follows from the pointer: a null style means that the flange has no unfold method of
  // its own.
  unfoldMethodNotSet_ = !unfoldStyle;
  bodies_.SetStyle(useDefaultStyle, style);
}

void CKxTransientLoftedFlangeDefinition::GetValues(KxLoftedFlangeValues& values) const {
  values.operation = operation_;
  values.offsetDirection = offsetDirection_;
  values.bendRadius = bendRadius_;
  // Goes along whatever the kind is. After a switch to the kind without a value it can still hold
  // the value of the earlier kind, so it has to be read together with values.type.
  values.typeValue = typeValue_;
  values.typeOption = typeOption_;
  values.type = type_;
  values.unfoldMethodNotSet = unfoldMethodNotSet_;
  values.unfoldStyle = unfoldStyle_.get();
}

HRESULT CKxTransientLoftedFlangeDefinition::get_BendRadius(VARIANT* radius) {
  KX_CLEAR_OUT(radius);
  return KxHandOutValue(bendRadius_, radius);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_BendRadius(VARIANT radius) {
  // The reading goes into a local, so a refusal by either check leaves the stored radius as it
  // was.
  KxFeatureValue read;
  KX_TRY(ReadValue(radius, RDxUnitKind::kLength, read.text, read.number));
  KX_TRY(KxRefuseFault(MBxWhyBendRadiusMakesNothing(read.number)));
  bendRadius_ = read;
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_TypeOption(VARIANT_BOOL* option) {
  return KxGetFlag(typeOption_, option);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_TypeOption(VARIANT_BOOL option) {
  // VARIANT_TRUE is -1, but a client may well pass 1. Comparing with VARIANT_FALSE takes both as
  // true.
  typeOption_ = option != VARIANT_FALSE;
  return S_OK;
}

// Only a live definition can be copied. The output is still cleared, so the client is not left
// with a stray pointer to release.
HRESULT CKxTransientLoftedFlangeDefinition::Copy(LoftedFlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_OffsetDirection(
    PartFeatureExtentDirectionEnum* direction) {
  return KxGetValue(static_cast<PartFeatureExtentDirectionEnum>(offsetDirection_), direction);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_OffsetDirection(
    PartFeatureExtentDirectionEnum direction) {
  KX_REQUIRE(IsDirection(direction),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", KxArgumentFault::kUnknownCode));
  offsetDirection_ = direction;
  return S_OK;
}

// The value is held here as text and number and not as a parameter of the model, so the answer is
// null whatever the kind.
HRESULT CKxTransientLoftedFlangeDefinition::get_LoftedFlangeTypeValue(Parameter** value) {
  return KxGetValue(nullptr, value);
}

HRESULT CKxTransientLoftedFlangeDefinition::get_LoftedFlangeType(LoftedFlangeTypeEnum* type) {
  return KxGetValue(static_cast<LoftedFlangeTypeEnum>(type_), type);
}

HRESULT CKxTransientLoftedFlangeDefinition::get_Parent(IDispatch** parent) {
  return KxGetValue(nullptr, parent);
}

HRESULT CKxTransientLoftedFlangeDefinition::get_ProfileOne(Path** profile) {
  return KxHandOutOrNull(profileOne_, profile);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_ProfileOne(Path* profile) {
  // Null is the only thing refused at this point. Whether the path can carry a flange is found out
  // when the definition is read for an add or a redefinition.
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"ProfileOne", KxArgumentFault::kNotGiven));
  profileOne_ = profile;
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_ProfileTwo(Path** profile) {
  return KxHandOutOrNull(profileTwo_, profile);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_ProfileTwo(Path* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"ProfileTwo", KxArgumentFault::kNotGiven));
  profileTwo_ = profile;
  return S_OK;
}

// For the kind without a value the argument is ignored and typeValue_ is left alone. For the
// others the value is read before either field is written, so a refusal keeps the old kind and its
// value together. With kLoftedFlangeWithAngle, for instance, UnitOfType picks kAngle and the value
// is read as an angle.
HRESULT CKxTransientLoftedFlangeDefinition::SetLoftedFlangeType(LoftedFlangeTypeEnum type,
                                                                VARIANT value) {
  if (type == kLoftedFlangeWithoutValue) {
    type_ = type;
    return S_OK;
  }
  KX_REQUIRE(IsType(type), KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode));
  KxFeatureValue read;
  KX_TRY(ReadPositiveValue(value, UnitOfType(type), read));
  typeValue_ = read;
  type_ = type;
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  MBxSheetMetalUnfoldStyle* style = unfoldStyle_.get();
  // There is no style when the client gave it up, when the constructor could not read an active
  // method, or when a copied flange had none of its own. That is a successful answer of null, not
  // an error.
  if (!style) {
    return S_OK;
  }
  return GetSheetMetalPvtFactory().GetStyleObject(style, KX_IID_AND_OUT(method));
}

HRESULT CKxTransientLoftedFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  unfoldStyle_ = RSeRef<MBxSheetMetalUnfoldStyle>(style);
  // get_HasUnfoldMethod looks at this flag alone, so it has to change along with the style.
  unfoldMethodNotSet_ = false;
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_HasUnfoldMethod(VARIANT_BOOL* has) {
  return KxGetFlag(!unfoldMethodNotSet_, has);
}

// This property only gives the method up. Once the check has passed, the flag and the style are
// cleared together, and the way back is put_UnfoldMethod.
HRESULT CKxTransientLoftedFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  unfoldMethodNotSet_ = true;
  unfoldStyle_ = {};
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_Operation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientLoftedFlangeDefinition::get_Bodies(ObjectCollection** bodies) {
  return bodies_.HandOutBodies(GetSheetMetalPvtFactory().Factory(), bodies);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_Bodies(ObjectCollection* bodies) {
  return bodies_.AddBodies(GetSheetMetalPvtFactory().Factory(), bodies);
}

HRESULT CKxTransientLoftedFlangeDefinition::get_UseDefaultSheetMetalStyle(VARIANT_BOOL* value) {
  return bodies_.GetUseDefaultStyle(value);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_UseDefaultSheetMetalStyle(VARIANT_BOOL value) {
  // The body choice receives the operation as it stands at this call. put_Operation stores a later
  // change without telling the body choice, and the same goes for put_SheetMetalStyle.
  return bodies_.PutUseDefaultStyle(value, operation_);
}

HRESULT CKxTransientLoftedFlangeDefinition::get_SheetMetalStyle(SheetMetalStyle** style) {
  return bodies_.GetStyle(style);
}

HRESULT CKxTransientLoftedFlangeDefinition::put_SheetMetalStyle(SheetMetalStyle* style) {
  return bodies_.PutStyle(style, operation_);
}

// The live definition.

CKxLoftedFlangeDefinition::CKxLoftedFlangeDefinition(CKxLoftedFlangeFeature& feature)
    : Served(feature) {}

CKxLoftedFlangeFeature& CKxLoftedFlangeDefinition::Feature() const {
  // The cast holds because the constructor accepts nothing but a CKxLoftedFlangeFeature.
  return static_cast<CKxLoftedFlangeFeature&>(GetFeature());
}

// An edit needs both the flange node and the internal feature, and fails before the service is
// asked if either is gone. The node is written to the output before that check, so callers may use
// the outputs only after success.
HRESULT CKxLoftedFlangeDefinition::BeginEdit(MBxLoftedFlangeFeature*& flange,
                                             IKxLoftedFlangeOperations*& operations) const {
  flange = Feature().LoftedFlangeNode();
  KX_REQUIRE(flange && Feature().GetInternalFeature(), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(Feature().GetSheetMetalService(service));
  operations = &service->LoftedFlanges();
  return S_OK;
}

// Success guarantees a sheet that is not null, which is why callers use it without a further test.
HRESULT CKxLoftedFlangeDefinition::GetSheet(const MBxLoftedFlange*& sheet) const {
  sheet = KxMetaCast<MBxLoftedFlange>(Feature().GetInternalFeature());
  return sheet ? S_OK : E_FAIL;
}

HRESULT CKxLoftedFlangeDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  return GetGroupBendUnfoldStyleState(state);
}

HRESULT CKxLoftedFlangeDefinition::get_BendRadius(VARIANT* radius) {
  return HandOutGroupBendRadius(radius);
}

// A model flange takes no new radius through this member. A redefinition through the feature's
// put_Definition does pass one, from a transient definition.
HRESULT CKxLoftedFlangeDefinition::put_BendRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxLoftedFlangeDefinition::get_TypeOption(VARIANT_BOOL* option) {
  return Feature().GetStateFlag(MBxLoftedFlange::kTypeOption, option);
}

HRESULT CKxLoftedFlangeDefinition::put_TypeOption(VARIANT_BOOL option) {
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  // The kind without a value has no option to set.
  KX_REQUIRE(!sheet->GetValue(MBxLoftedFlange::kTypeFlag).value_or(false),
             KxFailBecause(E_FAIL,
                           L"a lofted flange of no value has no TypeOption: give it a "
                           L"kind with a value first (SetLoftedFlangeType)"));
  // Setting the option that the sheet already has ends here and makes no edit.
  if (sheet->GetValue(MBxLoftedFlange::kTypeOption) == (option != VARIANT_FALSE)) {
    return S_OK;
  }
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetLoftedFlangeTypeOption(*flange, option != VARIANT_FALSE);
}

HRESULT CKxLoftedFlangeDefinition::get_OffsetDirection(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxGetOffsetDirection(sheet->GetValue(MBxLoftedFlange::kOffsetDirection), direction);
}

HRESULT CKxLoftedFlangeDefinition::put_OffsetDirection(PartFeatureExtentDirectionEnum direction) {
  KX_REQUIRE(IsDirection(direction),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", KxArgumentFault::kUnknownCode));
  PartFeatureExtentDirectionEnum current = {};
  // The comparison only saves a needless edit. If the present direction cannot be read, the edit
  // goes ahead all the same.
  if (SUCCEEDED(get_OffsetDirection(&current)) && current == direction) {
    return S_OK;
  }
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetLoftedFlangeOffsetDirection(*flange, direction);
}

HRESULT CKxLoftedFlangeDefinition::get_LoftedFlangeType(LoftedFlangeTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<bool> flag = sheet->GetValue(MBxLoftedFlange::kTypeFlag);
  KX_REQUIRE(flag, E_FAIL);
  // The flag outranks the stored type: when it is set, kType is not looked at. Otherwise the type
  // goes through the table, so kTwo comes out as kLoftedFlangeWithAngle, and a missing type or one
  // without a row fails.
  if (*flag) {
    return KxGetValue(kLoftedFlangeWithoutValue, type);
  }
  const std::optional<MBxLoftedFlangeType> stored = sheet->GetValue(MBxLoftedFlange::kType);
  const LONG code = stored ? CodeOfType(*stored) : 0;
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(static_cast<LoftedFlangeTypeEnum>(code), type);
}

// Null with S_OK means that the kind has no value, while null with E_FAIL means that the sheet
// lacks the one it should have. Both length kinds read the same state, kLengthValue.
HRESULT CKxLoftedFlangeDefinition::GetTypeValue(LONG type, RDxReal*& value) const {
  value = nullptr;
  if (type == kLoftedFlangeWithoutValue) {
    return S_OK;
  }
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  value = sheet->GetState(type == kLoftedFlangeWithAngle ? MBxLoftedFlange::kAngleValue
                                                         : MBxLoftedFlange::kLengthValue);
  return value ? S_OK : E_FAIL;
}

HRESULT CKxLoftedFlangeDefinition::get_LoftedFlangeTypeValue(Parameter** value) {
  KX_CLEAR_OUT(value);
  LoftedFlangeTypeEnum type = {};
  KX_TRY(get_LoftedFlangeType(&type));
  RDxReal* parameter = nullptr;
  KX_TRY(GetTypeValue(type, parameter));
  if (!parameter) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(value));
}

// Only the first loop of the stored path counts as the profile. The emptiness check has to come
// before front(), which is undefined on an empty list.
HRESULT CKxLoftedFlangeDefinition::GetProfileLoop(bool first, const RDxLoop*& loop) const {
  loop = nullptr;
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const RDxPath* path =
      sheet->GetState(first ? MBxLoftedFlange::kProfileOne : MBxLoftedFlange::kProfileTwo);
  KX_REQUIRE(path, E_FAIL);
  const RDxLoops loops = path->GetLoops();
  KX_REQUIRE(!loops.empty(), E_FAIL);
  loop = loops.front();
  return S_OK;
}

HRESULT CKxLoftedFlangeDefinition::GetProfile(bool first, Path** profile) {
  KX_CLEAR_OUT(profile);
  const RDxLoop* loop = nullptr;
  KX_TRY(GetProfileLoop(first, loop));
  // The sheet is read as const, while GetPathObject takes a loop that is not, hence the cast.
  return Feature().Hub().GetPathObject(const_cast<RDxLoop*>(loop), Feature().Occurrence(),
                                       KX_IID_AND_OUT(profile));
}

// Collects the curves in the order in which the flange's loop runs through them and has the
// feature creator build a new chain from them. GetProfile, by contrast, hands out a path over the
// flange's own loop.
HRESULT CKxLoftedFlangeDefinition::CopyProfile(bool first, CComPtr<Path>& profile) {
  profile = nullptr;
  const RDxLoop* loop = nullptr;
  KX_TRY(GetProfileLoop(first, loop));
  RDxSketchOccGeoms curves;
  for (const RDxCurve2Traversal* step : loop->GetTraversals()) {
    curves.push_back(step->GetCurve());
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().Hub().GetFeatureCreator(creator));
  RDxLoop3* chain = nullptr;
  KX_TRY(creator->Paths().CreatePathFromCurves(curves, chain));
  return Feature().Hub().GetPathObject(chain, Feature().Occurrence(), KX_IID_AND_OUT(&profile));
}

// BeginEdit comes before the path is read, so a flange that is gone is reported ahead of an
// unsuitable path. The new path is not compared with the present one, so setting the same path
// again is still passed on as an edit.
HRESULT CKxLoftedFlangeDefinition::SetProfile(bool first, Path* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  KxPathLoop loop;
  KX_TRY(KxReadLoftedFlangePath(Factory(), profile, loop));
  return operations->SetLoftedFlangeProfile(*flange, *loop.loop, first);
}

HRESULT CKxLoftedFlangeDefinition::get_ProfileOne(Path** profile) {
  return GetProfile(true, profile);
}

HRESULT CKxLoftedFlangeDefinition::put_ProfileOne(Path* profile) {
  return SetProfile(true, profile);
}

HRESULT CKxLoftedFlangeDefinition::get_ProfileTwo(Path** profile) {
  return GetProfile(false, profile);
}

HRESULT CKxLoftedFlangeDefinition::put_ProfileTwo(Path* profile) {
  return SetProfile(false, profile);
}

HRESULT CKxLoftedFlangeDefinition::SetLoftedFlangeType(LoftedFlangeTypeEnum type, VARIANT value) {
  KX_REQUIRE(IsType(type), KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode));
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  const std::optional<bool> flag = sheet->GetValue(MBxLoftedFlange::kTypeFlag);
  KX_REQUIRE(flag, E_FAIL);
  // The kind without a value stays as it is, and no other takes its place here; nor the reverse.
  if (*flag) {
    KX_REQUIRE(type == kLoftedFlangeWithoutValue,
               KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kOutOfRange,
                                L"the kind without a value, which this flange has"));
    return S_OK;
  }
  KX_REQUIRE(type != kLoftedFlangeWithoutValue,
             KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kOutOfRange,
                              L"a kind with a value, which this flange has"));
  // Stays empty when the client leaves the value out. A length flange given its own kind without a
  // value is left as it is, but given kLoftedFlangeWithAngle without one it goes on to the service
  // with the new kind and this empty value.
  KxFeatureValue read;
  if (!KxIsMissing(value)) {
    KX_TRY(KxReadSheetMetalValue(Factory(), value, UnitOfType(type), read));
    // 0 is refused as well as negative numbers, whatever the unit.
    KX_REQUIRE(read.number > 0.0,
               KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kOutOfRange, L"above 0"));
  } else if (LoftedFlangeTypeEnum current = {};
             SUCCEEDED(get_LoftedFlangeType(&current)) && current == type) {
    // The kind that it has already, which keeps its value.
    return S_OK;
  }
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return operations->SetLoftedFlangeType(*flange, type, read);
}

HRESULT CKxLoftedFlangeDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  // Null is no way to give the method up; that goes through put_HasUnfoldMethod.
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  return SetUnfoldStyle(*flange, *operations, style);
}

HRESULT CKxLoftedFlangeDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  MBxLoftedFlangeFeature* flange = nullptr;
  IKxLoftedFlangeOperations* operations = nullptr;
  KX_TRY(BeginEdit(flange, operations));
  return SetUnfoldStyle(*flange, *operations, nullptr);
}

HRESULT CKxLoftedFlangeDefinition::SetUnfoldStyle(MBxLoftedFlangeFeature& flange,
                                                  IKxLoftedFlangeOperations& operations,
                                                  MBxSheetMetalUnfoldStyle* style) {
  const MBxUnfoldStyleState* state = nullptr;
  KX_TRY(GetUnfoldStyleState(state));
  // The pointers are compared, so null matches null: giving up the method on a flange that has
  // none of its own makes no edit.
  if (state->GetUnfoldStyle() == style) {
    return S_OK;
  }
  return operations.SetLoftedFlangeUnfoldStyle(flange, style);
}

HRESULT CKxLoftedFlangeDefinition::get_Operation(FeatureOperationEnum* operation) {
  KX_CLEAR_OUT(operation);
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return GetSheetOperation(*sheet, operation);
}

// Nothing is ever set here. The result only tells a flange that is there, E_NOTIMPL, from one
// whose internal feature is gone, E_FAIL; put_Bodies answers in the same way.
HRESULT CKxLoftedFlangeDefinition::put_Operation(FeatureOperationEnum) {
  return Feature().GetInternalFeature() ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxLoftedFlangeDefinition::get_Bodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  const MBxLoftedFlange* sheet = nullptr;
  KX_TRY(GetSheet(sheet));
  return KxMakeBodyCollection(Factory(), sheet->GetAffectedBodies(), Feature().Occurrence(),
                              bodies);
}

HRESULT CKxLoftedFlangeDefinition::put_Bodies(ObjectCollection*) {
  return Feature().GetInternalFeature() ? E_NOTIMPL : E_FAIL;
}

// Each value is read from the model before the copy is handed out in the last step, so a failure
// on the way leaves the client with null and not with a half-filled definition.
HRESULT CKxLoftedFlangeDefinition::Copy(LoftedFlangeDefinition** copy) {
  KX_CLEAR_OUT(copy);
  // The copy follows chains of its own over the same curves, which outlast the flange.
  CComPtr<Path> profileOne;
  CComPtr<Path> profileTwo;
  KX_TRY(CopyProfile(true, profileOne));
  KX_TRY(CopyProfile(false, profileTwo));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientLoftedFlangeDefinition> made =
      KxNew<CKxTransientLoftedFlangeDefinition>(profileOne.p, profileTwo.p, *sheetMetal, operation);
  KX_REQUIRE(made && Factory(), E_OUTOFMEMORY);
  // The constructor has loaded the part's default radius and active unfold style by now.
  // CopyValues replaces both with the flange's own.
  KX_TRY(made->CheckMade());
  VARIANT_BOOL option = VARIANT_FALSE;
  KX_TRY(get_TypeOption(&option));
  KX_TRY(made->put_TypeOption(option));
  const MBxBend* bend = nullptr;
  KX_TRY(GetGroupBend(bend));
  KxFeatureValue radiusValue;
  KX_TRY(KxReadParameterValue(Factory(), bend->GetState(MBxBend::kBendRadius), radiusValue));
  PartFeatureExtentDirectionEnum direction = {};
  KX_TRY(get_OffsetDirection(&direction));
  LoftedFlangeTypeEnum type = {};
  KX_TRY(get_LoftedFlangeType(&type));
  RDxReal* typeValue = nullptr;
  KX_TRY(GetTypeValue(type, typeValue));
  KxFeatureValue typeValueRead;
  // For the kind without a value GetTypeValue succeeds with null, and the copy gets an empty
  // value.
  if (typeValue) {
    KX_TRY(KxReadParameterValue(Factory(), typeValue, typeValueRead));
  }
  // The style is the body's, which a flange that joins a body takes as well as one that starts it.
  VARIANT_BOOL useDefault = VARIANT_TRUE;
  KX_TRY(get_UseDefaultSheetMetalStyle(&useDefault));
  CComPtr<SheetMetalStyle> style;
  KX_TRY(get_SheetMetalStyle(&style));
  // The unfold style is passed as the bend's state holds it. Null, for a flange that follows the
  // part's method, makes get_HasUnfoldMethod of the copy answer false.
  made->CopyValues(radiusValue, direction, type, typeValueRead,
                   bend->GetUnfoldStyleState().GetUnfoldStyle(), useDefault != VARIANT_FALSE,
                   style);
  CComPtr<ObjectCollection> bodies;
  KX_TRY(get_Bodies(&bodies));
  KX_TRY(made->put_Bodies(bodies));
  return KxHandOut(made, copy);
}
