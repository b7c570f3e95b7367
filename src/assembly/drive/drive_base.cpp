/*
 * Moves the value of one constraint step by step between a start and an end, optionally recording
 * each step. The settings live in a drive attribute on the constraint: getters read it, setters
 * send masked edits through the drive service. Play loops over DriveStep and Step calls it once;
 * from there the target goes through DriveToValue, which turns it into text, to ApplyValueText,
 * which hands it to the host and deals with contact. The direction, the repetitions left, the
 * recording handle and the lazily made driver are shared between these calls, so the direction
 * must be set before a step.
 */
#include "assembly/drive/drive_base.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_support.h"
#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"
#include "core/arguments/expression_texts.h"
#include "core/factory/private_factory.h"
#include "paramcore/expressions/expression.h"
#include "paramcore/units/unit_manager.h"
#include "platform/atl/com_bstr.h"
#include "platform/number_text.h"

namespace {

using Attribute = RDxDriveConstraintAttr;

// How near a value must come to count as reached, and how much nearer a step must bring it.
constexpr double kTolerance = 1e-8;
// How near a new pause may lie to the stored one and leave it.
constexpr double kPauseTolerance = 0.0001;
// A back-off after contact may itself meet contact and back off; no deeper than this.
constexpr int kMostBackOffs = 8;

// The masks of a settings edit.
constexpr std::uint32_t kReverseMask = 1;
// Goes together with the increment's mask, since the same stored increment is presented either as
// an amount or as a number of steps.
constexpr std::uint32_t kStepCountMask = 2;
constexpr std::uint32_t kExclusiveMask = 4;
constexpr std::uint32_t kCollisionMask = 8;
// From here on a mask announces a text field of the edit; the masks below 0x100 announce switches,
// whose new state stands in the edit's flags.
constexpr std::uint32_t kStartMask = 0x100;
constexpr std::uint32_t kEndMask = 0x200;
constexpr std::uint32_t kIncrementMask = 0x400;
constexpr std::uint32_t kRepetitionsMask = 0x800;
constexpr std::uint32_t kRecordingMask = 0x1000;
constexpr std::uint32_t kPauseMask = 0x2000;

// The difference is absolute, not relative to the size of the values, and one of exactly the
// tolerance no longer counts as near.
bool Near(double one, double two) {
  return std::abs(one - two) < kTolerance;
}

// The mask says which settings the edit touches and the flags which of the touched switches are
// on. A bit in the mask but not in the flags therefore turns its switch off.
KxDriveSettingsEdit MaskedEdit(std::uint32_t mask, std::uint32_t flags = 0) {
  KxDriveSettingsEdit edit;
  edit.mask = mask;
  edit.flags = flags;
  return edit;
}

// The property that a switch of the settings is written by.
std::wstring_view SwitchName(std::uint32_t flag) {
  switch (flag) {
    case Attribute::kExclusiveSolve:
      return L"ExclusiveSolveOption";
    case Attribute::kCollisionDetection:
      return L"CollisionDetection";
    default:
      return L"ReverseAtEnd";
  }
}

std::wstring WholeText(LONG value) {
  return std::to_wstring(value);
}

// The whole part of a count that need not fit 32 bits, such as a number of steps.
std::wstring WholeText(double value) {
  // The largest double has 309 digits before the point, so 400 characters hold any finite value
  // with its sign. Truncating first matters because the format rounds: 4.7 gives 4, not 5.
  wchar_t text[400] = {};
  std::swprintf(text, std::size(text), L"%.0f", std::trunc(value));
  return text;
}

// A pause is written with six decimals after every digit of its whole part.
constexpr int kPauseDecimals = 6;

}  // namespace

// The connection point serves the sink interface that the derived drive names; the collision event
// is fired through it.
CKxDriveBase::CKxDriveBase(KxNodeObject& owner, const Policy& policy, REFIID sinkInterface)
    : KxObject(KxOwner(&owner)), policy_(policy), point_(*this, sinkInterface) {}

// A recording that runs when the last client lets go would never end.
CKxDriveBase::~CKxDriveBase() {
  StopDrive(true);
}

// The connection point container is offered here because the base object is asked only for what
// this class does not offer itself.
HRESULT CKxDriveBase::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<IConnectionPointContainer>(this, iid, result))
    return S_OK;
  return KxObject::InternalQueryInterface(iid, result);
}

