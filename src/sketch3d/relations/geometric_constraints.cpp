/*
 * Creates, lists and wraps the constraints of a 3D sketch that are not dimensions. The public
 * methods sort out the kinds of their arguments and mostly hand over to a few private paths:
 * AddPair for two pieces of model geometry, AddTouching for curves that share an end,
 * AddLineAndFace and AddEdgeRelation for faces and edges of bodies, AddParallelTo for the
 * directions of axes and planes. Model geometry is read with ReadGeometry and checked against the
 * sketch before the service is asked to create anything. The order of the checks decides which
 * HRESULT a caller gets when several things are wrong, and it differs between the paths.
 */
#include "sketch3d/relations/geometric_constraints.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "idl/sketch3d/lines.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "paramcore/browser_util.h"
#include "sketch3d/curves/generated_curve.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3d/relations/dimension_constraints.h"
#include "sketch3d/relations/relation_geometry.h"
#include "sketch3dsvc/constraint_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

using enum KxArgumentFault;

// The argument that is a 3D line, and the other: E_INVALIDARG unless one of them is a line.
HRESULT SplitLineAndOther(IUnknown* first, IUnknown* second, KxSketchArgument& line,
                          KxSketchArgument& other) {
  // If both are lines, the first counts as the line and the second as the other. For a work axis
  // and a line, in that order, `line` is the second argument and `other` the first. Each keeps its
  // own name, so later refusals point at the right argument.
  const bool firstIsLine = KxAnswers(first, IidOf<SketchLine3D>());
  KX_REQUIRE(
      firstIsLine || KxAnswers(second, IidOf<SketchLine3D>()),
      KxRefuseArgument(E_INVALIDARG, L"first", kWrongKind, L"a 3D line, unless second is one"));
  line = firstIsLine ? KxSketchArgument{first, L"first"} : KxSketchArgument{second, L"second"};
  other = firstIsLine ? KxSketchArgument{second, L"second"} : KxSketchArgument{first, L"first"};
  return S_OK;
}

// A line of the sketch, and what it is held parallel or perpendicular to: another line of the
// sketch, or a work axis or plane of its part.
HRESULT RequireLineAndTarget(const RDxSketch3d& sketch, KxRelationInput3 line,
                             KxRelationInput3 target) {
  // The line must be the sketch's own; only the target may be a work feature. Callers therefore
  // have to put the line first.
  KX_TRY(KxRequireEntityOf(sketch, line));
  KX_REQUIRE(KxIsA<RDxLine3>(&line.geometry),
             KxRefuseArgument(E_INVALIDARG, line.name, kWrongKind, L"a 3D line"));
  KX_TRY(KxRequireEntityOrWorkFeatureOf(sketch, target.geometry, KxIsWorkLineOrPlane3, target.name,
                                        L"a work axis or plane of this part"));
  KX_REQUIRE(KxIsA<RDxLine3>(&target.geometry) || KxIsA<RDxPlane>(&target.geometry),
             KxRefuseArgument(E_INVALIDARG, target.name, kWrongKind, L"a line or a plane"));
  return KxRequireDistinct(line, target);
}

// The exact complement of the test for dimensions, so a constraint passes the filter of one of the
// two collections and never of both.
bool IsGeometricConstraint(const RDxConstraint3& constraint) {
  return !KxIsDimensionConstraint3(constraint);
}

}  // namespace

HRESULT CKxGeometricConstraints3D::ListItems(Entries& constraints) {
  return ListConstraints(IsGeometricConstraint, constraints);
}

HRESULT CKxGeometricConstraints3D::WrapItem(RDxConstraint3* const& constraint,
                                            GeometricConstraint3D** result) {
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

// The caller chooses the code for an object with no way back to the model, as the methods differ
// in that: AddEqual answers E_FAIL and AddCollinear E_INVALIDARG. The other refusals do not depend
// on the caller.
HRESULT CKxGeometricConstraints3D::ReadGeometry(KxSketchArgument argument, HRESULT unsupported,
                                                RDxGeometry3*& geometry) {
  geometry = nullptr;
  KX_REQUIRE(argument.object, KxRefuseArgument(E_INVALIDARG, argument.name, kNotGiven));
  KX_REQUIRE(KxAnswers(argument.object, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(unsupported, argument.name, kWrongKind));
  RSeIDed* object = KxGetInternalObject(argument.object);
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, argument.name, kGone));
  geometry = KxMetaCast<RDxGeometry3>(object);
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, argument.name, kWrongKind));
  return S_OK;
}

