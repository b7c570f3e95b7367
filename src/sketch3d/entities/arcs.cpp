#include "sketch3d/entities/arcs.h"

#include <cmath>
#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/entities/lines.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

using enum KxArgumentFault;

HRESULT ReadCenter(IUnknown* input, ZmGePoint3d& position, std::wstring_view argument) {
  return KxExplainTransientRead(input, KxReadTransient(input, position, E_INVALIDARG), argument);
}

// A transient point, or a point of a 3D sketch, which is also handed back.
HRESULT ReadEnd(IUnknown* input, ZmGePoint3d& position, RDxPoint3*& point,
                std::wstring_view argument) {
  point = nullptr;
  KxSketch3dPointInput read;
  KX_TRY(
      KxReadSketch3dPoint(input, KxSketch3dPointKinds::kSketchAndTransientPoints, read, argument));
  position = read.position;
  point = read.sketchPoint;
  return S_OK;
}

HRESULT ReadVector(IUnknown* input, ZmGeVector3d& vector, std::wstring_view argument) {
  return KxExplainTransientRead(input, KxReadTransient(input, vector, E_FAIL), argument);
}

HRESULT ReadOptionalVector(const VARIANT& value, bool& given, ZmGeVector3d& vector,
                           std::wstring_view argument) {
  given = !KxIsMissing(value);
  if (!given) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, argument, kNotGiven));
  return KxExplainTransientRead(object, KxReadTransient(object.p, vector, E_FAIL), argument);
}

}  // namespace

HRESULT CKxSketchArcs3D::AddArc(const ZmGeCircArc3d& shape, RDxPoint3* start, RDxPoint3* end,
                                SketchArc3D** result) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxCircle3* arc = nullptr;
  KX_TRY(service->Entities().AddArc(*sketch, shape, start, end, arc));
  KX_REQUIRE(arc, E_INVALIDARG);
  return WrapItem(arc, result);
}

// The arc that rounds the corner of two lines, of the radius given as a number or an expression.
HRESULT CKxSketchArcs3D::AddBetweenEntities(IUnknown* entity1, IUnknown* entity2, VARIANT value,
                                            SketchArc3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity1, L"entity1"}, {entity2, L"entity2"}}));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KxSketch3dLineOptions radius;
  bool given = false;
  KX_TRY(KxReadSketch3dOptionValue(value, L"value", radius, &given));
  RDxGeometry3* entities[2] = {};
  const KxSketchArgument inputs[2] = {{entity1, L"entity1"}, {entity2, L"entity2"}};
  for (int index = 0; index < 2; ++index) {
    const KxSketchArgument& given = inputs[index];
    KX_REQUIRE(KxAnswers(given.object, IidOf<_IKxObjectSupport>()),
               KxRefuseArgument(E_FAIL, given.name, kWrongKind));
    RSeIDed* object = KxGetInternalObject(given.object);
    KX_REQUIRE(object, KxRefuseArgument(E_FAIL, given.name, kGone));
    entities[index] = KxMetaCast<RDxGeometry3>(object);
    KX_REQUIRE(entities[index], KxRefuseArgument(E_INVALIDARG, given.name, kWrongKind));
  }
  std::optional<RDxParameterInput> input;
  if (given) {
    input = radius.text.empty() ? RDxParameterInput(radius.number) : RDxParameterInput(radius.text);
  }
  RDxCircle3* arc = nullptr;
  KX_TRY(service->Entities().AddBend(*sketch, *entities[0], *entities[1], input, arc));
  KX_REQUIRE(arc, E_INVALIDARG);
  return WrapItem(arc, result);
}

HRESULT CKxSketchArcs3D::AddByCenterStartEndPoint(IUnknown* center, IUnknown* startPoint,
                                                  IUnknown* endPoint, VARIANT normal,
                                                  VARIANT_BOOL shortWay, SketchArc3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(
      KxRequireGiven({{center, L"center"}, {startPoint, L"startPoint"}, {endPoint, L"endPoint"}}));
  ZmGePoint3d middle;
  ZmGePoint3d start;
  ZmGePoint3d end;
  RDxPoint3* ignored = nullptr;
  KX_TRY(ReadCenter(center, middle, L"center"));
  KX_TRY(ReadEnd(startPoint, start, ignored, L"startPoint"));
  KX_TRY(ReadEnd(endPoint, end, ignored, L"endPoint"));
  const ZmGeVector3d toStart = start - middle;
  const ZmGeVector3d toEnd = end - middle;
  KX_REQUIRE(!toStart.isZeroLength(),
             KxRefuseArgument(E_INVALIDARG, L"startPoint", kOutOfRange, L"not at center"));
  KX_REQUIRE(!toEnd.isZeroLength(),
             KxRefuseArgument(E_INVALIDARG, L"endPoint", kOutOfRange, L"not at center"));

  ZmGeVector3d axis = toStart.cross(toEnd);
  bool given = false;
  ZmGeVector3d other;
  KX_TRY(ReadOptionalVector(normal, given, other, L"normal"));
  if (axis.isZeroLength()) {
    // Start and end on one line through the centre: the client's normal decides.
    KX_REQUIRE(given, KxRefuseArgument(E_FAIL, L"normal", kNotGiven,
                                       L"needed where start and end lie in line with center"));
    KX_REQUIRE(!other.isZeroLength() && !other.cross(toStart).isZeroLength(),
               KxRefuseArgument(E_INVALIDARG, L"normal", kOutOfRange,
                                L"not zero, and not along the line of the points"));
    axis = other;
  } else if (given) {
    // A given normal must stand across the computed one, which stays the normal.
    KX_REQUIRE(
        std::abs(other.normalized().dot(axis.normalized())) <= 1e-10,
        KxRefuseArgument(E_INVALIDARG, L"normal", kOutOfRange, L"across the plane of the points"));
  }
  const double angle = toStart.angleTo(toEnd);
  const double sweep = shortWay != VARIANT_FALSE ? angle : kFullTurn - angle;
  const double startAngle = shortWay != VARIANT_FALSE ? 0.0 : angle - kFullTurn;
  const ZmGeCircArc3d shape(middle, axis.normalized(), toStart, toStart.length(), startAngle,
                            sweep);
  return AddArc(shape, nullptr, nullptr, result);
}

