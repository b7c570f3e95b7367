/*
 * Resolves a work input to a node of the wanted geometry type. Point, Curve and Surface test the
 * input for sketch, body and mesh sources in turn, and each match returns geometry tied to that
 * source. Otherwise the input must itself be a node of the right type, which is returned without a
 * helper. Line and Plane build on Curve and Surface and narrow the result, so they rely on those
 * two giving the most specific type.
 */
#include "worksvc/input_geometry.h"

#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/mesh_sources.h"
#include "dsgmodel/work/sketch_sources.h"

RDxPoint3* KxInputGeometry::Point(const KxWorkInput& input) const {
  if (const auto point = KxSketchViewOf<RDxIPoint2>(input)) {
    return DrivenBy<RDxPoint3>(fragment_.CreateHelper<RDxSketchPoint>(point));
  }
  if (const auto vertex = KxEntityOf<MIxVERTEX>(input)) {
    return RDxGeometryOf<RDxVertexPointId>(fragment_, vertex);
  }
  if (const auto* mesh = std::get_if<KxMeshInput>(&input)) {
    return DrivenBy<RDxPoint3>(
        fragment_.CreateHelper<RDxMeshFacetCorner>(mesh->body, mesh->selection));
  }
  return KxRequireInput(KxNodeOf<RDxPoint3>(input));
}

RDxLine3* KxInputGeometry::Line(const KxWorkInput& input) const {
  // An arc comes back from Curve as a plain curve, so the cast gives null and the call throws,
  // though a helper may have been created.
  return KxRequireInput(KxMetaCast<RDxLine3>(Curve(input)));
}

RDxPlane* KxInputGeometry::Plane(const KxWorkInput& input) const {
  return KxRequireInput(KxMetaCast<RDxPlane>(Surface(input)));
}

RDxCurve3* KxInputGeometry::Curve(const KxWorkInput& input) const {
  if (const auto curve = KxSketchViewOf<RDxICurve2>(input)) {
    RDxNode* source = fragment_.CreateHelper<RDxSketchCurve>(curve);
    // The driven node must be a line for a straight sketch curve, or Line would refuse it.
    return RDxILine2(curve) ? DrivenBy<RDxLine3>(source) : DrivenBy<RDxCurve3>(source);
  }
  if (const auto edge = KxEntityOf<MIxEDGE>(input)) {
    return edge.IsLinear() ? RDxGeometryOf<RDxEdgeLineId>(fragment_, edge)
                           : RDxGeometryOf<RDxEdgeCurveId>(fragment_, edge);
  }
  if (const auto* mesh = std::get_if<KxMeshInput>(&input)) {
    return DrivenBy<RDxLine3>(
        fragment_.CreateHelper<RDxMeshFacetEdgeLine>(mesh->body, mesh->selection));
  }
  return KxRequireInput(KxNodeOf<RDxCurve3>(input));
}

RDxSurface* KxInputGeometry::Surface(const KxWorkInput& input) const {
  // A whole sketch stands for the plane it lies in.
  if (auto* sketch = KxNodeOf<RDxPlanarSketch>(input)) {
    return DrivenBy<RDxPlane>(fragment_.CreateHelper<RDxNormalTransformPlane>(sketch));
  }
  if (const auto face = KxEntityOf<MIxFACE>(input)) {
    // Flat faces need the plane form for the cast in Plane to succeed.
    return face.Plane() ? RDxGeometryOf<RDxFacePlaneId>(fragment_, face)
                        : RDxGeometryOf<RDxFaceSurfaceId>(fragment_, face);
  }
  if (const auto* mesh = std::get_if<KxMeshInput>(&input)) {
    return DrivenBy<RDxPlane>(
        fragment_.CreateHelper<RDxMeshFacetPlane>(mesh->body, mesh->selection));
  }
  return KxRequireInput(KxNodeOf<RDxSurface>(input));
}
