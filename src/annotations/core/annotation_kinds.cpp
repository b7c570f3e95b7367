// The kinds of annotations whose objects the hub makes, in the order in which they are tried.
// Adding a kind: its row here, with the maker that its own folder defines.

#include "annotations/core/annotation_kinds.h"

#include "annomodel/annotations.h"
#include "annotations/composite/composite_annotation.h"
#include "annotations/gdt/datums/datum_identifier.h"
#include "annotations/gdt/datums/datum_target.h"
#include "annotations/gdt/dimensions/model_dimension.h"
#include "annotations/gdt/fcf/frames.h"
#include "annotations/gdt/notes/general_profile_note.h"
#include "annotations/gdt/notes/hole_thread_note.h"
#include "annotations/notes/general_note.h"
#include "annotations/notes/leader_note.h"
#include "annotations/symbols/surface_texture_symbol.h"
#include "annotations/welding/welding_symbol.h"

namespace {

template <class Kind>
bool Takes(const RSeIDed* annotation) {
  return KxIsA<Kind>(annotation);
}

bool TakesGeneralNote(const RSeIDed* annotation) {
  const auto* note = KxMetaCast<DUx3daGeneralNoteConstraint>(annotation);
  return note && !note->IsGeneralProfileNote();
}

bool TakesGeneralProfileNote(const RSeIDed* annotation) {
  const auto* note = KxMetaCast<DUx3daGeneralNoteConstraint>(annotation);
  return note && note->IsGeneralProfileNote();
}

constexpr KxAnnotationKind kKinds[] = {
    {Takes<DUx3daRadDim>, KxMakeDimensionObject<CKxRadiusModelDimension>},
    {Takes<DUx3daDiaDim>, KxMakeDimensionObject<CKxDiameterModelDimension>},
    {Takes<DUx3daLinDim>, KxMakeDimensionObject<CKxLinearModelDimension>},
    {Takes<DUx3daAngDim>, KxMakeDimensionObject<CKxAngularModelDimension>},
    {Takes<DUx3daSurfTxtConstraint>, KxMakeSurfaceTextureSymbolObject},
    {Takes<DUx3daHoleNote>, KxMakeHoleThreadNoteObject},
    {Takes<DUx3daThreadNote>, KxMakeHoleThreadNoteObject},
    {Takes<DUx3daLeaderTextConstraint>, KxMakeLeaderNoteObject},
    {Takes<DUx3daGDTConstraint>, KxMakeFeatureControlFrameObject},
    {Takes<DUx3daDatumIdConstraint>, KxMakeDatumIdentifierObject},
    {Takes<DUx3daDatumTargetConstraint>, KxMakeDatumTargetObject},
    {Takes<DUx3DCompositeAnnotation>, KxMakeCompositeAnnotationObject},
    {TakesGeneralProfileNote, KxMakeGeneralProfileNoteObject},
    {TakesGeneralNote, KxMakeGeneralNoteObject},
    {Takes<DUx3daWeldingSymConstraint>, KxMakeWeldingSymbolObject},
};

}  // namespace

const KxAnnotationKind* KxFindAnnotationKind(const DUx3DAnnotation& annotation) {
  for (const KxAnnotationKind& kind : kKinds) {
    if (kind.takes(&annotation)) {
      return &kind;
    }
  }
  return nullptr;
}
