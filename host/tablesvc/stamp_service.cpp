/*
 * Serves stamp definitions through numeric handles. OpenStampDefinition makes a fresh record with
 * copies of the template's table and input values, which can be edited before PlaceStamp uses
 * them; the other openings make a record that refers to a feature already placed. Calls on an open
 * definition resolve the handle again through Find, and calls on an input go through FindInput or
 * FindFreshInput. Table edits run through EditTable, which stores the result in the record or,
 * within a transaction, in the placed stamp. A record stays until ReleaseStampDefinition erases
 * it.
 */
#include "tablesvc/stamp_service.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/feature.h"
#include "objstore/database.h"
#include "paramcore/complex_template.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/punch_tool.h"

namespace {

constexpr wchar_t kPlaceStamp[] = L"Place qStamp";
constexpr wchar_t kReplaceStamp[] = L"Replace qStamp";
constexpr wchar_t kEditStampTable[] = L"Edit qStamp Table";

// An input's id carries its handle and its position, so that it needs no record of its own.
constexpr ULONGLONG kInputsPerHandle = 256;

// Handle 3 and position 2 give 3 * 256 + 2 + 1 = 771; FindInput gets them back as 771 / 256 = 3
// and 771 % 256 - 1 = 2. The added 1 keeps remainder 0 free as a mark of no input, so a handle has
// room for 255 inputs, positions 0 to 254.
ULONGLONG InputId(ULONGLONG handle, std::size_t position) {
  return handle * kInputsPerHandle + position + 1;
}

// The sizes must match first, because std::equal reads as many characters from the right text as
// the left one has.
bool SameStampKey(std::wstring_view left, std::wstring_view right) {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// The input that a column of a template's table stands for: the parameter input of its heading.
const KxqStampInputModel* InputOfColumn(const KxqStampTemplate& stamp, const KxqStampGrid& table,
                                        ULONG column, std::size_t& position) {
  if (column == 0 || column >= table.NumCols())
    return nullptr;
  // The output argument is also the loop counter. After a match it is the input's index; after a
  // miss it is past the end, so use it only when the result is not null.
  for (position = 0; position < stamp.inputs.size(); ++position) {
    const KxqStampInputModel& input = stamp.inputs[position];
    if (input.kind == KxqStampInputKind::kParameter && input.name == table.headings[column])
      return &input;
  }
  return nullptr;
}

}  // namespace

// Checks a handle on each call, because the template and the placed feature live outside the
// record. After success the definition is either fresh, with an empty reference, or refers to a
// feature that still exists. The record pointer leads into handles_ and must not be used once the
// handle is released.
HRESULT KxStampService::Find(ULONGLONG handle, Handle*& record, const KxqStampTemplate*& stamp) {
  record = nullptr;
  stamp = nullptr;
  const auto found = handles_.find(handle);
  KX_REQUIRE(found != handles_.end(),
             KxFailBecause(E_INVALIDARG, L"the stamp definition is released"));
  record = &found->second;
  stamp = RSeTemplateMgr::GetTemplate(record->guid);
  KX_REQUIRE(stamp, KxFailBecause(E_FAIL, L"the stamp's template is not loaded"));
  KX_REQUIRE(record->placed.IsEmpty() || record->placed.HasTarget(),
             KxFailBecause(E_FAIL, L"the stamp that the definition placed is deleted"));
  return S_OK;
}

HRESULT KxStampService::FindInput(ULONGLONG input, Handle*& record,
                                  const KxqStampInputModel*& model, std::size_t& position) {
  model = nullptr;
  // InputId leaves no remainder of 0 for a permitted position, so such a number cannot be an
  // input.
  KX_REQUIRE(input % kInputsPerHandle != 0, E_INVALIDARG);
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(input / kInputsPerHandle, record, stamp));
  position = static_cast<std::size_t>(input % kInputsPerHandle - 1);
  // The remainder can reach 254 whatever the template holds, so it is tested against the real
  // number of inputs.
  KX_REQUIRE(position < stamp->inputs.size(), E_INVALIDARG);
  model = &stamp->inputs[position];
  return S_OK;
}

