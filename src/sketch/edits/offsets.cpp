// Drawing the parallel of curves.

#include <memory>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/transient.h"
#include "geomlib/parallel.h"
#include "idl/sketch/points.h"
#include "idl/sketch/splines.h"
#include "sketch/base/entity_input.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/layout_operations.h"

namespace {

using enum KxArgumentFault;

HRESULT ReadOffsetCurve(IUnknown* item, RDxSketchOccGeoms& curves) {
  KX_REQUIRE(KxAnswersAny<SketchEntity>(item),
             KxRefuseArgument(E_INVALIDARG, L"curves", kWrongKind, L"curves of the sketch"));
  const bool refused = KxAnswersAny<SketchOffsetSpline, SketchPoint>(item);
  const RDxIGeometry2 geometry = KxGetSketchEntityView(item);
  KX_REQUIRE(geometry, KxRefuseArgument(E_FAIL, L"curves", kGone));
  KX_REQUIRE(!refused,
             KxRefuseArgument(E_FAIL, L"curves", kWrongKind, L"curves, and no offset spline"));
  curves.push_back(geometry.GetSketchOccGeom());
  return S_OK;
}

HRESULT ReadOffset(IDispatch* curves, VARIANT_BOOL followChain, VARIANT_BOOL construction,
                   KxSketchOffset& offset) {
  offset.followChain = followChain != VARIANT_FALSE;
  offset.construction = construction != VARIANT_FALSE;
  KxObjectList items;
  KX_TRY(KxCollectItems(curves, items));
  KX_REQUIRE(!offset.followChain || items.size() == 1,
             KxRefuseArgument(E_INVALIDARG, L"curves", kOutOfRange,
                              L"one curve, whose chain is followed"));
  for (IUnknown* item : items) {
    KX_TRY(ReadOffsetCurve(item, offset.curves));
  }

  KX_REQUIRE(!offset.curves.empty(), KxRefuseArgument(E_FAIL, L"curves", kEmpty));
  const RDxICurve2 first(offset.curves.front());
  KX_REQUIRE(first && !first.IsDegenerate(),
             KxRefuseArgument(E_FAIL, L"curves", kOutOfRange, L"a first curve of some length"));
  return S_OK;
}

HRESULT OffsetCurves(CKxSketchBase& sketch, const KxSketchOffset& offset,
                     SketchEntitiesEnumerator** result) {
  KxSketchEdit edit;
  RDxNodes curves;
  KX_TRY(sketch.BeginEdit(edit));
  KX_TRY(edit.service->Layout().Offset(*edit.sketch, offset, curves));
  return sketch.MakeEntitiesEnumeratorFromRefs(curves, result);
}

}  // namespace

HRESULT CKxSketchBase::OffsetByDistance(IDispatch* curves, double distance, VARIANT_BOOL rightSide,
                                        VARIANT_BOOL followChain, VARIANT_BOOL construction,
                                        SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{curves, L"curves"}}));
  KX_REQUIRE(distance != 0, KxRefuseArgument(E_INVALIDARG, L"distance", kOutOfRange, L"not 0"));
  KX_TRY(KxRequireSizeEitherWay(distance, L"distance"));
  KxSketchOffset offset;
  KX_TRY(KxNameTheArgument(ReadOffset(curves, followChain, construction, offset), L"curves"));

  const std::unique_ptr<ZmGeCurve2d> first = RDxICurve2(offset.curves.front()).AllocZmGeCurve2d();
  const ZmGeVector2d right = ZmGeRightOf(*first, first->startParam());
  offset.throughPoint = first->startPoint() + (rightSide ? right : -right) * distance;
  return OffsetCurves(*this, offset, result);
}

HRESULT CKxSketchBase::OffsetThroughPoint(IDispatch* curves, IDispatch* point,
                                          VARIANT_BOOL followChain, VARIANT_BOOL construction,
                                          SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{curves, L"curves"}, {point, L"point"}}));
  KxSketchOffset offset;
  KX_TRY(KxNameTheArgument(ReadOffset(curves, followChain, construction, offset), L"curves"));
  KX_TRY(KxExplainTransientRead(point, KxReadTransient(point, offset.throughPoint), L"point"));
  offset.pointGiven = true;
  return OffsetCurves(*this, offset, result);
}
