/*
 * Gathers the sheet-metal editors of one part behind a single service object. The service owns
 * every editor by value and hands out references through its accessors, while operations that
 * concern a feature as a whole, A-sides and bend records are its own methods. Some editors are
 * built on the part and two on the style editor, which ties the order of the members. Other code
 * obtains the service from the document content that KxSeedSheetMetal fills.
 */
#pragma once

#include "app/document_content.h"
#include "bend/bend_editor.h"
#include "contour_flange/contour_flange_editor.h"
#include "corner/corner_editor.h"
#include "cut/cut_editor.h"
#include "edge_sets/edge_set_editor.h"
#include "face/face_editor.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "flange/flange_editor.h"
#include "fold/fold_editor.h"
#include "hem/hem_editor.h"
#include "lofted_flange/lofted_flange_editor.h"
#include "options/option_editor.h"
#include "rip/rip_editor.h"
#include "styles/style_editor.h"
#include "unfold/unfold_editor.h"

// Within a transaction: suppresses the feature, or takes its suppression back, with what it
// generated.
void KxSetSheetMetalSuppressed(MBxParentFeature& feature, bool suppressed);

// The sheet-metal feature service of one sheet-metal part.
class KxSheetMetalService final : public IKxSheetMetalFeatureService {
 public:
  // Members are initialized in the order of their declaration, whatever the order in this list.
  // The editors that do not appear here are default-constructed and receive what they work on with
  // each call.
  explicit KxSheetMetalService(RDxFragment& part)
      : part_(part),
        styles_(part),
        contourFlanges_(styles_),
        loftedFlanges_(styles_),
        bends_(part),
        corners_(part),
        unfolds_(part) {}

  HRESULT GetUserSettings(MBxUserSettingsAttribute*& settings) override;
  // Deletes the feature; the result does not depend on the three flags.
  HRESULT ApplyThreeFlagOperation(MBxParentFeature& feature, bool first, bool second,
                                  bool third) override;
  // Refuses an empty name and one that another live feature of the part holds.
  HRESULT RenameFeature(MBxParentFeature& feature, const std::wstring& name) override;
  HRESULT SetFeatureSuppressed(MBxParentFeature& feature, bool suppressed) override;

  // Returns the existing constraint when the face's body already has an A-side, so the result need
  // not be new.
  HRESULT AddASide(const MIxFACE& face, MBxASideConstraint*& side) override;
  HRESULT DeleteASide(MBxASideConstraint& side) override;
  // Both faces must belong to the same body; on a refusal the record is null.
  HRESULT AddBendRecord(RDxFeature& feature, const MIxFACE& inner, const MIxFACE& outer, bool flag,
                        MBxBendRecord*& record) override;

  // This and the accessors below return references to members, so they are valid only as long as
  // the service lives.
  IKxSheetMetalStyleOperations& Styles() override { return styles_; }
  IKxFaceOperations& Faces() override { return faces_; }
  IKxFlangeOperations& Flanges() override { return flanges_; }
  IKxContourFlangeOperations& ContourFlanges() override { return contourFlanges_; }
  IKxHemOperations& Hems() override { return hems_; }
  IKxFoldOperations& Folds() override { return folds_; }
  IKxRipOperations& Rips() override { return rips_; }
  IKxLoftedFlangeOperations& LoftedFlanges() override { return loftedFlanges_; }
  IKxOptionOperations& Options() override { return options_; }
  IKxBendOperations& Bends() override { return bends_; }
  IKxCornerOperations& Corners() override { return corners_; }
  IKxEdgeSetOperations& EdgeSets() override { return edgeSets_; }
  // Unfolds and refolds.
  IKxUnfoldOperations& Unfolds() override { return unfolds_; }
  // Cuts.
  IKxCutOperations& Cuts() override { return cuts_; }

 private:
  // Not owned: the part must outlive the service and the editors built on it.
  RDxFragment& part_;
  // Must stay declared above contourFlanges_ and loftedFlanges_, whose constructors take it; below
  // them it would be passed on before it was constructed.
  KxStyleEditor styles_;
  KxFaceEditor faces_;
  KxFlangeEditor flanges_;
  KxContourFlangeEditor contourFlanges_;
  KxHemEditor hems_;
  KxFoldEditor folds_;
  KxRipEditor rips_;
  KxLoftedFlangeEditor loftedFlanges_;
  KxOptionEditor options_;
  KxBendEditor bends_;
  KxCornerEditor corners_;
  KxEdgeSetEditor edgeSets_;
  // Unfolds and refolds.
  KxUnfoldEditor unfolds_;
  // Cuts.
  KxCutEditor cuts_;
};

// Gives a new sheet-metal part its settings, its first style and unfold method, and its service.
HRESULT KxSeedSheetMetal(KxDocumentContent& content);
