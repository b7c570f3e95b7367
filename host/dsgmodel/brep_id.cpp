/*
 * Ties nodes to the faces, edges and vertices of a body by kind and name, so that they can be
 * found again after the body changes. An id takes the kind and name from the entity it is built
 * from, and Compute matches them anew against the body. Once there is a match, Drive writes the
 * geometry of the entity into those dependents of the id that have the fitting type, such as a
 * plane, a line, a point or a vector. The body is either held directly or, for an entity of an
 * assembly occurrence, found through the occurrence path and the node id of the body.
 */
#include "dsgmodel/brep_id.h"

#include <algorithm>

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"

RSE_DEFINE_OBJECT(RDxBrepId);
RSE_DEFINE_OBJECT(RDxFaceId);
RSE_DEFINE_OBJECT(RDxBoundedFaceId);
RSE_DEFINE_OBJECT(RDxFaceSurfaceId);
RSE_DEFINE_OBJECT(RDxFacePlaneId);
RSE_DEFINE_OBJECT(RDxFaceVectorId);
RSE_DEFINE_OBJECT(RDxFacePointId);
RSE_DEFINE_OBJECT(RDxEdgeId);
RSE_DEFINE_OBJECT(RDxEdgeCurveId);
RSE_DEFINE_OBJECT(RDxEdgeLineId);
RSE_DEFINE_OBJECT(RDxEdgeVectorId);
RSE_DEFINE_OBJECT(RDxEdgePointId);
RSE_DEFINE_OBJECT(RDxVertexPointId);

namespace {

// A missing flag reads as false, so a vector id without one keeps the direction of the geometry.
bool IsSet(const RDxBool* flag) {
  return flag && flag->GetValue();
}

// The feature of the body that made the entity, if it is not the one that starts the body.
RDxFeature* MakerOf(const MIxENTITY& entity) {
  const RDxBody* body = entity.Body();
  const RDxFragment* fragment = body ? body->GetFragment() : nullptr;
  // The name of an entity carries the node id of its feature, which is looked up in the fragment
  // of the body; a node of another kind comes out as null.
  auto* maker =
      KxMetaCast<RDxFeature>(fragment ? fragment->GetNode(entity.Name().feature) : nullptr);
  // A started body already depends on its feature, as RDxFeature::StartBody arranges.
  if (!maker || maker->GetStartedBody() == body) {
    return nullptr;
  }
  // The body cannot be null here: without it there is no fragment and no maker, and the test above
  // has returned.
  return body->HasFeature(*maker) ? maker : nullptr;
}

}  // namespace

// A feature that affects the body may cut the entity into the shape only when the shape is read,
// as a hole does: the id follows it too, so that it is matched again when the feature changes and
// falls sick when the feature goes.
RDxBrepId::RDxBrepId(const MIxENTITY& entity)
    : body_(this, entity.Body()), kind_(entity.Kind()), name_(entity.Name()) {
  AddDependency(MakerOf(entity));
}

// Leaves body_ unset, which sends MatchAll through the occurrence. The body is remembered by its
// node id alone, with 0 for an entity that has no body.
RDxBrepId::RDxBrepId(const MIxENTITY& entity, RDxOccurrencePath path)
    : body_(this),
      kind_(entity.Kind()),
      name_(entity.Name()),
      occurrencePath_(this, std::move(path)),
      occurrenceBody_(this, entity.Body() ? entity.Body()->GetNodeId() : 0) {}

const RDxBrepId* RDxBrepId::FindOccurrenceIdBefore(const RDxNode& node) {
  // The test accepts nothing but an RDxBrepId with an occurrence path, so the static_cast of what
  // it finds holds, and a null result stays null.
  return static_cast<const RDxBrepId*>(RDxFragment::FindPredecessor(node, [](const RDxNode& it) {
    const auto* id = KxMetaCast<RDxBrepId>(&it);
    return id && !id->GetOccurrencePath().IsEmpty();
  }));
}

const RDxBody* RDxBrepId::FindOccurrenceBody() const {
  const auto* part = KxMetaCast<RDxPart>(RDxOccurrenceUtil::GetComponent(*occurrencePath_));
  // An id of 0 means that no body was recorded, so the search is not begun.
  if (!part || *occurrenceBody_ == 0) {
    return nullptr;
  }
  for (const RDxBody* body : part->GetSolidBodies()) {
    if (body->GetNodeId() == *occurrenceBody_) {
      return body;
    }
  }
  return nullptr;
}

