// The states of a sketch on a plane, and its relations to the rest of the model.

#include "apikit/database.h"
#include "apikit/export_service.h"
#include "asmmodel/assembly_service.h"
#include "basekit/part_representation.h"
#include "components/derived/derived_part_components.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/kinds.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/sketch/constraint2.h"
#include "idl/enumerators.h"
#include "idl/sketch/planar_sketch.h"
#include "sheetmodel/flat_pattern_sketches.h"
#include "sheetmodel/unfolding.h"
#include "sketch/planar/placed_sketch_base.h"
#include "sketchsvc/state_operations.h"

using CKxPlacedSketch = CKxPlanarSketchAndBlockDefinitionBase;

namespace {

// What makes up a sketch depends on it in the graph, but is not among its dependents for clients.
bool IsMemberOf(const RDxPlanarSketch& sketch, const RDxNode& node) {
  const auto* geometry = KxMetaCast<RDxGeometry2>(&node);
  return geometry ? geometry->GetPlanarSketch() == &sketch
                  : KxIsA<RDxConstraint2>(&node) || &node == RDxAssemblySketch::Of(sketch);
}

}  // namespace

HRESULT CKxPlacedSketch::get_Visible(VARIANT_BOOL* value) {
  KX_TRY(CKxSketchBase::get_Visible(value));
  if (!InContext()) {
    return S_OK;
  }
  IKxAssemblyService* assembly = nullptr;
  FBxPath path;
  bool visible = false;
  KX_TRY(GetViewingAssembly(assembly, path));
  KX_TRY(assembly->GetSketchVisible(*NodeAs<RDxNode>(), path, visible));
  return KxGetFlag(visible, value);
}

HRESULT CKxPlacedSketch::get_Adaptive(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsAdaptive, value);
}

HRESULT CKxPlacedSketch::put_Adaptive(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  const bool adaptive = value != VARIANT_FALSE;
  if (edit.sketch->IsAdaptive() == adaptive) {
    return S_OK;
  }
  return edit.service->States().SetSketchAdaptive(*edit.sketch, adaptive);
}

HRESULT CKxPlacedSketch::get_StateFlag(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsStateOn, value);
}

HRESULT CKxPlacedSketch::put_StateFlag(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().SetStateFlag(*edit.sketch, value != VARIANT_FALSE);
}

HRESULT CKxPlacedSketch::get_Exported(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxNode* node = nullptr;
  bool exported = false;
  KX_TRY(GetNode(node));
  KX_TRY(KxTestWithExportService(node, exported));
  return KxGetFlag(exported, value);
}

HRESULT CKxPlacedSketch::put_Exported(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  KX_REQUIRE(edit.node->IsShared() || !edit.sketch->IsConsumed(), E_FAIL);
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  bool exported = false;
  KX_TRY(KxTestWithExportService(edit.node, exported));
  if (exported == (value != VARIANT_FALSE)) {
    return S_OK;
  }

  IKxExportService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  return service->SetExported(*edit.node, !exported);
}

HRESULT CKxPlacedSketch::get_Reference(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsReferenceSketch, value);
}

HRESULT CKxPlacedSketch::get_Consumed(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxPlanarSketch::IsConsumed, value);
}

HRESULT CKxPlacedSketch::get_Dependents(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  std::vector<RSeFatTransactedRef> dependents;
  const auto isMember = [sketch](const RDxNode& node) { return IsMemberOf(*sketch, node); };
  KX_TRY(KxCollectSketchDependents(sketch, isMember, dependents));
  return Factory()->MakeCollectionFromRefs(dependents, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPlacedSketch::get_SourceSketch(PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  // The copy that an unfold or a refold lays out of a sketch that it carries.
  if (const MBxURCopySketchConstraint* copy = MBxGetCopyConstraintOfCopy(*sketch)) {
    RDxPlanarSketch* source = copy->GetSourceSketch();
    KX_REQUIRE(source, E_FAIL);
    return Factory()->GetObjectFromRefInContext(source, Occurrence(), KX_IID_AND_OUT(result));
  }
  // The copy that a sheet-metal part's flat pattern keeps of a marked sketch: its source belongs to
  // the folded model, which the API works in from then on.
  if (const MBxFPTransposeSketchConstraint* copy = MBxGetFlatPatternSourceOf(*sketch)) {
    RDxPlanarSketch* source = copy->GetSourceSketch();
    KX_REQUIRE(source, E_FAIL);
    UTxUtil::SetPartRepID(kNoPartRepID);
    return Factory()->GetObjectFromRefInContext(source, Occurrence(), KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(sketch->IsReferenceSketch(), S_OK);
  return KxGetDerivedSourceOf(*sketch, KX_IID_AND_OUT(result));
}

HRESULT CKxPlacedSketch::SketchServiceOperation45() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().UpdateDependents(*edit.sketch);
}

HRESULT CKxPlacedSketch::GetViewingAssembly(IKxAssemblyService*& assembly, FBxPath& path) const {
  KX_TRY(GetContextPath(path));
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(path.Start());
  return document ? document->GetAssemblyService(&assembly) : E_FAIL;
}
