/*
 * Creates, lists and wraps the dimensions of a 3D sketch, and finds the plane for a dimension
 * between given entities. Each Add method keeps one order: clear the result, turn the arguments
 * into model geometry, settle the text position, fetch the sketch and its service, check that the
 * geometry may be used from that sketch, and let the service create the dimension. The model is
 * asked to change only in that last call, so an argument refused earlier adds nothing to the
 * sketch. The methods keep no state between calls and reach the sketch through GetOwnerSketch().
 */
#include "sketch3d/relations/dimension_constraints.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/dimension3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "geomlib/circ_arc.h"
#include "geomlib/plane.h"
#include "idl/geometry.h"
#include "idl/sketch3d/arcs.h"
#include "idl/sketch3d/circles.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "idl/sketch3d/splines.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/curves/generated_curve.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3d/relations/relation_geometry.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

// The collection of geometric constraints lists what this test turns down, so widening or
// narrowing it moves constraints from one collection to the other.
bool KxIsDimensionConstraint3(const RDxConstraint3& constraint) {
  return KxIsA<RDxDimension3>(&constraint);
}

namespace {

using enum KxArgumentFault;

// E_INVALIDARG for an object that has no way back to the model, or is no geometry in space;
// E_FAIL for one that is gone. The refusal names the argument.
HRESULT ReadGeometry(IDispatch* argument, RDxGeometry3*& geometry, std::wstring_view name) {
  geometry = nullptr;
  KX_REQUIRE(argument, KxRefuseArgument(E_INVALIDARG, name, kNotGiven));
  KX_REQUIRE(KxAnswers(argument, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_INVALIDARG, name, kWrongKind));
  RSeIDed* object = KxGetInternalObject(argument);
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, name, kGone));
  geometry = KxMetaCast<RDxGeometry3>(object);
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, name, kWrongKind));
  return S_OK;
}

// Serves as the default text position of a distance. The ends (0, 0, 0) and (10, 4, 2) give (5, 2,
// 1).
ZmGePoint3d Midpoint(const ZmGePoint3d& first, const ZmGePoint3d& second) {
  return ZmGePoint3d((first.x + second.x) * 0.5, (first.y + second.y) * 0.5,
                     (first.z + second.z) * 0.5);
}

}  // namespace

HRESULT CKxDimensionConstraints3D::ListItems(Entries& dimensions) {
  return ListConstraints(KxIsDimensionConstraint3, dimensions);
}

HRESULT CKxDimensionConstraints3D::WrapItem(RDxConstraint3* const& dimension,
                                            DimensionConstraint3D** result) {
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

// Gives the text position that the Add methods pass to the service. An omitted argument takes the
// position that the caller computed from the geometry; a given one must be a point object, and a
// bad one is refused rather than replaced by the default.
HRESULT CKxDimensionConstraints3D::ReadTextPoint(const VARIANT& textPoint,
                                                 const ZmGePoint3d& computed,
                                                 ZmGePoint3d& position) {
  if (KxIsMissing(textPoint)) {
    position = computed;
    return S_OK;
  }
  // The conversion works on a copy, so the caller's variant keeps its type, and the copy holds the
  // object for as long as it is read.
  CComVariant converted;
  KX_TRY(KxCopyArgument(textPoint, converted, L"textPoint"));
  const HRESULT changed = converted.ChangeType(VT_DISPATCH);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, L"textPoint", kWrongType, L"a point object"));
  const HRESULT read = KxReadTransient(converted.pdispVal, position, E_FAIL);
  // A variant can hold a null object pointer and still pass the conversion, so a failed read is
  // told apart here: null is reported as not given, anything else as the wrong kind.
  return SUCCEEDED(read)
             ? read
             : KxRefuseArgument(read, L"textPoint", converted.pdispVal ? kWrongKind : kNotGiven);
}

