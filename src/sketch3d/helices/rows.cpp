/*
 * Keeps the station rows of a variable-shape helix, in two forms behind the same row interfaces.
 * Transient rows hold their own numbers: a change is tried on a plain table of doubles, checked
 * for growth, then stored, and the value that the helix type derives is worked out again from the
 * changed row on. Live rows hold nothing and read the model's parameters. A live change rewrites
 * the whole helix through one `EditHelix` call: `Add` rehearses it on a transient copy, while
 * `Delete` builds the remaining table itself. Both forms rely on one column order and on each row
 * being derived from the one before it.
 */
#include "sketch3d/helices/rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "dsgmodel/sketch3d/helix3.h"
#include "modelquery/spring_values.h"
#include "platform/atl/com_variant.h"
#include "sketch3d/helices/helical_curves.h"

namespace {

// One tolerance serves lengths and turn counts alike: the least diameter, the least step between
// rows, and how far below 0 a value may fall.
constexpr double kTolerance = 1e-8;

// Indexed by `Column`, so the two orders must change together; only the revolutions are read
// without a unit of length.
constexpr RDxUnitKind kStationUnits[] = {RDxUnitKind::kLength, RDxUnitKind::kLength,
                                         RDxUnitKind::kUnitless, RDxUnitKind::kLength};

// The same order runs through `Station`, `KxHelixStationValues`, the model row's `GetValues()` and
// the literal 0 to 3 in the property accessors at the end.
enum Column { kDiameter, kPitch, kRevolutions, kHeight };

using Station = std::array<double, 4>;
using Table = std::vector<Station>;

// The model's kind of the type of a variable helix, which says what a station derives; none for a
// type that no station has.
std::optional<int> DerivingKind(LONG type) {
  // Kind 0 derives the height, 1 the pitch and 2 the revolutions. `RecomputeFrom` picks the column
  // to overwrite by these numbers, and `Delete` of a live row passes the model's own kind in their
  // place.
  switch (type) {
    case kPitchAndRevolutionHelicalCurve:
      return 0;
    case kRevolutionAndHeightHelicalCurve:
      return 1;
    case kPitchAndHeightHelicalCurve:
      return 2;
    default:
      return std::nullopt;
  }
}

// Derives the value that the kind does not give, row by row from `position` on. A first row that
// derives its pitch keeps it; one that derives its revolutions and does not rise makes no turn,
// where the spring rule would divide by its pitch, 0 at the start. False where a row admits no
// value, or a first pitch is negative.
bool Derive(int kind, std::size_t position, Table& table) {
  // The running values describe the row before the one being derived. From position 0 they start
  // at zero; further on they come from the table, so the rows before `position` must already hold
  // their derived values.
  double pitch = 0.0;
  double revolutions = 0.0;
  double height = 0.0;
  if (position > 0) {
    pitch = table[position - 1][kPitch];
    revolutions = table[position - 1][kRevolutions];
    height = table[position - 1][kHeight];
  }
  for (std::size_t row = position; row < table.size(); ++row) {
    Station& station = table[row];
    // The pitch of the first row is an input here, so the spring rule is not asked. A pitch of
    // -5e-9 still passes as zero, one of -1e-8 does not.
    if (kind == 1 && row == 0) {
      if (station[kPitch] <= -kTolerance) {
        return false;
      }
      pitch = station[kPitch];
      continue;
    }
    if (kind == 2 && row == 0 && std::abs(station[kHeight]) < kTolerance) {
      station[kRevolutions] = 0.0;
      pitch = station[kPitch];
      height = station[kHeight];
      continue;
    }
    // `station` refers into the table, so the value worked out lands in the row itself. On failure
    // the rows before this one stay derived and those after it untouched.
    if (!mix::get_variable_spring_values(kind, pitch, revolutions, height, station[kPitch],
                                         station[kRevolutions], station[kHeight])) {
      return false;
    }
    // The finished row becomes the start of the next, which is how a change in one row reaches
    // every row after it.
    pitch = station[kPitch];
    revolutions = station[kRevolutions];
    height = station[kHeight];
  }
  return true;
}

// Whether the stations from `position` on grow: each of a diameter, with revolutions and height
// beyond the row before, and a pitch of its own but on the first row.
bool ValidateStations(std::size_t position, LONG type, Table table) {
  // The table is taken by value, so deriving works on a scratch copy. It comes before the checks
  // below so that they judge the derived column too, not a stale number.
  const std::optional<int> kind = DerivingKind(type);
  if (!kind || position > table.size() || !Derive(*kind, position, table)) {
    return false;
  }
  for (std::size_t row = position; row < table.size(); ++row) {
    const Station& station = table[row];
    // Written as a negated comparison so that a diameter that is not a number is refused as well.
    if (!(station[kDiameter] >= kTolerance)) {
      return false;
    }
    const bool first = row == 0;
    // A pitch of 0 passes on the first row and fails on a later one.
    if (station[kPitch] < -kTolerance || (!first && std::abs(station[kPitch]) < kTolerance)) {
      return false;
    }
    // Each row is measured against its predecessor, so a changed row is also held against the one
    // after it. With heights 0, 10, 20, setting the second to 20 passes its own step (20 - 0) but
    // fails the next (20 - 20 = 0).
    for (const Column column : {kRevolutions, kHeight}) {
      const double before = first ? 0.0 : table[row - 1][column];
      if (station[column] < -kTolerance || (!first && station[column] - before < kTolerance)) {
        return false;
      }
    }
  }
  return true;
}

Station NumbersOf(const KxHelixStationValues& values) {
  return {values[0].number, values[1].number, values[2].number, values[3].number};
}

// The type mask drops the by-reference flag, so a BSTR passed by reference counts as a string,
// while an array of them does not.
bool IsString(const VARIANT& value) {
  return (value.vt & VT_TYPEMASK) == VT_BSTR && !(value.vt & (VT_ARRAY | VT_VECTOR));
}

// Empty and null variants count as not given, just like an omitted optional argument.
bool IsGiven(const VARIANT& value) {
  return value.vt != VT_EMPTY && value.vt != VT_NULL && !KxIsMissing(value);
}

// What rows that are no helix answer.
HRESULT RefuseStations() {
  return KxFailBecause(E_INVALIDARG,
                       L"the rows are no helix: each row has a diameter, and a pitch but on the "
                       L"first, and revolutions and a height beyond those of the row before");
}

// What the helix answered to rows that the model cannot hold, saying so where it said nothing.
HRESULT ExplainEdit(HRESULT edited) {
  // Success, other failures and an E_INVALIDARG that already carries a reason pass through
  // unchanged.
  if (edited != E_INVALIDARG || !KxFailureReason(edited).empty()) {
    return edited;
  }
  return KxFailBecause(edited, L"the rows give a helix that the model cannot hold");
}

// E_INVALIDARG, naming the value, unless it is given.
HRESULT RequireGivenValue(const VARIANT& value, std::wstring_view argument) {
  return IsGiven(value) ? S_OK
                        : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
}

}  // namespace