// Gives the editable values of an input, which exist only while the definition is fresh.
// OpenPlaced leaves the record's inputs empty, so a definition of a placed feature fails here with
// E_FAIL, and its values must be read from the feature's parameters.
HRESULT KxStampService::FindFreshInput(ULONGLONG input, const KxqStampInputModel*& model,
                                       FreshInput*& fresh) {
  fresh = nullptr;
  Handle* record = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  KX_REQUIRE(record->placed.IsEmpty() && position < record->inputs.size(), E_FAIL);
  fresh = &record->inputs[position];
  return S_OK;
}

// Null for a fresh definition, but also for a placed feature that is no qStamp. Where the
// difference matters, test whether the record's reference is empty.
RDxqStampFeature* KxStampService::PlacedStamp(const Handle& record) {
  return record.placed.As<RDxqStampFeature>();
}

namespace {

// What a member answers for a file that no template was registered from.
HRESULT RefuseUnregistered(IKxTableService::Text fileName) {
  return KxFailBecause(
      E_FAIL, L"fileName names no registered template (\"" + std::wstring(fileName) + L"\")");
}

}  // namespace

HRESULT KxStampService::CanServeAsStamp(Text fileName, bool& serves) {
  serves = RSeTemplateMgr::FindByFile(std::wstring(fileName)) != nullptr;
  return S_OK;
}

HRESULT KxStampService::OpenStampDefinition(Text fileName, ULONGLONG& handle) {
  handle = 0;
  const KxqStampTemplate* stamp = RSeTemplateMgr::FindByFile(std::wstring(fileName));
  KX_REQUIRE(stamp, RefuseUnregistered(fileName));
  // The table and the expressions are copied, so edits through this handle reach neither the
  // template nor other definitions opened from the same file.
  Handle record;
  record.guid = stamp->guid;
  record.table = stamp->table;
  record.inputs.resize(stamp->inputs.size());
  for (std::size_t position = 0; position < stamp->inputs.size(); ++position) {
    record.inputs[position].expression = stamp->inputs[position].expression;
    record.inputs[position].flags.fill(stamp->inputs[position].flag);
  }
  // The counter only goes up, so the number of a released definition is not given to a new one.
  handle = ++lastHandle_;
  handles_.emplace(handle, std::move(record));
  return S_OK;
}

HRESULT KxStampService::OpenPlacedStampDefinition(const RSeIDed* feature, bool punchTool,
                                                  ULONGLONG& handle) {
  return OpenPlaced(feature, punchTool, true, handle);
}

// A component is a placed qStamp or a punch tool alike.
HRESULT KxStampService::OpenComponentStampDefinition(const RSeIDed* feature, ULONGLONG& handle) {
  // The kind is taken from the feature itself, so the comparison of kinds in OpenPlaced cannot
  // refuse it; the other tests still can.
  const bool punchTool = KxMetaCast<MBRDxPunchToolFeature>(feature) != nullptr;
  return OpenPlaced(feature, punchTool, false, handle);
}

HRESULT KxStampService::OpenPlaced(const RSeIDed* feature, bool punchTool, bool replacesLast,
                                   ULONGLONG& handle) {
  handle = 0;
  const std::optional<UTxGUID> guid = KxStampTemplateOf(feature);
  const bool isPunch = KxMetaCast<MBRDxPunchToolFeature>(feature) != nullptr;
  KX_REQUIRE(feature && feature->Database() == &database_ && !feature->IsDeleted(), E_INVALIDARG);
  // The caller's statement of the kind must fit the feature: a punch tool opened as a stamp is
  // refused, and a stamp opened as a punch tool too.
  KX_REQUIRE(isPunch == punchTool, E_INVALIDARG);
  // A punch tool placed without a definition has no template to tell of.
  KX_REQUIRE(guid, E_FAIL);
  // Each definition gives back its own handle; one of another definition of the same feature is
  // still in use and stays.
  handle = ++lastHandle_;
  Handle record;
  record.guid = *guid;
  record.placed = RSeFatTransactedRef(feature);
  record.renewed = replacesLast;
  handles_.emplace(handle, std::move(record));
  return S_OK;
}