// The service belongs to the borrowed assembly service; callers use the pointer within their call
// and do not release it.
HRESULT CKxDriveBase::GetDriveService(IKxDriveService*& service) {
  service = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  IKxAssemblyService* assembly = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, assembly));
  KX_REQUIRE(assembly, E_FAIL);
  service = &assembly->Drives();
  return S_OK;
}

// Finds the attribute that matches the drive's angular or linear nature. Without `create` a
// missing attribute is a success with null, so callers must test the pointer; with `create`
// success means that it is there.
HRESULT CKxDriveBase::GetDriveAttribute(bool create, RDxDriveConstraintAttr*& attribute) {
  attribute = nullptr;
  RDxAssyConstraint* relation = Relation();
  KX_REQUIRE(relation, E_FAIL);
  attribute = KxFindDriveAttribute(*relation, IsAngular());
  if (attribute || !create)
    return S_OK;
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  KX_REQUIRE(SUCCEEDED(service->CreateDriveAttribute(*relation, IsAngular())), E_FAIL);
  // The service reports only success, so the new attribute is looked up again.
  attribute = KxFindDriveAttribute(*relation, IsAngular());
  return attribute ? S_OK : E_FAIL;
}

// Fails when the attribute or the value is missing. Getters that should answer quietly for an
// undefined drive test the attribute first and come here only when it exists.
HRESULT CKxDriveBase::GetItem(Attribute::Item item, double& value) {
  value = 0;
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  KX_REQUIRE(attribute, KxFailBecause(E_FAIL,
                                      L"nothing of the drive is set yet: set its "
                                      L"StartValue, EndValue and increment first"));
  const std::optional<double> stored = attribute->GetItem(item);
  KX_REQUIRE(stored, KxFailBecause(E_FAIL, L"a setting of the drive has no value"));
  value = *stored;
  return S_OK;
}

// Writes a core value in the document's current unit. The text is not only shown but also handed
// back to the host as the value to drive to, hence the largest precision: a rounded text would
// move the constraint to a rounded place.
HRESULT CKxDriveBase::TextOf(double value, std::wstring& text) {
  text.clear();
  RDxUnitManager* units = nullptr;
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetUnitManager(units)) && units, E_FAIL);
  RDxUnitContext context(*units);
  RDxUnitDisplaySettings& display = context.DisplaySettings();
  display.trailingZero = false;
  display.reuseInitialPrecision = true;
  display.generalPrecision = RDxUnitDisplaySettings::kLargestPrecision;
  display.angularPrecision = RDxUnitDisplaySettings::kLargestPrecision;
  const RDxUnitKind kind = IsAngular() ? RDxUnitKind::kAngle : RDxUnitKind::kLength;
  const RDxExprNumeric numeric{.coreValue = value,
                               .unit = context.CurrentUnitSystem().Instance(kind)};
  text = RDxExpression(numeric).Text(context);
  return S_OK;
}

// A drive with no attribute yet reads as having its switches off.
HRESULT CKxDriveBase::GetFlag(std::uint32_t flag, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  return KxGetFlag(attribute && attribute->HasFlag(flag), value);
}

// Zero stands for a drive that is not set up, which SetWhole can never store because it demands at
// least 1.
HRESULT CKxDriveBase::GetWhole(Attribute::Item item, LONG* value) {
  KX_CLEAR_OUT(value);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  if (!attribute)
    return S_OK;
  double stored = 0;
  KX_TRY(GetItem(item, stored));
  *value = static_cast<LONG>(stored);
  return S_OK;
}

// An undefined drive gives an empty text and success; a defined one with a missing value fails in
// GetItem.
HRESULT CKxDriveBase::GetMeasureText(Attribute::Item item, BSTR* text) {
  KX_CLEAR_OUT(text);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  if (!attribute)
    return CopyToBstr(L"", text);
  double value = 0;
  std::wstring shown;
  KX_TRY(GetItem(item, value));
  KX_TRY(TextOf(value, shown));
  return CopyToBstr(shown, text);
}

HRESULT CKxDriveBase::get_CollisionDetection(VARIANT_BOOL* value) {
  return GetFlag(Attribute::kCollisionDetection, value);
}

HRESULT CKxDriveBase::get_ExclusiveSolveOption(VARIANT_BOOL* value) {
  return GetFlag(Attribute::kExclusiveSolve, value);
}

HRESULT CKxDriveBase::get_ReverseAtEnd(VARIANT_BOOL* value) {
  return GetFlag(Attribute::kReverseAtEnd, value);
}