// Transient rows.

CKxTransientHelixDefinitionRow::CKxTransientHelixDefinitionRow(
    CKxTransientHelixDefinitionRows& rows, const KxHelixStationValues& values)
    : KxAutomation(rows), values_(values) {}

// Null once the row is detached; callers must test it before they reach for the rows or the
// definition.
CKxTransientHelixDefinitionRows* CKxTransientHelixDefinitionRow::Owner() const {
  return detached_ ? nullptr : &OwnerAs<CKxTransientHelixDefinitionRows>();
}

// The parent is the definition, not the collection of rows between them.
HRESULT CKxTransientHelixDefinitionRow::get_Parent(HelicalCurveVariableShapeDefinition** result) {
  KX_CLEAR_OUT(result);
  CKxTransientHelixDefinitionRows* rows = Owner();
  KX_REQUIRE(rows, KxFailDetached(*this));
  return rows->Definition().QueryInterface(KX_IID_AND_OUT(result));
}

// The position is searched for at each call rather than stored, so inserting or removing a row
// needs no renumbering. The result counts from 1.
HRESULT CKxTransientHelixDefinitionRow::get_Index(LONG* value) {
  KX_CLEAR_OUT(value);
  CKxTransientHelixDefinitionRows* rows = Owner();
  KX_REQUIRE(rows, KxFailDetached(*this));
  const LONG position = rows->PositionOf(*this);
  KX_REQUIRE(position >= 0, E_FAIL);
  *value = position + 1;
  return S_OK;
}

