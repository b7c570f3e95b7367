/*
 * Adds an assembly's own conditions around the hole members shared with parts. Most overrides
 * check first and then pass the call to CKxHoleOf, so the shared code still does the reading or
 * editing. Both ways of setting centers, directly or by a placement definition, meet in
 * CheckCentersSketch.
 */
#include "assembly/features/placed/hole_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/expression_texts.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/sketch/geometry2.h"
#include "features/placed/hole/hole_feature_members.h"
#include "paramcore/browser_util.h"

template class CKxHoleOf<CKxAssemblyPartFeatureBase>;

// An untapped hole has no tapping to hand out: S_FALSE with nothing.
HRESULT CKxAssemblyHoleFeature::get_ThreadInfo(IDispatch** result) {
  // The out pointer is read only after S_OK; a failure or another success code passes through
  // unchanged.
  const HRESULT read = CKxHoleOf::get_ThreadInfo(result);
  return read == S_OK && !*result ? S_FALSE : read;
}

// The points of a sketch that lies below the hole in the browser would be drawn after it.
HRESULT CKxAssemblyHoleFeature::put_CenterPoints(IUnknown* points) {
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, L"CenterPoints", KxArgumentFault::kNotGiven));
  const RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  KX_REQUIRE(feature, KxFailDetached(*this));
  KxObjectList items;
  // Any failure to read the collection is recoded to E_FAIL before the explanation is attached.
  KX_TRY(KxExplainRefusal(KxRecode(KxCollectItems(points, items), E_FAIL), L"CenterPoints",
                          KxArgumentFault::kWrongKind, L"a collection of points"));
  KX_REQUIRE(!items.empty(), KxRefuseArgument(E_FAIL, L"CenterPoints", KxArgumentFault::kEmpty));
  // The first point stands for the sketch. An item that is no sketch point gives null, which the
  // check lets pass, leaving the shared member to judge it.
  KX_TRY(CheckCentersSketch(KxMetaCast<RDxPoint2>(KxGetInternalObject(items.front()))));
  return CKxHoleOf::put_CenterPoints(points);
}

// A definition made apart that places the hole on sketch points meets the test of the centres
// given directly; one that belongs to a feature is judged by the shared member.
HRESULT CKxAssemblyHoleFeature::put_PlacementDefinition(HolePlacementDefinition* definition) {
  auto* given = dynamic_cast<CKxHolePlacementDefinitionBase*>(KxObject::From(definition));
  KX_REQUIRE(given, E_INVALIDARG);
  CComPtr<IDispatch> parent;
  KX_TRY(given->get_Parent(&parent));
  // No parent marks a definition made apart from any feature.
  if (!parent) {
    KxHolePlacementRecord record;
    bool firstReversed = false;
    bool secondReversed = false;
    KX_TRY(given->GetPlacementData(record, firstReversed, secondReversed));
    if (record.kind == 0) {
      // The points must not be empty, because the next line takes the first one.
      KX_REQUIRE(GetBodyModifyingFeature() && !record.points.empty(), E_FAIL);
      KX_TRY(CheckCentersSketch(record.points.front().GetGeometry()));
    }
  }
  return CKxHoleOf::put_PlacementDefinition(definition);
}

// Refuses only when the sketch is known to the assembly and the hole stands above it. With the
// browser order Hole, Sketch the call fails; with Sketch, Hole it passes. A null point, or one
// without such a sketch, passes too.
HRESULT CKxAssemblyHoleFeature::CheckCentersSketch(const RDxPoint2* first) {
  const RDxBodyModifyingFeature* feature = GetBodyModifyingFeature();
  KX_REQUIRE(feature, KxFailDetached(*this));
  const RDxPlanarSketch* sketch = first ? first->GetPlanarSketch() : nullptr;
  const RDxAssemblySketch* listed = sketch ? RDxAssemblySketch::Of(*sketch) : nullptr;
  KX_REQUIRE(!listed || !RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*feature, *listed),
             KxFailBecause(E_FAIL,
                           L"the center points are of a sketch that comes after the "
                           L"hole in the browser"));
  return S_OK;
}

HRESULT CKxAssemblyHoleFeature::get_HoleDepth(double* depth) {
  KX_REQUIRE(depth, E_INVALIDARG);
  *depth = 0;
  RDxTerminationEnum termination = {};
  KX_TRY(GetStateValue(RDxHole::kTermination, termination));
  // Only a hole that ends at a distance has a depth to tell; for any other termination the caller
  // gets E_FAIL and a depth of 0.
  KX_REQUIRE(termination == RDxTerminationEnum::kDistance, E_FAIL);
  RDxReal* distance = nullptr;
  KX_TRY(GetState(RDxHole::kDepth, distance));
  *depth = distance->GetValue();
  return S_OK;
}

// A hole without clearance has no clearance to hand out, nor has one whose clearance cannot be
// read, which says why.
HRESULT CKxAssemblyHoleFeature::get_ClearanceInfo(HoleClearanceInfo** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL clearance = VARIANT_FALSE;
  // A failed test is reported as E_INVALIDARG, keeping its own reason where it has one.
  const HRESULT tested = get_IsClearanceHole(&clearance);
  if (FAILED(tested)) {
    const std::wstring reason = KxFailureReason(tested);
    return KxFailBecause(E_INVALIDARG,
                         reason.empty() ? L"the hole's clearance cannot be read" : reason);
  }
  KX_REQUIRE(clearance != VARIANT_FALSE,
             KxFailBecause(E_INVALIDARG, L"the hole is not a clearance hole"));
  return CKxHoleOf::get_ClearanceInfo(result);
}

// An empty text passes, as there is nothing to evaluate. Otherwise the text must evaluate in the
// given unit kind to more than 0, so one that comes to 0 or -2 is refused as out of range.
HRESULT CKxAssemblyHoleFeature::CheckExpression(const KxFeatureValue& value, RDxUnitKind kind) {
  if (value.text.empty()) {
    return S_OK;
  }
  double evaluated = 0;
  const HRESULT read = KxEvaluateUnitExpression(Factory(), kind, value.text, evaluated);
  // Kept apart so that a lack of memory is not reported as a bad expression.
  if (read == E_OUTOFMEMORY) {
    return read;
  }
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotExpression));
  KX_REQUIRE(evaluated > 0, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kOutOfRange, L"above 0"));
  return S_OK;
}
