#include "features/hub/feature_kinds.h"

#include <algorithm>
#include <span>

#include "compmodel/client_feature.h"
#include "compmodel/derived_components.h"
#include "compmodel/finish.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/direct_feature.h"
#include "features/client/client_feature.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/direct/freeform_body/freeform_body_feature.h"
#include "features/direct/simplify/simplify_feature.h"
#include "features/finish/finish/finish_feature.h"
#include "features/finish/mark/mark_feature.h"
#include "features/hub/feature_makers.h"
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
#include "features/patterns/qstamp/qstamp_feature.h"
#include "features/patterns/rectangular/rectangular_feature.h"
#include "features/patterns/reference/reference_feature.h"
#include "features/patterns/replace_face/replace_face_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_feature.h"
#include "features/placed/chamfer/chamfer_feature.h"
#include "features/placed/draft/face_draft_feature.h"
#include "features/placed/fillet/fillet_feature.h"
#include "features/placed/hole/hole_feature.h"
#include "features/placed/shell/shell_feature.h"
#include "features/placed/slots/slot_feature.h"
#include "features/placed/thread/thread_feature.h"
#include "features/sheetmetal/bend/bend_feature.h"
#include "features/sheetmetal/contour_flange/contour_flange_feature.h"
#include "features/sheetmetal/contour_roll/contour_roll_feature.h"
#include "features/sheetmetal/corner/corner_feature.h"
#include "features/sheetmetal/corner_chamfer/corner_chamfer_feature.h"
#include "features/sheetmetal/corner_round/corner_round_feature.h"
#include "features/sheetmetal/cosmetic_bend/cosmetic_bend_feature.h"
#include "features/sheetmetal/cut/cut_feature.h"
#include "features/sheetmetal/face/face_feature.h"
#include "features/sheetmetal/flange/flange_feature.h"
#include "features/sheetmetal/fold/fold_feature.h"
#include "features/sheetmetal/hem/hem_feature.h"
#include "features/sheetmetal/lofted_flange/lofted_flange_feature.h"
#include "features/sheetmetal/punch_tool/punch_tool_feature.h"
#include "features/sheetmetal/rip/rip_feature.h"
#include "features/sheetmetal/unfold/unfold_feature.h"
#include "features/sketched/decal/decal_feature.h"
#include "features/sketched/emboss/emboss_feature.h"
#include "features/sketched/extrude/extrude_feature.h"
#include "features/sketched/revolve/revolve_feature.h"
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
#include "features/swept/coil/coil_feature.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/sweep/sweep_feature.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/punch_tool.h"
#include "sheetmodel/unfolding.h"
#include "tablemodel/qstamp.h"

