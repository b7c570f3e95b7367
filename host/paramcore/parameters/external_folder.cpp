#include "paramcore/parameters/external_folder.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "idl/parameters/object_types.h"
#include "paramcore/fragment.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/units/unit_util.h"
#include "platform/text.h"

namespace {

// A row that names no unit takes the document's for what its expression measures.
std::optional<RDxUnitComplex> InferUnit(const std::wstring& expression,
                                        const RDxFragment& fragment) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(&fragment);
  RDxEquationValue result;
  if (!RDxUnitUtil::IsValidEqn(expression, context, &fragment,
                               context.CurrentUnitSystem().InstanceLength(), result)) {
    return std::nullopt;
  }
  return result.unit;
}

}  // namespace

RSE_DEFINE_OBJECT(RDxExternalParamFolder);
RSE_DEFINE_OBJECT(RDxExternalParamMgr);

LONG RDxExternalParamFolder::GetTypeCode() const {
  return kParameterTableObject;
}

std::wstring RDxExternalParamFolder::GetRowsText() const {
  std::wstring text;
  for (const Row& row : Rows()) {
    text += row.name + L'\t' + row.expression + L'\t' + row.unit + L'\t' + row.comment + L'\n';
  }
  return text;
}

HRESULT RDxExternalParamFolder::Read(const std::wstring& fileName, const std::wstring& startCell) {
  const RDxWorkbook* workbook = RDxWorkbook::Find(fileName);
  KX_REQUIRE(workbook, KxFailBecause(E_FAIL, L"no workbook has the name \"" + fileName + L"\""));
  fileName_.Set(fileName);
  workbook_.Set(*workbook);
  return ReadFrom(startCell);
}

HRESULT RDxExternalParamFolder::SetStartCell(const std::wstring& startCell) {
  return linked_ ? Read(*fileName_, startCell) : ReadFrom(startCell);
}

void RDxExternalParamFolder::Release(RDxScalar& parameter) {
  parameter.RemoveDependency(this);
  releasedNames_.Append(parameter.GetName());
}

void RDxExternalParamFolder::OnCreated() {
  RDxDesignUnit::Ensure(*GetFragment()).GetExternalParamMgr().folders_.Append(this);
  if (!linked_) {
    SetName(GetFragment()->NextName(L"Embedding "));
  }
}

void RDxExternalParamFolder::OnDeleting() {
  RDxDesignUnit::Of(GetFragment())->GetExternalParamMgr().folders_.Remove(this);
}

std::vector<RDxExternalParamFolder::Row> RDxExternalParamFolder::Rows() const {
  RDxCellAddress start = *RDxCellAddress::Parse(*startCell_);
  const auto cell = [&](int column) {
    return std::wstring(Trim(workbook_->GetCell({start.row, start.column + column})));
  };
  std::vector<Row> rows;
  for (; !cell(0).empty(); ++start.row) {
    rows.push_back({cell(0), cell(1), cell(2), cell(3)});
  }
  return rows;
}

HRESULT RDxExternalParamFolder::ReadFrom(const std::wstring& startCell) {
  KX_REQUIRE(RDxCellAddress::Parse(startCell),
             KxRefuseArgument(E_INVALIDARG, L"startCell", KxArgumentFault::kWrongKind,
                              L"the address of a cell, as B2"));
  startCell_.Set(startCell);

  RDxNodeSet listed;
  for (const Row& row : Rows()) {
    if (!releasedNames_.Contains(row.name)) {
      RDxScalar* parameter = nullptr;
      KX_TRY(ReadRow(row, parameter));
      KX_REQUIRE(listed.Insert(parameter), E_INVALIDARG);
    }
  }
  // The former equations must be gone before the parameters that they used can go.
  KX_TRY(Database()->Update());
  return RDxFragment::DeleteNodes(RDxFragment::GetImmediateDependents(
      *this, [&](const RDxNode& parameter) { return !listed.Contains(&parameter); }));
}

HRESULT RDxExternalParamFolder::ReadRow(const Row& row, RDxScalar*& parameter) {
  RDxFragment& fragment = *GetFragment();
  const auto unit =
      row.unit.empty() ? InferUnit(row.expression, fragment) : RDxUnitUtil::ParseUnit(row.unit);
  KX_REQUIRE(unit, E_INVALIDARG);

  auto* real = KxMetaCast<RDxReal>(RDxParamUtil::FindParameter(fragment, row.name));
  if (!real || !Dependents().Contains(real)) {
    real = fragment.Create<RDxReal>(0, *unit);
    real->AddDependency(this);
    KX_TRY(real->Publish(RDxParameterRole::kTable, row.name));
  }
  parameter = real;
  real->SetComment(row.comment);
  KX_TRY(real->SetUnitType(*unit));
  return real->SetExpression(row.expression);
}

RDxExternalParamFolder* RDxExternalParamMgr::FindFolderContaining(const RDxScalar& parameter) {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxExternalParamFolder>(parameter);
}
