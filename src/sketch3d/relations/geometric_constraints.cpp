#include "sketch3d/relations/geometric_constraints.h"

#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/not_yet_available.h"
#include "idl/sketch3d/lines.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// Dimensions carry the value that they measure.
bool IsGeometricConstraint(const RDxConstraint3& constraint) {
  return !constraint.GetParameter();
}

}  // namespace

HRESULT CKxGeometricConstraints3D::ListItems(Entries& constraints) {
  return ListConstraints(IsGeometricConstraint, constraints);
}

HRESULT CKxGeometricConstraints3D::WrapItem(RDxConstraint3* const& constraint,
                                            GeometricConstraint3D** result) {
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::ReadGeometry(IDispatch* argument, HRESULT unsupported,
                                                RDxGeometry3*& geometry) {
  geometry = nullptr;
  KX_REQUIRE(argument, E_INVALIDARG);
  KX_REQUIRE(KxAnswers(argument, IidOf<_IKxObjectSupport>()), unsupported);
  RSeIDed* object = KxGetInternalObject(argument);
  KX_REQUIRE(object, E_FAIL);
  geometry = KxMetaCast<RDxGeometry3>(object);
  return geometry ? S_OK : E_INVALIDARG;
}

HRESULT CKxGeometricConstraints3D::AddParallelConstraint(RDxGeometry3& entity, RDxGeometry3* target,
                                                         RDxParallelKind3 kind, REFIID iid,
                                                         void** result) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddParallelConstraint(*sketch, entity, target, kind, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, iid, result);
}

template <class Interface>
HRESULT CKxGeometricConstraints3D::AddParallelTo(RDxParallelKind3 kind, IDispatch* entity,
                                                 Interface** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity, E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry(entity, E_FAIL, geometry));
  const bool planeKind = kind == RDxParallelKind3::kXYPlane || kind == RDxParallelKind3::kYZPlane ||
                         kind == RDxParallelKind3::kXZPlane;
  KX_REQUIRE(!planeKind || !KxAnswers(entity, IidOf<SketchFixedSpline3D>()), E_INVALIDARG);
  return AddParallelConstraint(*geometry, nullptr, kind, KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::AddParallel(IDispatch* first, IDispatch* second, VARIANT_BOOL,
                                               VARIANT_BOOL, ParallelConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(first && second, E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  const bool firstIsLine = KxAnswers(first, IidOf<SketchLine3D>());
  KX_REQUIRE(firstIsLine || KxAnswers(second, IidOf<SketchLine3D>()), E_INVALIDARG);
  IDispatch* line = firstIsLine ? first : second;
  IDispatch* other = firstIsLine ? second : first;
  RDxGeometry3* entity = nullptr;
  KX_TRY(ReadGeometry(line, E_INVALIDARG, entity));
  if (KxAnswersAny<Face, Edge>(other) && !KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other)) {
    // The model keeps the geometry of 3D sketches only; faces and edges stand on bodies.
    return KxNotYetAvailable("3D sketches");
  }
  KX_REQUIRE((KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other)), E_INVALIDARG);
  RDxGeometry3* target = nullptr;
  KX_TRY(ReadGeometry(other, E_INVALIDARG, target));
  return AddParallelConstraint(*entity, target, RDxParallelKind3::kBetweenEntities,
                               KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::AddParallelToXAxis(IDispatch* entity,
                                                      ParallelToXAxisConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kXAxis, entity, result);
}

HRESULT CKxGeometricConstraints3D::AddParallelToYAxis(IDispatch* entity,
                                                      ParallelToYAxisConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kYAxis, entity, result);
}

HRESULT CKxGeometricConstraints3D::AddParallelToZAxis(IDispatch* entity,
                                                      ParallelToZAxisConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kZAxis, entity, result);
}

HRESULT CKxGeometricConstraints3D::AddParallelToXYPlane(IDispatch* entity,
                                                        ParallelToXYPlaneConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kXYPlane, entity, result);
}

HRESULT CKxGeometricConstraints3D::AddParallelToYZPlane(IDispatch* entity,
                                                        ParallelToYZPlaneConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kYZPlane, entity, result);
}

HRESULT CKxGeometricConstraints3D::AddParallelToXZPlane(IDispatch* entity,
                                                        ParallelToXZPlaneConstraint3D** result) {
  return AddParallelTo(RDxParallelKind3::kXZPlane, entity, result);
}

// The kinds below are checked as clients call them; the model records them once their classes
// are there.

HRESULT CKxGeometricConstraints3D::AddCoincident(IDispatch* first, IDispatch* second,
                                                 CoincidentConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(first && second, E_INVALIDARG);
  RDxGeometry3* one = nullptr;
  RDxGeometry3* two = nullptr;
  KX_TRY(ReadGeometry(first, E_FAIL, one));
  KX_TRY(ReadGeometry(second, E_FAIL, two));
  KX_REQUIRE(KxIsA<RDxPoint3>(one) != KxIsA<RDxPoint3>(two), E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddTangent(IDispatch*, IDispatch*, VARIANT,
                                              TangentConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddCollinear(IDispatch*, IDispatch*, VARIANT_BOOL, VARIANT_BOOL,
                                                CollinearConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddGround(IDispatch*, GroundConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddPerpendicular(IDispatch*, IDispatch*, VARIANT_BOOL,
                                                    VARIANT_BOOL,
                                                    PerpendicularConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddCustom(IDispatch*, BSTR, CustomConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddSmooth(IDispatch*, IDispatch*, VARIANT,
                                             SmoothConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddMidpoint(IDispatch*, IDispatch*,
                                               MidpointConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddEqual(IDispatch*, IDispatch*, EqualConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}

HRESULT CKxGeometricConstraints3D::AddOnFace(IDispatch*, IDispatch*, OnFaceConstraint3D** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("3D sketches");
}
