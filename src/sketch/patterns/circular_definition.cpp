/*
 * Serves the values that only a circular sketch pattern has, and fills a transient definition from
 * a set of arguments. The flag, count and angle getters give a slot of own_, a default and a small
 * reader of the model to the base, which picks among the three. Each setter goes through the base
 * too, so on a live definition it ends in an edit of the pattern through Apply.
 */
#include "sketch/patterns/circular_definition.h"

#include "core/model/count_parameter.h"
#include "dsgmodel/sketch/pattern2.h"
#include "sketch/patterns/apply.h"
#include "sketch/patterns/value_copy.h"

namespace {

using CircularDefinition = SketchCircularPatternDefinition;

// A transient definition with no count written answers 5. A live one never uses these defaults, as
// ReadMeasure goes to the model first.
const CComVariant kDefaultCount(LONG{5});
const CComVariant kDefaultAngle(LONG{360});

// Unchecked cast: it relies on a circular definition being made only for a circular pattern,
// because ReadMeasure looks the pattern up by its general type.
const RDx2dCircularPattern& Circular(const RDx2dSketchPattern& pattern) {
  return static_cast<const RDx2dCircularPattern&>(pattern);
}

}  // namespace

CKxSketchCircularPatternDefinition::CKxSketchCircularPatternDefinition(KxSketchPatternsBase& owner,
                                                                       const Arguments& values)
    : CKxSketchPatternDefinition(owner, nullptr) {
  // The null pattern passed above makes the definition transient, so the slots are filled directly
  // and no edit follows.
  written_.parentGeometry = values.parentGeometry;
  own_.axisEntity = values.axisEntity;
  // An argument that is null or holds no value leaves its slot empty, and the getter then gives
  // the default. Types are not checked here: a flag stored as VT_I4 fails with E_INVALIDARG when
  // it is read.
  const auto keep = [&](const VARIANT* value, CComVariant& slot) {
    if (value) {
      CopyCommonFrom(*value, slot);
    }
  };
  keep(values.naturalDirection, own_.naturalDirection);
  keep(values.count, own_.count);
  keep(values.angle, own_.angle);
  keep(values.midPlane, own_.midPlane);
  keep(values.firstOption, written_.firstOption);
  keep(values.secondOption, written_.secondOption);
  keep(values.suppressedElements, written_.suppressed);
}

HRESULT CKxSketchCircularPatternDefinition::CopyValues(CircularDefinition& source,
                                                       CircularDefinition& target) {
  // Each write to a live target would edit its pattern, so CopyDeferred holds the edits back
  // around this call and restores the old values if it fails halfway.
  KxDefinitionCopy<CircularDefinition> copy{source, target};
  KX_TRY(copy.Object(&CircularDefinition::get_ParentGeometry,
                     &CircularDefinition::put_ParentGeometry));
  KX_TRY(copy.Object(&CircularDefinition::get_AxisEntity, &CircularDefinition::put_AxisEntity));
  KX_TRY(copy.Value(&CircularDefinition::get_Count, &CircularDefinition::put_Count));
  KX_TRY(copy.Value(&CircularDefinition::get_Angle, &CircularDefinition::put_Angle));
  KX_TRY(copy.Flag(&CircularDefinition::get_NaturalDirection,
                   &CircularDefinition::put_NaturalDirection));
  KX_TRY(copy.Flag(&CircularDefinition::get_MidPlane, &CircularDefinition::put_MidPlane));
  return copy.Rest();
}

HRESULT CKxSketchCircularPatternDefinition::Apply(RSeFatTransactedRef& pattern,
                                                  CKxSketchBase& sketch) {
  return KxApplyCircularPatternDefinition(*this, pattern, sketch, true);
}

HRESULT CKxSketchCircularPatternDefinition::get_NaturalDirection(VARIANT_BOOL* value) {
  // The model stores the opposite sense: a pattern whose GetFlip is false reads as natural
  // direction true.
  return ReadFlag<RDx2dCircularPattern>(
      own_.naturalDirection, true,
      [](const RDx2dCircularPattern& pattern) { return !pattern.GetFlip(); }, value);
}

HRESULT CKxSketchCircularPatternDefinition::put_NaturalDirection(VARIANT_BOOL value) {
  return WriteFlag(own_.naturalDirection, value);
}

HRESULT CKxSketchCircularPatternDefinition::get_Count(VARIANT* value) {
  return ReadMeasure(
      own_.count, kDefaultCount,
      [](const RDx2dSketchPattern& pattern) {
        return KxGetCountParameter(Circular(pattern).GetCount());
      },
      E_FAIL, value);
}

HRESULT CKxSketchCircularPatternDefinition::put_Count(VARIANT value) {
  return WriteMeasure(own_.count, value);
}

HRESULT CKxSketchCircularPatternDefinition::get_AxisEntity(IDispatch** value) {
  // A transient definition always ends here, so an axis never given is E_FAIL and has no default.
  // A live one comes here only while a written axis awaits its edit.
  if (!IsLive() || own_.axisEntity) {
    return HandOutEntity(own_.axisEntity, value);
  }
  KX_CLEAR_OUT(value);
  RDx2dCircularPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  return HandOutModelEntity(pattern->GetRefPoint(), value);
}

HRESULT CKxSketchCircularPatternDefinition::put_AxisEntity(IDispatch* value) {
  return WriteEntity(own_.axisEntity, value);
}

HRESULT CKxSketchCircularPatternDefinition::get_Angle(VARIANT* value) {
  return ReadMeasure(
      own_.angle, kDefaultAngle,
      [](const RDx2dSketchPattern& pattern) { return Circular(pattern).GetAngle(); }, E_FAIL,
      value);
}

HRESULT CKxSketchCircularPatternDefinition::put_Angle(VARIANT value) {
  // The written angle outlasts the edit, since ForgetModelValues releases only the axis; later
  // reads give it back and not the model's parameter.
  return WriteMeasure(own_.angle, value);
}

HRESULT CKxSketchCircularPatternDefinition::get_MidPlane(VARIANT_BOOL* value) {
  return ReadFlag<RDx2dCircularPattern>(
      own_.midPlane, false,
      [](const RDx2dCircularPattern& pattern) { return pattern.GetMidPlane(); }, value);
}

HRESULT CKxSketchCircularPatternDefinition::put_MidPlane(VARIANT_BOOL value) {
  return WriteFlag(own_.midPlane, value);
}
