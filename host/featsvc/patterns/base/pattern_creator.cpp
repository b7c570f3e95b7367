/*
 * Creates circular, rectangular, mirror and sketch-driven patterns in a fragment, and adds,
 * changes and removes the irregular spacing of existing ones. Each creation first reads its record
 * into a values struct, then opens a transaction that creates the feature, writes its shape and
 * writes the states shared by all patterns. Within a shape, counts are set before irregular items,
 * since the items' elements are checked against them. The caller's pointer is set after the
 * transaction has succeeded and is null on failure.
 */
#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/property_of_argument.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology_sets.h"
#include "idl/collections.h"
#include "pattern_common.h"
#include "pattern_editor.h"

namespace {

// Appends one entry for each input. The element numbers are copied unchecked, because their range
// depends on a count that the pattern does not have yet; KxAddIrregularItem checks them when they
// are written.
HRESULT ReadIrregular(const std::vector<KxIrregularSpacingInput>& inputs,
                      std::vector<KxIrregularValues>& values) {
  for (const KxIrregularSpacingInput& input : inputs) {
    KxIrregularValues& read = values.emplace_back();
    read.elements = input.elements;
    KX_TRY(KxReadPatternMeasure(input.value, read.value, L"value"));
  }
  return S_OK;
}

// A new spacing at the slot, with the items; within a transaction, after the count is set.
HRESULT MakeSpacing(RDxPattern& pattern, int direction,
                    RDxStateSlot<RDxPatternIrregularSpacing> slot,
                    const std::vector<KxIrregularValues>& items, RDxUnitKind kind) {
  RDxFragment& fragment = *pattern.GetFragment();
  auto* spacing = fragment.CreateHelper<RDxPatternIrregularSpacing>();
  // The spacing must be on the pattern before items are added, because KxAddIrregularItem looks it
  // up there by direction. With no items the pattern still gets an empty spacing, which
  // AddPatternIrregularSpacing needs to find later.
  pattern.SetState(slot, spacing);
  for (const KxIrregularValues& item : items) {
    KX_TRY(KxAddIrregularItem(pattern, direction, item.elements, item.value, kind));
  }
  return S_OK;
}

// The arguments of each direction of a rectangular pattern, by the names that the collection's
// members give them.
struct DirectionNames {
  const wchar_t* entity;
  const wchar_t* startPoint;
  const wchar_t* count;
  const wchar_t* spacing;
  const wchar_t* spacingType;
};
// Index 0 is direction one and index 1 direction two, the same order as the directions in the
// record and in the values.
constexpr DirectionNames kNames[] = {
    {L"directionOneEntity", L"startPointOne", L"countOne", L"spacingOne", L"spacingTypeOne"},
    {L"directionTwoEntity", L"startPointTwo", L"countTwo", L"spacingTwo", L"spacingTypeTwo"},
};

// A step of 0 between occurrences lays the second on the seed, whatever else is given: the
// refusal names that step, where the pattern's own check could only say that they meet.
HRESULT RefuseStepOfZero(std::size_t count, std::optional<double> step,
                         std::wstring_view argument) {
  // Passes when there is no second occurrence or no value to judge. A count of 1 with a step of 0
  // is accepted, a count of 3 with a step of 0 is refused, and a negative step passes.
  KX_REQUIRE(
      count < 2 || !step || *step != 0,
      KxFailBecauseOf(E_INVALIDARG, argument, L" is 0, which lays an occurrence on its seed"));
  return S_OK;
}

}  // namespace

// Fills the values without changing the fragment, so a refused argument needs nothing undone. The
// first failure ends the reading and leaves the values partly filled, which is why callers must
// not use them after one.
HRESULT KxReadCircularPattern(const RDxFragment& fragment, const KxCircularPatternRecord& record,
                              KxCircularPatternValues& values) {
  values = {};
  KX_TRY(KxReadPatternCommon(record.inputs, fragment, values.common));
  // The axis is required, so its absence gets a refusal of its own before the read. The point
  // entity below has no such check.
  KX_REQUIRE(record.axis, KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadPatternEntity(record.axis, fragment, KxIsPatternAxis, values.axis, L"axis"));
  KX_TRY(KxReadPatternEntity(record.pointEntity, fragment, KxIsPatternPoint, values.point,
                             L"PointEntity"));
  KX_TRY(KxReadPatternMeasure(record.count, values.count, L"count"));
  KX_TRY(KxReadPatternMeasure(record.angle, values.angle, L"angle"));
  KX_TRY(KxReadPatternBoundary(record.boundary, fragment, values.boundary));
  return ReadIrregular(record.irregular, values.irregular);
}

