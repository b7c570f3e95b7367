/*
 * Gives clients the properties of an annotation's text on top of two operations, ReadState and
 * WriteState, which carry the whole string state. Getters ask for the state and pick out what they
 * need; setters go through Edit, which reads the state, changes it and writes it back, so that the
 * other fields are carried along. Client codes and host values are matched by small tables of
 * pairs. The free functions copy the values of one text to another and turn formatted text with
 * value tags into plain text.
 */
#include "annotations/core/text/annotation_text.h"

#include <array>
#include <utility>

#include "annomodel/value_tags.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "idl/color.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_util.h"
#include "parameters/units/unit_scope.h"
#include "platform/atl/com_bstr.h"

namespace {

// Each pair holds the client's code, then the host's value: a left-aligned text is stored as 0, a
// centered one as 1 and a right-aligned one as 2.
constexpr KxCodePair kHorizontalJustifications[] = {
    {kAlignTextCenter, 1}, {kAlignTextLeft, 0}, {kAlignTextRight, 2}};
constexpr KxCodePair kVerticalJustifications[] = {
    {kAlignTextMiddle, 1}, {kAlignTextUpper, 0}, {kAlignTextLower, 2}};
// Reading, the host's 0 and 1 both stand for the second code.
constexpr KxCodePair kLineSpacingTypes[] = {
    {kExactTextLineSpacing, 2}, {kSingleTextLineSpacing, 1}, {kSingleTextLineSpacing, 0}};
// Upper is 2 and lower 0 here, the reverse of kVerticalJustifications, so the two tables cannot
// stand in for each other although they share the client's codes.
constexpr KxCodePair kFractionAlignments[] = {
    {kAlignTextMiddle, 1}, {kAlignTextUpper, 2}, {kAlignTextLower, 0}};

// The first pair with the code wins, so the order of a table matters where a code stands twice:
// kSingleTextLineSpacing is written as 1 because that pair comes before the one with 0.
template <std::size_t kCount>
bool ValueOfCode(const KxCodePair (&pairs)[kCount], LONG code, int& value) {
  for (const KxCodePair& pair : pairs) {
    if (pair.code == code) {
      value = pair.value;
      return true;
    }
  }
  return false;
}

// The way back, also by first match. A line spacing type of 0 passes the first two pairs and gives
// kSingleTextLineSpacing from the third; a value in no pair leaves the code untouched.
template <std::size_t kCount>
bool CodeOfValue(const KxCodePair (&pairs)[kCount], int value, LONG& code) {
  for (const KxCodePair& pair : pairs) {
    if (pair.value == value) {
      code = pair.code;
      return true;
    }
  }
  return false;
}

}  // namespace

// The change works on a local copy. When it returns a failure, WriteState is not reached and the
// text stays as it was, so a change may refuse its argument at any point.
template <class Change>
HRESULT KxAnnotationTextBase::Edit(Change change) {
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  KX_TRY(change(state));
  return WriteState(state);
}

// The member pointer names the field to read, so that the properties with a code share one path
// and differ only in table and field.
template <std::size_t kCount, class Code>
HRESULT KxAnnotationTextBase::GetCode(const KxCodePair (&pairs)[kCount],
                                      int DUx3daStringState::*field, Code* code) {
  KX_CLEAR_OUT(code);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  // A host's value that clients have no code for is no value of theirs to make up.
  LONG known = 0;
  // A stored horizontal justification of 3, for instance, matches no pair and gives E_UNEXPECTED.
  // The client's variable is assigned only after a match.
  KX_REQUIRE(CodeOfValue(pairs, state.*field, known), E_UNEXPECTED);
  *code = static_cast<Code>(known);
  return S_OK;
}

template <std::size_t kCount>
HRESULT KxAnnotationTextBase::PutCode(const KxCodePair (&pairs)[kCount],
                                      int DUx3daStringState::*field, LONG code,
                                      std::wstring_view property) {
  // A text that is gone answers so before its value is judged.
  return Edit([&](DUx3daStringState& state) {
    int value = 0;
    KX_REQUIRE(ValueOfCode(pairs, code, value),
               KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kUnknownCode));
    state.*field = value;
    return S_OK;
  });
}

HRESULT KxAnnotationTextBase::GetNumber(double DUx3daStringState::*field, double* value) {
  KX_CLEAR_OUT(value);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  return KxGetValue(state.*field, value);
}

// Takes the number as it comes. Setters with a limit check it before they call this, so a refused
// number is answered without reading the text.
HRESULT KxAnnotationTextBase::PutNumber(double DUx3daStringState::*field, double value) {
  return Edit([&](DUx3daStringState& state) {
    state.*field = value;
    return S_OK;
  });
}

HRESULT KxAnnotationTextBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

// A text drawn in its layer's colour, or in the one that the host chooses, says so.
HRESULT KxAnnotationTextBase::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  const auto& [red, green, blue, alpha] = state.color;
  const GKxColor record{red, green, blue, alpha};
  // The layer flag is tested first: a text that follows its layer is told as inherited even if its
  // stored color equals specialColor2. Only without the flag does that color mean automatic.
  const ColorSourceTypeEnum source = state.colorByLayer                  ? kInheritedColorSource
                                     : record == GKxColor::specialColor2 ? kAutomaticColorSource
                                                                         : kExplicitColorSource;
  return KxCreate<CKxColor>(result, record, source);
}

