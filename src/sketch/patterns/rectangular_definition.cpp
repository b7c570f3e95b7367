/*
 * Keeps the values of a rectangular pattern's definition, both before a pattern exists and while
 * it is live. A value written by the client takes precedence; on a live definition, the unwritten
 * ones are read from the model pattern. Most properties hand their slot, a default and a small
 * model reader to shared helpers, and the setters use the matching write helpers. The second
 * direction may be absent, so its getters tell that case from a failure. CopyValues carries a
 * whole definition over to another through the public properties.
 */
#include "sketch/patterns/rectangular_definition.h"

#include "core/arguments/variants.h"
#include "core/model/count_parameter.h"
#include "dsgmodel/sketch/pattern2.h"
#include "sketch/patterns/apply.h"
#include "sketch/patterns/value_copy.h"

namespace {

using RectangularDefinition = SketchRectangularPatternDefinition;

// Only the first direction has default measures; for the second, ReadSecondMeasure passes an empty
// variant instead.
const CComVariant kDefaultCountOne(LONG{2});
const CComVariant kDefaultSpacingOne(LONG{2});

// The measure readers receive the general pattern type. The cast is unchecked, so it may be used
// only where the pattern is known to be rectangular.
const RDx2dRectPattern& Rectangular(const RDx2dSketchPattern& pattern) {
  return static_cast<const RDx2dRectPattern&>(pattern);
}

}  // namespace

CKxSketchRectangularPatternDefinition::CKxSketchRectangularPatternDefinition(
    KxSketchPatternsBase& owner, const Arguments& values)
    : CKxSketchPatternDefinition(owner, nullptr) {
  // Values that are not particular to the two directions go to written_, the directions and their
  // measures to own_. The null pattern passed to the base means there is no model node behind this
  // definition yet.
  written_.parentGeometry = values.parentGeometry;
  own_.directionOne = values.directionOneEntity;
  // A null pointer leaves the slot empty, as it was built.
  const auto keep = [&](const VARIANT* value, CComVariant& slot) {
    if (value) {
      CopyCommonFrom(*value, slot);
    }
  };
  keep(values.countOne, own_.countOne);
  keep(values.naturalDirectionOne, own_.naturalDirectionOne);
  keep(values.midPlaneOne, own_.midPlaneOne);
  keep(values.spacingOne, own_.spacingOne);
  keep(values.directionTwoEntity, own_.directionTwo);
  keep(values.countTwo, own_.countTwo);
  keep(values.naturalDirectionTwo, own_.naturalDirectionTwo);
  keep(values.midPlaneTwo, own_.midPlaneTwo);
  keep(values.spacingTwo, own_.spacingTwo);
  keep(values.firstOption, written_.firstOption);
  keep(values.secondOption, written_.secondOption);
  keep(values.suppressedElements, written_.suppressed);
}

HRESULT CKxSketchRectangularPatternDefinition::CopyValues(RectangularDefinition& source,
                                                          RectangularDefinition& target) {
  // Reads and writes through interface properties only, so the source can be another
  // implementation of the interface. The first failing step ends the copy.
  KxDefinitionCopy<RectangularDefinition> copy{source, target};
  KX_TRY(copy.Object(&RectangularDefinition::get_ParentGeometry,
                     &RectangularDefinition::put_ParentGeometry));
  KX_TRY(copy.Object(&RectangularDefinition::get_DirectionOneEntity,
                     &RectangularDefinition::put_DirectionOneEntity));
  // The second direction may be missing: its getter can succeed and still hand out null, which the
  // plain Object step is not used for here.
  KX_TRY(copy.ObjectIfAny(&RectangularDefinition::get_DirectionTwoEntity,
                          &RectangularDefinition::put_DirectionTwoEntity));
  KX_TRY(copy.Value(&RectangularDefinition::get_CountOne, &RectangularDefinition::put_CountOne));
  KX_TRY(copy.Value(&RectangularDefinition::get_SpacingOne, &RectangularDefinition::put_SpacingOne,
                    true));
  KX_TRY(copy.Flag(&RectangularDefinition::get_NaturalDirectionOne,
                   &RectangularDefinition::put_NaturalDirectionOne));
  KX_TRY(
      copy.Flag(&RectangularDefinition::get_MidPlaneOne, &RectangularDefinition::put_MidPlaneOne));
  KX_TRY(
      copy.Value(&RectangularDefinition::get_CountTwo, &RectangularDefinition::put_CountTwo, true));
  KX_TRY(copy.Value(&RectangularDefinition::get_SpacingTwo, &RectangularDefinition::put_SpacingTwo,
                    true));
  KX_TRY(copy.Flag(&RectangularDefinition::get_NaturalDirectionTwo,
                   &RectangularDefinition::put_NaturalDirectionTwo));
  KX_TRY(
      copy.Flag(&RectangularDefinition::get_MidPlaneTwo, &RectangularDefinition::put_MidPlaneTwo));
  return copy.Rest();
}

