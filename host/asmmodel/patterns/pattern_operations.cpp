/*
 * Creates, redefines, regrows, suppresses and dissolves the component patterns of an assembly. An
 * operation first checks what it was handed and returns an HRESULT, then does its work inside
 * Transact, where the helpers report bad input by throwing UTxException. There the parents and
 * directions are resolved, the data and parameters are set, and Regrow comes after them to bring
 * the list of elements to the wanted count. Element 1 holds the parents themselves and each later
 * one holds a copy of every parent, in the same order. A mirror that is not to remain a pattern is
 * grown in the same way and then dissolved into plain occurrences.
 */
#include "asmmodel/patterns/pattern_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/mirror_data.h"
#include "asmmodel/relations/entities.h"
#include "basekit/exception.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/occurrence_path.h"
#include "modelquery/resolution.h"
#include "objstore/database.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

namespace {

void Require(bool condition, const char* reason, HRESULT result = E_INVALIDARG) {
  if (!condition)
    throw UTxException(reason, result);
}

void Require(HRESULT result, const char* reason) {
  // S_OK is 0 and would read as false if it were taken for a bool. This overload tests with
  // SUCCEEDED instead and keeps the failing code as the result of the exception.
  Require(SUCCEEDED(result), reason, result);
}

// The same for an argument of the member that asked, which the refusal names and says why of.
void Require(bool condition, const char* reason, std::wstring_view argument, KxArgumentFault fault,
             std::wstring_view detail = {}) {
  if (!condition)
    throw UTxException(reason, KxRefuseArgument(E_INVALIDARG, argument, fault, detail));
}

// No occurrence of a closed document is repeated: its copies would stand for nothing.
void RequireOpen(const RDxComponentInstance* instance) {
  // Null passes, so that the caller's own test can refuse it with a reason that fits.
  if (instance && instance->IsComponentClosed())
    throw UTxException("The occurrence's document is closed.", KxFailOccurrenceClosed(*instance));
}

// The occurrences of the assembly itself that the components name, each once.
// `argument` is what the member that asked calls them.
std::vector<RDxComponentInstance*> ParentsOf(const RDxFragment& assembly,
                                             const std::vector<FBxPathedObject>& components,
                                             std::wstring_view argument = L"parentComponents") {
  // The order given is kept, since the copies in an element are made in that order and
  // DissolveMirror pairs images with parents by index.
  std::vector<RDxComponentInstance*> parents;
  for (const FBxPathedObject& component : components) {
    auto* instance = KxMetaCast<RDxComponentInstance>(component.StoredObject());
    // Asked ahead of the general test, so that a closed document is reported as such and not as an
    // argument of the wrong kind.
    RequireOpen(instance);
    Require(instance && !instance->IsDeleted() && instance->GetFragment() == &assembly &&
                instance->GetComponent(),
            "A pattern repeats occurrences of its own assembly.", argument,
            KxArgumentFault::kWrongKind, L"occurrences of this assembly");
    Require(std::ranges::count(parents, instance) == 0, "A component was given twice.", argument,
            KxArgumentFault::kWrongKind, L"each occurrence once");
    parents.push_back(instance);
  }
  Require(!parents.empty(), "A pattern needs a component.", argument, KxArgumentFault::kEmpty);
  return parents;
}

// What the entity is as a pattern's direction; a plane is allowed for a rectangular one only.
// `argument` is what the member that asked calls it.
RDxDirection DirectionOf(const RDxFragment& assembly, const FBxPathedObject& entity,
                         bool planeAllowed, std::wstring_view argument) {
  Require(!entity.IsNull(), "A pattern needs a direction.", argument, KxArgumentFault::kNotGiven);
  // An entity without a path has to lie in the assembly's own database. One seen through an
  // occurrence may lie in another document, but its path has to start at the assembly.
  const bool seen = entity.Path().IsNull() ? entity.Database() == assembly.Database()
                                           : entity.Path().Start() == assembly.Database();
  Require(seen, "The direction lies outside the assembly.", argument,
          KxArgumentFault::kOtherDocument);
  const std::wstring_view kinds = planeAllowed ? L"a line or a plane" : L"a line";
  const std::optional<KxRelationEntity> read = KxRelationEntityOf(entity);
  Require(read.has_value(), "The direction is no line or plane.", argument,
          KxArgumentFault::kWrongKind, kinds);
  // The types used here are 0 for no direction, 1 for a line, 2 for a line whose stored object is
  // a node, and 3 for a plane. A circular pattern passes planeAllowed as false, so a plane ends in
  // a refusal.
  RDxDirection direction{.type = 0, .entity = entity};
  if (std::holds_alternative<KxRelationLine>(*read)) {
    direction.type = KxIsA<RDxNode>(entity.StoredObject()) ? 2 : 1;
  } else {
    Require(planeAllowed && std::holds_alternative<KxRelationPlane>(*read),
            "The direction is no line.", argument, KxArgumentFault::kWrongKind, kinds);
    direction.type = 3;
  }
  return direction;
}

// The nodes whose moves move a direction: the entity's own node and its first occurrence.
void FollowDirection(RDxComponentPattern& pattern, const RDxDirection& direction) {
  if (direction.type == 0)
    return;
  // A node in another document is not linked itself. For a line inside a placed part, only the
  // first occurrence on its path becomes a dependency of the pattern.
  if (auto* node = KxMetaCast<RDxNode>(direction.entity.StoredObject());
      node && node->Database() == pattern.Database()) {
    pattern.AddDependency(node);
  }
  const RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(direction.entity.Path());
  if (!path.IsEmpty() && path.GetInstances().front())
    pattern.AddDependency(path.GetInstances().front().get());
}

RDxParameterInput InputOf(double number, const std::optional<std::wstring>& text) {
  // A text wins over the number, which then goes unused.
  return text ? RDxParameterInput(*text) : RDxParameterInput(number);
}

// A value as a parameter of its unit. A text is refused as any parameter refuses it, an empty one
// as empty. `argument` is what the member that asked calls it.
RDxReal* MakeParameter(RDxFragment& fragment, double number,
                       const std::optional<std::wstring>& text, RDxUnitKind unit,
                       std::wstring_view argument) {
  // No text and an empty text differ: without one the number is used, while an empty one is
  // refused before anything is made.
  Require(!text || !text->empty(), "A pattern's value is an empty text.", argument,
          KxArgumentFault::kEmpty);
  RDxReal* parameter = nullptr;
  Require(RDxParamUtil::MakeModelParameter(fragment, InputOf(number, text), unit, parameter),
          "A pattern was given a value of the wrong kind.");
  return parameter;
}

// An offset as a parameter, which is 0 or of a size that a measure holds, as every length that a
// feature has. `argument` is what the member that asked calls it.
RDxReal* MakeOffset(RDxFragment& fragment, double number, const std::optional<std::wstring>& text,
                    std::wstring_view argument) {
  RDxReal* offset = MakeParameter(fragment, number, text, RDxUnitKind::kLength, argument);
  // The size is judged on the finished parameter, because a text has a value only once it has been
  // read as an expression.
  const std::wstring why = MIxWhyLengthIsNotMeasurable(offset->GetValue());
  if (!why.empty())
    throw UTxException("A pattern's offset is beyond the sizes that can be measured.",
                       KxFailBecause(E_INVALIDARG, std::wstring(argument) + L", " + why));
  return offset;
}

// A count makes one element at least, and no more than a pattern holds, as its count nodes round.
// `argument` is what the member that asked calls it.
RDxIntCount* MakeCount(RDxFragment& fragment, int number, const std::optional<std::wstring>& text,
                       std::wstring_view argument) {
  RDxReal* parameter =
      MakeParameter(fragment, static_cast<double>(number), text, RDxUnitKind::kUnitless, argument);
  const double value = parameter->GetValue();
  constexpr int most = RDxComponentPattern::kMostElements;
  // The limits lie half a step outside the whole counts, to agree with rounding: 0.5 and 2.4 are
  // taken, 0.4 is refused, and so is the maximum plus 0.5. The finite test keeps out infinity and
  // values that are no number.
  Require(std::isfinite(value) && value >= 0.5 && value < most + 0.5,
          "A pattern's count is at least 1.", argument, KxArgumentFault::kOutOfRange,
          L"1 to " + std::to_wstring(most));
  // The real parameter stays the one that a user edits. The count hangs on it through a rounding
  // node, and both added nodes are marked as helpers.
  auto* rounded = fragment.Create<RDxRealToInt>(parameter);
  rounded->SetHelper(true);
  auto* count = fragment.Create<RDxIntCount>(rounded);
  count->SetHelper(true);
  return count;
}

void SetParameter(RDxReal* parameter, double number, const std::optional<std::wstring>& text,
                  std::wstring_view argument) {
  // A missing parameter is no fault of the argument, so it gives E_FAIL and names none.
  Require(parameter != nullptr, "The pattern lost a value.", E_FAIL);
  // Its own name leaves it as it is.
  if (text == parameter->GetName())
    return;
  Require(!text || !text->empty(), "A pattern's value is an empty text.", argument,
          KxArgumentFault::kEmpty);
  Require(RDxParamUtil::SetParameter(*parameter, InputOf(number, text)),
          "A pattern was given a value of the wrong kind.");
}

}  // namespace

