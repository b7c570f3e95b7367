/*
 * Gathers the editors of a part into one object and hands each out through its abstract interface.
 * An accessor does no work: it returns a reference to a field, so repeated calls reach the same
 * editor and the reference is good only while the creator lives. The editors are held by value,
 * which is why the header includes their full definitions instead of forward declaring them. Two
 * of them are built from the common editor, so the order of the fields matters.
 */
#pragma once

#include "client/client_feature_edits.h"
#include "common_editor.h"
#include "compmodel/derived_component_editor.h"
#include "direct/direct_edit/direct_edit_editor.h"
#include "direct/freeform_body/freeform_body_editor.h"
#include "direct/simplify/simplify_editor.h"
#include "extents/extent_editor.h"
#include "featsvc/feature_creator.h"
#include "finish/mark/mark_editor.h"
#include "meshsvc/mesh_editor.h"
#include "patterns/base/base_feature_editor.h"
#include "patterns/base/pattern_editor.h"
#include "patterns/bend_part/bend_part_editor.h"
#include "patterns/combine/combine_editor.h"
#include "patterns/core_cavity/core_cavity_editor.h"
#include "patterns/delete_face/delete_face_editor.h"
#include "patterns/move/move_editor.h"
#include "patterns/replace_face/replace_face_editor.h"
#include "placed/draft/draft_editor.h"
#include "placed/fillet/fillet_editor.h"
#include "placed/hole/hole_editor.h"
#include "placed/shell/shell_editor.h"
#include "placed/thread/thread_editor.h"
#include "sketched/decal/decal_editor.h"
#include "sketched/emboss/emboss_editor.h"
#include "sketched/extrude/extrude_editor.h"
#include "sketched/revolve/revolve_editor.h"
#include "sketched/rib/rib_editor.h"
#include "surfaces/boundary_patch/boundary_patch_editor.h"
#include "surfaces/freeform/freeform_editor.h"
#include "surfaces/knit/knit_editor.h"
#include "surfaces/ruled_surface/ruled_surface_editor.h"
#include "surfaces/sculpt/sculpt_editor.h"
#include "surfaces/split/split_editor.h"
#include "surfaces/thicken/thicken_editor.h"
#include "surfaces/unwrap/unwrap_editor.h"
#include "swept/coil/coil_editor.h"
#include "swept/loft/loft_editor.h"
#include "swept/path/path_editor.h"
#include "swept/sweep/sweep_editor.h"

// The feature creator of one part: an instance of each family of operations.
class KxFeatureCreator final : public IKxFeatureCreator {
 public:
  IKxCommonFeatureOperations& Common() override { return common_; }
  // The extent editor sends the direction and far end of a hole, and several edits of a
  // revolution, to KxHoleExtentEdits and KxRevolveExtentEdits. It calls them by class name, so it
  // needs no link to `holes_` or `revolutions_`.
  IKxExtentOperations& Extents() override { return extents_; }
  IKxExtrudeOperations& Extrusions() override { return extrusions_; }
  IKxCoilOperations& Coils() override { return coils_; }
  IKxLoftOperations& Lofts() override { return lofts_; }
  IKxDecalOperations& Decals() override { return decals_; }
  IKxEmbossOperations& Embosses() override { return embosses_; }
  IKxBoundaryPatchOperations& BoundaryPatches() override { return boundaryPatches_; }
  IKxKnitOperations& Knits() override { return knits_; }
  IKxFreeformOperations& Freeforms() override { return freeforms_; }
  IKxRevolveOperations& Revolutions() override { return revolutions_; }

  IKxPathOperations& Paths() override { return paths_; }
  IKxSweepOperations& Sweeps() override { return sweeps_; }
  IKxThickenOperations& Thickenings() override { return thickenings_; }
  IKxSculptOperations& Sculpts() override { return sculpts_; }
  IKxRibOperations& Ribs() override { return ribs_; }
  IKxSplitOperations& Splits() override { return splits_; }

