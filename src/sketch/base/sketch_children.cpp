#include "sketch/base/sketch_base.h"
#include "sketch/blocks/blocks.h"
#include "sketch/conics/arcs.h"
#include "sketch/conics/circles.h"
#include "sketch/conics/ellipses.h"
#include "sketch/edits/data_io.h"
#include "sketch/entities/lines.h"
#include "sketch/entities/points.h"
#include "sketch/equations/equation_curves.h"
#include "sketch/patterns/patterns.h"
#include "sketch/relations/dimension_constraints.h"
#include "sketch/relations/geometric_constraints.h"
#include "sketch/splines/control_point_splines.h"
#include "sketch/splines/fixed_splines.h"
#include "sketch/splines/offset_splines.h"
#include "sketch/splines/splines.h"
#include "sketch/text/text_boxes.h"

HRESULT CKxSketchBase::get_DataIO(DataIO** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxSketchDataIO> dataIo = Child<CKxSketchDataIO>();
  return dataIo ? KxHandOut(dataIo, result) : E_OUTOFMEMORY;
}

HRESULT CKxSketchBase::get_SketchPoints(SketchPoints** result) {
  return KxHandOut(Child<CKxSketchPoints>(), result);
}

HRESULT CKxSketchBase::get_SketchLines(SketchLines** result) {
  return KxHandOut(Child<CKxSketchLines>(), result);
}

HRESULT CKxSketchBase::get_SketchArcs(SketchArcs** result) {
  return KxHandOut(Child<CKxSketchArcs>(), result);
}

HRESULT CKxSketchBase::get_SketchCircles(SketchCircles** result) {
  return KxHandOut(Child<CKxSketchCircles>(), result);
}

HRESULT CKxSketchBase::get_SketchEllipses(SketchEllipses** result) {
  return KxHandOut(Child<CKxSketchEllipses>(), result);
}

HRESULT CKxSketchBase::get_SketchEllipticalArcs(SketchEllipticalArcs** result) {
  return KxHandOut(Child<CKxSketchEllipticalArcs>(), result);
}

HRESULT CKxSketchBase::get_SketchSplines(SketchSplines** result) {
  return KxHandOut(Child<CKxSketchSplines>(), result);
}

HRESULT CKxSketchBase::get_SketchFixedSplines(SketchFixedSplines** result) {
  return KxHandOut(Child<CKxSketchFixedSplines>(), result);
}

HRESULT CKxSketchBase::get_SketchOffsetSplines(SketchOffsetSplines** result) {
  return KxHandOut(Child<CKxSketchOffsetSplines>(), result);
}

HRESULT CKxSketchBase::get_SketchControlPointSplines(SketchControlPointSplines** result) {
  return KxHandOut(Child<CKxSketchControlPointSplines>(), result);
}

HRESULT CKxSketchBase::get_SketchEquationCurves(SketchEquationCurves** result) {
  return KxHandOut(Child<CKxSketchEquationCurves>(), result);
}

HRESULT CKxSketchBase::get_GeometricConstraints(GeometricConstraints** result) {
  return KxHandOut(Child<CKxGeometricConstraints>(), result);
}

HRESULT CKxSketchBase::get_DimensionConstraints(DimensionConstraints** result) {
  return KxHandOut(Child<CKxDimensionConstraints>(), result);
}

HRESULT CKxSketchBase::get_TextBoxes(TextBoxes** result) {
  return KxHandOut(Child<CKxTextBoxes>(), result);
}

HRESULT CKxSketchBase::get_SketchBlocks(SketchBlocks** result) {
  return KxHandOut(Child<CKxSketchBlocks>(), result);
}

HRESULT CKxSketchBase::get_SketchRectangularPatterns(SketchRectangularPatterns** result) {
  return KxHandOut(Child<CKxSketchRectangularPatterns>(), result);
}

HRESULT CKxSketchBase::get_SketchCircularPatterns(SketchCircularPatterns** result) {
  return KxHandOut(Child<CKxSketchCircularPatterns>(), result);
}
