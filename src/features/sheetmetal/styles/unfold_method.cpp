/*
 * Serves the model's unfold styles to COM clients as unfold method objects, together with the
 * collection that lists, adds and wraps them. Getters read the style node and turn its values into
 * API codes or texts. Setters check their arguments, fetch the node with the style operations of
 * the sheet-metal service, and leave the writing to those operations. Equation texts pass through
 * the symbol tables, one way on reading and the other on writing. Objects for listed, added and
 * copied styles come from one cache in the collection.
 */
#include "features/sheetmetal/styles/unfold_method.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "core/replace_all.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/private_factory.h"
#include "platform/atl/com_bstr.h"

namespace {

// Both views point at string literals, which live as long as the program. A view of a temporary
// string would dangle here.
struct Symbol {
  std::wstring_view model;
  std::wstring_view shown;
};

// The model writes equations with one-letter symbols, which clients see as tags.
constexpr Symbol kTags[] = {{L"\u03b2", L"<Angle>"},
                            {L"\u03bc", L"<Thickness>"},
                            {L"\u03c1", L"<Radius>"},
                            {L"\u03c0", L"<Pi>"}};
// The variable of a bounded equation is shown by name.
constexpr Symbol kNames[] = {
    {L"\u03b2", L"Angle"}, {L"\u03bc", L"Thickness"}, {L"\u03c1", L"Radius"}};

// Works on its own copy of the text. With `kTags`, "2*μ" becomes "2*<Thickness>". The order of the
// entries does not matter, because no shown text contains a symbol or another shown text of its
// table; a new entry must keep this so.
template <std::size_t kCount>
std::wstring Shown(std::wstring text, const Symbol (&symbols)[kCount]) {
  for (const Symbol& symbol : symbols) {
    KxReplaceAll(text, symbol.model, symbol.shown);
  }
  return text;
}

// The reverse of `Shown`, and it needs the same table: `kTags` for an equation, `kNames` for a
// variable. "<Radius>+<Thickness>" becomes "ρ+μ". A Greek symbol that the client wrote itself
// passes through unchanged.
template <std::size_t kCount>
std::wstring Stored(std::wstring text, const Symbol (&symbols)[kCount]) {
  for (const Symbol& symbol : symbols) {
    KxReplaceAll(text, symbol.shown, symbol.model);
  }
  return text;
}

// A null BSTR counts as an empty text, the usual COM reading, so both are refused alike.
bool IsGiven(BSTR text) {
  return text && SysStringLen(text) > 0;
}

// A text that a member needs, refused when empty, saying why of `argument`.
HRESULT RequireText(BSTR text, std::wstring_view argument) {
  KX_REQUIRE(IsGiven(text), KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  return S_OK;
}

// The lower bound is tested apart from the upper one because `SetEquation` takes an index past the
// end, while `GetEquation` and `DeleteEquation` go on to check the position against the count.
HRESULT RequireIndexFromOne(LONG index) {
  KX_REQUIRE(index >= 1,
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange, L"from 1"));
  return S_OK;
}

// An owned copy, independent of how long the caller keeps its BSTR.
std::wstring TextOf(BSTR text) {
  return std::wstring(BstrView(text));
}

}  // namespace

CKxUnfoldMethod::CKxUnfoldMethod(CKxUnfoldMethods& owner, MBxSheetMetalUnfoldStyle& style)
    : CKxPartStyle(owner, style) {}

// The cast holds because the constructor takes no other kind of owner.
CKxUnfoldMethods& CKxUnfoldMethod::Methods() const {
  return OwnerAs<CKxUnfoldMethods>();
}

// `Copy` wraps its new style here. Going through the collection puts the object in the shared
// cache instead of making a second one beside it.
HRESULT CKxUnfoldMethod::WrapStyle(RDxNode& style, REFIID iid, void** result) {
  return Methods().GetUnfoldMethodObject(&style, iid, result);
}

// `inDocument` picks the stricter lookup: the members that change this style pass true, `Copy` and
// `ExportBendTable` pass false. After a failure use neither out value, since `operations` may be
// set while `style` is null.
HRESULT CKxUnfoldMethod::GetUnfold(MBxSheetMetalUnfoldStyle*& style,
                                   IKxSheetMetalStyleOperations*& operations, bool inDocument) {
  RDxNode* node = nullptr;
  KX_TRY(inDocument ? RequireInDocument(node, operations) : GetStyle(node, operations));
  style = KxMetaCast<MBxSheetMetalUnfoldStyle>(node);
  return style ? S_OK : E_FAIL;
}

