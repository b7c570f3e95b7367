/*
 * Works out where the copies of a component pattern stand and moves those that stand elsewhere.
 * Compute leads: it refuses offsets that cannot be measured, regrows a circular or rectangular
 * pattern whose live elements are not as many as its counts ask for, and then sets each copy to
 * its element's placement times its parent's transform. Two notes carry over between calls,
 * `listed_` for the list of elements and `placed_` for the last placement. Each holds a database,
 * a stamp and a playback count, and once one of these no longer fits, the work is done in full.
 */
#include "compmodel/component_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <unordered_set>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/mirror_data.h"
#include "asmmodel/patterns/pattern_operations.h"
#include "asmmodel/relations/entities.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/occurrence_path.h"
#include "modelquery/resolution.h"
#include "objstore/change.h"
#include "objstore/database.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxComponentPatternElement);
RSE_DEFINE_OBJECT(RDxComponentPatternConstraint);
RSE_DEFINE_OBJECT(RDxPolarUnassociatedComponentPatternCopy);
RSE_DEFINE_OBJECT(RDxRectUnassociatedComponentPatternCopy);
RSE_DEFINE_OBJECT(RDxComponentPatternInput);
RSE_DEFINE_OBJECT(RDxMirrorComponentPattern);

namespace {

// References that lead to no instance are dropped, so the result holds no nulls and may be shorter
// than the list.
std::vector<RDxComponentInstance*> Present(const std::vector<RSeRef<RDxComponentInstance>>& refs) {
  std::vector<RDxComponentInstance*> instances;
  instances.reserve(refs.size());
  for (const RSeRef<RDxComponentInstance>& ref : refs) {
    if (RDxComponentInstance* instance = ref.get())
      instances.push_back(instance);
  }
  return instances;
}

std::vector<RSeRef<RDxComponentInstance>> Refs(const std::vector<RDxComponentInstance*>& items) {
  return {items.begin(), items.end()};
}

// The direction that an entity gives a pattern: a line's, or a plane's normal.
std::optional<KxRelationLine> LineOf(const RDxDirection& direction) {
  if (direction.type == 0)
    return std::nullopt;
  const std::optional<KxRelationEntity> entity = KxRelationEntityOf(direction.entity);
  if (!entity)
    return std::nullopt;
  if (const auto* line = std::get_if<KxRelationLine>(&*entity))
    return *line;
  if (const auto* plane = std::get_if<KxRelationPlane>(&*entity))
    return KxRelationLine{.anchor = plane->anchor, .direction = plane->normal};
  return std::nullopt;
}

// The part's pattern feature that a feature-based pattern follows, and the motion that takes its
// part's space to the assembly's.
const RDxPattern* FollowedFeature(const RDxComponentPatternData& data, ZmGeMatrix3d& toAssembly) {
  const auto* feature = KxMetaCast<RDxPattern>(data.associatedFeature.StoredObject());
  // Null when the feature is gone or its path cannot be resolved. The motion may be used only when
  // a feature is returned.
  if (!feature || feature->IsDeleted())
    return nullptr;
  if (FAILED(RDxOccurrenceUtil::GetNetTransform(data.associatedFeature.Path(), toAssembly)))
    return nullptr;
  return feature;
}

// A missing, zero or negative count reads as 1, which keeps the divisions by a row count from
// dividing by zero. WantedElementCount reads its counts by a stricter rule and turns such values
// into 0.
int CountOf(const RDxIntCount* count) {
  return count ? std::max(count->GetValue(), 1) : 1;
}

}  // namespace

std::vector<RDxComponentInstance*> RDxComponentPatternElement::GetComponentInstances() const {
  return Present(*instances_);
}

void RDxComponentPatternElement::SetComponentInstances(
    const std::vector<RDxComponentInstance*>& instances) {
  instances_.Set(Refs(instances));
}