// The shared last step of AddParallel and AddParallelTo. It does not check the geometry itself, so
// entity and target must already have been checked against the sketch. The target is null for the
// kinds that name an axis or a plane, and set for kBetweenEntities.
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

// Serves the six methods for a given axis or plane. An axis takes only a line, while a plane takes
// any 3D curve but an ellipse or a fixed spline: an arc is refused for kXAxis and passes for
// kXYPlane.
template <class Interface>
HRESULT CKxGeometricConstraints3D::AddParallelTo(RDxParallelKind3 kind, IDispatch* entity,
                                                 Interface** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}}));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry({entity, L"entity"}, E_FAIL, geometry));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
  // False for the three axes, where the line test below already shuts out ellipses and splines.
  const bool planeKind = kind == RDxParallelKind3::kXYPlane || kind == RDxParallelKind3::kYZPlane ||
                         kind == RDxParallelKind3::kXZPlane;
  // An ellipse or a fixed spline keeps its own plane.
  KX_REQUIRE(!planeKind || (!KxIsA<RDxEllipse3>(geometry) &&
                            !KxAnswers(entity, IidOf<SketchFixedSpline3D>())),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind,
                              L"not an ellipse or a fixed spline, which keep their own plane"));
  KX_REQUIRE(planeKind ? KxIsA<RDxCurve3>(geometry) : KxIsA<RDxLine3>(geometry),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind,
                              planeKind ? L"a 3D curve" : L"a 3D line"));
  return AddParallelConstraint(*geometry, nullptr, kind, KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::AddParallel(IDispatch* first, IDispatch* second, VARIANT_BOOL,
                                               VARIANT_BOOL, ParallelConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"}, {second, L"second"}}));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KxSketchArgument line{};
  KxSketchArgument other{};
  KX_TRY(SplitLineAndOther(first, second, line, other));
  RDxGeometry3* entity = nullptr;
  KX_TRY(ReadGeometry(line, E_INVALIDARG, entity));
  // A face or an edge belongs to a body and goes to the service as a path, not as model geometry,
  // so each leaves here by its own route before the second argument is read.
  if (KxAnswers(other.object, IidOf<Face>())) {
    return AddLineAndFace({*entity, line.name}, other, false, KX_IID_AND_OUT(result));
  }
  // An object that answers both Edge and one of the sketch or work interfaces is taken as the
  // latter and goes on to ReadGeometry.
  if (KxAnswers(other.object, IidOf<Edge>()) &&
      !KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other.object)) {
    return AddEdgeRelation({*entity, line.name}, other, KxSketch3dEdgeRelation::kParallel,
                           KX_IID_AND_OUT(result));
  }
  KX_REQUIRE((KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other.object)),
             KxRefuseArgument(E_INVALIDARG, other.name, kWrongKind,
                              L"a line, a work axis or plane, a face or an edge"));
  RDxGeometry3* target = nullptr;
  KX_TRY(ReadGeometry(other, E_INVALIDARG, target));
  KX_TRY(RequireLineAndTarget(*sketch, {*entity, line.name}, {*target, other.name}));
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

// Point and curve may come in either order; AddPair refuses two points or two curves.
HRESULT CKxGeometricConstraints3D::AddCoincident(IDispatch* first, IDispatch* second,
                                                 CoincidentConstraint3D** result) {
  return AddPair({first, L"first"}, {second, L"second"}, E_FAIL, Pair::kCoincident, result);
}

