#include "workfeatures/points/readers.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch/sketch.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace KxPointReaders {

namespace {

// E_FAIL for an object that is no such part of a body.
template <class Handle>
HRESULT ResolvePart(const KxWorkInputs& inputs, IUnknown* object, Handle& part) {
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  part = entity ? Handle(*entity) : Handle();
  KX_REQUIRE(part, E_FAIL);
  return inputs.Holds(part) ? S_OK : E_INVALIDARG;
}

HRESULT AppendEdge(const KxWorkInputs& inputs, IUnknown* edge, std::vector<MIxEDGE>& edges) {
  return ResolvePart(inputs, edge, edges.emplace_back());
}

}  // namespace

HRESULT ByThreePlanes(const KxWorkInputs& inputs, KxPointBy::ThreePlanes& by, IDispatch* plane1,
                      IDispatch* plane2, IDispatch* plane3) {
  KX_TRY(inputs.ResolveFlatInput(plane1, by.plane1, E_FAIL));
  KX_TRY(inputs.ResolveFlatInput(plane2, by.plane2, E_FAIL));
  return inputs.ResolveFlatInput(plane3, by.plane3, E_FAIL);
}

HRESULT ByTwoLines(const KxWorkInputs& inputs, KxPointBy::TwoLines& by, IDispatch* line1,
                   IDispatch* line2) {
  KX_TRY(inputs.ResolveLineInput(line1, by.line1));
  return inputs.ResolveLineInput(line2, by.line2);
}

HRESULT ByCurveAndEntity(const KxWorkInputs& inputs, KxPointBy::CurveAndEntity& by,
                         IDispatch* curve, IDispatch* entity, VARIANT proximityPoint) {
  KX_TRY(inputs.ResolveCurveInput(curve, by.curve));
  KX_TRY(inputs.ResolvePlanarInput(entity, by.entity));
  KX_TRY(KxReadProximityPoint(proximityPoint, by.nearPoint));
  KX_REQUIRE(KxIsStraight(by.curve) || KxIsFlat(by.entity), E_FAIL);
  // A sketch is not handed on, which leaves the service without an entity.
  if (KxNodeOf<RDxPlanarSketch>(by.entity)) {
    by.entity = {};
  }
  return S_OK;
}

HRESULT ByPoint(const KxWorkInputs& inputs, KxPointBy::Point& by, IDispatch* point) {
  if (inputs.IsMeshInput(point))
    return inputs.ResolveMeshInput(point, by.point);
  KX_TRY(inputs.ResolvePointInput(point, by.point));
  const auto* node = KxNodeOf<RDxPoint3>(by.point);
  KX_REQUIRE(!node || !node->IsWorkPoint(),
             KxRefuseArgument(E_FAIL, L"point", KxArgumentFault::kWrongKind, L"a work point"));
  return S_OK;
}

HRESULT ByMidPoint(const KxWorkInputs& inputs, KxPointBy::MidPoint& by, IDispatch* edge) {
  KX_TRY(inputs.ResolveEntityInput(edge, by.edge));
  const ZmGeCurve3d* curve = KxEntityOf<MIxEDGE>(by.edge).Curve();
  KX_REQUIRE(curve, E_INVALIDARG);
  KX_REQUIRE(!curve->isClosed(),
             KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                              L"a closed edge has no middle"));
  return S_OK;
}

HRESULT Fixed(const KxWorkInputs&, KxPointBy::Fixed& by, Point* point) {
  return KxReadTransient(point, by.point);
}

HRESULT ByTorusCenterPoint(const KxWorkInputs& inputs, KxPointBy::TorusCenter& by,
                           IDispatch* face) {
  return inputs.ResolvePlanarInput(face, by.face);
}

HRESULT BySphereCenterPoint(const KxWorkInputs& inputs, KxPointBy::SphereCenter& by,
                            IDispatch* face) {
  return inputs.ResolvePlanarInput(face, by.face);
}

HRESULT ByCentroid(const KxWorkInputs& inputs, KxPointBy::Centroid& by, IDispatch* entities) {
  if (KxAnswersAny<Edge>(entities)) {
    return AppendEdge(inputs, entities, by.edges);
  }
  if (KxAnswersAny<EdgeLoop>(entities)) {
    return ResolvePart(inputs, entities, by.loop);
  }
  KX_REQUIRE(KxAnswersAny<EdgeCollection>(entities), E_FAIL);
  return KxForEachItem(entities,
                       [&](IUnknown* edge) { return AppendEdge(inputs, edge, by.edges); });
}

}  // namespace KxPointReaders