// Looks without creating, so that asking does not itself define the drive.
HRESULT CKxDriveBase::get_IsDriveDefined(VARIANT_BOOL* defined) {
  KX_CLEAR_OUT(defined);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  return KxGetFlag(attribute != nullptr, defined);
}

HRESULT CKxDriveBase::get_StartValue(BSTR* value) {
  return GetMeasureText(Attribute::kStart, value);
}

HRESULT CKxDriveBase::get_EndValue(BSTR* value) {
  return GetMeasureText(Attribute::kEnd, value);
}

HRESULT CKxDriveBase::get_RecordingSetting(LONG* value) {
  return GetWhole(Attribute::kRecordingSetting, value);
}

HRESULT CKxDriveBase::get_Repetitions(LONG* count) {
  return GetWhole(Attribute::kRepetitions, count);
}

// Zero seconds is also the answer for a drive with no attribute.
HRESULT CKxDriveBase::get_PauseDelay(double* seconds) {
  KX_CLEAR_OUT(seconds);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  if (!attribute)
    return S_OK;
  return GetItem(Attribute::kPause, *seconds);
}

// The one way by which settings are written. The angular mark is filled in here, so callers build
// their edit without it.
HRESULT CKxDriveBase::EditSettings(KxDriveSettingsEdit edit) {
  RDxAssyConstraint* relation = Relation();
  KX_REQUIRE(relation, E_FAIL);
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  edit.angular = IsAngular();
  return service->EditDriveSettings(*relation, edit);
}

// Creates the attribute if need be, then compares before writing. The excluded switch matters only
// when turning on: collision detection is refused while exclusive solving is on, but either can be
// turned off at any time.
HRESULT CKxDriveBase::SetSwitch(std::uint32_t flag, std::uint32_t mask, std::uint32_t excluded,
                                bool on) {
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(true, attribute));
  if (attribute->HasFlag(flag) == on)
    return S_OK;
  KX_REQUIRE(!on || !attribute->HasFlag(excluded),
             KxFailBecause(E_FAIL, std::wstring(SwitchName(flag)) + L" cannot be on while " +
                                       std::wstring(SwitchName(excluded)) + L" is on"));
  return EditSettings(MaskedEdit(mask, on ? mask : 0));
}

HRESULT CKxDriveBase::put_CollisionDetection(VARIANT_BOOL value) {
  StopDrive(false);
  return SetSwitch(Attribute::kCollisionDetection, kCollisionMask, Attribute::kExclusiveSolve,
                   value != VARIANT_FALSE);
}

HRESULT CKxDriveBase::put_ExclusiveSolveOption(VARIANT_BOOL value) {
  StopDrive(false);
  return SetSwitch(Attribute::kExclusiveSolve, kExclusiveMask, Attribute::kCollisionDetection,
                   value != VARIANT_FALSE);
}

// Reversing conflicts with no other switch, so 0 is passed for the excluded one.
HRESULT CKxDriveBase::put_ReverseAtEnd(VARIANT_BOOL value) {
  StopDrive(true);
  return SetSwitch(Attribute::kReverseAtEnd, kReverseMask, 0, value != VARIANT_FALSE);
}

// Both counts start at 1. The stored number is a double and is cut to a whole one for the
// comparison, so an equal count makes no edit.
HRESULT CKxDriveBase::SetWhole(Attribute::Item item, std::uint32_t mask, LONG value) {
  KX_REQUIRE(value >= 1, KxRefuseArgument(
                             E_INVALIDARG,
                             item == Attribute::kRepetitions ? L"Repetitions" : L"RecordingSetting",
                             KxArgumentFault::kOutOfRange, L"1 or more"));
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(true, attribute));
  const std::optional<double> stored = attribute->GetItem(item);
  KX_REQUIRE(stored, E_FAIL);
  if (static_cast<LONG>(*stored) == value)
    return S_OK;
  KxDriveSettingsEdit edit = MaskedEdit(mask);
  (item == Attribute::kRepetitions ? edit.repetitions : edit.recordingSetting) = WholeText(value);
  return EditSettings(edit);
}

HRESULT CKxDriveBase::put_RecordingSetting(LONG value) {
  StopDrive(true);
  return SetWhole(Attribute::kRecordingSetting, kRecordingMask, value);
}

HRESULT CKxDriveBase::put_Repetitions(LONG count) {
  StopDrive(true);
  return SetWhole(Attribute::kRepetitions, kRepetitionsMask, count);
}