// Whatever the parameter names say, the point may also be given as `curve` and the line as
// `point`, since RequirePair sorts them by kind.
HRESULT CKxGeometricConstraints3D::AddMidpoint(IDispatch* point, IDispatch* curve,
                                               MidpointConstraint3D** result) {
  return AddPair({point, L"point"}, {curve, L"curve"}, E_FAIL, Pair::kMidpoint, result);
}

HRESULT CKxGeometricConstraints3D::AddCollinear(IDispatch* first, IDispatch* second, VARIANT_BOOL,
                                                VARIANT_BOOL, CollinearConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"}, {second, L"second"}}));
  const bool firstIsLine = KxAnswers(first, IidOf<SketchLine3D>());
  const bool secondIsLine = KxAnswers(second, IidOf<SketchLine3D>());
  // Two lines pass, and so do a line and a work axis in either order. Two work axes are refused at
  // `first`, so at least one line of a sketch takes part; a line followed by anything else is
  // refused at `second`.
  KX_REQUIRE(firstIsLine || (secondIsLine && KxAnswers(first, IidOf<WorkAxis>())),
             KxRefuseArgument(E_INVALIDARG, L"first", kWrongKind, L"a 3D line or a work axis"));
  KX_REQUIRE(secondIsLine || KxAnswers(second, IidOf<WorkAxis>()),
             KxRefuseArgument(E_INVALIDARG, L"second", kWrongKind, L"a 3D line or a work axis"));
  return AddPair({first, L"first"}, {second, L"second"}, E_INVALIDARG, Pair::kCollinear, result);
}

HRESULT CKxGeometricConstraints3D::AddEqual(IDispatch* first, IDispatch* second,
                                            EqualConstraint3D** result) {
  return AddPair({first, L"first"}, {second, L"second"}, E_FAIL, Pair::kEqual, result);
}

HRESULT CKxGeometricConstraints3D::AddPerpendicular(IDispatch* first, IDispatch* second,
                                                    VARIANT_BOOL, VARIANT_BOOL,
                                                    PerpendicularConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{first, L"first"}, {second, L"second"}}));
  KxSketchArgument line{};
  KxSketchArgument other{};
  // The sorting matters beyond the branches below: AddPair passes the pair on to
  // RequireLineAndTarget, which demands the line first.
  KX_TRY(SplitLineAndOther(first, second, line, other));
  if (KxAnswers(other.object, IidOf<Face>())) {
    // The line is read only in the branches for bodies, because AddPair reads both arguments
    // itself.
    RDxGeometry3* entity = nullptr;
    KX_TRY(ReadGeometry(line, E_INVALIDARG, entity));
    return AddLineAndFace({*entity, line.name}, other, true, KX_IID_AND_OUT(result));
  }
  if (KxAnswers(other.object, IidOf<Edge>()) &&
      !KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other.object)) {
    RDxGeometry3* entity = nullptr;
    KX_TRY(ReadGeometry(line, E_INVALIDARG, entity));
    return AddEdgeRelation({*entity, line.name}, other, KxSketch3dEdgeRelation::kPerpendicular,
                           KX_IID_AND_OUT(result));
  }
  KX_REQUIRE((KxAnswersAny<SketchLine3D, WorkAxis, WorkPlane>(other.object)),
             KxRefuseArgument(E_INVALIDARG, other.name, kWrongKind,
                              L"a line, a work axis or plane, a face or an edge"));
  return AddPair(line, other, E_INVALIDARG, Pair::kPerpendicular, result);
}

