/*
 * Declares the definition object that carries the inputs of a rectangular sketch pattern: its
 * geometry, two directions, and a count, spacing and flags for each. The base template is given
 * the interface, this class and the struct of values, so what is particular to the rectangular
 * kind lies in that struct and in the overrides here. A new transient definition is built from
 * Arguments, and CopyValues carries values from one definition to another.
 */
#pragma once

#include "idl/sketch/patterns.h"
#include "sketch/patterns/definition_base.h"

// The values that only a rectangular definition has.
struct KxRectangularDefinitionValues {
  // An interface pointer, so it is an object or null. The second direction is a variant and can
  // also be empty.
  CComPtr<IDispatch> directionOne;
  CComVariant directionTwo;
  // A CComVariant starts as VT_EMPTY, so a count that was never written can be told from a written
  // zero.
  CComVariant countOne;
  CComVariant naturalDirectionOne;
  CComVariant midPlaneOne;
  CComVariant spacingOne;
  CComVariant countTwo;
  CComVariant naturalDirectionTwo;
  CComVariant midPlaneTwo;
  CComVariant spacingTwo;
};

// What a rectangular sketch pattern is made from, or the live values of one.
class CKxSketchRectangularPatternDefinition final
    : public CKxSketchPatternDefinition<SketchRectangularPatternDefinition,
                                        CKxSketchRectangularPatternDefinition,
                                        KxRectangularDefinitionValues> {
 public:
  // The values of a new transient definition; each that is left out takes its default.
  struct Arguments {
    // These are raw pointers that take no reference and own nothing, so what they point at must
    // live until the constructor returns.
    ObjectCollection* parentGeometry = nullptr;
    IDispatch* directionOneEntity = nullptr;
    const VARIANT* countOne = nullptr;
    const VARIANT* naturalDirectionOne = nullptr;
    const VARIANT* midPlaneOne = nullptr;
    const VARIANT* spacingOne = nullptr;
    const VARIANT* directionTwoEntity = nullptr;
    const VARIANT* countTwo = nullptr;
    const VARIANT* naturalDirectionTwo = nullptr;
    const VARIANT* midPlaneTwo = nullptr;
    const VARIANT* spacingTwo = nullptr;
    const VARIANT* firstOption = nullptr;
    const VARIANT* secondOption = nullptr;
    const VARIANT* suppressedElements = nullptr;
  };

  using CKxSketchPatternDefinition::CKxSketchPatternDefinition;
  CKxSketchRectangularPatternDefinition(KxSketchPatternsBase& owner, const Arguments& values);

  LONG TypeCode() const override { return kSketchRectangularPatternDefinitionObject; }

  // Static and typed on the interface, so neither side has to be an object of this class.
  static HRESULT CopyValues(SketchRectangularPatternDefinition& source,
                            SketchRectangularPatternDefinition& target);

  // The stored flags are variants and can be empty, which a VARIANT_BOOL cannot express.
  HRESULT get_NaturalDirectionOne(VARIANT_BOOL* value) override;
  HRESULT put_NaturalDirectionOne(VARIANT_BOOL value) override;
  HRESULT get_NaturalDirectionTwo(VARIANT_BOOL* value) override;
  HRESULT put_NaturalDirectionTwo(VARIANT_BOOL value) override;
  HRESULT get_CountOne(VARIANT* value) override;
  HRESULT put_CountOne(VARIANT value) override;
  HRESULT get_DirectionOneEntity(IDispatch** value) override;
  HRESULT put_DirectionOneEntity(IDispatch* value) override;
  HRESULT get_SpacingOne(VARIANT* value) override;
  HRESULT put_SpacingOne(VARIANT value) override;
  HRESULT get_CountTwo(VARIANT* value) override;
  HRESULT put_CountTwo(VARIANT value) override;
  HRESULT get_DirectionTwoEntity(IDispatch** value) override;
  HRESULT put_DirectionTwoEntity(IDispatch* value) override;
  HRESULT get_SpacingTwo(VARIANT* value) override;
  HRESULT put_SpacingTwo(VARIANT value) override;
  HRESULT get_MidPlaneOne(VARIANT_BOOL* value) override;
  HRESULT put_MidPlaneOne(VARIANT_BOOL value) override;
  HRESULT get_MidPlaneTwo(VARIANT_BOOL* value) override;
  HRESULT put_MidPlaneTwo(VARIANT_BOOL value) override;

 private:
  HRESULT Apply(RSeFatTransactedRef& pattern, CKxSketchBase& sketch) override;
  void ForgetModelValues() override;
  // S_OK and empty for a second direction that the pattern does not have.
  HRESULT ReadSecondMeasure(const CComVariant& written,
                            RDxReal* (*model)(const RDx2dSketchPattern&), bool hasOne,
                            VARIANT* value);
};
