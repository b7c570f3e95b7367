#include "annotations/notes/leader_note_definitions.h"

#include <map>

#include "annosvc/annotation_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/waiting.h"
#include "annotations/notes/leader_note.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/get_value.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/collections.h"

namespace {

// The nodes of a made leader, with their positions and parents, into a leader in memory.
HRESULT CopyLeaderNodes(const DUxLeaderNodeTree& tree, CKxTransientModelLeader& target) {
  std::map<const DUxLeaderNode*, CComPtr<CKxTransientModelLeaderNode>> twins;
  for (const DUxLeaderNode* node : tree.GetNodes()) {
    CComPtr<CKxTransientModelLeaderNode> twin = target.NewNode();
    KX_REQUIRE(twin, E_OUTOFMEMORY);
    twin->SetPosition(node->GetPosition());
    twins[node] = twin;
  }
  for (const DUxLeaderNode* node : tree.GetNodes()) {
    const auto parent = twins.find(node->GetParent());
    if (parent != twins.end()) {
      target.SetParentNode(*twins[node], parent->second);
    }
  }
  return S_OK;
}

}  // namespace

CKxModelLeaderNoteDefinition::CKxModelLeaderNoteDefinition(CKxModelLeaderNote& note)
    : Served(note) {}

HRESULT CKxModelLeaderNoteDefinition::GetNote(DUx3daLeaderTextConstraint*& note) const {
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  note = KxMetaCast<DUx3daLeaderTextConstraint>(annotation);
  return note ? S_OK : E_FAIL;
}

HRESULT CKxModelLeaderNoteDefinition::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  const CComPtr<CKxModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_FAIL);
  return leader->get_ArrowheadType(type);
}

HRESULT CKxModelLeaderNoteDefinition::put_ArrowheadType(LONG type) {
  const CComPtr<CKxModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_FAIL);
  return leader->put_ArrowheadType(type);
}

HRESULT CKxModelLeaderNoteDefinition::get_Leader(ModelLeader** result) {
  KX_CLEAR_OUT(result);
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  const CComPtr<CKxModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_INVALIDARG);
  return KxHandOut(leader, result);
}

HRESULT CKxModelLeaderNoteDefinition::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Text(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelLeaderNoteDefinition::get_Position(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  return KxMakeTransient(Factory(), note->GetLandingPoint(), result);
}

HRESULT CKxModelLeaderNoteDefinition::put_Position(IDispatch* position) {
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_FAIL));
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->SetLandingPoint(*note, point);
}

HRESULT CKxModelLeaderNoteDefinition::Copy(ModelLeaderNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelLeaderNoteDefinition>(*this, result);
}

HRESULT CKxModelLeaderNoteDefinition::get_Boxed(VARIANT_BOOL* boxed) {
  KX_CLEAR_OUT(boxed);
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  return KxGetFlag(note->GetString().boxType != 0, boxed);
}

HRESULT CKxModelLeaderNoteDefinition::put_Boxed(VARIANT_BOOL boxed) {
  const CComPtr<CKxModelNoteText> text = Text();
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return text->SetBoxed(boxed != VARIANT_FALSE);
}

HRESULT CKxModelLeaderNoteDefinition::get_AssociatedGeometries(ObjectCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  return KxNotYetAvailable(kSymbolDefinitions);
}

HRESULT CKxModelLeaderNoteDefinition::put_AssociatedGeometries(ObjectCollection* geometries) {
  KX_REQUIRE(geometries, E_INVALIDARG);
  return KxNotYetAvailable(kSymbolDefinitions);
}

HRESULT CKxModelLeaderNoteDefinition::CopyTo(CKxTransientModelLeaderNoteDefinition& target) {
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  KX_TRY(target.TakePlaneOf(*note));
  const CComPtr<CKxTransientModelLeader> leader = target.Leader();
  KX_REQUIRE(leader, E_OUTOFMEMORY);
  LONG arrowhead = 0;
  KX_TRY(get_ArrowheadType(&arrowhead));
  leader->SetArrowheadType(arrowhead);
  if (const DUxLeaderNodeTree* tree = note->GetLeader(0)) {
    KX_TRY(CopyLeaderNodes(*tree, *leader));
  }
  CComPtr<GeometryIntent> intent;
  KX_TRY(get_Intent(&intent));
  if (intent) {
    KX_TRY(target.put_Intent(intent));
  }
  CComPtr<IDispatch> position;
  KX_TRY(get_Position(&position));
  KX_TRY(target.put_Position(position));
  const CComPtr<CKxModelNoteText> text = Text();
  const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
  KX_REQUIRE(text && copied, E_OUTOFMEMORY);
  KX_TRY(KxCopyAnnotationText(*text, *copied));
  copied->SetBoxed(note->GetString().boxType != 0);
  return S_OK;
}

CComPtr<CKxTransientModelLeader> CKxTransientModelLeaderNoteDefinition::Leader() {
  return leader_.GetOrCreate(*this, Kx3daUtil::kLeaderNoteKind);
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  const CComPtr<CKxTransientModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_FAIL);
  return leader->get_ArrowheadType(type);
}

HRESULT CKxTransientModelLeaderNoteDefinition::put_ArrowheadType(LONG type) {
  const CComPtr<CKxTransientModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_FAIL);
  return leader->put_ArrowheadType(type);
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_Leader(ModelLeader** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelLeader> leader = Leader();
  KX_REQUIRE(leader, E_INVALIDARG);
  return KxHandOut(leader, result);
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Text(), KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelLeaderNoteDefinition::Copy(ModelLeaderNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelLeaderNoteDefinition>(*this, result);
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_Boxed(VARIANT_BOOL* boxed) {
  return KxGetBoxed(MadeText(), boxed);
}

HRESULT CKxTransientModelLeaderNoteDefinition::put_Boxed(VARIANT_BOOL boxed) {
  return KxPutBoxed(MadeText(), boxed);
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_AssociatedGeometries(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  if (!associated_) {
    return S_OK;
  }
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(associated_.p, copy, E_FAIL));
  return KxHandOut(copy, result);
}

HRESULT CKxTransientModelLeaderNoteDefinition::put_AssociatedGeometries(
    ObjectCollection* geometries) {
  KX_REQUIRE(geometries, E_INVALIDARG);
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(geometries, copy));
  associated_ = copy;
  return S_OK;
}

HRESULT CKxTransientModelLeaderNoteDefinition::CopyTo(
    CKxTransientModelLeaderNoteDefinition& target) {
  CopyCommonTo(target);
  const CComPtr<CKxTransientModelLeader> leader = Leader();
  const CComPtr<CKxTransientModelLeader> copiedLeader = target.Leader();
  KX_REQUIRE(leader && copiedLeader, E_OUTOFMEMORY);
  KX_TRY(leader->CopyTo(*copiedLeader));
  target.associated_ = associated_;
  if (CKxTransientModelAnnotationText* text = MadeText()) {
    const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
    KX_REQUIRE(copied, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copied));
    copied->SetBoxed(text->IsBoxed());
  }
  return S_OK;
}
