/*
 * Checks what a 3D sketch constraint or dimension is to relate, records it as a node of the
 * sketch's part, and later edits, retargets or deletes it. The methods that add share one path:
 * the output is set to null, the arguments are checked, the nodes are made inside a transaction,
 * and the output is filled once that has succeeded. A face, edge or vertex of a body is first held
 * by a helper node made in the same transaction. The plane of a dimension is computed from its
 * places alone.
 */
#include "constraint_editor.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/sketch3d/relations3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kConstraintName[] = L"Create 3D Constraint";

// The value kBetweenEntities gives false just as the plane kinds do, so callers must deal with it
// first.
bool IsAxisKind(RDxParallelKind3 kind) {
  return kind == RDxParallelKind3::kXAxis || kind == RDxParallelKind3::kYAxis ||
         kind == RDxParallelKind3::kZAxis;
}

// The direction of the origin's axis, or the normal of its plane, that the kind names.
ZmGeVector3d OriginDirection(RDxParallelKind3 kind) {
  // A plane is named by the axis it is normal to: the YZ plane gives X and the XZ plane gives Y.
  // The remaining kinds, the Z axis among them, give Z.
  switch (kind) {
    case RDxParallelKind3::kXAxis:
    case RDxParallelKind3::kYZPlane:
      return ZmGeVector3d::kXAxis;
    case RDxParallelKind3::kYAxis:
    case RDxParallelKind3::kXZPlane:
      return ZmGeVector3d::kYAxis;
    default:
      return ZmGeVector3d::kZAxis;
  }
}

// The axis or plane of the part's origin that the kind holds an entity to.
RDxGeometry3* FindOriginGeometry(RDxSketch3d& sketch, RDxParallelKind3 kind) {
  const ZmGeVector3d direction = OriginDirection(kind);
  const RSeObjectList<RDxNode>& nodes = sketch.GetFragment()->GetNodes();
  if (IsAxisKind(kind)) {
    for (RDxLine3* axis : nodes.Items<RDxLine3>()) {
      // The base geometry test matters as much as the direction, since other lines of the part may
      // run the same way.
      if (axis->IsBaseGeometry() && axis->GetDirection().isParallelTo(direction)) {
        return axis;
      }
    }
    return nullptr;
  }
  for (RDxPlane* plane : nodes.Items<RDxPlane>()) {
    if (plane->IsBaseGeometry() && plane->GetPlane().normal().isParallelTo(direction)) {
      return plane;
    }
  }
  return nullptr;
}

bool IsOfSketch(const RDxSketch3d& sketch, const RDxGeometry3& geometry) {
  return geometry.GetSketch3d() == &sketch;
}

// What a line of the sketch may be held parallel to: a line of the sketch, or a work axis or
// work plane of the same part.
bool IsParallelTarget(const RDxSketch3d& sketch, const RDxGeometry3& target) {
  // Geometry of the sketch is settled here, so anything of it but a line is refused without
  // reaching the work geometry test.
  if (IsOfSketch(sketch, target)) {
    return KxIsA<RDxLine3>(&target);
  }
  return target.IsWorkGeometry() && target.GetFragment() == sketch.GetFragment() &&
         (KxIsA<RDxLine3>(&target) || KxIsA<RDxPlane>(&target));
}

// A work feature of the sketch's part, of one of the kinds.
template <class... Kinds>
bool IsWorkFeatureOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry) {
  // One matching kind is enough: with RDxLine3 and RDxPlane given, either passes.
  return geometry.IsWorkGeometry() && geometry.GetFragment() == sketch.GetFragment() &&
         (KxIsA<Kinds>(&geometry) || ...);
}

// Records the constraint in one transaction.
template <class Kind, class... Arguments>
HRESULT Record(RDxSketch3d& sketch, RDxConstraint3*& constraint, Arguments&&... arguments) {
  Kind* made = nullptr;
  KX_TRY(sketch.Transact(kConstraintName, [&] {
    // The arguments are forwarded and may be moved from, so this body can run just once.
    made = sketch.GetFragment()->Create<Kind>(std::forward<Arguments>(arguments)...);
  }));
  // Reached only on success, so after a failure the caller still holds the null it stored before.
  constraint = made;
  return S_OK;
}

}  // namespace

