#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/sketch/control_polygon2.h"
#include "idl/sketch/control_point_splines_serve.h"
#include "sketch/splines/spline_curve.h"

// A spline that its control points shape, with the polygon of lines between them.
class CKxSketchControlPointSpline final
    : public CKxSketchSplineCurve<SketchControlPointSpline, SketchControlPointSplineProxy,
                                  kSketchControlPointSplineObject> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT get_ControlPoint(LONG index, SketchPoint** result) override;
  HRESULT get_ControlPointCount(LONG* value) override;
  HRESULT get_ControlPolygonLine(LONG index, SketchLine** result) override;
  HRESULT ConvertToSketchSpline(SketchSpline** result) override;
  HRESULT InsertControlPoint(double parameter) override;
  HRESULT get_Closed(VARIANT_BOOL* value) override;

 private:
  // E_FAIL while the spline is gone, E_INVALIDARG when it has no control polygon.
  HRESULT GetPolygon(RDxISpline2& view, RDxControlPolygon2& polygon) const;

  template <class Result, class Entity>
  HRESULT GetPolygonEntity(const std::vector<Entity*> RDxControlPolygon2::*entities, LONG index,
                           Result** result) const;
};