RDxNode* RDxComponentPatternConstraint::GetPatternNode() const {
  const auto inputs = RDxFragment::GetImmediateKindOfSuccessors<RDxComponentPatternInput>(*this);
  return inputs.empty() ? nullptr : inputs.front();
}

RDxComponentPattern::RDxComponentPattern(DataType type, RDxComponentPatternInput* input)
    : type_(this, type), input_(this, input) {}

LONG RDxComponentPattern::GetTypeCode() const {
  switch (*type_) {
    case kRectangular:
      return 0x6001800;
    case kCircular:
      return 0x6001900;
    case kFeatureBased:
      return 0x6001700;
    case kMirror:
      return 0x600BC00;
  }
  return 0x6001600;
}

RDxComponentPatternConstraint* RDxComponentPattern::GetCopy() const {
  return input_ ? input_->GetCopy() : nullptr;
}

void RDxComponentPattern::SetData(const RDxComponentPatternData& data) {
  data_.Set(data);
  Touch();
}

std::vector<RDxComponentInstance*> RDxComponentPattern::GetParents() const {
  return Present(*parents_);
}

void RDxComponentPattern::SetParents(const std::vector<RDxComponentInstance*>& parents) {
  // Must come before `parents_` is set, for GetParents still has to give the old list here. The
  // other way round, old and new would be the same and the dependencies on former parents would
  // stay.
  ReplaceDependencies(GetParents(), parents);
  parents_.Set(Refs(parents));
  Touch();
}

// The elements that stay where they were are left alone, so that a count given the value that it
// holds changes nothing, and one more costs what it adds.
void RDxComponentPattern::SetElements(std::vector<RDxComponentPatternElement*> elements) {
  // With 1, 2, 3 held and 1, 2, 4, 5 given, the lists part after two, so the third is dropped and
  // 4 and 5 are appended. With 1, 2 given, the third is dropped and nothing is added.
  const auto same = static_cast<std::size_t>(
      std::ranges::mismatch(elements_.Items(), elements).in1 - elements_.begin());
  KeepElements(same, {elements.begin() + static_cast<std::ptrdiff_t>(same), elements.end()});
}

void RDxComponentPattern::KeepElements(std::size_t kept,
                                       const std::vector<RDxComponentPatternElement*>& added) {
  // Returns before Touch, so a call that changes nothing neither stamps the pattern nor drops the
  // note on its list.
  if (kept >= elements_.size() && added.empty())
    return;
  while (elements_.size() > kept)
    elements_.EraseAt(elements_.size() - 1);
  for (RDxComponentPatternElement* element : added)
    elements_.Append(element);
  // The note speaks of the list as it was. Without it ListsElementsInPlace answers false until
  // NoteElementsInPlace is called again.
  listed_ = {};
  Touch();
}

// The list changes only through SetElements and KeepElements, whose callers note it again, and
// through playbacks; an element leaves the standing ones only by a deletion, which stamps it, or
// by a playback. An element deleted since the note whose number lies beyond the list is not in it,
// for each place of the list holds the element of its own number.
bool RDxComponentPattern::ListsElementsInPlace() const {
  // False says only that the list cannot be vouched for, not that an element is missing; Compute
  // then counts the live elements one by one.
  const RSeDatabase* database = Database();
  std::span<const RSeIDed* const> stamped;
  if (!database || listed_.database != database || listed_.playbacks != database->PlaybackCount() ||
      listed_.size != elements_.size() || !database->StampedSince(listed_.stamp, stamped))
    return false;
  const std::size_t size = elements_.size();
  // With 6 elements listed, a deleted element numbered 6 makes the answer false and one numbered 7
  // does not. The pattern of the element is not looked at, so a deletion in another pattern can
  // also give false, at the cost of a count.
  return std::ranges::none_of(stamped, [size](const RSeIDed* object) {
    const auto* element = KxMetaCast<RDxComponentPatternElement>(object);
    return element && element->IsDeleted() &&
           static_cast<std::size_t>(element->GetElementNumber()) <= size;
  });
}