// The kind decides who supplies the target. Between entities the caller must give one, while for
// an origin kind the caller must give none and the axis or plane is looked up in the part.
HRESULT KxSketch3dConstraintEditor::AddParallelConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                                          RDxGeometry3* target,
                                                          RDxParallelKind3 kind,
                                                          RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  if (kind == RDxParallelKind3::kBetweenEntities) {
    KX_REQUIRE(KxIsA<RDxLine3>(&entity), E_INVALIDARG);
    KX_REQUIRE(target && target != &entity && IsParallelTarget(sketch, *target), E_INVALIDARG);
  } else {
    KX_REQUIRE(!target, E_INVALIDARG);
    // An axis kind takes a line of the sketch alone, while a plane kind takes whatever counts as
    // an RDxCurve3.
    KX_REQUIRE(IsAxisKind(kind) ? KxIsA<RDxLine3>(&entity) : KxIsA<RDxCurve3>(&entity),
               E_INVALIDARG);
    target = FindOriginGeometry(sketch, kind);
    // The arguments were fine at this point, so a part without the origin geometry is reported as
    // E_FAIL and not as E_INVALIDARG.
    KX_REQUIRE(target, E_FAIL);
  }
  return Record<RDxParallel3>(sketch, constraint, RDxGeometries3{&entity, target}, kind);
}

// Takes geometry of whatever kind, provided that it belongs to the sketch.
HRESULT KxSketch3dConstraintEditor::AddGroundConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                                        RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  return Record<RDxGround3>(sketch, constraint, RDxGeometries3{&entity});
}

HRESULT KxSketch3dConstraintEditor::AddCollinearConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                                           RDxGeometry3& second,
                                                           RDxConstraint3*& constraint) {
  constraint = nullptr;
  const auto isLine = [&](const RDxGeometry3& geometry) {
    return IsOfSketch(sketch, geometry) && KxIsA<RDxLine3>(&geometry);
  };
  // At least one of the two must be a line of the sketch. The other may be a work axis, on either
  // side, but two work axes are refused.
  const bool usable =
      (isLine(first) && (isLine(second) || IsWorkFeatureOf<RDxLine3>(sketch, second))) ||
      (isLine(second) && IsWorkFeatureOf<RDxLine3>(sketch, first));
  KX_REQUIRE(usable && &first != &second, E_INVALIDARG);
  return Record<RDxColinear3>(sketch, constraint, RDxGeometries3{&first, &second});
}

// The target follows the same rule as for a parallel constraint, so a work axis or work plane will
// do, but the line itself must be the sketch's.
HRESULT KxSketch3dConstraintEditor::AddPerpendicularConstraint(RDxSketch3d& sketch,
                                                               RDxGeometry3& line,
                                                               RDxGeometry3& target,
                                                               RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, line) && KxIsA<RDxLine3>(&line), E_INVALIDARG);
  KX_REQUIRE(&target != &line && IsParallelTarget(sketch, target), E_INVALIDARG);
  return Record<RDxPerpendicular3>(sketch, constraint, RDxGeometries3{&line, &target});
}

HRESULT KxSketch3dConstraintEditor::AddEqualConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                                       RDxGeometry3& second,
                                                       RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, first) && IsOfSketch(sketch, second), E_INVALIDARG);
  // Both must be of one family: a line with a circle is refused, although each could be made equal
  // to another of its own family.
  const bool lines = KxIsA<RDxLine3>(&first) && KxIsA<RDxLine3>(&second);
  const bool circles = KxIsA<RDxCircle3>(&first) && KxIsA<RDxCircle3>(&second);
  KX_REQUIRE((lines || circles) && &first != &second, E_INVALIDARG);
  return Record<RDxEqual3>(sketch, constraint, RDxGeometries3{&first, &second});
}

// The owner's id is stored with the constraint as given, without a check.
HRESULT KxSketch3dConstraintEditor::AddCustomConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                                        const std::wstring& ownerId,
                                                        RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  return Record<RDxSuppressSolveConstraint3>(sketch, constraint, RDxGeometries3{&entity}, ownerId);
}

