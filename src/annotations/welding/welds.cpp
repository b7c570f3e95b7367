/*
 * Reads and writes the values of a weld, wherever the weld is kept. A getter takes a copy of the
 * whole state through GetWeldState and picks one field; a setter turns its value into key and
 * value records for UpdateWeldingSymbol. Both calls are virtual: a weld of a made symbol goes
 * through its parent definition and an annotation edit, while a weld in memory works on its own
 * state. The objects for the two sides keep no values and use the same two calls on the weld that
 * owns them.
 */
#include "annotations/welding/welds.h"

#include <string>

#include "annotations/welding/welding_definitions.h"
#include "apikit/get_value.h"
#include "platform/atl/com_bstr.h"

namespace {

// Sides count from 0 in the code and in the state's array, but from 1 in the record keys.
const wchar_t* SymbolPrefix(int side) {
  return side == 0 ? L"Symbol1." : L"Symbol2.";
}

}  // namespace

HRESULT KxReadSubWeldPosition(const VARIANT& position, std::size_t count, std::size_t& at) {
  at = 0;
  // Automation passes an omitted optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, so that
  // form counts as no position, like an empty or null variant.
  if (position.vt == VT_EMPTY || position.vt == VT_NULL ||
      (position.vt == VT_ERROR && position.scode == DISP_E_PARAMNOTFOUND)) {
    return S_OK;
  }
  LONG value = 0;
  // The type must match exactly: a Double, a Byte or a variant by reference is refused, even when
  // its number would fit.
  if (position.vt == VT_I2) {
    value = position.iVal;
  } else if (position.vt == VT_I4) {
    value = position.lVal;
  } else {
    return KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kWrongType,
                            L"an Integer or a Long");
  }
  // With three welds, 1 gives 0, 3 gives 2, and 4 or 9 gives 3, which is the end of the list; 0
  // and negative numbers give 0. The test for negatives comes before the cast, which would turn
  // them into huge unsigned positions.
  at = value - 1 < 0 ? 0 : std::min(static_cast<std::size_t>(value - 1), count);
  return S_OK;
}

HRESULT CKxWeldingSymbolDefinitionBase::GetFlag(bool DUxSubWeldState::*field, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  DUxSubWeldState state;
  KX_TRY(GetWeldState(state));
  return KxGetFlag(state.*field, value);
}

// VARIANT_TRUE is -1, so the flag is brought to 1 or 0 before it goes into a record; any nonzero
// value counts as set.
HRESULT CKxWeldingSymbolDefinitionBase::PutFlag(const wchar_t* key, VARIANT_BOOL value) {
  return UpdateWeldingSymbol({{key, LONG{value != VARIANT_FALSE ? 1 : 0}}});
}

// The stored number is cast without a range check, so one that the enumeration does not name
// reaches the caller as it is.
template <class Code>
HRESULT CKxWeldingSymbolDefinitionBase::GetCode(LONG DUxSubWeldState::*field, Code* value) {
  KX_CLEAR_OUT(value);
  DUxSubWeldState state;
  KX_TRY(GetWeldState(state));
  *value = static_cast<Code>(state.*field);
  return S_OK;
}