// The stamp must not be later than the moment at which the list was known to be whole: an element
// deleted before the stamp is not among those stamped since, and would go unnoticed.
void RDxComponentPattern::NoteElementsInPlace(std::uint64_t stamp) {
  if (const RSeDatabase* database = Database()) {
    listed_ = {.database = database,
               .stamp = stamp,
               .playbacks = database->PlaybackCount(),
               .size = elements_.size()};
  }
}

std::vector<RDxComponentInstance*> RDxComponentPattern::GetAllInstances() const {
  std::vector<RDxComponentInstance*> all;
  for (const RDxComponentPatternElement* element : GetElements()) {
    if (!element->IsDeleted()) {
      const auto instances = element->GetComponentInstances();
      all.insert(all.end(), instances.begin(), instances.end());
    }
  }
  return all;
}

// A path is on by being in the list and off by being absent, so one that was never set reads as
// false. SetPathState relies on this to add a path no more than once.
bool RDxComponentPattern::GetPathState(const std::vector<RDxNodeId>& path) const {
  return std::ranges::find(*pathStates_, path) != pathStates_->end();
}

void RDxComponentPattern::SetPathState(const std::vector<RDxNodeId>& path, bool state) {
  if (GetPathState(path) == state)
    return;
  std::vector<std::vector<RDxNodeId>> states = *pathStates_;
  if (state)
    states.push_back(path);
  else
    std::erase(states, path);
  pathStates_.Set(std::move(states));
}

// Gives 0 where no usable number of elements can be told: a count below 1 or above
// `kMostElements`, or a followed feature that cannot be reached.
int RDxComponentPattern::WantedElementCount() const {
  // Rounded as the count nodes round, which the edit that asks has not computed yet.
  const auto rounded = [](const RDxReal* count) -> long {
    const double value = count ? count->GetValue() : 0;
    // The bound is tested before rounding, since the result of lround is unspecified for values
    // that a long cannot hold. Halves round away from zero, so 2.5 asks for 3 elements and 2.4 for
    // 2.
    return std::isfinite(value) && std::abs(value) < 1e9 ? std::lround(value) : 0;
  };
  long wanted = 0;
  if (const auto* polar = KxMetaCast<RDxPolarUnassociatedComponentPatternCopy>(GetCopy())) {
    wanted = rounded(polar->GetCountParameter());
  } else if (const auto* rect = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(GetCopy())) {
    // Multiplied in 64 bits: two counts each within the limit can pass a 32-bit long.
    const std::int64_t columns = rounded(rect->GetColumnCountParameter());
    const std::int64_t rows = rounded(rect->GetRowCountParameter());
    // Each count is tested alone, for two negative ones would pass as a product: -2 by -3 gives 6.
    wanted = columns < 1 || rows < 1 || columns * rows > kMostElements
                 ? 0
                 : static_cast<long>(columns * rows);
  } else if (GetPatternDataType() == kMirror) {
    // Element 1 for the parents and element 2 for their reflection.
    wanted = 2;
  } else if (GetPatternDataType() == kFeatureBased) {
    ZmGeMatrix3d toAssembly;
    const RDxPattern* feature = FollowedFeature(GetData(), toAssembly);
    // A feature with more occurrences than the limit is followed up to the limit, whereas counts
    // that pass it in a circular or rectangular pattern give 0.
    wanted =
        feature
            ? static_cast<long>(std::min<std::size_t>(feature->GetOccurrenceCount(), kMostElements))
            : 0;
  } else {
    // A pattern of another kind wants as many elements as it lists, deleted ones included.
    return static_cast<int>(GetElements().size());
  }
  return wanted < 1 || wanted > kMostElements ? 0 : static_cast<int>(wanted);
}