// Needs values that KxReadCircularPattern filled from the same record: entities and measures come
// from the values, plain flags straight from the record.
HRESULT KxWriteCircularShape(RDxPolarPattern& polar, const KxCircularPatternRecord& record,
                             const KxCircularPatternValues& values) {
  using Polar = RDxPolarPattern;
  RDxFragment& fragment = *polar.GetFragment();
  polar.SetState(Polar::kAxis, values.axis.Keep(fragment));
  // The record and the model state this in opposite senses: a default direction of true is stored
  // as a flip of false.
  polar.SetValue(Polar::kFlip, !record.defaultDirection);
  polar.SetValue(Polar::kUsePointEntity, record.usePointEntity);
  polar.SetState(Polar::kPointEntity, values.point.Keep(fragment));
  polar.SetValue(Polar::kMidPlane, record.midPlane);
  // Also inverted: spreading within the angle is stored as not incremental.
  polar.SetValue(Polar::kIncremental, !record.spreadWithinAngle);
  KX_TRY(KxNameTheArgument(polar.SetParameter(Polar::kCount, values.count, RDxUnitKind::kUnitless),
                           L"count"));
  KX_TRY(KxNameTheArgument(polar.SetParameter(Polar::kAngle, values.angle, RDxUnitKind::kAngle),
                           L"angle"));
  // The count is asked of the pattern after its parameter is set, so what is judged is the count
  // that the pattern makes of the input, not the input itself.
  KX_REQUIRE(polar.GetOccurrenceCount() >= 1,
             KxRefusePatternCount(KxValueOf(polar, Polar::kCount), L"its count"));
  // The step is judged when no irregular items were given. With them, the second occurrence may
  // have a distance of its own, which KxAddIrregularItem requires to be above 0.
  if (values.irregular.empty()) {
    KX_TRY(RefuseStepOfZero(polar.GetOccurrenceCount(), KxValueOf(polar, Polar::kAngle), L"angle"));
  }
  // A circular pattern has its spacing at direction 1, and its items' values are angles. This has
  // to follow the count: with a count of 6, elements 2 to 6 are accepted, but before the count is
  // set there is no such range to check against.
  KX_TRY(MakeSpacing(polar, 1, Polar::kIrregularSpacing, values.irregular, RDxUnitKind::kAngle));
  return KxWritePatternBoundary(polar, values.boundary);
}

HRESULT KxPatternCreator::CreateCircularPattern(RDxFragment& fragment,
                                                const KxCircularPatternRecord& record,
                                                RDxFeature*& pattern) {
  pattern = nullptr;
  KxCircularPatternValues values;
  // Reading happens outside the transaction, so bad arguments are refused before one is opened or
  // a feature is created.
  KX_TRY(KxReadCircularPattern(fragment, record, values));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(RDxPolarArray::kTemplate.stem, [&]() -> HRESULT {
    auto* polar = fragment.Create<RDxPolarPattern>();
    KX_TRY(KxWriteCircularShape(*polar, record, values));
    KX_TRY(KxWritePatternCommon(*polar, values.common));
    made = polar;
    return S_OK;
  }));
  // Assigned here and not inside the transaction, so that a failure never hands the caller a
  // feature from a transaction that did not succeed.
  pattern = made;
  return S_OK;
}

HRESULT KxReadRectangularPattern(const RDxFragment& fragment,
                                 const KxRectangularPatternRecord& record,
                                 KxRectangularPatternValues& values) {
  values = {};
  KX_TRY(KxReadPatternCommon(record.inputs, fragment, values.common));
  // Direction one must have an entity, while direction two may go without, which makes a pattern
  // of one direction.
  KX_REQUIRE(record.directions[0].entity,
             KxRefuseArgument(E_INVALIDARG, L"directionOneEntity", KxArgumentFault::kNotGiven));
  for (int index = 0; index < 2; ++index) {
    const KxRectangularDirectionInputs& direction = record.directions[index];
    KxRectangularPatternValues::Direction& read = values.directions[index];
    const DirectionNames& names = kNames[index];
    // A start point is judged even for a direction that the pattern does not have, as a made
    // pattern's definition judges it.
    KX_TRY(KxReadPatternEntity(direction.startPoint, fragment, KxIsPatternPoint, read.startPoint,
                               names.startPoint));
    if (!direction.entity) {
      // The rest of an absent direction is neither read nor judged: a wrong count or spacing type
      // given with no entity causes no refusal.
      continue;
    }
    KX_TRY(KxReadPatternEntity(direction.entity, fragment, KxIsPatternDirection, read.entity,
                               names.entity));
    KX_TRY(KxReadPatternMeasure(direction.count, read.count, names.count));
    KX_TRY(KxReadPatternMeasure(direction.spacing, read.spacing, names.spacing));
    KX_TRY(ReadIrregular(direction.irregular, read.irregular));
    // The code is checked against the first and last enumerators, so a new spacing type is
    // accepted here only if it lies between them.
    KX_REQUIRE(direction.spacingType >= RDxPatternSpacingEnum::kSpacing &&
                   direction.spacingType <= RDxPatternSpacingEnum::kFittedToPathLength,
               KxRefuseArgument(E_INVALIDARG, names.spacingType, KxArgumentFault::kUnknownCode));
  }
  return KxReadPatternBoundary(record.boundary, fragment, values.boundary);
}

