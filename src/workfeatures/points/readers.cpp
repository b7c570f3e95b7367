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

constexpr std::wstring_view kCentroidWords = L"an edge, an edge loop or a collection of edges";
// A point placed on a point takes no work point.
constexpr std::wstring_view kCopiedPointWords = L"a vertex or a point of a sketch";

// E_FAIL for an object that is no such part of a body. What is refused is the `entities`.
template <class Handle>
HRESULT ResolvePart(const KxWorkInputs& inputs, IUnknown* object, Handle& part) {
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  part = entity ? Handle(*entity) : Handle();
  KX_REQUIRE(part,
             KxRefuseArgument(E_FAIL, L"entities", KxArgumentFault::kWrongKind, kCentroidWords));
  KX_REQUIRE(inputs.Holds(part),
             KxRefuseArgument(E_INVALIDARG, L"entities", KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT AppendEdge(const KxWorkInputs& inputs, IUnknown* edge, std::vector<MIxEDGE>& edges) {
  return ResolvePart(inputs, edge, edges.emplace_back());
}

}  // namespace

HRESULT ByThreePlanes(const KxWorkInputs& inputs, KxPointBy::ThreePlanes& by, IDispatch* plane1,
                      IDispatch* plane2, IDispatch* plane3) {
  KX_TRY(inputs.ResolveFlatInput(plane1, L"plane1", by.plane1, E_FAIL));
  KX_TRY(inputs.ResolveFlatInput(plane2, L"plane2", by.plane2, E_FAIL));
  return inputs.ResolveFlatInput(plane3, L"plane3", by.plane3, E_FAIL);
}

HRESULT ByTwoLines(const KxWorkInputs& inputs, KxPointBy::TwoLines& by, IDispatch* line1,
                   IDispatch* line2) {
  KX_TRY(inputs.ResolveLineInput(line1, L"line1", by.line1));
  return inputs.ResolveLineInput(line2, L"line2", by.line2);
}

HRESULT ByCurveAndEntity(const KxWorkInputs& inputs, KxPointBy::CurveAndEntity& by,
                         IDispatch* curve, IDispatch* entity, VARIANT proximityPoint) {
  KX_TRY(inputs.ResolveCurveInput(curve, L"curve", by.curve));
  KX_TRY(inputs.ResolvePlanarInput(entity, L"entity", by.entity));
  KX_TRY(KxReadProximityPoint(proximityPoint, L"proximityPoint", by.nearPoint));
  KX_REQUIRE(KxIsStraight(by.curve) || KxIsFlat(by.entity),
             KxRefuseArgument(E_FAIL, L"entity", KxArgumentFault::kWrongKind,
                              L"a flat face or a plane, as curve is not straight"));
  // A sketch is not handed on, which leaves the service without an entity: it is refused with
  // the code that the service gives for none.
  KX_REQUIRE(!KxNodeOf<RDxPlanarSketch>(by.entity),
             KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kWrongKind,
                              L"a work plane or a face: a sketch gives the point no surface"));
  return S_OK;
}

HRESULT ByPoint(const KxWorkInputs& inputs, KxPointBy::Point& by, IDispatch* point) {
  if (inputs.IsMeshInput(point))
    return inputs.ResolveMeshInput(point, L"point", by.point);
  KX_TRY(inputs.ResolvePointInput(point, L"point", by.point, kCopiedPointWords));
  const auto* node = KxNodeOf<RDxPoint3>(by.point);
  KX_REQUIRE(!node || !node->IsWorkPoint(),
             KxRefuseArgument(E_FAIL, L"point", KxArgumentFault::kWrongKind, kCopiedPointWords));
  return S_OK;
}

HRESULT ByMidPoint(const KxWorkInputs& inputs, KxPointBy::MidPoint& by, IDispatch* edge) {
  KX_TRY(inputs.ResolveEntityInput(edge, L"edge", by.edge));
  const ZmGeCurve3d* curve = KxEntityOf<MIxEDGE>(by.edge).Curve();
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"edge", KxArgumentFault::kWrongKind,
                                     L"an edge of a curve"));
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
  return inputs.ResolvePlanarInput(face, L"face", by.face);
}

HRESULT BySphereCenterPoint(const KxWorkInputs& inputs, KxPointBy::SphereCenter& by,
                            IDispatch* face) {
  return inputs.ResolvePlanarInput(face, L"face", by.face);
}

HRESULT ByCentroid(const KxWorkInputs& inputs, KxPointBy::Centroid& by, IDispatch* entities) {
  if (KxAnswersAny<Edge>(entities)) {
    return AppendEdge(inputs, entities, by.edges);
  }
  if (KxAnswersAny<EdgeLoop>(entities)) {
    return ResolvePart(inputs, entities, by.loop);
  }
  KX_REQUIRE(KxAnswersAny<EdgeCollection>(entities),
             KxRefuseArgument(E_FAIL, L"entities", KxArgumentFault::kWrongKind, kCentroidWords));
  KX_TRY(
      KxForEachItem(entities, [&](IUnknown* edge) { return AppendEdge(inputs, edge, by.edges); }));
  KX_REQUIRE(!by.edges.empty(),
             KxRefuseArgument(E_INVALIDARG, L"entities", KxArgumentFault::kEmpty));
  return S_OK;
}

}  // namespace KxPointReaders