HRESULT CKxDimensionConstraints3D::AddLineLength(IDispatch* line, VARIANT textPoint,
                                                 VARIANT_BOOL driven,
                                                 LineLengthDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry(line, geometry, L"line"));
  // Checked before the service, so that no other curve reaches it or the text position.
  const auto* curve = KxMetaCast<RDxLine3>(geometry);
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"line", kWrongKind, L"a 3D line"));
  const RDxPoint3* start = curve->GetStartPoint();
  const RDxPoint3* end = curve->GetEndPoint();
  // The ends serve only the default text position, but a line without both is refused even when
  // the caller gives a position.
  KX_REQUIRE(start && end,
             KxRefuseArgument(E_FAIL, L"line", kWrongKind, L"a 3D line with two ends"));
  ZmGePoint3d position;
  KX_TRY(ReadTextPoint(textPoint, Midpoint(start->GetPoint(), end->GetPoint()), position));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  // Up to here the line has been checked for its kind alone; this ties it to the sketch that is to
  // own the dimension.
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"line"));
  RDxConstraint3* dimension = nullptr;
  // VARIANT_TRUE is -1, so the flag is compared with VARIANT_FALSE; any nonzero value makes the
  // dimension driven.
  KX_TRY(service->Constraints().AddLineLengthDimension(*sketch, *geometry, position,
                                                       driven != VARIANT_FALSE, dimension));
  // A success that delivers no constraint is turned into E_FAIL, since the next line dereferences
  // the pointer.
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

