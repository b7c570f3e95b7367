#pragma once

#include <string_view>

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/parameters/units.h"
#include "paramcore/units/unit_context.h"
#include "parameters/units/unit_scope.h"

// The units of a document, and the way between values, expressions and texts. The application has
// one as well, which knows only the fixed units and no parameters.
// A document's is `factory->PerDocument<CKxUnitsOfMeasure>()`.
class CKxUnitsOfMeasure final : public KxAutomation<XObjectSupport, UnitsOfMeasure> {
 public:
  explicit CKxUnitsOfMeasure(KxObject& factory) : KxAutomation(factory) {}

  LONG TypeCode() const override { return kUnitsOfMeasureObject; }

  KX_MEMBERS(UnitsOfMeasure);

  // The same as the members of those names, for a member that gives its arguments other `names`.
  HRESULT ValueFromExpression(BSTR expression, const VARIANT& unit,
                              const KxUnitArgumentNames& names, double* value);
  HRESULT VariantValueFromExpression(BSTR expression, const VARIANT& unit,
                                     const KxUnitArgumentNames& names, VARIANT* value);
  HRESULT ExpressionValid(BSTR expression, const VARIANT& unit, const KxUnitArgumentNames& names,
                          VARIANT_BOOL* result);

 private:
  using Precision = int RDxUnitDisplaySettings::*;

  HRESULT GetCurrentUnit(RDxBaseQuantity quantity, UnitsTypeEnum* type);
  // Takes the code of the current unit, and the fixed ones from `first` to `last`.
  HRESULT PutCurrentUnit(UnitsTypeEnum type, UnitsTypeEnum current, UnitsTypeEnum first,
                         UnitsTypeEnum last);
  HRESULT GetPrecision(Precision setting, LONG* precision);
  HRESULT PutPrecision(Precision setting, LONG precision, std::wstring_view property);
  HRESULT GetUnitManager(RDxUnitManager*& manager);
  bool IsEditable();

  HRESULT FormatValue(double value, const VARIANT& unit, bool fullPrecision, BSTR* text);
};
