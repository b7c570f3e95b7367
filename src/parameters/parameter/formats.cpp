// What only a numeric parameter has. A text or a truth value mostly takes these edits in silence.

#include "annosvc/unit_util.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/explained_refusal.h"
#include "paramcore/parameters/attributes.h"
#include "paramcore/parameters/real.h"
#include "parameters/code_run.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/services.h"
#include "parameters/units/unit_scope.h"

namespace {

// Each run pairs a range of client codes, named by its first and last, with internal values that
// start at the third entry. The order of the codes must therefore match the order of the internal
// values.
constexpr KxCodeRun kModelValueTypes = {kNominalModelValue, kMedianModelValue,
                                        RDxComputeType::kNominal};
constexpr KxCodeRun kDisplayFormats = {kDecimalFormat, kArchitecturalFormat,
                                       RDxEnglishLengthDisplay::kDecimal};

// Only a plain imperial length in an imperial document has a choice of formats.
std::optional<RDxExprNumeric> ImperialLengthOf(const RDxReal* number,
                                               const RDxUnitContext& context) {
  // Callers may pass null, which is what a text or a truth value gives them.
  if (!number || !UCxUnitUtil::IsImperialCurrentUnitSystem(context)) {
    return std::nullopt;
  }
  // The expression itself must be a plain number with a unit. A length such as 6 in qualifies,
  // while one computed from another parameter, such as d0 * 2, does not.
  std::optional<RDxExprNumeric> length = number->GetExpression().AsNumeric();
  if (!length || !UCxUnitUtil::IsImperialUnit(length->unit)) {
    return std::nullopt;
  }
  // A format stored on the parameter wins over the one read from its expression.
  if (const auto* chosen = KxFindAttribute<RDxDimFormatOverrideAttr>(number)) {
    length->valueFormat = chosen->GetFormat();
  }
  return length;
}

}  // namespace

// For a parameter that is not numeric, GetRealRef succeeds and leaves the pointer null. Here that
// is a failure, while the getters for type and precision answer with a default.
HRESULT CKxRealParameter::GetModelValue(double* value) const {
  KX_CLEAR_OUT(value);
  RDxReal* number = nullptr;
  KX_TRY(GetRealRef(number));
  return number ? KxGetValue(number->GetValue(), value) : E_FAIL;
}

HRESULT CKxRealParameter::GetModelValueType(ModelValueTypeEnum* type) const {
  KX_CLEAR_OUT(type);
  RDxReal* number = nullptr;
  KX_TRY(GetRealRef(number));
  *type = number ? *kModelValueTypes.CodeOf(number->GetValueType()) : kNominalModelValue;
  return S_OK;
}

// The test for a number comes before the test of the code, so a text parameter answers S_OK even
// to an unknown code. A numeric one refuses it with E_INVALIDARG.
HRESULT CKxRealParameter::SetModelValueType(ModelValueTypeEnum type) {
  RDxReal* number = nullptr;
  KX_TRY(GetEditable(number));
  KX_REQUIRE(number, S_OK);
  KX_REQUIRE(kModelValueTypes.Has(type),
             KxRefuseArgument(E_INVALIDARG, L"ModelValueType", KxArgumentFault::kUnknownCode));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetModelValueType, *number,
                                kModelValueTypes.ValueOf(type));
}

// A parameter that is not numeric reports 0.
HRESULT CKxRealParameter::GetPrecision(LONG* precision) const {
  KX_CLEAR_OUT(precision);
  RDxReal* number = nullptr;
  KX_TRY(GetRealRef(number));
  return KxGetValue(number ? number->GetPrecision() : 0, precision);
}

HRESULT CKxRealParameter::SetPrecision(LONG precision) {
  RDxReal* number = nullptr;
  KX_TRY(GetEditable(number));
  KX_REQUIRE(number, S_OK);
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetPrecision, *number, precision);
}

