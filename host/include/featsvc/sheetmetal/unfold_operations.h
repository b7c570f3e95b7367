#pragma once

#include <vector>

#include "dsgmodel/sketch/sketch.h"
#include "modelquery/entity.h"
#include "sheetmodel/parent_features.h"

// What makes an unfold or a refold.
struct KxUnfoldingValues {
  MIxENTITY stationaryFace;      // A face of a body of the part.
  std::vector<MIxENTITY> bends;  // Faces of the bends to take; each bend that has one is taken.
  bool allBends = false;         // Set when the bends were left out: all that can be taken.
  std::vector<RDxPlanarSketch*> sketches;  // To carry along, each copied.
};

// Makes and redefines unfolds and refolds. An unfold takes bends of the part's faces and flanges,
// all of them when they are left out; a refold takes bends that unfolds before it flattened, all
// that are still flat when they are left out. E_INVALIDARG for a face of no body of the part, a
// sketch of another part, or given bend faces of which no bend that can be taken has one; the
// model is then unchanged.
class IKxUnfoldOperations {
 public:
  virtual ~IKxUnfoldOperations() = default;

  virtual HRESULT CreateUnfold(const KxUnfoldingValues& values, MBxUnBendFeature*& unfold) = 0;
  virtual HRESULT CreateRefold(const KxUnfoldingValues& values, MBxRefoldFeature*& refold) = 0;
  // The feature is the one that the unfold or refold wraps.
  virtual HRESULT RedefineUnfold(RDxFeature& feature, const KxUnfoldingValues& values) = 0;
  virtual HRESULT RedefineRefold(RDxFeature& feature, const KxUnfoldingValues& values) = 0;
};
