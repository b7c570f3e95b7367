#include "core/arguments/measures.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/parameter.h"
#include "paramcore/units/unit_manager.h"
#include "paramcore/units/unit_util.h"
#include "platform/atl/com_bstr.h"
#include "platform/number_text.h"

namespace {

// One of the three forms of a measure.
struct Measure {
  CComPtr<Parameter> parameter;
  std::wstring text;
  double number = 0;
  bool isText = false;
};

HRESULT ReadMeasure(const VARIANT& value, Measure& measure) {
  CComPtr<IUnknown> object;
  const HRESULT read = KxUtil::GetStringOrObject(value, measure.text, object, measure.isText);
  if (read == DISP_E_TYPEMISMATCH) {
    return KxUtil::GetStringOrDouble(value, measure.text, measure.number, measure.isText);
  }
  KX_TRY(read);
  measure.parameter = CComQIPtr<Parameter>(object);
  return measure.isText || measure.parameter
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a number, an expression or a parameter is needed");
}

HRESULT Evaluate(CCalvoraPvtFactory* factory, const std::wstring& text, RDxUnitKind kind,
                 double& number) {
  KX_REQUIRE(!text.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  RDxFragment* root = nullptr;
  KX_REQUIRE(factory && SUCCEEDED(factory->GetRootFragment(root)), E_FAIL);
  RDxUnitManager* manager = nullptr;
  KX_TRY(factory->GetUnitManager(manager));
  const auto unit = KxMakeUnitOfKind(kind, *manager);
  KX_REQUIRE(unit, E_FAIL);

  const auto value = RDxUnitUtil::Evaluate(text, RDxUnitContext(*manager), root, *unit);
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotExpression));
  number = *value;
  return S_OK;
}

HRESULT RefuseNotAboveZero() {
  return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"above 0");
}

HRESULT ReadPositiveMeasure(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                            std::wstring& text) {
  KX_REQUIRE(factory, E_INVALIDARG);
  Measure measure;
  KX_TRY(ReadMeasure(value, measure));
  KX_REQUIRE(measure.isText || measure.parameter || measure.number > 0, RefuseNotAboveZero());
  RDxUnitManager* manager = nullptr;
  KX_REQUIRE(SUCCEEDED(factory->GetUnitManager(manager)), E_FAIL);

  if (measure.isText) {
    KX_TRY(Evaluate(factory, measure.text, kind, measure.number));
  } else {
    if (measure.parameter) {
      KX_TRY(KxExplainFailedRead(measure.parameter->get_NominalValue(&measure.number),
                                 measure.parameter));
    }
    KX_TRY(KxWriteInDocumentUnits(*factory, measure.number, kind, measure.text));
  }
  KX_REQUIRE(measure.number > 0, RefuseNotAboveZero());
  text = std::move(measure.text);
  return S_OK;
}

}  // namespace

namespace {

HRESULT VariantToExpression(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                            std::wstring& text, double& number, bool& isText,
                            KxParameterText parameterText) {
  Measure measure;
  KX_TRY(ReadMeasure(value, measure));
  if (measure.parameter) {
    CComBSTR read;
    KX_TRY(KxExplainFailedRead(parameterText == KxParameterText::kName
                                   ? measure.parameter->get_Name(&read)
                                   : measure.parameter->get_Expression(&read),
                               measure.parameter));
    measure.text = read.View();
  }
  text = std::move(measure.text);
  number = measure.number;
  isText = measure.isText || measure.parameter;
  return isText ? Evaluate(factory, text, kind, number) : S_OK;
}

}  // namespace

HRESULT KxVariantToExpression(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                              std::wstring& text, double& number, bool& isText,
                              KxParameterText parameterText) {
  return KxTellRefusedValue(
      VariantToExpression(factory, value, kind, text, number, isText, parameterText), value);
}

std::optional<RDxUnitComplex> KxMakeUnitOfKind(RDxUnitKind kind, const RDxUnitManager& manager) {
  if (kind > RDxUnitKind::kHardness) {
    return std::nullopt;
  }
  return manager.CurrentUnitSystem().Instance(kind);
}

HRESULT KxWriteInDocumentUnits(const CCalvoraPvtFactory& factory, double number, RDxUnitKind kind,
                               std::wstring& text) {
  KX_REQUIRE(std::isfinite(number),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
  RDxUnitManager* manager = nullptr;
  if (FAILED(factory.GetUnitManager(manager))) {
    text = FormatNumber(number);
    return S_OK;
  }
  const auto unit = KxMakeUnitOfKind(kind, *manager);
  KX_REQUIRE(unit, E_FAIL);
  const auto exact = RDxUnitUtil::DisplayExactNumber(RDxUnitContext(*manager), *unit, number);
  KX_REQUIRE(exact,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite, L"in its unit"));
  text = *exact;
  return S_OK;
}

HRESULT KxSetLengthFromVariant(CCalvoraPvtFactory* factory, const VARIANT& value,
                               std::wstring& text) {
  return KxTellRefusedValue(ReadPositiveMeasure(factory, value, RDxUnitKind::kLength, text), value);
}

HRESULT KxSetAngleFromVariant(CCalvoraPvtFactory* factory, const VARIANT& value,
                              std::wstring& text) {
  return KxTellRefusedValue(ReadPositiveMeasure(factory, value, RDxUnitKind::kAngle, text), value);
}

HRESULT KxNameTheRefusedMeasure(CCalvoraPvtFactory* factory, HRESULT result,
                                std::initializer_list<KxGivenMeasure> measures) {
  // An expression of another measure is refused as that measure where its own is due.
  constexpr std::wstring_view kUnnamed = L"an argument is not an expression of its measure";
  constexpr std::wstring_view kUnnamedMeasure = L"an argument is ";
  constexpr std::wstring_view kMeasureDue = L" is due";
  if (SUCCEEDED(result) || !factory)
    return result;
  const std::wstring reason = KxFailureReason(result);
  if (!reason.starts_with(kUnnamed) &&
      !(reason.starts_with(kUnnamedMeasure) && reason.ends_with(kMeasureDue)))
    return result;
  RDxFragment* root = nullptr;
  RDxUnitManager* manager = nullptr;
  if (FAILED(factory->GetRootFragment(root)) || FAILED(factory->GetUnitManager(manager)))
    return result;
  for (const KxGivenMeasure& measure : measures) {
    CComVariant plain;
    const auto unit = KxMakeUnitOfKind(measure.kind, *manager);
    // An empty text is refused as empty, by whoever reads it.
    if (!unit || FAILED(KxUtil::DereferenceVariant(measure.value, plain)) || plain.vt != VT_BSTR ||
        SysStringLen(plain.bstrVal) == 0)
      continue;
    if (!RDxUnitUtil::Evaluate(plain.bstrVal, RDxUnitContext(*manager), root, *unit))
      return KxNameTheArgument(result, measure.argument);
  }
  return result;
}