HRESULT CKxDriveBase::put_PauseDelay(double seconds) {
  StopDrive(true);
  // Tested before the range because infinity would pass as above zero, and so that the refusal
  // names the real reason.
  KX_REQUIRE(std::isfinite(seconds),
             KxRefuseArgument(E_INVALIDARG, L"PauseDelay", KxArgumentFault::kNotFinite));
  KX_REQUIRE(policy_.pauseMayBeZero ? seconds >= 0 : seconds > 0,
             KxRefuseArgument(E_INVALIDARG, L"PauseDelay", KxArgumentFault::kOutOfRange,
                              policy_.pauseMayBeZero ? L"0 s or more" : L"above 0 s"));
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(true, attribute));
  const std::optional<double> stored = attribute->GetItem(Attribute::kPause);
  KX_REQUIRE(stored, E_FAIL);
  // With 0.5 s stored, 0.50005 s leaves the setting alone and 0.501 s is written.
  if (std::abs(*stored - seconds) <= kPauseTolerance)
    return S_OK;
  KxDriveSettingsEdit edit = MaskedEdit(kPauseMask);
  edit.pause = FormatFixed(seconds, kPauseDecimals);
  return EditSettings(edit);
}

// `kind` is an index from 0 to 2 into the table: length, angle, unitless. The evaluated value is
// dropped; only whether the text can be evaluated counts.
bool CKxDriveBase::IsValidDriveText(BSTR text, int kind) {
  if (!text)
    return false;
  static constexpr RDxUnitKind kKinds[] = {RDxUnitKind::kLength, RDxUnitKind::kAngle,
                                           RDxUnitKind::kUnitless};
  double value = 0;
  return SUCCEEDED(
      KxEvaluateUnitExpression(Factory(), kKinds[kind], std::wstring(BstrView(text)), value));
}

// The pointer to member picks the text field that goes with the mask, so the two must be passed as
// a pair. The text is stored as written, and only a policy that tests texts has it evaluated here
// first.
HRESULT CKxDriveBase::SetMeasure(std::uint32_t mask, std::wstring KxDriveSettingsEdit::*field,
                                 BSTR text, std::wstring_view property) {
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kNotGiven));
  if (policy_.testsTexts) {
    KX_REQUIRE(IsValidDriveText(text, IsAngular() ? 1 : 0),
               KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kNotExpression));
    RDxDriveConstraintAttr* attribute = nullptr;
    KX_TRY(GetDriveAttribute(false, attribute));
  }
  KxDriveSettingsEdit edit = MaskedEdit(mask);
  edit.*field = std::wstring(BstrView(text));
  return EditSettings(edit);
}

HRESULT CKxDriveBase::put_StartValue(BSTR value) {
  StopDrive(true);
  return SetMeasure(kStartMask, &KxDriveSettingsEdit::start, value, L"StartValue");
}

// Unlike a new start, a new end leaves a running recording open.
HRESULT CKxDriveBase::put_EndValue(BSTR value) {
  StopDrive(false);
  return SetMeasure(kEndMask, &KxDriveSettingsEdit::end, value, L"EndValue");
}

// The kind decides both how the text is tested, unitless for a number of steps or as a measure for
// an amount, and which form the host is told it has.
HRESULT CKxDriveBase::SetIncrementOf(LONG kind, BSTR text) {
  StopDrive(true);
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"increment", KxArgumentFault::kNotGiven));
  const bool steps = kind != policy_.amountKind;
  // A kind that is neither reads the text as an amount here and as a number of steps in the host;
  // a refusal then says that the kind is not known, which is more likely wrong than the text.
  const bool known = kind == policy_.stepsKind || kind == policy_.amountKind;
  if (policy_.testsTexts) {
    KX_REQUIRE(IsValidDriveText(text, kind == policy_.stepsKind ? 2
                                      : IsAngular()             ? 1
                                                                : 0),
               known ? KxRefuseArgument(E_INVALIDARG, L"increment", KxArgumentFault::kNotExpression)
                     : KxRefuseArgument(E_INVALIDARG, L"kind", KxArgumentFault::kUnknownCode));
    RDxDriveConstraintAttr* attribute = nullptr;
    KX_TRY(GetDriveAttribute(false, attribute));
  }
  // The step count bit is always in the mask and in the flags only for steps, so setting an amount
  // also clears the mark of an earlier step count.
  KxDriveSettingsEdit edit =
      MaskedEdit(kIncrementMask | kStepCountMask, steps ? kStepCountMask : 0);
  edit.increment = std::wstring(BstrView(text));
  const HRESULT edited = EditSettings(edit);
  return FAILED(edited) && !known ? KxRefuseArgument(edited, L"kind", KxArgumentFault::kUnknownCode)
                                  : edited;
}