// Sorts the two arguments so that the sketch's own point comes first, then measures to a point of
// the model or to a vertex of a body. The pair goes to the service in the sorted order, which can
// differ from the caller's.
HRESULT CKxDimensionConstraints3D::AddTwoPointDistance(IDispatch* pointOne, IDispatch* pointTwo,
                                                       VARIANT textPoint, VARIANT_BOOL driven,
                                                       TwoPointDistanceDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{pointOne, L"pointOne"}, {pointTwo, L"pointTwo"}}));
  // Only pointOne is tested. With a vertex as pointOne and a sketch point as pointTwo the two are
  // swapped; with two sketch points the order stays. If neither is a sketch point they are swapped
  // as well, and the checks below decide.
  const bool inOrder = KxAnswers(pointOne, IidOf<SketchPoint3D>());
  IDispatch* first = inOrder ? pointOne : pointTwo;
  IDispatch* second = inOrder ? pointTwo : pointOne;
  // The names travel with the objects, so a refusal names the argument as the caller passed it,
  // whichever way the two were sorted.
  const std::wstring_view firstName = inOrder ? L"pointOne" : L"pointTwo";
  const std::wstring_view secondName = inOrder ? L"pointTwo" : L"pointOne";
  // A vertex, or anything else that is no point, goes first nowhere.
  KX_REQUIRE((KxAnswersAny<SketchPoint3D, WorkPoint>(first)),
             KxRefuseArgument(E_INVALIDARG, firstName, kWrongKind, L"a 3D point or a work point"));
  const bool toPoint = KxAnswersAny<SketchPoint3D, WorkPoint>(second);
  KX_REQUIRE(toPoint || KxAnswers(second, IidOf<Vertex>()),
             KxRefuseArgument(E_INVALIDARG, secondName, kWrongKind,
                              L"a 3D point, a work point or a vertex"));
  RDxGeometry3* one = nullptr;
  KX_TRY(ReadGeometry(first, one, firstName));
  KX_REQUIRE(KxAnswers(second, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_INVALIDARG, secondName, kWrongKind));
  const auto* firstPoint = KxMetaCast<RDxPoint3>(one);
  KX_REQUIRE(firstPoint, KxRefuseArgument(E_INVALIDARG, firstName, kWrongKind));
  // The other end: a point of the model, or a vertex of a body.
  RDxGeometry3* two = nullptr;
  // Either `two` or `vertex` gets filled, as toPoint decides, so the later branches on toPoint
  // must each keep to their own one.
  FBxPathedObject vertex;
  KxSketch3dPointInput other;
  if (toPoint) {
    KX_TRY(ReadGeometry(second, two, secondName));
    const auto* secondPoint = KxMetaCast<RDxPoint3>(two);
    KX_REQUIRE(secondPoint, KxRefuseArgument(E_INVALIDARG, secondName, kWrongKind));
    other.position = secondPoint->GetPoint();
  } else {
    // The service takes the vertex as a path, while its position is read only to place the text.
    KX_TRY(KxRequirePathedObject(second, vertex));
    KX_TRY(KxReadSketch3dPoint(second, KxSketch3dPointKinds::kModelPoints, other, secondName));
  }
  ZmGePoint3d position;
  KX_TRY(ReadTextPoint(textPoint, Midpoint(firstPoint->GetPoint(), other.position), position));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KX_TRY(KxRequireEntityOf(*sketch, *one, firstName));
  if (toPoint) {
    KX_TRY(KxRequireEntityOrWorkFeatureOf(*sketch, *two, KxIsWorkPoint3, secondName,
                                          L"a work point of this part"));
    // One point given twice passes the checks before this. A vertex is not compared with the first
    // point, but has to be seen from the sketch instead.
    KX_TRY(KxRequireDistinct({*one, firstName}, {*two, secondName}));
  } else {
    KX_TRY(KxRequireSeenFrom(*sketch, vertex, secondName));
  }
  IKxSketch3dConstraintOperations& operations = service->Constraints();
  RDxConstraint3* dimension = nullptr;
  if (toPoint) {
    KX_TRY(operations.AddTwoPointDistanceDimension(*sketch, *one, *two, position,
                                                   driven != VARIANT_FALSE, dimension));
  } else {
    KX_TRY(operations.AddPointAndVertexDistanceDimension(*sketch, *one, vertex, position,
                                                         driven != VARIANT_FALSE, dimension));
  }
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints3D::AddTwoLineAngle(IDispatch* lineOne, IDispatch* lineTwo,
                                                   VARIANT textPoint, VARIANT_BOOL driven,
                                                   TwoLineAngleDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{lineOne, L"lineOne"}, {lineTwo, L"lineTwo"}}));
  RDxGeometry3* one = nullptr;
  RDxGeometry3* two = nullptr;
  KX_TRY(ReadGeometry(lineOne, one, L"lineOne"));
  KX_TRY(ReadGeometry(lineTwo, two, L"lineTwo"));
  // Checked before the service, so that no other curve reaches it or the text position.
  const auto* first = KxMetaCast<RDxLine3>(one);
  const auto* second = KxMetaCast<RDxLine3>(two);
  KX_REQUIRE(first, KxRefuseArgument(E_INVALIDARG, L"lineOne", kWrongKind, L"a 3D line"));
  KX_REQUIRE(second, KxRefuseArgument(E_INVALIDARG, L"lineTwo", kWrongKind, L"a 3D line"));
  // The average of the four end points is the default text position. Lines from (0, 0, 0) to (4,
  // 0, 0) and from (0, 0, 0) to (0, 4, 0) add up to (4, 4, 0), which a quarter turns into (1, 1,
  // 0).
  ZmGePoint3d sum;
  for (const RDxLine3* line : {first, second}) {
    for (const RDxPoint3* end : {line->GetStartPoint(), line->GetEndPoint()}) {
      KX_REQUIRE(end, E_FAIL);
      sum.x += end->GetPoint().x;
      sum.y += end->GetPoint().y;
      sum.z += end->GetPoint().z;
    }
  }
  ZmGePoint3d position;
  KX_TRY(ReadTextPoint(textPoint, ZmGePoint3d(sum.x * 0.25, sum.y * 0.25, sum.z * 0.25), position));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KX_TRY(KxRequireEntityOf(*sketch, *one, L"lineOne"));
  KX_TRY(KxRequireEntityOf(*sketch, *two, L"lineTwo"));
  // One line given twice passes the earlier checks, so it is refused here.
  KX_TRY(KxRequireDistinct({*one, L"lineOne"}, {*two, L"lineTwo"}));
  RDxConstraint3* dimension = nullptr;
  KX_TRY(service->Constraints().AddTwoLineAngleDimension(*sketch, *one, *two, position,
                                                         driven != VARIANT_FALSE, dimension));
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