void KxPatternOperations::Regrow(RDxComponentPattern& pattern) {
  // Elements up to the wanted count stay, those beyond it are deleted and the missing ones are
  // made. With six in place, a count of 4 deletes numbers 5 and 6, and a count of 9 keeps all six
  // and makes 7, 8 and 9. Callers set the data, parents and parameters first, because the count
  // and the copies are drawn from them.
  const int wanted = pattern.WantedElementCount();
  // Each count is checked as it is given; here columns times rows can still be too many.
  Require(wanted >= 1, "A pattern holds one element at least, and no more than it can hold.", {},
          KxArgumentFault::kOutOfRange,
          L"1 to " + std::to_wstring(RDxComponentPattern::kMostElements) + L" elements in all");
  RDxFragment& fragment = *pattern.GetFragment();
  const std::vector<RDxComponentInstance*> parents = pattern.GetParents();
  // Where the list holds its standing elements in their places, those beyond the count are its
  // tail, and the rest is not walked: a column more costs what it adds.
  const bool inPlace = pattern.ListsElementsInPlace();
  const RSeDatabase* database = pattern.Database();
  // The stamp is read before anything here changes the database. It is what gets noted at the end
  // for a list that was in place all along.
  const std::uint64_t before = database ? database->LastStamp() : 0;
  std::vector<RDxComponentPatternElement*> kept;
  std::size_t keptCount = 0;
  RDxNodes gone;
  if (inPlace) {
    const std::vector<RDxComponentPatternElement*>& all = pattern.GetElements();
    keptCount = std::min(all.size(), static_cast<std::size_t>(wanted));
    // The tail is copied out before the deletion, as `all` refers to the pattern's own list.
    gone.assign(all.begin() + static_cast<std::ptrdiff_t>(keptCount), all.end());
  } else {
    for (RDxComponentPatternElement* element : pattern.GetElements()) {
      if (element->IsDeleted())
        continue;
      // Here the number decides and not the position, since a list that is not in place may hold
      // deleted or misplaced elements.
      if (element->GetElementNumber() <= wanted)
        kept.push_back(element);
      else
        gone.push_back(element);
    }
    keptCount = kept.size();
  }
  if (!gone.empty())
    Require(RDxFragment::DeleteNodes(gone), "The pattern could not let go of its elements.");
  // The first element is the parents themselves; each one after it copies them.
  if (std::max(static_cast<int>(keptCount) + 1, 2) <= wanted)
    std::ranges::for_each(parents, RequireOpen);
  std::vector<RDxComponentPatternElement*> added;
  // Numbers start at 1 and go on from the count of kept elements. If enough are kept, the loop
  // does not run and nothing is made.
  for (int number = static_cast<int>(keptCount) + 1; number <= wanted; ++number) {
    auto* element = fragment.Create<RDxComponentPatternElement>(&pattern, number);
    element->AddDependency(&pattern);
    element->SetName(L"Element:" + std::to_wstring(number));
    if (number == 1) {
      element->SetComponentInstances(parents);
    } else {
      std::vector<RDxComponentInstance*> copies;
      copies.reserve(parents.size());
      for (RDxComponentInstance* parent : parents) {
        // A copy starts at its parent's own transform. Nothing in this loop moves it to its place
        // in the pattern.
        auto* copy =
            fragment.Create<RDxComponentInstance>(parent->GetComponent(), parent->GetTransform());
        // This ties the copy to its element. DissolveMirror has to cut the tie before it deletes
        // the pattern.
        copy->AddDependency(element);
        // The flag is read from the record that the pattern holds now, which is why ApplyMirror
        // sets the new record before it regrows.
        if (const auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern))
          copy->SetGrounded(
              mirror->GetRecord()
                  .flags[static_cast<std::size_t>(KxMirrorFlag::kGroundNewComponents)]);
        // The number is appended to the parent's whole name: the copy of "Bolt:1" in element 3 is
        // named "Bolt:1:3".
        copy->SetName(parent->GetName() + L":" + std::to_wstring(number));
        copy->ShowInBrowser(&pattern);
        copies.push_back(copy);
      }
      element->SetComponentInstances(copies);
    }
    added.push_back(element);
  }
  if (inPlace) {
    pattern.KeepElements(keptCount, added);
  } else {
    kept.insert(kept.end(), added.begin(), added.end());
    pattern.SetElements(std::move(kept));
  }
  // A list walked is noted in place where it is found so; one kept in place stays so.
  const std::vector<RDxComponentPatternElement*>& now = pattern.GetElements();
  bool numbered = true;
  // The list is in order when index 0 holds element 1, index 1 holds element 2 and so on, with
  // none deleted. One that was in place on entry skips the walk and counts as numbered.
  for (std::size_t index = 0; !inPlace && numbered && index < now.size(); ++index)
    numbered =
        !now[index]->IsDeleted() && now[index]->GetElementNumber() == static_cast<int>(index) + 1;
  // A list kept in place is noted with the stamp from before this call's changes, one just walked
  // with the latest stamp. A list with a gap is not noted at all.
  if (numbered)
    pattern.NoteElementsInPlace(inPlace || !database ? before : database->LastStamp());
}

