#include "sketch3d/entities/circles.h"

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "sketch/base/entity_input.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// Circles take only transient points: a point of a sketch would not stay on them.
HRESULT ReadPosition(IUnknown* input, ZmGePoint3d& position, std::wstring_view argument) {
  return KxExplainTransientRead(input, KxReadTransient(input, position, E_INVALIDARG), argument);
}

}  // namespace

template <class Operation>
HRESULT CKxSketchCircles3D::AddCircle(const Operation& operation, SketchCircle3D** result) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxCircle3* circle = nullptr;
  KX_TRY(operation(service->Entities(), *sketch, circle));
  KX_REQUIRE(circle, E_INVALIDARG);
  return WrapItem(circle, result);
}

HRESULT CKxSketchCircles3D::AddByCenterRadius(IUnknown* center, IUnknown* normal, double radius,
                                              SketchCircle3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{center, L"center"}, {normal, L"normal"}}));
  KX_TRY(KxRequireSize(radius, L"radius"));
  ZmGePoint3d position;
  ZmGeVector3d axis;
  KX_TRY(ReadPosition(center, position, L"center"));
  KX_TRY(KxExplainTransientRead(normal, KxReadDirection(normal, axis, E_FAIL), L"normal"));
  KX_REQUIRE(!axis.isZeroLength(),
             KxRefuseArgument(E_INVALIDARG, L"normal", KxArgumentFault::kOutOfRange, L"not zero"));
  return AddCircle(
      [&](IKxSketch3dEntityOperations& entities, RDxSketch3d& sketch, RDxCircle3*& circle) {
        return entities.AddCircle(sketch, position, axis, radius, circle);
      },
      result);
}

HRESULT CKxSketchCircles3D::AddByThreePoints(IUnknown* point1, IUnknown* point2, IUnknown* point3,
                                             SketchCircle3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{point1, L"point1"}, {point2, L"point2"}, {point3, L"point3"}}));
  ZmGePoint3d first;
  ZmGePoint3d second;
  ZmGePoint3d third;
  KX_TRY(ReadPosition(point1, first, L"point1"));
  KX_TRY(ReadPosition(point2, second, L"point2"));
  KX_TRY(ReadPosition(point3, third, L"point3"));
  return AddCircle(
      [&](IKxSketch3dEntityOperations& entities, RDxSketch3d& sketch, RDxCircle3*& circle) {
        return entities.AddCircleByThreePoints(sketch, first, second, third, circle);
      },
      result);
}
