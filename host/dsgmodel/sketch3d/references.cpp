#include "dsgmodel/sketch3d/references.h"

#include <type_traits>

#include "dsgmodel/body.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/sketch3d/constraints/codes.h"
#include "worksvc/drawn_extent.h"

RSE_DEFINE_OBJECT(RDxCoincident3);
RSE_DEFINE_OBJECT(RDxOnFace3);
RSE_DEFINE_OBJECT(RDxReferenceEdgeId3);
RSE_DEFINE_OBJECT(RDxReferenceSketchGeomId3);
RSE_DEFINE_OBJECT(RDxReferenceVertexId3);

LONG RDxCoincident3::GetTypeCode() const {
  return kCoincidentConstraint3DObject;
}

LONG RDxOnFace3::GetTypeCode() const {
  return kOnFaceConstraint3DObject;
}

RSE_DEFINE_OBJECT(RDxCoincidentSketchPoint3);

RDxCoincidentSketchPoint3::RDxCoincidentSketchPoint3(RDxPoint2& point)
    : RDxPoint3(point.GetPosition3d()), source_(this, &point) {}

RDxPoint2* RDxCoincidentSketchPoint3::GetSketchPoint() const {
  return source_;
}

RSE_DEFINE_OBJECT(RDxReferenceTie3);

namespace {

// A curve of the kinds that a sketch takes; nothing for the rest.
RDxTakenShape3 TakeCurve(const ZmGeCurve3d* curve) {
  if (!curve) {
    return {};
  }
  if (const auto* segment = dynamic_cast<const ZmGeLineSeg3d*>(curve)) {
    return *segment;
  }
  if (const auto* circle = dynamic_cast<const ZmGeCircArc3d*>(curve)) {
    return *circle;
  }
  if (const auto* ellipse = dynamic_cast<const ZmGeEllipArc3d*>(curve)) {
    return *ellipse;
  }
  if (const auto* spline = dynamic_cast<const ZmGeNurbCurve3d*>(curve)) {
    return *spline;
  }
  return {};
}

}  // namespace

RDxTakenShape3 RDxReferenceTie3::ReadShape() const {
  RDxTakenShape3 shape = ReadSource();
  const RDxOccurrencePath& source = *sourcePath_;
  const RDxOccurrencePath& sketch = *sketchPath_;
  if (source.IsEmpty()) {
    return shape;
  }
  if (!source.IsValid() || !sketch.IsValid()) {
    return {};
  }
  const ZmGeMatrix3d carry = sketch.EffectiveTransform().inverse() * source.EffectiveTransform();
  std::visit(
      [&](auto& kind) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(kind)>, std::monostate>) {
          kind.transformBy(carry);
        }
      },
      shape);
  return shape;
}

void RDxReferenceTie3::SetContext(RDxOccurrencePath source, RDxOccurrencePath sketch) {
  sourcePath_.Set(std::move(source));
  sketchPath_.Set(std::move(sketch));
  Touch();
}

HRESULT RDxReferenceTie3::Compute() {
  shape_.Set(ReadShape());
  return std::holds_alternative<std::monostate>(*shape_) ? E_FAIL : S_OK;
}

RDxReferenceEdgeId3::RDxReferenceEdgeId3(const MIxEDGE& edge, RDxTieReach reach)
    : edge_(this, edge) {
  if (reach == RDxTieReach::kSameDocument) {
    AddDependency(edge.Body());
  }
}

RDxTakenShape3 RDxReferenceEdgeId3::ReadSource() const {
  return TakeCurve(edge_->Curve());
}

RDxReferenceVertexId3::RDxReferenceVertexId3(const MIxVERTEX& vertex, RDxTieReach reach)
    : vertex_(this, vertex) {
  if (reach == RDxTieReach::kSameDocument) {
    AddDependency(vertex.Body());
  }
}

RDxReferenceSketchGeomId3::RDxReferenceSketchGeomId3(RDxGeometry& source, RDxTieReach reach)
    : source_(this) {
  if (reach == RDxTieReach::kSameDocument) {
    source_.Set(&source);
  } else {
    farSource_.Set(&source);
  }
}

RDxGeometry* RDxReferenceSketchGeomId3::GetSource() const {
  RDxGeometry* own = source_;
  return own ? own : farSource_->get();
}

RDxTakenShape3 RDxReferenceVertexId3::ReadSource() const {
  const ZmGePoint3d* point = vertex_->Point();
  return point ? RDxTakenShape3(*point) : RDxTakenShape3();
}

RDxTakenShape3 RDxReferenceSketchGeomId3::ReadSource() const {
  const RDxGeometry* source = GetSource();
  if (const auto* point = KxMetaCast<RDxPoint3>(source)) {
    return point->GetPoint();
  }
  if (const auto* point = KxMetaCast<RDxPoint2>(source)) {
    return point->GetPosition3d();
  }
  if (const auto* line = KxMetaCast<RDxLine2>(source)) {
    const RDxPoint2* start = line->GetStartPoint();
    const RDxPoint2* end = line->GetEndPoint();
    if (!start || !end) {
      return {};
    }
    return ZmGeLineSeg3d(start->GetPosition3d(), end->GetPosition3d());
  }
  // A work axis runs without end, and is taken over the stretch that it is drawn.
  if (const auto* axis = KxMetaCast<RDxLine3>(source); axis && axis->IsWorkLine()) {
    const KxDrawnExtent extent = KxGetDrawnExtent(*axis);
    return ZmGeLineSeg3d(extent[0], extent[1]);
  }
  if (const auto* curve = KxMetaCast<RDxCurve3>(source)) {
    return TakeCurve(curve->AllocZmGeCurve3d().get());
  }
  return {};
}

RDxReferenceTie3* RDxGetReferenceTie3(const RDxGeometry3& geometry) {
  for (RDxNode* input : geometry.Dependencies()) {
    if (auto* tie = KxMetaCast<RDxReferenceTie3>(input)) {
      return tie;
    }
  }
  return nullptr;
}
