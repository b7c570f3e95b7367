/*
 * Implements the rows of a feature control frame twice: over the lines of a frame in the model,
 * and over values in memory. A made row reads its line anew on each call and writes by an edit of
 * that line, while adding and deleting rows go through the definition's one data edit. A row in
 * memory keeps a KxTransientRowValues that can be copied whole. Both address datums and modifiers
 * by place, 0 to 2 for the datums and 3 to 5 for the co-datums. CopyToTransient turns made rows
 * into rows in memory by reading them through the client interface.
 */
#include "annotations/gdt/fcf/frame_rows.h"

#include <algorithm>
#include <cmath>

#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/fcf/drf_lookups.h"
#include "annotations/gdt/fcf/frame_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/held_object.h"
#include "core/stock_members.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "objstore/services.h"

namespace {

// Stands in for a tolerance precision that the line does not have itself; see
// get_TolerancePrecision.
constexpr SHORT kStylePrecision = 2;

// The values of a row that a line holds, as table rows of the line accessor.
constexpr KxGdtCodeField kCharacteristic{
    {+[](DUx3daGDTLineData& data) -> int& { return data.geomCharacteristic; }},
    KxToApiCharacteristic,
    KxToHostAnyCharacteristic};
// A code field joins an accessor with the conversion to the client's code and the one back. The
// accessor returns a reference, so one lambda serves reading and writing, and the unary plus turns
// it into a plain function pointer.
constexpr KxGdtCodeField kPrefix{{+[](DUx3daGDTLineData& data) -> int& { return data.prefix; }},
                                 KxToApiGdtSymbol,
                                 KxToHostGdtSymbol};
// Conversion out is the general one for symbols, but conversion in is the one for material
// conditions, which can refuse a code.
constexpr KxGdtCodeField kMaterialCondition{
    {+[](DUx3daGDTLineData& data) -> int& { return data.toleranceMaterialCondition; }},
    KxToApiGdtSymbol,
    KxToHostMaterialCondition};
constexpr KxGdtField<double> kTolerance{
    +[](DUx3daGDTLineData& data) -> double& { return data.tolerance; }};
constexpr KxGdtField<int> kTolerancePrecision{
    +[](DUx3daGDTLineData& data) -> int& { return data.precision; }};
constexpr KxGdtField<bool> kTangentPlane{
    +[](DUx3daGDTLineData& data) -> bool& { return data.tangentPlane; }};
constexpr KxGdtField<bool> kFreeState{
    +[](DUx3daGDTLineData& data) -> bool& { return data.freeState; }};
constexpr KxGdtField<bool> kStatistical{
    +[](DUx3daGDTLineData& data) -> bool& { return data.statistical; }};
// Names the modifier that switches the zone on, not the zone's value or its own `on` mark, which
// live in data.projectedZone.
constexpr KxGdtField<bool> kProjectedZone{
    +[](DUx3daGDTLineData& data) -> bool& { return data.projectedZoneMod; }};
constexpr KxGdtField<bool> kOffsetUZ{
    +[](DUx3daGDTLineData& data) -> bool& { return data.offsetUZMod; }};
constexpr KxGdtField<bool> kCommonZone{
    +[](DUx3daGDTLineData& data) -> bool& { return data.commonZone; }};
constexpr KxGdtField<bool> kGeneralProfileOfSurface{
    +[](DUx3daGDTLineData& data) -> bool& { return data.generalProfileOfSurface; }};
// Sits inside the zone's data, unlike the modifier above, which is a member of the line itself.
constexpr KxGdtField<int> kProjectedZonePrecision{
    +[](DUx3daGDTLineData& data) -> int& { return data.projectedZone.precision; }};
constexpr KxGdtField<int> kOffsetUZPrecision{
    +[](DUx3daGDTLineData& data) -> int& { return data.offsetUZ.precision; }};

// Maps a place to one of three compartments. A datum and its co-datum share a compartment: places
// 1 and 4 both give 1.
std::size_t CompartmentOf(std::size_t place) {
  return place % 3;
}

// Places 3 to 5 are the co-datums of places 0 to 2.
bool IsCoDatum(std::size_t place) {
  return place >= 3;
}

// The entry of a place, made with the compartments before it where the line has none.
DUx3daGDTDatumData& EntryOf(DUx3daGDTLineData& data, std::size_t place) {
  // Grows just far enough. For place 5 the compartment is 2, so a line with no compartments gets
  // three, and one that already has three is left alone.
  if (data.datums.size() <= CompartmentOf(place)) {
    data.datums.resize(CompartmentOf(place) + 1);
  }
  // The reference points into the vector, so it must not be kept across a later call that may grow
  // it.
  return data.datums[CompartmentOf(place)].first;
}

// Reads without growing the line: a compartment that the line lacks gives null, the same answer as
// an empty place.
DUx3daDatumNameState* DatumAt(const DUx3daGDTLineData& data, std::size_t place) {
  const DUx3daGDTCompositeDatumData* compartment = KxGdtCompartment(data, CompartmentOf(place));
  if (!compartment) {
    return nullptr;
  }
  return IsCoDatum(place) ? compartment->first.coDatum.get() : compartment->first.datum.get();
}

// Gives 0 where the compartment is missing, so a caller cannot tell that from a stored 0.
std::int32_t ModifierAt(const DUx3daGDTLineData& data, std::size_t place) {
  const DUx3daGDTCompositeDatumData* compartment = KxGdtCompartment(data, CompartmentOf(place));
  if (!compartment) {
    return 0;
  }
  return IsCoDatum(place) ? compartment->first.GetCoDatumMod() : compartment->first.GetDatumMod();
}

// A null state empties the place. The compartment is still made if the line had none there.
void SetDatumAt(DUx3daGDTLineData& data, std::size_t place, DUx3daDatumNameState* state) {
  DUx3daGDTDatumData& entry = EntryOf(data, place);
  (IsCoDatum(place) ? entry.coDatum : entry.datum) = state;
}

// Writes the modifier alone and leaves the datum of the same place as it was; SetDatumAt does the
// reverse.
void SetModifierAt(DUx3daGDTLineData& data, std::size_t place, std::int32_t modifier) {
  DUx3daGDTDatumData& entry = EntryOf(data, place);
  if (IsCoDatum(place)) {
    entry.SetCoDatumMod(modifier);
  } else {
    entry.SetDatumMod(modifier);
  }
}

// Only a parameter that the client did not pass is missing here; an empty one is converted.
bool IsParameterNotFound(const VARIANT& value) {
  // Automation callers may pass the missing-argument mark by reference, so the code behind the
  // pointer is tested too. A null pointer does not count as missing.
  if (value.vt == (VT_ERROR | VT_BYREF)) {
    return value.byref && *static_cast<const SCODE*>(value.byref) == DISP_E_PARAMNOTFOUND;
  }
  // A VARIANT that refers to another is followed inwards, so the mark is found at whatever depth
  // it sits.
  if (value.vt == (VT_VARIANT | VT_BYREF)) {
    return value.pvarVal && IsParameterNotFound(*value.pvarVal);
  }
  return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

// A row's datums are given in order: none after one that is not.
bool InOrder(bool primary, bool secondary, bool tertiary) {
  // Each clause refuses a datum whose forerunner is absent. For primary and tertiary without
  // secondary, the first clause holds but the second is false || !true, so the row is refused. No
  // datums at all is in order.
  return (primary || !secondary) && (secondary || !tertiary);
}

// Clears the out value and then fills it. The cast lets one helper serve members whose stored LONG
// goes out as an enum.
template <class Value, class Result>
HRESULT RowValue(const Value& value, Result* result) {
  KX_CLEAR_OUT(result);
  *result = static_cast<Result>(value);
  return S_OK;
}

}  // namespace

// Gives the property name that goes with a place, so that a refused datum is reported under the
// member the client called. The order must match the place numbers: 4 gives SecondaryCoDatum.
std::wstring_view KxRowDatumName(std::size_t place) {
  constexpr std::wstring_view kNames[] = {L"PrimaryDatum",     L"SecondaryDatum",
                                          L"TertiaryDatum",    L"PrimaryCoDatum",
                                          L"SecondaryCoDatum", L"TertiaryCoDatum"};
  // A place past the table gives an empty name instead of reading beyond it.
  return place < std::size(kNames) ? kNames[place] : std::wstring_view();
}

// Reads a datum by number through the client interface, so it works on any object that serves a
// row, made or in memory.
HRESULT KxGetRowDatum(ModelFeatureControlFrameRow& row, std::size_t place,
                      CComPtr<IDispatch>& datum) {
  // The address of the pointer is handed to the getters below, which overwrite it; a reference
  // still held there would leak.
  datum.Release();
  switch (place) {
    case 0:
      return row.get_PrimaryDatum(&datum);
    case 1:
      return row.get_SecondaryDatum(&datum);
    case 2:
      return row.get_TertiaryDatum(&datum);
    case 3:
      return row.get_PrimaryCoDatum(&datum);
    case 4:
      return row.get_SecondaryCoDatum(&datum);
    case 5:
      return row.get_TertiaryCoDatum(&datum);
    default:
      // Reached for places of 6 and above, with the datum already cleared.
      return E_INVALIDARG;
  }
}

// The counterpart of KxGetRowDatum for modifiers. For a place of 6 or above it returns before
// writing to `modifier`, so the caller's starting value stays.
HRESULT KxGetRowModifier(ModelFeatureControlFrameRow& row, std::size_t place,
                         GdtSymbolEnum* modifier) {
  switch (place) {
    case 0:
      return row.get_PrimaryDatumModifier(modifier);
    case 1:
      return row.get_SecondaryDatumModifier(modifier);
    case 2:
      return row.get_TertiaryDatumModifier(modifier);
    case 3:
      return row.get_PrimaryCoDatumModifier(modifier);
    case 4:
      return row.get_SecondaryCoDatumModifier(modifier);
    case 5:
      return row.get_TertiaryCoDatumModifier(modifier);
    default:
      return E_INVALIDARG;
  }
}

namespace {

// The material condition that a member adding a row is given.
HRESULT ReadRowCondition(LONG condition, int& code) {
  // The conversion's own failure code is kept as the code of the refusal, which adds the
  // argument's name. The made rows use the resulting code, while the rows in memory call this just
  // for the check.
  const HRESULT known = KxToHostMaterialCondition(condition, code);
  KX_REQUIRE(SUCCEEDED(known),
             KxRefuseArgument(known, L"materialCondition", KxArgumentFault::kUnknownCode));
  return S_OK;
}

}  // namespace

// Tells three cases apart. An argument left out, or one that converts to a null object, succeeds
// with `given` false; an object that is not a datum identifier is refused under the argument's
// name; a datum identifier is returned with `given` true.
HRESULT KxReadRowDatum(const VARIANT& datum, std::wstring_view argument, CComPtr<IDispatch>& object,
                       bool& given) {
  object.Release();
  given = false;
  // Tested before the conversion, so that the mark for a missing argument is not handed on as a
  // value to convert.
  if (IsParameterNotFound(datum)) {
    return S_OK;
  }
  CComPtr<IDispatch> converted;
  KX_TRY(KxConvertVariant(datum, converted));
  KX_REQUIRE(
      !converted || KxAnswers(converted, IidOf<ModelDatumIdentifier>()),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"a datum identifier"));
  // The outputs are set after the checks, so on a refusal the object stays null and `given` false.
  object = converted;
  given = object != nullptr;
  return S_OK;
}