HRESULT KxSketch3dConstraintEditor::AddCoincidentConstraint(RDxSketch3d& sketch,
                                                            RDxGeometry3& first,
                                                            RDxGeometry3& second, bool midpoint,
                                                            RDxConstraint3*& constraint) {
  constraint = nullptr;
  // Comparing the two tests with != asks for exactly one point: two points fail, and so do two
  // entities of which neither is a point.
  KX_REQUIRE(KxIsA<RDxPoint3>(&first) != KxIsA<RDxPoint3>(&second), E_INVALIDARG);
  RDxGeometry3& point = KxIsA<RDxPoint3>(&first) ? first : second;
  RDxGeometry3& other = &point == &first ? second : first;
  KX_REQUIRE(IsOfSketch(sketch, point), E_INVALIDARG);
  // A midpoint is stricter than a plain coincidence: the other entity must be a line of the
  // sketch, not a work axis. The point is stored first here, whichever way round the caller gave
  // the two.
  if (midpoint) {
    KX_REQUIRE(IsOfSketch(sketch, other) && KxIsA<RDxLine3>(&other), E_INVALIDARG);
    return Record<RDxMidPoint3>(sketch, constraint, RDxGeometries3{&point, &other});
  }
  const bool onWorkFeature = IsWorkFeatureOf<RDxLine3, RDxPlane>(sketch, other);
  KX_REQUIRE(IsOfSketch(sketch, other) || onWorkFeature, E_INVALIDARG);
  // The checks ran on point and other, but the caller's order is what is recorded.
  return Record<RDxCoincident3>(sketch, constraint, &first, &second);
}

HRESULT KxSketch3dConstraintEditor::AddTangentConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                                         RDxGeometry3& second, bool smooth,
                                                         RDxConstraint3*& constraint) {
  constraint = nullptr;
  const auto* one = KxMetaCast<RDxCurve3>(&first);
  const auto* two = KxMetaCast<RDxCurve3>(&second);
  KX_REQUIRE(one && two && one != two, E_INVALIDARG);
  KX_REQUIRE(IsOfSketch(sketch, first) && IsOfSketch(sketch, second), E_INVALIDARG);
  // The ends are compared as nodes, not by position, so two curves that merely touch at equal
  // coordinates are refused. A curve without an end point gives null there, which never meets
  // anything.
  const auto meets = [&](const RDxPoint3* end) {
    return end && (end == two->GetStartPoint() || end == two->GetEndPoint());
  };
  KX_REQUIRE(meets(one->GetStartPoint()) || meets(one->GetEndPoint()), E_INVALIDARG);
  // Smooth swaps the tangent constraint for a curvature constraint, under the same checks.
  if (smooth) {
    return Record<RDxCurvature3>(sketch, constraint, RDxGeometries3{&first, &second});
  }
  return Record<RDxTangent3>(sketch, constraint, RDxGeometries3{&first, &second});
}

HRESULT KxSketch3dConstraintEditor::AddOnFaceConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                                        RDxGeometry3& plane,
                                                        RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  // The plane must be a work plane of the part. A face of a body goes through
  // AddOnFaceConstraintToFace.
  KX_REQUIRE(IsWorkFeatureOf<RDxPlane>(sketch, plane), E_INVALIDARG);
  return Record<RDxOnFace3>(sketch, constraint, &entity, &plane);
}

HRESULT KxSketch3dConstraintEditor::AddLineAndFaceConstraint(RDxSketch3d& sketch,
                                                             RDxGeometry3& line,
                                                             const FBxPathedObject& face,
                                                             bool perpendicular,
                                                             RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, line) && KxIsA<RDxLine3>(&line), E_INVALIDARG);
  RDxConstraint3* made = nullptr;
  KX_TRY(sketch.Transact(kConstraintName, [&]() -> HRESULT {
    RDxFragment& fragment = *sketch.GetFragment();
    RDxFacePlane3* plane = RDxFacePlane3::Create(fragment, face);
    // The helper is made inside the transaction, so a face that it cannot hold fails the
    // transaction and no constraint is made.
    KX_REQUIRE(plane, E_INVALIDARG);
    const RDxGeometries3 geometries{&line, plane};
    // The cast gives both branches of the conditional one common pointer type, as the two
    // constraint classes differ.
    made = perpendicular
               ? static_cast<RDxConstraint3*>(fragment.Create<RDxPerpendicular3>(geometries))
               : fragment.Create<RDxParallel3>(geometries, RDxParallelKind3::kBetweenEntities);
    return S_OK;
  }));
  constraint = made;
  return S_OK;
}

// Differs from AddOnFaceConstraint in its target: the face of a body is wrapped in a plane helper,
// which then plays the part of the work plane.
HRESULT KxSketch3dConstraintEditor::AddOnFaceConstraintToFace(RDxSketch3d& sketch,
                                                              RDxGeometry3& entity,
                                                              const FBxPathedObject& face,
                                                              RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  RDxOnFace3* made = nullptr;
  KX_TRY(sketch.Transact(kConstraintName, [&]() -> HRESULT {
    RDxFacePlane3* plane = RDxFacePlane3::Create(*sketch.GetFragment(), face);
    KX_REQUIRE(plane, E_INVALIDARG);
    made = sketch.GetFragment()->Create<RDxOnFace3>(&entity, plane);
    return S_OK;
  }));
  constraint = made;
  return S_OK;
}

