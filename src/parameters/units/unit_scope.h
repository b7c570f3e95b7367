#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "idl/parameters/units.h"
#include "paramcore/units/unit_util.h"

class CCalvoraPvtFactory;

// What an expression came to when it was read in a unit.
struct KxEvaluation {
  bool Fits() const { return result.unit.BaseType() == unit.BaseType(); }
  // S_OK where it fits; else E_FAIL, saying of `expression` what it measures and what the unit
  // measures.
  HRESULT RequireFit(std::wstring_view expression = L"expression") const;

  RDxUnitComplex unit;
  RDxEquationValue result;
};

// The names that a member gives an expression and its unit, by which their refusals name them.
struct KxUnitArgumentNames {
  std::wstring_view expression = L"expression";
  std::wstring_view unit = L"unit";
};

// The units, display settings and parameter names in which one operation reads and writes texts:
// a document's, or without one the fixed units alone.
class KxUnitScope {
 public:
  // `factory` is null at the level of the application. E_FAIL for a document without units.
  HRESULT Open(CCalvoraPvtFactory* factory);

  RDxUnitContext& Context() { return context_; }
  // Null when there are no parameters to name.
  const RDxFragment* Fragment() const { return fragment_; }

  // The text of a unit argument, which is that text or a code. A refusal names the `argument`.
  HRESULT GetUnitText(const VARIANT& unit, std::wstring& text,
                      std::wstring_view argument = L"unit") const;
  HRESULT GetUnitTextOfType(UnitsTypeEnum type, std::wstring& text,
                            std::wstring_view argument = L"unit") const;

  // E_FAIL for a unit or an expression that cannot be read; it need not fit the unit.
  HRESULT EvaluateInUnit(std::wstring_view expression, const VARIANT& unit,
                         KxEvaluation& evaluation, const KxUnitArgumentNames& names = {}) const;
  bool IsExpressionOfUnit(std::wstring_view expression, const VARIANT& unit) const;

  // With the precision of the context, or with all the digits that a double has.
  HRESULT FormatValue(double value, const VARIANT& unit, bool fullPrecision, std::wstring& text,
                      std::wstring_view argument = L"unit") const;
  // With the digits that read back as `value` itself.
  HRESULT FormatExactValue(double value, const VARIANT& unit, std::wstring& text,
                           std::wstring_view argument = L"unit") const;

 private:
  HRESULT ParseUnitArgument(const VARIANT& unit, std::wstring_view argument,
                            std::optional<RDxUnitComplex>& parsed) const;
  static HRESULT ReadUnit(const VARIANT& unit, std::wstring_view argument, std::wstring& text,
                          UnitsTypeEnum& type);
  bool Knows(UnitsTypeEnum type) const;

  RDxUnitContext context_;
  RDxFragment* fragment_ = nullptr;
  bool hasDocument_ = false;
};
