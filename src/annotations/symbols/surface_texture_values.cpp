#include "annotations/symbols/surface_texture_values.h"

#include <string>

#include "annotations/core/text/text_composition.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/get_value.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr int kStandardOf8 = 8;
constexpr int kStandardOf10 = 10;
constexpr int kStandardOf12 = 12;
constexpr int kStandardOf13 = 13;

// The clients' value of each standard, by the host's code from 1.
constexpr DraftingStandardEnum kStandards[] = {
    kDraftingStandard1,  kDraftingStandard2,  kDraftingStandard4,  kDraftingStandard6,
    kDraftingStandard9,  kDraftingStandard12, kDraftingStandard8,  kDraftingStandard3,
    kDraftingStandard5,  kDraftingStandard7,  kDraftingStandard10, kDraftingStandard13,
    kDraftingStandard11,
};

// The host's codes of the directions of lay, by the bit that clients give, from 1; of the
// profile directions likewise.
constexpr LONG kLayBits[] = {1, 2, 4, 8, 16, 32, 64};
constexpr LONG kProfileBits[] = {1, 2, 4, 8};

template <std::size_t N>
int CodeOfBit(const LONG (&bits)[N], LONG bit) {
  for (std::size_t index = 0; index < N; ++index) {
    if (bits[index] == bit) {
      return static_cast<int>(index) + 1;
    }
  }
  return 0;
}

template <std::size_t N>
LONG BitOfCode(const LONG (&bits)[N], int code) {
  return code >= 1 && code <= static_cast<int>(N) ? bits[code - 1] : 0;
}

bool IsStandardOnly(KxSurfaceTextureText text) {
  return text >= KxSurfaceTextureText::kStandardValue0;
}

// Whether the slot of the text depends on the standard.
bool DependsOnStandard(KxSurfaceTextureText text) {
  switch (text) {
    case KxSurfaceTextureText::kValue6:
    case KxSurfaceTextureText::kValue7:
    case KxSurfaceTextureText::kValue8:
    case KxSurfaceTextureText::kValue9:
      return true;
    default:
      return IsStandardOnly(text);
  }
}

int SlotOf(KxSurfaceTextureText text, int standard) {
  switch (text) {
    case KxSurfaceTextureText::kValue0:
    case KxSurfaceTextureText::kStandardValue0:
      return 0;
    case KxSurfaceTextureText::kValue1:
    case KxSurfaceTextureText::kStandardValue1:
      return 1;
    case KxSurfaceTextureText::kValue2:
    case KxSurfaceTextureText::kStandardValue2:
      return 2;
    case KxSurfaceTextureText::kValue3:
      return 3;
    case KxSurfaceTextureText::kValue4:
      return 4;
    case KxSurfaceTextureText::kValue6:
      return standard == kStandardOf12 ? 7 : 6;
    case KxSurfaceTextureText::kValue7:
      return standard == kStandardOf12 ? 11 : 7;
    case KxSurfaceTextureText::kValue8:
      return standard == kStandardOf8 ? 10 : 8;
    case KxSurfaceTextureText::kValue9:
      return standard == kStandardOf12 ? 12 : standard == kStandardOf8 ? 13 : 9;
    case KxSurfaceTextureText::kStandardValue8:
      return 8;
  }
  return 0;
}

