/*
 * Implements the automation properties of one line of a feature control frame, and the two
 * collections that hand such lines out: one over rows kept in memory, one over the lines of a
 * frame already made. The shared base holds the property logic and reaches its data through
 * Line(), which each derived class supplies. Getters read the line's current data, while setters
 * check what they need and then change the row's data, for the grouped values as a KxLineChange
 * passed to EditLine. The in-memory collection keeps its order in a list of ids beside a cache of
 * objects. The made collection asks the annotation for its lines on each call, changes them
 * through KxEditGdtData, and must call Refresh after an edit so that its cache drops objects whose
 * line is gone.
 */
#include "annotations/gdt/fcf/specifications.h"

#include <algorithm>

#include "annotations/core/annotation_base.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/internal_names.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/fcf/referenced_datums.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/document_state.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

namespace {

// Both collections check against this limit before they add: with two lines a third is taken, with
// three the call is refused and nothing changes.
constexpr std::size_t kSpecLimit = 3;

using SpecZone = DUx3daGDTZoneData DUx3daGDTLineData::*;

// Pointers to members let the zone helpers below serve several zones with one body; the line they
// apply to is known only inside the read or the change.
constexpr SpecZone kSpecProjectedZone = &DUx3daGDTLineData::projectedZone;
constexpr SpecZone kSpecOffsetZone = &DUx3daGDTLineData::offsetUZ;

// The values of a specification that the line's data holds as they are.
#define KX_SPEC_FIELD(type, member) [](DUx3daGDTLineData& data) -> type& { return data.member; }

// KX_SPEC_FLAG pastes kSpec and the property's name together to find these constants, so FreeState
// needs kSpecFreeState. Renaming one of the flags here means renaming the property as well.
constexpr KxGdtField<bool> kSpecFreeState{KX_SPEC_FIELD(bool, freeState), KxGdtGroup::kA};
// The same member without a group, so that reading it does not depend on the drafting standard. It
// serves the made line's get_FreeState; writing still goes through kSpecFreeState and its group.
constexpr KxGdtField<bool> kSpecFreeStateRead{KX_SPEC_FIELD(bool, freeState)};
constexpr KxGdtField<bool> kSpecTangentPlane{KX_SPEC_FIELD(bool, tangentPlane), KxGdtGroup::kA};
constexpr KxGdtField<bool> kSpecStatistical{KX_SPEC_FIELD(bool, statistical), KxGdtGroup::kA};
constexpr KxGdtField<bool> kSpecContinuousFeature{KX_SPEC_FIELD(bool, continuousFeature),
                                                  KxGdtGroup::kA};
constexpr KxGdtField<bool> kSpecDynamicProfile{KX_SPEC_FIELD(bool, dynamicProfile), KxGdtGroup::kA};
constexpr KxGdtField<double> kSpecTolerance{KX_SPEC_FIELD(double, tolerance)};

// The row keeps its own int codes, which differ in kind from the API's, so a code field carries a
// pair of conversions: the first is for reading, the second for writing. The two must stay in that
// order and use the same map.
constexpr KxGdtCodeField kSpecGroup{{KX_SPEC_FIELD(int, specificationGroup)},
                                    KxToApiBy<kKxSpecificationGroups>,
                                    KxToHostBy<kKxSpecificationGroups>};
constexpr KxGdtCodeField kSpecCharacteristic{
    {KX_SPEC_FIELD(int, geomCharacteristic)}, KxToApiCharacteristic, KxToHostCharacteristic};
constexpr KxGdtCodeField kSpecMaterialCondition{{KX_SPEC_FIELD(int, toleranceMaterialCondition)},
                                                KxToApiBy<kKxToleranceMaterialConditions>,
                                                KxToHostBy<kKxToleranceMaterialConditions>};

#undef KX_SPEC_FIELD

}  // namespace

// Both Add methods pass their arguments through here before they touch a frame or a list. On
// failure `values` may be partly filled, for instance with the characteristic when the group is
// refused, so callers use it only after success.
HRESULT KxReadNewSpecification(LONG group, LONG characteristic, double tolerance,
                               KxNewSpecification& values) {
  // Written as `>= 0` rather than a test for `< 0`, so that a NaN is refused too: every comparison
  // with NaN is false. Zero passes. put_Tolerance has no such check.
  KX_REQUIRE(tolerance >= 0, KxRefuseArgument(E_INVALIDARG, L"tolerance",
                                              KxArgumentFault::kOutOfRange, L"0 or more"));
  // The conversion writes straight into `values`, and its own failure code is handed on in the
  // refusal instead of a fixed one.
  const HRESULT known = KxToHostCharacteristic(characteristic, values.characteristic);
  KX_REQUIRE(SUCCEEDED(known),
             KxRefuseArgument(known, L"characteristic", KxArgumentFault::kUnknownCode));
  const HRESULT grouped = kKxSpecificationGroups.ToInternal(group, values.group);
  KX_REQUIRE(SUCCEEDED(grouped),
             KxRefuseArgument(grouped, L"group", KxArgumentFault::kUnknownCode));
  values.tolerance = tolerance;
  return S_OK;
}