HRESULT CKxUnfoldMethod::put_Name(BSTR name) {
  KX_REQUIRE(IsGiven(name), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  // Giving a method the name it already has succeeds without a rename, but only after the lookup
  // above has passed.
  if (style->GetName() == BstrView(name)) {
    return S_OK;
  }
  return operations->RenameStyle(*style, TextOf(name));
}

HRESULT CKxUnfoldMethod::Copy(BSTR name, Style** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireText(name, L"name"));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, false));
  RDxNode* copy = nullptr;
  KX_TRY(operations->CopyStyle(*style, TextOf(name), copy));
  // A copy reported as made but without a node is still a failure; the next line dereferences it.
  KX_REQUIRE(copy, E_FAIL);
  return WrapStyle(*copy, KX_IID_AND_OUT(result));
}

HRESULT CKxUnfoldMethod::get_UnfoldMethodType(UnfoldMethodTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  // A code of 0 means that the model type has no API value. It becomes E_NOTIMPL, so that 0 is not
  // handed out as an enum value.
  const LONG code = KxUnfoldTypeCodes().CodeOf(static_cast<LONG>(style->GetType()));
  KX_REQUIRE(code, E_NOTIMPL);
  return KxGetValue(static_cast<UnfoldMethodTypeEnum>(code), type);
}

HRESULT CKxUnfoldMethod::get_KFactor(BSTR* factor) {
  KX_CLEAR_OUT(factor);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  return GetText(style->GetValues().kFactor, factor);
}

// The factor travels as text, not as a number. Only emptiness is tested here; judging the
// expression is left to the operation, whose result is returned as it is.
HRESULT CKxUnfoldMethod::put_KFactor(BSTR factor) {
  KX_TRY(RequireText(factor, L"KFactor"));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  return operations->SetKFactor(*style, TextOf(factor));
}

HRESULT CKxUnfoldMethod::get_SplineFactor(BSTR* factor) {
  KX_CLEAR_OUT(factor);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  return GetText(style->GetValues().splineFactor, factor);
}

// An empty text is refused before the style is looked up, so that error wins when both would fail.
HRESULT CKxUnfoldMethod::put_SplineFactor(BSTR factor) {
  KX_TRY(RequireText(factor, L"SplineFactor"));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  return operations->SetSplineFactor(*style, TextOf(factor));
}

HRESULT CKxUnfoldMethod::ExportBendTable(BSTR fileName) {
  KX_TRY(RequireText(fileName, L"fileName"));
  UnfoldMethodTypeEnum type = {};
  KX_TRY(get_UnfoldMethodType(&type));
  // The type comes from the getter, so this compares API codes, and a model type without a code
  // has already failed with E_NOTIMPL. A linear method stops here with E_FAIL, before the
  // operations are fetched.
  KX_REQUIRE(type == kBendTableUnfoldMethod, E_FAIL);
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, false));
  // The writer answers only yes or no, so a failed export is a plain E_FAIL without a reason.
  return operations->WriteBendTable(*style, TextOf(fileName)) ? S_OK : E_FAIL;
}

HRESULT CKxUnfoldMethod::get_BendAngleType(BendAngleTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  const MBxUnfoldStyleValues& values = style->GetValues();
  // Custom equations and bend tables keep their angle choice in separate fields, so the style type
  // decides which one counts. Other types, linear among them, answer `kUnspecifiedBendAngle`.
  switch (style->GetType()) {
    case MBxUnfoldStyleType::kCustomEquation:
      return KxGetValue(values.customEquationOuterAngle ? kOuterBendAngle : kInnerBendAngle, type);
    case MBxUnfoldStyleType::kBendTable:
      return KxGetValue(values.outerAngle ? kOuterBendAngle : kInnerBendAngle, type);
    default:
      return KxGetValue(kUnspecifiedBendAngle, type);
  }
}

HRESULT CKxUnfoldMethod::put_BendAngleType(BendAngleTypeEnum type) {
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  BendAngleTypeEnum current = {};
  KX_TRY(get_BendAngleType(&current));
  // A linear method accepts any angle type and ignores it: setting `kOuterBendAngle` returns S_OK,
  // and the getter still answers `kUnspecifiedBendAngle`.
  if (current == type || style->GetType() == MBxUnfoldStyleType::kLinear) {
    return S_OK;
  }
  return operations->SetBendAngleType(*style, type);
}

HRESULT CKxUnfoldMethod::get_EquationCount(LONG* count) {
  KX_CLEAR_OUT(count);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  // Equations count only while the style is of the custom equation type. The members that take an
  // index measure it against this 0, not against the stored list.
  if (style->GetType() != MBxUnfoldStyleType::kCustomEquation) {
    return KxGetValue(0, count);
  }
  return KxGetValue(static_cast<LONG>(style->GetValues().equations.size()), count);
}

