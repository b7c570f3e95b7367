#pragma once

#include "idl/workfeatures/work_planes_serve.h"
#include "workfeatures/base/input_kinds.h"
#include "workfeatures/base/work_feature.h"

inline constexpr KxWorkFeatureRules kWorkPlaneRules = {
    .nodeKind = RDxPlane::Meta,
    .objectType = kWorkPlaneObject,
    .proxyType = kWorkPlaneProxyObject,
    .fixedDefinition = kFixedWorkPlane,
    .assemblyDefinition = kAssemblyWorkPlane,
    .inputs = {.lostSketchPoint = E_FAIL, .meshKind = kMeshFaceId},
    .refusesProxyFirst = false,
};

// A work plane, seen directly or through an occurrence.
class CKxWorkPlane final
    : public CKxWorkFeature<WorkPlane, WorkPlaneProxy, RDxPlane, kWorkPlaneRules> {
 public:
  using CKxWorkFeature::CKxWorkFeature;

  HRESULT get_Plane(Plane** plane) override;
  HRESULT GetPosition(Point** origin, UnitVector** xAxis, UnitVector** yAxis) override;
  HRESULT GetSize(Point** corner1, Point** corner2) override;
  HRESULT SetSize(Point* corner1, Point* corner2) override;
  HRESULT ApplyDefinitionOperation() override;
  HRESULT ApplyPlaneFlagOperation(VARIANT_BOOL value) override;

  HRESULT SetByThreePoints(IDispatch* point1, IDispatch* point2, IDispatch* point3) override;
  HRESULT SetByTwoLines(IDispatch* line1, IDispatch* line2) override;
  HRESULT SetByPlaneAndPoint(IDispatch* plane, IDispatch* point) override;
  HRESULT SetByLinePlaneAndAngle(IDispatch* line, IDispatch* plane, VARIANT angle) override;
  HRESULT SetByPlaneAndOffset(IDispatch* plane, VARIANT offset) override;
  HRESULT SetByPointAndTangent(IDispatch* point, IDispatch* face) override;
  HRESULT SetByLineAndTangent(IDispatch* line, IDispatch* face, Point* proximityPoint) override;
  HRESULT SetByPlaneAndTangent(IDispatch* plane, IDispatch* face, Point* proximityPoint) override;
  HRESULT SetByNormalToCurve(IDispatch* curve, IDispatch* point) override;
  HRESULT SetByTwoPlanes(IDispatch* plane1, IDispatch* plane2) override;
  HRESULT SetByTwoPlanesEx(IDispatch* plane1, IDispatch* plane2, VARIANT option) override;
  HRESULT SetFixed(Point* origin, Vector* xAxis, Vector* yAxis) override;
  HRESULT SetByTorusMidPlane(IDispatch* face) override;
};
