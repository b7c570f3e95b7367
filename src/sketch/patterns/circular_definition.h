#pragma once

#include "idl/sketch/patterns.h"
#include "sketch/patterns/definition_base.h"

// The values that only a circular definition has.
struct KxCircularDefinitionValues {
  CComPtr<IDispatch> axisEntity;
  CComVariant count;
  CComVariant naturalDirection;
  CComVariant angle;
  CComVariant midPlane;
};

// What a circular sketch pattern is made from, or the live values of one.
class CKxSketchCircularPatternDefinition final
    : public CKxSketchPatternDefinition<SketchCircularPatternDefinition,
                                        CKxSketchCircularPatternDefinition,
                                        KxCircularDefinitionValues> {
 public:
  // The values of a new transient definition; each that is left out takes its default.
  struct Arguments {
    ObjectCollection* parentGeometry = nullptr;
    IDispatch* axisEntity = nullptr;
    const VARIANT* naturalDirection = nullptr;
    const VARIANT* count = nullptr;
    const VARIANT* angle = nullptr;
    const VARIANT* midPlane = nullptr;
    const VARIANT* firstOption = nullptr;
    const VARIANT* secondOption = nullptr;
    const VARIANT* suppressedElements = nullptr;
  };

  using CKxSketchPatternDefinition::CKxSketchPatternDefinition;
  CKxSketchCircularPatternDefinition(KxSketchPatternsBase& owner, const Arguments& values);

  LONG TypeCode() const override { return kSketchCircularPatternDefinitionObject; }

  // Each value read from one and written to the other, to the first failure.
  static HRESULT CopyValues(SketchCircularPatternDefinition& source,
                            SketchCircularPatternDefinition& target);

  HRESULT get_NaturalDirection(VARIANT_BOOL* value) override;
  HRESULT put_NaturalDirection(VARIANT_BOOL value) override;
  HRESULT get_Count(VARIANT* value) override;
  HRESULT put_Count(VARIANT value) override;
  HRESULT get_AxisEntity(IDispatch** value) override;
  HRESULT put_AxisEntity(IDispatch* value) override;
  HRESULT get_Angle(VARIANT* value) override;
  HRESULT put_Angle(VARIANT value) override;
  HRESULT get_MidPlane(VARIANT_BOOL* value) override;
  HRESULT put_MidPlane(VARIANT_BOOL value) override;

 private:
  HRESULT Apply(RSeFatTransactedRef& pattern, CKxSketchBase& sketch) override;
  void ForgetModelValues() override { own_.axisEntity.Release(); }
};