namespace {

// What places a circular or a rectangular pattern's elements but their numbers, read once for all
// of them; the same values give each element the same place as a read for it alone.
class ElementPlacer {
 public:
  // Sets `placed_` last, so that an input found missing on the way leaves it false and each number
  // is then answered with nothing. Values changed after construction are not seen by a circular or
  // rectangular pattern.
  explicit ElementPlacer(const RDxComponentPattern& pattern) : pattern_(pattern) {
    const RDxComponentPatternData& data = pattern.GetData();
    if (const auto* polar =
            KxMetaCast<RDxPolarUnassociatedComponentPatternCopy>(pattern.GetCopy())) {
      kind_ = Kind::kPolar;
      column_ = LineOf(data.column);
      const RDxReal* angle = polar->GetAngle();
      if (!column_ || !angle)
        return;
      const int count = CountOf(polar->GetCount());
      const double sweep = angle->GetValue();
      // A full turn in either direction counts, so -360 degrees is one as well.
      const bool fullTurn = std::abs(std::abs(sweep) - 2 * std::numbers::pi) < 1e-9;
      // An incremental angle is the step itself. Otherwise the sweep is shared out: 6 elements
      // over 90 degrees stand 18 apart and fill both ends, while over a full turn they stand 60
      // apart, since a division by 5 would put the last on the first. The lower bound of 1 serves
      // a pattern of one element.
      step_ = data.incremental ? sweep : sweep / std::max(fullTurn ? count : count - 1, 1);
      direction_ = polar->GetReversed() ? -column_->direction : column_->direction;
      placed_ = true;
    } else if (const auto* rect =
                   KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(pattern.GetCopy())) {
      kind_ = Kind::kRectangular;
      column_ = LineOf(data.column);
      const RDxReal* columnOffset = rect->GetColumnOffset();
      if (!column_ || !columnOffset)
        return;
      rows_ = CountOf(rect->GetRowCount());
      columns_ = CountOf(rect->GetColumnCount());
      columnOffset_ = columnOffset->GetValue();
      row_ = LineOf(data.row);
      rowOffset_ = rect->GetRowOffset();
      if (row_ && rowOffset_)
        rowOffsetValue_ = rowOffset_->GetValue();
      placed_ = true;
    }
  }

  // Where element `number` (from 1) takes its parents' space, or nothing when its inputs do not
  // place it.
  std::optional<ZmGeMatrix3d> operator()(int number) const {
    const RDxComponentPatternData& data = pattern_.GetData();
    if (kind_ == Kind::kPolar) {
      if (!placed_)
        return std::nullopt;
      // Element 1 turns by nothing. With a step of 60 degrees, element 4 turns by 180.
      return ZmGeMatrix3d::rotation(step_ * (number - 1), direction_, column_->anchor);
    }
    if (kind_ == Kind::kRectangular) {
      if (!placed_)
        return std::nullopt;
      // Numbers run down the rows of a column before the next column begins. With 3 rows, element
      // 5 has c = 1 and r = 1, the second row of the second column. One more column therefore
      // leaves the earlier numbers in place, but another row count shifts them.
      const int c = (number - 1) / rows_;
      const int r = (number - 1) % rows_;
      // With the mid-plane option the steps lie evenly about zero: 4 columns give -1.5, -0.5, 0.5
      // and 1.5, and 3 give -1, 0 and 1.
      double columnSteps = c;
      if (data.columnMidPlane)
        columnSteps -= (columns_ - 1) / 2.0;
      ZmGeVector3d step = (data.columnFlip ? -column_->direction : column_->direction) *
                          (columnSteps * columnOffset_);
      if (row_) {
        double rowSteps = r;
        if (data.rowMidPlane)
          rowSteps -= (rows_ - 1) / 2.0;
        if (rowOffset_)
          step +=
              (data.rowFlip ? -row_->direction : row_->direction) * (rowSteps * rowOffsetValue_);
      } else if (r != 0) {
        // Without a row direction only the first row has a place. In a pattern of one row r is 0
        // for each element, so the direction may be missing there.
        return std::nullopt;
      }
      return ZmGeMatrix3d::translation(step);
    }
    if (const auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern_)) {
      // Read again at each call, unlike the values of the circular and rectangular kinds. Only
      // element 2 is reflected, and only in an entity that is a plane.
      const std::optional<KxRelationEntity> plane = KxRelationEntityOf(mirror->GetRecord().plane);
      if (!plane || !std::holds_alternative<KxRelationPlane>(*plane) || number != 2)
        return std::nullopt;
      const auto& mirrorPlane = std::get<KxRelationPlane>(*plane);
      return ZmGeMatrix3d::reflection(mirrorPlane.anchor, mirrorPlane.normal);
    }
    if (pattern_.GetPatternDataType() == RDxComponentPattern::kFeatureBased) {
      ZmGeMatrix3d toAssembly;
      const RDxPattern* feature = FollowedFeature(data, toAssembly);
      const std::optional<ZmGeMatrix3d> motion =
          feature ? feature->GetOccurrenceTransform(static_cast<std::size_t>(number))
                  : std::nullopt;
      if (!motion)
        return std::nullopt;
      // The feature's motion is given in the part's space, so a point is taken there, moved and
      // brought back. For a part turned 90 degrees about z, a motion of 10 along its x becomes 10
      // along the assembly's y.
      return toAssembly * *motion * toAssembly.inverse();
    }
    return std::nullopt;
  }