// Measures to a work plane or to a flat face, by two routes. They differ in what the service
// receives: a work plane goes as model geometry, a face as a path. Both place the default text
// halfway between the point and its foot on the plane.
HRESULT CKxDimensionConstraints3D::AddPointAndPlaneDistance(
    IDispatch* point, IDispatch* plane, VARIANT textPoint, VARIANT_BOOL driven,
    PointAndPlaneDistanceDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{point, L"point"}, {plane, L"plane"}}));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry(point, geometry, L"point"));
  KX_REQUIRE(KxAnswers(plane, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_INVALIDARG, L"plane", kWrongKind));
  // Anything that is not a work plane is tried as a planar face, so it is KxReadPlanarFace that
  // accepts or refuses it.
  if (!KxAnswers(plane, IidOf<WorkPlane>())) {
    FBxPathedObject face;
    ZmGePlane facePlane;
    KX_TRY(KxReadPlanarFace(plane, face, facePlane, L"plane"));
    const auto* position = KxMetaCast<RDxPoint3>(geometry);
    KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"point", kWrongKind, L"a point"));
    ZmGePoint3d text;
    // With the plane z = 0 and the point (2, 3, 8) the foot is (2, 3, 0) and the text goes to (2,
    // 3, 4). The foot lies on the face's plane and may fall outside the bounds of the face itself.
    KX_TRY(ReadTextPoint(
        textPoint, Midpoint(position->GetPoint(), facePlane.nearestPoint(position->GetPoint())),
        text));
    RDxSketch3d* sketch = nullptr;
    IKxSketch3dService* service = nullptr;
    KX_TRY(GetOwnerSketch().GetSketch(sketch));
    KX_TRY(GetOwnerSketch().GetSketch3DService(service));
    KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"point"));
    KX_TRY(KxRequireSeenFrom(*sketch, face, L"plane"));
    RDxConstraint3* dimension = nullptr;
    KX_TRY(service->Constraints().AddPointAndFaceDistanceDimension(
        *sketch, *geometry, face, text, driven != VARIANT_FALSE, dimension));
    KX_REQUIRE(dimension, E_FAIL);
    return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
  }
  RDxGeometry3* target = nullptr;
  KX_TRY(ReadGeometry(plane, target, L"plane"));
  // Checked before the service, so that no other entity reaches it or the text position.
  const auto* position = KxMetaCast<RDxPoint3>(geometry);
  const auto* workPlane = KxMetaCast<RDxPlane>(target);
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"point", kWrongKind, L"a point"));
  KX_REQUIRE(workPlane, KxRefuseArgument(E_INVALIDARG, L"plane", kWrongKind));
  const ZmGePoint3d foot = workPlane->GetPlane().nearestPoint(position->GetPoint());
  ZmGePoint3d text;
  KX_TRY(ReadTextPoint(textPoint, Midpoint(position->GetPoint(), foot), text));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"point"));
  KX_TRY(KxRequireWorkPlaneOf(*sketch, *target, L"plane", L"a work plane of this part"));
  RDxConstraint3* dimension = nullptr;
  KX_TRY(service->Constraints().AddPointAndPlaneDistanceDimension(
      *sketch, *geometry, *target, text, driven != VARIANT_FALSE, dimension));
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

