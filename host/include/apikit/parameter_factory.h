#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/com.h"

class RDxCustomParamFolder;
class RDxDerivedParameterCopier;
class RDxExternalParamFolder;
class RDxReal;
class RDxScalar;
class RSeIDed;
enum class RDxComputeType;
enum class RDxDimensionDisplayMode;
enum class RDxEnglishLengthDisplay;
enum class RDxParameterRole;
enum class RDxToleranceDisplayType;
struct RDxExportFormat;

// Makes and edits the parameters of one document. Every operation is one transaction. What is
// wrong with an argument gives E_INVALIDARG; what the model does not allow gives E_FAIL. To read,
// ask the nodes of paramcore/parameters.
class IKxParameterFactory {
 public:
  using Text = const std::wstring&;
  // Parameters of another document; without a list, all that it has.
  using SourceParameters = std::optional<std::vector<RDxScalar*>>;

  // The role is model, reference or user. The first two are issued a name when theirs is empty.
  virtual HRESULT AddNumericParameter(RDxParameterRole role, Text name, Text expression, Text unit,
                                      RDxScalar*& parameter) = 0;
  virtual HRESULT AddTextParameter(RDxParameterRole role, Text name, Text value,
                                   RDxScalar*& parameter) = 0;
  virtual HRESULT AddBooleanParameter(RDxParameterRole role, Text name, bool value,
                                      RDxScalar*& parameter) = 0;
  // To one of those three roles, from another of them or from a table. It stays the same node, with
  // its name, unit, expression, comment and marks.
  virtual HRESULT ConvertParameter(RDxScalar& parameter, RDxParameterRole role) = 0;
  // A model or reference parameter that belongs to a feature or a dimension cannot be converted.
  virtual HRESULT GetConversionBlockedFlag(const RDxScalar& parameter, bool& blocked) = 0;
  virtual HRESULT DeleteParameter(RDxScalar& parameter) = 0;

  // S_FALSE when a parameter has the name, S_OK when none has.
  virtual HRESULT TestName(Text name, bool userParametersOnly) = 0;
  // The names of the parameters whose expressions use this one.
  virtual HRESULT GetNameStrings(Text name, std::vector<std::wstring>& names) = 0;
  virtual HRESULT RenameParameter(RDxScalar& parameter, Text name) = 0;

  // The expression of a text parameter is quoted; that of a Boolean one is True or False.
  virtual HRESULT SetExpression(RDxScalar& parameter, Text expression) = 0;
  virtual HRESULT SetTextValue(RDxScalar& parameter, Text value) = 0;
  virtual HRESULT SetBooleanValue(RDxScalar& parameter, bool value) = 0;
  virtual HRESULT SetUnits(RDxReal& parameter, Text unit) = 0;
  virtual HRESULT SetDisplayFormat(RDxReal& parameter, RDxEnglishLengthDisplay format) = 0;
  // 0 to 8, or -1 for the document's default.
  virtual HRESULT SetPrecision(RDxReal& parameter, int precision) = 0;
  virtual HRESULT SetComment(RDxScalar& parameter, Text comment) = 0;
  virtual HRESULT SetKey(RDxScalar& parameter, bool on) = 0;
  virtual HRESULT SetExported(RDxScalar& parameter, bool on) = 0;
  virtual HRESULT SetModelFlag(RDxScalar& parameter, bool on) = 0;
  virtual HRESULT SetDocumentFlag(RDxScalar& parameter, bool on) = 0;

  // Setting the type drops the deviations or the fits that it does not show.
  virtual HRESULT SetToleranceType(RDxReal& parameter, RDxToleranceDisplayType type) = 0;
  virtual HRESULT SetUpperTolerance(RDxReal& parameter, Text deviation) = 0;
  virtual HRESULT SetLowerTolerance(RDxReal& parameter, Text deviation) = 0;
  virtual HRESULT SetToleranceValue(RDxReal& parameter, Text value) = 0;
  // "H7" for a hole, "g6" for a shaft.
  virtual HRESULT SetHoleFit(RDxReal& parameter, Text symbol) = 0;
  virtual HRESULT SetShaftFit(RDxReal& parameter, Text symbol) = 0;
  virtual HRESULT SetModelValueType(RDxReal& parameter, RDxComputeType type) = 0;
  // The same for every numeric parameter of the document.
  virtual HRESULT ExecuteParameterCommand(RDxComputeType type) = 0;