// Drops the record and leaves a placed feature alone. Releasing the same handle twice gives
// E_INVALIDARG the second time.
HRESULT KxStampService::ReleaseStampDefinition(ULONGLONG handle) {
  return handles_.erase(handle) ? S_OK : E_INVALIDARG;
}

HRESULT KxStampService::GetStampDefinitionFlag(ULONGLONG handle, bool& flag) {
  flag = false;
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  flag = stamp->definitionFlag;
  return S_OK;
}

HRESULT KxStampService::GetStampDefinitionText(ULONGLONG handle, std::wstring& text) {
  text.clear();
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  text = stamp->definitionText;
  return S_OK;
}

HRESULT KxStampService::StampDefinitionHasTable(ULONGLONG handle, bool& table) {
  table = false;
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  // Asks the template, not the definition's own table, so edits through the handle do not change
  // the answer.
  table = !stamp->table.IsEmpty();
  return S_OK;
}

HRESULT KxStampService::GetStampDefinitionTemplate(ULONGLONG handle, UTxGUID& guid) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  guid = stamp->guid;
  return S_OK;
}

// The record is not tied to the new stamp: a fresh definition stays fresh, and the same handle can
// place again.
HRESULT KxStampService::PlaceStamp(ULONGLONG handle, RSeIDed*& feature) {
  feature = nullptr;
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  RDxFragment* fragment = root_->GetFragment();
  KX_REQUIRE(fragment && !database_.IsClosed(), E_FAIL);
  // A placed stamp's definition places another of the same values.
  std::vector<std::wstring> expressions;
  KxqStampGrid table = stamp->table;
  if (const RDxqStampFeature* placed = PlacedStamp(*record)) {
    table = placed->GetTable();
    // One text is added for each input, an empty one where there is no parameter, because
    // KxMakeqStamp matches texts to inputs by position. It then uses the template's expression for
    // the empty ones.
    for (std::size_t position = 0; position < stamp->inputs.size(); ++position) {
      const RDxReal* parameter = placed->GetState(RDxqStampFeature::ParameterSlot(position));
      expressions.push_back(parameter ? KxParameterText(*parameter) : std::wstring());
    }
  } else {
    table = record->table;
    for (const FreshInput& input : record->inputs)
      expressions.push_back(input.expression);
  }
  // The new stamp is held apart until the transaction succeeds, so after a failure the caller's
  // pointer stays null.
  RDxqStampFeature* made = nullptr;
  KX_TRY(database_.Transact(
      kPlaceStamp, [&] { return KxMakeqStamp(*fragment, *stamp, expressions, table, made); }));
  feature = made;
  return S_OK;
}

HRESULT KxStampService::ReplaceStampTemplate(const std::vector<RDxNode*>& nodes,
                                             const UTxGUID& from, Text fileName) {
  const KxqStampTemplate* target = RSeTemplateMgr::FindByFile(std::wstring(fileName));
  KX_REQUIRE(target, RefuseUnregistered(fileName));
  // Punch tools placed from the template are its instances as its stamps are.
  return database_.Transact(kReplaceStamp, [&] {
    // Nodes that do not fit are skipped and do not fail the call. A node without a template yields
    // an empty optional, which equals no guid, so it is skipped too. Parameters and tables are not
    // rewritten here.
    for (RDxNode* node : nodes) {
      if (!node || node->Database() != &database_ || node->IsDeleted() ||
          KxStampTemplateOf(node) != from) {
        continue;
      }
      if (auto* stamp = KxMetaCast<RDxqStampFeature>(node))
        stamp->SetStampTemplate(target->guid);
      else if (auto* punch = KxMetaCast<MBRDxPunchToolFeature>(node))
        punch->SetStampTemplate(target->guid);
    }
  });
}

// Inputs.