// Works on a copy of the values and stores only after the stations have passed, so a refused value
// leaves the row as it was.
HRESULT CKxTransientHelixDefinitionRow::SetValue(std::size_t which, const VARIANT& value) {
  CKxTransientHelixDefinitionRows* rows = Owner();
  KX_REQUIRE(rows, KxFailDetached(*this));
  HelicalShapeDefinitionTypeEnum type{};
  KX_TRY(rows->Definition().get_HelixType(&type));
  LONG index = 0;
  KX_TRY(get_Index(&index));
  // A value that the type derives is set only where it is not derived.
  const bool first = index == 1;
  // On the first row only the diameter and the pitch can be set, whatever the type. Later rows
  // also take the revolutions or height, and the pitch, unless the type derives that one.
  switch (which) {
    case kPitch:
      KX_REQUIRE(type != kRevolutionAndHeightHelicalCurve || first, E_FAIL);
      break;
    case kRevolutions:
      KX_REQUIRE(!first && type != kPitchAndHeightHelicalCurve, E_FAIL);
      break;
    case kHeight:
      KX_REQUIRE(!first && type != kPitchAndRevolutionHelicalCurve, E_FAIL);
      break;
    default:
      break;
  }
  KxHelixHeldValue read = values_[which];
  KX_TRY(KxReadHelixValue(*this, value, kStationUnits[which], read));
  KxHelixStationValues candidate = values_;
  candidate[which] = read;
  const std::size_t position = static_cast<std::size_t>(index - 1);
  KX_REQUIRE(rows->Validate(position, candidate, false), RefuseStations());
  // The value must be stored before the recompute, which reads the numbers back from the rows.
  values_[which] = std::move(read);
  rows->RecomputeFrom(position);
  return S_OK;
}

// The first row is the start of the helix and cannot go. The index is read before the removal,
// since a detached row no longer has one.
HRESULT CKxTransientHelixDefinitionRow::Delete() {
  CKxTransientHelixDefinitionRows* rows = Owner();
  KX_REQUIRE(rows, KxFailDetached(*this));
  LONG index = 0;
  KX_TRY(get_Index(&index));
  KX_REQUIRE(index != 1, E_FAIL);
  // Removal drops the collection's hold on this row; the reference keeps the object alive until
  // the method returns.
  const CComPtr<CKxTransientHelixDefinitionRow> self(this);
  KX_TRY(rows->Remove(*this));
  // The row that followed has moved up to this position and now builds on a different predecessor.
  // After the last row was removed the position equals the size, and the call does nothing.
  rows->RecomputeFrom(static_cast<std::size_t>(index - 1));
  return S_OK;
}

// Compares object identity, not values, so two rows with equal numbers are still told apart.
LONG CKxTransientHelixDefinitionRows::PositionOf(const CKxTransientHelixDefinitionRow& row) const {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    if (rows_[index]->Get() == &row) {
      return static_cast<LONG>(index);
    }
  }
  return -1;
}

// Builds a table of the numbers held now and applies the candidate to that alone; the rows
// themselves do not change. A position equal to the size is accepted only for an insertion, where
// it means the end.
bool CKxTransientHelixDefinitionRows::Validate(std::size_t position,
                                               const KxHelixStationValues& candidate, bool insert) {
  HelicalShapeDefinitionTypeEnum type{};
  if (position > rows_.size() || FAILED(Definition().get_HelixType(&type))) {
    return false;
  }
  Table table;
  for (const auto& row : rows_) {
    table.push_back(NumbersOf(row->Get()->Values()));
  }
  if (insert) {
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(position), NumbersOf(candidate));
  } else {
    if (position >= table.size()) {
      return false;
    }
    table[position] = NumbersOf(candidate);
  }
  return ValidateStations(position, type, std::move(table));
}

