#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/parameters/units.h"
#include "paramcore/units/unit_context.h"

// The units of a document, and the way between values, expressions and texts. The application has
// one as well, which knows only the fixed units and no parameters.
// A document's is `factory->PerDocument<CKxUnitsOfMeasure>()`.
class CKxUnitsOfMeasure final : public KxAutomation<XObjectSupport, UnitsOfMeasure> {
 public:
  explicit CKxUnitsOfMeasure(KxObject& factory) : KxAutomation(factory) {}

  LONG TypeCode() const override { return kUnitsOfMeasureObject; }

  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT get_LengthUnits(UnitsTypeEnum* type) override;
  HRESULT put_LengthUnits(UnitsTypeEnum type) override;
  HRESULT get_AngleUnits(UnitsTypeEnum* type) override;
  HRESULT put_AngleUnits(UnitsTypeEnum type) override;
  HRESULT get_MassUnits(UnitsTypeEnum* type) override;
  HRESULT put_MassUnits(UnitsTypeEnum type) override;
  HRESULT get_TimeUnits(UnitsTypeEnum* type) override;
  HRESULT put_TimeUnits(UnitsTypeEnum type) override;
  HRESULT get_LengthDisplayPrecision(LONG* precision) override;
  HRESULT put_LengthDisplayPrecision(LONG precision) override;
  HRESULT get_AngleDisplayPrecision(LONG* precision) override;
  HRESULT put_AngleDisplayPrecision(LONG precision) override;

  HRESULT GetStringFromValue(double value, VARIANT unit, BSTR* text) override;
  HRESULT GetPreciseStringFromValue(double value, VARIANT unit, BSTR* text) override;
  HRESULT GetTypeFromString(BSTR unitText, UnitsTypeEnum* type) override;
  HRESULT GetStringFromType(UnitsTypeEnum type, BSTR* text) override;

  HRESULT GetValueFromExpression(BSTR expression, VARIANT unit, double* value) override;
  HRESULT GetVariantValueFromExpression(BSTR expression, VARIANT unit, VARIANT* value) override;
  HRESULT IsExpressionValid(BSTR expression, VARIANT unit, VARIANT_BOOL* result) override;
  HRESULT CompatibleUnits(BSTR expression1, VARIANT unit1, BSTR expression2, VARIANT unit2,
                          VARIANT_BOOL* result) override;
  HRESULT ConvertUnits(double value, VARIANT fromUnit, VARIANT toUnit, double* result) override;
  HRESULT GetDisplayStringFromExpression(BSTR expression, VARIANT unit, BSTR* text) override;
  HRESULT GetDrivingParameters(BSTR expression, ParametersEnumerator** parameters) override;
  HRESULT GetDatabaseUnitsFromExpression(BSTR expression, VARIANT unit, BSTR* unitText) override;

 private:
  using Precision = int RDxUnitDisplaySettings::*;

  HRESULT GetCurrentUnit(RDxBaseQuantity quantity, UnitsTypeEnum* type);
  // Takes the code of the current unit, and the fixed ones from `first` to `last`.
  HRESULT PutCurrentUnit(UnitsTypeEnum type, UnitsTypeEnum current, UnitsTypeEnum first,
                         UnitsTypeEnum last);
  HRESULT GetPrecision(Precision setting, LONG* precision);
  HRESULT PutPrecision(Precision setting, LONG precision);
  HRESULT GetUnitManager(RDxUnitManager*& manager);
  bool IsEditable();

  HRESULT FormatValue(double value, const VARIANT& unit, bool fullPrecision, BSTR* text);
};
