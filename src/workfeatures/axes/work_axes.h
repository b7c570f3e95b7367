#pragma once

#include "workfeatures/axes/work_axis.h"
#include "workfeatures/base/collection.h"

// The work axes of a part or an assembly.
class CKxWorkAxes final : public CKxWorkFeatures<WorkAxes, CKxWorkAxis> {
 public:
  using CKxWorkFeatures::CKxWorkFeatures;

  LONG TypeCode() const override { return kWorkAxesObject; }

  HRESULT AddByLine(IDispatch* line, VARIANT_BOOL construction, WorkAxis** result) override;
  HRESULT AddByTwoPlanes(IDispatch* plane1, IDispatch* plane2, VARIANT_BOOL construction,
                         WorkAxis** result) override;
  HRESULT AddByTwoPoints(IDispatch* point1, IDispatch* point2, VARIANT_BOOL construction,
                         WorkAxis** result) override;
  HRESULT AddByRevolvedFace(IDispatch* face, VARIANT_BOOL construction, WorkAxis** result) override;
  HRESULT AddByPointAndPlane(IDispatch* point, IDispatch* plane, VARIANT_BOOL construction,
                             WorkAxis** result) override;
  HRESULT AddByLineAndPlane(IDispatch* line, IDispatch* plane, VARIANT_BOOL construction,
                            WorkAxis** result) override;
  HRESULT AddFixed(Point* point, Vector* direction, VARIANT_BOOL construction,
                   WorkAxis** result) override;
  HRESULT AddByAnalyticEdge(IDispatch* edge, VARIANT_BOOL construction, WorkAxis** result) override;
  HRESULT AddByLineAndPoint(IDispatch* line, IDispatch* point, VARIANT_BOOL construction,
                            WorkAxis** result) override;
  HRESULT AddByNormalToSurface(IDispatch* surface, IDispatch* point, VARIANT_BOOL construction,
                               WorkAxis** result) override;
};
