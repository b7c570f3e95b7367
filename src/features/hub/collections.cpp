// The collection of each kind of feature.

#include "core/not_yet_available.h"
#include "features/client/client_features.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/direct/freeform_body/freeform_body_feature.h"
#include "features/direct/simplify/simplify_feature.h"
#include "features/finish/finish/finish_features.h"
#include "features/finish/mark/mark_feature.h"
#include "features/hub/part_features.h"
#include "features/patterns/base/base_feature.h"
#include "features/patterns/bend_part/bend_part_feature.h"
#include "features/patterns/circular/circular_feature.h"
#include "features/patterns/combine/combine_feature.h"
#include "features/patterns/core_cavity/core_cavity_feature.h"
#include "features/patterns/delete_face/delete_face_feature.h"
#include "features/patterns/mirror/mirror_feature.h"
#include "features/patterns/move/move_feature.h"
#include "features/patterns/move_face/move_face_feature.h"
#include "features/patterns/plastic/plastic_features.h"
#include "features/patterns/rectangular/rectangular_feature.h"
#include "features/patterns/reference/reference_feature.h"
#include "features/patterns/replace_face/replace_face_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_feature.h"
#include "features/placed/chamfer/chamfer_feature.h"
#include "features/placed/draft/face_draft_feature.h"
#include "features/placed/fillet/fillet_feature.h"
#include "features/placed/hole/hole_features.h"
#include "features/placed/shell/shell_feature.h"
#include "features/placed/slots/slot_features.h"
#include "features/placed/thread/thread_feature.h"
#include "features/sketched/decal/decal_features.h"
#include "features/sketched/emboss/emboss_features.h"
#include "features/sketched/extrude/extrude_feature.h"
#include "features/sketched/revolve/revolve_features.h"
#include "features/sketched/rib/rib_feature.h"
#include "features/surfaces/boundary_patch/boundary_patch_feature.h"
#include "features/surfaces/extend/extend_feature.h"
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/freeform/freeform_feature.h"
#include "features/surfaces/knit/knit_feature.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "features/surfaces/ruled_surface/ruled_surface_feature.h"
#include "features/surfaces/sculpt/sculpt_feature.h"
#include "features/surfaces/split/split_feature.h"
#include "features/surfaces/thicken/thicken_feature.h"
#include "features/surfaces/trim/trim_feature.h"
#include "features/surfaces/unwrap/unwrap_feature.h"
#include "features/swept/coil/coil_features.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/sweep/sweep_features.h"

namespace {

template <class Interface>
HRESULT AwaitCollection(const char* area, Interface** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(area);
}

}  // namespace

HRESULT CKxPartFeatures::get_ChamferFeatures(ChamferFeatures** result) {
  return KxHandOut(GetCollection<CKxChamferFeatures>(), result);
}