 private:
  enum class Kind { kOther, kPolar, kRectangular };

  const RDxComponentPattern& pattern_;
  Kind kind_ = Kind::kOther;
  // Whether its values place the elements of a circular or a rectangular pattern.
  bool placed_ = false;
  std::optional<KxRelationLine> column_;  // The axis of a circular pattern.
  double step_ = 0;
  ZmGeVector3d direction_;
  int rows_ = 1;
  int columns_ = 1;
  double columnOffset_ = 0;
  std::optional<KxRelationLine> row_;
  // Kept to tell whether there is an offset; the steps use the value read at construction.
  const RDxReal* rowOffset_ = nullptr;
  double rowOffsetValue_ = 0;
};

}  // namespace

std::optional<ZmGeMatrix3d> RDxComponentPattern::PlacementOf(int number) const {
  return ElementPlacer(*this)(number);
}

namespace {

// The leading 1 or 0 keeps a missing line apart from any line that is there, even one whose
// coordinates are zeros.
void AddLine(std::vector<double>& inputs, const std::optional<KxRelationLine>& line) {
  inputs.push_back(line ? 1 : 0);
  if (line) {
    inputs.insert(inputs.end(), {line->anchor.x, line->anchor.y, line->anchor.z, line->direction.x,
                                 line->direction.y, line->direction.z});
  }
}

}  // namespace

// Each value as PlacementOf takes it, so that the same values place each element the same.
std::vector<double> RDxComponentPattern::PlacementInputs() const {
  // An empty result means that the placement cannot be compared, and ElementsToPlace then returns
  // all elements. Mirror and feature-based patterns get it each time. The first value, 1 or 2,
  // keeps a circular list from matching a rectangular one.
  const RDxComponentPatternData& data = GetData();
  std::vector<double> inputs;
  if (const auto* polar = KxMetaCast<RDxPolarUnassociatedComponentPatternCopy>(GetCopy())) {
    const std::optional<KxRelationLine> axis = LineOf(data.column);
    const RDxReal* angle = polar->GetAngle();
    if (!axis || !angle)
      return {};
    // The count matters only where it divides the sweep. With an incremental angle it goes in as
    // 0, so going from 6 to 8 elements leaves the inputs equal and the first 6 need not be placed
    // again.
    inputs = {1, angle->GetValue(), data.incremental ? 1.0 : 0.0,
              data.incremental ? 0.0 : CountOf(polar->GetCount()),
              polar->GetReversed() ? 1.0 : 0.0};
    AddLine(inputs, axis);
    return inputs;
  }
  if (const auto* rect = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(GetCopy())) {
    const std::optional<KxRelationLine> column = LineOf(data.column);
    const RDxReal* columnOffset = rect->GetColumnOffset();
    if (!column || !columnOffset)
      return {};
    const RDxReal* rowOffset = rect->GetRowOffset();
    // The row count goes in always, for it splits a number into row and column; the column count
    // only under the mid-plane option, where it shifts the steps. The flag before the row offset
    // tells a missing offset from one of 0.
    inputs = {2,
              columnOffset->GetValue(),
              static_cast<double>(CountOf(rect->GetRowCount())),
              data.columnMidPlane ? static_cast<double>(CountOf(rect->GetColumnCount())) : 0.0,
              data.columnMidPlane ? 1.0 : 0.0,
              data.columnFlip ? 1.0 : 0.0,
              data.rowMidPlane ? 1.0 : 0.0,
              data.rowFlip ? 1.0 : 0.0,
              rowOffset ? 1.0 : 0.0,
              rowOffset ? rowOffset->GetValue() : 0.0};
    AddLine(inputs, column);
    AddLine(inputs, LineOf(data.row));
    return inputs;
  }
  return {};
}

