#include "annotations/notes/leader_note_definitions.h"

#include "annomodel/styles.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/annotation_base.h"
#include "annotations/notes/leader_note.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"

namespace {

// A member of the arrowhead, which the leader keeps.
template <class Leader, class Value>
HRESULT ArrowheadMember(const CComPtr<Leader>& leader, HRESULT (Leader::*member)(Value),
                        Value value) {
  KX_REQUIRE(leader, E_FAIL);
  return (leader.p->*member)(value);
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
  return ArrowheadMember(GetLeaderObject(), &CKxModelLeader::get_ArrowheadType, type);
}

HRESULT CKxModelLeaderNoteDefinition::put_ArrowheadType(LONG type) {
  return ArrowheadMember(GetLeaderObject(), &CKxModelLeader::put_ArrowheadType, type);
}

HRESULT CKxModelLeaderNoteDefinition::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Text(), KX_IID_AND_OUT(result));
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

HRESULT CKxModelLeaderNoteDefinition::CopyTo(CKxTransientModelLeaderNoteDefinition& target) {
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  KX_TRY(target.TakePlaneOf(*note));
  KX_TRY(CopySymbolTo(target));
  const CComPtr<CKxModelNoteText> text = Text();
  const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
  KX_REQUIRE(text && copied, E_OUTOFMEMORY);
  KX_TRY(KxCopyAnnotationText(*text, *copied));
  copied->SetBoxed(note->GetString().boxType != 0);
  return S_OK;
}

LONG CKxTransientModelLeaderNoteDefinition::LeaderKind() const {
  return Kx3daUtil::kLeaderNoteKind;
}

// The leader style of the dimension style that the standard gives leader notes.
DUxLeaderStyle* CKxTransientModelLeaderNoteDefinition::GetLeaderStyle() {
  const auto* style = KxMetaCast<DUxDimensionStyle>(GetDefaultObjectStyle());
  return style ? style->GetLeaderStyle() : nullptr;
}

HRESULT CKxTransientModelLeaderNoteDefinition::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  return ArrowheadMember(GetLeaderObject(), &CKxTransientModelLeader::get_ArrowheadType, type);
}

HRESULT CKxTransientModelLeaderNoteDefinition::put_ArrowheadType(LONG type) {
  return ArrowheadMember(GetLeaderObject(), &CKxTransientModelLeader::put_ArrowheadType, type);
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

HRESULT CKxTransientModelLeaderNoteDefinition::CopyTo(
    CKxTransientModelLeaderNoteDefinition& target) {
  KX_TRY(CopySymbolTo(target));
  if (CKxTransientModelAnnotationText* text = MadeText()) {
    const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
    KX_REQUIRE(copied, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copied));
    copied->SetBoxed(text->IsBoxed());
  }
  return S_OK;
}
