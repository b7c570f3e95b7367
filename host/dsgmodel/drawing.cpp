/*
 * Places a drawing curve on the sheet by lifting its flat shape into space and applying the
 * transform of its view, and reports the type code of a sketch instance.
 */
#include "dsgmodel/drawing.h"

#include "geomlib/projection.h"
#include "idl/sketch/codes.h"

RSE_DEFINE_OBJECT(RDxDrawingView);
RSE_DEFINE_OBJECT(RDxDrawingCurve);
RSE_DEFINE_OBJECT(RDxSketchInstance);

std::unique_ptr<ZmGeCurve3d> RDxDrawingCurve::AllocShapeOnSheet() const {
  std::unique_ptr<ZmGeCurve3d> shape = ZmGeLift(*shape_);
  // The transform changes the lifted copy, so shape_ stays as it was.
  shape->transformBy(view_->GetTransform());
  return shape;
}

LONG RDxSketchInstance::GetTypeCode() const {
  return kDrawingSketchObject;
}