// Narrows a row edit to the row's data, so a change passed in here cannot reach the rest of the
// row. The change's result becomes the result of the edit callback.
HRESULT CKxFeatureControlFrameSpecificationBase::EditLine(const KxLineChange& change) {
  return Line().Edit([&](UCx3daGDTDataRow& row) { return change(row.data); });
}

// The line is read before the group is looked at, so a line that is gone gives its error even
// where the value would only have been the default. Outside the group `read` is not called at all,
// and `outside` is returned with success. The cast lets `read` return a plain code where the
// property is an enum.
template <class Value, class Read>
HRESULT CKxFeatureControlFrameSpecificationBase::GetValue(KxGdtGroup group, Value outside,
                                                          Read read, Value* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(ReadLine(line));
  return KxGetValue(InGroup(group) ? static_cast<Value>(read(*line)) : outside, result);
}

// Goes through a LONG of its own because the field's reader delivers a LONG while the property is
// typed as an enum. The result is written only once the code has been read, so a failure leaves it
// as cleared.
template <class Enum>
HRESULT CKxFeatureControlFrameSpecificationBase::GetCode(const KxGdtCodeField& field,
                                                         Enum* result) {
  KX_CLEAR_OUT(result);
  LONG code = 0;
  KX_TRY(KxGetGdtCode(Line(), field, &code));
  *result = static_cast<Enum>(code);
  return S_OK;
}

// The read here is only a gate: it stops with an error for a line outside the group, before any
// edit starts. The pointer it gives is not used further, since the change gets the row's data from
// EditLine.
HRESULT CKxFeatureControlFrameSpecificationBase::PutValue(KxGdtGroup group,
                                                          const KxLineChange& change) {
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(KxReadGdtLineIn(Line(), group, line));
  return EditLine(change);
}

// A zone counts as present when the zone rules find a first value in it; there is no separate
// flag. The restricted area does not come through here, as its presence is told by its shape.
HRESULT CKxFeatureControlFrameSpecificationBase::GetZonePresent(KxGdtGroup group, SpecZone zone,
                                                                VARIANT_BOOL* result) {
  return GetValue(
      group, VARIANT_FALSE,
      [&](const DUx3daGDTLineData& line) {
        return kKxZoneRules.HasFirst(line.*zone) ? VARIANT_TRUE : VARIANT_FALSE;
      },
      result);
}

HRESULT CKxFeatureControlFrameSpecificationBase::PutZonePresent(KxGdtGroup group, SpecZone zone,
                                                                VARIANT_BOOL present) {
  return PutValue(group, [&](DUx3daGDTLineData& line) {
    KxSetZonePresent(line.*zone, present != VARIANT_FALSE);
    return S_OK;
  });
}

// The restricted area follows rules of its own, chosen by comparing the member pointer, so another
// zone with special rules would have to be added both here and in PutZoneValue. `second` selects
// which of the zone's two values is meant. Outside the group the answer is 0.0.
HRESULT CKxFeatureControlFrameSpecificationBase::GetZoneValue(KxGdtGroup group, SpecZone zone,
                                                              bool second, double* result) {
  const KxZoneRules& rules =
      zone == &DUx3daGDTLineData::restrictedArea ? kKxRestrictedAreaRules : kKxZoneRules;
  return GetValue(
      group, 0.0,
      [&](const DUx3daGDTLineData& line) {
        return second ? rules.Second(line.*zone) : rules.First(line.*zone);
      },
      result);
}

// Must choose the rules just as GetZoneValue does, or a value would be stored by one set of rules
// and read by another. The setter's result is passed on, so a value that the rules refuse fails
// the edit.
HRESULT CKxFeatureControlFrameSpecificationBase::PutZoneValue(KxGdtGroup group, SpecZone zone,
                                                              bool second, double value) {
  const KxZoneRules& rules =
      zone == &DUx3daGDTLineData::restrictedArea ? kKxRestrictedAreaRules : kKxZoneRules;
  return PutValue(group, [&](DUx3daGDTLineData& line) {
    return second ? rules.SetSecond(line.*zone, value) : rules.SetFirst(line.*zone, value);
  });
}

// `position` counts from 0, while the property names count from 1: CombinationModifier1 asks for
// position 0 and CombinationModifier2 for position 1.
HRESULT CKxFeatureControlFrameSpecificationBase::GetCombinationModifier(
    std::size_t position, CombinationModifierEnum* result) {
  return GetValue(
      KxGdtGroup::kB, kNoCombinationModifier,
      [&](const DUx3daGDTLineData& line) {
        return kKxCombinationModifiers.ToApi(
            KxCombinationModifierAt(line.combinationModifiers, position));
      },
      result);
}