HRESULT CKxUnfoldMethod::get_EquationType(UnfoldEquationTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const auto* style = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(style, KxFailGone());
  const LONG code = KxEquationTypeCodes().CodeOf(style->GetValues().customEquationType);
  KX_REQUIRE(code, E_NOTIMPL);
  return KxGetValue(static_cast<UnfoldEquationTypeEnum>(code), type);
}

HRESULT CKxUnfoldMethod::DeleteEquation(LONG index) {
  KX_TRY(RequireIndexFromOne(index));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  LONG count = 0;
  // Whatever the reason, a failed count is reported as E_FAIL.
  KX_REQUIRE(SUCCEEDED(get_EquationCount(&count)), E_FAIL);
  KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(count), L"index"));
  KX_REQUIRE(style->GetType() == MBxUnfoldStyleType::kCustomEquation, E_FAIL);
  // Clients count from 1 and the model from 0: index 3 deletes the equation at place 2.
  return operations->DeleteEquation(*style, index - 1);
}

// Everything is prepared in locals, and the out values are written only after the last step that
// can fail. The caller thus gets all six values or a failure with nothing to free.
HRESULT CKxUnfoldMethod::GetEquation(LONG index, BSTR* equation, BSTR* firstNumber,
                                     EquationOperatorEnum* firstOperator, BSTR* variable,
                                     BSTR* lastNumber, EquationOperatorEnum* lastOperator) {
  KX_TRY(KxClearOuts(equation, firstNumber, firstOperator, variable, lastNumber, lastOperator));
  KX_TRY(RequireIndexFromOne(index));
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(get_EquationCount(&count)), E_FAIL);
  KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(count), L"index"));
  // The node needs no null test, because the count above fails when it is gone. A count above 0
  // also means that the style has the custom equation type. Index 1 reads `equations[0]`.
  const MBxBoundedEquation stored =
      NodeAs<MBxSheetMetalUnfoldStyle>()->GetValues().equations[index - 1];
  // The operators first, so that a failure hands out nothing.
  const LONG first = KxEquationOperatorCodes().CodeOf(stored.firstOperator);
  const LONG last = KxEquationOperatorCodes().CodeOf(stored.lastOperator);
  // 0 stands for an operator without an API code, so both must be nonzero.
  KX_REQUIRE(first && last, E_FAIL);
  CComBSTR texts[4] = {CComBSTR(Shown(stored.equation, kTags)), CComBSTR(stored.firstNumber),
                       CComBSTR(Shown(stored.variable, kNames)), CComBSTR(stored.lastNumber)};
  // A null string here is a failed allocation. Testing all four before the first `Detach` leaves
  // every string to its CComBSTR, which frees it on the early return.
  for (const CComBSTR& text : texts) {
    KX_REQUIRE(text.m_str, E_OUTOFMEMORY);
  }
  *equation = texts[0].Detach();
  *firstNumber = texts[1].Detach();
  *variable = texts[2].Detach();
  *lastNumber = texts[3].Detach();
  *firstOperator = static_cast<EquationOperatorEnum>(first);
  *lastOperator = static_cast<EquationOperatorEnum>(last);
  return S_OK;
}

// Replaces the equation at `index`, or adds one when the index is past the end, so a client can
// append without knowing the exact count.
HRESULT CKxUnfoldMethod::SetEquation(LONG index, UnfoldEquationTypeEnum equationType, BSTR equation,
                                     BSTR firstNumber, EquationOperatorEnum firstOperator,
                                     BSTR variable, BSTR lastNumber,
                                     EquationOperatorEnum lastOperator) {
  LONG model = 0;
  KX_TRY(RequireIndexFromOne(index));
  // `model` only receives the result of the lookup and is not used afterwards. These calls test
  // that the code is known; the operation is given the client's own codes.
  KX_REQUIRE(KxEquationOperatorCodes().ModelOf(firstOperator, model),
             KxRefuseArgument(E_INVALIDARG, L"firstOperator", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(KxEquationOperatorCodes().ModelOf(lastOperator, model),
             KxRefuseArgument(E_INVALIDARG, L"lastOperator", KxArgumentFault::kUnknownCode));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetUnfold(style, operations, true));
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(get_EquationCount(&count)), E_FAIL);
  // Every argument is tested before anything is written.
  KX_REQUIRE(KxEquationTypeCodes().ModelOf(equationType, model),
             KxRefuseArgument(E_INVALIDARG, L"equationType", KxArgumentFault::kUnknownCode));
  KX_TRY(RequireText(equation, L"equation"));
  KX_TRY(RequireText(firstNumber, L"firstNumber"));
  KX_TRY(RequireText(variable, L"variable"));
  KX_TRY(RequireText(lastNumber, L"lastNumber"));
  const bool replace = index <= count;
  // With three equations, index 2 replaces place 1. Index 4 or 9 does not replace and passes place
  // 2, that of the last equation. With no equations, index 1 passes place -1.
  const LONG place = replace ? index - 1 : count - 1;
  // Only the equation and the variable hold symbols to translate. The two bounds go on as the
  // client wrote them.
  const KxBoundedEquation given = {.equation = Stored(TextOf(equation), kTags),
                                   .firstNumber = TextOf(firstNumber),
                                   .firstOperator = firstOperator,
                                   .variable = Stored(TextOf(variable), kNames),
                                   .lastNumber = TextOf(lastNumber),
                                   .lastOperator = lastOperator};
  return operations->SetEquation(*style, replace, place, equationType, given);
}

