#include "dsgmodel/sketch3d/references.h"

#include "dsgmodel/body.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/sketch3d/constraints/codes.h"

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

HRESULT RDxReferenceTie3::Compute() {
  shape_.Set(ReadSource());
  return std::holds_alternative<std::monostate>(*shape_) ? E_FAIL : S_OK;
}

RDxReferenceEdgeId3::RDxReferenceEdgeId3(const MIxEDGE& edge) : edge_(this, edge) {
  AddDependency(edge.Body());
}

RDxTakenShape3 RDxReferenceEdgeId3::ReadSource() const {
  return TakeCurve(edge_->Curve());
}

RDxReferenceVertexId3::RDxReferenceVertexId3(const MIxVERTEX& vertex) : vertex_(this, vertex) {
  AddDependency(vertex.Body());
}

RDxTakenShape3 RDxReferenceVertexId3::ReadSource() const {
  const ZmGePoint3d* point = vertex_->Point();
  return point ? RDxTakenShape3(*point) : RDxTakenShape3();
}

RDxTakenShape3 RDxReferenceSketchGeomId3::ReadSource() const {
  const RDxGeometry* source = source_;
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