// Writes back only the derived column, leaving the given values as they were held. Call it after
// the rows have their new values and order, with the first position affected.
void CKxTransientHelixDefinitionRows::RecomputeFrom(std::size_t position) {
  HelicalShapeDefinitionTypeEnum type{};
  if (position >= rows_.size() || FAILED(Definition().get_HelixType(&type))) {
    return;
  }
  const std::optional<int> kind = DerivingKind(type);
  if (!kind) {
    return;
  }
  Table table;
  for (const auto& row : rows_) {
    table.push_back(NumbersOf(row->Get()->Values()));
  }
  Table derived = table;
  Derive(*kind, position, derived);
  // The derived value is held as a number from now on.
  const Column column = *kind == 0 ? kHeight : *kind == 1 ? kPitch : kRevolutions;
  for (std::size_t row = position; row < rows_.size(); ++row) {
    // With this type the first pitch is given, not derived, so it must not be overwritten.
    if (*kind == 1 && row == 0) {
      continue;
    }
    KxHelixHeldValue& value = rows_[row]->Get()->Values()[column];
    value = {L"", derived[row][column]};
  }
}

HRESULT CKxTransientHelixDefinitionRows::Remove(CKxTransientHelixDefinitionRow& row) {
  const LONG position = PositionOf(row);
  KX_REQUIRE(position >= 0, E_FAIL);
  // Detaching comes first: erasing releases the collection's hold, after which `row` lives only by
  // a reference that the caller keeps.
  row.Detach();
  rows_.erase(rows_.begin() + position);
  return S_OK;
}

HRESULT CKxTransientHelixDefinitionRows::get_Count(LONG* value) {
  return KxGetValue(static_cast<LONG>(rows_.size()), value);
}

