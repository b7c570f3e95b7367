/*
 * Gives a sheet-metal part and its flat pattern their feature collections through two automation
 * objects, both built over a CKxPartFeatures as owner. Neither class declares any data of its own:
 * a forwarded call gets the owner back through Hub() and returns what the owner answers, so the
 * count, the enumerator and the common collections come from there. Members that take an index or
 * another input, and the kinds special to sheet metal, are declared here and defined outside the
 * classes. The forwarding macro is undefined at the end, so that it does not leak into including
 * files.
 */
#pragma once

#include "core/automation.h"
#include "features/hub/part_features.h"
#include "idl/features/sheetmetal/features.h"

// Passes a member of `PartFeatures` that takes only its result to the part's features object.
#define KX_PASS_TO_PART_FEATURES(member, Result) \
  HRESULT member(Result** result) override {     \
    return Hub().member(result);                 \
  }                                              \
  static_assert(true)

// The features of a sheet-metal part: all that its features object has, and the collection of
// each sheet-metal kind. The features object hands it out in its own place, and owns it and the
// collections.
class CKxSheetMetalFeatures final : public KxAutomation<KxObject, SheetMetalFeatures> {
 public:
  // The hub becomes the automation owner, and Hub() later casts that owner back to this very type,
  // so the constructor must not accept another type of owner.
  explicit CKxSheetMetalFeatures(CKxPartFeatures& hub) : KxAutomation(hub) {}

  // Answers with the code of part features and not with one of its own, so a client that goes by
  // the type code treats this object as part features.
  LONG TypeCode() const override { return kPartFeaturesObject; }

