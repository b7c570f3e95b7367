#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/rectangular/rectangular_feature.h"

extern template class CKxRectangularPatternOf<CKxAssemblyPartFeatureBase>;

// A rectangular pattern that an assembly makes of its own features, seen directly or through an
// occurrence. It reads its values from its primitive as a part's pattern reads its own, keeps
// what it was made with, and suppresses its elements.
class CKxAssemblyRectangularPatternFeature final
    : public CKxRectangularPatternOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxRectangularPatternOf::CKxRectangularPatternOf;

  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
  HRESULT put_DirectionOneDefault(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT put_DirectionOneEntity(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_DirectionOneSpacingType(RectangularPatternSpacingTypeEnum) override {
    return E_NOTIMPL;
  }
  HRESULT put_DirectionOneStartPoint(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_DirectionOneMidPlane(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT put_DirectionTwoDefault(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT put_DirectionTwoSpacingType(RectangularPatternSpacingTypeEnum) override {
    return E_NOTIMPL;
  }
  HRESULT put_DirectionTwoStartPoint(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_DirectionTwoMidPlane(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT put_OrientationMethod(PatternOrientationEnum) override { return E_NOTIMPL; }
};