// The slots that an empty text resets besides its own.
void ApplyEmptyRule(KxSurfaceTextureText text, int standard, DUxSurfTXTState& values) {
  switch (text) {
    case KxSurfaceTextureText::kValue0:
    case KxSurfaceTextureText::kStandardValue0:
      values.values[1].clear();
      break;
    case KxSurfaceTextureText::kValue2:
      values.values[3].clear();
      break;
    case KxSurfaceTextureText::kValue8:
      if (standard != kStandardOf8 && standard != kStandardOf12) {
        values.values[9].clear();
        if (standard != kStandardOf10) {
          values.values[7].clear();
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace

void KxSurfaceTextureValues::ResetStandardFields(int standard, DUxSurfTXTState& values) {
  if (standard == kStandardOf8 && values.subType == 2) {
    for (const int slot : {2, 3, 6, 10}) {
      values.values[static_cast<std::size_t>(slot)].clear();
    }
  }
}

HRESULT KxSurfaceTextureValues::get_SymbolType(SurfaceTextureTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  KX_REQUIRE(values.subType >= 0 && values.subType <= 2, E_FAIL);
  *type = static_cast<SurfaceTextureTypeEnum>(kBasicSurfaceType + values.subType);
  return S_OK;
}

HRESULT KxSurfaceTextureValues::put_SymbolType(SurfaceTextureTypeEnum type) {
  KX_REQUIRE(type >= kBasicSurfaceType && type <= kMaterialRemovalProhibitedSurfaceType,
             KxRefuseArgument(E_INVALIDARG, L"SymbolType", KxArgumentFault::kUnknownCode));
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  values.subType = static_cast<int>(type - kBasicSurfaceType);
  if (type != kMaterialRemovalRequiredSurfaceType) {
    values.values[4].clear();
  }
  if (type == kMaterialRemovalProhibitedSurfaceType) {
    values.values[DUxSurfTXTState::kDirectionOfLay] = L"0";
    DUxSurfaceTextureStyleWrapper style;
    if (const HRESULT styled = GetStyle(style); FAILED(styled)) {
      // Refused without style, yet what it has changed stays in memory.
      KeepRefused(values);
      return styled;
    }
    ResetStandardFields(style.GetDraftingStandard(), values);
  }
  return WriteValues(values, false);
}

HRESULT KxSurfaceTextureValues::GetFlag(bool DUxSurfTXTState::*flag, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  return KxGetFlag(values.*flag, value);
}

// Setting a flag to what it is changes nothing.
HRESULT KxSurfaceTextureValues::PutFlag(bool DUxSurfTXTState::*flag, VARIANT_BOOL value) {
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  const bool wanted = value != VARIANT_FALSE;
  if (values.*flag == wanted) {
    return S_OK;
  }
  values.*flag = wanted;
  return WriteValues(values, true);
}

HRESULT KxSurfaceTextureValues::get_ForcedTail(VARIANT_BOOL* forcedTail) {
  return GetFlag(&DUxSurfTXTState::forcedTail, forcedTail);
}

HRESULT KxSurfaceTextureValues::put_ForcedTail(VARIANT_BOOL forcedTail) {
  return PutFlag(&DUxSurfTXTState::forcedTail, forcedTail);
}

HRESULT KxSurfaceTextureValues::get_Majority(VARIANT_BOOL* majority) {
  return GetFlag(&DUxSurfTXTState::majority, majority);
}

HRESULT KxSurfaceTextureValues::put_Majority(VARIANT_BOOL majority) {
  return PutFlag(&DUxSurfTXTState::majority, majority);
}

HRESULT KxSurfaceTextureValues::get_AllAround(VARIANT_BOOL* allAround) {
  return GetFlag(&DUxSurfTXTState::allAround, allAround);
}

HRESULT KxSurfaceTextureValues::put_AllAround(VARIANT_BOOL allAround) {
  return PutFlag(&DUxSurfTXTState::allAround, allAround);
}

HRESULT KxSurfaceTextureValues::GetText(KxSurfaceTextureText text, BSTR* value) {
  KX_CLEAR_OUT(value);
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  int standard = 0;
  if (DependsOnStandard(text)) {
    DUxSurfaceTextureStyleWrapper style;
    KX_TRY(GetStyle(style));
    standard = style.GetDraftingStandard();
    KX_REQUIRE(!IsStandardOnly(text) || standard == kStandardOf13, E_FAIL);
  }
  std::wstring shown = values.GetValue(SlotOf(text, standard));
  DUxSurfaceTextureStyleWrapper style;
  KX_TRY(GetStyle(style));
  KX_TRY(Kx3daUtil::SymbolOutputString(shown, style.GetTextStyle()));
  return CopyToBstr(shown, value);
}

// The clean-up comes before the text is stored, so that a text written into a slot that the
// standard resets stays.
HRESULT KxSurfaceTextureValues::PutText(KxSurfaceTextureText text, BSTR value) {
  // The text is the sole argument of the setter that writes it.
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  DUxSurfaceTextureStyleWrapper style;
  KX_TRY(GetStyle(style));
  const int standard = style.GetDraftingStandard();
  KX_REQUIRE(!IsStandardOnly(text) || standard == kStandardOf13, E_FAIL);
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  KX_TRY(CleanUp(values));
  std::wstring stored(BstrView(value));
  KX_TRY(Kx3daUtil::SymbolInputString(stored, style.GetTextStyle()));
  values.values[static_cast<std::size_t>(SlotOf(text, standard))] = std::move(stored);
  if (SysStringLen(value) == 0) {
    ApplyEmptyRule(text, standard, values);
  }
  return WriteValues(values, false);
}

HRESULT KxSurfaceTextureValues::GetCode(bool standardOnly, LONG* value) {
  KX_CLEAR_OUT(value);
  if (standardOnly) {
    DUxSurfaceTextureStyleWrapper style;
    KX_TRY(GetStyle(style));
    KX_REQUIRE(style.GetDraftingStandard() == kStandardOf13, E_FAIL);
  }
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  *value = standardOnly ? BitOfCode(kProfileBits, values.GetProfileDirectionSymbol())
                        : BitOfCode(kLayBits, values.GetDirectionLay());
  return S_OK;
}

HRESULT KxSurfaceTextureValues::PutCode(int slot, bool standardOnly, LONG value) {
  if (standardOnly) {
    DUxSurfaceTextureStyleWrapper style;
    KX_TRY(GetStyle(style));
    KX_REQUIRE(style.GetDraftingStandard() == kStandardOf13, E_FAIL);
  }
  DUxSurfTXTState values;
  KX_TRY(ReadValues(values));
  const int code = standardOnly ? CodeOfBit(kProfileBits, value) : CodeOfBit(kLayBits, value);
  values.values[static_cast<std::size_t>(slot)] = std::to_wstring(code);
  return WriteValues(values, true);
}

HRESULT KxSurfaceTextureValues::get_DirectionOfLay(LONG* direction) {
  return GetCode(false, direction);
}

HRESULT KxSurfaceTextureValues::put_DirectionOfLay(LONG direction) {
  return PutCode(DUxSurfTXTState::kDirectionOfLay, false, direction);
}

HRESULT KxSurfaceTextureValues::get_ProfileDirection(LONG* direction) {
  return GetCode(true, direction);
}

HRESULT KxSurfaceTextureValues::put_ProfileDirection(LONG direction) {
  return PutCode(DUxSurfTXTState::kProfileDirection, true, direction);
}

HRESULT KxSurfaceTextureValues::get_DraftingStandard(DraftingStandardEnum* standard) {
  KX_CLEAR_OUT(standard);
  DUxSurfaceTextureStyleWrapper style;
  KX_TRY(GetStyle(style));
  const int code = style.GetDraftingStandard();
  KX_REQUIRE(code >= 1 && code <= static_cast<int>(std::size(kStandards)), E_FAIL);
  *standard = kStandards[code - 1];
  return S_OK;
}