// This and the next overload serve two client enumerations with the same work. Both outputs are
// cleared before either is required, so a refused call leaves no stale value.
HRESULT CKxDriveBase::GetIncrement(DriveConstraintIncrementEnum* kind, BSTR* text) {
  KX_CLEAR_OUT(kind);
  KX_CLEAR_OUT(text);
  KX_REQUIRE(kind && text, E_INVALIDARG);
  LONG found = 0;
  KX_TRY(GetIncrementOf(found, text));
  *kind = static_cast<DriveConstraintIncrementEnum>(found);
  return S_OK;
}

HRESULT CKxDriveBase::GetIncrement(DriveIncrementEnum* kind, BSTR* text) {
  KX_CLEAR_OUT(kind);
  KX_CLEAR_OUT(text);
  KX_REQUIRE(kind && text, E_INVALIDARG);
  LONG found = 0;
  KX_TRY(GetIncrementOf(found, text));
  *kind = static_cast<DriveIncrementEnum>(found);
  return S_OK;
}

// The attribute holds the size of one step in either form, so a number of steps has to be worked
// out from the range.
HRESULT CKxDriveBase::GetIncrementOf(LONG& kind, BSTR* text) {
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  KX_REQUIRE(attribute, E_FAIL);
  const bool steps = attribute->HasFlag(Attribute::kStepCount);
  double increment = 0;
  KX_TRY(GetItem(Attribute::kIncrement, increment));
  std::wstring shown;
  if (steps) {
    double start = 0;
    double end = 0;
    KX_TRY(GetItem(Attribute::kStart, start));
    KX_TRY(GetItem(Attribute::kEnd, end));
    KX_REQUIRE(std::abs(increment) >= kTolerance, E_INVALIDARG);
    // The tolerance makes up for division that falls just short: from 0 to 0.3 by 0.1 gives
    // 2.9999999999999996, which would be cut to 2 steps without it and is 3 with it.
    shown = WholeText(std::abs((end - start) / increment) + kTolerance);
  } else {
    KX_TRY(TextOf(increment, shown));
  }
  // The kind is set last, so it changes only when the text was handed out.
  KX_TRY(CopyToBstr(shown, text));
  kind = steps ? policy_.stepsKind : policy_.amountKind;
  return S_OK;
}

// Makes the driver at first need and keeps it for later steps. The contact settings are read only
// at that moment, so a change to them afterwards does not reach a driver already kept.
HRESULT CKxDriveBase::GetDriver(RDxAssyDriver*& driver) {
  driver = driver_.get();
  RDxAssyConstraint* relation = Relation();
  KX_REQUIRE(relation, E_FAIL);
  if (!driver_) {
    IKxDriveService* service = nullptr;
    RDxAssembly* assembly = nullptr;
    RDxModelingSettings settings;
    RDxUnitManager* units = nullptr;
    KX_REQUIRE(SUCCEEDED(GetDriveService(service)), E_FAIL);
    KX_REQUIRE(SUCCEEDED(service->GetDriveAssembly(assembly)) && assembly, E_FAIL);
    KX_REQUIRE(SUCCEEDED(service->GetModelingSettings(*assembly, settings)), E_FAIL);
    auto made = std::make_unique<RDxAssyDriver>();
    made->SetInterativeContact(settings.interactiveContact);
    made->SetContactSurfaceComplexity(settings.contactSurfaceComplexity);
    KX_REQUIRE(SUCCEEDED(Factory()->GetUnitManager(units)) && units, E_FAIL);
    KX_REQUIRE(SUCCEEDED(made->Initialize(*assembly, *units, *relation)), E_FAIL);
    // Kept only after it was initialized; a failed attempt leaves nothing behind and the next call
    // tries again.
    driver_ = std::move(made);
  }
  // Set on each call, for a kept driver as well as a new one.
  driver_->SetAngular(IsAngular());
  driver = driver_.get();
  return S_OK;
}

HRESULT CKxDriveBase::RefreshView() {
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  return service->AssemblyUI().RefreshView();
}

