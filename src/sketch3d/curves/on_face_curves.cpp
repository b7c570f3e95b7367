#include "sketch3d/curves/on_face_curves.h"

#include <algorithm>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/name_value_map.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "geomlibx/surfaces.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/sketch/codes.h"
#include "idl/sketch3d/points.h"
#include "idl/topology.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3dsvc/curve_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// How far a point may stand off a face and still be on it.
constexpr double kOnFace = 1e-6;

bool IsOn(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    return std::abs(plane->heightOf(point)) <= kOnFace;
  }
  const ZmGeRoundSurface* round = face.RoundSurface();
  return round && round->nearestPoint(point).distanceTo(point) <= kOnFace;
}

}  // namespace

HRESULT KxReadOnFaceCurveInputs(IDispatch* inputOne, IDispatch* inputTwo,
                                KxOnFaceCurveInputs& inputs) {
  KX_TRY(KxReadModelEntities(inputOne, inputs.faces, L"inputOne"));
  return KxCollectNodes(inputTwo, inputs.points);
}

HRESULT CKxOnFaceCurves::Add(IDispatch* inputOne, IDispatch* inputTwo, OnFaceCurve** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{inputOne, L"inputOne"}, {inputTwo, L"inputTwo"}}));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetSketch3DService(service));
  KxOnFaceCurveInputs inputs;
  KX_TRY(KxReadOnFaceCurveInputs(inputOne, inputTwo, inputs));
  KX_TRY(KxRequireSeenFrom(*sketch, inputs.faces, L"inputOne"));
  RDxCurveOnSurface* curve = nullptr;
  const HRESULT made =
      service->Curves().AddOnFaceCurve(*sketch, inputs.faces, inputs.points, curve);
  return HandOutNew(made, curve, result);
}

HRESULT CKxOnFaceCurve::GetOnFaceCurve(RDxCurveOnSurface*& curve) const {
  return GetNode(curve);
}

HRESULT CKxOnFaceCurve::get_Periodic(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  return KxGetFlag(curve->IsPeriodic(), value);
}

// Any value but zero asks for a closed curve; the state that the curve is in already is no change.
HRESULT CKxOnFaceCurve::put_Periodic(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Periodic(&current));
  if ((value != VARIANT_FALSE) == (current != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxCurveOnSurface* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetService(service));
  KX_TRY(GetOnFaceCurve(curve));
  KX_REQUIRE(curve->GetInputPoints().size() > 2, E_FAIL);
  return service->Curves().ToggleOnFaceCurvePeriodic(*curve);
}

// A constraint on several of the geometries is listed once; no kind is left out.
HRESULT CKxOnFaceCurve::get_Constraints(SketchConstraints3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  KX_REQUIRE(curve->GetSketch3d(), E_FAIL);
  std::vector<RDxGeometry3*> related = curve->GetGeneratedGeometries();
  for (RDxPoint3* point : curve->GetInputPoints()) {
    related.push_back(point);
  }
  std::vector<RDxConstraint3*> constraints;
  for (const RDxGeometry3* geometry : related) {
    for (RDxConstraint3* constraint : geometry->Dependents().Items<RDxConstraint3>()) {
      if (!KxIsA<RDxCurveGenerator3, RDxFittedSpline3dConstraint>(constraint) &&
          std::ranges::count(constraints, constraint) == 0) {
        constraints.push_back(constraint);
      }
    }
  }
  return GetSketchObject().MakeConstraintsEnumerator(constraints, result);
}

HRESULT CKxOnFaceCurve::get_SketchStatus(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = kConstraintStatusUnknown;
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  const RDxSketch3d* sketch = curve->GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  const std::vector<RDxGeometry3*> made = curve->GetGeneratedGeometries();
  if (!made.empty()) {
    *value = sketch->IsGeometryDetermined(*made.front()) ? kFullyConstrained : kUnderConstrained;
  }
  return S_OK;
}

// Lays the curve onto its faces again: the same as computing it again.
HRESULT CKxOnFaceCurve::RunCommandB() {
  const HRESULT done = RunCommand();
  return FAILED(done) ? done : S_OK;
}