HRESULT KxStampService::ListStampInputs(ULONGLONG handle, std::vector<ULONGLONG>& inputs) {
  inputs.clear();
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  // With 256 inputs the last id would be handle * 256 + 256, which reads as the next handle with
  // remainder 0. Such a template is refused as a whole.
  KX_REQUIRE(stamp->inputs.size() < kInputsPerHandle, E_FAIL);
  for (std::size_t position = 0; position < stamp->inputs.size(); ++position)
    inputs.push_back(InputId(handle, position));
  return S_OK;
}

HRESULT KxStampService::GetStampInputKind(ULONGLONG input, LONG& kind) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  kind = static_cast<LONG>(model->kind);
  return S_OK;
}

HRESULT KxStampService::GetStampInputName(ULONGLONG input, std::wstring& name) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  name = model->name;
  return S_OK;
}

HRESULT KxStampService::GetStampInputText(ULONGLONG input, std::wstring& text) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  text = model->text;
  return S_OK;
}

HRESULT KxStampService::GetStampInputCode(ULONGLONG input, ULONG& code) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  code = model->code;
  return S_OK;
}

HRESULT KxStampService::GetStampInputObject(ULONGLONG input, KxStampInputObject which,
                                            RSeIDed*& object) {
  object = nullptr;
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  object = fresh->objects[static_cast<std::size_t>(which)].As<RSeIDed>();
  return S_OK;
}

HRESULT KxStampService::SetStampInputObject(ULONGLONG input, KxStampInputObject which,
                                            RSeIDed* object) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  // Only a live object of this service's database is taken. It is kept as a reference and not as a
  // bare pointer, since it may be deleted while the definition stays open.
  KX_REQUIRE(object && object->Database() == &database_ && !object->IsDeleted(), E_INVALIDARG);
  fresh->objects[static_cast<std::size_t>(which)] = RSeFatTransactedRef(object);
  return S_OK;
}

HRESULT KxStampService::GetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool& flag) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  flag = fresh->flags[static_cast<std::size_t>(which)];
  return S_OK;
}

HRESULT KxStampService::SetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool flag) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  fresh->flags[static_cast<std::size_t>(which)] = flag;
  return S_OK;
}

HRESULT KxStampService::SetStampInputOffset(ULONGLONG input, double offset) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  fresh->offset = offset;
  return S_OK;
}

HRESULT KxStampService::SetStampInputPlacement(ULONGLONG input, const ZmGePoint3d& origin,
                                               const ZmGeVector3d& direction) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  // An origin and a direction are accepted only for an input of the sketch plane kind.
  KX_REQUIRE(model->kind == KxqStampInputKind::kSketchPlane, E_INVALIDARG);
  fresh->origin = origin;
  fresh->direction = direction;
  return S_OK;
}

// The counterpart of the expression calls: it needs a placed stamp, where they need a fresh
// definition. It succeeds only if the slot really holds a parameter.
HRESULT KxStampService::GetStampInputParameter(ULONGLONG input, RSeIDed*& parameter) {
  parameter = nullptr;
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  const RDxqStampFeature* placed = PlacedStamp(*record);
  KX_REQUIRE(placed && model->kind == KxqStampInputKind::kParameter, E_FAIL);
  parameter = placed->GetState(RDxqStampFeature::ParameterSlot(position));
  return parameter ? S_OK : E_FAIL;
}

HRESULT KxStampService::GetStampInputParameterText(ULONGLONG input, std::wstring& text) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  text = model->parameterText;
  return S_OK;
}

HRESULT KxStampService::GetStampInputExpression(ULONGLONG input, std::wstring& expression) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  KX_REQUIRE(model->kind == KxqStampInputKind::kParameter, E_FAIL);
  expression = fresh->expression;
  return S_OK;
}

HRESULT KxStampService::SetStampInputExpression(ULONGLONG input, Text expression) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  KX_REQUIRE(model->kind == KxqStampInputKind::kParameter, E_FAIL);
  // An empty text is refused because KxMakeqStamp reads it as a wish for the template's
  // expression. Other texts are stored as they are and first evaluated when the stamp is placed.
  KX_REQUIRE(!expression.empty(), E_INVALIDARG);
  fresh->expression = std::wstring(expression);
  return S_OK;
}