HRESULT KxSketch3dConstraintEditor::AddEdgeConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                                      const FBxPathedObject& edge,
                                                      KxSketch3dEdgeRelation relation,
                                                      RDxConstraint3*& constraint) {
  constraint = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, entity), E_INVALIDARG);
  const bool tangent = relation == KxSketch3dEdgeRelation::kTangent;
  const auto* curve = KxMetaCast<RDxCurve3>(&entity);
  // A tangent takes a curve that is not a point, while parallel and perpendicular take a line.
  // Because of this check, curve is not null where the tangent case below uses it.
  KX_REQUIRE(tangent ? curve && !KxIsA<RDxPoint3>(&entity) : KxIsA<RDxLine3>(&entity),
             E_INVALIDARG);
  RDxConstraint3* made = nullptr;
  KX_TRY(sketch.Transact(kConstraintName, [&]() -> HRESULT {
    RDxFragment& fragment = *sketch.GetFragment();
    RDxEdgeCurve3* held = RDxEdgeCurve3::Create(fragment, edge);
    KX_REQUIRE(held, E_INVALIDARG);
    // The shape of the edge can be read only once the helper holds it, so the checks on shape have
    // to run inside the transaction.
    const std::unique_ptr<ZmGeCurve3d> shape = held->AllocZmGeCurve3d();
    const RDxGeometries3 geometries{&entity, held};
    switch (relation) {
      case KxSketch3dEdgeRelation::kParallel:
      case KxSketch3dEdgeRelation::kPerpendicular:
        // Parallel and perpendicular need a direction, which a curved edge does not have as a
        // whole.
        KX_REQUIRE(shape->isKindOf(ZmGeEntityKind::kLineSeg3d), E_INVALIDARG);
        made = relation == KxSketch3dEdgeRelation::kPerpendicular
                   ? static_cast<RDxConstraint3*>(fragment.Create<RDxPerpendicular3>(geometries))
                   : fragment.Create<RDxParallel3>(geometries, RDxParallelKind3::kBetweenEntities);
        return S_OK;
      case KxSketch3dEdgeRelation::kTangent: {
        // Nothing is solved, so the curve must touch the edge already.
        const auto touches = [&](const RDxPoint3* end) {
          // Unlike the tangent between two sketch curves, this compares positions within the point
          // tolerance, since an edge shares no point node with the sketch. One touching end is
          // enough.
          return end && shape->distanceTo(end->GetPoint()) <= ZmGeContext::gTol.equalPoint();
        };
        KX_REQUIRE(touches(curve->GetStartPoint()) || touches(curve->GetEndPoint()), E_INVALIDARG);
        made = fragment.Create<RDxTangent3>(geometries);
        return S_OK;
      }
    }
    // A relation outside the enum's named values ends here and fails the transaction.
    return E_INVALIDARG;
  }));
  constraint = made;
  return S_OK;
}