HRESULT CKxOnFaceCurve::Redefine(IDispatch* inputOne, IDispatch* inputTwo) {
  KX_TRY(KxRequireGiven({{inputOne, L"inputOne"}, {inputTwo, L"inputTwo"}}));
  RDxCurveOnSurface* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  KX_TRY(GetService(service));
  KxOnFaceCurveInputs inputs;
  KX_TRY(KxReadOnFaceCurveInputs(inputOne, inputTwo, inputs));
  return service->Curves().RedefineOnFaceCurve(*curve, inputs.faces, inputs.points);
}

HRESULT CKxOnFaceCurve::RunCommandA() {
  return RunCommand();
}

// Neighbouring points on one face give one entry; a face reached again gets another.
HRESULT CKxOnFaceCurve::get_Faces(NameValueMap** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  const std::vector<RDxSketchSource*> faces = curve->GetFaces();
  KX_REQUIRE(!faces.empty(), E_FAIL);
  KX_TRY(Factory()->GetObjectFactory(objects));

  CComPtr<NameValueMap> map;
  KX_TRY(KxCreate<CKxNameValueMap>(&map));
  MIxFACE last;
  LONG count = 0;
  for (const RDxPoint3* point : curve->GetInputPoints()) {
    const auto under = std::ranges::find_if(faces, [&](const RDxSketchSource* source) {
      const MIxFACE face{source->GetEntity()};
      return face && IsOn(face, point->GetPoint());
    });
    if (under == faces.end()) {
      continue;
    }
    const MIxFACE face{(*under)->GetEntity()};
    if (face == last) {
      continue;
    }
    CComPtr<IDispatch> wrapped;
    KX_TRY(objects->ObjectFromEntity(face, Occurrence(), KX_IID_AND_OUT(&wrapped)));
    CComBSTR key;
    KX_TRY(CopyToBstr(L"Face" + std::to_wstring(++count), &key));
    KX_TRY(map->Add(key, CComVariant(wrapped)));
    last = face;
  }
  return KxHandOut(map, result);
}

HRESULT CKxOnFaceCurve::get_InputPointCount(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  *value = static_cast<LONG>(curve->GetInputPoints().size());
  return S_OK;
}

HRESULT CKxOnFaceCurve::WrapPoint(RDxPoint3* point, SketchPoint3D** result) {
  KX_REQUIRE(point, E_FAIL);
  return Factory()->GetObjectFromRefInContext(point, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxOnFaceCurve::get_InputPoint(LONG index, SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  const std::vector<RDxPoint3*> points = curve->GetInputPoints();
  KX_REQUIRE(!points.empty(), E_FAIL);
  KX_TRY(KxRequirePosition(index, points.size(), L"index"));
  return WrapPoint(points[index - 1], result);
}

HRESULT CKxOnFaceCurve::get_StartSketchPoint(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  const std::vector<RDxPoint3*> points = curve->GetInputPoints();
  KX_REQUIRE(!points.empty(), E_FAIL);
  return WrapPoint(points.front(), result);
}

HRESULT CKxOnFaceCurve::get_EndSketchPoint(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  const std::vector<RDxPoint3*> points = curve->GetInputPoints();
  KX_REQUIRE(!points.empty(), E_FAIL);
  return WrapPoint(points.back(), result);
}

// The box of the curves that it made, where it is seen; both corners at the origin for none.
HRESULT CKxOnFaceCurve::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxCurveOnSurface* curve = nullptr;
  KX_TRY(GetOnFaceCurve(curve));
  ZmGeBoundBlock3d box;
  for (const RDxGeometry3* geometry : curve->GetGeneratedGeometries()) {
    if (const auto* made = KxMetaCast<RDxCurve3>(geometry)) {
      if (const std::unique_ptr<ZmGeCurve3d> shape = made->AllocZmGeCurve3d()) {
        box.add(shape->orthoBoundBlock());
      }
    }
  }
  if (box.isEmpty()) {
    box = ZmGeBoundBlock3d{ZmGePoint3d(), ZmGePoint3d()};
  } else if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    box = KxTransformBox(box, transform);
  }
  return KxMakeTransient(Factory(), box, result);
}