HRESULT KxStampService::IsStampInputLinked(ULONGLONG input, bool& linked) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  const RDxqStampFeature* placed = PlacedStamp(*record);
  // A fresh definition has no parameters yet, so it answers false with S_OK instead of failing.
  linked = placed && placed->GetState(RDxqStampFeature::ParameterSlot(position));
  return S_OK;
}

HRESULT KxStampService::GetStampInputList(ULONGLONG input, std::vector<std::wstring>& items) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  items = model->listItems;
  return S_OK;
}

HRESULT KxStampService::GetStampInputStrings(ULONGLONG input,
                                             std::array<std::wstring, 4>& strings) {
  const KxqStampInputModel* model = nullptr;
  FreshInput* fresh = nullptr;
  KX_TRY(FindFreshInput(input, model, fresh));
  strings = model->strings;
  return S_OK;
}

HRESULT KxStampService::GetStampInputSetting(ULONGLONG, LONG&) {
  return E_NOTIMPL;
}

HRESULT KxStampService::GetStampInputUnits(ULONGLONG input, std::wstring& units) {
  Handle* record = nullptr;
  const KxqStampInputModel* model = nullptr;
  std::size_t position = 0;
  KX_TRY(FindInput(input, record, model, position));
  KX_REQUIRE(model->kind == KxqStampInputKind::kParameter, E_FAIL);
  // The names are fixed for each kind of unit and do not follow the document's settings. Kinds
  // other than length and angle answer "ul".
  switch (model->units) {
    case RDxUnitKind::kLength:
      units = L"cm";
      break;
    case RDxUnitKind::kAngle:
      units = L"rad";
      break;
    default:
      units = L"ul";
      break;
  }
  return S_OK;
}

// The table of variants.

HRESULT KxStampService::FindTable(ULONGLONG handle, Handle*& record, const KxqStampTemplate*& stamp,
                                  const KxqStampGrid*& table) {
  table = nullptr;
  KX_TRY(Find(handle, record, stamp));
  KX_REQUIRE(!stamp->table.IsEmpty(), E_FAIL);
  // A placed stamp has its own table, a fresh definition the one in its record, and a placed punch
  // tool none, which fails below. The pointer leads into that storage, so fetch it again after an
  // edit.
  if (const RDxqStampFeature* placed = PlacedStamp(*record))
    table = &placed->GetTable();
  else if (record->placed.IsEmpty())
    table = &record->table;
  return table && !table->IsEmpty() ? S_OK : E_FAIL;
}

// Runs one change of a table for both sorts of definition. The edit gets a copy, the template and
// the placed stamp, or null for a fresh definition. It returns a failure to have the copy dropped,
// which leaves the stored table as it was.
template <class Edit>
HRESULT KxStampService::EditTable(ULONGLONG handle, Edit&& edit) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  KxqStampGrid changed = *table;
  RDxqStampFeature* placed = PlacedStamp(*record);
  if (!placed) {
    KX_TRY(edit(changed, *stamp, static_cast<RDxqStampFeature*>(nullptr)));
    record->table = std::move(changed);
    return S_OK;
  }
  // The edit may set parameters as well, so it shares one transaction with the storing of the
  // table.
  return database_.Transact(kEditStampTable, [&]() -> HRESULT {
    KX_TRY(edit(changed, *stamp, placed));
    placed->SetTable(std::move(changed));
    return S_OK;
  });
}

// Sets the stamp's parameters from one row. With headings Key, Width, Depth and the row "B", "4",
// "", Width becomes 4 and Depth keeps its value. An error stops at that column with earlier ones
// already set, so callers run this inside a transaction.
HRESULT KxStampService::ApplyRow(const KxqStampTemplate& stamp, RDxqStampFeature& placed,
                                 const KxqStampGrid& table, ULONG row) {
  // Column 0 holds the key of the row and stands for no input.
  for (ULONG column = 1; column < table.NumCols(); ++column) {
    std::size_t position = 0;
    if (!InputOfColumn(stamp, table, column, position))
      continue;
    RDxReal* parameter = placed.GetState(RDxqStampFeature::ParameterSlot(position));
    const std::wstring text = table.GetField(row, column);
    if (parameter && !text.empty())
      KX_TRY(RDxParamUtil::SetParameter(*parameter, text));
  }
  return S_OK;
}

