/*
 * Stands for an object that a sketch refers to, whether model topology, a work feature, other
 * sketch geometry or a curve of a drawing. Create settles what the source depends on, so that the
 * sketch is told of changes. The getters then offer the object as a point, line, plane or curve,
 * each trying the possible kinds in turn and giving nothing if none fits. What they return is
 * already in the space of the sketch's component, by way of GetTransform.
 */
#include "dsgmodel/sketch/source.h"

#include <utility>

#include "apikit/call_boundary.h"
#include "basekit/exception.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/drawing.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dwgsvc/geom_object.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"

namespace {

// A null path means that the object is seen directly in its own database, so that database is the
// start.
const RSeDatabase* StartOf(const FBxPath& path, const RSeDatabase* own) {
  return path.IsNull() ? own : path.Start();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxSketchSource);

RDxSketchSource::RDxSketchSource(FBxPathedObject object, FBxPath sketchPath)
    : object_(std::move(object)), sketchPath_(std::move(sketchPath)) {}

// Both paths must start in the same database, or no transform could lead from one to the other;
// this throws instead of returning null.
RDxSketchSource* RDxSketchSource::Create(RDxFragment& fragment, const FBxPathedObject& object,
                                         const FBxPath& sketchPath) {
  const RSeDatabase* start = StartOf(object.Path(), object.Database());
  if (!object.Database() || start != StartOf(sketchPath, fragment.Database())) {
    throw UTxException(
        "A sketch cannot refer to an object of another model.",
        KxFailBecause(E_INVALIDARG, L"a sketch cannot refer to an object of another document"));
  }

  // Object and sketch sit in the same occurrence, so the common path is dropped: their placements
  // would cancel out, and the source then holds wherever the component is placed.
  if (object.Path() == sketchPath) {
    auto* source = fragment.CreateHelper<RDxSketchSource>(object.SeenThrough({}), FBxPath());
    source->FollowLocalObject();
    return source;
  }

  auto* source = fragment.CreateHelper<RDxSketchSource>(object, sketchPath);
  // The sketch belongs to the top model, so it follows the first occurrence on the way to the
  // object. That path is not null here, since equal paths have returned above.
  if (sketchPath.IsNull()) {
    source->AddDependency(fragment.GetNode(object.Path().PassiveOccurrencePath().GetIds().front()));
  }
  return source;
}

void RDxSketchSource::FollowLocalObject() {
  if (const MIxFBxObject* modeled = object_.Object()->MIxObj()) {
    // Topology is followed through an id, which GetEntity later matches to find the entity again.
    AddDependency(GetFragment()->CreateHelper<RDxBrepId>(modeled->Entity()));
    return;
  }
  AddDependency(KxMetaCast<RDxNode>(object_.StoredObject()));

  const RDxIGeometry2 geometry = GetSketchGeometry();
  // Geometry seen through nested sketch instances moves with each of them, so every instance on
  // the path becomes an input.
  for (const RSeFatTransactedRef& instance : geometry.GetSketchOccPath().Entries()) {
    AddDependency(instance.As<RDxNode>());
  }
}

// The id is preferred where FollowLocalObject made one; a source in another occurrence has none
// and asks its object directly.
MIxENTITY RDxSketchSource::GetEntity() const {
  if (const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*this)) {
    return id->Match();
  }
  const MIxFBxObject* modeled = object_.Object()->MIxObj();
  return modeled ? modeled->Entity() : MIxENTITY();
}

// An object that carries no path through sketch instances gets an empty one.
RDxIGeometry2 RDxSketchSource::GetSketchGeometry() const {
  const auto* member = object_.As<RDxFBxSketchOccPathObject>();
  return RDxSketchOccGeom(KxMetaCast<RDxGeometry2>(object_.StoredObject()),
                          member ? member->GetSketchOccPath() : RDxSketchOccPath());
}

std::optional<ZmGeMatrix3d> RDxSketchSource::GetTransform() const {
  ZmGeMatrix3d ofSource;
  ZmGeMatrix3d ofSketch;
  if (FAILED(RDxOccurrenceUtil::GetNetTransform(object_.Path(), ofSource)) ||
      FAILED(RDxOccurrenceUtil::GetNetTransform(sketchPath_, ofSketch))) {
    return std::nullopt;
  }
  // Up from the source's component to the top, then down into the sketch's. With the source's
  // component at x = 30 and the sketch's at x = 10, geometry moves by 20.
  return ofSketch.inverse() * ofSource;
}