HRESULT CKxSketchArcs3D::AddByCenterAxes(IUnknown* center, IUnknown* normal,
                                         IUnknown* referenceVector, double radius,
                                         double startAngle, double sweepAngle,
                                         SketchArc3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven(
      {{center, L"center"}, {normal, L"normal"}, {referenceVector, L"referenceVector"}}));
  ZmGePoint3d middle;
  ZmGeVector3d axis;
  ZmGeVector3d reference;
  KX_TRY(ReadCenter(center, middle, L"center"));
  KX_TRY(ReadVector(normal, axis, L"normal"));
  KX_TRY(ReadVector(referenceVector, reference, L"referenceVector"));
  KX_REQUIRE(!axis.isZeroLength(),
             KxRefuseArgument(E_INVALIDARG, L"normal", kOutOfRange, L"not zero"));
  KX_REQUIRE(!reference.isZeroLength(),
             KxRefuseArgument(E_INVALIDARG, L"referenceVector", kOutOfRange, L"not zero"));
  KX_REQUIRE(std::abs(axis.normalized().dot(reference.normalized())) <= 1e-10,
             KxRefuseArgument(E_INVALIDARG, L"referenceVector", kOutOfRange, L"across normal"));
  KX_REQUIRE(std::isfinite(radius), KxRefuseArgument(E_INVALIDARG, L"radius", kNotFinite));
  KX_REQUIRE(radius > 0, KxRefuseArgument(E_INVALIDARG, L"radius", kOutOfRange, L"more than zero"));
  KX_REQUIRE(ZmGeIsSize(radius), KxRefuseArgument(E_INVALIDARG, L"radius", kOutOfRange,
                                                  L"large enough to make an arc"));
  KX_REQUIRE(std::isfinite(startAngle), KxRefuseArgument(E_INVALIDARG, L"startAngle", kNotFinite));
  KX_REQUIRE(std::isfinite(sweepAngle), KxRefuseArgument(E_INVALIDARG, L"sweepAngle", kNotFinite));
  KX_REQUIRE(std::abs(sweepAngle) <= kFullTurn + ZmGeContext::gTol.equalVector(),
             KxRefuseArgument(E_INVALIDARG, L"sweepAngle", kOutOfRange, L"at most a full turn"));
  const ZmGeCircArc3d shape(middle, axis.normalized(), reference, radius, startAngle, sweepAngle);
  KX_REQUIRE(shape.sweepAng() > 0,
             KxRefuseArgument(E_INVALIDARG, L"sweepAngle", kOutOfRange, L"more than zero"));
  // What is left is an arc that reaches beyond what this modeler measures.
  KX_REQUIRE(shape.isValid(), KxRefuseArgument(E_INVALIDARG, L"radius", kOutOfRange,
                                               L"small enough for the arc about center to be "
                                               L"measured"));
  return AddArc(shape, nullptr, nullptr, result);
}

HRESULT CKxSketchArcs3D::AddByThreePoints(IUnknown* point1, IUnknown* point2, IUnknown* point3,
                                          SketchArc3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{point1, L"point1"}, {point2, L"point2"}, {point3, L"point3"}}));
  ZmGePoint3d first;
  ZmGePoint3d over;
  ZmGePoint3d last;
  RDxPoint3* start = nullptr;
  RDxPoint3* end = nullptr;
  KX_TRY(ReadEnd(point1, first, start, L"point1"));
  KX_TRY(ReadCenter(point2, over, L"point2"));
  KX_TRY(ReadEnd(point3, last, end, L"point3"));
  const std::optional<ZmGeCircArc3d> shape = ZmGeCircArc3d::through(first, over, last);
  KX_REQUIRE(shape, KxFailBecause(E_INVALIDARG, L"point1, point2 and point3 lie on one line"));
  return AddArc(*shape, start, end, result);
}