// Works as a switch on one coincidence. Naming what the constraint already holds deletes it, and
// naming something else moves the tie there while the constraint node and the sketch's point stay.
// Exactly one of geometry, vertex and sketchPoint must be given.
HRESULT KxSketch3dConstraintEditor::CoincidentConstraintOperation(RDxSketch3d& sketch,
                                                                  RDxConstraint3& constraint,
                                                                  RDxGeometry3* geometry,
                                                                  const MIxENTITY& vertex,
                                                                  RDxPoint2* sketchPoint) {
  auto* coincident = KxMetaCast<RDxCoincident3>(&constraint);
  // An on-face constraint passes the cast to a coincidence as well, so it has to be excluded by
  // name.
  KX_REQUIRE(coincident && !KxIsA<RDxOnFace3>(coincident), E_INVALIDARG);
  const RDxGeometries3& geometries = coincident->GetGeometries();
  const auto point = std::ranges::find_if(geometries, [&](const RDxGeometry3* held) {
    return KxIsA<RDxPoint3>(held) && IsOfSketch(sketch, *held);
  });
  // Both conditions must hold before the next line may index the list: there are exactly two
  // entries, and one of them is a point of the sketch.
  KX_REQUIRE(geometries.size() == 2 && point != geometries.end(), E_INVALIDARG);
  // The tied end is whichever entry the search did not stop at: index 1 if the point came first,
  // otherwise 0.
  RDxGeometry3* tiedTo = geometries[point == geometries.begin() ? 1 : 0];
  // Counts the targets given, so none gives 0, two give 2, and both are refused.
  const int given = (geometry ? 1 : 0) + (vertex ? 1 : 0) + (sketchPoint ? 1 : 0);
  KX_REQUIRE(given == 1 && tiedTo, E_INVALIDARG);
  const auto* tiedVertex = KxMetaCast<RDxVertexPoint3>(tiedTo);
  const auto* tiedPoint = KxMetaCast<RDxCoincidentSketchPoint3>(tiedTo);
  // A vertex or a planar sketch point is held through a helper, so it is compared with what the
  // helper refers to and not with the helper itself. Plain geometry matches either entry, the
  // sketch's own point included.
  const bool own = (geometry && std::ranges::count(geometries, geometry) != 0) ||
                   (vertex && tiedVertex && tiedVertex->GetVertex() &&
                    MIxVERTEX(tiedVertex->GetVertex()->GetEntity()) == MIxVERTEX(vertex)) ||
                   (sketchPoint && tiedPoint && tiedPoint->GetSketchPoint() == sketchPoint);
  if (own) {
    return DeleteConstraint(sketch, constraint);
  }
  const RDxFragment* fragment = sketch.GetFragment();
  if (geometry) {
    // The new target may be a curve of this sketch or a work point of the part.
    const bool curve = IsOfSketch(sketch, *geometry) && KxIsA<RDxCurve3>(geometry);
    KX_REQUIRE(curve || IsWorkFeatureOf<RDxPoint3>(sketch, *geometry), E_INVALIDARG);
  } else if (vertex) {
    const MIxVERTEX corner(vertex);
    // The order of the tests matters, as each one guards the next: the vertex must exist before
    // its body is asked for, and the body before its fragment.
    KX_REQUIRE(
        corner && corner.Point() && corner.Body() && corner.Body()->GetFragment() == fragment,
        E_INVALIDARG);
  } else {
    KX_REQUIRE(sketchPoint->GetFragment() == fragment && !sketchPoint->IsDeleted(), E_INVALIDARG);
  }
  // What can be checked without a helper has been checked by now, so a refused target opens no
  // transaction.
  return sketch.Transact(L"Redefine 3D Constraint", [&]() -> HRESULT {
    RDxGeometry3* target = geometry;
    if (vertex) {
      // The vertex needs a helper node because the constraint relates geometry nodes, not entities
      // of a body.
      target =
          RDxVertexPoint3::Create(*sketch.GetFragment(), FBxPathedObject(MIxFBxObject(vertex)));
      KX_REQUIRE(target, E_INVALIDARG);
    } else if (sketchPoint) {
      target = sketch.GetFragment()->CreateHelper<RDxCoincidentSketchPoint3>(*sketchPoint);
    }
    // Replaces the tied end alone, so references to the constraint itself stay valid.
    coincident->ReplaceGeometry(*tiedTo, *target);
    return S_OK;
  });
}

namespace {

// Shared by the three methods that edit a dimension, so each of those edits runs under the same
// transaction name.
constexpr wchar_t kDimensionEditName[] = L"Edit 3D Dimension";

template <class Kind>
HRESULT AddDimension(RDxSketch3d& sketch, RDxGeometries3 geometries, const ZmGePoint3d& text,
                     bool driven, RDxConstraint3*& dimension) {
  Kind* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Dimension", [&] {
    made = sketch.GetFragment()->Create<Kind>(std::move(geometries), text);
    // The parameter is made in the same transaction and its result is passed on, so a failed
    // parameter fails the dimension too.
    return made->CreateParameter(driven);
  }));
  dimension = made;
  return S_OK;
}

// A distance from a point of the sketch to what a helper keeps of a face or a vertex of a body.
template <class Helper>
HRESULT AddDistanceToBody(RDxSketch3d& sketch, RDxGeometry3& point, const FBxPathedObject& object,
                          const ZmGePoint3d& text, bool driven, RDxConstraint3*& dimension) {
  // Cleared here because the two methods that call this pass their output straight through.
  dimension = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, point) && KxIsA<RDxPoint3>(&point), E_INVALIDARG);
  RDxDistanceDimension3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create 3D Dimension", [&]() -> HRESULT {
    // The helper type decides what is accepted: a plane helper for a face, a point helper for a
    // vertex. Null means that the object does not suit it.
    Helper* helper = Helper::Create(*sketch.GetFragment(), object);
    KX_REQUIRE(helper, E_INVALIDARG);
    made =
        sketch.GetFragment()->Create<RDxDistanceDimension3>(RDxGeometries3{&point, helper}, text);
    return made->CreateParameter(driven);
  }));
  dimension = made;
  return S_OK;
}