// A kind that keeps no tolerance value reads as empty text instead of an error. If the kind does
// keep one but the parameter is not numeric, the answer is E_FAIL.
HRESULT CKxRealParameter::GetToleranceValue(BSTR* text) const {
  KX_CLEAR_OUT(text);
  if (FAILED(kind_.Allows(KxParameterEdit::kToleranceValue))) {
    return CopyToBstr(L"", text);
  }
  RDxReal* number = nullptr;
  KX_TRY(GetRealRef(number));
  return number ? CopyToBstr(number->GetTolerance().valueText, text) : E_FAIL;
}

// The kind is checked first, then the text, and the node last. A parameter that is not numeric
// ends in E_UNEXPECTED here, unlike in the other setters, which let it pass with S_OK.
HRESULT CKxRealParameter::SetToleranceValue(BSTR text) {
  KX_TRY(KxExplainFailure(Allows(KxParameterEdit::kToleranceValue),
                          L"the parameter is of a kind that keeps no tolerance value"));
  KX_REQUIRE(!BstrView(text).empty(),
             KxRefuseArgument(E_INVALIDARG, L"ToleranceValue", KxArgumentFault::kEmpty));
  RDxReal* number = nullptr;
  KX_TRY(GetEditable(number));
  KX_REQUIRE(number, E_UNEXPECTED);
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetToleranceValue, *number,
                                KxServiceText(text));
}

// Decimal is written before anything can fail, so it is also what the caller holds after an error
// or for a parameter with no choice of formats.
HRESULT CKxRealParameter::GetDisplayFormat(ParameterDisplayFormatEnum* format) {
  KX_TRY(KxGetValue(kDecimalFormat, format));
  KxUnitScope scope;
  RDxReal* number = nullptr;
  KX_TRY(scope.Open(Factory()));
  KX_TRY(GetRealRef(number));

  if (const auto length = ImperialLengthOf(number, scope.Context())) {
    *format = *kDisplayFormats.CodeOf(length->valueFormat);
  }
  return S_OK;
}

HRESULT CKxRealParameter::SetDisplayFormat(ParameterDisplayFormatEnum format) {
  KxUnitScope scope;
  RDxReal* number = nullptr;
  KX_TRY(scope.Open(Factory()));
  KX_TRY(GetRealRef(number));

  const auto length = ImperialLengthOf(number, scope.Context());
  // Without a plain imperial length, decimal alone gets past this point. Another known format and
  // an unknown code both return E_FAIL, but with different explanations.
  KX_REQUIRE(length || format == kDecimalFormat,
             kDisplayFormats.Has(format)
                 ? KxFailBecause(E_FAIL,
                                 L"DisplayFormat other than decimal is only for a length "
                                 L"in inches or feet")
                 : KxRefuseArgument(E_FAIL, L"DisplayFormat", KxArgumentFault::kUnknownCode));
  // Decimal was asked of something that has no choice of formats, so the request already holds and
  // nothing is written.
  KX_REQUIRE(length, S_OK);
  // With a length, an unknown code has passed the checks above, and it must stop here before
  // ValueOf translates it. This time the result is E_INVALIDARG.
  KX_REQUIRE(kDisplayFormats.Has(format),
             KxRefuseArgument(E_INVALIDARG, L"DisplayFormat", KxArgumentFault::kUnknownCode));
  const RDxEnglishLengthDisplay display = kDisplayFormats.ValueOf(format);
  // The length carries the stored format if there is one, so asking for the current format opens
  // no transaction.
  KX_REQUIRE(display != length->valueFormat, S_OK);

  // The expression text is rewritten in the new format before the format itself is stored, and
  // both edits share one transaction. If the text cannot be set, the format is not touched.
  return number->Transact(L"Change Display Format", [&] {
    KX_TRY(SetExpressionText(UCxUnitUtil::ConvertValueFormat(scope.Context(), *length, display)));
    return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetDisplayFormat, *number,
                                  display);
  });
}
