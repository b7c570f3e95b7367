#pragma once

#include "idl/workfeatures/work_axes_serve.h"
#include "workfeatures/base/input_kinds.h"
#include "workfeatures/base/work_feature.h"

inline constexpr KxWorkFeatureRules kWorkAxisRules = {
    .nodeKind = RDxLine3::Meta,
    .objectType = kWorkAxisObject,
    .proxyType = kWorkAxisProxyObject,
    .fixedDefinition = kFixedWorkAxis,
    .assemblyDefinition = kAssemblyWorkAxis,
    .inputs = {.otherKind = E_FAIL, .meshKind = kMeshEdgeId},
    .clearsResults = true,
};

// A work axis, seen directly or through an occurrence.
class CKxWorkAxis final : public CKxWorkFeature<WorkAxis, WorkAxisProxy, RDxLine3, kWorkAxisRules> {
 public:
  using CKxWorkFeature::CKxWorkFeature;

  HRESULT get_Line(Line** line) override;
  HRESULT GetEndPoints(Point** point1, Point** point2) override;
  HRESULT SetEndPoints(Point* point1, Point* point2) override;
  HRESULT ApplyAxisFlagOperation(VARIANT_BOOL value) override;

  HRESULT SetByLine(IDispatch* line) override;
  HRESULT SetByTwoPlanes(IDispatch* plane1, IDispatch* plane2) override;
  HRESULT SetByTwoPoints(IDispatch* point1, IDispatch* point2) override;
  HRESULT SetByRevolvedFace(IDispatch* face) override;
  HRESULT SetByLineAndPlane(IDispatch* line, IDispatch* plane) override;
  HRESULT SetFixed(Point* point, Vector* direction) override;
  HRESULT SetByAnalyticEdge(IDispatch* edge) override;
  HRESULT SetByLineAndPoint(IDispatch* line, IDispatch* point) override;
  HRESULT SetByNormalToSurface(IDispatch* surface, IDispatch* point) override;
};