// Both directions go through the same loop, index 0 being direction 1 of the model. The same null
// test on the record's entity decides here and in KxReadRectangularPattern whether a direction
// exists, so record and values must belong together.
HRESULT KxWriteRectangularShape(RDxRectangularPattern& rectangular,
                                const KxRectangularPatternRecord& record,
                                const KxRectangularPatternValues& values) {
  using Rectangular = RDxRectangularPattern;
  RDxFragment& fragment = *rectangular.GetFragment();
  rectangular.SetValue(Rectangular::kHasDirectionTwo, record.directions[1].entity != nullptr);
  for (int index = 0; index < 2; ++index) {
    const KxRectangularDirectionInputs& direction = record.directions[index];
    const Rectangular::Direction& states = Rectangular::DirectionOf(index + 1);
    const KxRectangularPatternValues::Direction& read = values.directions[index];
    if (!direction.entity) {
      // A second direction that it does not have still has its irregular spacing.
      rectangular.SetState(states.irregularSpacing,
                           fragment.CreateHelper<RDxPatternIrregularSpacing>());
      // The absent direction's entity, count, spacing and flags are not written; its empty spacing
      // is all it gets.
      continue;
    }
    rectangular.SetState(states.entity, read.entity.Keep(fragment));
    // Inverted like the circular pattern's direction: a natural direction is stored as not
    // flipped.
    rectangular.SetValue(states.flip, !direction.naturalDirection);
    rectangular.SetValue(states.midPlane, direction.midPlane);
    rectangular.SetValue(states.spacingType, direction.spacingType);
    rectangular.SetValue(states.orientation, direction.orientation);
    rectangular.SetState(states.startPoint, read.startPoint.Keep(fragment));
    KX_TRY(KxNameTheArgument(
        rectangular.SetParameter(states.count, read.count, RDxUnitKind::kUnitless),
        kNames[index].count));
    KX_TRY(KxNameTheArgument(
        rectangular.SetParameter(states.spacing, read.spacing, RDxUnitKind::kLength),
        kNames[index].spacing));
    // Each direction is checked by itself first, so that the refusal can say which count is wrong.
    // The total is checked after the loop, once both counts are known.
    KX_REQUIRE(rectangular.GetDirectionCount(index + 1) >= 1,
               KxRefusePatternCount(
                   KxValueOf(rectangular, states.count),
                   index == 0 ? L"the first direction's count" : L"the second direction's count"));
    // As for the circular pattern, but per direction: irregular items on direction one do not
    // spare direction two from the check.
    if (read.irregular.empty()) {
      KX_TRY(RefuseStepOfZero(rectangular.GetDirectionCount(index + 1),
                              KxValueOf(rectangular, states.spacing), kNames[index].spacing));
    }
    KX_TRY(MakeSpacing(rectangular, index + 1, states.irregularSpacing, read.irregular,
                       RDxUnitKind::kLength));
  }
  // Each direction's count may be taken while both together are more than the host places.
  KX_REQUIRE(rectangular.GetOccurrenceCount() >= 1,
             KxFailBecause(E_INVALIDARG, L"its counts together place more than " +
                                             std::to_wstring(kMaxPatternOccurrences) +
                                             L" occurrences, the most that a pattern places"));
  return KxWritePatternBoundary(rectangular, values.boundary);
}