namespace {

// The span of a line that an item stands for, by its end points.
HRESULT ReadLineSpan(IUnknown* item, const RDxGeometry3*& line, KxSketch3dSpan& span) {
  // The interface is tested before the model object, so that another kind of item is E_INVALIDARG
  // while a line that is gone is E_FAIL.
  KX_REQUIRE(KxAnswers(item, IidOf<SketchLine3D>()),
             KxRefuseArgument(E_INVALIDARG, L"entities", kWrongKind, L"3D sketch lines"));
  line = KxMetaCast<RDxLine3>(KxGetInternalObject(item));
  const auto* curve = KxMetaCast<RDxCurve3>(line);
  KX_REQUIRE(curve && curve->GetStartPoint() && curve->GetEndPoint(),
             KxRefuseArgument(E_FAIL, L"entities", kGone));
  span = {curve->GetStartPoint()->GetPoint(), curve->GetEndPoint()->GetPoint()};
  return S_OK;
}

// Where the partner of a point puts the other end of what is measured.
HRESULT ReadPartnerPosition(IUnknown* partner, const ZmGePoint3d& point, ZmGePoint3d& position) {
  // A plane or a face is replaced by the foot of the point on it, so that the caller ends up with
  // two points in either case. For the plane z = 0, the point (1, 1, 5) gives (1, 1, 0).
  if (KxAnswers(partner, IidOf<WorkPlane>())) {
    const auto* plane = KxMetaCast<RDxPlane>(KxGetInternalObject(partner));
    KX_REQUIRE(plane, E_FAIL);
    position = plane->GetPlane().nearestPoint(point);
    return S_OK;
  }
  if (KxAnswers(partner, IidOf<Face>())) {
    FBxPathedObject face;
    ZmGePlane plane;
    KX_TRY(KxReadPlanarFace(partner, face, plane, {}));
    position = plane.nearestPoint(point);
    return S_OK;
  }
  KX_REQUIRE((KxAnswersAny<SketchPoint3D, WorkPoint, Vertex>(partner)), E_INVALIDARG);
  KxSketch3dPointInput input;
  KX_TRY(KxReadSketch3dPoint(partner, KxSketch3dPointKinds::kModelPoints, input, {}));
  position = input.position;
  return S_OK;
}

}  // namespace

// Reads at most the first two items of the collection and ignores the rest. A line may stand alone
// or with a second line; otherwise the pair must hold a 3D sketch point, in either place. Nothing
// is added to the sketch: the plane found is handed out as a transient object.
HRESULT CKxDimensionConstraints3D::FindPlaneForEntities(IUnknown* entities, Plane** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entities, KxRefuseArgument(E_INVALIDARG, L"entities", kNotGiven));
  const CComQIPtr<IEnumUnknown> items(entities);
  KX_REQUIRE(items, KxRefuseArgument(E_FAIL, L"entities", kWrongKind, L"a collection of entities"));
  // The caller's enumerator may already have been moved, so it is sent back to the first item.
  KX_TRY(items->Reset());
  CComPtr<IUnknown> first;
  KX_TRY(items->Next(1, &first, nullptr));
  KX_REQUIRE(KxAnswers(first, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_INVALIDARG, L"entities", kWrongKind, L"sketch entities"));
  CComPtr<IUnknown> second;
  // The outcome is kept and not returned at once, because a single line is enough; only the point
  // branch insists on a second item.
  const HRESULT next = items->Next(1, &second, nullptr);

  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  ZmGePlane plane;
  if (KxAnswers(first, IidOf<SketchLine3D>())) {
    const RDxGeometry3* line = nullptr;
    KxSketch3dSpan span;
    KX_TRY(ReadLineSpan(first, line, span));
    std::optional<KxSketch3dSpan> other;
    if (next == S_OK && second) {
      const RDxGeometry3* otherLine = nullptr;
      KX_TRY(ReadLineSpan(second, otherLine, other.emplace()));
      KX_REQUIRE(otherLine->Database() == line->Database(),
                 KxRefuseArgument(E_INVALIDARG, L"entities", kOtherDocument));
    }
    KX_TRY(service->Constraints().FindDimensionPlane(span, other, plane));
    return KxMakeTransient(Factory(), plane, result);
  }
  // Next reports the end of a collection with S_FALSE, which is a success code, so a missing
  // second item is caught by the pointer test that follows.
  KX_TRY(next);
  KX_REQUIRE(second, E_INVALIDARG);
  // A point and a plane may come in either order; with two points the first stays the point and
  // the second is the partner.
  const bool firstIsPoint = KxAnswers(first, IidOf<SketchPoint3D>());
  IUnknown* point = firstIsPoint ? first.p : second.p;
  IUnknown* partner = firstIsPoint ? second.p : first.p;
  KX_REQUIRE(KxAnswers(point, IidOf<SketchPoint3D>()), E_INVALIDARG);
  KX_REQUIRE(KxAnswers(partner, IidOf<_IKxObjectSupport>()), E_INVALIDARG);
  const RSeIDed* pointNode = KxGetInternalObject(point);
  const RSeIDed* partnerNode = KxGetInternalObject(partner);
  KX_REQUIRE(pointNode && partnerNode, E_FAIL);
  KX_REQUIRE(pointNode->Database() == partnerNode->Database(), E_INVALIDARG);
  const auto* sketchPoint = KxMetaCast<RDxPoint3>(pointNode);
  KX_REQUIRE(sketchPoint, E_INVALIDARG);
  ZmGePoint3d position;
  KX_TRY(ReadPartnerPosition(partner, sketchPoint->GetPoint(), position));
  // The way from the point to its partner is passed as a span, like that of a single line, so the
  // second span stays empty.
  KX_TRY(service->Constraints().FindDimensionPlane({sketchPoint->GetPoint(), position},
                                                   std::nullopt, plane));
  return KxMakeTransient(Factory(), plane, result);
}

