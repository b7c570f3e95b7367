/*
 * Lists, adds and wraps the projected cuts of one planar sketch. The sketch owns the collection
 * and supplies both the service that adds a cut and the node whose successors are listed.
 */
#include "sketch/cuts/projected_cuts.h"

#include "sketch/base/sketch_base.h"
#include "sketchsvc/cut_operations.h"
#include "sketchsvc/sketch_service.h"

CKxProjectedCuts::CKxProjectedCuts(CKxSketchBase& sketch) : KxCollection(&sketch) {}

HRESULT CKxProjectedCuts::Add(ProjectedCut** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(GetOwnerSketch().BeginAddition({}, add));

  RDxProjectCutEdges* cut = nullptr;
  KX_TRY(add.service->Cuts().AddProjectedCut(*add.sketch, cut));
  // WrapItem dereferences the node, so a success that brings none has to end here.
  KX_REQUIRE(cut, E_FAIL);
  return WrapItem(cut, result);
}

CKxSketchBase& CKxProjectedCuts::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

CComPtr<CKxProjectedCut> CKxProjectedCuts::GetOrCreateCutObject(RDxProjectCutEdges& cut) {
  // The node is the key, so a cut already in the cache gets its existing object. A new one takes
  // this collection as its owner.
  return cuts_.GetOrCreate(&cut, *this, &cut, GetOwnerSketch().Occurrence());
}

HRESULT CKxProjectedCuts::ListItems(Entries& cuts) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  cuts = RDxFragment::GetImmediateKindOfSuccessors<RDxProjectCutEdges>(*sketch);
  return S_OK;
}

HRESULT CKxProjectedCuts::WrapItem(RDxProjectCutEdges* const& cut, ProjectedCut** result) {
  return KxHandOut(GetOrCreateCutObject(*cut), result);
}

KxItemRules CKxProjectedCuts::ItemRules() const {
  return {.names = KxNameMatch::kExact, .unknownName = E_FAIL, .whenEmpty = E_FAIL};
}
