#include "workfeatures/axes/readers.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/topology_markers.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch/sketch.h"

namespace KxAxisReaders {

namespace {

constexpr std::wstring_view kAnalyticEdgeWords = L"a circular or elliptical edge";
// An axis placed on a line takes no work axis.
constexpr std::wstring_view kCopiedLineWords = L"an edge or a line of a sketch";

HRESULT RefuseKind(HRESULT refusal, std::wstring_view argument, std::wstring_view expected) {
  return KxRefuseArgument(refusal, argument, KxArgumentFault::kWrongKind, expected);
}

}  // namespace

HRESULT ByLine(const KxWorkInputs& inputs, KxAxisBy::Line& by, IDispatch* line) {
  if (inputs.IsMeshInput(line))
    return inputs.ResolveMeshInput(line, L"line", by.line);
  KX_TRY(inputs.ResolveLineInput(line, L"line", by.line, kCopiedLineWords));
  const auto* axis = KxNodeOf<RDxLine3>(by.line);
  KX_REQUIRE(!axis || !axis->IsWorkLine(), RefuseKind(E_FAIL, L"line", kCopiedLineWords));
  return S_OK;
}

HRESULT ByTwoPlanes(const KxWorkInputs& inputs, KxAxisBy::TwoPlanes& by, IDispatch* plane1,
                    IDispatch* plane2) {
  KX_TRY(inputs.ResolveFlatOrInvalid(plane1, L"plane1", by.plane1));
  return inputs.ResolveFlatOrInvalid(plane2, L"plane2", by.plane2);
}

HRESULT ByTwoPoints(const KxWorkInputs& inputs, KxAxisBy::TwoPoints& by, IDispatch* point1,
                    IDispatch* point2) {
  KX_TRY(inputs.ResolvePointInput(point1, L"point1", by.point1));
  return inputs.ResolvePointInput(point2, L"point2", by.point2);
}

HRESULT ByRevolvedFace(const KxWorkInputs& inputs, KxAxisBy::RevolvedFace& by, IDispatch* face) {
  KX_TRY(inputs.ResolveEntityInput(face, L"face", by.face));
  KX_REQUIRE(KxEntityOf<MIxFACE>(by.face), RefuseKind(E_INVALIDARG, L"face", L"a face"));
  return S_OK;
}

HRESULT ByPointAndPlane(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by, IDispatch* point,
                        IDispatch* plane) {
  KX_TRY(inputs.ResolvePointInput(point, L"point", by.point));
  KX_TRY(inputs.ResolveFlatInput(plane, L"plane", by.surface));
  KX_REQUIRE(!KxNodeOf<RDxPlanarSketch>(by.surface),
             RefuseKind(E_INVALIDARG, L"plane", L"a work plane or a flat face"));
  return S_OK;
}

HRESULT ByLineAndPlane(const KxWorkInputs& inputs, KxAxisBy::LineAndPlane& by, IDispatch* line,
                       IDispatch* plane) {
  KX_TRY(inputs.ResolveLineInput(line, L"line", by.line));
  return inputs.ResolveFlatOrInvalid(plane, L"plane", by.plane);
}

HRESULT Fixed(const KxWorkInputs&, KxAxisBy::Fixed& by, Point* point, Vector* direction) {
  KX_TRY(KxReadTransient(point, by.point));
  return KxReadDirection(direction, by.direction);
}

HRESULT ByAnalyticEdge(const KxWorkInputs& inputs, KxAxisBy::AnalyticEdge& by, IDispatch* edge) {
  KX_REQUIRE(KxAnswersAny<IKxEdge>(edge), RefuseKind(E_INVALIDARG, L"edge", kAnalyticEdgeWords));
  // The form of the edge counts before the part that it is of.
  const HRESULT outcome = inputs.ResolveEntityInput(edge, L"edge", by.edge);
  const auto resolved = KxEntityOf<MIxEDGE>(by.edge);
  KX_REQUIRE(!resolved || resolved.IsCircular() || resolved.IsElliptical(),
             RefuseKind(E_FAIL, L"edge", kAnalyticEdgeWords));
  return outcome;
}

HRESULT ByLineAndPoint(const KxWorkInputs& inputs, KxAxisBy::LineAndPoint& by, IDispatch* line,
                       IDispatch* point) {
  KX_TRY(inputs.ResolveLineInput(line, L"line", by.line));
  return inputs.ResolvePointInput(point, L"point", by.point);
}

HRESULT ByNormalToSurface(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by,
                          IDispatch* surface, IDispatch* point) {
  KX_TRY(inputs.ResolvePlanarInput(surface, L"surface", by.surface));
  return inputs.ResolvePointInput(point, L"point", by.point);
}

}  // namespace KxAxisReaders