// The host's own colour stands for itself; a colour of the layer is kept with the flag. An
// explicit colour that the text has already makes no edit.
HRESULT KxAnnotationTextBase::put_Color(Color* color) {
  KX_REQUIRE(color, KxRefuseArgument(E_INVALIDARG, L"Color", KxArgumentFault::kNotGiven));
  ColorSourceTypeEnum source{};
  KX_TRY(color->get_ColorSourceType(&source));
  // A text has no background to take its colour from.
  KX_REQUIRE(source == kExplicitColorSource || source == kAutomaticColorSource ||
                 source == kInheritedColorSource,
             KxRefuseArgument(E_INVALIDARG, L"Color", KxArgumentFault::kWrongKind,
                              L"explicit, automatic or of its layer"));
  GKxColor record = GKxColor::specialColor2;
  // For an automatic source the client's components are not read and the host's special color
  // stays. An inherited color does have its components read, and they are stored beside the flag.
  if (source != kAutomaticColorSource) {
    KX_TRY(KxReadColor(color, record));
  }
  // Red, green, blue, opacity is the order in which get_Color takes the state's color apart;
  // another order would swap channels and spoil the comparison below.
  const std::array<float, 4> written = {record.red, record.green, record.blue, record.opacity};
  const bool byLayer = source == kInheritedColorSource;
  DUx3daStringState now;
  KX_TRY(ReadState(now));
  // Both parts must agree, since the same components mean something else with the layer flag than
  // without it. The floats are compared exactly, so the slightest difference counts as an edit.
  if (now.color == written && now.colorByLayer == byLayer) {
    return S_OK;
  }
  // Edit reads the state once more, so the color is put into that reading and not into the one
  // compared above.
  return Edit([&](DUx3daStringState& state) {
    state.color = written;
    state.colorByLayer = byLayer;
    return S_OK;
  });
}

HRESULT KxAnnotationTextBase::get_TextAttribute(BSTR* attribute) {
  KX_CLEAR_OUT(attribute);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  return CopyToBstr(state.attribute, attribute);
}

HRESULT KxAnnotationTextBase::put_TextAttribute(BSTR attribute) {
  // By COM convention a null BSTR stands for an empty string, but here it counts as an argument
  // not given.
  KX_REQUIRE(attribute,
             KxRefuseArgument(E_INVALIDARG, L"TextAttribute", KxArgumentFault::kNotGiven));
  return Edit([&](DUx3daStringState& state) {
    state.attribute = BstrView(attribute);
    return S_OK;
  });
}

HRESULT KxAnnotationTextBase::get_FormattedText(BSTR* text) {
  KX_CLEAR_OUT(text);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  return CopyToBstr(state.formattedText, text);
}

HRESULT KxAnnotationTextBase::put_FormattedText(BSTR text) {
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"FormattedText", KxArgumentFault::kNotGiven));
  // The string is stored as given, value tags included; resolving the tags is left to
  // KxPlainAnnotationText.
  return Edit([&](DUx3daStringState& state) {
    state.formattedText = BstrView(text);
    return S_OK;
  });
}

HRESULT KxAnnotationTextBase::get_HorizontalJustification(HorizontalTextAlignmentEnum* value) {
  return GetCode(kHorizontalJustifications, &DUx3daStringState::horizontalJustification, value);
}

HRESULT KxAnnotationTextBase::put_HorizontalJustification(HorizontalTextAlignmentEnum value) {
  return PutCode(kHorizontalJustifications, &DUx3daStringState::horizontalJustification, value,
                 L"HorizontalJustification");
}

HRESULT KxAnnotationTextBase::get_VerticalJustification(VerticalTextAlignmentEnum* value) {
  return GetCode(kVerticalJustifications, &DUx3daStringState::verticalJustification, value);
}

HRESULT KxAnnotationTextBase::put_VerticalJustification(VerticalTextAlignmentEnum value) {
  return PutCode(kVerticalJustifications, &DUx3daStringState::verticalJustification, value,
                 L"VerticalJustification");
}

HRESULT KxAnnotationTextBase::get_LineSpacing(double* value) {
  return GetNumber(&DUx3daStringState::lineSpacing, value);
}

HRESULT KxAnnotationTextBase::put_LineSpacing(double spacing) {
  // Written as a test for above 0, so that NaN is refused along with 0 and negative numbers. The
  // error code is asked of RefusedLineSpacing and not fixed here.
  KX_REQUIRE(spacing > 0, KxRefuseArgument(RefusedLineSpacing(), L"LineSpacing",
                                           KxArgumentFault::kOutOfRange, L"above 0"));
  return PutNumber(&DUx3daStringState::lineSpacing, spacing);
}

HRESULT KxAnnotationTextBase::get_LineSpacingType(TextLineSpacingTypeEnum* value) {
  return GetCode(kLineSpacingTypes, &DUx3daStringState::lineSpacingType, value);
}

