/*
 * Reads, renames, dissolves and deletes a projected cut. Each edit starts with BeginEdit, which
 * finds the node and the cut operations of the sketch service, whereas reading the name or the
 * entities needs only the node. The sketch is reached through the collection that owns this
 * object.
 */
#include "sketch/cuts/projected_cut.h"

#include <string>

#include "idl/sketch/planar_sketch.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_base.h"
#include "sketch/cuts/projected_cuts.h"
#include "sketchsvc/cut_operations.h"
#include "sketchsvc/sketch_service.h"

HRESULT CKxProjectedCut::SketchServiceOperation56() {
  RDxProjectCutEdges* cut = nullptr;
  IKxSketchCutOperations* operations = nullptr;
  KX_TRY(BeginEdit(cut, operations));
  return operations->DissolveProjectedCut(*cut);
}

HRESULT CKxProjectedCut::Delete() {
  RDxProjectCutEdges* cut = nullptr;
  IKxSketchCutOperations* operations = nullptr;
  KX_TRY(BeginEdit(cut, operations));
  return operations->DeleteProjectedCut(*cut);
}

HRESULT CKxProjectedCut::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxProjectCutEdges* cut = nullptr;
  KX_TRY(GetNode(cut));
  return CopyToBstr(cut->GetName(), name);
}

HRESULT CKxProjectedCut::put_Name(BSTR name) {
  // COM lets a null BSTR stand for an empty text, but here it is refused.
  KX_REQUIRE(name, E_INVALIDARG);
  RDxProjectCutEdges* cut = nullptr;
  IKxSketchCutOperations* operations = nullptr;
  KX_TRY(BeginEdit(cut, operations));
  const std::wstring text(BstrView(name));
  // Setting the present name succeeds without a rename. The comparison is exact, so a change of
  // case does go to the service.
  return text == cut->GetName() ? S_OK : operations->RenameObject(*cut, text);
}

HRESULT CKxProjectedCut::get_Parent(PlanarSketch** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxProjectedCut::get_SketchEntities(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxProjectCutEdges* cut = nullptr;
  KX_TRY(GetNode(cut));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(cut->GetGeometries(), result);
}

// The owner has to be a CKxProjectedCuts, which is what GetOrCreateCutObject passes when it makes
// the object.
CKxSketchBase& CKxProjectedCut::GetOwnerSketch() const {
  return OwnerAs<CKxProjectedCuts>().GetOwnerSketch();
}

// Use the outputs only on success: `cut` is set before the service is looked up.
HRESULT CKxProjectedCut::BeginEdit(RDxProjectCutEdges*& cut, IKxSketchCutOperations*& operations) {
  IKxSketchService* service = nullptr;
  KX_TRY(GetNode(cut));
  KX_TRY(GetOwnerSketch().GetSketchService(service));
  operations = &service->Cuts();
  return S_OK;
}

HRESULT CKxProjectedCut::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
