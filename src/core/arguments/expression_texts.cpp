#include "core/arguments/expression_texts.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/measures.h"
#include "core/factory/private_factory.h"
#include "paramcore/units/unit_context.h"
#include "paramcore/units/unit_util.h"
#include "platform/atl/com_variant.h"
#include "platform/number_text.h"

namespace {

// The decimals that a number is written with, whatever its size: its whole part is kept.
constexpr int kDecimalsOfNumberText = 6;

struct UnitScope {
  RDxUnitManager* manager = nullptr;
  RDxFragment* root = nullptr;
  RDxUnitComplex unit;
};

HRESULT GetUnitScope(CCalvoraPvtFactory* factory, RDxUnitKind kind, UnitScope& scope) {
  KX_REQUIRE(factory, E_INVALIDARG);
  KX_TRY(factory->GetUnitManager(scope.manager));
  KX_REQUIRE(scope.manager, E_FAIL);
  KX_REQUIRE(SUCCEEDED(factory->GetRootFragment(scope.root)) && scope.root, E_FAIL);
  const auto unit = KxMakeUnitOfKind(kind, *scope.manager);
  KX_REQUIRE(unit, E_FAIL);
  scope.unit = *unit;
  return S_OK;
}

}  // namespace

HRESULT KxToDisplayExpressionText(CCalvoraPvtFactory* factory, RDxUnitKind kind,
                                  const std::wstring& text, std::wstring& shown) {
  UnitScope scope;
  KX_TRY(GetUnitScope(factory, kind, scope));
  const auto display = RDxUnitUtil::ConvertAndDisplayString(RDxUnitContext(*scope.manager),
                                                            scope.root, scope.unit, text);
  KX_REQUIRE(display, E_FAIL);
  shown = *display;
  return S_OK;
}

namespace {

HRESULT ValueToExpressionText(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                              std::wstring& text) {
  KX_REQUIRE(factory, E_INVALIDARG);
  CComVariant copy;
  KX_TRY(copy.Copy(&value));
  std::wstring given;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(factory, copy, kind, given, number, isText));
  UnitScope scope;
  KX_TRY(GetUnitScope(factory, kind, scope));
  // A value with no finite number in the document's unit is refused, a text's value too.
  const double shownNumber = scope.unit.DisplayEvaluate(number);
  KX_REQUIRE(std::isfinite(shownNumber),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite, L"in its unit"));
  // A text passes as it was given, and a number keeps the six decimals that it is printed with,
  // so that what is stored places the model where the value says.
  if (isText) {
    text = given;
    return S_OK;
  }
  text = FormatFixed(shownNumber, kDecimalsOfNumberText);
  const std::wstring unit = scope.unit.Text();
  if (!unit.empty()) {
    text += L' ' + unit;
  }
  return S_OK;
}

}  // namespace

HRESULT KxValueToExpressionText(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                                std::wstring& text) {
  return KxTellRefusedValue(ValueToExpressionText(factory, value, kind, text), value);
}

HRESULT KxEvaluateUnitExpression(CCalvoraPvtFactory* factory, RDxUnitKind kind,
                                 const std::wstring& text, double& value) {
  UnitScope scope;
  KX_TRY(GetUnitScope(factory, kind, scope));
  KX_REQUIRE(!text.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  const auto evaluated =
      RDxUnitUtil::Evaluate(text, RDxUnitContext(*scope.manager), scope.root, scope.unit);
  KX_REQUIRE(evaluated, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotExpression));
  value = *evaluated;
  return S_OK;
}

bool KxIsBetweenWithTolerance(double value, double first, double second) {
  constexpr double kTolerance = 1e-8;
  return value >= std::min(first, second) - kTolerance &&
         value <= std::max(first, second) + kTolerance;
}
