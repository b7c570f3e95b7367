/*
 * Adds points to a sketch and lists them, leaving out those that are tips of spline handles.
 */
#include "sketch/entities/points.h"

#include <vector>

#include "sketch/base/entity_input.h"
#include "sketchsvc/entity_operations.h"

HRESULT CKxSketchPoints::Add(Point2d* position, VARIANT_BOOL holeCenter, SketchPoint** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint2d place;
  KxSketchAddition add;
  // A position that cannot be read fails here, before the addition begins.
  KX_TRY(KxExplainTransientRead(position, KxReadTransient(position, place), L"position"));
  KX_TRY(BeginAddition({}, add));

  RDxPoint2* point = nullptr;
  KX_TRY(add.service->Entities().AddPoint(*add.sketch, place, holeCenter != VARIANT_FALSE, point));
  return WrapItem(point, result);
}

HRESULT CKxSketchPoints::ListItems(RDxSketchOccGeoms& members) {
  KX_TRY(KxEntityCollection::ListItems(members));
  // The base class lists the tips as well, so the filter must run after it.
  std::erase_if(members, [](const RDxSketchOccGeom& member) {
    return RDxIPoint2(member).GetGeometry()->IsSplineHandleTip();
  });
  return S_OK;
}
