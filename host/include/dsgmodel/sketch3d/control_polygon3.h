#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/sketch3d/line3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "platform/export.h"

// A side of the control polygon of a spline in space: a construction line between two of its
// consecutive control points. It goes when the spline goes.
class KX_HOST_API RDxPolygonLine3 : public RDxSketchLine3 {
  RSE_OBJECT(RDxPolygonLine3, RDxSketchLine3);

  RDxPolygonLine3(RDxSpline3& spline, RDxPoint3* start, RDxPoint3* end);

  RDxSpline3* GetOwnerSpline() const { return spline_; }

 private:
  RDxLink<RDxSpline3> spline_;
};

// The control points of a spline in space and the sides between them, in their order along the
// polygon. The spline's fitted-spline constraint keeps the points; control points that coincide
// have no side between them.
struct RDxControlPolygon3 {
  std::vector<RDxPoint3*> points;
  std::vector<RDxLine3*> lines;
};

// Nothing for a spline that is not defined by a control polygon.
KX_HOST_API std::optional<RDxControlPolygon3> RDxGetControlPolygon3(const RDxSpline3& spline);

// Within a transaction: gives the spline a side between each two of its control points that
// follow each other and lie apart, keeping the sides that it has where it can.
KX_HOST_API HRESULT RDxLayControlPolygon3(RDxSpline3& spline);
