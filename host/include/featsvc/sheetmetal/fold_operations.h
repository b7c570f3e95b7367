#pragma once

#include "dsgmodel/features/sheetmetal/fold.h"
#include "featsvc/feature_value.h"
#include "featsvc/sheetmetal/option_operations.h"

// All that makes a fold.
struct KxFoldValues {
  RDxLine2* line = nullptr;
  KxFeatureValue angle;
  KxFeatureValue bendRadius;
  LONG foldType = kFirstFoldType;  // A FoldTypeEnum.
  bool firstOption = true;
  bool secondOption = true;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;  // Null to unfold by the part's method.
  KxBendOptionValues bendOptions;
};

// Makes and edits folds. E_INVALIDARG for a code out of range, an angle not above zero or above
// a half turn, a bend radius not above zero, a line that is gone or of another part, a part with
// no sheet to fold, or a feature that is no fold; the model is then unchanged.
class IKxFoldOperations {
 public:
  virtual ~IKxFoldOperations() = default;

  virtual HRESULT CreateFold(const KxFoldValues& values, RDxFeature*& fold) = 0;
  // Makes the fold anew from all its values.
  virtual HRESULT RedefineFold(RDxFeature& fold, const KxFoldValues& values) = 0;
  virtual HRESULT SetFoldLine(RDxFeature& fold, RDxLine2& line) = 0;
  virtual HRESULT SetFirstOption(RDxFeature& fold, bool option) = 0;
  virtual HRESULT SetFoldType(RDxFeature& fold, LONG foldType) = 0;
  virtual HRESULT SetUnfoldStyle(RDxFeature& fold, MBxSheetMetalUnfoldStyle* style) = 0;
};

// The model's value of a code, and the code of a value; nothing, or 0, for none.
KX_HOST_API std::optional<int> KxFoldTypeOfCode(LONG code);
KX_HOST_API LONG KxCodeOfFoldType(int foldType);
