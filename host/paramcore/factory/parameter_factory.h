/*
 * Declares the factory that turns calls of the IKxParameterFactory interface into edits of one
 * document. Its only state is a reference to the document's root, through which a call finds what
 * it needs. Outcomes are HRESULTs, and calls that add a parameter, group or copier hand it back
 * through a reference that stays null unless they succeed. Edit, AddParameter and SetOption are
 * shared private steps: the first changes an object that exists, the second adds a parameter, the
 * third replaces one tolerance option.
 */
#pragma once

#include <functional>

#include "apikit/parameter_factory.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/scalar.h"

// Declarations are enough here, as the header uses these types only in references, pointers to
// members and function parameters.
class RDxDesignUnit;
// Without a stated underlying type this is an int, and the definition must agree.
enum class RDxToleranceValueType;
struct RDxTolerance;
struct RDxToleranceOptions;

// The reference host's parameter factory. Each family of operations has a file in this folder.
class KxParameterFactory final : public IKxParameterFactory {
 public:
  // `root` has its RDxDesignUnit.
  explicit KxParameterFactory(RDxFragment& root) : root_(root) {}

  // An unknown unit or an expression that cannot be set refuses the call. `name` may be empty
  // unless the role is kUser.
  HRESULT AddNumericParameter(RDxParameterRole role, Text name, Text expression, Text unit,
                              RDxScalar*& parameter) override;
  HRESULT AddTextParameter(RDxParameterRole role, Text name, Text value,
                           RDxScalar*& parameter) override;
  HRESULT AddBooleanParameter(RDxParameterRole role, Text name, bool value,
                              RDxScalar*& parameter) override;
  // Converts to model, reference or user only, and not to the role the parameter has already.
  HRESULT ConvertParameter(RDxScalar& parameter, RDxParameterRole role) override;
  // The answer is in `blocked`; the HRESULT is S_OK either way.
  HRESULT GetConversionBlockedFlag(const RDxScalar& parameter, bool& blocked) override;
  // A refusal names a parameter whose equation uses this one, if there is such a parameter.
  HRESULT DeleteParameter(RDxScalar& parameter) override;

  // S_OK for a free name, S_FALSE for one in use, and a failure code for an empty or malformed
  // one.
  HRESULT TestName(Text name, bool userParametersOnly) override;
  // Gives the names of the parameters that depend on `name`, not names that resemble it.
  HRESULT GetNameStrings(Text name, std::vector<std::wstring>& names) override;
  // Refused for an internal parameter.
  HRESULT RenameParameter(RDxScalar& parameter, Text name) override;

  HRESULT SetExpression(RDxScalar& parameter, Text expression) override;
  HRESULT SetTextValue(RDxScalar& parameter, Text value) override;
  HRESULT SetBooleanValue(RDxScalar& parameter, bool value) override;
  HRESULT SetUnits(RDxReal& parameter, Text unit) override;
  HRESULT SetDisplayFormat(RDxReal& parameter, RDxEnglishLengthDisplay format) override;
  HRESULT SetPrecision(RDxReal& parameter, int precision) override;
  HRESULT SetComment(RDxScalar& parameter, Text comment) override;
  HRESULT SetKey(RDxScalar& parameter, bool on) override;
  HRESULT SetExported(RDxScalar& parameter, bool on) override;
  HRESULT SetModelFlag(RDxScalar& parameter, bool on) override;
  HRESULT SetDocumentFlag(RDxScalar& parameter, bool on) override;

  HRESULT SetToleranceType(RDxReal& parameter, RDxToleranceDisplayType type) override;
  HRESULT SetUpperTolerance(RDxReal& parameter, Text deviation) override;
  HRESULT SetLowerTolerance(RDxReal& parameter, Text deviation) override;
  HRESULT SetToleranceValue(RDxReal& parameter, Text value) override;
  HRESULT SetHoleFit(RDxReal& parameter, Text symbol) override;
  HRESULT SetShaftFit(RDxReal& parameter, Text symbol) override;
  HRESULT SetModelValueType(RDxReal& parameter, RDxComputeType type) override;
  HRESULT ExecuteParameterCommand(RDxComputeType type) override;

  HRESULT SetExportFormat(RDxReal& parameter, const RDxExportFormat& format) override;