HRESULT CKxDimensionConstraints3D::AddRadius(IDispatch* entity, VARIANT textPoint,
                                             VARIANT_BOOL driven, RadiusDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}}));
  KX_REQUIRE((KxAnswersAny<SketchArc3D, SketchCircle3D>(entity)),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"a 3D arc or circle"));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry(entity, geometry, L"entity"));
  const auto* curve = KxMetaCast<RDxCurve3>(geometry);
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"a 3D arc or circle"));
  // The curve hands out a shape that this pointer owns. Its kind is checked before the cast below,
  // which would be undefined for another kind of shape.
  const std::unique_ptr<ZmGeCurve3d> shape = curve->AllocZmGeCurve3d();
  KX_REQUIRE(shape && shape->isKindOf(ZmGeEntityKind::kCircArc3d), E_FAIL);
  ZmGePoint3d position;
  KX_TRY(ReadTextPoint(textPoint, static_cast<const ZmGeCircArc3d&>(*shape).center(), position));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
  RDxConstraint3* dimension = nullptr;
  KX_TRY(service->Constraints().AddRadiusDimension(*sketch, *geometry, position,
                                                   driven != VARIANT_FALSE, dimension));
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}

HRESULT CKxDimensionConstraints3D::AddSplineLength(IDispatch* spline, VARIANT textPoint,
                                                   VARIANT_BOOL driven,
                                                   SplineLengthDimConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{spline, L"spline"}}));
  KX_REQUIRE(KxAnswers(spline, IidOf<SketchSpline3D>()),
             KxRefuseArgument(E_INVALIDARG, L"spline", kWrongKind, L"a 3D spline"));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry(spline, geometry, L"spline"));
  // A reference spline has no fit points to be measured along.
  const auto* curve = KxMetaCast<RDxSpline3>(geometry);
  // The spline must be held by a fit constraint, and be neither fixed nor a control polygon
  // spline.
  KX_REQUIRE(curve && curve->GetFittedSplineConstraint() && !curve->IsFixed() &&
                 !curve->IsControlPolygonSpline(),
             KxRefuseArgument(E_INVALIDARG, L"spline", kWrongKind, L"a spline through fit points"));
  const RDxPoint3* start = curve->GetStartPoint();
  KX_REQUIRE(start, E_FAIL);
  ZmGePoint3d position;
  // The default is the start of the spline and not its middle, so the end point is not asked for.
  KX_TRY(ReadTextPoint(textPoint, start->GetPoint(), position));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"spline"));
  RDxConstraint3* dimension = nullptr;
  KX_TRY(service->Constraints().AddSplineLengthDimension(*sketch, *geometry, position,
                                                         driven != VARIANT_FALSE, dimension));
  KX_REQUIRE(dimension, E_FAIL);
  return GetConstraintObject(*dimension, KX_IID_AND_OUT(result));
}
