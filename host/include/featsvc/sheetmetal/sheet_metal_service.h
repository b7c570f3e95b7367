#pragma once

#include <string>

#include "modelquery/entity.h"
#include "sheetmodel/aside.h"
#include "sheetmodel/bends.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

class IKxBendOperations;
class IKxContourFlangeOperations;
class IKxCornerOperations;
class IKxEdgeSetOperations;
class IKxFaceOperations;
class IKxFlangeOperations;
class IKxFoldOperations;
class IKxHemOperations;
class IKxLoftedFlangeOperations;
class IKxRipOperations;
class IKxOptionOperations;
class IKxSheetMetalStyleOperations;
// Unfolds and refolds.
class IKxUnfoldOperations;
// Cuts.
class IKxCutOperations;

// The sheet-metal feature service of a sheet-metal part: its settings, what every sheet-metal
// feature takes, and a family of operations for each kind. Each edit is one transaction.
class IKxSheetMetalFeatureService {
 public:
  virtual ~IKxSheetMetalFeatureService() = default;

  // The part's settings, with its active style and unfold method.
  virtual HRESULT GetUserSettings(MBxUserSettingsAttribute*& settings) = 0;

  // Deletes the feature with all that it generated and the bodies that they started.
  virtual HRESULT ApplyThreeFlagOperation(MBxParentFeature& feature, bool first, bool second,
                                          bool third) = 0;
  // E_INVALIDARG for a name that is empty or that another feature has.
  virtual HRESULT RenameFeature(MBxParentFeature& feature, const std::wstring& name) = 0;
  // Suppresses, or unsuppresses, the feature with all that it generated.
  virtual HRESULT SetFeatureSuppressed(MBxParentFeature& feature, bool suppressed) = 0;

  // Gives the face's body its A-side, unless it has one; E_INVALIDARG for a face of no body of
  // this part.
  virtual HRESULT AddASide(const MIxFACE& face, MBxASideConstraint*& side) = 0;
  // The body has no A-side from then on.
  virtual HRESULT DeleteASide(MBxASideConstraint& side) = 0;

  // Records a bend that the feature made, between two faces of its body; E_INVALIDARG for faces
  // of no body or of different bodies.
  virtual HRESULT AddBendRecord(RDxFeature& feature, const MIxFACE& inner, const MIxFACE& outer,
                                bool flag, MBxBendRecord*& record) = 0;

  virtual IKxSheetMetalStyleOperations& Styles() = 0;
  virtual IKxFaceOperations& Faces() = 0;
  virtual IKxHemOperations& Hems() = 0;
  virtual IKxFoldOperations& Folds() = 0;
  virtual IKxBendOperations& Bends() = 0;
  virtual IKxFlangeOperations& Flanges() = 0;
  virtual IKxContourFlangeOperations& ContourFlanges() = 0;
  virtual IKxRipOperations& Rips() = 0;
  virtual IKxLoftedFlangeOperations& LoftedFlanges() = 0;
  // The bend and corner options of features of any kind.
  virtual IKxOptionOperations& Options() = 0;
  virtual IKxCornerOperations& Corners() = 0;
  // The edge sets and widths of flanges, contour flanges and hems.
  virtual IKxEdgeSetOperations& EdgeSets() = 0;
  // Unfolds and refolds.
  virtual IKxUnfoldOperations& Unfolds() = 0;
  // Cuts.
  virtual IKxCutOperations& Cuts() = 0;
};
