#pragma once

#include "sketch3d/entities/arc.h"
#include "sketch3d/entities/collection.h"

// The circular arcs of a 3D sketch.
class CKxSketchArcs3D final
    : public KxSketch3dEntityCollection<SketchArcs3D, CKxSketchArc3D, kSketchArcs3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT AddBetweenEntities(IUnknown* entity1, IUnknown* entity2, VARIANT value,
                             SketchArc3D** result) override;
  HRESULT AddByCenterStartEndPoint(IUnknown* center, IUnknown* startPoint, IUnknown* endPoint,
                                   VARIANT normal, VARIANT_BOOL shortWay,
                                   SketchArc3D** result) override;
  HRESULT AddByCenterAxes(IUnknown* center, IUnknown* normal, IUnknown* referenceVector,
                          double radius, double startAngle, double sweepAngle,
                          SketchArc3D** result) override;
  HRESULT AddByThreePoints(IUnknown* point1, IUnknown* point2, IUnknown* point3,
                           SketchArc3D** result) override;

 private:
  HRESULT AddArc(const ZmGeCircArc3d& shape, RDxPoint3* start, RDxPoint3* end,
                 SketchArc3D** result);
};
