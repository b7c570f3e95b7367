#include "workfeatures/axes/readers.h"

#include "apikit/early_return.h"
#include "apikit/topology_markers.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch/sketch.h"

namespace KxAxisReaders {

HRESULT ByLine(const KxWorkInputs& inputs, KxAxisBy::Line& by, IDispatch* line) {
  if (inputs.IsMeshInput(line))
    return inputs.ResolveMeshInput(line, by.line);
  KX_TRY(inputs.ResolveLineInput(line, by.line));
  const auto* axis = KxNodeOf<RDxLine3>(by.line);
  return axis && axis->IsWorkLine() ? E_FAIL : S_OK;
}

HRESULT ByTwoPlanes(const KxWorkInputs& inputs, KxAxisBy::TwoPlanes& by, IDispatch* plane1,
                    IDispatch* plane2) {
  KX_TRY(inputs.ResolveFlatOrInvalid(plane1, by.plane1));
  return inputs.ResolveFlatOrInvalid(plane2, by.plane2);
}

HRESULT ByTwoPoints(const KxWorkInputs& inputs, KxAxisBy::TwoPoints& by, IDispatch* point1,
                    IDispatch* point2) {
  KX_TRY(inputs.ResolvePointInput(point1, by.point1));
  return inputs.ResolvePointInput(point2, by.point2);
}

HRESULT ByRevolvedFace(const KxWorkInputs& inputs, KxAxisBy::RevolvedFace& by, IDispatch* face) {
  return inputs.ResolveEntityInput(face, by.face);
}

HRESULT ByPointAndPlane(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by, IDispatch* point,
                        IDispatch* plane) {
  KX_TRY(inputs.ResolvePointInput(point, by.point));
  KX_TRY(inputs.ResolveFlatInput(plane, by.surface));
  return KxNodeOf<RDxPlanarSketch>(by.surface) ? E_INVALIDARG : S_OK;
}

HRESULT ByLineAndPlane(const KxWorkInputs& inputs, KxAxisBy::LineAndPlane& by, IDispatch* line,
                       IDispatch* plane) {
  KX_TRY(inputs.ResolveLineInput(line, by.line));
  return inputs.ResolveFlatOrInvalid(plane, by.plane);
}

HRESULT Fixed(const KxWorkInputs&, KxAxisBy::Fixed& by, Point* point, Vector* direction) {
  KX_TRY(KxReadTransient(point, by.point));
  return KxReadDirection(direction, by.direction);
}

HRESULT ByAnalyticEdge(const KxWorkInputs& inputs, KxAxisBy::AnalyticEdge& by, IDispatch* edge) {
  KX_REQUIRE(KxAnswersAny<IKxEdge>(edge), E_INVALIDARG);
  // The form of the edge counts before the part that it is of.
  const HRESULT outcome = inputs.ResolveEntityInput(edge, by.edge);
  const auto resolved = KxEntityOf<MIxEDGE>(by.edge);
  return !resolved || resolved.IsCircular() || resolved.IsElliptical() ? outcome : E_FAIL;
}

HRESULT ByLineAndPoint(const KxWorkInputs& inputs, KxAxisBy::LineAndPoint& by, IDispatch* line,
                       IDispatch* point) {
  KX_TRY(inputs.ResolveLineInput(line, by.line));
  return inputs.ResolvePointInput(point, by.point);
}

HRESULT ByNormalToSurface(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by,
                          IDispatch* surface, IDispatch* point) {
  KX_TRY(inputs.ResolvePlanarInput(surface, by.surface));
  return inputs.ResolvePointInput(point, by.point);
}

}  // namespace KxAxisReaders
