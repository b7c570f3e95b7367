/*
 * Turns a block of workbook rows (name, expression, unit, comment) into table parameters that
 * depend on the folder. Read finds the workbook and keeps it, ReadFrom walks the rows from the
 * start cell, and ReadRow creates or updates one parameter for each. That dependency is what marks
 * a parameter as the table's own: it decides which ones a row may update and which ones are
 * deleted once no row names them.
 */
#include "paramcore/parameters/external_folder.h"

#include <cwctype>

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
  // No unit here means that the expression itself is not valid, which is why ReadRow then blames
  // the expression and not the unit.
  if (!RDxUnitUtil::IsValidEqn(expression, context, &fragment,
                               context.CurrentUnitSystem().InstanceLength(), result)) {
    return std::nullopt;
  }
  return result.unit;
}

// Whether `expression` names `name` as a word of its own.
bool Names(std::wstring_view expression, std::wstring_view name) {
  // Letters, digits and underscores make up a word. For the name d1, "d10 + 2" does not match
  // because a 0 follows, but "d10 + d1" does, as the search goes on to the later occurrence.
  const auto inWord = [](wchar_t c) { return std::iswalnum(c) || c == L'_'; };
  for (std::size_t at = expression.find(name); at != std::wstring_view::npos;
       at = expression.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !inWord(expression[at - 1])) &&
        (end == expression.size() || !inWord(expression[end]))) {
      return true;
    }
  }
  return false;
}

// Refuses the row of the table's workbook that names `name` in its first cell, saying why; a reason
// that the refusal was given already follows.
HRESULT RefuseRow(HRESULT failure, const std::wstring& name, std::wstring_view why) {
  const std::wstring given = KxFailureReason(failure);
  return KxFailBecause(failure, L"the row \"" + name + L"\" of fileName " + std::wstring(why) +
                                    (given.empty() ? L"" : L": " + given));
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
  // A linked table looks its workbook up again by name; one that is not linked reads the workbook
  // it already holds.
  return linked_ ? Read(*fileName_, startCell) : ReadFrom(startCell);
}

void RDxExternalParamFolder::Release(RDxScalar& parameter) {
  parameter.RemoveDependency(this);
  // Without this record the next read would refuse the row: its name would belong to a parameter
  // that no longer depends on the folder, which ReadRow takes for a clash.
  releasedNames_.Append(parameter.GetName());
}

void RDxExternalParamFolder::OnCreated() {
  RDxDesignUnit::Ensure(*GetFragment()).GetExternalParamMgr().folders_.Append(this);
  if (!linked_) {
    SetName(GetFragment()->NextName(L"Embedding "));
  }
}

void RDxExternalParamFolder::OnDeleting() {
  // OnCreated has ensured the design unit, so the result is used without a test for null.
  RDxDesignUnit::Of(GetFragment())->GetExternalParamMgr().folders_.Remove(this);
}

std::vector<RDxExternalParamFolder::Row> RDxExternalParamFolder::Rows() const {
  // Relies on startCell_ holding a valid address, which ReadFrom checks before it stores one.
  RDxCellAddress start = *RDxCellAddress::Parse(*startCell_);
  const auto cell = [&](int column) {
    return std::wstring(Trim(workbook_->GetCell({start.row, start.column + column})));
  };
  std::vector<Row> rows;
  // The lambda sees `start` by reference, so moving start.row moves all four columns. From B2 a
  // row takes its name from B, expression from C, unit from D and comment from E. The first row
  // with a blank name cell ends the table, so rows below a gap are not read.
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

  // Gathers the parameters that the rows still name. Insert fails when two rows lead to the same
  // parameter, and the table's parameters that are missing from the set are deleted at the end.
  RDxNodeSet listed;
  for (const Row& row : Rows()) {
    if (!releasedNames_.Contains(row.name)) {
      RDxScalar* parameter = nullptr;
      KX_TRY(ReadRow(row, parameter));
      KX_REQUIRE(listed.Insert(parameter),
                 RefuseRow(E_INVALIDARG, row.name, L"names a parameter that a row above names"));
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
  // Tested before the unit, because a new row that names itself can also fail to give an inferred
  // unit and would then be reported as a plain bad expression.
  KX_REQUIRE(!Names(row.expression, row.name),
             RefuseRow(E_INVALIDARG, row.name, L"refers to itself"));
  // With the unit cell blank, the inference from the expression failed, so the expression is at
  // fault. With text in the cell, the next check says that the text names no unit.
  KX_REQUIRE(unit || !row.unit.empty(),
             KxRefuseArgument(E_INVALIDARG, L"the row \"" + row.name + L"\" of fileName",
                              KxArgumentFault::kNotExpression));
  KX_REQUIRE(unit, RefuseRow(E_INVALIDARG, row.name, L"names no unit"));

  RDxScalar* named = RDxParamUtil::FindParameter(fragment, row.name);
  auto* real = KxMetaCast<RDxReal>(named);
  // Only a real parameter that already depends on this folder is updated. When anything else in
  // the document has the name, the row is refused, so a table cannot take over a parameter from
  // elsewhere.
  if (!real || !Dependents().Contains(real)) {
    KX_REQUIRE(RDxParamUtil::IsWellFormedName(row.name),
               RefuseRow(E_INVALIDARG, row.name, L"is not formed as the name of a parameter"));
    KX_REQUIRE(!named,
               RefuseRow(E_INVALIDARG, row.name, L"names a parameter that the document has"));
    // The 0 is a placeholder until SetExpression below gives the value.
    real = fragment.Create<RDxReal>(0, *unit);
    real->AddDependency(this);
    KX_TRY(real->Publish(RDxParameterRole::kTable, row.name));
  }
  parameter = real;
  real->SetComment(row.comment);
  // The unit goes first because SetExpression parses the text with the parameter's own unit and
  // checks the result against its measure.
  const HRESULT measured = real->SetUnitType(*unit);
  KX_REQUIRE(SUCCEEDED(measured),
             RefuseRow(measured, row.name, L"is of another measure than before"));
  const HRESULT set = real->SetExpression(row.expression);
  KX_REQUIRE(SUCCEEDED(set), RefuseRow(set, row.name, L"holds an expression that is refused"));
  return S_OK;
}

RDxExternalParamFolder* RDxExternalParamMgr::FindFolderContaining(const RDxScalar& parameter) {
  // The folder is an immediate predecessor of its parameters, through the dependency that ReadRow
  // adds and Release removes.
  return RDxFragment::GetImmediateKindOfPredecessor<RDxExternalParamFolder>(parameter);
}
