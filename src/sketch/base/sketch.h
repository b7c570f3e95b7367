#pragma once

#include "sketch/base/sketch_base.h"

// Puts the members of CKxSketchBase on the interfaces of a sketch; `Automation` is the
// KxAutomation or KxTwin over it. As there, the interface picks those that it declares.
template <class Automation>
class CKxSketch : public Automation {
  using Base = CKxSketchBase;

 public:
  using Automation::Automation;

  HRESULT GetCompanionObject(Companion** result) { return this->GetCompanion(result); }
  HRESULT get_Name(BSTR* name) { return Base::get_Name(name); }
  HRESULT get_DataIO(DataIO** result) { return Base::get_DataIO(result); }
  HRESULT get_SketchEntities(SketchEntitiesEnumerator** result) {
    return Base::get_SketchEntities(result);
  }
  HRESULT get_SketchPoints(SketchPoints** result) { return Base::get_SketchPoints(result); }
  HRESULT get_SketchLines(SketchLines** result) { return Base::get_SketchLines(result); }
  HRESULT get_SketchArcs(SketchArcs** result) { return Base::get_SketchArcs(result); }
  HRESULT get_SketchCircles(SketchCircles** result) { return Base::get_SketchCircles(result); }
  HRESULT get_SketchEllipses(SketchEllipses** result) { return Base::get_SketchEllipses(result); }
  HRESULT get_SketchEllipticalArcs(SketchEllipticalArcs** result) {
    return Base::get_SketchEllipticalArcs(result);
  }
  HRESULT get_SketchSplines(SketchSplines** result) { return Base::get_SketchSplines(result); }
  HRESULT get_SketchFixedSplines(SketchFixedSplines** result) {
    return Base::get_SketchFixedSplines(result);
  }
  HRESULT get_SketchOffsetSplines(SketchOffsetSplines** result) {
    return Base::get_SketchOffsetSplines(result);
  }
  HRESULT get_SketchControlPointSplines(SketchControlPointSplines** result) {
    return Base::get_SketchControlPointSplines(result);
  }
  HRESULT get_SketchEquationCurves(SketchEquationCurves** result) {
    return Base::get_SketchEquationCurves(result);
  }
  HRESULT get_GeometricConstraints(GeometricConstraints** result) {
    return Base::get_GeometricConstraints(result);
  }
  HRESULT get_DimensionConstraints(DimensionConstraints** result) {
    return Base::get_DimensionConstraints(result);
  }
  HRESULT get_TextBoxes(TextBoxes** result) { return Base::get_TextBoxes(result); }
  HRESULT get_SketchBlocks(SketchBlocks** result) { return Base::get_SketchBlocks(result); }
  HRESULT get_SketchRectangularPatterns(SketchRectangularPatterns** result) {
    return Base::get_SketchRectangularPatterns(result);
  }
  HRESULT get_SketchCircularPatterns(SketchCircularPatterns** result) {
    return Base::get_SketchCircularPatterns(result);
  }
};
