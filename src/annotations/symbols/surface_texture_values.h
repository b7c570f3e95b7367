#pragma once

#include "annomodel/surface_texture.h"
#include "idl/annotations/surface_texture.h"
#include "platform/com.h"

// The text values of a surface-texture symbol that clients reach, each at a slot that may
// depend on the drafting standard.
enum class KxSurfaceTextureText {
  kValue0,
  kValue1,
  kValue2,
  kValue3,
  kValue4,
  kValue6,
  kValue7,
  kValue8,
  kValue9,
  kStandardValue0,
  kStandardValue1,
  kStandardValue2,
  kStandardValue8,
};

// What a surface-texture definition of either family answers of the symbol's values: a made
// symbol's are read from it and written back at once, one in memory keeps its own. Texts are
// converted between the clients' form and that of the fonts of the style's text style.
class KxSurfaceTextureValues {
 public:
  HRESULT get_SymbolType(SurfaceTextureTypeEnum* type);
  HRESULT put_SymbolType(SurfaceTextureTypeEnum type);
  HRESULT get_ForcedTail(VARIANT_BOOL* forcedTail);
  HRESULT put_ForcedTail(VARIANT_BOOL forcedTail);
  HRESULT get_Majority(VARIANT_BOOL* majority);
  HRESULT put_Majority(VARIANT_BOOL majority);
  HRESULT get_AllAround(VARIANT_BOOL* allAround);
  HRESULT put_AllAround(VARIANT_BOOL allAround);
  HRESULT get_Value0(BSTR* value) { return GetText(KxSurfaceTextureText::kValue0, value); }
  HRESULT put_Value0(BSTR value) { return PutText(KxSurfaceTextureText::kValue0, value); }
  HRESULT get_Value1(BSTR* value) { return GetText(KxSurfaceTextureText::kValue1, value); }
  HRESULT put_Value1(BSTR value) { return PutText(KxSurfaceTextureText::kValue1, value); }
  HRESULT get_Value2(BSTR* value) { return GetText(KxSurfaceTextureText::kValue2, value); }
  HRESULT put_Value2(BSTR value) { return PutText(KxSurfaceTextureText::kValue2, value); }
  HRESULT get_Value3(BSTR* value) { return GetText(KxSurfaceTextureText::kValue3, value); }
  HRESULT put_Value3(BSTR value) { return PutText(KxSurfaceTextureText::kValue3, value); }
  HRESULT get_Value4(BSTR* value) { return GetText(KxSurfaceTextureText::kValue4, value); }
  HRESULT put_Value4(BSTR value) { return PutText(KxSurfaceTextureText::kValue4, value); }
  HRESULT get_Value6(BSTR* value) { return GetText(KxSurfaceTextureText::kValue6, value); }
  HRESULT put_Value6(BSTR value) { return PutText(KxSurfaceTextureText::kValue6, value); }
  HRESULT get_Value7(BSTR* value) { return GetText(KxSurfaceTextureText::kValue7, value); }
  HRESULT put_Value7(BSTR value) { return PutText(KxSurfaceTextureText::kValue7, value); }
  HRESULT get_Value8(BSTR* value) { return GetText(KxSurfaceTextureText::kValue8, value); }
  HRESULT put_Value8(BSTR value) { return PutText(KxSurfaceTextureText::kValue8, value); }
  HRESULT get_Value9(BSTR* value) { return GetText(KxSurfaceTextureText::kValue9, value); }
  HRESULT put_Value9(BSTR value) { return PutText(KxSurfaceTextureText::kValue9, value); }
  HRESULT get_StandardValue0(BSTR* value) {
    return GetText(KxSurfaceTextureText::kStandardValue0, value);
  }
  HRESULT put_StandardValue0(BSTR value) {
    return PutText(KxSurfaceTextureText::kStandardValue0, value);
  }
  HRESULT get_StandardValue1(BSTR* value) {
    return GetText(KxSurfaceTextureText::kStandardValue1, value);
  }
  HRESULT put_StandardValue1(BSTR value) {
    return PutText(KxSurfaceTextureText::kStandardValue1, value);
  }
  HRESULT get_StandardValue2(BSTR* value) {
    return GetText(KxSurfaceTextureText::kStandardValue2, value);
  }
  HRESULT put_StandardValue2(BSTR value) {
    return PutText(KxSurfaceTextureText::kStandardValue2, value);
  }
  HRESULT get_StandardValue8(BSTR* value) {
    return GetText(KxSurfaceTextureText::kStandardValue8, value);
  }
  HRESULT put_StandardValue8(BSTR value) {
    return PutText(KxSurfaceTextureText::kStandardValue8, value);
  }
  HRESULT get_DirectionOfLay(LONG* direction);
  HRESULT put_DirectionOfLay(LONG direction);
  HRESULT get_ProfileDirection(LONG* direction);
  HRESULT put_ProfileDirection(LONG direction);
  HRESULT get_DraftingStandard(DraftingStandardEnum* standard);

 protected:
  virtual ~KxSurfaceTextureValues() = default;

  // The values as they stand; E_FAIL without them.
  virtual HRESULT ReadValues(DUxSurfTXTState& values) = 0;
  // Writes them, after the standard's clean-up when it is asked for.
  virtual HRESULT WriteValues(DUxSurfTXTState& values, bool cleanUp) = 0;
  // The standard's clean-up of values about to be written: only a made symbol has one.
  virtual HRESULT CleanUp(DUxSurfTXTState&) { return S_OK; }
  // Keeps changes that a member refuses to apply: only values in memory keep them.
  virtual void KeepRefused(const DUxSurfTXTState&) {}
  // The style whose standard decides the slots; E_FAIL without one.
  virtual HRESULT GetStyle(DUxSurfaceTextureStyleWrapper& style) = 0;

  // A made symbol's clean-up under standard 8: a symbol on which material is not to be removed
  // keeps none of the slots 2, 3, 6 and 10.
  static void ResetStandardFields(int standard, DUxSurfTXTState& values);

 private:
  HRESULT GetText(KxSurfaceTextureText text, BSTR* value);
  HRESULT PutText(KxSurfaceTextureText text, BSTR value);
  HRESULT GetFlag(bool DUxSurfTXTState::*flag, VARIANT_BOOL* value);
  HRESULT PutFlag(bool DUxSurfTXTState::*flag, VARIANT_BOOL value);
  // The direction of lay, or under standard 13 alone the profile direction.
  HRESULT GetCode(bool profile, LONG* value);
  HRESULT PutCode(int slot, bool profile, LONG value);
};
