/*
 * Turns an input node as the model keeps it into the object a client can use. Each resolver first
 * handles the node classes that need no search, then lets an InputWalk ask one step about the
 * node's dependencies, and the first dependency to answer decides. A step returns no answer to let
 * the walk go on, while a failure code counts as an answer and ends it. A walk without any answer
 * becomes E_FAIL, except that lines, planes and points may still resolve as construction features.
 * Sets of faces and edges, parameters and near points take paths of their own, without a walk.
 */
#include "workfeatures/definitions/resolvers.h"

#include <optional>

#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/model/reference_objects.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "dsgmodel/sketch3d/references.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/work/line_definitions.h"
#include "dsgmodel/work/plane_definitions.h"
#include "dsgmodel/work/point_definitions.h"
#include "dsgmodel/work/shapes.h"
#include "dsgmodel/work/sketch_sources.h"
#include "idl/generic_object.h"
#include "idl/topology.h"
#include "objpaths/pathed_object.h"
#include "parameters/parameter_object.h"
#include "workfeatures/definitions/picks.h"

namespace KxResolvers {

namespace {

// The answer that one dependency of an input gives; none lets the walk go on.
using Answer = std::optional<HRESULT>;

// Answers with the object behind one input.
class InputWalk {
 public:
  // The walk keeps references to the factory and the node, so both must outlive it. A null context
  // asks for the plain object instead of the one seen through an occurrence.
  InputWalk(CCalvoraPvtFactory& factory, RDxNode& input, IDispatch** result,
            IKxComponentOccurrence* context = nullptr)
      : factory_(factory), input_(input), result_(result), context_(context) {}

  // Asks `step` about each dependency in turn.
  Answer Run(Answer (InputWalk::*step)(RDxNode&) const) const {
    // S_FALSE is a success code, so it passes through value_or(E_FAIL) and OrConstructionFeature
    // unchanged. That keeps "depends on nothing" apart from "no dependency answered", which is
    // nullopt.
    if (input_.Dependencies().empty()) {
      return S_FALSE;
    }
    for (RDxNode* dependency : input_.Dependencies()) {
      // The test is whether there is an answer, not whether it succeeded. With dependencies A and
      // B, an E_FAIL for A is returned and B is not asked; only nullopt for A leads on to B.
      if (const Answer answer = (this->*step)(*dependency)) {
        return answer;
      }
    }
    return std::nullopt;
  }

  Answer OfLine(RDxNode& dependency) const {
    if (const auto* copy = KxMetaCast<RDxLineCopyLine>(&dependency)) {
      return OfCopiedLine(*copy->GetRefLine());
    }
    // The result is returned even when it is nullopt, so a coincidence that tells nothing sends
    // the walk to the next dependency and is not tried as an edge id.
    if (const auto* coincidence = KxMetaCast<RDxCoincident3>(&dependency)) {
      return OfCoincidentLine(coincidence->GetGeometries());
    }
    // These ids mark the input itself as the thing to hand out, so the input is wrapped and not
    // the dependency.
    if (KxIsA<RDxReferenceEdgeId3, RDxReferenceSketchGeomId3>(&dependency)) {
      return Wrap(&input_);
    }
    return KxIsA<RDxSketchCurve>(&dependency) ? OfSketchGeometry(dependency)
                                              : OfEntity<RDxEdgeLineId>(dependency);
  }

  // Anything that is neither an edge id nor a sketch curve answers with the input itself. The
  // first dependency therefore decides, unless it is an RDxEdgeCurveId that OfEntity cannot match.
  Answer OfCurve(RDxNode& dependency) const {
    if (KxIsA<RDxEdgeCurveId>(&dependency)) {
      return OfEntity<RDxEdgeCurveId>(dependency);
    }
    return KxIsA<RDxSketchCurve>(&dependency) ? OfSketchGeometry(dependency) : Wrap(&input_);
  }

  // A plane made from a sketch leads to the sketch; otherwise the dependency has to be one of two
  // kinds of face id, since a flat face may be held under either.
  Answer OfPlane(RDxNode& dependency) const {
    if (const auto* transform = KxMetaCast<RDxNormalTransformPlane>(&dependency)) {
      return Wrap(transform->GetSketch());
    }
    return OfEntity<RDxFacePlaneId, RDxFaceSurfaceId>(dependency);
  }