HRESULT KxAnnotationTextBase::put_LineSpacingType(TextLineSpacingTypeEnum value) {
  return PutCode(kLineSpacingTypes, &DUx3daStringState::lineSpacingType, value, L"LineSpacingType");
}

HRESULT KxAnnotationTextBase::get_TextFactor1(double* value) {
  return GetNumber(&DUx3daStringState::factor1, value);
}

// Written on the string itself, so that it reads back.
HRESULT KxAnnotationTextBase::put_TextFactor1(double factor) {
  KX_REQUIRE(factor > 0, KxRefuseArgument(E_INVALIDARG, L"TextFactor1",
                                          KxArgumentFault::kOutOfRange, L"above 0"));
  return PutNumber(&DUx3daStringState::factor1, factor);
}

HRESULT KxAnnotationTextBase::get_TextFactor2(double* value) {
  return GetNumber(&DUx3daStringState::factor2, value);
}

HRESULT KxAnnotationTextBase::put_TextFactor2(double factor) {
  return PutNumber(&DUx3daStringState::factor2, factor);
}

HRESULT KxAnnotationTextBase::get_FractionStackAlignment(VerticalTextAlignmentEnum* value) {
  return GetCode(kFractionAlignments, &DUx3daStringState::fractionFormat, value);
}

// The alignment that the text has already makes no edit.
HRESULT KxAnnotationTextBase::put_FractionStackAlignment(VerticalTextAlignmentEnum value) {
  // The present alignment is read through the getter, in client codes. With a stored
  // fractionFormat of 2, putting kAlignTextUpper returns here without a write. If the getter
  // fails, so does the put, and nothing is changed.
  VerticalTextAlignmentEnum current{};
  KX_TRY(get_FractionStackAlignment(&current));
  if (current == value) {
    return S_OK;
  }
  return PutCode(kFractionAlignments, &DUx3daStringState::fractionFormat, value,
                 L"FractionStackAlignment");
}

// The plain text and the position are no text values, and the box is the note's own.
HRESULT KxCopyAnnotationText(KxAnnotationTextBase& source, KxAnnotationTextBase& target) {
  // The target's own state is the base of the write, so fields that KxCopyTextValues passes over
  // keep the target's values. Both reads come before the single write; if either fails, the target
  // is unchanged.
  DUx3daStringState from;
  DUx3daStringState to;
  KX_TRY(source.ReadState(from));
  KX_TRY(target.ReadState(to));
  KxCopyTextValues(from, to);
  return target.WriteState(to);
}

// This list defines what counts as a text value: a field added to DUx3daStringState is copied only
// once it is named here too. The color and its layer flag belong together, since either alone
// could change the color's source.
void KxCopyTextValues(const DUx3daStringState& from, DUx3daStringState& to) {
  to.color = from.color;
  to.colorByLayer = from.colorByLayer;
  to.attribute = from.attribute;
  to.formattedText = from.formattedText;
  to.horizontalJustification = from.horizontalJustification;
  to.verticalJustification = from.verticalJustification;
  to.fractionFormat = from.fractionFormat;
  to.lineSpacingType = from.lineSpacingType;
  to.lineSpacing = from.lineSpacing;
  to.factor1 = from.factor1;
  to.factor2 = from.factor2;
}

// Plain pieces pass through, and the text of each value tag is looked up as a parameter's name and
// replaced by that parameter's value, displayed by its unit type. A piece "Depth " before a tag
// thus gives "Depth " and then the value. One tag that cannot be resolved fails the whole text.
HRESULT KxPlainAnnotationText(CCalvoraPvtFactory& factory, const std::wstring& formatted,
                              std::wstring& plain) {
  plain.clear();
  KxUnitScope scope;
  // Opened before the loop, because it supplies both the fragment in which parameters are sought
  // and the context in which their values are displayed.
  KX_TRY(scope.Open(&factory));
  // Gathered aside, so that a tag failing halfway leaves the caller's string empty and not cut
  // short.
  std::wstring text;
  for (const DUx3daTextPiece& piece : DUx3daSplitValueTags(formatted)) {
    if (!piece.isValue) {
      text += piece.text;
      continue;
    }
    // Asked only when a value turns up, so a text without tags needs no fragment.
    KX_REQUIRE(scope.Fragment(), E_FAIL);
    // A name that is not found and a parameter that is no RDxReal end in the same refusal, which
    // quotes the tag's text.
    const auto* parameter =
        KxMetaCast<RDxReal>(RDxParamUtil::FindParameter(*scope.Fragment(), piece.text));
    KX_REQUIRE(parameter, KxFailBecause(E_FAIL, L"its tag of \"" + std::wstring(piece.text) +
                                                    L"\" names no numeric parameter"));
    const auto value = RDxUnitUtil::ConvertAndDisplayDouble(
        scope.Context(), parameter->GetUnitType(), parameter->GetValue());
    KX_REQUIRE(value, E_FAIL);
    text += *value;
  }
  plain = std::move(text);
  return S_OK;
}