  IKxHoleOperations& Holes() override { return holes_; }
  IKxFilletOperations& Fillets() override { return fillets_; }
  IKxShellOperations& Shells() override { return shells_; }
  IKxFaceDraftOperations& FaceDrafts() override { return faceDrafts_; }
  IKxThreadOperations& Threads() override { return threads_; }

  IKxPatternEdits& Patterns() override { return patterns_; }
  IKxMoveOperations& Moves() override { return moves_; }
  IKxDeleteFaceOperations& DeleteFaces() override { return deleteFaces_; }
  IKxReplaceFaceOperations& ReplaceFaces() override { return replaceFaces_; }
  IKxBaseFeatureOperations& BaseFeatures() override { return baseFeatures_; }
  IKxBendPartOperations& BendParts() override { return bendParts_; }
  IKxCombineOperations& Combines() override { return combines_; }
  IKxCoreCavityOperations& CoreCavities() override { return coreCavities_; }

  // The editor returned here works through `common_`, so a suppression or style set on a direct
  // edit group takes the same path as one set through Common().
  IKxDirectEditOperations& DirectEdits() override { return directEdits_; }
  IKxFreeformBodyOperations& FreeformBodies() override { return freeformBodies_; }
  IKxClientFeatureEdits& ClientFeatures() override { return clientFeatures_; }
  IKxMarkOperations& Marks() override { return marks_; }
  IKxUnwrapOperations& Unwraps() override { return unwraps_; }
  IKxSimplifyOperations& Simplifications() override { return simplifications_; }
  IKxRuledSurfaceOperations& RuledSurfaces() override { return ruledSurfaces_; }

  IKxDerivedComponentOperations& DerivedComponents() override { return derivedComponents_; }
  IKxMeshOperations& Meshes() override { return meshes_; }

 private:
  // Must stay above `directEdits_` and `clientFeatures_`. Fields are built in the order of
  // declaration and destroyed in reverse, so here the common editor exists before the two that
  // receive it and outlives them both.
  KxCommonFeatureEditor common_;
  KxExtentEditor extents_;
  KxExtrudeEditor extrusions_;
  KxCoilEditor coils_;
  KxLoftEditor lofts_;
  KxDecalEditor decals_;
  KxEmbossEditor embosses_;
  KxBoundaryPatchEditor boundaryPatches_;
  KxKnitEditor knits_;
  KxFreeformEditor freeforms_;
  KxRevolveEditor revolutions_;

  KxPathEditor paths_;
  KxSweepEditor sweeps_;
  KxThickenEditor thickenings_;
  KxSculptEditor sculpts_;
  KxRibEditor ribs_;
  KxSplitEditor splits_;

  KxHoleEditor holes_;
  KxFilletEditor fillets_;
  KxShellEditor shells_;
  KxFaceDraftEditor faceDrafts_;
  KxThreadEditor threads_;

  KxPatternEditor patterns_;
  KxMoveEditor moves_;
  KxDeleteFaceEditor deleteFaces_;
  KxReplaceFaceEditor replaceFaces_;
  KxBaseFeatureEditor baseFeatures_;
  KxBendPartEditor bendParts_;
  KxCombineEditor combines_;
  KxCoreCavityEditor coreCavities_;

  // Keeps a reference to `common_`, not a copy. A memberwise copy of the creator would therefore
  // leave the new `directEdits_` bound to the `common_` of the source, so hand the creator round
  // by reference.
  KxDirectEditEditor directEdits_{common_};
  KxFreeformBodyEditor freeformBodies_;
  // Also takes `common_` at construction, so the rule about the order of fields holds for it too.
  KxClientFeatureColorEditor clientFeatures_{common_};

  KxMarkEditor marks_;
  KxUnwrapEditor unwraps_;
  KxSimplifyEditor simplifications_;
  KxRuledSurfaceEditor ruledSurfaces_;

  KxDerivedComponentEditor derivedComponents_;
  // A further family needs three things here: the include of its editor, an accessor that
  // overrides the one in IKxFeatureCreator, and a field. If its constructor takes another editor,
  // its field goes below that one.
  KxMeshEditor meshes_;
};