HRESULT CKxFeatureControlFrameSpecificationBase::PutCombinationModifier(
    std::size_t position, CombinationModifierEnum modifier) {
  return PutValue(KxGdtGroup::kB, [&](DUx3daGDTLineData& line) {
    int code = 0;
    // Converted before the list is touched, so an unknown modifier returns from the change with
    // the line's modifiers as they were.
    KX_TRY(kKxCombinationModifiers.ToInternal(modifier, code));
    KxSetCombinationModifierAt(line.combinationModifiers, position, code);
    return S_OK;
  });
}

// The modifiers are kept as a collection of codes, and the property is true when its code is among
// them. Setting one code therefore leaves the others alone.
HRESULT CKxFeatureControlFrameSpecificationBase::GetConstraintModifier(std::int32_t code,
                                                                       VARIANT_BOOL* result) {
  return GetValue(
      KxGdtGroup::kB, VARIANT_FALSE,
      [&](const DUx3daGDTLineData& line) {
        return KxHasCode(line.constraintModifiers, code) ? VARIANT_TRUE : VARIANT_FALSE;
      },
      result);
}

HRESULT CKxFeatureControlFrameSpecificationBase::PutConstraintModifier(std::int32_t code,
                                                                       VARIANT_BOOL on) {
  return PutValue(KxGdtGroup::kB, [&](DUx3daGDTLineData& line) {
    KxSetCode(line.constraintModifiers, code, on != VARIANT_FALSE);
    return S_OK;
  });
}

// The base answers for a line in memory, which reports no parent object. The made line overrides
// this with its definition.
HRESULT CKxFeatureControlFrameSpecificationBase::get_Parent(
    ModelFeatureControlFrameDefinition** result) {
  return KxGetValue(nullptr, result);
}

