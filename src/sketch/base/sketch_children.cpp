#include "core/not_yet_available.h"
#include "sketch/base/sketch_base.h"
#include "sketch/entities/lines.h"
#include "sketch/entities/points.h"

HRESULT CKxSketchBase::get_DataIO(DataIO**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchPoints(SketchPoints** result) {
  return KxHandOut(Child<CKxSketchPoints>(), result);
}

HRESULT CKxSketchBase::get_SketchLines(SketchLines** result) {
  return KxHandOut(Child<CKxSketchLines>(), result);
}

HRESULT CKxSketchBase::get_SketchArcs(SketchArcs**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchCircles(SketchCircles**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchEllipses(SketchEllipses**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchEllipticalArcs(SketchEllipticalArcs**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchSplines(SketchSplines**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchFixedSplines(SketchFixedSplines**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchOffsetSplines(SketchOffsetSplines**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxSketchBase::get_SketchControlPointSplines(SketchControlPointSplines**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_SketchEquationCurves(SketchEquationCurves**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_GeometricConstraints(GeometricConstraints**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_DimensionConstraints(DimensionConstraints**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_TextBoxes(TextBoxes**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_SketchBlocks(SketchBlocks**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_SketchRectangularPatterns(SketchRectangularPatterns**) {
  return KxNotYetAvailable("sketch relations");
}

HRESULT CKxSketchBase::get_SketchCircularPatterns(SketchCircularPatterns**) {
  return KxNotYetAvailable("sketch relations");
}
