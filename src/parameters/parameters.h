#pragma once

#include "core/cache.h"
#include "core/child.h"
#include "idl/parameters/parameters.h"
#include "parameters/collections/collection.h"

class CKxCustomParameterGroups;
class CKxDerivedParameterTables;
class CKxParameterTable;
class CKxRealParameter;
class RDxDirectedConstraint;
class RDxExternalParamFolder;
enum class RDxComputeType;
enum class RDxToleranceValueType;
struct RDxToleranceOptions;

// The way to a document's parameters: it lists them all, hands out the collections of each kind,
// carries the document's settings, and keeps the one object of each parameter and of each table.
// A document's is `factory->PerRepresentation<CKxParameters>()`.
class CKxParameters final
    : public CKxParametersCollection<Parameters, Parameter, kParametersObject> {
 public:
  explicit CKxParameters(KxObject& factory);
  ~CKxParameters() override;

  // For a parameter that has changed its kind this is a new object; the old one works on.
  HRESULT GetParameterObject(RDxScalar& parameter, REFIID iid, void** result);
  void RemoveParameterObject(const RSeFatTransactedRef& parameter);

  // The objects of tables, from the hub of the factory's present representation.
  static HRESULT GetOrCreateParameterTable(CCalvoraPvtFactory& factory,
                                           RDxExternalParamFolder* folder, REFIID iid,
                                           void** result);
  static HRESULT GetOrCreateDerivedTable(CCalvoraPvtFactory& factory,
                                         RDxDirectedConstraint* constraint, REFIID iid,
                                         void** result);

  HRESULT get_ModelParameters(ModelParameters** result) override;
  HRESULT get_ReferenceParameters(ReferenceParameters** result) override;
  HRESULT get_UserParameters(UserParameters** result) override;
  HRESULT get_FinishParameters(FinishParameters** result) override;
  HRESULT get_ParameterTables(ParameterTables** result) override;
  HRESULT get_DerivedParameterTables(DerivedParameterTables** result) override;
  HRESULT get_CustomParameterGroups(CustomParameterGroups** result) override;

  // Expressions and names
  HRESULT GetValueFromExpression(BSTR expression, VARIANT units, double* value) override;
  HRESULT GetVariantValueFromExpression(BSTR expression, VARIANT units, VARIANT* value) override;
  HRESULT IsExpressionValid(BSTR expression, VARIANT units, VARIANT_BOOL* valid) override;
  HRESULT TestParameterName(BSTR name, VARIANT options) override;
  HRESULT TestParameterNameEx(BSTR name, VARIANT_BOOL* taken, VARIANT options) override;
  HRESULT QueryParameterName(BSTR name) override;
  HRESULT GetParameterNameStrings(BSTR name, SAFEARRAY** names) override;

  // Settings
  HRESULT get_DefaultAngularPrecision(LONG* precision) override;
  HRESULT put_DefaultAngularPrecision(LONG precision) override;
  HRESULT get_DefaultLinearPrecision(LONG* precision) override;
  HRESULT put_DefaultLinearPrecision(LONG precision) override;
  HRESULT get_AngularTolerance(LONG precision, BSTR* tolerance) override;
  HRESULT put_AngularTolerance(LONG precision, BSTR tolerance) override;
  HRESULT get_LinearTolerance(LONG precision, BSTR* tolerance) override;
  HRESULT put_LinearTolerance(LONG precision, BSTR tolerance) override;
  HRESULT get_DimensionDisplayMode(DimensionDisplayModeEnum* mode) override;
  HRESULT put_DimensionDisplayMode(DimensionDisplayModeEnum mode) override;
  HRESULT get_UseTolerance(VARIANT_BOOL* use) override;
  HRESULT put_UseTolerance(VARIANT_BOOL use) override;
  HRESULT get_ExportParameters(VARIANT_BOOL* exported) override;
  HRESULT put_ExportParameters(VARIANT_BOOL exported) override;
  HRESULT get_ParameterFlag(VARIANT_BOOL* flag) override;
  HRESULT put_ParameterFlag(VARIANT_BOOL flag) override;
  HRESULT ExecuteParameterCommand0() override;
  HRESULT ExecuteParameterCommand1() override;
  HRESULT ExecuteParameterCommand2() override;
  HRESULT ExecuteParameterCommand3() override;

 private:
  HRESULT ListItems(Entries& parameters) override;

  bool IsDrawing();
  template <class Collection, class Interface>
  HRESULT CreateUnlessDrawing(Interface** result);

  // A drawing has no tolerance options to read or to set: E_FAIL.
  HRESULT GetOptions(const RDxToleranceOptions*& options);
  template <class Operation, class... Arguments>
  HRESULT SetOption(Operation operation, const Arguments&... arguments);
  HRESULT GetPrecision(int RDxToleranceOptions::*option, LONG* precision);
  HRESULT GetSwitch(bool RDxToleranceOptions::*option, VARIANT_BOOL* on);
  HRESULT GetToleranceText(RDxToleranceValueType valueType, LONG precision, BSTR* tolerance);

  KxCache<RSeFatTransactedRef, CKxRealParameter> parameters_;
  KxCache<RSeFatTransactedRef, CKxParameterTable> tables_;
  KxChild<CKxCustomParameterGroups> groups_;
  KxChild<CKxDerivedParameterTables> derivedTables_;
};