// The collection.

CKxUnfoldMethods::CKxUnfoldMethods(CSheetMetalPvtFactory& owner) : KxStyleCollection(&owner) {}

// Asks for the styles with the same flag as `BeginAdd`, so a new name is compared with the very
// styles that the collection lists.
HRESULT CKxUnfoldMethods::ListItems(Entries& styles) {
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  styles = service->Styles().GetUnfoldStyles(false);
  return S_OK;
}

HRESULT CKxUnfoldMethods::WrapItem(MBxSheetMetalUnfoldStyle* const& style, UnfoldMethod** result) {
  return GetUnfoldMethodObject(style, KX_IID_AND_OUT(result));
}

HRESULT CKxUnfoldMethods::BeginAdd(BSTR name, IKxSheetMetalStyleOperations*& operations) {
  KX_TRY(RequireText(name, L"name"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  operations = &service->Styles();
  // A linear search through the styles; the first one with this name ends the add before anything
  // is created.
  for (const MBxSheetMetalUnfoldStyle* style : operations->GetUnfoldStyles(false)) {
    KX_REQUIRE(style->GetName() != BstrView(name),
               KxFailBecause(E_FAIL, L"name is the name of another unfold method"));
  }
  return S_OK;
}

HRESULT CKxUnfoldMethods::WrapAdded(MBxSheetMetalUnfoldStyle* style, UnfoldMethod** result) {
  // An add that succeeds but gives no style ends as E_INVALIDARG.
  KX_REQUIRE(style, E_INVALIDARG);
  return GetUnfoldMethodObject(style, KX_IID_AND_OUT(result));
}

// The checks run in a fixed order: a null `kFactor`, then the name, then an empty `kFactor`. With
// a taken name, a null factor gives E_INVALIDARG, but an empty one gives E_FAIL for the name.
HRESULT CKxUnfoldMethods::AddLinearUnfoldMethod(BSTR name, BSTR kFactor, UnfoldMethod** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(kFactor, KxRefuseArgument(E_INVALIDARG, L"kFactor", KxArgumentFault::kNotGiven));
  IKxSheetMetalStyleOperations* operations = nullptr;
  // A name that is taken fails before an empty text is refused.
  KX_TRY(BeginAdd(name, operations));
  KX_TRY(RequireText(kFactor, L"kFactor"));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  KX_TRY(operations->AddLinearUnfoldStyle(TextOf(name), TextOf(kFactor), style));
  return WrapAdded(style, result);
}

// Keeps the order of checks of the linear add, with `fileName` in place of the factor.
HRESULT CKxUnfoldMethods::AddBendTableUnfoldMethod(BSTR name, BSTR fileName,
                                                   UnfoldMethod** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(fileName, KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kNotGiven));
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(BeginAdd(name, operations));
  KX_TRY(RequireText(fileName, L"fileName"));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  KX_TRY(operations->AddBendTableUnfoldStyle(TextOf(name), TextOf(fileName), style));
  return WrapAdded(style, result);
}

// Takes no equations; clients supply them afterwards through `SetEquation` on the object returned.
HRESULT CKxUnfoldMethods::AddCustomEquationUnfoldMethod(BSTR name, UnfoldMethod** result) {
  KX_CLEAR_OUT(result);
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(BeginAdd(name, operations));
  MBxSheetMetalUnfoldStyle* style = nullptr;
  KX_TRY(operations->AddCustomEquationUnfoldStyle(TextOf(name), style));
  return WrapAdded(style, result);
}

HRESULT CKxUnfoldMethods::GetUnfoldMethodObject(RSeIDed* style, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(style, E_INVALIDARG);
  auto* unfold = KxMetaCast<MBxSheetMetalUnfoldStyle>(style);
  KX_REQUIRE(unfold, E_FAIL);
  // The cache is keyed by a reference to the style, and an object is made only when the style has
  // none yet. Wrapping a style elsewhere would break the rule of one object for one method.
  return KxHandOut(methods_.GetOrCreate(RSeFatTransactedRef(unfold), *this, *unfold), iid, result);
}