// A dimension of the sketch.
HRESULT GetDimension(RDxSketch3d& sketch, RDxConstraint3& constraint, RDxDimension3*& dimension) {
  // The output may be set even when the result is a failure, so callers may use it only after the
  // result has been checked.
  dimension = KxMetaCast<RDxDimension3>(&constraint);
  KX_REQUIRE(dimension && !dimension->GetGeometries().empty(), E_INVALIDARG);
  // The first geometry alone decides whether the dimension belongs to the sketch. That suits the
  // methods here that add dimensions, as each puts an entity of the sketch first.
  const RDxGeometry3* first = dimension->GetGeometries()[0];
  return first && IsOfSketch(sketch, *first) ? S_OK : E_INVALIDARG;
}

}  // namespace

HRESULT KxSketch3dConstraintEditor::AddLineLengthDimension(RDxSketch3d& sketch, RDxGeometry3& line,
                                                           const ZmGePoint3d& textPosition,
                                                           bool driven,
                                                           RDxConstraint3*& dimension) {
  dimension = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, line) && KxIsA<RDxLine3>(&line), E_INVALIDARG);
  // A distance dimension with a single line measures its length. With two entities the same class
  // measures the distance between them.
  return AddDimension<RDxDistanceDimension3>(sketch, {&line}, textPosition, driven, dimension);
}

HRESULT KxSketch3dConstraintEditor::AddRadiusDimension(RDxSketch3d& sketch, RDxGeometry3& curve,
                                                       const ZmGePoint3d& textPosition, bool driven,
                                                       RDxConstraint3*& dimension) {
  dimension = nullptr;
  // Asks for the sketch's own circle and arc classes, which is narrower than the RDxCircle3 test
  // of the equal constraint.
  const bool round = KxIsA<RDxSketchCircle3>(&curve) || KxIsA<RDxSketchArc3>(&curve);
  KX_REQUIRE(IsOfSketch(sketch, curve) && round, E_INVALIDARG);
  return AddDimension<RDxRadiusDimension3>(sketch, {&curve}, textPosition, driven, dimension);
}

HRESULT KxSketch3dConstraintEditor::AddSplineLengthDimension(RDxSketch3d& sketch,
                                                             RDxGeometry3& spline,
                                                             const ZmGePoint3d& textPosition,
                                                             bool driven,
                                                             RDxConstraint3*& dimension) {
  dimension = nullptr;
  const auto* fitted = KxMetaCast<RDxSpline3>(&spline);
  // The spline must run through fit points: a fixed one or one shaped by a control polygon is
  // refused.
  KX_REQUIRE(IsOfSketch(sketch, spline) && fitted && fitted->GetFittedSplineConstraint() &&
                 !fitted->IsFixed() && !fitted->IsControlPolygonSpline(),
             E_INVALIDARG);
  return AddDimension<RDxSplineLengthDimension3>(sketch, {&spline}, textPosition, driven,
                                                 dimension);
}

HRESULT KxSketch3dConstraintEditor::AddTwoPointDistanceDimension(
    RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second, const ZmGePoint3d& textPosition,
    bool driven, RDxConstraint3*& dimension) {
  dimension = nullptr;
  KX_REQUIRE(KxIsA<RDxPoint3>(&first) && KxIsA<RDxPoint3>(&second), E_INVALIDARG);
  // The order of arguments matters: the first point must be the sketch's, and only the second may
  // be a work point.
  KX_REQUIRE(IsOfSketch(sketch, first) && &first != &second, E_INVALIDARG);
  const bool usable = IsOfSketch(sketch, second) || IsWorkFeatureOf<RDxPoint3>(sketch, second);
  KX_REQUIRE(usable, E_INVALIDARG);
  return AddDimension<RDxDistanceDimension3>(sketch, {&first, &second}, textPosition, driven,
                                             dimension);
}