HRESULT CKxPartFeatures::get_CircularPatternFeatures(CircularPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxCircularPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_CoilFeatures(CoilFeatures** result) {
  return KxHandOut(GetCollection<CKxCoilFeatures>(), result);
}

HRESULT CKxPartFeatures::get_DecalFeatures(DecalFeatures** result) {
  return KxHandOut(GetCollection<CKxDecalFeatures>(), result);
}

HRESULT CKxPartFeatures::get_DeleteFaceFeatures(DeleteFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxDeleteFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_EmbossFeatures(EmbossFeatures** result) {
  return KxHandOut(GetCollection<CKxEmbossFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ExtrudeFeatures(ExtrudeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxExtrudeFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FaceDraftFeatures(FaceDraftFeatures** result) {
  return KxHandOut(GetCollection<CKxFaceDraftFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FilletFeatures(FilletFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFilletFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FreeformFeatures(FreeformFeatures** result) {
  return KxHandOut(GetCollection<CKxFreeformFeatures>(), result);
}

HRESULT CKxPartFeatures::get_DirectEditFeatures(DirectEditFeatures** result) {
  return KxHandOut(GetCollection<CKxDirectEditFeatures>(), result);
}

HRESULT CKxPartFeatures::get_HoleFeatures(HoleFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxHoleFeatures>(), result);
}

HRESULT CKxPartFeatures::get_KnitFeatures(KnitFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxKnitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BoundaryPatchFeatures(BoundaryPatchFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxBoundaryPatchFeatures>(), result);
}

HRESULT CKxPartFeatures::get_LoftFeatures(LoftFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxLoftFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MirrorFeatures(MirrorFeatures** result) {
  return KxHandOut(GetCollection<CKxMirrorFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BaseFeatures(NonParametricBaseFeatures** result) {
  return KxHandOut(GetCollection<CKxBaseFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RectangularPatternFeatures(RectangularPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxRectangularPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SketchDrivenPatternFeatures(SketchDrivenPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxSketchDrivenPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ReplaceFaceFeatures(ReplaceFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxReplaceFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RevolveFeatures(RevolveFeatures** result) {
  return KxHandOut(GetCollection<CKxRevolveFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RibFeatures(RibFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxRibFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RuledSurfaceFeatures(RuledSurfaceFeatures** result) {
  return KxHandOut(GetCollection<CKxRuledSurfaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ShellFeatures(ShellFeatures** result) {
  return KxHandOut(GetCollection<CKxShellFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SplitFeatures(SplitFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSplitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SweepFeatures(SweepFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSweepFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ThickenFeatures(ThickenFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxThickenFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ThreadFeatures(ThreadFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxThreadFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ReferenceFeatures(ReferenceFeatures** result) {
  return KxHandOut(GetCollection<CKxReferenceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MoveFaceFeatures(MoveFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxMoveFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SculptFeatures(SculptFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSculptFeatures>(), result);
}

HRESULT CKxPartFeatures::get_TrimFeatures(TrimFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxTrimFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ExtendFeatures(ExtendFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxExtendFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_ClientFeatures(ClientFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxClientFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_BendPartFeatures(BendPartFeatures** result) {
  return KxHandOut(GetCollection<CKxBendPartFeatures>(), result);
}

HRESULT CKxPartFeatures::get_qStampFeatures(qStamps** result) {
  return AwaitCollection("table-driven definitions", result);
}

HRESULT CKxPartFeatures::get_CombineFeatures(CombineFeatures** result) {
  return KxHandOut(GetCollection<CKxCombineFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MoveFeatures(MoveFeatures** result) {
  return KxHandOut(GetCollection<CKxMoveFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BossFeatures(BossFeatures** result) {
  return KxHandOut(GetCollection<CKxBossFeatures>(), result);
}

HRESULT CKxPartFeatures::get_GrillFeatures(GrillFeatures** result) {
  return KxHandOut(GetCollection<CKxGrillFeatures>(), result);
}

HRESULT CKxPartFeatures::get_LipFeatures(LipFeatures** result) {
  return KxHandOut(GetCollection<CKxLipFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RestFeatures(RestFeatures** result) {
  return KxHandOut(GetCollection<CKxRestFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RuleFilletFeatures(RuleFilletFeatures** result) {
  return KxHandOut(GetCollection<CKxRuleFilletFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SnapFitFeatures(SnapFitFeatures** result) {
  return KxHandOut(GetCollection<CKxSnapFitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_UnwrapFeatures(UnwrapFeatures** result) {
  return KxHandOut(GetCollection<CKxUnwrapFeatures>(), result);
}

HRESULT CKxPartFeatures::get_CoreCavityFeatures(CoreCavityFeatures** result) {
  return KxHandOut(GetCollection<CKxCoreCavityFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_SkaldFreeformFeatures(SkaldFreeformFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSkaldFreeformFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MidSurfaceFeatures(MidSurfaceFeatures** result) {
  return KxHandOut(GetCollection<CKxMidSurfaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FaceOffsetFeatures(FaceOffsetFeatures** result) {
  return KxHandOut(GetCollection<CKxFaceOffsetFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MarkFeatures(MarkFeatures** result) {
  return KxHandOut(GetCollection<CKxMarkFeatures>(), result);
}

HRESULT CKxPartFeatures::get_FinishFeatures(FinishFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFinishFeatures, KxKeep::kWhileInUse>(), result);
}

HRESULT CKxPartFeatures::get_SimplifyFeatures(SimplifyFeatures** result) {
  return KxHandOut(GetCollection<CKxSimplifyFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SlotFeatures(SlotFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSlotFeatures>(), result);
}