  // Starting from RDxFormatExportParamAttribute::FormatOf. The unit must be of the parameter's
  // kind.
  virtual HRESULT SetExportFormat(RDxReal& parameter, const RDxExportFormat& format) = 0;

  // With `select`, the entry at `index`, counted from 0, becomes the parameter's expression. A
  // negative index selects nothing. Only a model or a user parameter takes a selection.
  virtual HRESULT SetValueList(RDxScalar& parameter, const std::vector<std::wstring>& values,
                               bool select, int index) = 0;
  virtual HRESULT SetValueListOption(RDxScalar& parameter, bool on) = 0;
  virtual HRESULT SetValueListEnabled(RDxScalar& parameter, bool on) = 0;

  // Precisions run from 0 to 8. An empty tolerance text removes the setting.
  virtual HRESULT SetDefaultLinearPrecision(int precision) = 0;
  virtual HRESULT SetDefaultAngularPrecision(int precision) = 0;
  virtual HRESULT SetLinearToleranceText(int precision, Text tolerance) = 0;
  virtual HRESULT SetAngularToleranceText(int precision, Text tolerance) = 0;
  virtual HRESULT SetDimensionDisplayMode(RDxDimensionDisplayMode mode) = 0;
  virtual HRESULT SetUseTolerance(bool on) = 0;
  virtual HRESULT SetExportParameters(bool on) = 0;
  virtual HRESULT SetParameterFlag(bool on) = 0;

  virtual HRESULT AddParameterTable(Text fileName, Text startCell, bool linked,
                                    RDxExternalParamFolder*& table) = 0;
  virtual HRESULT SetParameterTableFileName(RDxExternalParamFolder& table, Text fileName) = 0;
  virtual HRESULT SetParameterTableStartCell(RDxExternalParamFolder& table, Text startCell) = 0;
  // Deletes the table with its parameters.
  virtual HRESULT ParameterTableCommand(RDxExternalParamFolder& table) = 0;
  // Gives its rows, a line each, with tabs between the cells.
  virtual HRESULT ParameterTableQuery(const RDxExternalParamFolder& table, std::wstring& rows) = 0;
  virtual HRESULT ExportParameterTable(const RDxExternalParamFolder& table, Text fileName) = 0;
  // A family's table of members as a spreadsheet: the process's workbook of that name takes its
  // cells (row 1 the headings, then a row for each member, column A their names), and a name
  // ending ".xlsx" is written as a spreadsheet file too, whole or not at all. ".xls" has no
  // writer here: E_NOTIMPL, and nothing is written.
  virtual HRESULT ExportMemberTable(const RSeIDed& table, Text fileName) = 0;
  // The same for a table of members given as its rows of texts, the headings first.
  virtual HRESULT ExportTableRows(const std::vector<std::vector<std::wstring>>& rows,
                                  Text fileName) = 0;
  // The spreadsheet behind a table of members: no table of this host has one, E_NOTIMPL.
  virtual HRESULT GetMemberTableSpreadsheet(const RSeIDed& table, IDispatch** spreadsheet) = 0;

  // The path is the FullFileName of an open document. A document has one copier for each source.
  virtual HRESULT AddDerivedParameterCopier(Text path, const SourceParameters& parameters,
                                            RDxDerivedParameterCopier*& copier) = 0;
  // Copies again, from the same source or from another.
  virtual HRESULT UpdateDerivedParameterCopier(RDxDerivedParameterCopier& copier, Text path,
                                               const SourceParameters& parameters) = 0;
  // Deletes the copier with its copies.
  virtual HRESULT DerivedParameterCopierCommand(RDxDerivedParameterCopier& copier) = 0;

  virtual HRESULT AddCustomParameterGroup(Text displayName, Text internalName, Text clientId,
                                          RDxCustomParamFolder*& group) = 0;
  virtual HRESULT DeleteCustomParameterGroup(RDxCustomParamFolder& group, bool withParameters) = 0;
  virtual HRESULT SetCustomParameterGroupDeletable(RDxCustomParamFolder& group, bool deletable) = 0;
  virtual HRESULT SetCustomParameterGroupDisplayName(RDxCustomParamFolder& group, Text name) = 0;
  virtual HRESULT AddParameterToCustomGroup(RDxScalar& parameter, RDxCustomParamFolder& group) = 0;
  virtual HRESULT RemoveParameterFromCustomGroup(RDxScalar& parameter,
                                                 RDxCustomParamFolder& group) = 0;

  virtual ~IKxParameterFactory() = default;
};
