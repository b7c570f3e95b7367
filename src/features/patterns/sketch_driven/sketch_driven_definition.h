#pragma once

#include <vector>

#include "core/automation.h"
#include "features/patterns/base/pattern_definition.h"
#include "idl/features/patterns/sketch_driven.h"
#include "idl/features/patterns/sketch_driven_serve.h"
#include "objpaths/pathed_object.h"

// The definition of a sketch-driven pattern as it is: it reads the pattern of its owner, and
// edits it. An owner that is a feature of an assembly takes no edit.
class CKxSketchDrivenPatternDefinition final
    : public KxServe<SketchDrivenPatternDefinition, CKxPatternDefinitionBase,
                     KxAutomation<CKxPatternDefinitionBase, SketchDrivenPatternDefinition>> {
  using Served = KxServe<SketchDrivenPatternDefinition, CKxPatternDefinitionBase,
                         KxAutomation<CKxPatternDefinitionBase, SketchDrivenPatternDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kSketchDrivenPatternDefinitionObject; }

  HRESULT put_PatternedFeatures(ObjectCollection* features) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_BasePoint(IDispatch** point) override;
  HRESULT put_BasePoint(IDispatch* point) override;
  HRESULT get_Faces(FaceCollection** faces) override;
  HRESULT put_Faces(IDispatch* faces) override;
  HRESULT Copy(SketchDrivenPatternDefinition** copy) override;
  HRESULT get_Sketch(IDispatch** sketch) override;
  HRESULT put_Sketch(IDispatch* sketch) override;

 protected:
  HRESULT AssemblyEditAnswer() const override { return E_NOTIMPL; }
};

// The definition of a sketch-driven pattern yet to be made; the collection's Add reads it.
class CKxTransientSketchDrivenPatternDefinition final
    : public KxServe<
          SketchDrivenPatternDefinition, CKxTransientPatternDefinitionBase,
          KxAutomation<CKxTransientPatternDefinitionBase, SketchDrivenPatternDefinition>> {
  using Served =
      KxServe<SketchDrivenPatternDefinition, CKxTransientPatternDefinitionBase,
              KxAutomation<CKxTransientPatternDefinitionBase, SketchDrivenPatternDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kSketchDrivenPatternDefinitionObject; }

  HRESULT get_BasePoint(IDispatch** point) override;
  HRESULT put_BasePoint(IDispatch* point) override;
  HRESULT get_Faces(FaceCollection** faces) override;
  HRESULT put_Faces(IDispatch* faces) override;
  HRESULT Copy(SketchDrivenPatternDefinition** copy) override;
  HRESULT get_Sketch(IDispatch** sketch) override;
  HRESULT put_Sketch(IDispatch* sketch) override;

  // The object given for the faces, as it was given; null for none.
  IDispatch* HeldFaces() const { return faces_; }

 private:
  CComPtr<IDispatch> sketch_;
  CComPtr<IDispatch> basePoint_;
  CComPtr<IDispatch> faces_;
};
