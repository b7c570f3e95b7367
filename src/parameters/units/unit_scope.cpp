/*
 * Reads unit arguments, evaluates expressions and formats values, in a document's units or,
 * without a document, in the fixed ones. Open comes first: it fills the context and fragment that
 * the other methods pass to the host, and the flag by which Knows admits units that follow a
 * document. ReadUnit splits an argument into a text or a code, and the code then becomes a text,
 * through UCxUnitUtil for evaluation and through KxLoadUnitText for formatting. Evaluation leaves
 * a mismatch of measures in KxEvaluation for the caller to judge.
 */
#include "parameters/units/unit_scope.h"

#include <cmath>
#include <limits>

#include "annosvc/unit_util.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "parameters/units/unit_codes.h"

namespace {

// The decimals that make fifteen digits in all.
int FullPrecision(double displayed, const RDxUnitDisplaySettings& settings) {
  constexpr int kDigits = std::numeric_limits<double>::digits10;
  constexpr double kBeyondWholeNumbers = 2147483646.0;

  const double magnitude = std::abs(displayed);
  // Written as a negation so that NaN, which compares false, takes this branch too and never
  // reaches the logarithm. Scientific notation has one digit before the point, so 14 decimals make
  // fifteen digits.
  if (!(magnitude < kBeyondWholeNumbers) || settings.UsesScientificNotation(magnitude)) {
    return kDigits - 1;
  }
  // 123.4 has a logarithm of about 2.09, cut to 2, which leaves 15 - 1 - 2 = 12 decimals beside
  // its three whole digits. Below 1 the zero before the point does not count, and testing for that
  // first keeps zero out of the logarithm.
  return magnitude < 1 ? kDigits : kDigits - 1 - static_cast<int>(std::log10(magnitude));
}

HRESULT RefuseUnitText(std::wstring_view argument) {
  return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kUnknownCode,
                          L"no unit has that name");
}

// A code of no unit; kCompoundUnit is the code of every unit that has none of its own, so it names
// none either.
HRESULT RefuseUnitCode(UnitsTypeEnum type, std::wstring_view argument) {
  return type == kCompoundUnit
             ? KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                                L"kCompoundUnit stands for every unit that has no code of its own, "
                                L"and names none: give the unit as a text")
             : KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kUnknownCode);
}

// The units that follow a document's settings have no meaning without one.
HRESULT RefuseDocumentUnit(std::wstring_view argument) {
  return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kUnknownCode,
                          L"a unit of a document's, where there is none");
}

// A value that no number of the unit holds, as 1e308 cm in millimetres, or one that is no number
// at all, as NaN from JScript.
HRESULT RefuseUndisplayed(double value) {
  // NaN is told apart first, because calling it out of range would mislead the client.
  const HRESULT refused = std::isnan(value)
                              ? KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotFinite)
                              : KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kOutOfRange,
                                                 L"finite in the document's units");
  return KxTellRefusedValue(refused, CComVariant(value));
}

}  // namespace

HRESULT KxEvaluation::RequireFit(std::wstring_view expression) const {
  if (Fits()) {
    return S_OK;
  }
  return KxRefuseArgument(E_FAIL, expression, KxArgumentFault::kNotExpression,
                          L"it is " + RDxUnitUtil::MeasureWords(result.unit.BaseType()) +
                              L", where " + unit.Text() + L" measures " +
                              RDxUnitUtil::MeasureWords(unit.BaseType()));
}

HRESULT KxUnitScope::Open(CCalvoraPvtFactory* factory) {
  // Success without a document: the default context stays, and `hasDocument_` stays false.
  if (!factory) {
    return S_OK;
  }
  RDxUnitManager* manager = nullptr;
  KX_REQUIRE(SUCCEEDED(factory->GetUnitManager(manager)), E_FAIL);
  context_ = RDxUnitContext(*manager);
  // Set only once the context is filled, so a failed Open does not make the document's units
  // known.
  hasDocument_ = true;
  // A document without a root still has units.
  factory->GetRootFragment(fragment_);
  return S_OK;
}

HRESULT KxUnitScope::GetUnitText(const VARIANT& unit, std::wstring& text,
                                 std::wstring_view argument) const {
  UnitsTypeEnum type{};
  KX_TRY(ReadUnit(unit, argument, text, type));
  // An empty text can only mean a code here, since ReadUnit refuses a text that is empty.
  return text.empty() ? GetUnitTextOfType(type, text, argument) : S_OK;
}

HRESULT KxUnitScope::GetUnitTextOfType(UnitsTypeEnum type, std::wstring& text,
                                       std::wstring_view argument) const {
  const auto found = UCxUnitUtil::GetStringFromType(context_, type);
  KX_REQUIRE(found, RefuseUnitCode(type, argument));
  // The lookup above may find a text for a current unit even without a document, so this check has
  // to pass before `text` is set.
  KX_REQUIRE(Knows(type), RefuseDocumentUnit(argument));
  text = *found;
  return S_OK;
}

