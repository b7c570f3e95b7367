#pragma once

#include "workfeatures/base/collection.h"
#include "workfeatures/planes/work_plane.h"

// The work planes of a part or an assembly.
class CKxWorkPlanes final : public CKxWorkFeatures<WorkPlanes, CKxWorkPlane> {
 public:
  using CKxWorkFeatures::CKxWorkFeatures;

  LONG TypeCode() const override { return kWorkPlanesObject; }

  HRESULT AddByThreePoints(IDispatch* point1, IDispatch* point2, IDispatch* point3,
                           VARIANT_BOOL construction, WorkPlane** result) override;
  HRESULT AddByTwoLines(IDispatch* line1, IDispatch* line2, VARIANT_BOOL construction,
                        WorkPlane** result) override;
  HRESULT AddByNormalToLine(IDispatch* line, IDispatch* point, VARIANT_BOOL construction,
                            WorkPlane** result) override;
  HRESULT AddByPlaneAndPoint(IDispatch* plane, IDispatch* point, VARIANT_BOOL construction,
                             WorkPlane** result) override;
  HRESULT AddByLinePlaneAndAngle(IDispatch* line, IDispatch* plane, VARIANT angle,
                                 VARIANT_BOOL construction, WorkPlane** result) override;
  HRESULT AddByPlaneAndOffset(IDispatch* plane, VARIANT offset, VARIANT_BOOL construction,
                              WorkPlane** result) override;
  HRESULT AddByPointAndTangent(IDispatch* point, IDispatch* face, VARIANT_BOOL construction,
                               WorkPlane** result) override;
  HRESULT AddByLineAndTangent(IDispatch* line, IDispatch* face, Point* proximityPoint,
                              VARIANT_BOOL construction, WorkPlane** result) override;
  HRESULT AddByPlaneAndTangent(IDispatch* plane, IDispatch* face, Point* proximityPoint,
                               VARIANT_BOOL construction, WorkPlane** result) override;
  HRESULT AddByNormalToCurve(IDispatch* curve, IDispatch* point, VARIANT_BOOL construction,
                             WorkPlane** result) override;
  HRESULT AddByTwoPlanes(IDispatch* plane1, IDispatch* plane2, VARIANT_BOOL construction,
                         WorkPlane** result) override;
  HRESULT AddByTwoPlanesEx(IDispatch* plane1, IDispatch* plane2, VARIANT option,
                           VARIANT_BOOL construction, WorkPlane** result) override;
  HRESULT AddFixed(Point* origin, Vector* xAxis, Vector* yAxis, VARIANT_BOOL construction,
                   WorkPlane** result) override;
  HRESULT AddByTorusMidPlane(IDispatch* face, VARIANT_BOOL construction,
                             WorkPlane** result) override;
};