// Each frame is stored with the value at which the constraint stands at that moment.
HRESULT CKxDriveBase::CaptureFrame() {
  KX_REQUIRE(recording_, E_FAIL);
  IKxDriveService* service = nullptr;
  double value = 0;
  KX_TRY(GetDriveService(service));
  KX_TRY(GetCurrentValue(value));
  return service->AssemblyUI().AddFrame(sizedRecording_, recording_, value);
}

// The handle doubles as the mark of a running recording, zero meaning none. It is kept only once
// the host has started, and the first frame is taken at once so that the position before any step
// is recorded.
HRESULT CKxDriveBase::StartRecording(BSTR file, BSTR text, LONG quality) {
  KX_REQUIRE(!recording_, KxFailBecause(E_FAIL, L"a recording is running"));
  KX_REQUIRE(file, KxRefuseArgument(E_INVALIDARG, L"file", KxArgumentFault::kNotGiven));
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"text", KxArgumentFault::kNotGiven));
  KX_REQUIRE(quality >= 0 && quality <= 100,
             KxRefuseArgument(E_INVALIDARG, L"quality", KxArgumentFault::kOutOfRange, L"0 to 100"));
  LONG setting = 0;
  KX_TRY(get_RecordingSetting(&setting));
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  std::uint64_t handle = 0;
  KX_TRY(service->AssemblyUI().StartRecording(std::wstring(BstrView(file)), setting,
                                              std::wstring(BstrView(text)), quality, handle));
  recording_ = handle;
  sizedRecording_ = false;
  return CaptureFrame();
}

// The sized form goes through the same steps as StartRecording; the mark it sets tells
// CaptureFrame and StopRecording which kind of handle they pass on.
HRESULT CKxDriveBase::StartSizedRecording(BSTR file, LONG width, LONG height, LONG count,
                                          VARIANT_BOOL stretch) {
  KX_REQUIRE(!recording_, KxFailBecause(E_FAIL, L"a recording is running"));
  KX_REQUIRE(file, KxRefuseArgument(E_INVALIDARG, L"file", KxArgumentFault::kNotGiven));
  for (const auto& [name, value] :
       {std::pair(L"width", width), std::pair(L"height", height), std::pair(L"count", count)}) {
    KX_REQUIRE(value > 0,
               KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kOutOfRange, L"above 0"));
  }
  LONG setting = 0;
  KX_TRY(get_RecordingSetting(&setting));
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  std::uint64_t handle = 0;
  KX_TRY(service->AssemblyUI().StartSizedRecording(std::wstring(BstrView(file)), setting, width,
                                                   height, count, stretch != VARIANT_FALSE,
                                                   handle));
  recording_ = handle;
  sizedRecording_ = true;
  return CaptureFrame();
}

HRESULT CKxDriveBase::StopRecording() {
  if (!recording_)
    return S_OK;
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveService(service));
  const std::uint64_t handle = recording_;
  // Cleared before the host is asked to end it, so the recording counts as over even if that call
  // fails. With no recording the whole call is a success.
  recording_ = 0;
  return service->AssemblyUI().EndRecording(sizedRecording_, handle);
}

// Callers pass true where a recording must not outlive the event, such as a failed move or a new
// start value, and false where it may go on.
void CKxDriveBase::StopDrive(bool endRecording) {
  if (endRecording && recording_)
    StopRecording();
}

// Goes straight to a stored value such as the start or the end. The result is that of the move;
// the view is refreshed after a failed move too.
HRESULT CKxDriveBase::GoToItem(Attribute::Item item) {
  StopDrive(false);
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  KX_REQUIRE(attribute, E_FAIL);
  double value = 0;
  std::wstring text;
  KX_TRY(GetItem(item, value));
  KX_TRY(TextOf(value, text));
  bool stopped = false;
  const HRESULT applied = ApplyValueText(text, stopped, 0);
  RefreshView();
  return applied;
}

// `backOffs` counts how many back-offs led to this move, zero for an ordinary one.
HRESULT CKxDriveBase::DriveToValue(double value, bool& stopped, int backOffs) {
  stopped = false;
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  KX_REQUIRE(attribute, E_FAIL);
  std::wstring text;
  KX_TRY(TextOf(value, text));
  return ApplyValueText(text, stopped, backOffs);
}