  // Declared by hand because the macro fits only a member whose single parameter is the result,
  // and this one takes an index as well.
  HRESULT get_Item(VARIANT index, PartFeature** result) override;
  // The macro would make LONG** of a LONG result, one star too many, so the count is forwarded by
  // hand. It comes from the same hub that supplies the enumerator below, which keeps the two in
  // step.
  HRESULT get_Count(LONG* count) override { return Hub().get_Count(count); }
  // Expands to get__NewEnum(IUnknown** result) with a body that returns
  // Hub().get__NewEnum(result). The hub's HRESULT and result reach the caller unchanged, and the
  // closing static_assert(true) takes up the semicolon written after each use.
  KX_PASS_TO_PART_FEATURES(get__NewEnum, IUnknown);
  // The second macro argument is the interface handed out, without its stars. It is what sets this
  // single NonParametricBaseFeature apart from the NonParametricBaseFeatures collection of
  // get_BaseFeatures further down.
  KX_PASS_TO_PART_FEATURES(get_BaseFeature, NonParametricBaseFeature);
  KX_PASS_TO_PART_FEATURES(get_ChamferFeatures, ChamferFeatures);
  KX_PASS_TO_PART_FEATURES(get_CircularPatternFeatures, CircularPatternFeatures);
  KX_PASS_TO_PART_FEATURES(get_CoilFeatures, CoilFeatures);
  KX_PASS_TO_PART_FEATURES(get_DecalFeatures, DecalFeatures);
  KX_PASS_TO_PART_FEATURES(get_DeleteFaceFeatures, DeleteFaceFeatures);
  KX_PASS_TO_PART_FEATURES(get_EmbossFeatures, EmbossFeatures);
  KX_PASS_TO_PART_FEATURES(get_ExtrudeFeatures, ExtrudeFeatures);
  KX_PASS_TO_PART_FEATURES(get_FaceDraftFeatures, FaceDraftFeatures);
  KX_PASS_TO_PART_FEATURES(get_FilletFeatures, FilletFeatures);
  KX_PASS_TO_PART_FEATURES(get_FreeformFeatures, FreeformFeatures);
  KX_PASS_TO_PART_FEATURES(get_DirectEditFeatures, DirectEditFeatures);
  KX_PASS_TO_PART_FEATURES(get_HoleFeatures, HoleFeatures);
  KX_PASS_TO_PART_FEATURES(get_KnitFeatures, KnitFeatures);
  KX_PASS_TO_PART_FEATURES(get_BoundaryPatchFeatures, BoundaryPatchFeatures);
  KX_PASS_TO_PART_FEATURES(get_LoftFeatures, LoftFeatures);
  KX_PASS_TO_PART_FEATURES(get_MirrorFeatures, MirrorFeatures);
  KX_PASS_TO_PART_FEATURES(get_BaseFeatures, NonParametricBaseFeatures);
  KX_PASS_TO_PART_FEATURES(get_RectangularPatternFeatures, RectangularPatternFeatures);
  KX_PASS_TO_PART_FEATURES(get_SketchDrivenPatternFeatures, SketchDrivenPatternFeatures);
  KX_PASS_TO_PART_FEATURES(get_ReplaceFaceFeatures, ReplaceFaceFeatures);
  KX_PASS_TO_PART_FEATURES(get_RevolveFeatures, RevolveFeatures);
  KX_PASS_TO_PART_FEATURES(get_RibFeatures, RibFeatures);
  KX_PASS_TO_PART_FEATURES(get_RuledSurfaceFeatures, RuledSurfaceFeatures);
  KX_PASS_TO_PART_FEATURES(get_ShellFeatures, ShellFeatures);
  KX_PASS_TO_PART_FEATURES(get_SplitFeatures, SplitFeatures);
  KX_PASS_TO_PART_FEATURES(get_SweepFeatures, SweepFeatures);
  KX_PASS_TO_PART_FEATURES(get_ThickenFeatures, ThickenFeatures);
  KX_PASS_TO_PART_FEATURES(get_ThreadFeatures, ThreadFeatures);
  KX_PASS_TO_PART_FEATURES(get_ReferenceFeatures, ReferenceFeatures);
  // Takes a curve besides the result, and the next member a collection of curves, so neither can
  // go through the macro.
  HRESULT CreatePath(IDispatch* curve, Path** result) override;
  HRESULT CreatePathFromEntities(ObjectCollection* curves, Path** result) override;
  KX_PASS_TO_PART_FEATURES(get_MoveFaceFeatures, MoveFaceFeatures);
  KX_PASS_TO_PART_FEATURES(get_SculptFeatures, SculptFeatures);
  KX_PASS_TO_PART_FEATURES(get_TrimFeatures, TrimFeatures);
  KX_PASS_TO_PART_FEATURES(get_ExtendFeatures, ExtendFeatures);
  KX_PASS_TO_PART_FEATURES(get_ClientFeatures, ClientFeatures);
  KX_PASS_TO_PART_FEATURES(get_BendPartFeatures, BendPartFeatures);
  // The interface name does not follow from the member name here. A wrong one fails to compile,
  // since override demands the exact signature of the interface.
  KX_PASS_TO_PART_FEATURES(get_qStampFeatures, qStamps);
  KX_PASS_TO_PART_FEATURES(get_CombineFeatures, CombineFeatures);
  KX_PASS_TO_PART_FEATURES(get_MoveFeatures, MoveFeatures);
  KX_PASS_TO_PART_FEATURES(get_BossFeatures, BossFeatures);
  KX_PASS_TO_PART_FEATURES(get_GrillFeatures, GrillFeatures);
  KX_PASS_TO_PART_FEATURES(get_LipFeatures, LipFeatures);
  KX_PASS_TO_PART_FEATURES(get_RestFeatures, RestFeatures);
  KX_PASS_TO_PART_FEATURES(get_RuleFilletFeatures, RuleFilletFeatures);
  KX_PASS_TO_PART_FEATURES(get_SnapFitFeatures, SnapFitFeatures);
  KX_PASS_TO_PART_FEATURES(get_UnwrapFeatures, UnwrapFeatures);
  KX_PASS_TO_PART_FEATURES(get_CoreCavityFeatures, CoreCavityFeatures);
  KX_PASS_TO_PART_FEATURES(get_SkaldFreeformFeatures, SkaldFreeformFeatures);
  KX_PASS_TO_PART_FEATURES(get_MidSurfaceFeatures, MidSurfaceFeatures);
  KX_PASS_TO_PART_FEATURES(get_FaceOffsetFeatures, FaceOffsetFeatures);
  KX_PASS_TO_PART_FEATURES(get_MarkFeatures, MarkFeatures);
  KX_PASS_TO_PART_FEATURES(get_FinishFeatures, FinishFeatures);
  KX_PASS_TO_PART_FEATURES(get_SimplifyFeatures, SimplifyFeatures);
  KX_PASS_TO_PART_FEATURES(get_SlotFeatures, SlotFeatures);