namespace {

// Which features a class serves, and how one of its objects is made.
struct FeatureKind {
  bool (*matches)(const RDxNode& node);
  HRESULT (*make)(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object);
};

template <class... Templates>
bool IsMadeFrom(const RDxNode& node) {
  const auto* feature = KxMetaCast<RDxFeature>(&node);
  return feature && ((feature->GetTemplateGUID() == Templates::g_guid) || ...);
}

template <class Class, class... Templates>
constexpr FeatureKind kKind = {IsMadeFrom<Templates...>, KxMakeFeatureOf<Class>};

bool IsUnderFlange(const RDxNode& node) {
  return KxIsA<MBxBaseFlangeFeature>(KxGetBrowserParent(&node));
}

bool IsDerived(const RDxNode& node) {
  const auto* feature = KxMetaCast<RDxFeature>(&node);
  const RDxFragment* fragment = node.GetFragment();
  const auto* component = fragment ? KxMetaCast<RDxComponent>(fragment->GetContainer()) : nullptr;
  return feature && component && RDxKxUtil::IsDerivativeFeature(*component, *feature);
}

// A group of sheet-metal features, by its kind and what it has generated; E_FAIL for a group
// that has not generated the feature that stands for it.
HRESULT MakeSheetMetalGroup(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object) {
  const RDxNode* node = &subject.node;
  if (KxFlangeHasPlate<MBxFaceFeature>(node)) {
    return KxMakeFeatureOf<CKxFaceFeature>(subject, object);
  }
  if (KxFlangeHasPlate<MBxFlangeFeature>(node)) {
    return KxMakeFeatureOf<CKxFlangeFeature>(subject, object);
  }
  if (KxFlangeHasPlate<MBxContourFlangeFeature>(node)) {
    return KxMakeFeatureOf<CKxContourFlangeFeature>(subject, object);
  }
  if (KxLoftedFlangeHasFeature(node)) {
    return KxMakeFeatureOf<CKxLoftedFlangeFeature>(subject, object);
  }
  if (KxUnfoldHasFeature(node)) {
    return KxMakeFeatureOf<CKxUnfoldFeature>(subject, object);
  }
  if (KxRefoldHasFeature(node)) {
    return KxMakeFeatureOf<CKxRefoldFeature>(subject, object);
  }
  return E_FAIL;
}

// A plate that no group has generated stands for nothing (see KxFeatureNodeToServe).
HRESULT RefusePlate(const KxFeatureSubject&, CComPtr<CKxPartFeatureBase>&) {
  return E_FAIL;
}

// The first row that matches decides.
constexpr FeatureKind kFeatureKinds[] = {
    // By the class of the node.
    {RDxFragment::IsKind<RDxClientFeature>, KxMakeFeatureOf<CKxPmClientFeature>},
    {RDxFragment::IsKind<RDxDirectFeature>, KxMakeFeatureOf<CKxDirectEditFeature>},
    {RDxFragment::IsKind<MBxParentFeature>, MakeSheetMetalGroup},
    {RDxFragment::IsKind<CMxFinishConstraint>, KxMakeFeatureOf<CKxPmFinishFeature>},
    {RDxFragment::IsKind<MBRDxPunchToolFeature>, KxMakeFeatureOf<CKxPunchToolFeature>},

    // By its template: `kKind<CKxGrooveFeature, RDxGroove>`.
    kKind<CKxBaseFeature, RDxBase>,
    // Slots first, then holes: both are of the hole template.
    {KxIsSlotFeature, KxMakeFeatureOf<CKxSlotFeature>},
    kKind<CKxExtrudeFeature, RDxExtrusion>,
    kKind<CKxCoilFeature, RDxCoil>,
    kKind<CKxLoftFeature, RDxLoft>,
    kKind<CKxDecalFeature, RDxDecal>,
    kKind<CKxEmbossFeature, RDxEmboss>,
    kKind<CKxBoundaryPatchFeature, RDxBoundaryPatch, RDxBoundaryPatch3d>,
    kKind<CKxKnitFeature, RDxKnit>,
    kKind<CKxExtendFeature, RDxExtend>,
    kKind<CKxSkaldFreeformFeature, RDxSkaldFreeform>,
    kKind<CKxRevolveFeature, RDxRevolution>,

    kKind<CKxSweepFeature, RDxSweep>,
    kKind<CKxRibFeature, RDxRib>,
    kKind<CKxSplitFeature, RDxSplit>,
    kKind<CKxThickenFeature, RDxThicken>,
    kKind<CKxSculptFeature, RDxFillDrain>,
    kKind<CKxTrimFeature, RDxTrim>,

    // Patterns, mirrors, moves and the other edit features.
    kKind<CKxCircularPatternFeature, RDxPolarArray>,
    // Mirrors and sketch-driven patterns.
    kKind<CKxMirrorFeature, RDxMirror>,
    kKind<CKxSketchDrivenPatternFeature, RDxSketchPattern>,

    // Placed features.
    kKind<CKxChamferFeature, RDxChamfer>,
    kKind<CKxFaceDraftFeature, RDxTaperEdge, RDxTaperShadow>,
    kKind<CKxFilletFeature, RDxFillet>,
    // A slot is a feature of the hole template too, so its row comes first.
    kKind<CKxHoleFeature, RDxHole>,
    kKind<CKxShellFeature, RDxShell>,
    kKind<CKxThreadFeature, RDxThread>,

    // Edit features.
    kKind<CKxMoveFeature, RDxTransformation>,
    // Patterns.
    kKind<CKxRectangularPatternFeature, RDxRectangularArray>,
    // Face edits.
    kKind<CKxMoveFaceFeature, RDxMoveFace>,
    kKind<CKxDeleteFaceFeature, RDxDeleteFace>,
    kKind<CKxReplaceFaceFeature, RDxReplaceFace>,
    kKind<CKxBossFeature, PFRDxBoss>,
    kKind<CKxGrillFeature, PFRDxGrill>,
    kKind<CKxLipFeature, PFRDxLip>,
    kKind<CKxRestFeature, PFRDxRest>,
    kKind<CKxRuleFilletFeature, PFRDxRuleFillet>,
    kKind<CKxSnapFitFeature, PFRDxSnapFit>,
    kKind<CKxCombineFeature, RDxCombine>,
    // Sheet-metal kinds that are one feature each.
    kKind<CKxContourRollFeature, MBxContourRoll>,
    kKind<CKxCosmeticBendFeature, MBxCosmeticHitLines>,
    kKind<CKxHemFeature, MBxHem>,
    kKind<CKxFoldFeature, MBxFold>,
    kKind<CKxBendFeature, MBxBend>,
    // Sheet-metal corners.
    kKind<CKxCornerFeature, MBxCorner>,
    kKind<CKxCornerChamferFeature, MBxChamfer>,
    kKind<CKxCornerRoundFeature, MBxFillet>,
    kKind<CKxRipFeature, MBxRip>,
    kKind<CKxCutFeature, MBxCut>,
    kKind<CKxCoreCavityFeature, APIRDxCoreCavity>,
    kKind<CKxBendPartFeature, RDxBend>,

    // Surfaces on faces and bodies, and freeform bodies.
    kKind<CKxFaceOffsetFeature, RDxFaceOffsetStates>,
    kKind<CKxMidSurfaceFeature, RDxMidSurfaceStates>,
    kKind<CKxFreeformFeature, RDxFreeformFeature>,
    {IsMadeFrom<MBxPlate>, RefusePlate},
    {IsMadeFrom<MBxUnfold, MBxRefold>, RefusePlate},
    // Surface and mark features.
    kKind<CKxUnwrapFeature, RDxUnwrap>,
    kKind<CKxMarkFeature, RDxMarkingFeature>,
    // A placed qStamp, made from its template.
    kKind<CKxqStamp, RDxqStampFeature>,
    // Surface, direct-edit and simplify features.
    kKind<CKxRuledSurfaceFeature, RDxRuledSurface>,
    kKind<CKxSimplifyFeature, RDxSimplify>,

};

// By what it belongs to, for a feature that no kind serves.
constexpr FeatureKind kBelongingKinds[] = {
    {IsDerived, KxMakeFeatureOf<CKxReferenceFeature>},
};

const FeatureKind* FindKind(std::span<const FeatureKind> kinds, const RDxNode& node) {
  const auto kind =
      std::ranges::find_if(kinds, [&](const FeatureKind& row) { return row.matches(node); });
  return kind == kinds.end() ? nullptr : &*kind;
}

}  // namespace

// A feature of a flange that no kind of its own serves, its plate above all, stands for the
// flange: its object is the flange's, made and cached for the flange.
RDxNode* KxFeatureNodeToServe(RDxNode* feature) {
  auto* group = KxMetaCast<MBxBaseFlangeFeature>(KxGetBrowserParent(feature));
  if (group && IsUnderFlange(*feature) &&
      (IsMadeFrom<MBxPlate>(*feature) || !FindKind(kFeatureKinds, *feature))) {
    return group;
  }
  // The feature that an unfold or a refold wraps stands for its group.
  if (IsMadeFrom<MBxUnfold, MBxRefold>(*feature)) {
    if (auto* group = KxMetaCast<MBxURBaseFeature>(KxGetBrowserParent(feature))) {
      return group;
    }
  }
  return feature;
}

HRESULT KxMakeFeatureObject(const KxFeatureSubject& subject, CComPtr<CKxPartFeatureBase>& object) {
  const FeatureKind* kind = FindKind(kFeatureKinds, subject.node);
  if (!kind) {
    kind = FindKind(kBelongingKinds, subject.node);
  }
  return kind ? kind->make(subject, object) : E_FAIL;
}