// Takes the same path as CreateCircularPattern: read, then create and write in one transaction,
// then hand over the result.
HRESULT KxPatternCreator::CreateRectangularPattern(RDxFragment& fragment,
                                                   const KxRectangularPatternRecord& record,
                                                   RDxFeature*& pattern) {
  pattern = nullptr;
  KxRectangularPatternValues values;
  KX_TRY(KxReadRectangularPattern(fragment, record, values));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(RDxRectangularArray::kTemplate.stem, [&]() -> HRESULT {
    auto* rectangular = fragment.Create<RDxRectangularPattern>();
    KX_TRY(KxWriteRectangularShape(*rectangular, record, values));
    KX_TRY(KxWritePatternCommon(*rectangular, values.common));
    made = rectangular;
    return S_OK;
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxReadMirrorPattern(const RDxFragment& fragment, const KxMirrorRecord& record,
                            KxMirrorPatternValues& values) {
  values = {};
  KX_TRY(KxReadPatternCommon(record.inputs, fragment, values.common));
  // A mirror has no count, spacing or boundary to read; beyond the shared inputs it needs just
  // this plane.
  KX_REQUIRE(record.plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  return KxReadPatternEntity(record.plane, fragment, KxIsPatternPlane, values.plane, L"plane");
}

// Has no step that can fail, but returns an HRESULT like the other shape writers, so that callers
// treat them alike.
HRESULT KxWriteMirrorShape(RDxMirrorPattern& mirror, const KxMirrorRecord& record,
                           const KxMirrorPatternValues& values) {
  mirror.SetState(RDxMirrorPattern::kPlane, values.plane.Keep(*mirror.GetFragment()));
  mirror.SetValue(RDxMirrorPattern::kRemoveOriginal, record.removeOriginal);
  return S_OK;
}

HRESULT KxPatternCreator::CreateMirrorPattern(RDxFragment& fragment, const KxMirrorRecord& record,
                                              RDxFeature*& pattern) {
  pattern = nullptr;
  KxMirrorPatternValues values;
  KX_TRY(KxReadMirrorPattern(fragment, record, values));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(RDxMirror::kTemplate.stem, [&]() -> HRESULT {
    auto* mirror = fragment.Create<RDxMirrorPattern>();
    KX_TRY(KxWriteMirrorShape(*mirror, record, values));
    KX_TRY(KxWritePatternCommon(*mirror, values.common));
    made = mirror;
    return S_OK;
  }));
  pattern = made;
  return S_OK;
}

// The sketch is required. A null face collection is accepted and gives an empty list, and the base
// point is not checked for absence here.
HRESULT KxReadSketchDrivenPattern(const RDxFragment& fragment,
                                  const KxSketchDrivenPatternRecord& record,
                                  KxSketchDrivenPatternValues& values) {
  values = {};
  KX_TRY(KxReadPatternCommon(record.inputs, fragment, values.common));
  KX_REQUIRE(record.sketch, KxRefuseArgument(E_INVALIDARG, L"sketch", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadPatternEntity(record.sketch, fragment, KxIsPatternSketch, values.sketch, L"sketch"));
  // An assembly's sketch stands for the planar sketch that it holds.
  if (const auto* held = KxMetaCast<RDxAssemblySketch>(values.sketch.node)) {
    // The node is exchanged while reading, so the writer stores the planar sketch and need not
    // know of assembly sketches.
    values.sketch.node = held->GetSketch();
  }
  KX_TRY(KxReadPatternEntity(record.basePoint, fragment, KxIsPatternPoint, values.basePoint,
                             L"basePoint"));
  return KxReadPatternFaces(record.faces, fragment, values.faces, L"faces");
}

HRESULT KxWriteSketchDrivenShape(RDxSketchDrivenPattern& driven,
                                 const KxSketchDrivenPatternRecord& record,
                                 const KxSketchDrivenPatternValues& values) {
  using Driven = RDxSketchDrivenPattern;
  RDxFragment& fragment = *driven.GetFragment();
  driven.SetState(Driven::kSketch, values.sketch.Keep(fragment));
  driven.SetState(Driven::kBasePoint, values.basePoint.Keep(fragment));
  // With no faces the state is simply left unset. That suffices on a new pattern, which has no
  // earlier faces to clear; reusing this on an existing one would keep the old set.
  if (!values.faces.empty()) {
    driven.SetState(Driven::kFaces, RDxFaceSet::Create(fragment, values.faces));
  }
  driven.SetValue(Driven::kSpacingType, static_cast<int>(record.spacingType));
  driven.SetValue(Driven::kOrientation, static_cast<int>(record.orientation));
  // No count parameter is written for this kind, so the count is asked of the pattern itself,
  // after the sketch and the other states are in place.
  KX_REQUIRE(driven.GetOccurrenceCount() >= 1,
             KxFailBecause(E_INVALIDARG, L"its count is below 1"));
  return S_OK;
}

HRESULT KxPatternCreator::CreateSketchDrivenPattern(RDxFragment& fragment,
                                                    const KxSketchDrivenPatternRecord& record,
                                                    RDxFeature*& pattern) {
  pattern = nullptr;
  KxSketchDrivenPatternValues values;
  KX_TRY(KxReadSketchDrivenPattern(fragment, record, values));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(RDxSketchPattern::kTemplate.stem, [&]() -> HRESULT {
    auto* driven = fragment.Create<RDxSketchDrivenPattern>();
    KX_TRY(KxWriteSketchDrivenShape(*driven, record, values));
    KX_TRY(KxWritePatternCommon(*driven, values.common));
    made = driven;
    return S_OK;
  }));
  pattern = made;
  return S_OK;
}

// Adds one item to a pattern that already has a spacing for the direction. The value is read
// before the transaction, while the elements and the sign of the distance are checked inside it by
// KxAddIrregularItem.
HRESULT KxPatternCreator::AddPatternIrregularSpacing(RDxPattern& pattern, int direction,
                                                     const std::vector<int>& elements,
                                                     const VARIANT& value,
                                                     RDxPatternIrregularItem*& item) {
  item = nullptr;
  KX_REQUIRE(!pattern.IsDeleted() && pattern.GetIrregularSpacing(direction), E_FAIL);
  RDxParameterInput input;
  KX_TRY(KxReadPatternMeasure(value, input, L"value"));
  // The unit follows the kind of pattern: a circular one is spaced by angle, the others by length.
  // It has to match what the creation functions pass to MakeSpacing.
  const RDxUnitKind kind =
      KxMetaCast<RDxPolarPattern>(&pattern) ? RDxUnitKind::kAngle : RDxUnitKind::kLength;
  RDxPatternIrregularItem* made = nullptr;
  KX_TRY(pattern.Transact(L"Irregular Spacing", [&]() -> HRESULT {
    return KxAddIrregularItem(pattern, direction, elements, input, kind, &made);
  }));
  item = made;
  return S_OK;
}

// The item is all the caller gives, so its pattern and direction are looked up first; an item no
// longer attached to a pattern fails there.
HRESULT KxPatternCreator::SetPatternIrregularSpacingElements(RDxPatternIrregularItem& item,
                                                             const std::vector<int>& elements) {
  RDxPattern* pattern = nullptr;
  int direction = 0;
  KX_TRY(KxFindIrregularItem(item, pattern, direction));
  return pattern->Transact(L"Irregular Spacing", [&]() -> HRESULT {
    // Passing the item leaves its present elements out of the clash test: one that holds 2 and 3
    // may change to 3 and 4. The check comes before the change, so a refused list leaves the item
    // as it was.
    KX_TRY(KxCheckIrregularElements(*pattern, direction, elements, &item));
    item.SetElements(elements);
    pattern->Touch();
    return S_OK;
  });
}

HRESULT KxPatternCreator::DeletePatternIrregularSpacing(RDxPatternIrregularItem& item) {
  RDxPattern* pattern = nullptr;
  int direction = 0;
  KX_TRY(KxFindIrregularItem(item, pattern, direction));
  // Not null here, since KxFindIrregularItem succeeds only by matching a spacing at this
  // direction.
  RDxPatternIrregularSpacing* spacing = pattern->GetIrregularSpacing(direction);
  return pattern->Transact(L"Irregular Spacing", [&]() -> HRESULT {
    std::vector<RDxPatternIrregularItem*> items = spacing->GetItems();
    // The item leaves the list before it is deleted, so the spacing does not go on naming a
    // deleted item. The others keep their order and elements.
    std::erase(items, &item);
    spacing->SetItems(items);
    pattern->Touch();
    return item.Delete();
  });
}

// Empties the spacing but keeps it on the pattern, so items can be added again afterwards. A
// spacing that is already empty succeeds too.
HRESULT KxPatternCreator::ClearPatternIrregularSpacing(RDxPattern& pattern, int direction) {
  KX_REQUIRE(!pattern.IsDeleted(), E_FAIL);
  RDxPatternIrregularSpacing* spacing = pattern.GetIrregularSpacing(direction);
  KX_REQUIRE(spacing, E_FAIL);
  return pattern.Transact(L"Irregular Spacing", [&]() -> HRESULT {
    // A copy of the list is needed: the next line empties the spacing, and the loop below still
    // has to reach each item to delete it.
    const std::vector<RDxPatternIrregularItem*> items = spacing->GetItems();
    spacing->SetItems({});
    pattern.Touch();
    for (RDxPatternIrregularItem* item : items) {
      // The first deletion that fails ends the loop, and its error becomes the result of the
      // transaction.
      KX_TRY(item->Delete());
    }
    return S_OK;
  });
}