// Applies the rules that need the sketch: who owns each entity, where a work feature may stand in
// for one, and whether the two must differ. AddPair calls it after both arguments are read and
// before the service is fetched.
HRESULT CKxGeometricConstraints3D::RequirePair(const RDxSketch3d& sketch, Pair pair,
                                               KxRelationInput3 first, KxRelationInput3 second) {
  switch (pair) {
    case Pair::kCoincident:
    case Pair::kMidpoint: {
      const bool firstIsPoint = KxIsA<RDxPoint3>(&first.geometry);
      // The two tests differ only when exactly one argument is a point. A point and a line pass;
      // two points or two lines are refused, naming the second argument.
      KX_REQUIRE(firstIsPoint != KxIsA<RDxPoint3>(&second.geometry),
                 KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind,
                                  firstIsPoint ? L"a curve" : L"a point"));
      const KxRelationInput3 point = firstIsPoint ? first : second;
      const KxRelationInput3 other = firstIsPoint ? second : first;
      KX_TRY(KxRequireEntityOf(sketch, point));
      // A coincident point may be held to a work axis or plane, and the service gets any other
      // entity of the sketch too. A midpoint needs a line of the sketch itself, so it goes on to
      // the stricter checks.
      if (pair == Pair::kCoincident) {
        return KxRequireEntityOrWorkFeatureOf(sketch, other.geometry, KxIsWorkLineOrPlane3,
                                              other.name, L"a work axis or plane of this part");
      }
      KX_TRY(KxRequireEntityOf(sketch, other));
      KX_REQUIRE(KxIsA<RDxLine3>(&other.geometry),
                 KxRefuseArgument(E_INVALIDARG, other.name, kWrongKind, L"a 3D line"));
      return S_OK;
    }
    case Pair::kCollinear: {
      // The owner decides here and not the class, because a work axis is an RDxLine3 too. If
      // `first` is the axis, the roles are swapped; if neither belongs to the sketch, `second` is
      // checked as the line and refused.
      const bool firstIsLine = first.geometry.GetSketch3d() == &sketch;
      const KxRelationInput3 line = firstIsLine ? first : second;
      const KxRelationInput3 other = firstIsLine ? second : first;
      KX_TRY(KxRequireEntityOf(sketch, line));
      KX_TRY(KxRequireEntityOrWorkFeatureOf(sketch, other.geometry, KxIsWorkLine3, other.name,
                                            L"a work axis of this part"));
      KX_REQUIRE(KxIsA<RDxLine3>(&line.geometry) && KxIsA<RDxLine3>(&other.geometry),
                 KxRefuseArgument(E_INVALIDARG, other.name, kWrongKind, L"a line"));
      return KxRequireDistinct(first, second);
    }
    case Pair::kEqual:
      KX_TRY(KxRequireEntityOf(sketch, first));
      KX_TRY(KxRequireEntityOf(sketch, second));
      return KxRequireDistinct(first, second);
    case Pair::kPerpendicular:
      return RequireLineAndTarget(sketch, first, second);
  }
  return S_OK;
}