// Applies a value and sorts the outcome: a failure ends the recording; a collision stops the drive
// and fires the event; a contact stop backs off first. `stopped` can be true with a success code,
// so callers must look at both.
HRESULT CKxDriveBase::ApplyValueText(const std::wstring& text, bool& stopped, int backOffs) {
  stopped = false;
  RDxDriveConstraintAttr* attribute = nullptr;
  RDxAssyDriver* driver = nullptr;
  IKxDriveService* service = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  KX_REQUIRE(attribute && SUCCEEDED(GetDriver(driver)), E_FAIL);
  KX_TRY(GetDriveService(service));
  const bool collisions = attribute->HasFlag(Attribute::kCollisionDetection);
  const HRESULT applied = service->ApplyDriveValue(
      *Relation(), *driver, text, attribute->HasFlag(Attribute::kExclusiveSolve), collisions);
  if (FAILED(applied)) {
    StopDrive(true);
    return applied;
  }
  // Without collision detection the driver's contact state is not consulted.
  if (!collisions)
    return applied;
  if (driver->DidCollide()) {
    stopped = true;
    return point_.Fire(policy_.onCollision);
  }
  if (!driver->IsContactStop())
    return applied;
  stopped = true;
  // Each back-off calls this method again through DriveToValue, so the count bounds the recursion.
  if (backOffs >= kMostBackOffs) {
    StopDrive(true);
    return E_FAIL;
  }
  double current = 0;
  double increment = 0;
  double start = 0;
  double end = 0;
  KX_TRY(GetCurrentValue(current));
  KX_TRY(GetItem(Attribute::kIncrement, increment));
  KX_TRY(GetItem(Attribute::kStart, start));
  KX_TRY(GetItem(Attribute::kEnd, end));
  increment = HeadingToEnd(increment, start, end);
  if (!forward_)
    increment = -increment;
  const double backOff = driver->GetBackOffDistance();
  // Backs away against the direction of travel. From 0 towards 10, contact at 4 with a distance of
  // 0.2 gives 3.8; on the way back, with forward_ false, it gives 4.2.
  const double target = increment < 0 ? current + backOff : current - backOff;
  bool innerStopped = false;
  // The event is fired only after a back-off that met nothing; one that stops again makes this
  // call fail.
  if (SUCCEEDED(DriveToValue(target, innerStopped, backOffs + 1)) && !innerStopped)
    return point_.Fire(policy_.onCollision);
  return E_FAIL;
}

// The sign of the stored increment is ignored: from 10 to 0 both 2 and -2 give -2. Equal ends give
// a positive step.
double CKxDriveBase::HeadingToEnd(double increment, double start, double end) {
  return end < start ? -std::abs(increment) : std::abs(increment);
}

// Values travel to the host as text, so two that differ by more than the tolerance still count as
// the same place when their texts agree.
bool CKxDriveBase::StandsAt(double value, double at) {
  if (Near(value, at))
    return true;
  std::wstring shown;
  std::wstring atText;
  return SUCCEEDED(TextOf(value, shown)) && SUCCEEDED(TextOf(at, atText)) && shown == atText;
}