namespace {

// The copies of every element beyond the first go, to be made again from new parents.
void DropCopies(RDxComponentPattern& pattern) {
  // Element 1 goes as well, since it holds the old parents. The parents themselves were not made
  // to depend on it, as only copies are tied to their elements. The list is empty afterwards, so
  // the next Regrow starts again at number 1.
  RDxNodes elements;
  for (RDxComponentPatternElement* element : pattern.GetElements()) {
    if (!element->IsDeleted())
      elements.push_back(element);
  }
  if (!elements.empty())
    Require(RDxFragment::DeleteNodes(elements), "The pattern could not let go of its elements.");
  pattern.SetElements({});
}

// Names, shows and links a pattern that was just made.
void Place(RDxFragment& fragment, RDxComponentPattern* pattern,
           const std::vector<RDxComponentInstance*>& parents, const RDxComponentPatternData& data) {
  const RDxComponentPattern::DataType type = pattern->GetPatternDataType();
  pattern->SetName(fragment.NextName(type == RDxComponentPattern::kCircular ? L"Circular Pattern:"
                                     : type == RDxComponentPattern::kRectangular
                                         ? L"Rectangular Pattern:"
                                     : type == RDxComponentPattern::kMirror ? L"Mirror Pattern:"
                                                                            : L"Feature Pattern:"));
  pattern->ShowInBrowser();
  pattern->SetParents(parents);
  pattern->SetData(data);
  // A direction of type 0 adds nothing, so patterns without a column or a row can pass through
  // here as well.
  FollowDirection(*pattern, data.column);
  FollowDirection(*pattern, data.row);
}

RDxComponentPattern* MakePattern(RDxFragment& fragment, RDxComponentPattern::DataType type,
                                 RDxComponentPatternConstraint* copy,
                                 const std::vector<RDxComponentInstance*>& parents,
                                 const RDxComponentPatternData& data) {
  // A feature-based pattern has no copy constraint of its own: it passes null and is made without
  // an input.
  auto* input = copy ? fragment.Create<RDxComponentPatternInput>(copy) : nullptr;
  auto* pattern = fragment.Create<RDxComponentPattern>(type, input);
  Place(fragment, pattern, parents, data);
  return pattern;
}

void SetParentsKeepingElements(RDxComponentPattern& pattern,
                               const std::vector<RDxComponentInstance*>& parents) {
  // The lists are compared in order, so {A, B} against {B, A} counts as a change. Any change drops
  // every element, because the copies were made from the old parents index by index. The caller
  // has to regrow afterwards, or the pattern is left without elements.
  if (pattern.GetParents() == parents)
    return;
  DropCopies(pattern);
  pattern.SetParents(parents);
}

}  // namespace