HRESULT CKxGeometricConstraints3D::AddGround(IDispatch* entity, GroundConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}}));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry({entity, L"entity"}, E_INVALIDARG, geometry));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
  // The service is fetched last, so that faults of the sketch and of the argument are reported
  // ahead of a failure to get it.
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddGroundConstraint(*sketch, *geometry, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::AddCustom(IDispatch* entity, BSTR ownerId,
                                             CustomConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}}));
  // A null BSTR is COM's usual way to pass an empty string, but here it counts as not given and is
  // refused; a zero-length one that is not null goes on to the service.
  KX_REQUIRE(ownerId, KxRefuseArgument(E_INVALIDARG, L"ownerId", kNotGiven));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry({entity, L"entity"}, E_FAIL, geometry));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddCustomConstraint(*sketch, *geometry, ownerId, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

// Runs the path that constraints between two pieces of model geometry share: read both arguments,
// test their kinds, check them against the sketch with RequirePair, then call the operation that
// belongs to the pair. The service sees the two in the order in which they come in here.
template <class Interface>
HRESULT CKxGeometricConstraints3D::AddPair(KxSketchArgument first, KxSketchArgument second,
                                           HRESULT unsupported, Pair pair, Interface** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({first, second}));
  RDxSketch3d* sketch = nullptr;
  // Coincident and midpoint pairs read their arguments before the sketch is asked for, so a bad
  // argument is reported ahead of a sketch that is gone. For the other pairs the sketch comes
  // first.
  const bool sketchFirst = pair != Pair::kCoincident && pair != Pair::kMidpoint;
  if (sketchFirst) {
    KX_TRY(GetOwnerSketch().GetSketch(sketch));
  }
  RDxGeometry3* one = nullptr;
  RDxGeometry3* two = nullptr;
  KX_TRY(ReadGeometry(first, unsupported, one));
  // Tested before `second` is read, so that a first argument of the wrong kind is reported ahead
  // of a fault in the second.
  if (pair == Pair::kEqual) {
    KX_REQUIRE(KxIsA<RDxLine3>(one) || KxIsA<RDxCircle3>(one),
               KxRefuseArgument(E_INVALIDARG, first.name, kWrongKind, L"a line or a circle"));
  }
  KX_TRY(ReadGeometry(second, unsupported, two));
  switch (pair) {
    case Pair::kCoincident:
      // RequirePair makes the same test, but only once the sketch is known; made here, it comes
      // ahead of a failure to get the sketch. A midpoint pair has just the later test.
      KX_REQUIRE(KxIsA<RDxPoint3>(one) != KxIsA<RDxPoint3>(two),
                 KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind,
                                  KxIsA<RDxPoint3>(one) ? L"a curve" : L"a point"));
      break;
    case Pair::kEqual:
      // The first argument sets the kind: after a line only a line passes, after a circle only a
      // circle. For a line and a circle the refusal names the second argument.
      KX_REQUIRE(KxIsA<RDxLine3>(one) ? KxIsA<RDxLine3>(two) : KxIsA<RDxCircle3>(two),
                 KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind,
                                  KxIsA<RDxLine3>(one) ? L"a line" : L"a circle"));
      break;
    default:
      break;
  }
  if (!sketchFirst) {
    KX_TRY(GetOwnerSketch().GetSketch(sketch));
  }
  KX_TRY(RequirePair(*sketch, pair, {*one, first.name}, {*two, second.name}));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  IKxSketch3dConstraintOperations& operations = service->Constraints();
  RDxConstraint3* constraint = nullptr;
  switch (pair) {
    case Pair::kCoincident:
    case Pair::kMidpoint:
      // A midpoint is the coincident operation with its flag set, so both cases share the call.
      KX_TRY(operations.AddCoincidentConstraint(*sketch, *one, *two, pair == Pair::kMidpoint,
                                                constraint));
      break;
    case Pair::kCollinear:
      KX_TRY(operations.AddCollinearConstraint(*sketch, *one, *two, constraint));
      break;
    case Pair::kEqual:
      KX_TRY(operations.AddEqualConstraint(*sketch, *one, *two, constraint));
      break;
    case Pair::kPerpendicular:
      KX_TRY(operations.AddPerpendicularConstraint(*sketch, *one, *two, constraint));
      break;
  }
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

HRESULT CKxGeometricConstraints3D::AddTangent(IDispatch* first, IDispatch* second,
                                              VARIANT nearPoint, TangentConstraint3D** result) {
  return AddTouching({first, L"first"}, {second, L"second"}, nearPoint, false, result);
}

// Unlike AddTangent, this has no route for an edge of a body: when smooth is set, AddTouching
// reads both arguments as model geometry.
HRESULT CKxGeometricConstraints3D::AddSmooth(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                                             SmoothConstraint3D** result) {
  return AddTouching({first, L"first"}, {second, L"second"}, nearPoint, true, result);
}