std::vector<RDxComponentPatternElement*> RDxComponentPattern::ElementsToPlace(
    const std::vector<double>& inputs, const std::vector<ZmGeMatrix3d>& parents) const {
  const RSeDatabase* database = Database();
  std::span<const RSeIDed* const> stamped;
  // Elements may be skipped only if the same inputs and parents were noted in this database, with
  // no playback since, and the stamps since then can be listed. Failing any of these, all are
  // returned, deleted ones too.
  if (inputs.empty() || !database || placed_.database != database ||
      placed_.playbacks != database->PlaybackCount() ||
      !RSeExactly<std::vector<double>>::Same(inputs, placed_.inputs) ||
      !RSeExactly<std::vector<ZmGeMatrix3d>>::Same(parents, placed_.parents) ||
      !database->StampedSince(placed_.stamp, stamped))
    return GetElements();
  std::vector<RDxComponentPatternElement*> elements;
  std::unordered_set<const RDxComponentPatternElement*> seen;
  // The stamps cover the whole database, so elements of other patterns are left out. A copy that
  // was stamped brings in its element, since it may have been moved, and an element with three
  // stamped copies is returned once.
  for (const RSeIDed* object : stamped) {
    const auto* element = KxMetaCast<RDxComponentPatternElement>(object);
    if (const auto* instance = KxMetaCast<RDxComponentInstance>(object); instance && !element)
      element = RDxFindOwningElement(*instance);
    if (element && element->GetParentPattern() == this && seen.insert(element).second)
      elements.push_back(const_cast<RDxComponentPatternElement*>(element));
  }
  return elements;
}

// Empty when there is no objection, as for anything but a rectangular pattern. The column offset
// is tested first, and only the first offset at fault is named.
std::wstring RDxComponentPattern::WhyItPlacesNothing() const {
  const auto* rect = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(GetCopy());
  if (!rect)
    return {};
  for (const RDxReal* offset : {rect->GetColumnOffset(), rect->GetRowOffset()}) {
    const std::wstring why = offset ? MIxWhyLengthIsNotMeasurable(offset->GetValue()) : L"";
    if (!why.empty())
      return L"its offset " + offset->GetName() + L", " + why;
  }
  return {};
}