HRESULT KxPatternOperations::CreateCircular(RDxFragment& assembly,
                                            const KxCircularOccurrencePatternRecord& record,
                                            RDxComponentPattern*& pattern) {
  pattern = nullptr;
  // The result is collected in a local and handed out only after the transaction has succeeded, so
  // on failure the caller's pointer stays null.
  RDxComponentPattern* made = nullptr;
  KX_TRY(assembly.Transact(L"Circular Component Pattern", [&] {
    const std::vector<RDxComponentInstance*> parents = ParentsOf(assembly, record.components);
    RDxComponentPatternData data;
    data.column = DirectionOf(assembly, record.axis, false, L"axisEntity");
    // A new circular pattern is incremental whatever the record says; RedefineCircular takes the
    // value from the record.
    data.incremental = true;
    RDxIntCount* count = MakeCount(assembly, record.count, record.countText, L"count");
    RDxReal* angle = MakeParameter(assembly, record.angle, record.angleText, RDxUnitKind::kAngle,
                                   L"angleOffset");
    auto* copy = assembly.Create<RDxPolarUnassociatedComponentPatternCopy>(count, angle);
    // The record says whether the direction is the natural one and the copy stores whether it is
    // reversed, hence the negation.
    copy->SetReversed(!record.naturalDirection);
    made = MakePattern(assembly, RDxComponentPattern::kCircular, copy, parents, data);
    made->AddDependency(angle);
    Regrow(*made);
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxPatternOperations::CreateRectangular(RDxFragment& assembly,
                                               const KxRectangularOccurrencePatternRecord& record,
                                               RDxComponentPattern*& pattern) {
  pattern = nullptr;
  RDxComponentPattern* made = nullptr;
  KX_TRY(assembly.Transact(L"Rectangular Component Pattern", [&] {
    const std::vector<RDxComponentInstance*> parents = ParentsOf(assembly, record.components);
    RDxComponentPatternData data;
    data.column = DirectionOf(assembly, record.columnEntity, true, L"columnEntity");
    data.columnFlip = !record.columnNaturalDirection;
    // Without a row entity the row direction stays unset, yet the row count and offset are still
    // made below. The count therefore has to be valid even then, for instance 1; a 0 would be
    // refused.
    if (!record.rowEntity.IsNull()) {
      data.row = DirectionOf(assembly, record.rowEntity, true, L"rowEntity");
      data.rowFlip = !record.rowNaturalDirection;
    }
    RDxIntCount* columns =
        MakeCount(assembly, record.columnCount, record.columnCountText, L"columnCount");
    RDxReal* columnOffset =
        MakeOffset(assembly, record.columnOffset, record.columnOffsetText, L"columnOffset");
    RDxIntCount* rows = MakeCount(assembly, record.rowCount, record.rowCountText, L"rowCount");
    RDxReal* rowOffset = MakeOffset(assembly, record.rowOffset, record.rowOffsetText, L"rowOffset");
    auto* copy = assembly.Create<RDxRectUnassociatedComponentPatternCopy>(columns, columnOffset,
                                                                          rows, rowOffset);
    made = MakePattern(assembly, RDxComponentPattern::kRectangular, copy, parents, data);
    made->AddDependency(columnOffset);
    made->AddDependency(rowOffset);
    Regrow(*made);
  }));
  pattern = made;
  return S_OK;
}

namespace {

// A pattern feature of a part that the assembly sees through one of its occurrences.
void RequireFollowable(const RDxFragment& assembly, const FBxPathedObject& feature) {
  // Three things are asked: the object is a pattern feature, its path starts in this assembly, and
  // the path still resolves. CreateFeatureBased relies on this when it takes the first instance of
  // the path.
  Require(KxIsA<RDxPattern>(feature.StoredObject()) && !feature.Path().IsNull() &&
              feature.Path().Start() == assembly.Database() &&
              RDxOccurrenceUtil::GetPath(feature.Path()).IsValid(),
          "A feature-based pattern follows a pattern feature of an occurrence.");
}

}  // namespace

HRESULT KxPatternOperations::CreateFeatureBased(RDxFragment& assembly,
                                                const std::vector<FBxPathedObject>& components,
                                                const FBxPathedObject& feature,
                                                RDxComponentPattern*& pattern) {
  pattern = nullptr;
  RDxComponentPattern* made = nullptr;
  KX_TRY(assembly.Transact(L"Feature Component Pattern", [&] {
    const std::vector<RDxComponentInstance*> parents = ParentsOf(assembly, components);
    RequireFollowable(assembly, feature);
    RDxComponentPatternData data;
    data.associatedFeature = feature;
    made = MakePattern(assembly, RDxComponentPattern::kFeatureBased, nullptr, parents, data);
    // The pattern is tied to the occurrence through which the feature is seen, the first on its
    // path.
    if (RDxComponentInstance* seen =
            RDxOccurrenceUtil::GetPath(feature.Path()).GetInstances().front().get())
      made->AddDependency(seen);
    Regrow(*made);
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxPatternOperations::SetFeature(RDxComponentPattern& pattern,
                                        const FBxPathedObject& feature) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  // Other kinds take their layout from a copy constraint or a mirror plane, so a feature is
  // refused for them.
  KX_REQUIRE(pattern.GetPatternDataType() == RDxComponentPattern::kFeatureBased, E_INVALIDARG);
  return pattern.Transact(L"Edit Component Pattern", [&] {
    RequireFollowable(*pattern.GetFragment(), feature);
    // The present data is taken and only the feature in it replaced, so that the other settings
    // survive.
    RDxComponentPatternData data = pattern.GetData();
    data.associatedFeature = feature;
    pattern.SetData(data);
    Regrow(pattern);
  });
}

namespace {

std::vector<FBxPathedObject> ComponentsOf(const KxMirrorRecord& record) {
  std::vector<FBxPathedObject> components;
  // The ids are left behind and the order is kept, which lets an unchanged record give the same
  // list of parents and keep its elements.
  for (const auto& [id, component] : record.components)
    components.push_back(component);
  return components;
}

void RequireMirrorPlane(const KxMirrorRecord& record) {
  const std::optional<KxRelationEntity> plane = KxRelationEntityOf(record.plane);
  Require(plane && std::holds_alternative<KxRelationPlane>(*plane), "A mirror needs a plane.");
}

bool Flag(const KxMirrorRecord& record, KxMirrorFlag flag) {
  return record.flags[static_cast<std::size_t>(flag)];
}

void FollowPlane(RDxComponentPattern& pattern, const KxMirrorRecord& record) {
  // The plane is wrapped as a direction of type 3, so that a mirror follows its plane by the same
  // rules as a rectangular pattern follows a plane.
  FollowDirection(pattern, RDxDirection{.type = 3, .entity = record.plane});
}

}  // namespace

HRESULT KxPatternOperations::CreateMirror(RDxFragment& assembly, const KxMirrorRecord& record,
                                          RDxComponentPattern*& pattern) {
  pattern = nullptr;
  // Mirroring into a new assembly is turned down before the transaction opens, so nothing has been
  // touched by then.
  KX_REQUIRE(!Flag(record, KxMirrorFlag::kCreateNewAssembly), E_NOTIMPL);
  RDxComponentPattern* made = nullptr;
  KX_TRY(assembly.Transact(L"Mirror Components", [&] {
    const std::vector<RDxComponentInstance*> parents =
        ParentsOf(assembly, ComponentsOf(record), L"components");
    RequireMirrorPlane(record);
    auto* mirror = assembly.Create<RDxMirrorComponentPattern>(record);
    Place(assembly, mirror, parents, {});
    FollowPlane(*mirror, record);
    Regrow(*mirror);
    // The mirror is always grown in full first, because DissolveMirror works on the elements that
    // Regrow made. When it is dissolved, `made` stays null and the call succeeds without a
    // pattern.
    if (Flag(record, KxMirrorFlag::kPattern))
      made = mirror;
    else
      DissolveMirror(*mirror);
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxPatternOperations::ApplyMirror(RDxComponentPattern& pattern,
                                         const KxMirrorRecord& record) {
  auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern);
  KX_REQUIRE(mirror && !mirror->IsDeleted(), E_FAIL);
  KX_REQUIRE(!Flag(record, KxMirrorFlag::kCreateNewAssembly), E_NOTIMPL);
  return pattern.Transact(L"Edit Mirror", [&] {
    const std::vector<RDxComponentInstance*> parents =
        ParentsOf(*pattern.GetFragment(), ComponentsOf(record), L"components");
    RequireMirrorPlane(record);
    // The record goes in before the regrowth, which reads its flags for new copies. Parents that
    // are the same as before keep their elements, so a change of plane or text alone makes no new
    // copies.
    mirror->SetRecord(record);
    FollowPlane(pattern, record);
    SetParentsKeepingElements(pattern, parents);
    Regrow(pattern);
    // When the flag is off, the pattern passed in is deleted by this call and only the mirrored
    // occurrences remain. The caller must not count on using it afterwards.
    if (!Flag(record, KxMirrorFlag::kPattern))
      DissolveMirror(*mirror);
  });
}

void KxPatternOperations::DissolveMirror(RDxComponentPattern& pattern) {
  // The placement of element 2 is the reflection itself. It is read first, while the pattern still
  // exists to give it.
  const std::optional<ZmGeMatrix3d> reflection = pattern.PlacementOf(2);
  Require(reflection.has_value(), "A mirror needs a plane.");
  const std::vector<RDxComponentInstance*> parents = pattern.GetParents();
  for (RDxComponentPatternElement* element : pattern.GetElements()) {
    // Element 1 holds the original components, which keep their places and their entries in the
    // browser.
    if (element->IsDeleted() || element->GetElementNumber() == 1)
      continue;
    const std::vector<RDxComponentInstance*> images = element->GetComponentInstances();
    // Image and parent are paired by index: with parents A and B, the second image gets the
    // reflection times the transform of B. The transform is written out here because no pattern
    // will place the image from now on.
    for (std::size_t index = 0; index < images.size() && index < parents.size(); ++index)
      images[index]->SetTransform(*reflection * parents[index]->GetTransform());
    for (RDxComponentInstance* image : images) {
      // Without its tie to the element the image outlasts the deletion of the pattern below. Its
      // browser entry moves from under the pattern to the top level for the same reason.
      image->RemoveDependency(element);
      image->RemoveFromBrowser(&pattern);
      image->ShowInBrowser();
    }
  }
  Require(RDxFragment::DeleteNodes({&pattern}), "The mirror could not be dissolved.");
}

HRESULT KxPatternOperations::RedefineCircular(RDxComponentPattern& pattern,
                                              const KxCircularOccurrencePatternRecord& record) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  // This doubles as the test of the kind: a pattern whose copy is not a polar one gives null and
  // is refused.
  auto* copy = KxMetaCast<RDxPolarUnassociatedComponentPatternCopy>(pattern.GetCopy());
  KX_REQUIRE(copy, E_INVALIDARG);
  return pattern.Transact(L"Edit Component Pattern", [&] {
    RDxFragment& assembly = *pattern.GetFragment();
    const std::vector<RDxComponentInstance*> parents = ParentsOf(assembly, record.components);
    RDxComponentPatternData data = pattern.GetData();
    data.column = DirectionOf(assembly, record.axis, false, L"axisEntity");
    data.lockRotation = record.lockRotation;
    data.incremental = record.incremental;
    // With keepBasePoint set, the point already in the pattern's data stands and the one in the
    // record is ignored.
    if (!record.keepBasePoint)
      data.basePoint = record.basePoint;
    pattern.SetData(data);
    FollowDirection(pattern, data.column);
    SetParameter(copy->GetCountParameter(), record.count, record.countText, L"Count");
    SetParameter(copy->GetAngle(), record.angle, record.angleText, L"AngleOffset");
    // Equal values mean that the two disagree, as one is the opposite of the other. With a natural
    // direction of true, a reversed of true is changed to false, while a reversed of false is left
    // alone.
    if (copy->GetReversed() == record.naturalDirection)
      copy->SetReversed(!record.naturalDirection);
    SetParentsKeepingElements(pattern, parents);
    // If the count and the parents are unchanged, Regrow makes and deletes nothing; the touch
    // still marks the pattern as changed, so that a new axis or angle can take effect.
    pattern.Touch();
    Regrow(pattern);
  });
}

HRESULT KxPatternOperations::RedefineRectangular(
    RDxComponentPattern& pattern, const KxRectangularOccurrencePatternRecord& record) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  auto* copy = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(pattern.GetCopy());
  KX_REQUIRE(copy, E_INVALIDARG);
  return pattern.Transact(L"Edit Component Pattern", [&] {
    RDxFragment& assembly = *pattern.GetFragment();
    const std::vector<RDxComponentInstance*> parents = ParentsOf(assembly, record.components);
    RDxComponentPatternData data = pattern.GetData();
    data.column = DirectionOf(assembly, record.columnEntity, true, L"columnEntity");
    data.columnFlip = !record.columnNaturalDirection;
    // The data comes from the existing pattern, so a row that was taken away has to be cleared
    // outright. Its flip is reset with it, even if the record asks for the reverse direction.
    data.row = record.rowEntity.IsNull()
                   ? RDxDirection{}
                   : DirectionOf(assembly, record.rowEntity, true, L"rowEntity");
    data.rowFlip = !record.rowEntity.IsNull() && !record.rowNaturalDirection;
    data.rowMidPlane = record.rowMidPlane;
    data.columnMidPlane = record.columnMidPlane;
    pattern.SetData(data);
    FollowDirection(pattern, data.column);
    FollowDirection(pattern, data.row);
    SetParameter(copy->GetColumnCountParameter(), record.columnCount, record.columnCountText,
                 L"ColumnCount");
    SetParameter(copy->GetColumnOffset(), record.columnOffset, record.columnOffsetText,
                 L"ColumnOffset");
    SetParameter(copy->GetRowCountParameter(), record.rowCount, record.rowCountText, L"RowCount");
    SetParameter(copy->GetRowOffset(), record.rowOffset, record.rowOffsetText, L"RowOffset");
    SetParentsKeepingElements(pattern, parents);
    pattern.Touch();
    Regrow(pattern);
  });
}

HRESULT KxPatternOperations::SetComponents(RDxComponentPattern& pattern,
                                           const std::vector<FBxPathedObject>& components) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  return pattern.Transact(L"Edit Component Pattern", [&] {
    // The same components in the same order change nothing here; any other list drops the
    // elements, and Regrow makes them anew.
    SetParentsKeepingElements(pattern, ParentsOf(*pattern.GetFragment(), components));
    Regrow(pattern);
  });
}

HRESULT KxPatternOperations::Rename(RDxComponentPattern& pattern, const std::wstring& name) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  // The empty name is refused before the transaction, and the browser label is set along with the
  // name so that the two stay alike.
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  return pattern.Transact(L"Rename", [&] {
    pattern.SetName(name);
    pattern.SetBrowserLabel(name);
  });
}

namespace {

RDxComponentPattern* PatternOf(const FBxPathedObject& object, std::vector<RDxNodeId>& path) {
  path.clear();
  auto* pattern = KxMetaCast<RDxComponentPattern>(object.StoredObject());
  if (!pattern || pattern->IsDeleted())
    return nullptr;
  const RDxOccurrencePath occurrences = RDxOccurrenceUtil::GetPath(object.Path());
  for (const RSeRef<RDxComponentInstance>& instance : occurrences.GetInstances()) {
    // A missing instance is entered as 0, so that the later ids keep their positions. A pattern
    // addressed directly in its own document has an empty path.
    path.push_back(instance ? instance->GetNodeId() : 0);
  }
  return pattern;
}

}  // namespace

HRESULT KxPatternOperations::GetPathState(const FBxPathedObject& object, bool& state) {
  state = false;
  std::vector<RDxNodeId> path;
  const RDxComponentPattern* pattern = PatternOf(object, path);
  KX_REQUIRE(pattern, E_INVALIDARG);
  state = pattern->GetPathState(path);
  return S_OK;
}

HRESULT KxPatternOperations::SetPathState(const FBxPathedObject& object, bool state) {
  std::vector<RDxNodeId> path;
  RDxComponentPattern* pattern = PatternOf(object, path);
  KX_REQUIRE(pattern, E_INVALIDARG);
  // A state that already holds ends the call without opening a transaction.
  if (pattern->GetPathState(path) == state)
    return S_OK;
  return pattern->Transact(L"Path State", [&] { pattern->SetPathState(path, state); });
}

HRESULT KxPatternOperations::Delete(RDxComponentPattern& pattern) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  return pattern.Delete();
}

HRESULT KxPatternOperations::Suppress(RDxComponentPattern& pattern, bool suppress) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  return pattern.Transact(suppress ? L"Suppress" : L"Unsuppress", [&] {
    for (RDxComponentPatternElement* element : pattern.GetElements()) {
      if (element->IsDeleted())
        continue;
      // Element 1 is included, so the parents are suppressed together with their copies.
      // Independent elements are not spared either, unlike in SetSuppressed, which refuses them.
      element->SetSuppressed(suppress);
      for (RDxComponentInstance* instance : element->GetComponentInstances())
        instance->SetSuppressed(suppress);
    }
    pattern.SetRuleSuppression(suppress);
    pattern.SetSuppressed(suppress);
  });
}

HRESULT KxPatternOperations::SetIndependent(RDxComponentPatternElement& element, bool independent) {
  KX_REQUIRE(!element.IsDeleted(), E_FAIL);
  // This method refuses a suppressed element and SetSuppressed refuses an independent one, so an
  // element has to leave the one state before it can enter the other through them.
  KX_REQUIRE(!element.IsSuppressed(), E_FAIL);
  if (element.IsIndependent() == independent)
    return S_OK;
  return element.Transact(L"Independent", [&] {
    element.SetIndependent(independent);
    // Brought back, it stands where the pattern places it again.
    if (RDxComponentPattern* pattern = element.GetParentPattern())
      pattern->Touch();
  });
}

HRESULT KxPatternOperations::SetSuppressed(RDxComponentPatternElement& element, bool suppressed) {
  KX_REQUIRE(!element.IsDeleted(), E_FAIL);
  KX_REQUIRE(!element.IsIndependent(), E_FAIL);
  if (element.IsSuppressed() == suppressed)
    return S_OK;
  return element.Transact(suppressed ? L"Suppress" : L"Unsuppress", [&] {
    element.SetSuppressed(suppressed);
    for (RDxComponentInstance* instance : element.GetComponentInstances())
      instance->SetSuppressed(suppressed);
    // One element brought back ends the suppression of the pattern as a whole.
    if (RDxComponentPattern* pattern = element.GetParentPattern();
        pattern && pattern->IsRuleSuppression() && !suppressed) {
      // Only the marks on the pattern are cleared. The other elements stay suppressed until each
      // is brought back or the whole pattern is.
      pattern->SetRuleSuppression(false);
      pattern->SetSuppressed(false);
    }
  });
}

HRESULT KxPatternOperations::SetCount(RDxComponentPattern& pattern, const std::wstring& expression,
                                      int code) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  RDxReal* count = nullptr;
  // The code selects the count: 6 is the count of a circular pattern, 4 the columns and 5 the rows
  // of a rectangular one. A code that does not fit the kind, such as 6 on a rectangular pattern,
  // leaves the pointer null and is refused before the transaction.
  if (auto* polar = KxMetaCast<RDxPolarUnassociatedComponentPatternCopy>(pattern.GetCopy());
      polar && code == 6) {
    count = polar->GetCountParameter();
  } else if (auto* rect = KxMetaCast<RDxRectUnassociatedComponentPatternCopy>(pattern.GetCopy());
             rect && (code == 4 || code == 5)) {
    count = code == 4 ? rect->GetColumnCountParameter() : rect->GetRowCountParameter();
  }
  KX_REQUIRE(count, E_INVALIDARG);
  return pattern.Transact(L"Pattern Count", [&] {
    // This only asks that the expression is accepted. Whether the resulting total can be held is
    // for Regrow to judge, and its refusal fails the transaction.
    Require(count->SetExpression(expression), "The count is no number.");
    Regrow(pattern);
  });
}