namespace {

// The point only tells which meeting of two curves is meant; here curves meet once.
HRESULT ReadNearPoint(const VARIANT& nearPoint) {
  if (KxIsMissing(nearPoint)) {
    return S_OK;
  }
  CComVariant converted;
  KX_TRY(converted.Copy(&nearPoint));
  KX_TRY(converted.ChangeType(VT_DISPATCH));
  // The position is read to prove that the argument is a point and is then dropped; it does not
  // reach the service.
  KxSketch3dPointInput nearInput;
  const HRESULT read = KxReadSketch3dPoint(
      converted.pdispVal, KxSketch3dPointKinds::kModelAndTransientPoints, nearInput, L"nearPoint");
  // A failed read becomes E_FAIL, whatever code the reader gave, while a failed conversion above
  // keeps its own.
  return SUCCEEDED(read) ? S_OK : E_FAIL;
}

// Two curves of the sketch that have an end in common.
HRESULT RequireTouching(const RDxSketch3d& sketch, KxRelationInput3 first,
                        KxRelationInput3 second) {
  for (const KxRelationInput3& each : {first, second}) {
    KX_REQUIRE(KxIsA<RDxCurve3>(&each.geometry),
               KxRefuseArgument(E_INVALIDARG, each.name, kWrongKind, L"a 3D curve"));
    KX_TRY(KxRequireEntityOf(sketch, each));
  }
  KX_TRY(KxRequireDistinct(first, second));
  // The loop above has proved both to be curves, which these casts rely on.
  const auto& one = static_cast<const RDxCurve3&>(first.geometry);
  const auto& two = static_cast<const RDxCurve3&>(second.geometry);
  const auto meets = [&](const RDxPoint3* end) {
    // Ends are compared by identity, not by position: curves P1-P2 and P2-P3 meet in the point
    // object P2, while two separate points at one place do not count. A missing end never matches,
    // as otherwise two curves without ends would meet in null.
    return end && (end == two.GetStartPoint() || end == two.GetEndPoint());
  };
  KX_REQUIRE(
      meets(one.GetStartPoint()) || meets(one.GetEndPoint()),
      KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind,
                       std::wstring(L"a curve with an end in common with ").append(first.name)));
  return S_OK;
}

}  // namespace

// For a tangent the sketch is fetched first and the first curve's owner is compared with it at
// once; for a smooth constraint both arguments and the near point are read before the sketch. The
// flag therefore sets the order of the checks as well as the constraint that is made.
template <class Interface>
HRESULT CKxGeometricConstraints3D::AddTouching(KxSketchArgument first, KxSketchArgument second,
                                               const VARIANT& nearPoint, bool smooth,
                                               Interface** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({first, second}));
  RDxSketch3d* sketch = nullptr;
  if (!smooth) {
    KX_TRY(GetOwnerSketch().GetSketch(sketch));
  }
  RDxGeometry3* one = nullptr;
  KX_TRY(ReadGeometry(first, E_FAIL, one));
  if (!smooth) {
    KX_REQUIRE(one->GetSketch3d() == sketch,
               KxRefuseArgument(E_FAIL, first.name, kWrongKind, L"a curve of this sketch"));
    // What is no sketch entity has to be an edge. That route asks for no common end, so it leaves
    // before RequireTouching.
    if (!KxAnswers(second.object, IidOf<SketchEntity3D>())) {
      KX_REQUIRE(KxAnswers(second.object, IidOf<Edge>()),
                 KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind, L"a 3D curve or an edge"));
      KX_TRY(ReadNearPoint(nearPoint));
      return AddEdgeRelation({*one, first.name}, second, KxSketch3dEdgeRelation::kTangent,
                             KX_IID_AND_OUT(result));
    }
  }
  RDxGeometry3* two = nullptr;
  KX_TRY(ReadGeometry(second, E_FAIL, two));
  if (!smooth) {
    const RDxSketch3d* other = two->GetSketch3d();
    // Geometry that belongs to no 3D sketch is turned away before the order of the nodes is asked,
    // which needs a second sketch to compare.
    KX_REQUIRE(other, E_FAIL);
    KX_REQUIRE(!RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*sketch, *other), E_FAIL);
  }
  KX_TRY(ReadNearPoint(nearPoint));
  if (smooth) {
    KX_TRY(GetOwnerSketch().GetSketch(sketch));
  }
  KX_TRY(RequireTouching(*sketch, {*one, first.name}, {*two, second.name}));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddTangentConstraint(*sketch, *one, *two, smooth, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}