  // Only ResolvePoint runs this step, after checking that the input is an RDxPoint3; the
  // static_cast below relies on that.
  Answer OfPoint(RDxNode& dependency) const {
    if (const auto* copy = KxMetaCast<RDxPointCopyPoint>(&dependency)) {
      return KxGetCopyPointReferenceObject(*copy, static_cast<RDxPoint3&>(input_), factory_,
                                           context_, result_);
    }
    if (const auto* coincidence = KxMetaCast<RDxCoincident3>(&dependency)) {
      return OfCoincidentPoint(coincidence->GetGeometries());
    }
    if (KxIsA<RDxEdgePointId>(&dependency)) {
      return WrapGenerically(dependency);
    }
    return KxIsA<RDxSketchPoint>(&dependency) ? OfSketchGeometry(dependency)
                                              : OfEntity<RDxVertexPointId>(dependency);
  }

  // What an id of these kinds matches.
  template <class... Ids>
  Answer OfEntity(RDxNode& dependency) const {
    // Null for a dependency that is no RDxBrepId, so the KxIsA test must stay ahead of the call to
    // Match. An id that matches nothing gives no answer, which lets a later dependency supply the
    // entity.
    const auto* id = KxMetaCast<RDxBrepId>(&dependency);
    if (!KxIsA<Ids...>(id) || !id->Match()) {
      return std::nullopt;
    }
    return KxMakeBrepPathedObject(id, id->Match(), factory_, context_, result_);
  }

  // For an RDxSketchCurve or an RDxSketchPoint.
  HRESULT OfSketchGeometry(RDxNode& source) const {
    // A node that is no curve is cast to RDxSketchPoint unchecked, so callers must have tested for
    // one of the two classes.
    const auto* curve = KxMetaCast<RDxSketchCurve>(&source);
    const RDxSketchOccGeom& geometry =
        curve ? curve->GetRefCurve2() : static_cast<RDxSketchPoint&>(source).GetRefPoint2();
    return Wrap(geometry.GetGeometry());
  }

  // A null node is E_FAIL here, so callers can pass on what an accessor returned without testing
  // it first.
  HRESULT Wrap(RDxNode* node) const {
    KX_REQUIRE(node, E_FAIL);
    if (context_) {
      return factory_.GetObjectFromRefInContext(node, context_, KX_IID_AND_OUT(result_));
    }
    return factory_.GetObjectFromRef(node, KX_IID_AND_OUT(result_));
  }

  // A construction feature that is no mere copy of something is what the client gave.
  HRESULT OrConstructionFeature(Answer answer) const {
    // The cast holds because the callers have already found the input to be a line, a plane or a
    // point. A success, S_FALSE included, is returned as it is. For a construction feature, a walk
    // that ends in nullopt becomes E_FAIL and then the feature's own object; for other geometry
    // the E_FAIL stands.
    const auto& geometry = static_cast<const RDxGeometry3&>(input_);
    const HRESULT found = answer.value_or(E_FAIL);
    if (SUCCEEDED(found) || !geometry.IsConstructionWorkFeature()) {
      return found;
    }
    return factory_.GetObjectFromPathedObject(FBxPathedObject(RDxFBxObject(&input_)),
                                              KX_IID_AND_OUT(result_));
  }

 private:
  // Looks one level down, for an edge behind the copied line, and does not follow a copy of a
  // copy. No edge among its dependencies means the copied line is itself the answer.
  HRESULT OfCopiedLine(RDxLine3& copied) const {
    const Answer edge =
        InputWalk(factory_, copied, result_).Run(&InputWalk::OfEntity<RDxEdgeLineId>);
    // An empty optional differs from S_FALSE, so it passes this test and reaches Wrap below. Only
    // a copied line without dependencies is refused.
    KX_REQUIRE(edge != S_FALSE, E_FAIL);
    return edge ? *edge : Wrap(&copied);
  }

  // Example: the input paired with an ordinary line gives that line; paired with a point it gives
  // the input itself; paired with a work line it gives no answer, and the walk goes on.
  Answer OfCoincidentLine(const RDxGeometries3& pair) const {
    RDxGeometry3* other = pair.front() == &input_ ? pair.back() : pair.front();
    if (KxIsA<RDxLine3>(other) && !other->IsWorkLine()) {
      return Wrap(other);
    }
    return KxIsA<RDxPoint3>(other) ? Answer(Wrap(&input_)) : std::nullopt;
  }

  // The input is a point too, so it has to be skipped by address or it would be found as its own
  // partner.
  Answer OfCoincidentPoint(const RDxGeometries3& pair) const {
    const auto other = std::ranges::find_if(
        pair, [&](RDxNode* each) { return each != &input_ && KxIsA<RDxPoint3>(each); });
    return other == pair.end() ? std::nullopt : Answer(Wrap(*other));
  }

