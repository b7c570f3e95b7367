#pragma once

#include <optional>
#include <string>
#include <vector>

#include "featsvc/feature_value.h"
#include "modelquery/entity.h"
#include "sheetmodel/corners.h"

// All that makes a corner seam, as the codes that clients see.
struct KxCornerValues {
  std::vector<MIxEDGE> edges;
  bool singleEdge = false;
  LONG overlapType = kNoOverlapCorner;
  LONG seamType = kBothEdgesCornerSeam;
  KxFeatureValue gap;
  double percentOverlap = 1;
  bool extendAligned = true;
  // The corner relief's size, type and option, and the bend transition's type, by the codes of
  // corner and bend options; without options, a round relief and the first transition.
  KxFeatureValue reliefSize;
  LONG reliefType = 0x6F01;
  LONG reliefOption = 0x1B003;
  LONG bendTransition = 0x6E01;
  KxFeatureValue transitionRadius;
};

// One group of edges of a corner round with its radius, a text in the document's units.
struct KxCornerRoundSet {
  std::vector<MIxEDGE> edges;
  std::wstring radius;
};

// All that makes a corner chamfer: its kind (a ChamferTypeEnum), its straight edges, the face
// that its first value is measured on (none for one distance), and its two values: distances, or
// a distance and an angle.
struct KxCornerChamferValues {
  LONG type = kDistanceChamfer;
  std::vector<MIxEDGE> edges;
  MIxFACE face;
  KxFeatureValue first;
  KxFeatureValue second;
};

// Makes corner seams, corner chamfers and corner rounds, and tells which edges a round can take.
// E_INVALIDARG for a code out of range, no edges, edges of no body or a measure of the wrong
// kind; the model is then unchanged.
class IKxCornerOperations {
 public:
  virtual ~IKxCornerOperations() = default;

  virtual HRESULT CreateCorner(const KxCornerValues& values, RDxFeature*& corner) = 0;
  // Whether the other sheet of an overlapping seam lies over.
  virtual HRESULT GetCornerOverlapState(const RDxFeature& corner, bool& reverse) = 0;
  virtual HRESULT CreateCornerRound(const std::vector<KxCornerRoundSet>& sets,
                                    RDxFeature*& round) = 0;
  virtual HRESULT CreateCornerChamfer(const KxCornerChamferValues& values,
                                      RDxFeature*& chamfer) = 0;
  // The edges of the sheet that the feature made where its outline turns a corner: those that
  // run through the sheet's thickness. Nothing for a feature that made no sheet.
  virtual HRESULT GetFeatureEdgesForFilleting(const RDxFeature& feature,
                                              std::vector<MIxEDGE>& edges) = 0;
};

// The model's corner type of a seam type and an overlap type; nothing for codes out of range.
KX_HOST_API std::optional<MBxCornerTypeEnum> KxCornerTypeOfCodes(LONG seamType, LONG overlapType);
// The seam type of a corner type, and its overlap type given the reverse flag; 0 for a corner
// type out of range.
KX_HOST_API LONG KxSeamTypeOfCorner(MBxCornerTypeEnum type);
KX_HOST_API LONG KxOverlapTypeOfCorner(MBxCornerTypeEnum type, bool reverse);
