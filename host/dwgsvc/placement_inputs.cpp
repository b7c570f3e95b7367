/*
 * Turns the inputs a client gives for placing an underlay into a base plane and an origin point in
 * the underlay's fragment. KxDwgRequireInputsOf tests where the inputs belong and reports a
 * refusal that names the argument. KxDwgBasePlaneOf and KxDwgOriginOf repeat that test, then find
 * or create the geometry. A point given along with an input selects the place on the face, edge or
 * curve.
 */
#include "dwgsvc/placement_inputs.h"

#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"
#include "dsgmodel/work/sketch_sources.h"
#include "worksvc/input_geometry.h"

namespace {

// Whether the input stands in the fragment: a node or an entity of a sketch of it, or an entity
// of one of its bodies.
bool IsOf(const RDxFragment& fragment, const KxWorkInput& input) {
  // Body entities have no fragment to compare, so they are looked up in the part that contains it.
  if (const auto* entity = std::get_if<MIxENTITY>(&input)) {
    const auto* part = KxMetaCast<RDxPart>(fragment.GetContainer());
    return part && part->GetBody(*entity);
  }
  if (const auto* geometry = std::get_if<RDxIGeometry2>(&input))
    return *geometry && geometry->GetFragment() == &fragment;
  const RDxNode* node = KxNodeOf<RDxNode>(input);
  return node && node->GetFragment() == &fragment;
}

void RequireOf(const RDxFragment& fragment, const KxWorkInput& input) {
  KxRequireInput(IsOf(fragment, input));
}

// The point of a sketch curve that the client meant: its centre, an end or its midpoint.
RDxPoint3* PointOnSketchCurve(RDxFragment& fragment, const RDxICurve2& curve,
                              const ZmGePoint3d& at) {
  const KxInputGeometry geometry(fragment);
  // Not all curves have a centre or ends, so an empty view is passed over. Existing sketch points
  // come first, and a midpoint helper is created just when none of them matches.
  for (const RDxSketchOccGeom& end :
       {curve.GetCenterSOG(), curve.GetStartPointSOG(), curve.GetEndPointSOG()}) {
    const RDxIPoint2 point(end);
    if (point && point.GetPosition3d().isEqualTo(at))
      return geometry.Point(point);
  }
  const std::unique_ptr<ZmGeCurve3d> shape = curve.AllocZmGeCurve3d();
  KxRequireInput(shape && shape->pointAt(shape->paramAtLength(shape->length() / 2)).isEqualTo(at));
  return geometry.DrivenBy<RDxPoint3>(fragment.CreateHelper<RDxSketchMidpoint>(curve));
}

// The point of an edge that the client meant: its centre, or a fraction of its length.
RDxPoint3* PointOnEdge(RDxFragment& fragment, const MIxEDGE& edge, const ZmGePoint3d& at) {
  const std::optional<ZmGePoint3d> center = edge.Center();
  // The centre goes first because it does not lie on the curve of a round edge, where the test
  // below would refuse it.
  if (center && center->isEqualTo(at))
    return RDxGeometryOf<RDxEdgePointId>(fragment, edge, 0.0, true);
  const ZmGeCurve3d* curve = KxRequireInput(edge.Curve());
  const ZmGeInterval interval = curve->getInterval();
  const double along = curve->nearestParam(at);
  // nearestParam answers for any point, so this makes sure that the given one really lies on the
  // edge.
  KxRequireInput(curve->pointAt(along).isEqualTo(at));
  // The fraction is one of length, not of parameter: 3 along an edge of length 12 gives 0.25.
  const double fraction = curve->length({interval.lower, along}) / curve->length();
  return RDxGeometryOf<RDxEdgePointId>(fragment, edge, fraction);
}

HRESULT RefuseOfAnotherPart(std::wstring_view argument) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument,
                          L"not of the part that holds the underlay");
}

}  // namespace

HRESULT KxDwgRequireInputsOf(const RDxFragment& fragment, const KxDwgUnderlayData& data) {
  // An input that was not given passes, as there is nothing to place by it.
  KX_REQUIRE(!data.newBasePlane || IsOf(fragment, *data.newBasePlane),
             RefuseOfAnotherPart(data.basePlaneArgument));
  KX_REQUIRE(!data.newOrigin || IsOf(fragment, data.newOrigin->on),
             RefuseOfAnotherPart(data.originArgument));
  return S_OK;
}

RDxPlane* KxDwgBasePlaneOf(RDxFragment& fragment, const KxWorkInput& input) {
  RequireOf(fragment, input);
  const KxInputGeometry geometry(fragment);
  // A sketch curve stands for the plane of its sketch, so a curve without a planar sketch is
  // refused.
  if (const auto curve = KxSketchViewOf<RDxICurve2>(input))
    return geometry.Plane(KxRequireInput(static_cast<RDxNode*>(curve.GetPlanarSketch())));
  return geometry.Plane(input);
}

RDxPoint3* KxDwgOriginOf(RDxFragment& fragment, const KxDwgOriginInput& origin) {
  RequireOf(fragment, origin.on);
  const KxInputGeometry geometry(fragment);
  // The point matters for faces, edges and sketch curves. Other inputs ignore it and must yield a
  // point themselves, as must any input given without one.
  if (origin.at) {
    if (const auto face = KxEntityOf<MIxFACE>(origin.on))
      return RDxGeometryOf<RDxFacePointId>(fragment, face, *origin.at);
    if (const auto edge = KxEntityOf<MIxEDGE>(origin.on))
      return PointOnEdge(fragment, edge, *origin.at);
    if (const auto curve = KxSketchViewOf<RDxICurve2>(origin.on))
      return PointOnSketchCurve(fragment, curve, *origin.at);
  }
  return geometry.Point(origin.on);
}
