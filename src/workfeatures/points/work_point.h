#pragma once

#include "idl/workfeatures/work_points_serve.h"
#include "workfeatures/base/input_kinds.h"
#include "workfeatures/base/work_feature.h"

inline constexpr KxWorkFeatureRules kWorkPointRules = {
    .nodeKind = RDxPoint3::Meta,
    .objectType = kWorkPointObject,
    .proxyType = kWorkPointProxyObject,
    .fixedDefinition = kFixedWorkPoint,
    .assemblyDefinition = kAssemblyWorkPoint,
    .inputs = {.lostSketchCurve = E_FAIL, .meshKind = kMeshVertexId},
    .isSharedInAssemblies = false,
};

// A work point, seen directly or through an occurrence.
class CKxWorkPoint final
    : public CKxWorkFeature<WorkPoint, WorkPointProxy, RDxPoint3, kWorkPointRules> {
 public:
  using CKxWorkFeature::CKxWorkFeature;

  HRESULT get_Point(Point** point) override;
  HRESULT get_Dependencies(ObjectCollection** result) override;
  HRESULT get_Visible(VARIANT_BOOL* value) override;
  HRESULT ApplyPointFlagOperation(VARIANT_BOOL value) override;

  HRESULT SetByThreePlanes(IDispatch* plane1, IDispatch* plane2, IDispatch* plane3) override;
  HRESULT SetByTwoLines(IDispatch* line1, IDispatch* line2) override;
  HRESULT SetByCurveAndEntity(IDispatch* curve, IDispatch* entity, VARIANT proximityPoint) override;
  HRESULT SetByPoint(IDispatch* point) override;
  HRESULT SetByMidPoint(IDispatch* edge) override;
  HRESULT SetFixed(Point* point) override;
  HRESULT SetByTorusCenterPoint(IDispatch* face) override;
  HRESULT SetBySphereCenterPoint(IDispatch* face) override;
  HRESULT SetByCentroid(IDispatch* entities) override;
};