HRESULT CKxSketchRectangularPatternDefinition::Apply(RSeFatTransactedRef& pattern,
                                                     CKxSketchBase& sketch) {
  // True means edit: the definition changes the pattern it belongs to, where Add passes false to
  // make a new one.
  return KxApplyRectangularPatternDefinition(*this, pattern, sketch, true);
}

void CKxSketchRectangularPatternDefinition::ForgetModelValues() {
  // Only the two direction entities are dropped; counts, spacings and flags stay. On a live
  // definition the direction getters then read the reference lines from the model again.
  own_.directionOne.Release();
  own_.directionTwo.Clear();
}

HRESULT CKxSketchRectangularPatternDefinition::ReadSecondMeasure(
    const CComVariant& written, RDxReal* (*model)(const RDx2dSketchPattern&), bool hasOne,
    VARIANT* value) {
  // The result to report when there is no value to give. A live pattern with no second count gets
  // S_OK here, since having one direction is a valid state; if the parameter exists, a failure to
  // read it stays E_FAIL.
  HRESULT missing = E_FAIL;
  if (IsLive() && !IsWritten(written)) {
    RDx2dRectPattern* pattern = nullptr;
    // The node is fetched only to let its failure through. The callers turn a failed fetch into
    // hasOne false, so without this a pattern that is gone would pass for one without a second
    // direction.
    KX_TRY(GetLivePattern(pattern));
    missing = hasOne ? E_FAIL : S_OK;
  }
  return ReadMeasure(written, CComVariant(), model, missing, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_NaturalDirectionOne(VARIANT_BOOL* value) {
  // The model stores a flip and the property its opposite: GetFlip1 true reads as natural
  // direction false. Unwritten, the default is true, which matches no flip.
  return ReadFlag<RDx2dRectPattern>(
      own_.naturalDirectionOne, true,
      [](const RDx2dRectPattern& pattern) { return !pattern.GetFlip1(); }, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_NaturalDirectionOne(VARIANT_BOOL value) {
  return WriteFlag(own_.naturalDirectionOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_NaturalDirectionTwo(VARIANT_BOOL* value) {
  return ReadFlag<RDx2dRectPattern>(
      own_.naturalDirectionTwo, true,
      [](const RDx2dRectPattern& pattern) { return !pattern.GetFlip2(); }, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_NaturalDirectionTwo(VARIANT_BOOL value) {
  return WriteFlag(own_.naturalDirectionTwo, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_CountOne(VARIANT* value) {
  return ReadMeasure(
      own_.countOne, kDefaultCountOne,
      [](const RDx2dSketchPattern& pattern) {
        // A count is taken from the model through KxGetCountParameter, while the spacing readers
        // return their parameter directly.
        return KxGetCountParameter(Rectangular(pattern).GetCount1());
      },
      E_FAIL, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_CountOne(VARIANT value) {
  return WriteMeasure(own_.countOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_DirectionOneEntity(IDispatch** value) {
  // Without a live pattern there is only the stored entity to give. On a live one, a stored entity
  // still wins over the model's reference line.
  if (!IsLive() || own_.directionOne) {
    return HandOutEntity(own_.directionOne, value);
  }
  KX_CLEAR_OUT(value);
  RDx2dRectPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  return HandOutModelEntity(pattern->GetRefLine1(), value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_DirectionOneEntity(IDispatch* value) {
  return WriteEntity(own_.directionOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_SpacingOne(VARIANT* value) {
  return ReadMeasure(
      own_.spacingOne, kDefaultSpacingOne,
      [](const RDx2dSketchPattern& pattern) { return Rectangular(pattern).GetSpacing1(); }, E_FAIL,
      value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_SpacingOne(VARIANT value) {
  return WriteMeasure(own_.spacingOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_CountTwo(VARIANT* value) {
  RDx2dRectPattern* pattern = nullptr;
  // A failed fetch is no error at this point: a definition without a live pattern must still be
  // able to return a written count. ReadSecondMeasure decides whether the failure matters.
  const bool hasOne = SUCCEEDED(GetLivePattern(pattern)) && pattern->GetCount2();
  return ReadSecondMeasure(
      own_.countTwo,
      [](const RDx2dSketchPattern& pattern) {
        return KxGetCountParameter(Rectangular(pattern).GetCount2());
      },
      hasOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_CountTwo(VARIANT value) {
  return WriteMeasure(own_.countTwo, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_DirectionTwoEntity(IDispatch** value) {
  KX_CLEAR_OUT(value);
  if (IsWritten(own_.directionTwo)) {
    // The slot is a variant because CreateDefinition takes this argument as one, so it may hold
    // something other than an object. A value that cannot become an IDispatch fails here, and a
    // null object fails on the next line.
    KX_TRY(own_.directionTwo.ChangeType(VT_DISPATCH));
    KX_REQUIRE(own_.directionTwo.pdispVal, E_FAIL);
    return KxHandOut(own_.directionTwo.pdispVal, value);
  }
  if (!IsLive()) {
    return S_OK;
  }
  RDx2dRectPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  RDxGeometry2* line = pattern->GetRefLine2();
  // A live pattern with one direction answers S_FALSE with null, so callers must test the pointer
  // and not only SUCCEEDED.
  return line ? HandOutModelEntity(line, value) : S_FALSE;
}

HRESULT CKxSketchRectangularPatternDefinition::put_DirectionTwoEntity(IDispatch* value) {
  // Null is refused, so this property cannot be used to take the second direction away.
  KX_REQUIRE(value, E_INVALIDARG);
  // Stored before the apply, because Apply passes this definition itself on to the model
  // operation.
  own_.directionTwo = value;
  return ApplyIfLive();
}

HRESULT CKxSketchRectangularPatternDefinition::get_SpacingTwo(VARIANT* value) {
  RDx2dRectPattern* pattern = nullptr;
  // Presence is judged by the spacing parameter itself, independently of the second count.
  const bool hasOne = SUCCEEDED(GetLivePattern(pattern)) && pattern->GetSpacing2();
  return ReadSecondMeasure(
      own_.spacingTwo,
      [](const RDx2dSketchPattern& pattern) { return Rectangular(pattern).GetSpacing2(); }, hasOne,
      value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_SpacingTwo(VARIANT value) {
  return WriteMeasure(own_.spacingTwo, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_MidPlaneOne(VARIANT_BOOL* value) {
  // The model's flag is passed through without inversion, unlike the natural direction, and the
  // default is false.
  return ReadFlag<RDx2dRectPattern>(
      own_.midPlaneOne, false,
      [](const RDx2dRectPattern& pattern) { return pattern.GetMidPlane1(); }, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_MidPlaneOne(VARIANT_BOOL value) {
  return WriteFlag(own_.midPlaneOne, value);
}

HRESULT CKxSketchRectangularPatternDefinition::get_MidPlaneTwo(VARIANT_BOOL* value) {
  return ReadFlag<RDx2dRectPattern>(
      own_.midPlaneTwo, false,
      [](const RDx2dRectPattern& pattern) { return pattern.GetMidPlane2(); }, value);
}

HRESULT CKxSketchRectangularPatternDefinition::put_MidPlaneTwo(VARIANT_BOOL value) {
  return WriteFlag(own_.midPlaneTwo, value);
}