HRESULT KxStampService::GetStampTable(ULONGLONG handle, const KxqStampGrid*& table) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  return FindTable(handle, record, stamp, table);
}

HRESULT KxStampService::ReadStampCell(ULONGLONG handle, KxTableCell cell, std::wstring& text) {
  text.clear();
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  KX_REQUIRE(cell.row < table->NumRows() && cell.column < table->NumCols(), E_INVALIDARG);
  std::size_t position = 0;
  const RDxqStampFeature* placed = PlacedStamp(*record);
  // For the active row of a placed stamp the parameter is the truth: it may have been changed
  // since the row was applied. Other cells, and columns that match no parameter input, come from
  // the table.
  if (placed && cell.row == table->activeRow &&
      InputOfColumn(*stamp, *table, cell.column, position)) {
    if (const RDxReal* parameter = placed->GetState(RDxqStampFeature::ParameterSlot(position))) {
      text = KxParameterText(*parameter);
      return S_OK;
    }
  }
  text = table->GetField(cell.row, cell.column);
  return S_OK;
}

HRESULT KxStampService::GetStampActiveRow(ULONGLONG handle, LONG& row) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  row = static_cast<LONG>(table->activeRow);
  return S_OK;
}

HRESULT KxStampService::SetStampActiveRow(ULONGLONG handle, ULONG row) {
  return EditTable(
      handle,
      [&](KxqStampGrid& table, const KxqStampTemplate& stamp, RDxqStampFeature* placed) -> HRESULT {
        // The row is the one argument of the setters that write it.
        KX_REQUIRE(row >= 1 && row < table.NumRows(),
                   KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                                    L"a row of the table below its heading"));
        // Written to the copy, so the old row stays active if applying the new one fails.
        table.activeRow = row;
        if (placed)
          return ApplyRow(stamp, *placed, table, row);
        // A fresh definition's inputs take the row's texts.
        Handle* record = nullptr;
        // EditTable does not hand over its record, so the edit looks it up again to reach the
        // fresh inputs.
        const KxqStampTemplate* found = nullptr;
        KX_TRY(Find(handle, record, found));
        for (ULONG column = 1; column < table.NumCols(); ++column) {
          std::size_t position = 0;
          const std::wstring text = table.GetField(row, column);
          // InputOfColumn has to run first, as it sets the position used below. Empty cells leave
          // the earlier expression in place.
          if (InputOfColumn(stamp, table, column, position) && !text.empty())
            record->inputs[position].expression = text;
        }
        return S_OK;
      });
}

HRESULT KxStampService::UpdateStampDesign(ULONGLONG handle) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  // Applies the active row again, so its texts replace values given to the parameters since. A
  // fresh definition has no parameters, and there is nothing to do.
  RDxqStampFeature* placed = PlacedStamp(*record);
  if (!placed)
    return S_OK;
  return database_.Transact(kEditStampTable,
                            [&] { return ApplyRow(*stamp, *placed, *table, table->activeRow); });
}

HRESULT KxStampService::WriteStampCell(ULONGLONG handle, KxTableCell cell, Text text) {
  return EditTable(
      handle,
      [&](KxqStampGrid& table, const KxqStampTemplate& stamp, RDxqStampFeature* placed) -> HRESULT {
        // Headings cannot be written, but column 0 can, which changes the key that FindStampRow
        // looks for.
        KX_REQUIRE(cell.row >= 1 && cell.row < table.NumRows() && cell.column < table.NumCols(),
                   E_INVALIDARG);
        KX_REQUIRE(!text.empty(), E_INVALIDARG);
        std::vector<std::wstring>& row = table.rows[cell.row - 1];
        // A row may be shorter than the headings. With 4 columns, a row of 2 cells and a write to
        // column 3, the row grows to 4 cells and cell 2 stays empty.
        row.resize(table.NumCols());
        row[cell.column] = std::wstring(text);
        std::size_t position = 0;
        // ReadStampCell shows the parameter for a cell of the active row, so the parameter must
        // take the new text too. If it refuses the text, the table is not stored either.
        if (placed && cell.row == table.activeRow &&
            InputOfColumn(stamp, table, cell.column, position)) {
          if (RDxReal* parameter = placed->GetState(RDxqStampFeature::ParameterSlot(position)))
            return RDxParamUtil::SetParameter(*parameter, std::wstring(text));
        }
        return S_OK;
      });
}