HRESULT KxSketch3dConstraintEditor::AddPointAndPlaneDistanceDimension(
    RDxSketch3d& sketch, RDxGeometry3& point, RDxGeometry3& plane, const ZmGePoint3d& textPosition,
    bool driven, RDxConstraint3*& dimension) {
  dimension = nullptr;
  KX_REQUIRE(IsOfSketch(sketch, point) && KxIsA<RDxPoint3>(&point), E_INVALIDARG);
  // Accepts a work plane alone. For a face of a body, AddPointAndFaceDistanceDimension makes the
  // plane helper.
  KX_REQUIRE(IsWorkFeatureOf<RDxPlane>(sketch, plane), E_INVALIDARG);
  return AddDimension<RDxDistanceDimension3>(sketch, {&point, &plane}, textPosition, driven,
                                             dimension);
}

HRESULT KxSketch3dConstraintEditor::AddPointAndFaceDistanceDimension(
    RDxSketch3d& sketch, RDxGeometry3& point, const FBxPathedObject& face,
    const ZmGePoint3d& textPosition, bool driven, RDxConstraint3*& dimension) {
  return AddDistanceToBody<RDxFacePlane3>(sketch, point, face, textPosition, driven, dimension);
}

HRESULT KxSketch3dConstraintEditor::AddPointAndVertexDistanceDimension(
    RDxSketch3d& sketch, RDxGeometry3& point, const FBxPathedObject& vertex,
    const ZmGePoint3d& textPosition, bool driven, RDxConstraint3*& dimension) {
  return AddDistanceToBody<RDxVertexPoint3>(sketch, point, vertex, textPosition, driven, dimension);
}

HRESULT KxSketch3dConstraintEditor::SetDimensionDriven(RDxSketch3d& sketch,
                                                       RDxConstraint3& constraint, bool driven) {
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetDimension(sketch, constraint, dimension));
  // The result of SetDriven is returned from the body, so a refused change fails the transaction.
  return dimension->Transact(kDimensionEditName, [&] { return dimension->SetDriven(driven); });
}

HRESULT KxSketch3dConstraintEditor::SetDimensionTextPoint(RDxSketch3d& sketch,
                                                          RDxConstraint3& constraint,
                                                          const ZmGePoint3d& position) {
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetDimension(sketch, constraint, dimension));
  return dimension->Transact(kDimensionEditName, [&] { dimension->SetTextPosition(position); });
}

HRESULT KxSketch3dConstraintEditor::SetConstraintFlag(RDxSketch3d& sketch,
                                                      RDxConstraint3& constraint, bool flag) {
  RDxDimension3* dimension = nullptr;
  KX_TRY(GetDimension(sketch, constraint, dimension));
  return dimension->Transact(kDimensionEditName, [&] { dimension->SetConstraintFlag(flag); });
}

// Reads the dimension without a check of its sketch and without a transaction, since nothing is
// changed.
HRESULT KxSketch3dConstraintEditor::GetDimensionPlane(const RDxConstraint3& constraint,
                                                      ZmGePlane& plane) {
  const auto* dimension = KxMetaCast<RDxDimension3>(&constraint);
  KX_REQUIRE(dimension, E_INVALIDARG);
  const auto places = dimension->GetPlaces();
  KX_REQUIRE(places, E_FAIL);
  const KxSketch3dSpan first{(*places)[0], (*places)[1]};
  // Four places are two spans, one for each line, and need a plane that holds both. Otherwise the
  // first two places alone decide.
  if (places->size() == 4) {
    const KxSketch3dSpan second{(*places)[2], (*places)[3]};
    // Skew lines are drawn in the plane of the first.
    if (SUCCEEDED(FindDimensionPlane(first, second, plane))) {
      return S_OK;
    }
  }
  return FindDimensionPlane(first, std::nullopt, plane);
}

