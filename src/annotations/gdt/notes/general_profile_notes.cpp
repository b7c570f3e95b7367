#include "annotations/gdt/notes/general_profile_notes.h"

#include <string>

#include "annosvc/general_note_util.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/gdt/notes/general_profile_note_definitions.h"
#include "annotations/notes/general_note_builder.h"
#include "annotations/notes/general_notes.h"
#include "annotations/notes/note_symbols.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/text_escape.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_variant.h"

namespace {

// A profile of a surface, among the geometric characteristics.
constexpr LONG kSurfaceProfileCharacteristic = 16;

// The text of a new note: the client's with its markup escaped, or else the default one. A
// backslash before "Q" or "q" marks where the profile's value stands; it stands in front where
// nothing marks it.
std::wstring ProfileNoteText(const BSTR given) {
  std::wstring escaped;
  TXTxBaseUtil::EscapeSpecialChars(given ? given : L"", escaped);
  if (escaped.empty()) {
    escaped = UCx3daGeneralNoteUtil::DefaultGeneralProfileNoteString();
  }
  std::wstring text;
  text.reserve(escaped.size());
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    const bool marks = escaped[at] == L'\\' && at + 1 < escaped.size() &&
                       (escaped[at + 1] == L'Q' || escaped[at + 1] == L'q');
    if (marks) {
      text += Kx3daUtil::kDimensionValueTag;
      ++at;
    } else {
      text += escaped[at];
    }
  }
  return Kx3daUtil::PlaceDimensionValueTag(std::move(text), true, false);
}

// Whether the symbol's definition is a frame whose first row tolerates the profile of every
// surface; E_INVALIDARG for a frame without rows.
HRESULT IsProfileFrame(IDispatch* symbol, bool& profile) {
  profile = false;
  const CComQIPtr<ModelFeatureControlFrameDefinition> frame(symbol);
  if (!frame) {
    return S_OK;
  }
  CComPtr<ModelFeatureControlFrameRows> rows;
  KX_TRY(frame->get_Rows(&rows));
  KX_REQUIRE(rows, E_FAIL);
  LONG count = 0;
  KX_TRY(rows->get_Count(&count));
  KX_REQUIRE(count > 0, E_INVALIDARG);
  CComPtr<ModelFeatureControlFrameRow> first;
  KX_TRY(rows->get_Item(1, &first));
  KX_REQUIRE(first, E_FAIL);
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(first->get_GeneralProfileOfSurface(&flag));
  profile = flag != VARIANT_FALSE;
  return S_OK;
}

// Whether one of the definition's frames tolerates the profile of every surface: E_INVALIDARG
// for a definition without symbols, or without such a frame.
HRESULT CheckProfileFrame(ModelGeneralProfileNoteDefinition& definition) {
  CComPtr<GeneralNoteSymbolDefinitions> symbols;
  KX_TRY(definition.get_Symbols(&symbols));
  KX_REQUIRE(symbols, E_FAIL);
  LONG count = 0;
  KX_TRY(symbols->get_Count(&count));
  KX_REQUIRE(count >= 0, E_FAIL);
  KX_REQUIRE(count > 0, E_INVALIDARG);
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<GeneralNoteSymbolDefinition> symbol;
    KX_TRY(symbols->get_Item(index, &symbol));
    KX_REQUIRE(symbol, E_FAIL);
    CComPtr<IDispatch> held;
    KX_TRY(symbol->get_Definition(&held));
    KX_REQUIRE(held, E_FAIL);
    bool profile = false;
    KX_TRY(IsProfileFrame(held, profile));
    if (profile) {
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

}  // namespace

HRESULT CKxModelGeneralProfileNotes::Add(ModelGeneralProfileNoteDefinition* definition,
                                         ModelGeneralProfileNote** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_TRY(CheckProfileFrame(*definition));
  return KxAddGeneralNote(Hub(), *definition, KX_IID_AND_OUT(result));
}

// A note on the screen, whose one symbol is a new frame of a surface profile.
HRESULT CKxModelGeneralProfileNotes::CreateDefinition(BSTR text, VARIANT screenPosition,
                                                      ModelGeneralProfileNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelGeneralProfileNoteDefinition> definition =
      KxNew<CKxTransientModelGeneralProfileNoteDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->SetScreenNoteAt(screenPosition, L"screenPosition"));
  const CComPtr<CKxTransientModelAnnotationText> noteText = definition->Text();
  KX_REQUIRE(noteText, E_OUTOFMEMORY);
  CComBSTR formatted;
  KX_TRY(CopyToBstr(ProfileNoteText(text), &formatted));
  KX_TRY(noteText->put_FormattedText(formatted));
  const CComPtr<CKxTransientGeneralNoteSymbolDefinitions> symbols = definition->Symbols();
  KX_REQUIRE(symbols, E_FAIL);
  CComPtr<ModelFeatureControlFrameDefinition> frame;
  KX_TRY(CreateFeatureControlFrameDefinition(&frame));
  KX_REQUIRE(frame, E_FAIL);
  CComPtr<GeneralNoteSymbolDefinition> entry;
  KX_TRY(symbols->Add(frame, CComVariant(), CComVariant(), &entry));
  return KxHandOut(definition, result);
}

HRESULT CKxModelGeneralProfileNotes::CreateSurfaceTextureSymbolDefinition(
    ModelSurfaceTextureSymbolDefinition** result) {
  return KxCreateNoteSurfaceTextureDefinition(Factory(), result);
}

// A frame for a note's text with one row: the profile of every surface, to the document's
// default tolerance.
HRESULT CKxModelGeneralProfileNotes::CreateFeatureControlFrameDefinition(
    ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ModelFeatureControlFrameDefinition> frame;
  KX_TRY(KxCreateNoteFrameDefinition(Factory(), &frame));
  CComPtr<ModelFeatureControlFrameRows> rows;
  KX_TRY(frame->get_Rows(&rows));
  KX_REQUIRE(rows, E_FAIL);
  RDxComplexTemplate* scene = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, scene));
  KX_REQUIRE(scene, E_FAIL);
  CComVariant notGiven;
  notGiven.vt = VT_ERROR;
  notGiven.scode = DISP_E_PARAMNOTFOUND;
  CComPtr<ModelFeatureControlFrameRow> row;
  KX_TRY(rows->Add(kSurfaceProfileCharacteristic,
                   UCx3daGeneralNoteUtil::DefaultGeneralProfileNoteTolerance(*scene), kNoGdtSymbol,
                   kNoGdtSymbol, notGiven, &row));
  KX_REQUIRE(row, E_FAIL);
  KX_TRY(row->put_GeneralProfileOfSurface(VARIANT_TRUE));
  return KxHandOut(frame, result);
}