  // The object is held locally until the factory has succeeded, so a failure leaves the result
  // unwritten.
  HRESULT WrapGenerically(RDxNode& node) const {
    CComPtr<GenericObject> object;
    KX_TRY(factory_.GetGenericObject(&node, &object));
    return KxHandOut(object, result_);
  }

  CCalvoraPvtFactory& factory_;
  RDxNode& input_;
  IDispatch** const result_;
  IKxComponentOccurrence* const context_;
};

// Fills the list in the order of the entities and stops at the first failure, which can leave an
// empty last entry; callers must not use the list then. No entities at all is E_FAIL, so after a
// success front() exists.
template <class Entities>
HRESULT WrapEntities(CCalvoraPvtFactory& factory, const Entities& entities, KxObjectList& objects) {
  IKxObjectFactory* objectFactory = nullptr;
  KX_TRY(factory.GetObjectFactory(objectFactory));
  for (const MIxENTITY& entity : entities) {
    CComPtr<IUnknown>& object = objects.emplace_back();
    KX_TRY(objectFactory->ObjectFromEntity(entity, nullptr, KX_IID_AND_OUT(&object)));
  }
  return objects.empty() ? E_FAIL : S_OK;
}

// A group stores no near point: one of the surface's axis is dropped on the plane.
std::optional<ZmGePoint3d> NearPointOfGroup(RDxWorkFeatureConstraint3Group& group) {
  // Needs a round surface among the geometries and a plane as the group's feature. With the plane
  // z = 2 and an axis point (3, 1, 5), the result is (3, 1, 2). For a cylinder touching the plane,
  // the axis runs parallel to it, so any axis point drops onto the line of contact.
  const auto* surface = KxMetaCast<RDxSurface>(KxPicks::First<RDxSurface>(group));
  const ZmGeRoundSurface* shape = surface ? RDxRoundShapeOf(*surface) : nullptr;
  const auto* plane = KxMetaCast<RDxPlane>(group.GetWorkFeature());
  if (!shape || !plane) {
    return std::nullopt;
  }
  return plane->GetPlane().nearestPoint(shape->axis().pointOnLine());
}

// Takes what places the feature, not one of its inputs. The two tangent definitions store their
// point, while a group's is worked out from its geometry.
std::optional<ZmGePoint3d> NearPointOf(RDxNode& source) {
  if (const auto* tangent = KxMetaCast<RDxLineSurfaceTangentPlane>(&source)) {
    return tangent->GetNearPoint3d();
  }
  if (const auto* parallel = KxMetaCast<RDxPlaneParallelSurfaceTangentPlane>(&source)) {
    return parallel->GetNearPoint3d();
  }
  auto* group = KxMetaCast<RDxWorkFeatureConstraint3Group>(&source);
  return group ? NearPointOfGroup(*group) : std::nullopt;
}

}  // namespace

HRESULT ResolveLine(CCalvoraPvtFactory& factory, RDxNode& line, IDispatch** result) {
  const InputWalk walk(factory, line, result);
  // Sketch curves are settled before the cast below, which accepts only an RDxLine3.
  if (KxIsA<RDxSketchCurve>(&line)) {
    return walk.OfSketchGeometry(line);
  }
  auto* geometry = KxMetaCast<RDxLine3>(&line);
  KX_REQUIRE(geometry, E_FAIL);
  return geometry->IsWorkLine() ? walk.Wrap(geometry)
                                : walk.OrConstructionFeature(walk.Run(&InputWalk::OfLine));
}

// Lines go through ResolveLine for its handling of work axes, copies and construction lines; other
// curves have no such fallback and end in E_FAIL.
HRESULT ResolveCurve(CCalvoraPvtFactory& factory, RDxNode& curve, IDispatch** result) {
  if (KxIsA<RDxLine3>(&curve)) {
    return ResolveLine(factory, curve, result);
  }
  return InputWalk(factory, curve, result).Run(&InputWalk::OfCurve).value_or(E_FAIL);
}

// Resolves into a local pointer first, so a work axis or a sketch line is refused before anything
// reaches the client's result.
HRESULT ResolveEdge(CCalvoraPvtFactory& factory, RDxNode& curve, IDispatch** result) {
  CComPtr<IDispatch> object;
  KX_TRY(ResolveCurve(factory, curve, &object));
  KX_REQUIRE(KxAnswersAny<Edge>(object), E_FAIL);
  return KxHandOut(object, result);
}

HRESULT ResolvePlane(CCalvoraPvtFactory& factory, RDxNode& plane, IDispatch** result) {
  return ResolvePlane(factory, plane, result, nullptr);
}

HRESULT ResolvePlane(CCalvoraPvtFactory& factory, RDxNode& plane, IDispatch** result,
                     IKxComponentOccurrence* context) {
  auto* geometry = KxMetaCast<RDxPlane>(&plane);
  KX_REQUIRE(geometry, E_FAIL);
  const InputWalk walk(factory, plane, result, context);
  return geometry->IsWorkPlane() ? walk.Wrap(geometry)
                                 : walk.OrConstructionFeature(walk.Run(&InputWalk::OfPlane));
}

HRESULT ResolveSurface(CCalvoraPvtFactory& factory, RDxNode& surface, IDispatch** result) {
  const InputWalk walk(factory, surface, result);
  return walk.Run(&InputWalk::OfEntity<RDxFaceSurfaceId>).value_or(E_FAIL);
}

HRESULT ResolveEntity(CCalvoraPvtFactory& factory, RDxNode& entity, IDispatch** result) {
  if (const auto* set = KxMetaCast<RDxFaceSet>(&entity)) {
    KxObjectList faces;
    // All faces are wrapped although just the first is handed out, so a failure on the third of
    // three fails the whole call.
    KX_TRY(WrapEntities(factory, set->GetFaces(), faces));
    return KxHandOut(faces.front(), result);
  }
  return KxIsA<RDxPlane>(&entity) ? ResolvePlane(factory, entity, result)
                                  : ResolveSurface(factory, entity, result);
}

HRESULT ResolvePoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result) {
  return ResolvePoint(factory, point, result, nullptr);
}

