// Between the space of a sketch and that of the model.

#include "core/transient.h"
#include "dsgmodel/sketch/aligner.h"
#include "idl/geometry.h"
#include "sketch/planar/placed_sketch_base.h"

using CKxPlacedSketch = CKxPlanarSketchAndBlockDefinitionBase;

HRESULT CKxPlacedSketch::get_PlanarEntityGeometry(Plane** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d frame;
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), ZmGePlane(frame), result);
}

HRESULT CKxPlacedSketch::get_AxisEntityGeometry(Line** result) {
  KX_CLEAR_OUT(result);
  RDxAligner* aligner = nullptr;
  ZmGeMatrix3d frame;
  KX_TRY(GetAligner(aligner));
  KX_TRY(GetSketchToModel(frame));
  const ZmGeLine3d axis(frame.origin(), aligner->IsAxisX() ? frame.xAxis() : frame.yAxis());
  return KxMakeTransient(Factory(), axis, result);
}

HRESULT CKxPlacedSketch::get_OriginPointGeometry(Point** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d frame;
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), frame.origin(), result);
}

HRESULT CKxPlacedSketch::get_Transformation(Matrix** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d frame;
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), frame, result);
}

HRESULT CKxPlacedSketch::get_ModelToSketchTransform(Matrix** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d frame;
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), frame.inverse(), result);
}

HRESULT CKxPlacedSketch::SketchToModelSpace(IDispatch* point, Point** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint2d position;
  ZmGeMatrix3d frame;
  KX_TRY(KxReadTransient(point, position));
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), frame * ZmGeLift(position), result);
}

HRESULT CKxPlacedSketch::ModelToSketchSpace(IDispatch* point, Point2d** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint3d position;
  ZmGeMatrix3d frame;
  KX_TRY(KxReadTransient(point, position));
  KX_TRY(GetSketchToModel(frame));
  return KxMakeTransient(Factory(), ZmGeFlatten(frame.inverse() * position), result);
}

HRESULT CKxPlacedSketch::GetSketchToModel(ZmGeMatrix3d& transform) {
  RDxPlanarSketch* sketch = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(RequireInternalSketch(sketch));
  KX_TRY(InContext() ? GetContextTransform(placement) : S_OK);
  transform = placement * sketch->GetTransform()->GetTransform();
  return S_OK;
}
