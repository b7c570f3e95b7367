#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/attributes.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"
#include "paramcore/units/unit_util.h"

namespace {

using Mark = RDxScalar::Mark;

constexpr int kDefaultPrecision = -1;
constexpr std::wstring_view kExpression = L"Expression";
constexpr std::wstring_view kValue = L"Value";

// What the parameter holds, which is what it takes.
std::wstring_view KindOf(const RDxScalar& parameter) {
  if (KxIsA<RDxBool>(&parameter)) {
    return L"a truth value, as the parameter holds";
  }
  return KxIsA<RDxSimpleString>(&parameter) ? L"a text, as the parameter holds"
                                            : L"a number, as the parameter holds";
}

// A value that is none is an expression that is no literal. The `argument` is what gave it.
template <class Kind, class Value>
HRESULT Store(RDxScalar& parameter, const std::optional<Value>& value, std::wstring_view argument) {
  auto* stored = KxMetaCast<Kind>(&parameter);
  KX_REQUIRE(stored, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                      KindOf(parameter)));
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotExpression,
                                     L"a literal"));
  stored->SetValue(*value);
  return S_OK;
}

// Any other is measured, copied, read from a table or governed by a finish feature.
bool IsFreelyChosen(const RDxScalar& parameter) {
  const RDxParameterRole role = parameter.GetRole();
  return (role == RDxParameterRole::kModel || role == RDxParameterRole::kUser) &&
         !parameter.IsFlagOn(RDxScalar::kBoundingVolumeFlag);
}

}  // namespace

HRESULT KxParameterFactory::SetExpression(RDxScalar& parameter, Text expression) {
  return Edit(parameter, [&] {
    if (auto* real = KxMetaCast<RDxReal>(&parameter)) {
      return real->SetExpression(expression);
    }
    return KxIsA<RDxBool>(&parameter)
               ? Store<RDxBool>(parameter, RDxUnitUtil::ParseBooleanExpression(expression),
                                kExpression)
               : Store<RDxSimpleString>(parameter, RDxUnitUtil::ParseStringExpression(expression),
                                        kExpression);
  });
}

HRESULT KxParameterFactory::SetTextValue(RDxScalar& parameter, Text value) {
  return Edit(parameter,
              [&] { return Store<RDxSimpleString>(parameter, std::optional(value), kValue); });
}

HRESULT KxParameterFactory::SetBooleanValue(RDxScalar& parameter, bool value) {
  return Edit(parameter, [&] { return Store<RDxBool>(parameter, std::optional(value), kValue); });
}

HRESULT KxParameterFactory::SetUnits(RDxReal& parameter, Text unit) {
  const auto parsed = RDxUnitUtil::ParseUnit(unit);
  KX_REQUIRE(parsed, E_INVALIDARG);
  return Edit(parameter, [&] { return parameter.SetUnitType(*parsed); });
}

HRESULT KxParameterFactory::SetDisplayFormat(RDxReal& parameter, RDxEnglishLengthDisplay format) {
  return Edit(parameter,
              [&] { KxEnsureAttribute<RDxDimFormatOverrideAttr>(parameter)->SetFormat(format); });
}

HRESULT KxParameterFactory::SetPrecision(RDxReal& parameter, int precision) {
  const bool isOwn = RDxUnitDisplaySettings::IsPrecision(precision);
  KX_REQUIRE(
      isOwn || precision == kDefaultPrecision,
      KxRefuseArgument(E_INVALIDARG, L"Precision", KxArgumentFault::kOutOfRange,
                       L"0 to " + std::to_wstring(RDxUnitDisplaySettings::kLargestPrecision) +
                           L", or -1 for the document's"));
  return Edit(parameter,
              [&] { parameter.SetPrecision(isOwn ? std::optional(precision) : std::nullopt); });
}

HRESULT KxParameterFactory::SetComment(RDxScalar& parameter, Text comment) {
  return Edit(parameter, [&] { parameter.SetComment(comment); });
}

HRESULT KxParameterFactory::SetKey(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kKey, on);
}

HRESULT KxParameterFactory::SetExported(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kExported, on);
}

HRESULT KxParameterFactory::SetModelFlag(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kModelFlag, on);
}

HRESULT KxParameterFactory::SetDocumentFlag(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kDocumentFlag, on);
}

HRESULT KxParameterFactory::SetExportFormat(RDxReal& parameter, const RDxExportFormat& format) {
  const auto unit = RDxUnitUtil::ParseUnit(format.unit);
  KX_REQUIRE(unit && unit->BaseType() == parameter.GetUnitType().BaseType(), E_INVALIDARG);
  KX_REQUIRE(RDxUnitDisplaySettings::IsPrecision(format.generalPrecision) &&
                 RDxUnitDisplaySettings::IsPrecision(format.angularPrecision),
             E_INVALIDARG);
  return Edit(parameter, [&] {
    KxEnsureAttribute<RDxFormatExportParamAttribute>(parameter)->SetFormat(format);
  });
}

HRESULT KxParameterFactory::SetValueList(RDxScalar& parameter,
                                         const std::vector<std::wstring>& values, bool select,
                                         int index) {
  const bool selects = select && index >= 0;
  KX_REQUIRE(!selects || index < std::ssize(values),
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange,
                              values.empty() ? std::wstring(L"the list is empty")
                                             : L"0 to " + std::to_wstring(values.size() - 1)));
  KX_REQUIRE(!selects || IsFreelyChosen(parameter),
             KxFailBecause(E_FAIL,
                           L"its parameter is measured, copied, read from a table or "
                           L"governed by a finish feature, so no entry of a list sets it"));
  return Edit(parameter, [&] {
    parameter.SetValueList(values);
    return selects ? KxNameTheArgument(SetExpression(parameter, values[index]),
                                       L"the entry of list that index selects")
                   : S_OK;
  });
}

HRESULT KxParameterFactory::SetValueListOption(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kValueListOption, on);
}

HRESULT KxParameterFactory::SetValueListEnabled(RDxScalar& parameter, bool on) {
  return SetMark(parameter, Mark::kValueListEnabled, on);
}

HRESULT KxParameterFactory::SetMark(RDxScalar& parameter, Mark mark, bool on) {
  return Edit(parameter, [&] { parameter.Set(mark, on); });
}