// Finds a plane that contains the first span and, if given, the second. Its first axis runs along
// the first span and its origin is the start of that span. The output is written on success alone,
// which the fallback in GetDimensionPlane relies on.
HRESULT KxSketch3dConstraintEditor::FindDimensionPlane(const KxSketch3dSpan& first,
                                                       const std::optional<KxSketch3dSpan>& second,
                                                       ZmGePlane& plane) {
  constexpr std::wstring_view kNoLength = L"entities hold a line or a distance of no length";
  const ZmGeVector3d along = first[1] - first[0];
  // A span whose ends coincide gives no direction, and normalizing it below would have no meaning.
  KX_REQUIRE(along.isDirection(), KxFailBecause(E_FAIL, kNoLength));
  const ZmGeVector3d direction = along.normalized();
  if (second) {
    const ZmGeVector3d other = (*second)[1] - (*second)[0];
    KX_REQUIRE(other.isDirection(), KxFailBecause(E_FAIL, kNoLength));
    ZmGeVector3d normal = direction.cross(other);
    // For spans from (0,0,0) to (2,0,0) and from (0,1,0) to (2,1,0) the cross product vanishes.
    // The step (0,1,0) then gives the normal (0,0,1), and so the XY plane.
    if (!normal.isDirection()) {
      // Parallel lines span their plane with the step from one to the other.
      normal = direction.cross((*second)[0] - first[0]);
    }
    constexpr std::wstring_view kNoPlane = L"the lines of entities lie in no one plane";
    // Still no direction here means that both spans lie on one line, which fits many planes and
    // therefore settles none.
    KX_REQUIRE(normal.isDirection(), KxFailBecause(E_FAIL, kNoPlane));
    const ZmGePlane candidate(first[0], direction, normal.normalized().cross(direction));
    // Skew lines do have a common normal, so only this test finds them. For (0,0,0) to (1,0,0) and
    // (0,0,1) to (0,1,1) the candidate is the plane z = 0, and the second span lies at z = 1.
    KX_REQUIRE(candidate.contains((*second)[0]) && candidate.contains((*second)[1]),
               KxFailBecause(E_FAIL, kNoPlane));
    plane = candidate;
    return S_OK;
  }
  // One span leaves the plane free to turn about it, so the axis least aligned with the span
  // settles it. The direction (0.8, 0.6, 0) picks Z, whose product is 0. The smallest component of
  // a unit vector is at most about 0.58, so the cross product below cannot vanish.
  ZmGeVector3d axis = ZmGeVector3d::kXAxis;
  for (const ZmGeVector3d& candidate : {ZmGeVector3d::kYAxis, ZmGeVector3d::kZAxis}) {
    // The strict comparison keeps the earlier axis on a tie: a span along Z has 0 for both X and Y
    // and stays with X, which gives the XZ plane.
    if (std::abs(candidate.dot(direction)) < std::abs(axis.dot(direction))) {
      axis = candidate;
    }
  }
  const ZmGeVector3d normal = direction.cross(axis).normalized();
  plane = ZmGePlane(first[0], direction, normal.cross(direction));
  return S_OK;
}

HRESULT KxSketch3dConstraintEditor::AddTwoLineAngleDimension(
    RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second, const ZmGePoint3d& textPosition,
    bool driven, RDxConstraint3*& dimension) {
  dimension = nullptr;
  // Both lines must be of the sketch. A work axis, which the collinear constraint accepts, is
  // refused here.
  KX_REQUIRE(IsOfSketch(sketch, first) && IsOfSketch(sketch, second), E_INVALIDARG);
  KX_REQUIRE(KxIsA<RDxLine3>(&first) && KxIsA<RDxLine3>(&second) && &first != &second,
             E_INVALIDARG);
  return AddDimension<RDxAngleDimension3>(sketch, {&first, &second}, textPosition, driven,
                                          dimension);
}

HRESULT KxSketch3dConstraintEditor::DeleteConstraint(RDxSketch3d& sketch,
                                                     RDxConstraint3& constraint) {
  const RDxGeometries3& geometries = constraint.GetGeometries();
  // What holds no geometry shapes a curve of its own: a spline's fit points, a bend or a helix.
  KX_REQUIRE(!geometries.empty(),
             KxFailBecause(E_INVALIDARG, L"it shapes its curve, and goes only with that curve"));
  // One entity of the sketch is enough, as the others may be work features or helpers. Null
  // entries are skipped.
  KX_REQUIRE(
      std::ranges::any_of(
          geometries, [&](const RDxGeometry3* each) { return each && IsOfSketch(sketch, *each); }),
      KxFailBecause(E_INVALIDARG, L"it relates nothing of its sketch"));
  // Deletes the constraint node alone and leaves its geometries out of the list.
  // CoincidentConstraintOperation also ends here when it is given what it already holds.
  return RDxFragment::DeleteNodes({&constraint});
}

// The flag is cleared or left as it is, never set, so the caller has to give it a starting value.
// One determined geometry of the sketch clears it, and a constraint without geometry leaves it
// alone.
HRESULT KxSketch3dConstraintEditor::GetConstraintServiceFlag(RDxSketch3d& sketch,
                                                             const RDxConstraint3& constraint,
                                                             bool& flag) {
  for (const RDxGeometry3* geometry : constraint.GetGeometries()) {
    if (geometry && IsOfSketch(sketch, *geometry) && sketch.IsGeometryDetermined(*geometry)) {
      flag = false;
    }
  }
  return S_OK;
}
