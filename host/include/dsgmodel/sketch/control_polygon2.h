#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/spline2.h"
#include "platform/export.h"

// A side of the control polygon of a spline: a construction line between two of its consecutive
// control points. It goes when the spline goes.
class KX_HOST_API RDxPolygonLine2 : public RDxLine2 {
  RSE_OBJECT(RDxPolygonLine2, RDxLine2);

  RDxPolygonLine2(RDxPlanarSketch& sketch, RDxSpline2& spline, RDxPoint2* start, RDxPoint2* end);

  RDxSpline2* GetOwnerSpline() const { return spline_; }

 private:
  RDxLink<RDxSpline2> spline_;
};

// The control points of a spline and the sides between them, in their order along the polygon.
// Control points that coincide have no side between them.
struct RDxControlPolygon2 {
  RDxPoints2 points;
  std::vector<RDxLine2*> lines;
};

// Nothing for a spline that is not defined by a control polygon.
KX_HOST_API std::optional<RDxControlPolygon2> RDxGetControlPolygon(const RDxSpline2& spline);

// Gives the spline a side between each two of its control points that follow each other and lie
// apart, keeping the sides that it has where it can.
KX_HOST_API HRESULT RDxLayControlPolygon(RDxSpline2& spline);