  HRESULT SetValueList(RDxScalar& parameter, const std::vector<std::wstring>& values, bool select,
                       int index) override;
  HRESULT SetValueListOption(RDxScalar& parameter, bool on) override;
  HRESULT SetValueListEnabled(RDxScalar& parameter, bool on) override;

  HRESULT SetDefaultLinearPrecision(int precision) override;
  HRESULT SetDefaultAngularPrecision(int precision) override;
  // An empty `tolerance` removes the setting for that precision.
  HRESULT SetLinearToleranceText(int precision, Text tolerance) override;
  HRESULT SetAngularToleranceText(int precision, Text tolerance) override;
  HRESULT SetDimensionDisplayMode(RDxDimensionDisplayMode mode) override;
  HRESULT SetUseTolerance(bool on) override;
  HRESULT SetExportParameters(bool on) override;
  HRESULT SetParameterFlag(bool on) override;

  HRESULT AddParameterTable(Text fileName, Text startCell, bool linked,
                            RDxExternalParamFolder*& table) override;
  HRESULT SetParameterTableFileName(RDxExternalParamFolder& table, Text fileName) override;
  HRESULT SetParameterTableStartCell(RDxExternalParamFolder& table, Text startCell) override;
  HRESULT ParameterTableCommand(RDxExternalParamFolder& table) override;
  HRESULT ParameterTableQuery(const RDxExternalParamFolder& table, std::wstring& rows) override;
  HRESULT ExportParameterTable(const RDxExternalParamFolder& table, Text fileName) override;
  HRESULT ExportMemberTable(const RSeIDed& table, Text fileName) override;
  HRESULT ExportTableRows(const std::vector<std::vector<std::wstring>>& rows,
                          Text fileName) override;
  HRESULT GetMemberTableSpreadsheet(const RSeIDed& table, IDispatch** spreadsheet) override;

  // `path` must name an open document other than this one.
  HRESULT AddDerivedParameterCopier(Text path, const SourceParameters& parameters,
                                    RDxDerivedParameterCopier*& copier) override;
  HRESULT UpdateDerivedParameterCopier(RDxDerivedParameterCopier& copier, Text path,
                                       const SourceParameters& parameters) override;
  // Takes no command code, since it can only delete the copier.
  HRESULT DerivedParameterCopierCommand(RDxDerivedParameterCopier& copier) override;

  HRESULT AddCustomParameterGroup(Text displayName, Text internalName, Text clientId,
                                  RDxCustomParamFolder*& group) override;
  HRESULT DeleteCustomParameterGroup(RDxCustomParamFolder& group, bool withParameters) override;
  HRESULT SetCustomParameterGroupDeletable(RDxCustomParamFolder& group, bool deletable) override;
  HRESULT SetCustomParameterGroupDisplayName(RDxCustomParamFolder& group, Text name) override;
  // Both must belong to this document, and its design unit must list the parameter.
  HRESULT AddParameterToCustomGroup(RDxScalar& parameter, RDxCustomParamFolder& group) override;
  HRESULT RemoveParameterFromCustomGroup(RDxScalar& parameter,
                                         RDxCustomParamFolder& group) override;

 private:
  // Const, yet it gives a design unit that can be changed, as constness covers the reference
  // `root_` and not the document.
  RDxDesignUnit& DesignUnit() const;
  // A transaction on an object, which must be of this document.
  HRESULT Edit(const RSeIDed& object, RSeEdit edit) const;
  // `create` runs inside the transaction and must set its argument whenever it succeeds, since
  // Publish is then called on it.
  HRESULT AddParameter(RDxParameterRole role, Text name, RDxScalar*& parameter,
                       const std::function<HRESULT(RDxScalar*&)>& create);
  HRESULT SetMark(RDxScalar& parameter, RDxScalar::Mark mark, bool on);

  // A template without a body here, so a source file that calls it needs the definition in view.
  template <class Value>
  HRESULT SetToleranceField(RDxReal& parameter, Value RDxTolerance::*field, Value value);
  HRESULT SetDeviation(RDxReal& parameter, double RDxTolerance::*field, Text deviation);

  template <class Value>
  HRESULT SetOption(Value RDxToleranceOptions::*option, Value value);
  HRESULT SetToleranceText(RDxToleranceValueType valueType, int precision, Text tolerance);

  // Not owned; it must outlive the factory.
  RDxFragment& root_;
};
