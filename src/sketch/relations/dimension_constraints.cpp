#include "sketch/relations/dimension_constraints.h"

#include <algorithm>
#include <utility>

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "idl/sketch/arcs.h"
#include "idl/sketch/ellipses.h"
#include "sketch/relations/orientation.h"
#include "sketch/relations/tangency.h"

namespace {

using enum KxArgumentFault;

KxDimensionRequest Request(RDxConstraintKind2 kind, LONG type, VARIANT_BOOL driven) {
  return {.kind = kind, .driven = driven != VARIANT_FALSE, .type = type};
}

bool IsCircular(IUnknown* entity) {
  return KxAnswersAny<SketchCircle, SketchArc>(entity);
}

bool IsElliptical(IUnknown* entity) {
  return KxAnswersAny<SketchEllipse, SketchEllipticalArc>(entity);
}

}  // namespace

HRESULT CKxDimensionConstraints::Read(Arguments entities, Point2d* textPoint,
                                      KxDimensionRequest& request) {
  KX_TRY(KxRequireGiven({{textPoint, L"textPoint"}}));
  KX_TRY(ReadEntities(entities, request.entities));
  return KxExplainTransientRead(textPoint, KxReadTransient(textPoint, request.display.textPosition),
                                L"textPoint");
}

template <class Interface>
HRESULT CKxDimensionConstraints::Add(KxDimensionRequest request, Arguments entities,
                                     Point2d* textPoint, Interface** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(Read(entities, textPoint, request));
  return Create(request, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints::Create(const KxDimensionRequest& request, REFIID iid,
                                        void** result) {
  KxSketchEdit edit;
  KX_TRY(GetOwnerSketch().BeginEdit(edit));
  RDxDimension2* dimension = nullptr;
  KX_TRY(edit.service->Dimensions().AddDimension(*edit.sketch, request, dimension));
  return GetConstraintObject(*dimension, iid, result);
}

HRESULT CKxDimensionConstraints::AddOffset(IDispatch* first, IDispatch* second, Point2d* textPoint,
                                           VARIANT_BOOL linearDiametric, VARIANT_BOOL driven,
                                           OffsetDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KxDimensionRequest request = Request(Kind::kDistance, kOffsetDimConstraintObject, driven);
  KX_TRY(Read({{first, L"first"}, {second, L"second"}}, textPoint, request));
  request.linearDiametric = linearDiametric != VARIANT_FALSE;
  if (request.linearDiametric && RDxIPoint2(request.entities.back())) {
    std::ranges::reverse(request.entities);
  }
  return Create(request, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints::AddTwoPointDistance(IDispatch* first, IDispatch* second,
                                                     DistanceOrientationEnum orientation,
                                                     Point2d* textPoint, VARIANT_BOOL driven,
                                                     TwoPointDistanceDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KxDimensionRequest request =
      Request(Kind::kDistance, kTwoPointDistanceDimConstraintObject, driven);
  KX_TRY(Read({{first, L"first"}, {second, L"second"}}, textPoint, request));
  const auto row =
      std::ranges::find(kDistanceOrientations, orientation, &KxDistanceOrientation::orientation);
  if (row == std::end(kDistanceOrientations)) {
    // A sketch that is gone answers first.
    KxSketchEdit edit;
    KX_TRY(GetOwnerSketch().BeginEdit(edit));
    return KxRefuseArgument(E_UNEXPECTED, L"orientation", kUnknownCode);
  }
  request.kind = row->kind;
  return Create(request, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints::AddTwoLineAngle(IDispatch* first, IDispatch* second,
                                                 Point2d* textPoint, VARIANT_BOOL driven,
                                                 TwoLineAngleDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"}, {second, L"second"}, {textPoint, L"textPoint"}}));
  KX_REQUIRE(KxGetObjectHandle(first), KxRefuseArgument(E_FAIL, L"first", kWrongKind));
  KX_REQUIRE(KxGetObjectHandle(second), KxRefuseArgument(E_FAIL, L"second", kWrongKind));
  return Add(Request(Kind::kAngle, kTwoLineAngleDimConstraintObject, driven),
             {{first, L"first"}, {second, L"second"}}, textPoint, result);
}

HRESULT CKxDimensionConstraints::AddThreePointAngle(IDispatch* first, IDispatch* vertex,
                                                    IDispatch* third, Point2d* textPoint,
                                                    VARIANT_BOOL driven,
                                                    ThreePointAngleDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"}, {vertex, L"vertex"}, {textPoint, L"textPoint"}}));
  KX_REQUIRE(third, KxRefuseArgument(E_FAIL, L"third", kNotGiven));
  return Add(Request(Kind::kAngle3Points, kThreePointAngleDimConstraintObject, driven),
             {{first, L"first"}, {vertex, L"vertex"}, {third, L"third"}}, textPoint, result);
}

HRESULT CKxDimensionConstraints::AddDiameter(IDispatch* entity, Point2d* textPoint,
                                             VARIANT_BOOL driven, DiameterDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(IsCircular(entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"a circle or an arc"));
  return Add(Request(Kind::kDiameter, kDiameterDimConstraintObject, driven), {{entity, L"entity"}},
             textPoint, result);
}

HRESULT CKxDimensionConstraints::AddRadius(IDispatch* entity, Point2d* textPoint,
                                           VARIANT_BOOL driven, RadiusDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(IsCircular(entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"a circle or an arc"));
  return Add(Request(Kind::kRadius, kRadiusDimConstraintObject, driven), {{entity, L"entity"}},
             textPoint, result);
}

HRESULT CKxDimensionConstraints::AddArcLength(IDispatch* entity, Point2d* textPoint,
                                              VARIANT_BOOL driven,
                                              ArcLengthDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(KxAnswersAny<SketchArc>(entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"an arc"));
  return Add(Request(Kind::kArcLength, kArcLengthDimConstraintObject, driven),
             {{entity, L"entity"}}, textPoint, result);
}

HRESULT CKxDimensionConstraints::AddTangentDistance(IDispatch* first, IDispatch* second,
                                                    Point2d* nearFirst, Point2d* nearSecond,
                                                    Point2d* textPoint,
                                                    VARIANT_BOOL linearDiametric,
                                                    VARIANT_BOOL driven,
                                                    TangentDistanceDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{nearFirst, L"nearFirst"}, {nearSecond, L"nearSecond"}}));
  KxDimensionRequest request =
      Request(Kind::kDistance, kTangentDistanceDimConstraintObject, driven);
  KX_TRY(Read({{first, L"first"}, {second, L"second"}}, textPoint, request));
  request.linearDiametric = linearDiametric != VARIANT_FALSE;

  auto& points = request.tangencyPoints.emplace();
  KX_TRY(
      KxExplainTransientRead(nearFirst, KxReadTransient(nearFirst, points.front()), L"nearFirst"));
  KX_TRY(KxExplainTransientRead(nearSecond, KxReadTransient(nearSecond, points.back()),
                                L"nearSecond"));
  KX_TRY(KxComputeTangencyPoints(request.entities.front(), request.entities.back(), points));
  return Create(request, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints::AddEllipseRadius(IDispatch* entity, VARIANT_BOOL majorRadius,
                                                  Point2d* textPoint, LONGLONG tag,
                                                  VARIANT_BOOL driven,
                                                  EllipseRadiusDimConstraint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(IsElliptical(entity), KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind,
                                                    L"an ellipse or an elliptical arc"));
  const Kind kind = majorRadius ? Kind::kMajorRadius : Kind::kMinorRadius;
  KxDimensionRequest request = Request(kind, kEllipseRadiusDimConstraintObject, driven);
  request.display.tag = tag;
  return Add(std::move(request), {{entity, L"entity"}}, textPoint, result);
}

HRESULT CKxDimensionConstraints::AddOffsetSpline(IDispatch* entity, Point2d* textPoint,
                                                 VARIANT_BOOL driven,
                                                 OffsetSplineDimConstraint** result) {
  return Add(Request(Kind::kOffsetDistance, kOffsetSplineDimConstraintObject, driven),
             {{entity, L"entity"}}, textPoint, result);
}