// Binds an entity of the sketch to an edge of a body, for AddParallel, AddPerpendicular and
// AddTouching. The edge stays a path through the model and must be seen from the sketch; parallel
// and perpendicular need a line, while tangent takes any 3D curve.
HRESULT CKxGeometricConstraints3D::AddEdgeRelation(KxRelationInput3 entity, KxSketchArgument edge,
                                                   KxSketch3dEdgeRelation relation, REFIID iid,
                                                   void** result) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  FBxPathedObject pathed;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  const HRESULT read = KxRequirePathedObject(edge.object, pathed);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseMissingNode(read, edge.object, edge.name));
  KX_TRY(KxRequireEntityOf(*sketch, entity));
  const bool tangent = relation == KxSketch3dEdgeRelation::kTangent;
  KX_REQUIRE(tangent ? KxIsA<RDxCurve3>(&entity.geometry) : KxIsA<RDxLine3>(&entity.geometry),
             KxRefuseArgument(E_INVALIDARG, entity.name, kWrongKind,
                              tangent ? L"a 3D curve" : L"a 3D line"));
  KX_TRY(KxRequireSeenFrom(*sketch, pathed, edge.name));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddEdgeConstraint(*sketch, entity.geometry, pathed, relation,
                                                  constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, iid, result);
}

// Binds a line to a flat face, for AddParallel and AddPerpendicular, which differ only in the
// flag. They pass the line as read but not yet checked, so its owner and its class are tested
// here.
HRESULT CKxGeometricConstraints3D::AddLineAndFace(KxRelationInput3 line, KxSketchArgument face,
                                                  bool perpendicular, REFIID iid, void** result) {
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  FBxPathedObject planar;
  ZmGePlane unused;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  // Called for the path and for the check that the face is flat; the plane itself is not needed,
  // as the service works from the path.
  KX_TRY(KxReadPlanarFace(face.object, planar, unused, face.name));
  KX_TRY(KxRequireEntityOf(*sketch, line));
  KX_REQUIRE(KxIsA<RDxLine3>(&line.geometry),
             KxRefuseArgument(E_INVALIDARG, line.name, kWrongKind, L"a 3D line"));
  KX_TRY(KxRequireSeenFrom(*sketch, planar, face.name));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddLineAndFaceConstraint(*sketch, line.geometry, planar,
                                                         perpendicular, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, iid, result);
}

// Holds an entity to a work plane or to a planar face of a body. Each route calls its own
// operation, since a work plane goes to the service as model geometry and a face as a path; both
// check the entity's owner before the place of the target.
HRESULT CKxGeometricConstraints3D::AddOnFace(IDispatch* entity, IDispatch* face,
                                             OnFaceConstraint3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entity, L"entity"}, {face, L"face"}}));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxGeometry3* geometry = nullptr;
  KX_TRY(ReadGeometry({entity, L"entity"}, E_INVALIDARG, geometry));
  KX_REQUIRE(!KxIsA<RDxEllipse3>(geometry),
             KxRefuseArgument(E_INVALIDARG, L"entity", kWrongKind, L"not an ellipse"));
  if (!KxAnswers(face, IidOf<WorkPlane>())) {
    FBxPathedObject planar;
    ZmGePlane unused;
    KX_TRY(KxReadPlanarFace(face, planar, unused, L"face"));
    KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
    KX_TRY(KxRequireSeenFrom(*sketch, planar, L"face"));
    IKxSketch3dService* service = nullptr;
    KX_TRY(GetOwnerSketch().GetSketch3DService(service));
    RDxConstraint3* constraint = nullptr;
    KX_TRY(
        service->Constraints().AddOnFaceConstraintToFace(*sketch, *geometry, planar, constraint));
    KX_REQUIRE(constraint, E_FAIL);
    return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
  }
  RDxGeometry3* plane = nullptr;
  KX_TRY(ReadGeometry({face, L"face"}, E_INVALIDARG, plane));
  KX_TRY(KxRequireEntityOf(*sketch, *geometry, L"entity"));
  // A work plane is no entity of the sketch, so it is checked against the part instead.
  KX_TRY(KxRequireWorkPlaneOf(*sketch, *plane, L"face", L"a work plane of this part"));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxConstraint3* constraint = nullptr;
  KX_TRY(service->Constraints().AddOnFaceConstraint(*sketch, *geometry, *plane, constraint));
  KX_REQUIRE(constraint, E_FAIL);
  return GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
}
