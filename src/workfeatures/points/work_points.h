/*
 * Binds the shared work feature collection to points and declares the ways in which a client can
 * add one. The base template supplies the constructors, and each adding method takes the geometry
 * that fixes the point, a construction flag and an out parameter for the new point.
 */
#pragma once

#include "workfeatures/base/collection.h"
#include "workfeatures/points/work_point.h"

// The work points of a part or an assembly.
class CKxWorkPoints final : public CKxWorkFeatures<WorkPoints, CKxWorkPoint> {
 public:
  using CKxWorkFeatures::CKxWorkFeatures;

  LONG TypeCode() const override { return kWorkPointsObject; }

  HRESULT GetWorkPointsEnumerator(WorkPointsEnumerator** result);

  HRESULT AddByThreePlanes(IDispatch* plane1, IDispatch* plane2, IDispatch* plane3,
                           VARIANT_BOOL construction, WorkPoint** result) override;
  HRESULT AddByTwoLines(IDispatch* line1, IDispatch* line2, VARIANT_BOOL construction,
                        WorkPoint** result) override;
  // The proximity point is a VARIANT and not a typed pointer, so the compiler does not check what
  // a caller passes for it.
  HRESULT AddByCurveAndEntity(IDispatch* curve, IDispatch* entity, VARIANT proximityPoint,
                              VARIANT_BOOL construction, WorkPoint** result) override;
  HRESULT AddByPoint(IDispatch* point, VARIANT_BOOL construction, WorkPoint** result) override;
  HRESULT AddByMidPoint(IDispatch* edge, VARIANT_BOOL construction, WorkPoint** result) override;
  HRESULT AddFixed(Point* point, VARIANT_BOOL construction, WorkPoint** result) override;
  HRESULT AddByTorusCenterPoint(IDispatch* face, VARIANT_BOOL construction,
                                WorkPoint** result) override;
  HRESULT AddBySphereCenterPoint(IDispatch* face, VARIANT_BOOL construction,
                                 WorkPoint** result) override;
  HRESULT AddByCentroid(IDispatch* entities, VARIANT_BOOL construction,
                        WorkPoint** result) override;
};