  // The members from here to get_LoftedFlangeFeatures have definitions of their own instead of a
  // forwarding body. A kind added to the interface needs both the declaration and the definition.
  HRESULT get_CornerFeatures(CornerFeatures** result) override;
  HRESULT get_BendFeatures(BendFeatures** result) override;
  HRESULT get_CutFeatures(CutFeatures** result) override;
  HRESULT get_HemFeatures(HemFeatures** result) override;
  HRESULT get_FoldFeatures(FoldFeatures** result) override;
  HRESULT get_CornerRoundFeatures(CornerRoundFeatures** result) override;
  HRESULT get_CornerChamferFeatures(CornerChamferFeatures** result) override;
  HRESULT get_FaceFeatures(FaceFeatures** result) override;
  HRESULT get_FlangeFeatures(FlangeFeatures** result) override;
  HRESULT get_ContourFlangeFeatures(ContourFlangeFeatures** result) override;
  HRESULT get_PunchToolFeatures(PunchToolFeatures** result) override;
  HRESULT get_RefoldFeatures(RefoldFeatures** result) override;
  HRESULT get_UnfoldFeatures(UnfoldFeatures** result) override;
  HRESULT get_RipFeatures(RipFeatures** result) override;
  HRESULT get_ContourRollFeatures(ContourRollFeatures** result) override;
  HRESULT get_LoftedFlangeFeatures(LoftedFlangeFeatures** result) override;

 private:
  // The cast holds because the constructor takes nothing but a CKxPartFeatures. The result is a
  // reference to the owner, not a copy, so it must not be kept beyond the owner's life.
  CKxPartFeatures& Hub() const { return OwnerAs<CKxPartFeatures>(); }
};

// The features of a sheet-metal part's flat pattern: fewer kinds than the folded part has, and
// the cosmetic bends. It answers no `PartFeatures`.
class CKxFlatPatternFeatures final : public KxAutomation<KxObject, FlatPatternFeatures> {
 public:
  // The owner is again a CKxPartFeatures. Nothing in this class marks it as a flat pattern's, so
  // the hub passed in decides whose features the forwarded members speak of.
  explicit CKxFlatPatternFeatures(CKxPartFeatures& hub) : KxAutomation(hub) {}

  // A code of its own goes with the separate interface: a client must not take this object for
  // part features.
  LONG TypeCode() const override { return kFlatPatternFeaturesObject; }

  HRESULT get_Item(VARIANT index, PartFeature** result) override;
  // The count is the hub's own and is not narrowed to the shorter list of kinds offered here.
  HRESULT get_Count(LONG* count) override { return Hub().get_Count(count); }
  KX_PASS_TO_PART_FEATURES(get__NewEnum, IUnknown);
  KX_PASS_TO_PART_FEATURES(get_ChamferFeatures, ChamferFeatures);
  KX_PASS_TO_PART_FEATURES(get_CircularPatternFeatures, CircularPatternFeatures);
  // This and the other hand-declared members repeat declarations of CKxSheetMetalFeatures. The two
  // classes derive from different instances of KxAutomation, so a change made in one does not
  // reach the other.
  HRESULT get_CornerChamferFeatures(CornerChamferFeatures** result) override;
  HRESULT get_CornerRoundFeatures(CornerRoundFeatures** result) override;
  HRESULT CreatePath(IDispatch* curve, Path** result) override;
  HRESULT get_CutFeatures(CutFeatures** result) override;
  KX_PASS_TO_PART_FEATURES(get_EmbossFeatures, EmbossFeatures);
  KX_PASS_TO_PART_FEATURES(get_ExtrudeFeatures, ExtrudeFeatures);
  KX_PASS_TO_PART_FEATURES(get_FilletFeatures, FilletFeatures);
  KX_PASS_TO_PART_FEATURES(get_HoleFeatures, HoleFeatures);
  KX_PASS_TO_PART_FEATURES(get_qStampFeatures, qStamps);
  KX_PASS_TO_PART_FEATURES(get_MirrorFeatures, MirrorFeatures);
  HRESULT get_PunchToolFeatures(PunchToolFeatures** result) override;
  KX_PASS_TO_PART_FEATURES(get_RectangularPatternFeatures, RectangularPatternFeatures);
  KX_PASS_TO_PART_FEATURES(get_RevolveFeatures, RevolveFeatures);
  KX_PASS_TO_PART_FEATURES(get_SweepFeatures, SweepFeatures);
  // The one collection here without a counterpart in CKxSheetMetalFeatures.
  HRESULT get_CosmeticBendFeatures(CosmeticBendFeatures** result) override;
  KX_PASS_TO_PART_FEATURES(get_ClientFeatures, ClientFeatures);
  KX_PASS_TO_PART_FEATURES(get_SketchDrivenPatternFeatures, SketchDrivenPatternFeatures);
  KX_PASS_TO_PART_FEATURES(get_MarkFeatures, MarkFeatures);
  KX_PASS_TO_PART_FEATURES(get_SlotFeatures, SlotFeatures);

 private:
  CKxPartFeatures& Hub() const { return OwnerAs<CKxPartFeatures>(); }
};

#undef KX_PASS_TO_PART_FEATURES