HRESULT KxStampService::IsStampCellReadOnly(ULONGLONG handle, KxTableCell cell, bool& flag) {
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  KX_REQUIRE(cell.row < table->NumRows() && cell.column < table->NumCols(), E_INVALIDARG);
  // Only headings are read-only, in line with WriteStampCell.
  flag = cell.row == 0;
  return S_OK;
}

HRESULT KxStampService::IsStampCellOverride(ULONGLONG handle, KxTableCell cell, bool& flag) {
  std::wstring text;
  KX_TRY(ReadStampCell(handle, cell, text));
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  KX_TRY(Find(handle, record, stamp));
  // Compares texts with the template's own table. Since ReadStampCell gives the parameter's text
  // for the active row, a change made to the parameter alone counts as an override too.
  flag = text != stamp->table.GetField(cell.row, cell.column);
  return S_OK;
}

// Rows count from 1 below the heading, so the first data row is 1. With equal keys the first row
// wins, and without a match the row is -1 and the call fails.
HRESULT KxStampService::FindStampRow(ULONGLONG handle, Text key, LONG& row) {
  row = -1;
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  for (std::size_t index = 0; index < table->rows.size(); ++index) {
    const std::vector<std::wstring>& cells = table->rows[index];
    if (!cells.empty() && SameStampKey(cells.front(), key)) {
      row = static_cast<LONG>(index + 1);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

HRESULT KxStampService::DeleteStampColumn(ULONGLONG handle, ULONG column) {
  return EditTable(
      handle, [&](KxqStampGrid& table, const KxqStampTemplate&, RDxqStampFeature*) -> HRESULT {
        KX_REQUIRE(column >= 1 && column < table.NumCols(), E_INVALIDARG);
        table.headings.erase(table.headings.begin() + column);
        for (std::vector<std::wstring>& row : table.rows) {
          // A short row may not reach the column and then has nothing to erase.
          if (column < row.size())
            row.erase(row.begin() + column);
        }
        // Settings are keyed by row and column, and map keys cannot be changed in place, so the
        // map is built anew. Removing column 2 drops (1, 2), turns (1, 3) into (1, 2) and keeps
        // (1, 1).
        std::map<std::pair<ULONG, ULONG>, KxFamilySettings> settings;
        for (auto& [where, value] : table.settings) {
          if (where.second != column)
            settings[{where.first, where.second > column ? where.second - 1 : where.second}] =
                value;
        }
        table.settings = std::move(settings);
        return S_OK;
      });
}

HRESULT KxStampService::GetStampSettings(ULONGLONG handle, KxTableCell cell,
                                         KxFamilySettings& settings) {
  settings = {};
  Handle* record = nullptr;
  const KxqStampTemplate* stamp = nullptr;
  const KxqStampGrid* table = nullptr;
  KX_TRY(FindTable(handle, record, stamp, table));
  KX_REQUIRE(cell.row < table->NumRows() && cell.column < table->NumCols(), E_INVALIDARG);
  // A cell without an entry is no error: it answers with default settings.
  if (const auto found = table->settings.find({cell.row, cell.column});
      found != table->settings.end())
    settings = found->second;
  return S_OK;
}

HRESULT KxStampService::SetStampSettings(ULONGLONG handle, KxTableCell cell,
                                         const KxFamilySettings& settings) {
  return EditTable(
      handle, [&](KxqStampGrid& table, const KxqStampTemplate&, RDxqStampFeature*) -> HRESULT {
        // Row 0 is allowed here, unlike in WriteStampCell, so a heading can carry settings. An
        // earlier entry is replaced.
        KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
        table.settings[{cell.row, cell.column}] = settings;
        return S_OK;
      });
}