HRESULT CKxFeatureControlFrameSpecificationBase::Delete() {
  return DeleteLine();
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_SpecificationGroup(
    SpecificationGroupEnum* group) {
  return GetCode(kSpecGroup, group);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_SpecificationGroup(
    SpecificationGroupEnum group) {
  return KxPutGdtCode(Line(), kSpecGroup, group);
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_GeometricCharacteristic(LONG* characteristic) {
  return KxGetGdtCode(Line(), kSpecCharacteristic, characteristic);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_GeometricCharacteristic(LONG characteristic) {
  return KxPutGdtCode(Line(), kSpecCharacteristic, characteristic);
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_Tolerance(double* tolerance) {
  return KxGetGdtNumber(Line(), kSpecTolerance, tolerance);
}

// Any value, negative ones too, as the frame's lines have always taken.
HRESULT CKxFeatureControlFrameSpecificationBase::put_Tolerance(double tolerance) {
  return KxPutGdtNumber(Line(), kSpecTolerance, tolerance);
}

// A line without a second tolerance reads as 0.0, the same as one whose second tolerance is zero;
// get_HasSecondTolerance tells the two apart.
HRESULT CKxFeatureControlFrameSpecificationBase::get_SecondTolerance(double* tolerance) {
  return GetValue(
      KxGdtGroup::kEvery, 0.0,
      [](const DUx3daGDTLineData& line) {
        return line.HasSecondTolerance() ? line.tolerance2 : 0.0;
      },
      tolerance);
}

// The second tolerance has to be switched on first through put_HasSecondTolerance; until then this
// fails with E_FAIL and stores nothing.
HRESULT CKxFeatureControlFrameSpecificationBase::put_SecondTolerance(double tolerance) {
  return PutValue(KxGdtGroup::kEvery, [&](DUx3daGDTLineData& line) {
    KX_REQUIRE(line.HasSecondTolerance(), E_FAIL);
    line.tolerance2 = tolerance;
    return S_OK;
  });
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_HasSecondTolerance(VARIANT_BOOL* has) {
  return GetValue(
      KxGdtGroup::kEvery, VARIANT_FALSE,
      [](const DUx3daGDTLineData& line) {
        return line.HasSecondTolerance() ? VARIANT_TRUE : VARIANT_FALSE;
      },
      has);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_HasSecondTolerance(VARIANT_BOOL has) {
  return PutValue(KxGdtGroup::kEvery, [&](DUx3daGDTLineData& line) {
    // Acts only on a real change of state, so switching on what is already on keeps the value.
    // With 0.2 stored, setting true leaves 0.2; setting false stores c_NoValue; setting true again
    // then gives 0.0, not the old 0.2.
    if ((has != VARIANT_FALSE) != line.HasSecondTolerance()) {
      line.tolerance2 = has != VARIANT_FALSE ? 0.0 : DUx3daGDTLineData::c_NoValue;
    }
    return S_OK;
  });
}

// The first line has no merge symbol.
HRESULT CKxFeatureControlFrameSpecificationBase::get_MergeSymbol(VARIANT_BOOL* merge) {
  KX_CLEAR_OUT(merge);
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(ReadLine(line));
  // The line was read first so that a missing line reports its error instead of false. Position()
  // gives 0 for a line that is not found, which also falls below 2.
  return KxGetFlag(Position() >= 2 && line->GetMergeSymbol(), merge);
}

// Refused on the first line and on one whose position is 0. It uses EditLine directly, not
// PutValue, because the symbol is not bound to a group of drafting standards.
HRESULT CKxFeatureControlFrameSpecificationBase::put_MergeSymbol(VARIANT_BOOL merge) {
  KX_REQUIRE(Position() >= 2, E_FAIL);
  return EditLine([&](DUx3daGDTLineData& line) {
    line.SetMergeSymbol(merge != VARIANT_FALSE);
    return S_OK;
  });
}

// A line in memory has no persistent id to name it, so the base fails after clearing the output.
// The made line overrides this, and SetInternalName likewise.
HRESULT CKxFeatureControlFrameSpecificationBase::get_InternalName(BSTR* name) {
  KX_CLEAR_OUT(name);
  return E_FAIL;
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_ReferencedDatums(
    ModelFCFReferencedDatums** result) {
  return KxHandOutMade(GetReferencedDatums(), IidOf<ModelFCFReferencedDatums>(),
                       reinterpret_cast<void**>(result));
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_ToleranceMaterialCondition(
    DatumModifierEnum* condition) {
  return GetCode(kSpecMaterialCondition, condition);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_ToleranceMaterialCondition(
    DatumModifierEnum condition) {
  return KxPutGdtCode(Line(), kSpecMaterialCondition, condition);
}

// True only for the one code that put_SecondToleranceMaterialCondition writes; another nonzero
// code reads as false here. The made line overrides this with a wider test.
HRESULT CKxFeatureControlFrameSpecificationBase::get_SecondToleranceMaterialCondition(
    VARIANT_BOOL* on) {
  return GetValue(
      KxGdtGroup::kB, VARIANT_FALSE,
      [](const DUx3daGDTLineData& line) {
        return line.toleranceMaterialCondition2 == kKxSecondToleranceMaterialCondition
                   ? VARIANT_TRUE
                   : VARIANT_FALSE;
      },
      on);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_SecondToleranceMaterialCondition(
    VARIANT_BOOL on) {
  return PutValue(KxGdtGroup::kB, [&](DUx3daGDTLineData& line) {
    line.toleranceMaterialCondition2 =
        on != VARIANT_FALSE ? kKxSecondToleranceMaterialCondition : 0;
    return S_OK;
  });
}

// The values that the line's data holds as they are, and those of its zones.
#define KX_SPEC_FLAG(name)                                                        \
  HRESULT CKxFeatureControlFrameSpecificationBase::get_##name(VARIANT_BOOL* on) { \
    return KxGetGdtFlag(Line(), kSpec##name, on);                                 \
  }                                                                               \
  HRESULT CKxFeatureControlFrameSpecificationBase::put_##name(VARIANT_BOOL on) {  \
    return KxPutGdtFlag(Line(), kSpec##name, on);                                 \
  }
// Defines the getter and setter of a property that tells whether a zone is there. `zone` must be a
// member pointer that the general zone rules apply to, since GetZonePresent uses no others.
#define KX_SPEC_ZONE(name, group, zone)                                           \
  HRESULT CKxFeatureControlFrameSpecificationBase::get_##name(VARIANT_BOOL* on) { \
    return GetZonePresent(KxGdtGroup::group, zone, on);                           \
  }                                                                               \
  HRESULT CKxFeatureControlFrameSpecificationBase::put_##name(VARIANT_BOOL on) {  \
    return PutZonePresent(KxGdtGroup::group, zone, on);                           \
  }
// Defines the getter and setter for one number of a zone; the last argument is false for the first
// value and true for the second.
#define KX_SPEC_ZONE_VALUE(name, group, zone, second)                          \
  HRESULT CKxFeatureControlFrameSpecificationBase::get_##name(double* value) { \
    return GetZoneValue(KxGdtGroup::group, zone, second, value);               \
  }                                                                            \
  HRESULT CKxFeatureControlFrameSpecificationBase::put_##name(double value) {  \
    return PutZoneValue(KxGdtGroup::group, zone, second, value);               \
  }

// The same zone appears under two properties that differ only in their group. ProjectedZone and
// ProjectedZoneGroupB both use projectedZone, but under a standard outside kB the second one reads
// as false and refuses to be set. A name ending in GroupB must therefore be paired with kB, or the
// property would answer under the wrong standards.
KX_SPEC_FLAG(FreeState)
KX_SPEC_FLAG(TangentPlane)
KX_SPEC_FLAG(Statistical)
KX_SPEC_FLAG(ContinuousFeature)
KX_SPEC_FLAG(DynamicProfile)
KX_SPEC_ZONE(OffsetZone, kA, kSpecOffsetZone)
KX_SPEC_ZONE(ProjectedZone, kA, kSpecProjectedZone)
KX_SPEC_ZONE(ProjectedZoneGroupB, kB, kSpecProjectedZone)
KX_SPEC_ZONE(OffsetZoneGroupB, kB, kSpecOffsetZone)
KX_SPEC_ZONE_VALUE(OffsetZoneValue, kA, kSpecOffsetZone, false)
KX_SPEC_ZONE_VALUE(ProjectedZoneValue, kA, kSpecProjectedZone, false)
KX_SPEC_ZONE_VALUE(ProjectedZoneSecondValue, kA, kSpecProjectedZone, true)
KX_SPEC_ZONE_VALUE(ProjectedZoneValueGroupB, kB, kSpecProjectedZone, false)
KX_SPEC_ZONE_VALUE(ProjectedZoneSecondValueGroupB, kB, kSpecProjectedZone, true)
KX_SPEC_ZONE_VALUE(RestrictedAreaValue1, kB, &DUx3daGDTLineData::restrictedArea, false)
KX_SPEC_ZONE_VALUE(RestrictedAreaValue2, kB, &DUx3daGDTLineData::restrictedArea, true)
KX_SPEC_ZONE_VALUE(OffsetZoneValueGroupB, kB, kSpecOffsetZone, false)
KX_SPEC_ZONE_VALUE(OffsetZoneSecondValueGroupB, kB, kSpecOffsetZone, true)

#undef KX_SPEC_ZONE_VALUE
#undef KX_SPEC_ZONE
#undef KX_SPEC_FLAG

HRESULT CKxFeatureControlFrameSpecificationBase::get_RestrictedAreaShape(
    RestrictedAreaShapeEnum* shape) {
  return GetValue(
      KxGdtGroup::kB, kNoRestrictedArea,
      [](const DUx3daGDTLineData& line) {
        return kKxRestrictedAreaShapes.ToApi(line.restrictedArea.kind);
      },
      shape);
}

// The shape changes alone; the values stay.
HRESULT CKxFeatureControlFrameSpecificationBase::put_RestrictedAreaShape(
    RestrictedAreaShapeEnum restricted) {
  return PutValue(KxGdtGroup::kB, [&](DUx3daGDTLineData& line) {
    int shape = 0;
    KX_TRY(kKxRestrictedAreaShapes.ToInternal(restricted, shape));
    KxSetRestrictedAreaShape(line.restrictedArea, shape);
    return S_OK;
  });
}

// Derived from the length of the modifier list alone: two entries read as false, three as true.
// Nothing else records that there is a third modifier.
HRESULT CKxFeatureControlFrameSpecificationBase::get_HasThirdCombinationModifier(
    VARIANT_BOOL* has) {
  return GetValue(
      KxGdtGroup::kB, VARIANT_FALSE,
      [](const DUx3daGDTLineData& line) {
        return line.combinationModifiers.size() > 2 ? VARIANT_TRUE : VARIANT_FALSE;
      },
      has);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_HasThirdCombinationModifier(VARIANT_BOOL has) {
  return PutValue(KxGdtGroup::kB, [&](DUx3daGDTLineData& line) {
    KxSetThirdCombinationModifier(line.combinationModifiers, has != VARIANT_FALSE);
    return S_OK;
  });
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_CombinationModifier1(
    CombinationModifierEnum* modifier) {
  return GetCombinationModifier(0, modifier);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_CombinationModifier1(
    CombinationModifierEnum modifier) {
  return PutCombinationModifier(0, modifier);
}

HRESULT CKxFeatureControlFrameSpecificationBase::get_CombinationModifier2(
    CombinationModifierEnum* modifier) {
  return GetCombinationModifier(1, modifier);
}

HRESULT CKxFeatureControlFrameSpecificationBase::put_CombinationModifier2(
    CombinationModifierEnum modifier) {
  return PutCombinationModifier(1, modifier);
}

// The number is used twice, pasted into the property's name and passed on as the code, so the two
// cannot drift apart. That is why it has to be a literal here and not a named constant.
#define KX_SPEC_CONSTRAINT_MODIFIER(code)                                                          \
  HRESULT CKxFeatureControlFrameSpecificationBase::get_ConstraintModifier##code(                   \
      VARIANT_BOOL* on) {                                                                          \
    return GetConstraintModifier(code, on);                                                        \
  }                                                                                                \
  HRESULT CKxFeatureControlFrameSpecificationBase::put_ConstraintModifier##code(VARIANT_BOOL on) { \
    return PutConstraintModifier(code, on);                                                        \
  }

KX_SPEC_CONSTRAINT_MODIFIER(90)
KX_SPEC_CONSTRAINT_MODIFIER(91)
KX_SPEC_CONSTRAINT_MODIFIER(64)

#undef KX_SPEC_CONSTRAINT_MODIFIER

HRESULT CKxFeatureControlFrameSpecificationBase::SetInternalName(VARIANT, VARIANT) {
  return E_FAIL;
}

// line_ works on the address of row_, a member of the same object, so the two share their
// lifetime. A new row is put in by assigning to Row(), as Append does, which keeps that address
// valid.
CKxTransientModelFeatureControlFrameSpecification::
    CKxTransientModelFeatureControlFrameSpecification(
        CKxTransientModelFeatureControlFrameSpecifications& owner)
    : CKxFeatureControlFrameSpecificationBase(owner), line_(&row_, Factory()) {}

CKxTransientModelFeatureControlFrameSpecifications&
CKxTransientModelFeatureControlFrameSpecification::Owner() const {
  return OwnerAs<CKxTransientModelFeatureControlFrameSpecifications>();
}

LONG CKxTransientModelFeatureControlFrameSpecification::Position() {
  return Owner().PositionOf(*this);
}

HRESULT CKxTransientModelFeatureControlFrameSpecification::DeleteLine() {
  return Owner().Remove(*this);
}

CComPtr<CKxFCFReferencedDatumsBase>
CKxTransientModelFeatureControlFrameSpecification::GetReferencedDatums() {
  return datums_.GetOrCreate<CKxTransientModelFCFReferencedDatums>(*this);
}

CKxTransientModelFeatureControlFrameSpecifications::
    CKxTransientModelFeatureControlFrameSpecifications(KxObject& definition)
    : KxCollection(definition) {}

// Builds a separate list that holds a reference to each object, so a caller can loop over it while
// the collection itself changes.
std::vector<CComPtr<CKxTransientModelFeatureControlFrameSpecification>>
CKxTransientModelFeatureControlFrameSpecifications::Specifications() const {
  std::vector<CComPtr<CKxTransientModelFeatureControlFrameSpecification>> specifications;
  for (const std::uint64_t id : order_) {
    specifications.push_back(specifications_.Find(id));
  }
  return specifications;
}

// Compares object identity, not values, so two lines with equal rows are still told apart. With
// order_ holding ids 4, 7 and 9, the object stored under 7 is found at index 1 and gives position
// 2.
LONG CKxTransientModelFeatureControlFrameSpecifications::PositionOf(
    const CKxTransientModelFeatureControlFrameSpecification& specification) const {
  for (std::size_t index = 0; index < order_.size(); ++index) {
    if (specifications_.Find(order_[index]) == &specification) {
      return static_cast<LONG>(index + 1);
    }
  }
  return 0;
}

HRESULT CKxTransientModelFeatureControlFrameSpecifications::Remove(
    CKxTransientModelFeatureControlFrameSpecification& specification) {
  // Tested before the position, so when a single line is left this rule is reported even for an
  // object that was removed earlier.
  KX_REQUIRE(order_.size() >= 2,
             KxFailByOwnRule(*this, E_FAIL, L"a frame keeps one specification at least"));
  const LONG position = PositionOf(specification);
  KX_REQUIRE(position >= 1, KxFailByOwnRule(*this, E_FAIL, L"it is deleted"));
  // Erasing drops the cache's reference, which may be the last one, while the call may have come
  // from the specification's own DeleteLine. This extra reference keeps the object alive until the
  // removal has finished.
  const CComPtr<CKxTransientModelFeatureControlFrameSpecification> kept(&specification);
  // The id must be taken before the list shrinks, as the cache entry is found by it. Position 2 is
  // index 1; after the erase that index would hold the next line's id or lie past the end.
  const std::uint64_t id = order_[static_cast<std::size_t>(position - 1)];
  order_.erase(order_.begin() + (position - 1));
  specifications_.Erase(id);
  return S_OK;
}

// The common way in for Add and CopyTo, so the open document and the limit are checked for both.
// The row is copied into the new object before the object enters the collection, and so it is
// never listed with an empty row.
HRESULT CKxTransientModelFeatureControlFrameSpecifications::Append(
    const UCx3daGDTDataRow& row, CComPtr<CKxTransientModelFeatureControlFrameSpecification>& made) {
  KX_TRY(KxRequireOpenDocument(*this));
  KX_TRY(KxRequireRoomForRow(order_.size(), kSpecLimit));
  made = KxNew<CKxTransientModelFeatureControlFrameSpecification>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->Row() = row;
  return KxCatchAllocation([&] {
    // Room is reserved before the insert so that the push_back after it cannot fail for lack of
    // memory; otherwise the cache could hold an object that order_ does not list.
    order_.reserve(order_.size() + 1);
    KX_REQUIRE(specifications_.Insert(next_, made), E_OUTOFMEMORY);
    // The counter moves on only after a successful insert and is never turned back, so an id is
    // not used twice. After adding 0, 1 and 2 and removing 1, the next line gets 3.
    order_.push_back(next_++);
    return S_OK;
  });
}

// Stops at the first failure and keeps what was already copied. With two lines here and two in
// `target`, the first copy is its third line and the second is refused, leaving `target` with
// three.
HRESULT CKxTransientModelFeatureControlFrameSpecifications::CopyTo(
    CKxTransientModelFeatureControlFrameSpecifications& target) const {
  for (const auto& specification : Specifications()) {
    CComPtr<CKxTransientModelFeatureControlFrameSpecification> copy;
    KX_TRY(target.Append(specification->Row(), copy));
  }
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameSpecifications::Add(
    SpecificationGroupEnum group, LONG characteristic, double tolerance,
    ModelFeatureControlFrameSpecification** result) {
  KX_CLEAR_OUT(result);
  KxNewSpecification values;
  KX_TRY(KxReadNewSpecification(group, characteristic, tolerance, values));
  UCx3daGDTDataRow row;
  row.data.specificationGroup = values.group;
  row.data.geomCharacteristic = values.characteristic;
  row.data.tolerance = values.tolerance;
  CComPtr<CKxTransientModelFeatureControlFrameSpecification> made;
  KX_TRY(Append(row, made));
  return KxHandOut(made, result);
}

HRESULT CKxTransientModelFeatureControlFrameSpecifications::ListItems(Entries& ids) {
  ids = order_;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameSpecifications::WrapItem(
    const std::uint64_t& id, ModelFeatureControlFrameSpecification** result) {
  return KxHandOut(specifications_.Find(id), result);
}

// line_ is initialised from reference_, and members are initialised in the order of their
// declaration, so reference_ must stay declared before line_ in the class.
CKxModelFeatureControlFrameSpecification::CKxModelFeatureControlFrameSpecification(
    CKxModelFeatureControlFrameSpecifications& owner, DUx3daGDTLine* line)
    : CKxFeatureControlFrameSpecificationBase(owner),
      reference_(line),
      line_(reference_, &owner.Definition().Annotation()) {}

CKxModelFeatureControlFrameSpecifications& CKxModelFeatureControlFrameSpecification::Owner() const {
  return OwnerAs<CKxModelFeatureControlFrameSpecifications>();
}

HRESULT CKxModelFeatureControlFrameSpecification::get_Parent(
    ModelFeatureControlFrameDefinition** result) {
  return KxHandOut(&Owner().Definition(), result);
}

HRESULT CKxModelFeatureControlFrameSpecification::get_InternalName(BSTR* name) {
  KX_CLEAR_OUT(name);
  const auto* line = reference_.As<DUx3daGDTLine>();
  KX_REQUIRE(line, KxFailGone());
  // A GUID in braces takes 38 characters and the terminating null one more, so 39 of the 40 are
  // used. StringFromGUID2 returns 0 when the buffer is too small.
  OLECHAR text[40] = {};
  KX_REQUIRE(StringFromGUID2(line->GetPersistentId().GetGUID(), text, 40) > 0, E_OUTOFMEMORY);
  return FAILED(CopyToBstr(text, name)) ? E_OUTOFMEMORY : S_OK;
}

// Without the option, or with a name that is no GUID, the new id is drawn at random.
HRESULT CKxModelFeatureControlFrameSpecification::SetInternalName(VARIANT options, VARIANT name) {
  KX_REQUIRE(reference_.HasTarget(), KxFailGone());
  UTxGUID id;
  // Comes before the supplied name is looked up, so that the random id stands wherever the options
  // give none. In the other order it would overwrite the client's id.
  id.Randomize();
  Kx3daUtil::GetSuppliedInternalName(options, name, id);
  std::size_t index = 0;
  // The service addresses a line by its place in the frame, counted from 0, so the index is looked
  // up at the time of the call rather than remembered.
  KX_TRY(line_.GetIndex(index));
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Owner().Definition().Annotation().GetAnnotation(annotation));
  auto* frame = KxMetaCast<DUx3daGDTConstraint>(annotation);
  IKxGdtService* service = KxGetInterface<IKxGdtService>(frame);
  KX_REQUIRE(frame && service, E_FAIL);
  return service->SetLinePersistentId(*frame, id, index);
}

// Any nonzero code counts as true here, while the base accepts a single one. A made line can thus
// report true for a code that the setter would not have written.
HRESULT CKxModelFeatureControlFrameSpecification::get_SecondToleranceMaterialCondition(
    VARIANT_BOOL* on) {
  return GetValue(
      KxGdtGroup::kB, VARIANT_FALSE,
      [](const DUx3daGDTLineData& line) {
        return line.toleranceMaterialCondition2 != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      },
      on);
}

// A made line shows its free state under every standard.
HRESULT CKxModelFeatureControlFrameSpecification::get_FreeState(VARIANT_BOOL* on) {
  return KxGetGdtFlag(Line(), kSpecFreeStateRead, on);
}

HRESULT CKxModelFeatureControlFrameSpecification::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(reference_.HasTarget(), KxFailGone());
  *result = KxObjectHandle(reference_.GetTarget());
  return S_OK;
}

// An index of 0 becomes position 1. A failed lookup becomes 0, which the merge symbol's methods
// treat like a first line.
LONG CKxModelFeatureControlFrameSpecification::Position() {
  std::size_t index = 0;
  return SUCCEEDED(line_.GetIndex(index)) ? static_cast<LONG>(index + 1) : 0;
}

CComPtr<CKxFCFReferencedDatumsBase>
CKxModelFeatureControlFrameSpecification::GetReferencedDatums() {
  return datums_.GetOrCreate<CKxModelFCFReferencedDatums>(*this);
}

HRESULT CKxModelFeatureControlFrameSpecification::DeleteLine() {
  KX_REQUIRE(reference_.HasTarget(), KxFailGone());
  return Owner().DeleteLine(line_);
}

CKxModelFeatureControlFrameSpecifications::CKxModelFeatureControlFrameSpecifications(
    CKxModelAnnotationDefinitionBase& owner)
    : KxCollection(owner) {}

CKxModelAnnotationDefinitionBase& CKxModelFeatureControlFrameSpecifications::Definition() const {
  return OwnerAs<CKxModelAnnotationDefinitionBase>();
}

// Success means at least one line, and Add relies on that when it takes lines.back(). An
// annotation that is not a DUx3daGDTConstraint fails with E_FAIL, and `lines` is then empty.
HRESULT CKxModelFeatureControlFrameSpecifications::GetLines(std::vector<DUx3daGDTLine*>& lines) {
  lines.clear();
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Definition().Annotation().GetAnnotation(annotation));
  const auto* frame = KxMetaCast<DUx3daGDTConstraint>(annotation);
  KX_REQUIRE(frame, E_FAIL);
  lines = frame->DataLines();
  return lines.empty() ? E_FAIL : S_OK;
}

HRESULT CKxModelFeatureControlFrameSpecifications::ListItems(Entries& lines) {
  return GetLines(lines);
}

// The cache is keyed by a reference to the line, so asking again for the same line gives the same
// object, along with the datums object it holds. A wrapper is created only when none is cached.
HRESULT CKxModelFeatureControlFrameSpecifications::WrapItem(
    DUx3daGDTLine* const& line, ModelFeatureControlFrameSpecification** result) {
  KX_CLEAR_OUT(result);
  const RSeFatTransactedRef key(line);
  CComPtr<CKxModelFeatureControlFrameSpecification> specification = specifications_.Find(key);
  if (!specification) {
    specification =
        specifications_.Insert(key, KxNew<CKxModelFeatureControlFrameSpecification>(*this, line));
  }
  return KxHandOutMade(specification, IidOf<ModelFeatureControlFrameSpecification>(),
                       reinterpret_cast<void**>(result));
}

HRESULT CKxModelFeatureControlFrameSpecifications::Add(
    SpecificationGroupEnum group, LONG characteristic, double tolerance,
    ModelFeatureControlFrameSpecification** result) {
  KX_CLEAR_OUT(result);
  KxNewSpecification values;
  KX_TRY(KxReadNewSpecification(group, characteristic, tolerance, values));
  std::vector<DUx3daGDTLine*> lines;
  KX_TRY(GetLines(lines));
  KX_TRY(KxRequireRoomForRow(lines.size(), kSpecLimit));
  KX_TRY(KxEditGdtData(Definition().Annotation(), [&](UCx3daGDTUtil& data) {
    UCx3daGDTDataRow row;
    row.SetBaseData(values.group, values.characteristic, values.tolerance, -1, 0, 0, 0);
    return data.AddDataRow(std::move(row)) ? S_OK : E_FAIL;
  }));
  Refresh();
  // The list from before the edit does not contain the new line, so it is read again. Taking the
  // last entry relies on AddDataRow placing its row at the end.
  KX_TRY(GetLines(lines));
  return WrapItem(lines.back(), result);
}

// The index is found among the frame's lines and then used on the rows of the edit data, which
// relies on both being in the same order. It is looked up before the edit, while the line still
// exists.
HRESULT CKxModelFeatureControlFrameSpecifications::DeleteLine(const KxMadeGdtLine& line) {
  std::size_t index = 0;
  KX_TRY(line.GetIndex(index));
  std::vector<DUx3daGDTLine*> lines;
  KX_TRY(GetLines(lines));
  KX_REQUIRE(lines.size() > 1, E_FAIL);
  KX_TRY(KxEditGdtData(Definition().Annotation(), [&](UCx3daGDTUtil& data) {
    // Checked again inside the edit because the rows are a different list from the lines counted
    // above, and erasing past the end would be undefined behaviour.
    KX_REQUIRE(index < data.rows.size(), E_FAIL);
    data.rows.erase(data.rows.begin() + static_cast<std::ptrdiff_t>(index));
    return S_OK;
  }));
  Refresh();
  return S_OK;
}

// Called after both kinds of edit, adding and deleting, since either goes through the frame's data
// and can leave cached objects whose line no longer has a target. Objects whose line is still
// there stay, so clients keep getting the same ones.
void CKxModelFeatureControlFrameSpecifications::Refresh() {
  for (const auto& specification : specifications_.Objects()) {
    if (!specification->LineRef().HasTarget()) {
      specifications_.Erase(specification->LineRef());
    }
  }
}