// Works as KxReadRowDatum does for a datum reference frame. It needs no flag, since a null object
// already says that no frame was given.
HRESULT KxReadRowFrame(const VARIANT& frame, CComPtr<IDispatch>& object) {
  object.Release();
  if (IsParameterNotFound(frame)) {
    return S_OK;
  }
  CComPtr<IDispatch> converted;
  KX_TRY(KxConvertVariant(frame, converted));
  KX_REQUIRE(!converted || KxAnswers(converted, IidOf<ModelDatumReferenceFrame>()),
             KxRefuseArgument(E_INVALIDARG, L"frame", KxArgumentFault::kWrongKind,
                              L"a datum reference frame"));
  object = converted;
  return S_OK;
}

// --- A row of a made frame

CKxModelFeatureControlFrameRow::CKxModelFeatureControlFrameRow(
    CKxModelFeatureControlFrameRows& rows, DUx3daGDTLine* line)
    : KxAutomation(rows, line) {}

// The owner is the collection of rows; the definition, the annotation and the frame are reached
// through it.
CKxModelFeatureControlFrameRows& CKxModelFeatureControlFrameRow::Rows() const {
  return OwnerAs<CKxModelFeatureControlFrameRows>();
}

// Built anew on each call from the row's node reference, so a row sees the line as it is now and
// not as it was when the row was handed out.
KxMadeGdtLine CKxModelFeatureControlFrameRow::Line() const {
  return KxMadeGdtLine(NodeRef(), &Rows().Definition().Annotation());
}

HRESULT CKxModelFeatureControlFrameRow::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

// The parent is the definition, although the row's owner is the collection between them.
HRESULT CKxModelFeatureControlFrameRow::get_Parent(ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  return Rows().Definition().QueryInterface(KX_IID_AND_OUT(result));
}

// Left to the collection, because removing a line changes the frame's list of rows and the
// collection's store of row objects.
HRESULT CKxModelFeatureControlFrameRow::Delete() {
  return Rows().DeleteRow(NodeRef());
}