HRESULT CKxWeldingSymbolDefinitionBase::get_AllAroundSymbol(VARIANT_BOOL* value) {
  return GetFlag(&DUxSubWeldState::allAround, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_AllAroundSymbol(VARIANT_BOOL value) {
  return PutFlag(L"AllAround", value);
}

HRESULT CKxWeldingSymbolDefinitionBase::get_IdentificationLinePlacement(
    IdentificationLinePlacementEnum* value) {
  return GetCode(&DUxSubWeldState::identificationLine, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_IdentificationLinePlacement(
    IdentificationLinePlacementEnum value) {
  return UpdateWeldingSymbol({{L"IdentificationLine", LONG{value}}});
}

HRESULT CKxWeldingSymbolDefinitionBase::get_SwapArrowAndSymbols(VARIANT_BOOL* value) {
  return GetFlag(&DUxSubWeldState::swapArrowAndSymbols, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_SwapArrowAndSymbols(VARIANT_BOOL value) {
  return PutFlag(L"Swap", value);
}

HRESULT CKxWeldingSymbolDefinitionBase::get_StaggerType(StaggerTypeEnum* value) {
  return GetCode(&DUxSubWeldState::stagger, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_StaggerType(StaggerTypeEnum value) {
  return UpdateWeldingSymbol({{L"Stagger", LONG{value}}});
}

HRESULT CKxWeldingSymbolDefinitionBase::get_TailNote(BSTR* value) {
  KX_CLEAR_OUT(value);
  DUxSubWeldState state;
  KX_TRY(GetWeldState(state));
  return CopyToBstr(state.tailNote, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_TailNote(BSTR value) {
  // Texts travel in records as std::wstring and numbers as LONG. The text is a copy, so the record
  // does not depend on the caller's BSTR.
  return UpdateWeldingSymbol({{L"TailNote", std::wstring(BstrView(value))}});
}

HRESULT CKxWeldingSymbolDefinitionBase::get_ClosedNoteTail(VARIANT_BOOL* value) {
  return GetFlag(&DUxSubWeldState::closedTail, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_ClosedNoteTail(VARIANT_BOOL value) {
  return PutFlag(L"ClosedTail", value);
}

HRESULT CKxWeldingSymbolDefinitionBase::get_FieldWeldingSymbol(VARIANT_BOOL* value) {
  return GetFlag(&DUxSubWeldState::field, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_FieldWeldingSymbol(VARIANT_BOOL value) {
  return PutFlag(L"Field", value);
}

HRESULT CKxWeldingSymbolDefinitionBase::get_UseSpacer(VARIANT_BOOL* value) {
  return GetFlag(&DUxSubWeldState::useSpacer, value);
}

HRESULT CKxWeldingSymbolDefinitionBase::put_UseSpacer(VARIANT_BOOL value) {
  return PutFlag(L"UseSpacer", value);
}

HRESULT CKxWeldingSymbolDefinitionBase::GetSymbol(KxChild<CKxWeldSymbol>& child, int side,
                                                  WeldSymbol** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(child.GetOrCreate(*this, side), KX_IID_AND_OUT(result));
}

HRESULT CKxWeldingSymbolDefinitionBase::get_WeldSymbolOne(WeldSymbol** result) {
  return GetSymbol(one_, 0, result);
}

HRESULT CKxWeldingSymbolDefinitionBase::get_WeldSymbolTwo(WeldSymbol** result) {
  return GetSymbol(two_, 1, result);
}

HRESULT CKxWeldingSymbolDefinitionBase::PopulateEditRecords(std::vector<KxWeldEditRecord>& records,
                                                            int operation, int position) {
  KX_REQUIRE(operation == 0 || operation == 1, E_FAIL);
  DUxSubWeldState state;
  // The state is read before the first record is added, so a weld that is gone leaves the caller's
  // list unchanged.
  KX_TRY(GetWeldState(state));
  // The order matters: the weld is added, then selected by its index, then given its values. For
  // position 2 the list grows by AddSubWeld 2, SubWeldIndex 2 and the value records.
  records.push_back({L"AddSubWeld", LONG{position}});
  records.push_back({L"SubWeldIndex", LONG{position}});
  DUxAppendWeldValues(state, records);
  return S_OK;
}

CKxModelWeldingSymbolDefinition::CKxModelWeldingSymbolDefinition(
    CKxModelWeldingSymbolDefinitions& parent)
    : CKxWeldingSymbolDefinitionBase(parent) {}

CKxModelWeldingSymbolDefinitions& CKxModelWeldingSymbolDefinition::Parent() const {
  return OwnerAs<CKxModelWeldingSymbolDefinitions>();
}

// The parent that a client sees is the welding symbol, not the definition that owns this object.
HRESULT CKxModelWeldingSymbolDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Parent().GetWeldingSymbol(result);
}

HRESULT CKxModelWeldingSymbolDefinition::GetWeldState(DUxSubWeldState& state) {
  const DUxSubWeldState* weld = nullptr;
  KX_TRY(Parent().GetSubWeld(*this, weld));
  // A copy is given out, since the parent's own state may be replaced when its list is made again.
  state = *weld;
  return S_OK;
}

// The records are for the weld at its place in the list.
HRESULT CKxModelWeldingSymbolDefinition::UpdateWeldingSymbol(
    std::vector<KxWeldEditRecord> records) {
  // The place is looked up for each change, because inserting or erasing other welds moves it.
  const int position = Parent().PositionOf(*this);
  KX_REQUIRE(position >= 0, E_FAIL);
  // The index must come first, as it selects the weld that the values after it are for. Setting
  // the all around flag on the third weld sends SubWeldIndex 2, then AllAround 1.
  records.insert(records.begin(), {L"SubWeldIndex", LONG{position}});
  return Parent().ApplyAnnotationEdit(records);
}

// Succeeds without an object, as a weld in memory belongs to no symbol in the model.
HRESULT CKxTransientModelWeldingSymbolDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelWeldingSymbolDefinition::GetWeldState(DUxSubWeldState& state) {
  state = state_;
  return S_OK;
}

HRESULT CKxTransientModelWeldingSymbolDefinition::UpdateWeldingSymbol(
    std::vector<KxWeldEditRecord> records) {
  // The records are applied to a copy, which replaces the state only when all of them were
  // accepted; one refused record leaves the weld as it was.
  DUxSubWeldState changed = state_;
  for (const KxWeldEditRecord& record : records) {
    KX_TRY(DUxApplyWeldValue(changed, record));
  }
  state_ = changed;
  return S_OK;
}

HRESULT CKxWeldSymbol::GetValue(DUxWeldValue which, BSTR* value) {
  KX_CLEAR_OUT(value);
  DUxSubWeldState state;
  KX_TRY(Weld().GetWeldState(state));
  return CopyToBstr(
      state.symbols[static_cast<std::size_t>(side_)].values[static_cast<std::size_t>(which)],
      value);
}

HRESULT CKxWeldSymbol::PutValue(DUxWeldValue which, BSTR value) {
  // The key joins the side's prefix to the number of the value: value 3 of side 1 is written as
  // Symbol2.Value3.
  return Weld().UpdateWeldingSymbol(
      {{std::wstring(SymbolPrefix(side_)) + L"Value" + std::to_wstring(static_cast<int>(which)),
        std::wstring(BstrView(value))}});
}

HRESULT CKxWeldSymbol::get_Contour(WeldContourEnum* value) {
  KX_CLEAR_OUT(value);
  DUxSubWeldState state;
  KX_TRY(Weld().GetWeldState(state));
  *value = static_cast<WeldContourEnum>(state.symbols[static_cast<std::size_t>(side_)].contour);
  return S_OK;
}

HRESULT CKxWeldSymbol::put_Contour(WeldContourEnum value) {
  return Weld().UpdateWeldingSymbol(
      {{std::wstring(SymbolPrefix(side_)) + L"Contour", LONG{value}}});
}