HRESULT CKxTransientHelixDefinitionRows::get_Item(VARIANT index,
                                                  HelicalCurveShapeDefinitionRow** result) {
  KX_CLEAR_OUT(result);
  // Text is refused before any conversion, even where it spells a number.
  KX_REQUIRE(!IsString(index), E_INVALIDARG);
  LONG position = 0;
  KX_TRY(KxConvertVariant(index, position));
  KX_TRY(KxRequirePosition(position, rows_.size(), L"index"));
  return RowAt(static_cast<std::size_t>(position - 1))->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientHelixDefinitionRows::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  // The list is gathered at the call, so rows added afterwards are not in it.
  for (const auto& row : rows_) {
    items.emplace_back(static_cast<HelicalCurveShapeDefinitionRow*>(row->Get()));
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxTransientHelixDefinitionRows::Add(VARIANT diameter, VARIANT pitch, VARIANT revolutions,
                                             VARIANT height, VARIANT index,
                                             HelicalCurveShapeDefinitionRow** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_TRY(RequireGivenValue(diameter, L"diameter"));
  HelicalShapeDefinitionTypeEnum type{};
  KX_TRY(Definition().get_HelixType(&type));
  // The two values that define the type must be given. The third may be left out, since deriving
  // replaces it on each row but a first one that keeps its pitch.
  switch (type) {
    case kPitchAndRevolutionHelicalCurve:
      KX_TRY(RequireGivenValue(pitch, L"pitch"));
      KX_TRY(RequireGivenValue(revolutions, L"revolutions"));
      break;
    case kPitchAndHeightHelicalCurve:
      KX_TRY(RequireGivenValue(pitch, L"pitch"));
      KX_TRY(RequireGivenValue(height, L"height"));
      break;
    case kRevolutionAndHeightHelicalCurve:
      KX_TRY(RequireGivenValue(revolutions, L"revolutions"));
      KX_TRY(RequireGivenValue(height, L"height"));
      break;
    default:
      return E_INVALIDARG;
  }
  const auto count = static_cast<LONG>(rows_.size());
  LONG at = count + 1;
  // Any text as the index places the row before the last one: with 3 rows, `at` is 3 and the
  // position 2. With no rows it appends.
  if (IsString(index)) {
    at = count;
  } else if (!KxIsMissing(index)) {
    KX_TRY(KxConvertVariant(index, at));
  }
  // A value that cannot be read counts as 0, which the check of the stations then judges; one
  // that could not be read for want of memory fails the call.
  KxHelixStationValues values;
  const VARIANT* given[] = {&diameter, &pitch, &revolutions, &height};
  for (std::size_t column = 0; column < values.size(); ++column) {
    if (IsGiven(*given[column])) {
      const HRESULT read =
          KxReadHelixValue(*this, *given[column], kStationUnits[column], values[column]);
      KX_REQUIRE(read != E_OUTOFMEMORY, read);
    }
  }
  // An index outside the rows appends instead of failing: with 3 rows, 2 gives position 1, while 0
  // or 9 gives position 3.
  const bool inside = at >= 1 && at <= count;
  const std::size_t position = inside ? static_cast<std::size_t>(at - 1) : rows_.size();
  // Checked before anything is created, and over the later rows too, since they must still grow
  // beyond the new one.
  KX_REQUIRE(Validate(position, values, true), RefuseStations());
  auto child = std::make_unique<KxChild<CKxTransientHelixDefinitionRow>>();
  const CComPtr<CKxTransientHelixDefinitionRow> row = child->GetOrCreate(*this, values);
  KX_REQUIRE(row, E_OUTOFMEMORY);
  // Inserted only once the object exists, so a failed creation leaves the rows as they were.
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
  RecomputeFrom(position);
  return row->QueryInterface(KX_IID_AND_OUT(result));
}

// Live rows.

CKxHelixDefinitionRow::CKxHelixDefinitionRow(CKxHelixDefinitionRows& rows, RDxHelixDefinition* row)
    : KxAutomation(rows, row) {}

// Sets `rows` to null whenever it fails.
HRESULT CKxHelixDefinitionRow::GetOwner(CKxHelixDefinitionRows*& rows) const {
  rows = detached_ ? nullptr : &OwnerAs<CKxHelixDefinitionRows>();
  return rows ? S_OK : KxFailDetached(*this);
}

HRESULT CKxHelixDefinitionRow::get_Parent(HelicalCurveVariableShapeDefinition** result) {
  KX_CLEAR_OUT(result);
  CKxHelixDefinitionRows* rows = nullptr;
  KX_TRY(GetOwner(rows));
  return rows->Definition().QueryInterface(KX_IID_AND_OUT(result));
}

// Looks the node up in the constraint's current rows at each call, so the index follows edits of
// the helix. It fails where the constraint no longer lists the node.
HRESULT CKxHelixDefinitionRow::get_Index(LONG* value) {
  KX_CLEAR_OUT(value);
  CKxHelixDefinitionRows* rows = nullptr;
  KX_TRY(GetOwner(rows));
  RDxHelixDefinition* row = nullptr;
  KX_TRY(GetNode(row));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(rows->Definition().GetHelix(helix));
  const std::vector<RDxHelixDefinition*> all = helix->GetRows();
  const auto found = std::ranges::find(all, row);
  KX_REQUIRE(found != all.end(), E_FAIL);
  *value = static_cast<LONG>(found - all.begin()) + 1;
  return S_OK;
}

HRESULT CKxHelixDefinitionRow::GetValue(std::size_t which, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // Initialised first, so a failure further on leaves an empty variant. Earlier content is not
  // released.
  VariantInit(result);
  CKxHelixDefinitionRows* rows = nullptr;
  KX_TRY(GetOwner(rows));
  RDxHelixDefinition* row = nullptr;
  KX_TRY(GetNode(row));
  return KxHelixParameterValue(*this, row->GetValues()[which], result);
}

// The model is not asked to drop one row: the remaining ones are read as numbers, derived again
// from the gap on, and handed over as a complete new helix.
HRESULT CKxHelixDefinitionRow::Delete() {
  CKxHelixDefinitionRows* rows = nullptr;
  KX_TRY(GetOwner(rows));
  RDxHelixDefinition* self = nullptr;
  KX_TRY(GetNode(self));
  LONG index = 0;
  KX_TRY(get_Index(&index));
  KX_REQUIRE(index != 1, E_FAIL);
  CKxHelixVariableDefinition& definition = rows->Definition();
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(definition.GetHelix(helix));
  Table table;
  for (const RDxHelixDefinition* row : helix->GetRows()) {
    if (row == self) {
      continue;
    }
    Station station{};
    const RDxHelixDefinition::Values values = row->GetValues();
    for (std::size_t column = 0; column < station.size(); ++column) {
      // A station without a parameter for a column counts as 0 there.
      station[column] = values[column] ? values[column]->GetValue() : 0.0;
    }
    table.push_back(station);
  }
  // The start alone makes no helix.
  KX_REQUIRE(table.size() >= 2,
             KxFailBecause(E_INVALIDARG, L"a helix keeps a row beyond the one at its start"));
  // Now the place of the row that followed the deleted one. Deleting the second of four gives
  // position 1, where the old third row is derived from the first; deleting the last leaves
  // nothing to derive.
  const auto position = static_cast<std::size_t>(index - 1);
  const int kind = static_cast<int>(helix->GetKind());
  KX_REQUIRE(kind >= 0 && kind <= 2, E_FAIL);
  if (position < table.size()) {
    Derive(kind, position, table);
  }
  HelicalShapeDefinitionTypeEnum type{};
  KX_TRY(definition.get_HelixType(&type));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  // Begun only after the checks above, so a refused deletion starts no edit.
  KX_TRY(definition.Curve().BeginHelixEdit(sketch, helices));
  KxHelixInput input;
  input.constantShape = false;
  input.clockwise = helix->GetDirection() == 1;
  input.type = type;
  for (const Station& station : table) {
    input.rows.push_back({KxHelixValue{L"", station[kDiameter]}, KxHelixValue{L"", station[kPitch]},
                          KxHelixValue{L"", station[kRevolutions]},
                          KxHelixValue{L"", station[kHeight]}, KxHelixValue{}});
  }
  // A failed edit returns here, before the object is detached, so the row stays usable.
  KX_TRY(ExplainEdit(helices->EditHelix(*sketch, *helix, input)));
  // Only this row leaves; the others keep their objects.
  const CComPtr<CKxHelixDefinitionRow> keep(this);
  // `keep` holds this object while its cache entry goes. The flag makes later calls through
  // outside references fail as detached.
  detached_ = true;
  rows->Forget(NodeRef());
  return S_OK;
}

// Read from the constraint each time, so the collection keeps no list that an edit could outdate.
HRESULT CKxHelixDefinitionRows::ListItems(Entries& rows) {
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(Definition().GetHelix(helix));
  rows = helix->GetRows();
  return S_OK;
}

HRESULT CKxHelixDefinitionRows::GetRowObject(RDxHelixDefinition& row,
                                             HelicalCurveShapeDefinitionRow** result) {
  KX_CLEAR_OUT(result);
  // Cached by the reference to the model's row, so asking again for the same row gives the same
  // object until `Forget` drops it.
  return KxHandOutMade(rows_.GetOrCreate(RSeFatTransactedRef(&row), *this, &row),
                       KX_IID_AND_OUT(result));
}

// Rehearses on a transient copy of the definition, whose own `Add` applies the defaults, the
// placing of the index and the growth check. The model is touched only once the copy has accepted
// the row.
HRESULT CKxHelixDefinitionRows::Add(VARIANT diameter, VARIANT pitch, VARIANT revolutions,
                                    VARIANT height, VARIANT index,
                                    HelicalCurveShapeDefinitionRow** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxHelixVariableDefinition& definition = Definition();
  HelicalShapeDefinitionTypeEnum type{};
  KX_TRY(definition.get_HelixType(&type));
  CComPtr<HelicalCurveDefinition> copied;
  KX_TRY(definition.Copy(&copied));
  auto* copy = dynamic_cast<CKxTransientHelixVariableDefinition*>(KxObject::From(copied));
  KX_REQUIRE(copy, E_FAIL);
  const CComPtr<CKxTransientHelixDefinitionRows> rows = copy->Rows();
  KX_REQUIRE(rows, E_OUTOFMEMORY);
  CComPtr<HelicalCurveShapeDefinitionRow> added;
  KX_TRY(rows->Add(diameter, pitch, revolutions, height, index, &added));
  LONG position = 0;
  // The copy tells where the row really went, which may differ from the index passed in.
  KX_TRY(added->get_Index(&position));
  KxHelixInput input;
  KX_TRY(copy->GetInput(input));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dHelixOperations* helices = nullptr;
  KX_TRY(definition.Curve().BeginHelixEdit(sketch, helices));
  RDxHelixConstraint3* helix = nullptr;
  KX_TRY(definition.GetHelix(helix));
  input.type = type;
  KX_TRY(ExplainEdit(helices->EditHelix(*sketch, *helix, input)));
  // Fetched after the edit, since the new row is in the model only then. It is found by the place
  // it had in the copy: position 2 there is `now[1]` here.
  const std::vector<RDxHelixDefinition*> now = helix->GetRows();
  KX_REQUIRE(position >= 1 && static_cast<std::size_t>(position) <= now.size(), E_FAIL);
  return GetRowObject(*now[static_cast<std::size_t>(position - 1)], result);
}

// The getters of a transient row read its held values without asking for the owner, so they still
// answer after `Delete`; the setters go through `SetValue` and fail then.
HRESULT CKxTransientHelixDefinitionRow::get_Diameter(VARIANT* value) {
  return KxWriteHelixValue(values_[0], value);
}

HRESULT CKxTransientHelixDefinitionRow::put_Diameter(VARIANT value) {
  return SetValue(0, value);
}

// After the first row, a helix given by revolutions and height shows its derived pitch here.
HRESULT CKxTransientHelixDefinitionRow::get_Pitch(VARIANT* value) {
  return KxWriteHelixValue(values_[1], value);
}

HRESULT CKxTransientHelixDefinitionRow::put_Pitch(VARIANT value) {
  return SetValue(1, value);
}

HRESULT CKxTransientHelixDefinitionRow::get_Revolutions(VARIANT* value) {
  return KxWriteHelixValue(values_[2], value);
}

HRESULT CKxTransientHelixDefinitionRow::put_Revolutions(VARIANT value) {
  return SetValue(2, value);
}

// A helix given by pitch and revolutions shows its derived height here, as last recomputed.
HRESULT CKxTransientHelixDefinitionRow::get_Height(VARIANT* value) {
  return KxWriteHelixValue(values_[3], value);
}

HRESULT CKxTransientHelixDefinitionRow::put_Height(VARIANT value) {
  return SetValue(3, value);
}

// Unlike a transient row, a live one fails here once deleted, as `GetValue` needs the owner and
// the node.
HRESULT CKxHelixDefinitionRow::get_Diameter(VARIANT* value) {
  return GetValue(0, value);
}

// A live row is read-only: this setter and the three below refuse any value without looking at it.
HRESULT CKxHelixDefinitionRow::put_Diameter(VARIANT) {
  return E_FAIL;
}

HRESULT CKxHelixDefinitionRow::get_Pitch(VARIANT* value) {
  return GetValue(1, value);
}

HRESULT CKxHelixDefinitionRow::put_Pitch(VARIANT) {
  return E_FAIL;
}

HRESULT CKxHelixDefinitionRow::get_Revolutions(VARIANT* value) {
  return GetValue(2, value);
}

HRESULT CKxHelixDefinitionRow::put_Revolutions(VARIANT) {
  return E_FAIL;
}

HRESULT CKxHelixDefinitionRow::get_Height(VARIANT* value) {
  return GetValue(3, value);
}

HRESULT CKxHelixDefinitionRow::put_Height(VARIANT) {
  return E_FAIL;
}