// The value is taken as a copy, so the transform does not alter the object it came from. Without a
// transform there is no value.
template <class Value>
std::optional<Value> RDxSketchSource::Placed(Value value) const {
  const std::optional<ZmGeMatrix3d> transform = GetTransform();
  return transform ? std::optional(value.transformBy(*transform)) : std::nullopt;
}

std::optional<ZmGePoint3d> RDxSketchSource::GetPoint() const {
  // A pick in a drawing is decided here alone: if it is no point, the other kinds are not tried.
  if (const auto* picked = object_.As<RDxFBxDwgUnderlayGeomObject>()) {
    KxDwgGeometry geometry;
    if (FAILED(KxGetPickedDwgGeometry(*picked, geometry)) ||
        geometry.kind != KxDwgGeometryKind::kPoint) {
      return std::nullopt;
    }
    return Placed(geometry.point);
  }
  if (const auto* point = KxMetaCast<RDxPoint3>(object_.StoredObject())) {
    return Placed(point->GetPoint());
  }
  if (const RDxIPoint2 point{GetSketchGeometry()}) {
    return Placed(point.GetPosition3d());
  }
  const ZmGePoint3d* vertex = MIxVERTEX(GetEntity()).Point();
  return vertex ? Placed(*vertex) : std::nullopt;
}

// A work line is asked first, because an endless one yields no curve.
std::optional<ZmGeLine3d> RDxSketchSource::GetLine() const {
  if (const auto* line = KxMetaCast<RDxLine3>(object_.StoredObject())) {
    return Placed(line->GetLine3());
  }
  const std::unique_ptr<ZmGeCurve3d> curve = AllocCurve();
  if (!curve || !curve->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
    return std::nullopt;
  }
  // AllocCurve has already placed the curve, so placing it again would move it twice.
  return ZmGeLine3d(curve->startPoint(), curve->endPoint());
}

std::optional<ZmGePlane> RDxSketchSource::GetPlane() const {
  if (const auto* plane = KxMetaCast<RDxPlane>(object_.StoredObject())) {
    return Placed(plane->GetPlane());
  }
  const ZmGePlane* face = MIxFACE(GetEntity()).Plane();
  return face ? Placed(*face) : std::nullopt;
}

// Null as well when the curve exists but one of the paths yields no transform.
std::unique_ptr<ZmGeCurve3d> RDxSketchSource::AllocCurve() const {
  std::unique_ptr<ZmGeCurve3d> curve = AllocOwnCurve();
  const std::optional<ZmGeMatrix3d> transform = GetTransform();
  if (!curve || !transform) {
    return nullptr;
  }
  curve->transformBy(*transform);
  return curve;
}

// The curve is still in the space of its own component, and it belongs to the caller: geometry
// held elsewhere is cloned, since AllocCurve transforms the result in place.
std::unique_ptr<ZmGeCurve3d> RDxSketchSource::AllocOwnCurve() const {
  // A curve of a drawing laid under the model, where it lies now.
  if (const auto* picked = object_.As<RDxFBxDwgUnderlayGeomObject>()) {
    KxDwgGeometry geometry;
    if (FAILED(KxGetPickedDwgGeometry(*picked, geometry)) || !geometry.curve) {
      return nullptr;
    }
    return geometry.curve->clone();
  }
  if (const auto* shown = KxMetaCast<RDxDrawingCurve>(object_.StoredObject())) {
    return shown->AllocShapeOnSheet();
  }
  if (const RDxICurve2 curve{GetSketchGeometry()}) {
    // A degenerate sketch curve ends the search with null instead of trying the kinds below.
    return curve.IsDegenerate() ? nullptr : curve.AllocZmGeCurve3d();
  }
  // A curve of a 3D sketch; an endless work line is a line, not a curve.
  if (const auto* curve = KxMetaCast<RDxCurve3>(object_.StoredObject())) {
    // A line without a start point is endless and is passed over; GetLine reads it directly.
    if (!KxIsA<RDxLine3>(curve) || curve->GetStartPoint()) {
      return curve->AllocZmGeCurve3d();
    }
  }
  const ZmGeCurve3d* edge = MIxEDGE(GetEntity()).Curve();
  return edge ? edge->clone() : nullptr;
}