HRESULT ResolvePoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result,
                     IKxComponentOccurrence* context) {
  const InputWalk walk(factory, point, result, context);
  if (KxIsA<RDxSketchPoint>(&point)) {
    return walk.OfSketchGeometry(point);
  }
  auto* geometry = KxMetaCast<RDxPoint3>(&point);
  KX_REQUIRE(geometry, E_FAIL);
  // These points are handed out as they are. Testing for no dependencies here means that such a
  // point is wrapped, where a line or plane in that state gives S_FALSE.
  if (geometry->IsWorkPoint() || geometry->GetSketch3d() || geometry->Dependencies().empty()) {
    return walk.Wrap(geometry);
  }
  return walk.OrConstructionFeature(walk.Run(&InputWalk::OfPoint));
}

HRESULT ResolveEdgeOfPoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result) {
  return ResolveEdgeOfPoint(factory, point, result, nullptr);
}

// For a point held by an RDxEdgePointId, ResolvePoint gives a generic object for the id; this
// gives the entity that the id matches.
HRESULT ResolveEdgeOfPoint(CCalvoraPvtFactory& factory, RDxNode& point, IDispatch** result,
                           IKxComponentOccurrence* context) {
  const InputWalk walk(factory, point, result, context);
  return walk.Run(&InputWalk::OfEntity<RDxEdgePointId>).value_or(E_FAIL);
}

HRESULT ResolveEdges(CCalvoraPvtFactory& factory, RDxNode& edges, IDispatch** result) {
  KxObjectList objects;
  if (const auto* loop = KxMetaCast<RDxMatchedLoop>(&edges)) {
    KX_TRY(WrapEntities(factory, loop->GetLoops(), objects));
    // A loop has to yield exactly one object: two are E_FAIL, whereas two edges of a set become a
    // collection.
    KX_REQUIRE(objects.size() == 1, E_FAIL);
  } else {
    const auto* set = KxMetaCast<RDxEdgeSet>(&edges);
    KX_REQUIRE(set, E_FAIL);
    KX_TRY(WrapEntities(factory, set->GetEdges(), objects));
  }
  // WrapEntities has refused an empty set already, so the collection is made for two or more
  // edges.
  return objects.size() == 1 ? KxHandOut(objects.front(), result)
                             : KxCreate<CKxEdgeCollection>(result, objects);
}

HRESULT ResolveParameter(CCalvoraPvtFactory& factory, RDxNode& parameter, IDispatch** result) {
  return KxGetParameterObject(factory, KxMetaCast<RDxScalar>(&parameter), result);
}

HRESULT ResolveNearPoint(CCalvoraPvtFactory& factory, RDxNode& source, IDispatch** result) {
  const std::optional<ZmGePoint3d> point = NearPointOf(source);
  KX_REQUIRE(point, E_FAIL);
  return KxMakeTransient(&factory, *point, result);
}

}  // namespace KxResolvers