HRESULT CKxModelFeatureControlFrameRow::get_GeometricCharacteristic(LONG* result) {
  return KxGetGdtCode(Line(), kCharacteristic, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_GeometricCharacteristic(LONG characteristic) {
  KxMadeGdtLine line = Line();
  return KxPutGdtCode(line, kCharacteristic, characteristic);
}

HRESULT CKxModelFeatureControlFrameRow::get_Tolerance(double* result) {
  return KxGetGdtNumber(Line(), kTolerance, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_Tolerance(double tolerance) {
  // The comparison is false for NaN as well as for negative numbers, so one test catches both and
  // isnan then picks the reason. -0.5 is out of range with the hint "0 or above", NaN is not
  // finite with no hint, and 0 passes.
  KX_REQUIRE(tolerance >= 0, KxRefuseArgument(E_FAIL, L"Tolerance",
                                              std::isnan(tolerance) ? KxArgumentFault::kNotFinite
                                                                    : KxArgumentFault::kOutOfRange,
                                              std::isnan(tolerance) ? L"" : L"0 or above"));
  KxMadeGdtLine line = Line();
  return KxPutGdtNumber(line, kTolerance, tolerance);
}

// Goes from the name state stored in the line to its datum, then to the identifiers of that datum,
// and hands out the first as a client object.
HRESULT CKxModelFeatureControlFrameRow::GetDatumAt(std::size_t place, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireOpenDocument(*this));
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(Line().Read(data));
  const DUx3daDatumNameState* state = DatumAt(*data, place);
  // An empty place is no error: the client gets null with S_OK.
  if (!state) {
    return S_OK;
  }
  const DUx3daDatumCollector* datum = state->GetDatumCollector();
  // A state that leads to no datum, or to a datum without identifiers, is a failure, so a client
  // can tell it from an empty place.
  KX_REQUIRE(datum, E_FAIL);
  const std::vector<DUx3daDatumIdConstraint*> identifiers = datum->GetIdentifiers();
  KX_REQUIRE(!identifiers.empty(), E_FAIL);
  // One identifier stands for the datum; where there are several, the rest are not reported.
  return Rows().Definition().Annotation().Hub().GetAnnotationObjectAs(
      identifiers.front(), nullptr, IidOf<ModelDatumIdentifier>(),
      reinterpret_cast<void**>(result));
}

// A row in a frame of datums changes the frame too: to the frame of the new datums where there
// is one, else the frame itself, in place.
HRESULT CKxModelFeatureControlFrameRow::PutDatumAt(std::size_t place, IDispatch* datum) {
  KxMadeGdtLine line = Line();
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(line.Read(data));
  // Stays null when the client passes no datum, which empties the place.
  DUx3daDatumNameState* state = nullptr;
  if (datum) {
    // Any failure to read the datum is turned into E_FAIL and named after the property, for
    // example SecondaryCoDatum for place 4. It happens before a frame or the line is changed.
    KX_TRY(KxNameRefusal(KxRecode(KxReadDatumIdentifier(datum, state), E_FAIL),
                         KxRowDatumName(place)));
  }
  DUx3daDRF* current = data->drf.get();
  DUx3daDRF* found = nullptr;
  if (current) {
    // Asks for another frame that fits the row's datums with this one replaced. When none comes
    // back, the row's current frame is edited itself, so whatever else refers to that frame sees
    // the change too.
    KX_TRY(Kx3daUtil::ReplaceDrfDatum(*current, place, state, found));
    if (!found) {
      KX_TRY(Kx3daUtil::EditDrfSlot(*current, place, state, std::nullopt));
    }
  }
  // The line's own data is changed last, so a failure above leaves it as it was. The datum and the
  // frame are set in one edit and do not part.
  return line.Edit([&](UCx3daGDTDataRow& row) {
    SetDatumAt(row.data, place, state);
    // After an edit in place the line already refers to the right frame, and there is nothing to
    // exchange.
    if (found) {
      row.data.drf = found;
    }
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameRow::GetModifierAt(std::size_t place, GdtSymbolEnum* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(Line().Read(data));
  // The line stores the host's code, which is converted before it goes out. A place without a
  // compartment converts 0.
  return RowValue(Kx3daUtil::ToApiGdtSymbol(ModifierAt(*data, place)), result);
}

HRESULT CKxModelFeatureControlFrameRow::PutModifierAt(std::size_t place, GdtSymbolEnum modifier) {
  GdtSymbolEnum current = kNoGdtSymbol;
  // The current value is needed for the comparison below, and any failure to read it is reported
  // as E_FAIL.
  KX_REQUIRE(SUCCEEDED(GetModifierAt(place, &current)), E_FAIL);
  // Setting the modifier that is already there ends here, without touching the frame of datums or
  // the line.
  if (current == modifier) {
    return S_OK;
  }
  KxMadeGdtLine line = Line();
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(line.Read(data));
  // From here on the host's code is used, both for the frame's slot and for the line.
  const auto symbol = static_cast<std::int32_t>(Kx3daUtil::ToInternalGdtSymbol(modifier));
  DUx3daDRF* drf = data->drf.get();
  DUx3daDRF* found = nullptr;
  if (drf) {
    // The same choice as in PutDatumAt: move to a frame that fits, or else edit this one. The
    // datum is passed as nullopt, since just the modifier changes.
    KX_TRY(Kx3daUtil::ReplaceDrfModifier(*drf, place, symbol, found));
    if (!found) {
      KX_TRY(Kx3daUtil::EditDrfSlot(*drf, place, std::nullopt, symbol));
    }
  }
  // The modifier goes into the line together with the frame, if another one was found.
  return line.Edit([&](UCx3daGDTDataRow& row) {
    SetModifierAt(row.data, place, symbol);
    if (found) {
      row.data.drf = found;
    }
    return S_OK;
  });
}

// The members for datums and their modifiers differ only in the place they pass on: 0, 1 and 2
// here, and 3, 4 and 5 for the co-datums below.
HRESULT CKxModelFeatureControlFrameRow::get_PrimaryDatum(IDispatch** result) {
  return GetDatumAt(0, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_PrimaryDatum(IDispatch* datum) {
  return PutDatumAt(0, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_PrimaryDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(0, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_PrimaryDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(0, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_SecondaryDatum(IDispatch** result) {
  return GetDatumAt(1, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_SecondaryDatum(IDispatch* datum) {
  return PutDatumAt(1, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_SecondaryDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(1, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_SecondaryDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(1, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_TertiaryDatum(IDispatch** result) {
  return GetDatumAt(2, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TertiaryDatum(IDispatch* datum) {
  return PutDatumAt(2, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_TertiaryDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(2, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TertiaryDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(2, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_TolerancePrefix(GdtSymbolEnum* result) {
  KX_CLEAR_OUT(result);
  // KxGetGdtCode writes a LONG, so the code passes through a local before it is cast to the enum
  // of this member.
  LONG prefix = 0;
  KX_TRY(KxGetGdtCode(Line(), kPrefix, &prefix));
  return RowValue(prefix, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TolerancePrefix(GdtSymbolEnum prefix) {
  KxMadeGdtLine line = Line();
  return KxPutGdtCode(line, kPrefix, prefix);
}

HRESULT CKxModelFeatureControlFrameRow::get_MaterialCondition(GdtSymbolEnum* result) {
  KX_CLEAR_OUT(result);
  LONG condition = 0;
  KX_TRY(KxGetGdtCode(Line(), kMaterialCondition, &condition));
  return RowValue(condition, result);
}

// Goes through the conversion for material conditions that kMaterialCondition names, as a
// condition given to Add does.
HRESULT CKxModelFeatureControlFrameRow::put_MaterialCondition(GdtSymbolEnum condition) {
  KxMadeGdtLine line = Line();
  return KxPutGdtCode(line, kMaterialCondition, condition);
}

HRESULT CKxModelFeatureControlFrameRow::get_TangentPlane(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kTangentPlane, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TangentPlane(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kTangentPlane, on);
}

HRESULT CKxModelFeatureControlFrameRow::get_FreeState(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kFreeState, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_FreeState(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kFreeState, on);
}

HRESULT CKxModelFeatureControlFrameRow::get_Statistical(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kStatistical, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_Statistical(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kStatistical, on);
}

HRESULT CKxModelFeatureControlFrameRow::get_ProjectedZone(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kProjectedZone, result);
}

// The field names the modifier alone. Switching it on gives the zone no value, so
// get_ProjectedZoneValue can still refuse until a value is put.
HRESULT CKxModelFeatureControlFrameRow::put_ProjectedZone(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kProjectedZone, on);
}

HRESULT CKxModelFeatureControlFrameRow::get_OffsetUZ(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kOffsetUZ, result);
}

// As with the projected zone, this concerns the modifier and not the value behind it.
HRESULT CKxModelFeatureControlFrameRow::put_OffsetUZ(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kOffsetUZ, on);
}

// A zone's value reads while its modifier is on and its value was given.
HRESULT CKxModelFeatureControlFrameRow::GetZoneValue(bool projected, double* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(Line().Read(data));
  const bool modifier = projected ? data->projectedZoneMod : data->offsetUZMod;
  const DUx3daGDTZoneData& zone = projected ? data->projectedZone : data->offsetUZ;
  // The modifier is tested before the value, so a zone that is off is reported as off even if a
  // value is still stored in it.
  KX_REQUIRE(modifier, KxFailByOwnRule(*this, E_FAIL,
                                       projected ? L"the projected zone is off: it has no value"
                                                 : L"the offset zone is off: it has no value"));
  // A zone may be on with no value put yet. This mark keeps the client from taking the stored
  // number for a real one.
  KX_REQUIRE(zone.on, KxFailByOwnRule(*this, E_FAIL, L"the zone was given no value"));
  return RowValue(zone.value, result);
}

// Putting a value also switches the zone on. After a put of 12.5 the zone holds 12.5, its `on`
// mark and the line's modifier are true, and GetZoneValue passes both of its checks.
HRESULT CKxModelFeatureControlFrameRow::PutZoneValue(bool projected, double value) {
  KxMadeGdtLine line = Line();
  return line.Edit([&](UCx3daGDTDataRow& row) {
    DUx3daGDTZoneData& zone = projected ? row.data.projectedZone : row.data.offsetUZ;
    zone.value = value;
    zone.on = true;
    (projected ? row.data.projectedZoneMod : row.data.offsetUZMod) = true;
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameRow::get_ProjectedZoneValue(double* result) {
  return GetZoneValue(true, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_ProjectedZoneValue(double value) {
  return PutZoneValue(true, value);
}

HRESULT CKxModelFeatureControlFrameRow::get_OffsetUZValue(double* result) {
  return GetZoneValue(false, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_OffsetUZValue(double value) {
  return PutZoneValue(false, value);
}

// Place 3 lies in compartment 0, beside the primary datum, so the two share one entry of the line.
HRESULT CKxModelFeatureControlFrameRow::get_PrimaryCoDatum(IDispatch** result) {
  return GetDatumAt(3, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_PrimaryCoDatum(IDispatch* datum) {
  return PutDatumAt(3, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_PrimaryCoDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(3, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_PrimaryCoDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(3, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_SecondaryCoDatum(IDispatch** result) {
  return GetDatumAt(4, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_SecondaryCoDatum(IDispatch* datum) {
  return PutDatumAt(4, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_SecondaryCoDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(4, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_SecondaryCoDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(4, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_TertiaryCoDatum(IDispatch** result) {
  return GetDatumAt(5, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TertiaryCoDatum(IDispatch* datum) {
  return PutDatumAt(5, datum);
}

HRESULT CKxModelFeatureControlFrameRow::get_TertiaryCoDatumModifier(GdtSymbolEnum* result) {
  return GetModifierAt(5, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_TertiaryCoDatumModifier(GdtSymbolEnum modifier) {
  return PutModifierAt(5, modifier);
}

HRESULT CKxModelFeatureControlFrameRow::get_GeneralProfileOfSurface(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kGeneralProfileOfSurface, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_GeneralProfileOfSurface(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kGeneralProfileOfSurface, on);
}

// Without a precision of its own, the tolerance takes the style's.
HRESULT CKxModelFeatureControlFrameRow::get_TolerancePrecision(SHORT* result) {
  KX_TRY(KxGetGdtPrecision(Line(), kTolerancePrecision, result));
  // A negative number means the line has no precision of its own: a stored -1 reads as 2, while a
  // stored 0 is a real precision and stays 0. The line itself is not changed by the read.
  if (*result < 0) {
    *result = kStylePrecision;
  }
  return S_OK;
}

HRESULT CKxModelFeatureControlFrameRow::put_TolerancePrecision(SHORT precision) {
  KxMadeGdtLine line = Line();
  return KxPutGdtPrecision(line, kTolerancePrecision, precision);
}

HRESULT CKxModelFeatureControlFrameRow::get_ProjectedZonePrecision(SHORT* result) {
  return KxGetGdtPrecision(Line(), kProjectedZonePrecision, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_ProjectedZonePrecision(SHORT precision) {
  KxMadeGdtLine line = Line();
  return KxPutGdtPrecision(line, kProjectedZonePrecision, precision);
}

HRESULT CKxModelFeatureControlFrameRow::get_OffsetUZPrecision(SHORT* result) {
  return KxGetGdtPrecision(Line(), kOffsetUZPrecision, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_OffsetUZPrecision(SHORT precision) {
  KxMadeGdtLine line = Line();
  return KxPutGdtPrecision(line, kOffsetUZPrecision, precision);
}

HRESULT CKxModelFeatureControlFrameRow::get_InternalName(BSTR* result) {
  return Line().GetInternalName(result);
}

// Sent through the collection, which builds the same kind of line accessor and sets the name
// there.
HRESULT CKxModelFeatureControlFrameRow::SetInternalName(VARIANT options, VARIANT name) {
  return Rows().SetRowInternalName(NodeRef(), options, name);
}

HRESULT CKxModelFeatureControlFrameRow::get_DatumReferenceFrame(ModelDatumReferenceFrame** result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(Line().Read(data));
  DUx3daDRF* drf = data->drf.get();
  // A line without a frame is refused here instead of giving null. CopyToTransient takes this
  // failure to mean that the row has no frame.
  KX_REQUIRE(drf, KxFailBecause(E_INVALIDARG, L"the line has no datum reference frame"));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromRefInContext(drf, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxModelFeatureControlFrameRow::put_DatumReferenceFrame(ModelDatumReferenceFrame* frame) {
  DUx3daDRF* drf = nullptr;
  KX_TRY(KxRecode(KxReadDatumReferenceFrame(frame, drf), E_FAIL));
  KxMadeGdtLine line = Line();
  // The edit writes the frame reference and leaves the datums stored in the line as they stand.
  // The frame was read beforehand, so a bad argument does not get this far.
  return line.Edit([&](UCx3daGDTDataRow& row) {
    row.data.drf = drf;
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameRow::get_CommonZone(VARIANT_BOOL* result) {
  return KxGetGdtFlag(Line(), kCommonZone, result);
}

HRESULT CKxModelFeatureControlFrameRow::put_CommonZone(VARIANT_BOOL on) {
  KxMadeGdtLine line = Line();
  return KxPutGdtFlag(line, kCommonZone, on);
}

// --- The rows of a made frame

CKxModelFeatureControlFrameRows::CKxModelFeatureControlFrameRows(
    CKxModelFeatureControlFrameDefinitionBase& definition)
    : KxCollection(definition) {}

CKxModelFeatureControlFrameDefinitionBase& CKxModelFeatureControlFrameRows::Definition() const {
  return OwnerAs<CKxModelFeatureControlFrameDefinitionBase>();
}

HRESULT CKxModelFeatureControlFrameRows::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

// The frame is looked up through the definition each time, so a collection that outlives its frame
// fails here instead of using a stale pointer.
HRESULT CKxModelFeatureControlFrameRows::GetFrame(DUx3daGDTConstraint*& frame) {
  return Definition().GetFrame(frame);
}

HRESULT CKxModelFeatureControlFrameRows::ListItems(Entries& lines) {
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  lines = frame->DataLines();
  // A frame with no lines counts as a failure, while an empty collection in memory lists nothing
  // and succeeds.
  return lines.empty() ? E_FAIL : S_OK;
}

// Keyed by the line's reference, so asking again for the same line can give the row object that
// exists already.
HRESULT CKxModelFeatureControlFrameRows::WrapItem(DUx3daGDTLine* const& line,
                                                  ModelFeatureControlFrameRow** result) {
  return KxHandOutMade(rows_.GetOrCreate(RSeFatTransactedRef(line), *this, line),
                       KX_IID_AND_OUT(result));
}

// Both ways of adding a row to a made frame end here, with a row that is fully filled in.
HRESULT CKxModelFeatureControlFrameRows::AppendRow(UCx3daGDTDataRow row,
                                                   ModelFeatureControlFrameRow** result) {
  KX_TRY(Definition().EditGdtData(
      [&](UCx3daGDTUtil& data) { return data.AddDataRow(std::move(row)) ? S_OK : E_FAIL; }));
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // The lines are read again because the edit has just created the new one. The row was added at
  // the end, so the last line is the one to hand out.
  const std::vector<DUx3daGDTLine*> lines = frame->DataLines();
  KX_REQUIRE(!lines.empty(), E_FAIL);
  return WrapItem(lines.back(), result);
}

// Checks the frame argument, the room and the material condition before the edit, so a call
// refused for one of these leaves the frame unchanged.
HRESULT CKxModelFeatureControlFrameRows::Add(LONG characteristic, double tolerance,
                                             GdtSymbolEnum prefix, GdtSymbolEnum materialCondition,
                                             VARIANT frame, ModelFeatureControlFrameRow** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> given;
  KX_TRY(KxReadRowFrame(frame, given));
  DUx3daGDTConstraint* constraint = nullptr;
  KX_TRY(GetFrame(constraint));
  // Compares the number of lines with the host's limit, so a full frame is refused before a row is
  // put together.
  KX_TRY(KxRequireRoomForRow(constraint->DataLines().size(), DUx3daGDTConstraint::kMaxLines));
  int condition = 0;
  KX_TRY(ReadRowCondition(materialCondition, condition));
  UCx3daGDTDataRow row;
  // The client's codes become the host's here. The condition was checked above; the characteristic
  // and the prefix go straight through their conversions.
  row.SetBaseData(0, Kx3daUtil::ToInternalGeomCharacteristic(characteristic), tolerance, -1,
                  Kx3daUtil::ToInternalGdtSymbol(prefix), condition, 0);
  // Without a frame argument the row keeps the reference it was constructed with.
  if (given) {
    DUx3daDRF* drf = nullptr;
    KX_TRY(KxReadDatumReferenceFrame(given, drf));
    row.data.drf = drf;
  }
  return AppendRow(std::move(row), result);
}

// Adds a row from single datums and then looks for a frame that has just these, instead of being
// given a frame as Add is.
HRESULT CKxModelFeatureControlFrameRows::AddWithDatums(
    LONG characteristic, double tolerance, GdtSymbolEnum prefix, GdtSymbolEnum materialCondition,
    VARIANT primary, GdtSymbolEnum primaryModifier, VARIANT secondary,
    GdtSymbolEnum secondaryModifier, VARIANT tertiary, GdtSymbolEnum tertiaryModifier,
    ModelFeatureControlFrameRow** result) {
  KX_CLEAR_OUT(result);
  std::array<CComPtr<IDispatch>, 3> datums;
  std::array<bool, 3> given{};
  KX_TRY(KxReadRowDatum(primary, L"primary", datums[0], given[0]));
  KX_TRY(KxReadRowDatum(secondary, L"secondary", datums[1], given[1]));
  KX_TRY(KxReadRowDatum(tertiary, L"tertiary", datums[2], given[2]));
  // The refusal names the first gap. Primary and tertiary without secondary blames "secondary"; a
  // tertiary alone blames "primary".
  KX_REQUIRE(InOrder(given[0], given[1], given[2]),
             KxRefuseArgument(E_INVALIDARG, given[0] ? L"secondary" : L"primary",
                              KxArgumentFault::kNotGiven, L"before a later datum"));
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  KX_TRY(KxRequireRoomForRow(frame->DataLines().size(), DUx3daGDTConstraint::kMaxLines));
  int condition = 0;
  KX_TRY(ReadRowCondition(materialCondition, condition));
  UCx3daGDTDataRow row;
  row.SetBaseData(0, Kx3daUtil::ToInternalGeomCharacteristic(characteristic), tolerance, -1,
                  Kx3daUtil::ToInternalGdtSymbol(prefix), condition, 0);
  const std::array<LONG, 3> modifiers{primaryModifier, secondaryModifier, tertiaryModifier};
  // Sized for all the places although three can be given here, since the search below takes datums
  // and co-datums together. The co-datum places stay null and 0.
  std::array<DUx3daDatumNameState*, kFrameRowDatumPlaces> states{};
  std::array<std::int32_t, kFrameRowDatumPlaces> symbols{};
  constexpr std::wstring_view kPlaceNames[] = {L"primary", L"secondary", L"tertiary"};
  // Can stop at the first datum that was not given, because InOrder has ruled out any after it. A
  // modifier passed for an absent datum is therefore ignored.
  for (std::size_t place = 0; place < datums.size() && given[place]; ++place) {
    KX_TRY(
        KxNameTheArgument(KxReadDatumIdentifier(datums[place], states[place]), kPlaceNames[place]));
    symbols[place] = static_cast<std::int32_t>(Kx3daUtil::ToInternalGdtSymbol(modifiers[place]));
    // The line gets the datum and modifier themselves, besides the copies in the arrays that serve
    // the search.
    SetDatumAt(row.data, place, states[place]);
    SetModifierAt(row.data, place, symbols[place]);
  }
  DUx3daDRF* found = nullptr;
  KX_TRY(Kx3daUtil::FindDrfOfDatums(*frame->GetFragment(), states, symbols, found));
  // Null where the search found no frame; the row is added all the same and then holds its datums
  // with no frame.
  row.data.drf = found;
  return AppendRow(std::move(row), result);
}

HRESULT CKxModelFeatureControlFrameRows::DeleteRow(const RSeFatTransactedRef& line) {
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // Counts before removing, so a frame with two rows may lose one and a frame with one row may
  // not.
  KX_REQUIRE(frame->DataLines().size() >= 2,
             KxFailBecause(E_FAIL, L"a frame keeps one row at least"));
  KxMadeGdtLine made(line, &Definition().Annotation());
  std::size_t index = 0;
  // The edit addresses rows by position, so the line's index is looked up first.
  KX_TRY(made.GetIndex(index));
  KX_TRY(Definition().EditGdtData([&](UCx3daGDTUtil& data) {
    // The index came from the line and is now used on the edit's own list, so it is checked
    // against that list before the erase.
    KX_REQUIRE(index < data.rows.size(), E_FAIL);
    data.rows.erase(data.rows.begin() + static_cast<std::ptrdiff_t>(index));
    return S_OK;
  }));
  // Done after the edit has succeeded. If the edit fails, the line still exists and its row object
  // stays in the store.
  rows_.Erase(line);
  return S_OK;
}

HRESULT CKxModelFeatureControlFrameRows::SetRowInternalName(const RSeFatTransactedRef& line,
                                                            const VARIANT& options,
                                                            const VARIANT& name) {
  return KxMadeGdtLine(line, &Definition().Annotation()).SetInternalName(options, name);
}

// A row in a frame of datums keeps the frame and takes its datums from it; any other keeps its
// datums. Both keep their precision and common zone; the internal name is the line's own.
HRESULT CKxModelFeatureControlFrameRows::CopyToTransient(
    CKxTransientModelFeatureControlFrameRows& target) {
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // Stops at the first row that fails; the rows appended to the target before that stay there.
  for (DUx3daGDTLine* line : frame->DataLines()) {
    CComPtr<ModelFeatureControlFrameRow> row;
    KX_TRY(WrapItem(line, &row));
    KxTransientRowValues values;
    GdtSymbolEnum prefix = kNoGdtSymbol;
    GdtSymbolEnum condition = kNoGdtSymbol;
    // Read through the row's client members and not from the line, so the values arrive in the
    // client codes that a row in memory stores.
    KX_TRY(row->get_GeometricCharacteristic(&values.characteristic));
    KX_TRY(row->get_Tolerance(&values.tolerance));
    KX_TRY(row->get_TolerancePrefix(&prefix));
    KX_TRY(row->get_MaterialCondition(&condition));
    values.prefix = prefix;
    values.materialCondition = condition;
    CComPtr<ModelDatumReferenceFrame> drf;
    // A failure here is taken as having no frame and does not stop the copy, since the getter
    // refuses a line without one.
    const bool hasFrame = SUCCEEDED(row->get_DatumReferenceFrame(&drf)) && drf;
    values.frame = drf;
    // Modifiers are copied for each place in both cases, but the datums themselves just for a row
    // without a frame.
    for (std::size_t place = 0; place < kFrameRowDatumPlaces; ++place) {
      GdtSymbolEnum modifier = kNoGdtSymbol;
      KX_TRY(KxGetRowModifier(*row, place, &modifier));
      values.modifiers[place] = modifier;
      if (!hasFrame) {
        KX_TRY(KxGetRowDatum(*row, place, values.datums[place]));
      }
    }
    VARIANT_BOOL on = VARIANT_FALSE;
    KX_TRY(row->get_TangentPlane(&on));
    values.tangentPlane = on != VARIANT_FALSE;
    KX_TRY(row->get_FreeState(&on));
    values.freeState = on != VARIANT_FALSE;
    KX_TRY(row->get_Statistical(&on));
    values.statistical = on != VARIANT_FALSE;
    KX_TRY(row->get_ProjectedZone(&on));
    values.projectedZone = on != VARIANT_FALSE;
    // The value is asked for only while the zone is on, because its getter refuses when it is off.
    // An off zone keeps the default value and precision.
    if (values.projectedZone) {
      KX_TRY(row->get_ProjectedZoneValue(&values.projectedZoneValue));
      KX_TRY(row->get_ProjectedZonePrecision(&values.projectedZonePrecision));
    }
    KX_TRY(row->get_OffsetUZ(&on));
    values.offsetUZ = on != VARIANT_FALSE;
    if (values.offsetUZ) {
      KX_TRY(row->get_OffsetUZValue(&values.offsetUZValue));
      KX_TRY(row->get_OffsetUZPrecision(&values.offsetUZPrecision));
    }
    KX_TRY(row->get_GeneralProfileOfSurface(&on));
    values.generalProfileOfSurface = on != VARIANT_FALSE;
    KX_TRY(row->get_CommonZone(&on));
    values.commonZone = on != VARIANT_FALSE;
    // The getter has already put 2 in place of a missing precision, so the copy holds an explicit
    // number.
    KX_TRY(row->get_TolerancePrecision(&values.tolerancePrecision));
    CComPtr<CKxTransientModelFeatureControlFrameRow> made;
    KX_TRY(target.AppendRow(values, made));
  }
  return S_OK;
}

// --- A row in memory

CKxTransientModelFeatureControlFrameRow::CKxTransientModelFeatureControlFrameRow(
    CKxTransientModelFeatureControlFrameRows& rows, LONG characteristic, double tolerance,
    LONG prefix, LONG materialCondition)
    : KxAutomation(rows) {
  // Sets the four values that a row is described by; the others keep their defaults until
  // AppendRow writes a full set over them.
  values_.characteristic = characteristic;
  values_.tolerance = tolerance;
  values_.prefix = prefix;
  values_.materialCondition = materialCondition;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_Parent(
    ModelFeatureControlFrameDefinition** result) {
  // A row in memory reports no parent: null with S_OK, where a made row gives its definition.
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::Delete() {
  // The collection finds the row by its address, so the row passes itself.
  return OwnerAs<CKxTransientModelFeatureControlFrameRows>().DeleteRow(*this);
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_GeometricCharacteristic(LONG* result) {
  return RowValue(values_.characteristic, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_GeometricCharacteristic(LONG characteristic) {
  // Kept as the client gave it. Nothing is converted to the host's codes while the row is in
  // memory.
  values_.characteristic = characteristic;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_Tolerance(double* result) {
  return RowValue(values_.tolerance, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_Tolerance(double tolerance) {
  values_.tolerance = tolerance;
  return S_OK;
}

namespace {

// The datum that a row in memory holds, which may be any object.
HRESULT HandOutDatum(const KxObject& row, const CComPtr<IDispatch>& datum, IDispatch** result) {
  // The interface is asked for when the datum is read and not when it is put, because the setters
  // accept any IDispatch.
  return KxHandOutHeld(row, datum, IidOf<ModelDatumIdentifier>(), reinterpret_cast<void**>(result));
}

}  // namespace

HRESULT CKxTransientModelFeatureControlFrameRow::get_PrimaryDatum(IDispatch** result) {
  return HandOutDatum(*this, values_.datums[0], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_PrimaryDatum(IDispatch* datum) {
  // The smart pointer takes a reference of its own and lets go of the datum it held before. Null
  // empties the place.
  values_.datums[0] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_PrimaryDatumModifier(GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[0], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_PrimaryDatumModifier(GdtSymbolEnum modifier) {
  // Stores the client's code for this place alone. No frame of datums is searched for or edited,
  // as PutModifierAt does for a made row.
  values_.modifiers[0] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_SecondaryDatum(IDispatch** result) {
  return HandOutDatum(*this, values_.datums[1], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_SecondaryDatum(IDispatch* datum) {
  values_.datums[1] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_SecondaryDatumModifier(GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[1], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_SecondaryDatumModifier(
    GdtSymbolEnum modifier) {
  values_.modifiers[1] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TertiaryDatum(IDispatch** result) {
  return HandOutDatum(*this, values_.datums[2], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TertiaryDatum(IDispatch* datum) {
  values_.datums[2] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TertiaryDatumModifier(GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[2], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TertiaryDatumModifier(GdtSymbolEnum modifier) {
  values_.modifiers[2] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TolerancePrefix(GdtSymbolEnum* result) {
  return RowValue(values_.prefix, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TolerancePrefix(GdtSymbolEnum prefix) {
  values_.prefix = prefix;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_MaterialCondition(GdtSymbolEnum* result) {
  return RowValue(values_.materialCondition, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_MaterialCondition(GdtSymbolEnum condition) {
  int code = 0;
  // Converts just to refuse a code that the conversion does not know. The result is dropped and
  // the client's own code is stored, so the getter returns what was put.
  KX_TRY(KxToHostMaterialCondition(condition, code));
  values_.materialCondition = condition;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TangentPlane(VARIANT_BOOL* result) {
  return KxGetFlag(values_.tangentPlane, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TangentPlane(VARIANT_BOOL on) {
  values_.tangentPlane = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_FreeState(VARIANT_BOOL* result) {
  return KxGetFlag(values_.freeState, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_FreeState(VARIANT_BOOL on) {
  values_.freeState = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_Statistical(VARIANT_BOOL* result) {
  return KxGetFlag(values_.statistical, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_Statistical(VARIANT_BOOL on) {
  values_.statistical = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_ProjectedZone(VARIANT_BOOL* result) {
  return KxGetFlag(values_.projectedZone, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_ProjectedZone(VARIANT_BOOL on) {
  // Changes the flag and nothing else; a value put earlier stays and can still be read.
  values_.projectedZone = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_OffsetUZ(VARIANT_BOOL* result) {
  return KxGetFlag(values_.offsetUZ, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_OffsetUZ(VARIANT_BOOL on) {
  values_.offsetUZ = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_ProjectedZoneValue(double* result) {
  // Gives the stored number whether or not the zone is on, while GetZoneValue of a made row
  // refuses when it is off.
  return RowValue(values_.projectedZoneValue, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_ProjectedZoneValue(double value) {
  // Does not switch the zone on, as a made row's PutZoneValue does; here the client sets the flag
  // separately.
  values_.projectedZoneValue = value;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_OffsetUZValue(double* result) {
  return RowValue(values_.offsetUZValue, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_OffsetUZValue(double value) {
  values_.offsetUZValue = value;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_PrimaryCoDatum(IDispatch** result) {
  // The co-datums use places 3 to 5 of the same arrays, matching the numbering of KxGetRowDatum.
  return HandOutDatum(*this, values_.datums[3], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_PrimaryCoDatum(IDispatch* datum) {
  values_.datums[3] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_PrimaryCoDatumModifier(GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[3], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_PrimaryCoDatumModifier(
    GdtSymbolEnum modifier) {
  values_.modifiers[3] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_SecondaryCoDatum(IDispatch** result) {
  return HandOutDatum(*this, values_.datums[4], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_SecondaryCoDatum(IDispatch* datum) {
  values_.datums[4] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_SecondaryCoDatumModifier(
    GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[4], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_SecondaryCoDatumModifier(
    GdtSymbolEnum modifier) {
  values_.modifiers[4] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TertiaryCoDatum(IDispatch** result) {
  return HandOutDatum(*this, values_.datums[5], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TertiaryCoDatum(IDispatch* datum) {
  values_.datums[5] = datum;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TertiaryCoDatumModifier(
    GdtSymbolEnum* result) {
  return RowValue(values_.modifiers[5], result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TertiaryCoDatumModifier(
    GdtSymbolEnum modifier) {
  values_.modifiers[5] = modifier;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_GeneralProfileOfSurface(VARIANT_BOOL* result) {
  return KxGetFlag(values_.generalProfileOfSurface, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_GeneralProfileOfSurface(VARIANT_BOOL on) {
  values_.generalProfileOfSurface = on != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_TolerancePrecision(SHORT* result) {
  return RowValue(values_.tolerancePrecision, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_TolerancePrecision(SHORT precision) {
  values_.tolerancePrecision = precision;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_ProjectedZonePrecision(SHORT* result) {
  return RowValue(values_.projectedZonePrecision, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_ProjectedZonePrecision(SHORT precision) {
  values_.projectedZonePrecision = precision;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_OffsetUZPrecision(SHORT* result) {
  return RowValue(values_.offsetUZPrecision, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_OffsetUZPrecision(SHORT precision) {
  values_.offsetUZPrecision = precision;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_InternalName(BSTR* result) {
  KX_CLEAR_OUT(result);
  // An internal name belongs to a line in the model, and a row in memory has none, so reading and
  // setting both fail.
  return E_FAIL;
}

HRESULT CKxTransientModelFeatureControlFrameRow::SetInternalName(VARIANT, VARIANT) {
  return E_FAIL;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_DatumReferenceFrame(
    ModelDatumReferenceFrame** result) {
  KX_CLEAR_OUT(result);
  // No frame is a normal answer here, null with S_OK, where a made row returns a failure. Code
  // that handles both kinds has to test the pointer as well as the result.
  if (!values_.frame) {
    return S_OK;
  }
  return values_.frame->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_DatumReferenceFrame(
    ModelDatumReferenceFrame* frame) {
  // Only the frame is replaced; datums and modifiers set on this row stay as they are.
  values_.frame = frame;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRow::get_CommonZone(VARIANT_BOOL* result) {
  return KxGetFlag(values_.commonZone, result);
}

HRESULT CKxTransientModelFeatureControlFrameRow::put_CommonZone(VARIANT_BOOL on) {
  values_.commonZone = on != VARIANT_FALSE;
  return S_OK;
}

// --- The rows in memory

CKxTransientModelFeatureControlFrameRows::CKxTransientModelFeatureControlFrameRows(
    CKxTransientModelFeatureControlFrameDefinitionBase& definition)
    : KxCollection(definition) {}

HRESULT CKxTransientModelFeatureControlFrameRows::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

CKxTransientModelFeatureControlFrameRow* CKxTransientModelFeatureControlFrameRows::RowAt(
    std::size_t index) const {
  // The index is not checked, so the caller has to keep it below the number of rows.
  return rows_[index]->Get();
}

HRESULT CKxTransientModelFeatureControlFrameRows::ListItems(Entries& rows) {
  rows.clear();
  for (const auto& row : rows_) {
    // The list holds bare pointers, which stay good for as long as rows_ keeps those rows.
    rows.push_back(row->Get());
  }
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRows::WrapItem(
    CKxTransientModelFeatureControlFrameRow* const& row, ModelFeatureControlFrameRow** result) {
  KX_REQUIRE(row, E_FAIL);
  return KxHandOut(row, result);
}

// The one place where a row in memory is created, shared by both ways of adding and by both ways
// of copying.
HRESULT CKxTransientModelFeatureControlFrameRows::AppendRow(
    const KxTransientRowValues& values, CComPtr<CKxTransientModelFeatureControlFrameRow>& row) {
  row.Release();
  // Checked here as well as in the callers that add, since the copying functions come straight to
  // this point.
  KX_TRY(KxRequireRoomForRow(rows_.size(), DUx3daGDTConstraint::kMaxLines));
  CComPtr<CKxTransientModelFeatureControlFrameRow> made =
      KxNew<CKxTransientModelFeatureControlFrameRow>(*this, values.characteristic, values.tolerance,
                                                     values.prefix, values.materialCondition);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Replaces the whole set of values, so the datums, modifiers, zones and precisions that the
  // constructor does not take arrive too.
  made->Values() = values;
  // Held by pointer so that the holder keeps its address when the vector grows or moves its
  // elements.
  auto kept = std::make_unique<KxChild<CKxTransientModelFeatureControlFrameRow>>();
  kept->Set(made);
  rows_.push_back(std::move(kept));
  row = made;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameRows::Add(LONG characteristic, double tolerance,
                                                      GdtSymbolEnum prefix,
                                                      GdtSymbolEnum materialCondition,
                                                      VARIANT frame,
                                                      ModelFeatureControlFrameRow** result) {
  KX_CLEAR_OUT(result);
  KxTransientRowValues values;
  // The object goes straight into the values as the client's frame; it is not resolved to the
  // host's frame as the made collection does.
  KX_TRY(KxReadRowFrame(frame, values.frame));
  KX_TRY(KxRequireRoomForRow(rows_.size(), DUx3daGDTConstraint::kMaxLines));
  int code = 0;
  // Called for the refusal alone. The host's code it gives is not used, and the client's code is
  // stored below.
  KX_TRY(ReadRowCondition(materialCondition, code));
  values.characteristic = characteristic;
  values.tolerance = tolerance;
  values.prefix = prefix;
  values.materialCondition = materialCondition;
  CComPtr<CKxTransientModelFeatureControlFrameRow> row;
  KX_TRY(AppendRow(values, row));
  return KxHandOut(row, result);
}

HRESULT CKxTransientModelFeatureControlFrameRows::AddWithDatums(
    LONG characteristic, double tolerance, GdtSymbolEnum prefix, GdtSymbolEnum materialCondition,
    VARIANT primary, GdtSymbolEnum primaryModifier, VARIANT secondary,
    GdtSymbolEnum secondaryModifier, VARIANT tertiary, GdtSymbolEnum tertiaryModifier,
    ModelFeatureControlFrameRow** result) {
  KX_CLEAR_OUT(result);
  // Its datums are read from the model.
  KX_TRY(KxRequireOpenDocument(*this));
  KxTransientRowValues values;
  std::array<bool, 3> given{};
  KX_TRY(KxReadRowDatum(primary, L"primary", values.datums[0], given[0]));
  KX_TRY(KxReadRowDatum(secondary, L"secondary", values.datums[1], given[1]));
  KX_TRY(KxReadRowDatum(tertiary, L"tertiary", values.datums[2], given[2]));
  // The same order rule and the same naming of the gap as for a made frame, so both kinds refuse
  // the same sets of datums.
  KX_REQUIRE(InOrder(given[0], given[1], given[2]),
             KxRefuseArgument(E_INVALIDARG, given[0] ? L"secondary" : L"primary",
                              KxArgumentFault::kNotGiven, L"before a later datum"));
  KX_TRY(KxRequireRoomForRow(rows_.size(), DUx3daGDTConstraint::kMaxLines));
  int code = 0;
  KX_TRY(ReadRowCondition(materialCondition, code));
  values.characteristic = characteristic;
  values.tolerance = tolerance;
  values.prefix = prefix;
  values.materialCondition = materialCondition;
  const std::array<LONG, 3> modifiers{primaryModifier, secondaryModifier, tertiaryModifier};
  for (std::size_t place = 0; place < given.size(); ++place) {
    // A modifier without its datum is dropped, and that place keeps the default. No frame is
    // looked up for the datums, so values.frame stays empty.
    if (given[place]) {
      values.modifiers[place] = modifiers[place];
    }
  }
  CComPtr<CKxTransientModelFeatureControlFrameRow> row;
  KX_TRY(AppendRow(values, row));
  return KxHandOut(row, result);
}

// Removes the row and all rows after it, unlike a made frame's DeleteRow, which removes one. With
// five rows, deleting the third leaves the first two.
HRESULT CKxTransientModelFeatureControlFrameRows::DeleteRow(
    CKxTransientModelFeatureControlFrameRow& row) {
  // Compares addresses, so two rows with equal values are not confused.
  const auto found =
      std::ranges::find_if(rows_, [&](const auto& kept) { return kept->Get() == &row; });
  // A row that was removed earlier but is still held by a client is not found, and is refused as
  // detached.
  KX_REQUIRE(found != rows_.end(), KxFailDetached(row));
  // As deletion runs to the end of the list, refusing the first row is what keeps at least one row
  // in place.
  KX_REQUIRE(found != rows_.begin(),
             KxFailByOwnRule(*this, E_FAIL, L"a frame keeps its first row"));
  // Taken out before they go, since a row may hold what releases its neighbours.
  std::vector<std::unique_ptr<KxChild<CKxTransientModelFeatureControlFrameRow>>> doomed;
  std::move(found, rows_.end(), std::back_inserter(doomed));
  // Erases holders that are already empty, so no row is released while the vector is changing. The
  // rows go when `doomed` leaves scope, with rows_ complete again by then.
  rows_.erase(found, rows_.end());
  return S_OK;
}

// Every value goes with the copy, the frame of datums, precision and common zone among them.
HRESULT CKxTransientModelFeatureControlFrameRows::CopyTo(
    CKxTransientModelFeatureControlFrameRows& target) {
  // The target must be another collection, since appending to the one being walked could
  // invalidate the loop. Datums and frames are copied as references, so both rows then refer to
  // the same objects. A failure leaves the rows copied so far in the target.
  for (const auto& kept : rows_) {
    CComPtr<CKxTransientModelFeatureControlFrameRow> made;
    KX_TRY(target.AppendRow(kept->Get()->Values(), made));
  }
  return S_OK;
}
