/*
 * Chooses how a dimension refers to a picked object, and makes the qualifier items that carry a
 * point, an object and a position. GetQualifierItemRecipe sends modeler entities to one chooser
 * and design model objects to another; only the first looks at the dimension's kind.
 */
#include "annosvc/qualifier_items.h"

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "modelquery/entity.h"
#include "modelquery/fbx_object.h"

namespace {

// The kinds that take a circle by its centre: linear and angular dimensions.
bool TakesCentre(LONG kind) {
  return kind == 1 || kind == 2;
}

DUx3daItemRecipe ModelerRecipe(const MIxENTITY& entity, LONG kind) {
  switch (entity.Kind()) {
    case MIxKind::kFace:
      return DUx3daItemRecipe::kPointOnFace;
    case MIxKind::kEdge: {
      const MIxEDGE edge(entity);
      // The kind decides for round edges: on a circular edge, kind 1 gives the centre and kind 3 a
      // point on the edge. A straight edge gives a point on it for either.
      return TakesCentre(kind) && (edge.IsCircular() || edge.IsElliptical())
                 ? DUx3daItemRecipe::kEdgeCenter
                 : DUx3daItemRecipe::kPointOnEdge;
    }
    case MIxKind::kVertex:
      return DUx3daItemRecipe::kVertex;
    default:
      return DUx3daItemRecipe::kNone;
  }
}

DUx3daItemRecipe DesignModelRecipe(const RDxObject* object) {
  if (const auto* geometry = KxMetaCast<RDxGeometry3>(object)) {
    if (geometry->IsWorkPoint()) {
      return DUx3daItemRecipe::kWorkPoint;
    }
    if (geometry->IsWorkLine()) {
      return DUx3daItemRecipe::kWorkAxis;
    }
    if (geometry->IsWorkPlane()) {
      return DUx3daItemRecipe::kWorkPlane;
    }
    // Geometry of this type that is no work feature is refused here, without trying the sketch
    // types.
    return DUx3daItemRecipe::kNone;
  }
  if (KxMetaCast<RDxPoint2>(object)) {
    return DUx3daItemRecipe::kSketchPoint;
  }
  if (KxMetaCast<RDxCurve2>(object)) {
    return DUx3daItemRecipe::kSketchCurve;
  }
  return DUx3daItemRecipe::kNone;
}

}  // namespace

std::shared_ptr<UCx3DADimQualifierItem> UCx3DADimQualifierItem::Create(const ZmGePoint3d& point,
                                                                       FBxPathedObject geometry,
                                                                       LONG position, LONG) {
  return std::make_shared<UCx3DADimQualifierItem>(point, std::move(geometry), position);
}

bool DUx3dAnnotationUtil::GetQualifierItemRecipe(const FBxPathedObject& geometry, LONG kind,
                                                 DUx3daItemRecipe& recipe) {
  // Set before any test, so the recipe is kNone whenever the call returns false, also for a path
  // without an object.
  recipe = DUx3daItemRecipe::kNone;
  const FBxObject* object = geometry.Object();
  if (!object) {
    return false;
  }
  if (const MIxFBxObject* picked = object->MIxObj()) {
    recipe = picked->Entity() ? ModelerRecipe(picked->Entity(), kind) : DUx3daItemRecipe::kNone;
  } else if (const RDxFBxObject* model = object->RDxObj()) {
    recipe = DesignModelRecipe(model->Object());
  }
  return recipe != DUx3daItemRecipe::kNone;
}