HRESULT RDxComponentPattern::Compute() {
  // Tested before the regrowth, so that a refused pattern keeps its elements and their places.
  if (const std::wstring why = WhyItPlacesNothing(); !why.empty())
    return KxFailBecause(E_INVALIDARG, L"nothing can be placed by " + GetName() + L": " + why);
  // A count that follows another parameter changes without an edit of the pattern: it regrows
  // here, in the transaction of that edit, so that one undo takes both back.
  if (KxIsA<RDxPolarUnassociatedComponentPatternCopy, RDxRectUnassociatedComponentPatternCopy>(
          GetCopy())) {
    // When the list is vouched for, none of its elements is deleted and its size is the live
    // count, with no visit to each.
    const auto live =
        ListsElementsInPlace()
            ? static_cast<std::ptrdiff_t>(GetElements().size())
            : std::ranges::count_if(GetElements(), [](const RDxComponentPatternElement* element) {
                return !element->IsDeleted();
              });
    if (live != WantedElementCount())
      KX_TRY(Transact(L"Pattern Count", [&] { KxPatternOperations::Regrow(*this); }));
  }
  const std::vector<RDxComponentInstance*> parents = GetParents();
  std::vector<ZmGeMatrix3d> parentPlaces;
  for (const RDxComponentInstance* parent : parents)
    parentPlaces.push_back(parent->GetTransform());
  std::vector<double> inputs = PlacementInputs();
  // Built after the regrowth, because it reads the counts and offsets once for all the elements
  // below.
  const ElementPlacer placementOf(*this);
  for (RDxComponentPatternElement* element : ElementsToPlace(inputs, parentPlaces)) {
    const int number = element->GetElementNumber();
    // Element 1 stands for the parents, from which the others are placed. A deleted or independent
    // element keeps its transforms.
    if (element->IsDeleted() || number == 1 || element->IsIndependent())
      continue;
    const std::optional<ZmGeMatrix3d> placement = placementOf(number);
    // Leaves without renewing `placed_`, so the next compute does not take the elements that were
    // not reached for placed.
    if (!placement)
      return E_FAIL;
    // A copy that stands where it is placed is left alone: setting it again would stamp it, and
    // what is kept of it would be worked out again.
    const std::vector<RDxComponentInstance*> copies = element->GetComponentInstances();
    // Copies and parents are paired by index, as far as the shorter list goes.
    for (std::size_t index = 0; index < copies.size() && index < parents.size(); ++index) {
      const ZmGeMatrix3d placed = *placement * parents[index]->GetTransform();
      if (!RSeExactly<ZmGeMatrix3d>::Same(copies[index]->GetTransform(), placed))
        copies[index]->SetTransform(placed);
    }
  }
  // Every element now stands where these place it: until one of them, an element or a copy
  // changes, the next compute places only what was stamped since.
  if (const RSeDatabase* database = Database()) {
    // The last stamp is read after the loop, so the transforms set above do not count as later
    // changes at the next compute.
    placed_ = {.database = database,
               .stamp = database->LastStamp(),
               .playbacks = database->PlaybackCount(),
               .inputs = std::move(inputs),
               .parents = std::move(parentPlaces)};
  }
  return S_OK;
}

// The copy is reached through the input, so a pattern without an input owns neither.
RDxNodes RDxComponentPattern::GetOwnedNodes() const {
  RDxNodes owned;
  if (RDxComponentPatternInput* input = input_)
    owned.push_back(input);
  if (RDxComponentPatternConstraint* copy = GetCopy())
    owned.push_back(copy);
  return owned;
}

// A copy has its element among its dependencies. A parent is found the other way, as the pattern
// depends on it, and gets the pattern's first element. Dependencies are searched first, so a copy
// that is also the parent of another pattern belongs to the element that it is a copy in.
RDxComponentPatternElement* RDxFindOwningElement(const RDxComponentInstance& instance) {
  for (RDxNode* input : instance.Dependencies()) {
    if (auto* element = KxMetaCast<RDxComponentPatternElement>(input);
        element && !element->IsDeleted())
      return element;
  }
  for (const RDxNode* dependent : instance.Dependents()) {
    const auto* pattern = KxMetaCast<RDxComponentPattern>(dependent);
    if (pattern && !pattern->IsDeleted() && !pattern->GetElements().empty())
      return pattern->GetElements().front();
  }
  return nullptr;
}

std::vector<RDxComponentPattern*> RDxComponentPatternsOf(const RDxFragment& assembly) {
  return assembly.GetNodes().Items<RDxComponentPattern>();
}
