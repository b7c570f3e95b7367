/*
 * Makes a new control polygon spline from a client's collection of points. The points are read
 * into a plain list, the service builds the spline from it, and the new node is wrapped as an item
 * of this collection.
 */
#include "sketch3d/entities/control_point_splines.h"

#include <vector>

#include "core/arguments/collections.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// The control points are read as the fit points of splines are.
HRESULT CKxSketchControlPointSplines3D::Add(IUnknown* controlPoints,
                                            SketchControlPointSpline3D** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(controlPoints, E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  // The whole list is read before the service is called, so one unreadable item ends the call with
  // nothing added to the sketch.
  std::vector<KxSketch3dPointInput> points;
  KX_TRY(KxForEachItem(controlPoints, [&](IUnknown* item) -> HRESULT {
    KxSketch3dPointInput point;
    KX_TRY(KxReadSketch3dPoint(item, KxSketch3dPointKinds::kModelAndTransientPoints, point,
                               L"controlPoints"));
    points.push_back(point);
    return S_OK;
  }));
  RDxSpline3* spline = nullptr;
  KX_TRY(
      service->Entities().AddSpline(*sketch, points, RDxFitMethod::kControlPolygon, false, spline));
  KX_REQUIRE(spline, E_INVALIDARG);
  // WrapItem makes an object of the control point class, so the new node has to be of the kind
  // that this class lists.
  KX_REQUIRE(CKxSketchControlPointSpline3D::Lists(*spline), E_FAIL);
  return WrapItem(spline, result);
}
