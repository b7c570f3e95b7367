#pragma once

#include <optional>
#include <string>
#include <vector>

#include "featsvc/feature_value.h"
#include "featsvc/sheetmetal/option_operations.h"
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
  // Its corner relief, and its bend transition (the rest of the bend options is not read).
  KxCornerReliefValues relief{{}, kNoReliefCornerRelief, kPlainTwoBendOption};
  KxBendOptionValues transition = [] {
    KxBendOptionValues values;
    values.bendTransition = kNoBendTransition;
    return values;
  }();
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

// A corner seam's values in its CornerData, which the options' editor reads and writes with the
// relief and transition: whether the feature is a seam; its values as the record takes them; a
// check of them (E_INVALIDARG for no edges, edges of no body, a corner type out of range or an
// overlap outside 0 to 1); and their writing, within the caller's transaction (E_INVALIDARG for a
// gap that is no length above 0).
KX_HOST_API bool KxIsCornerSeam(const RDxFeature& feature);
KX_HOST_API void KxReadCornerSeam(const RDxFeature& corner, CornerData& data);
KX_HOST_API HRESULT KxCheckCornerSeam(const CornerData& data);
KX_HOST_API HRESULT KxWriteCornerSeam(RDxFeature& corner, const CornerData& data);

// The model's corner type of a seam type and an overlap type; nothing for codes out of range.
KX_HOST_API std::optional<MBxCornerTypeEnum> KxCornerTypeOfCodes(LONG seamType, LONG overlapType);
// The seam type of a corner type, and its overlap type given the reverse flag; 0 for a corner
// type out of range.
KX_HOST_API LONG KxSeamTypeOfCorner(MBxCornerTypeEnum type);
KX_HOST_API LONG KxOverlapTypeOfCorner(MBxCornerTypeEnum type, bool reverse);
