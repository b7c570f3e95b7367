/*
 * Reduces a picked object, seen through its occurrence path, to a bare plane, line or point that
 * relations can be computed on. The path's net transform is fetched first, then the object is read
 * in its own space, either as a model entity or as a stored node, and the result is moved by that
 * transform at the end. Whatever has no such reduction yields nothing.
 */
#include "asmmodel/relations/entities.h"

#include "dsgmodel/geometry3.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

// The middle of a face's corners, which for the faces of prisms is its centre.
ZmGePoint3d MiddleOf(const MIxFACE& face, const ZmGePoint3d& fallback) {
  ZmGeVector3d sum;
  int count = 0;
  // Corners without a point are neither summed nor counted. Corners (0,0,0), (2,0,0), (2,2,0) and
  // (0,2,0) sum to (4,4,0) and give (1,1,0).
  for (const MIxVERTEX& vertex : face.Related<MIxVERTEX>()) {
    if (const ZmGePoint3d* point = vertex.Point()) {
      sum += point->fromOrigin();
      ++count;
    }
  }
  return count == 0 ? fallback : ZmGePoint3d::kOrigin + sum / count;
}

std::optional<KxRelationEntity> FromEntity(const MIxENTITY& entity) {
  if (const MIxFACE face(entity); face) {
    if (const ZmGePlane* plane = face.Plane())
      return KxRelationPlane{MiddleOf(face, plane->pointOnPlane()), plane->normal().normalized()};
    // A null surface fails the cast just as a round surface other than a cylinder does, so both
    // end in nothing.
    const ZmGeRoundSurface* round = face.RoundSurface();
    if (const auto* cylinder = dynamic_cast<const ZmGeCylinder*>(round)) {
      // The last value marks a cylinder, which a tangency asks for. A circular edge below also
      // brings a radius but leaves this mark at its default.
      return KxRelationLine{cylinder->origin(), cylinder->axisOfSymmetry().normalized(),
                            cylinder->radius(), true};
    }
    return std::nullopt;
  }
  if (const MIxEDGE edge(entity); edge) {
    if (edge.IsLinear()) {
      const auto* segment = static_cast<const ZmGeLineSeg3d*>(edge.Curve());
      // The direction is passed on as it comes, since KxMoveEntity normalizes it after the
      // transform.
      return KxRelationLine{segment->pointAt(0.5), segment->direction()};
    }
    if (edge.IsCircular()) {
      const auto* arc = static_cast<const ZmGeCircArc3d*>(edge.Curve());
      return KxRelationLine{arc->center(), arc->normal().normalized(), arc->radius()};
    }
    return std::nullopt;
  }
  if (const MIxVERTEX vertex(entity); vertex && vertex.Point())
    return KxRelationPoint{*vertex.Point()};
  return std::nullopt;
}

std::optional<KxRelationEntity> FromNode(const RSeIDed* object) {
  if (const auto* plane = KxMetaCast<RDxPlane>(object))
    return KxRelationPlane{plane->GetPlane().pointOnPlane(),
                           plane->GetPlane().normal().normalized()};
  if (const auto* line = KxMetaCast<RDxLine3>(object))
    return KxRelationLine{line->GetRootPosition(), line->GetDirection().normalized()};
  if (const auto* point = KxMetaCast<RDxPoint3>(object))
    return KxRelationPoint{point->GetPoint()};
  return std::nullopt;
}

}  // namespace

std::optional<KxRelationEntity> KxRelationEntityOf(const FBxPathedObject& object) {
  if (object.IsNull())
    return std::nullopt;
  ZmGeMatrix3d transform;
  if (FAILED(RDxOccurrenceUtil::GetNetTransform(object.Path(), transform)))
    return std::nullopt;
  const MIxFBxObject* entity = object.Object()->MIxObj();
  const auto* node = object.StoredObject();
  // The stored node matters only when there is no model entity; then a missing or deleted one ends
  // the reading.
  if (!entity && (!node || node->IsDeleted()))
    return std::nullopt;
  const std::optional<KxRelationEntity> own =
      entity ? FromEntity(entity->Entity()) : FromNode(node);
  if (!own)
    return std::nullopt;
  return KxMoveEntity(*own, transform);
}