// Makes one step. `done` starts as true so that every early return ends the loop in RunDrive, and
// becomes false only at the very end. A single step, not continuous, neither turns nor jumps at an
// end and counts no repetitions.
HRESULT CKxDriveBase::DriveStep(bool& done, bool continuous) {
  done = true;
  double current = 0;
  double increment = 0;
  double start = 0;
  double end = 0;
  KX_TRY(GetCurrentValue(current));
  KX_TRY(GetItem(Attribute::kIncrement, increment));
  KX_TRY(GetItem(Attribute::kStart, start));
  KX_TRY(GetItem(Attribute::kEnd, end));
  RDxDriveConstraintAttr* attribute = nullptr;
  KX_TRY(GetDriveAttribute(false, attribute));
  const double range = end - start;
  increment = HeadingToEnd(increment, start, end);

  bool jumpsBack = false;
  // Standing at the end it heads for, a continuous drive either turns round or begins again from
  // the other side.
  if (continuous &&
      ((StandsAt(current, start) && !forward_) || (StandsAt(current, end) && forward_))) {
    if (attribute->HasFlag(Attribute::kReverseAtEnd)) {
      forward_ = !forward_;
    } else {
      // Places the value one step outside the opposite end, so the step below lands exactly on
      // that end. From 0 to 10 by 2, forward at 10: current becomes -2 and the target 0.
      current = (StandsAt(current, start) ? end : start) + (forward_ ? -increment : increment);
      jumpsBack = true;
    }
  }
  double target = forward_ ? current + increment : current - increment;
  // Both tests follow the sign of the range, so they work for a drive that runs downwards as well.
  // With equal start and end nothing is beyond either.
  const auto beyondStart = [&](double value) {
    return (range > 0 && value < start) || (range < 0 && value > start);
  };
  const auto beyondEnd = [&](double value) {
    return (range > 0 && value > end) || (range < 0 && value < end);
  };
  // A target outside the range is moved to the end it passed: from 9 by 2 towards 10 gives 10, not
  // 11.
  if (forward_) {
    target = beyondStart(target) ? start : target;
    target = beyondEnd(target) ? end : target;
  } else {
    target = beyondEnd(target) ? end : target;
    target = beyondStart(target) ? start : target;
  }

  // A step that neither reaches the end it heads for nor comes nearer to it would repeat for
  // good: a zero increment, or one that points away from that end. So would one that the driven
  // value cannot follow, such as an increment finer than its text keeps at a large value: what
  // counts is where the value stands after the step.
  const double heading = forward_ ? end : start;
  // After a jump the current value is a made-up one, not where the constraint stood, so progress
  // is not measured then.
  const auto makesNoProgress = [&](double to) {
    return continuous && !jumpsBack && !StandsAt(to, heading) &&
           std::abs(current - heading) - std::abs(to - heading) <= kTolerance;
  };
  const auto refuseNoProgress = [&] {
    StopDrive(false);
    return KxFailBecause(E_FAIL, L"a step of the increment does not bring the value nearer to " +
                                     std::wstring(forward_ ? L"the end" : L"the start"));
  };
  // Tested before the move as well, so that a hopeless increment leaves the constraint where it
  // is.
  if (makesNoProgress(target))
    return refuseNoProgress();

  bool stopped = false;
  const HRESULT moved = DriveToValue(target, stopped, 0);
  // The view comes before the frame, so that the frame belongs to the new position.
  RefreshView();
  if (recording_)
    CaptureFrame();
  // A stop by contact returns the move's own code, which may be a success; `done` is still true
  // and ends the drive.
  if (FAILED(moved) || stopped) {
    StopDrive(true);
    return moved;
  }
  if (!continuous)
    return moved;
  double reached = 0;
  KX_TRY(GetCurrentValue(reached));
  if (makesNoProgress(reached))
    return refuseNoProgress();
  // Only an arrival at the end being headed for uses up a repetition. With 2 repetitions and
  // reversal from 0 to 10, reaching 10 leaves 1 and the return to 0 leaves none.
  if ((StandsAt(reached, start) && !forward_) || (StandsAt(reached, end) && forward_)) {
    if (--remainingRepetitions_ <= 0) {
      StopDrive(false);
      return moved;
    }
  }
  done = false;
  return moved;
}

// Runs on the calling thread and returns only when the drive is done or a step fails. The
// repetitions are loaded anew each time, and the pause falls between steps, not after the last.
HRESULT CKxDriveBase::RunDrive() {
  StopDrive(false);
  double repetitions = 0;
  double pause = 0;
  KX_TRY(GetItem(Attribute::kRepetitions, repetitions));
  KX_TRY(GetItem(Attribute::kPause, pause));
  remainingRepetitions_ = static_cast<LONG>(repetitions);
  // Seconds become whole milliseconds: 0.5 gives 500, and anything under 0.001 gives 0, which
  // means no sleep.
  const auto sleep = std::chrono::milliseconds(static_cast<long long>(pause * 1000.0));
  while (true) {
    bool done = true;
    const HRESULT stepped = DriveStep(done, true);
    if (FAILED(stepped) || done)
      return stepped;
    if (sleep.count() > 0)
      std::this_thread::sleep_for(sleep);
  }
}

// Starts from where the value stands, not from the start value. The direction is set first because
// the steps read it and may turn it. A recording that is running stays open and gets a frame for
// each step.
HRESULT CKxDriveBase::Play(bool forward) {
  StopDrive(false);
  forward_ = forward;
  return RunDrive();
}

// One step in the given direction, held at the ends: at 10 of 0 to 10, a step forward stays at 10.
// The direction is stored because a back-off after contact needs it too.
HRESULT CKxDriveBase::Step(bool forward) {
  StopDrive(false);
  forward_ = forward;
  bool done = true;
  return DriveStep(done, false);
}