// An entity of an occurrence is found as the occurrence gives its body, after what the assembly
// that places the body's part does there.
std::vector<MIxENTITY> RDxBrepId::MatchAll() const {
  // A body held directly comes first; the occurrence is asked only when there is none.
  const RDxBody* body = body_ ? body_.Get() : FindOccurrenceBody();
  if (body && !body_) {
    const RDxComponentInstance* instance = RDxOccurrenceUtil::GetInstance(*occurrencePath_);
    return instance ? AssemblyFeatureUtils::MatchSeenIn(*instance, *body, kind_, name_)
                    : std::vector<MIxENTITY>();
  }
  return body ? body->Match(kind_, name_) : std::vector<MIxENTITY>();
}

// Several entities may share a name, and the first match stands for them. Without a match the
// result is an empty entity, which Compute tests as false.
MIxENTITY RDxBrepId::Match() const {
  const std::vector<MIxENTITY> matches = MatchAll();
  return matches.empty() ? MIxENTITY() : matches.front();
}

HRESULT RDxBrepId::Compute() {
  // The order matters: Drive reads the geometry of the matched entity, so it is not called without
  // one. A Drive here that returns false has written nothing to the dependents, and they keep
  // their former values.
  return Match() && Drive() ? S_OK : E_INVALIDARG;
}

void RDxBrepId::DrivePoints(const ZmGePoint3d& point) const {
  for (RDxPoint3* output : Dependents().Items<RDxPoint3>()) {
    output->SetPoint(point);
  }
}

void RDxBrepId::DriveVectors(const ZmGeVector3d& vector) const {
  for (RDxVector3* output : Dependents().Items<RDxVector3>()) {
    output->SetVector(vector);
  }
}

// Only a planar face will do; a face without a plane makes Compute fail.
bool RDxFacePlaneId::Drive() {
  const ZmGePlane* plane = GetFace().Plane();
  if (!plane) {
    return false;
  }
  for (RDxPlane* output : Dependents().Items<RDxPlane>()) {
    output->SetPlane(*plane);
  }
  return true;
}

bool RDxFaceVectorId::Drive() {
  const MIxFACE face = GetFace();
  // The sign turns the direction round: a normal of (0, 0, 1) is given out as (0, 0, -1) when the
  // flag is set.
  const double sense = IsSet(reversed_) ? -1.0 : 1.0;
  if (const ZmGePlane* plane = face.Plane()) {
    DriveVectors(plane->normal() * sense);
  } else if (const ZmGeRoundSurface* surface = face.RoundSurface()) {
    DriveVectors(surface->axisOfSymmetry() * sense);
  } else {
    return false;
  }
  return true;
}

bool RDxFacePointId::Drive() {
  const MIxFACE face = GetFace();
  if (const ZmGePlane* plane = face.Plane()) {
    // point_ is only read, so each run starts from the same stored point and not from the result
    // of the run before.
    DrivePoints(plane->nearestPoint(point_));
  } else if (const ZmGeRoundSurface* surface = face.RoundSurface()) {
    DrivePoints(surface->nearestPoint(point_));
  } else {
    return false;
  }
  return true;
}

bool RDxEdgeLineId::Drive() {
  const MIxEDGE edge = GetEdge();
  // Tested before the curve is used, since two end points describe the edge only when it is
  // straight.
  if (!edge.IsLinear()) {
    return false;
  }
  for (RDxLine3* output : Dependents().Items<RDxLine3>()) {
    output->SetLine3({edge.Curve()->startPoint(), edge.Curve()->endPoint()});
  }
  return true;
}

bool RDxEdgeVectorId::Drive() {
  const MIxEDGE edge = GetEdge();
  if (!edge.IsLinear()) {
    return false;
  }
  const double sense = IsSet(reversed_) ? -1.0 : 1.0;
  // The vector has unit length and runs from start to end: an edge from (0, 0, 0) to (0, 0, 5)
  // gives (0, 0, 1), or (0, 0, -1) when reversed.
  DriveVectors((edge.Curve()->endPoint() - edge.Curve()->startPoint()).normalized() * sense);
  return true;
}

bool RDxEdgePointId::Drive() {
  const MIxEDGE edge = GetEdge();
  const ZmGeCurve3d& curve = *edge.Curve();
  // The fraction is measured along the length of the curve and not in its parameter: on an edge 20
  // long, 0.25 gives the point 5 from the start. An edge may have no center, and then the id
  // fails.
  const std::optional<ZmGePoint3d> point =
      toCenter_ ? edge.Center() : curve.pointAt(curve.paramAtLength(curve.length() * fraction_));
  if (point) {
    DrivePoints(*point);
  }
  return point.has_value();
}

bool RDxVertexPointId::Drive() {
  DrivePoints(*GetVertex().Point());
  return true;
}