HRESULT KxUnitScope::EvaluateInUnit(std::wstring_view expression, const VARIANT& unit,
                                    KxEvaluation& evaluation,
                                    const KxUnitArgumentNames& names) const {
  std::wstring unitText;
  KX_TRY(GetUnitText(unit, unitText, names.unit));
  const auto parsed = RDxUnitUtil::ParseUnit(unitText);
  KX_REQUIRE(parsed, RefuseUnitText(names.unit));
  // Stored beside the result so that Fits can compare the two. A difference between them is no
  // failure here.
  evaluation.unit = *parsed;
  KX_REQUIRE(RDxUnitUtil::IsValidEqn(expression, context_, fragment_, *parsed, evaluation.result),
             KxRefuseArgument(E_FAIL, names.expression, KxArgumentFault::kNotExpression));
  return S_OK;
}

bool KxUnitScope::IsExpressionOfUnit(std::wstring_view expression, const VARIANT& unit) const {
  KxEvaluation evaluation;
  // The fit may be asked only after a successful evaluation, as a failed one can leave both units
  // unset.
  return SUCCEEDED(EvaluateInUnit(expression, unit, evaluation)) && evaluation.Fits();
}

HRESULT KxUnitScope::FormatValue(double value, const VARIANT& unit, bool fullPrecision,
                                 std::wstring& text, std::wstring_view argument) const {
  std::optional<RDxUnitComplex> parsed;
  KX_TRY(ParseUnitArgument(unit, argument, parsed));
  // The digits are counted on the number as shown, not as stored: 0.5 cm shown in millimetres is
  // 5, which takes 14 decimals where 0.5 would take 15.
  const int precision =
      fullPrecision ? FullPrecision(parsed->DisplayEvaluate(value), context_.DisplaySettings())
                    : RDxUnitUtil::kContextPrecision;
  const auto displayed = RDxUnitUtil::ConvertAndDisplayDouble(context_, *parsed, value, precision);
  KX_REQUIRE(displayed, RefuseUndisplayed(value));
  text = *displayed;
  return S_OK;
}

HRESULT KxUnitScope::FormatExactValue(double value, const VARIANT& unit, std::wstring& text,
                                      std::wstring_view argument) const {
  std::optional<RDxUnitComplex> parsed;
  KX_TRY(ParseUnitArgument(unit, argument, parsed));
  // Takes no precision, since the number of digits depends on what `value` needs to be read back
  // unchanged.
  const auto displayed = RDxUnitUtil::DisplayExactDouble(context_, *parsed, value);
  KX_REQUIRE(displayed, RefuseUndisplayed(value));
  text = *displayed;
  return S_OK;
}

HRESULT KxUnitScope::ParseUnitArgument(const VARIANT& unit, std::wstring_view argument,
                                       std::optional<RDxUnitComplex>& parsed) const {
  std::wstring unitText;
  UnitsTypeEnum type{};
  KX_TRY(ReadUnit(unit, argument, unitText, type));
  // Has to be noted before `unitText` is overwritten below, because it also selects the refusal at
  // the end.
  const bool isCode = unitText.empty();
  if (isCode) {
    // Without a document the context has only default units, so a current unit is refused before
    // its name is looked up there.
    KX_REQUIRE(Knows(type), RefuseDocumentUnit(argument));
    unitText = KxLoadUnitText(type, context_.CurrentUnitSystem());
  }
  parsed = RDxUnitUtil::ParseUnit(unitText);
  KX_REQUIRE(parsed, isCode ? RefuseUnitCode(type, argument) : RefuseUnitText(argument));
  return S_OK;
}

// Gives a text that is not empty, or else a code.
HRESULT KxUnitScope::ReadUnit(const VARIANT& unit, std::wstring_view argument, std::wstring& text,
                              UnitsTypeEnum& type) {
  LONG code = 0;
  bool isText = false;
  const HRESULT read = KxGetStringOrLong(unit, code, text, &isText);
  // A failed read of a missing argument is reported as not given, with the reader's own code.
  // Other failures go on to the next line, which adds the argument's name.
  KX_REQUIRE(SUCCEEDED(read) || !KxIsMissing(unit),
             KxRefuseArgument(read, argument, KxArgumentFault::kNotGiven));
  KX_TRY(KxNameTheArgument(read, argument));
  // Not checked against the known units here; a code that names none is refused when its text is
  // looked up.
  type = static_cast<UnitsTypeEnum>(code);
  // Callers take an empty text as the sign of a code, so a client's empty text would otherwise be
  // read as whatever `code` holds.
  KX_REQUIRE(!isText || !text.empty(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  return S_OK;
}

// Fixed units are known everywhere, current ones only after Open has found a document.
bool KxUnitScope::Knows(UnitsTypeEnum type) const {
  return hasDocument_ || !KxIsSystemUnit(type);
}
