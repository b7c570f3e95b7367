#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/hem.h"
#include "featsvc/feature_value.h"
#include "featsvc/sheetmetal/edge_set_operations.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "modelquery/entity.h"

// The shape of a hem and its two sizes. The size that a shape does not take is not read.
struct KxHemShapeValues {
  LONG hemType = kSingleHemType;  // A HemTypeEnum.
  KxFeatureValue lengthOrRadius;  // The length of a single or double hem, else the radius.
  KxFeatureValue gap;             // Of a single or double hem.
  KxFeatureValue angle;           // Of a teardrop or rolled hem.
};

// All that makes a hem.
struct KxHemValues {
  std::vector<MIxEDGE> edges;
  bool distanceReversed = false;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;  // Null to unfold by the part's method.
  KxHemShapeValues shape;
  KxFeatureValue bendRadius;
  KxBendOptionValues bendOptions;
  // How much of its edges it covers; its edges form its one edge set.
  WidthExtentData width;
};

// Makes and edits hems. E_INVALIDARG for a code out of range, a size that is not above zero, an
// angle out of the shape's range (a rolled hem's within a turn, a teardrop's beyond a half
// turn), edges that are no straight edges of one body, or a feature that is no hem; the model is
// then unchanged.
class IKxHemOperations {
 public:
  virtual ~IKxHemOperations() = default;

  virtual HRESULT CreateHem(const KxHemValues& values, RDxFeature*& hem) = 0;
  virtual HRESULT SetUnfoldStyle(RDxFeature& hem, MBxSheetMetalUnfoldStyle* style) = 0;
  virtual HRESULT SetDistanceNotReversed(RDxFeature& hem, bool notReversed) = 0;
  // The edges form its one edge set, which takes the width.
  virtual HRESULT SetEdges(RDxFeature& hem, const std::vector<MIxEDGE>& edges,
                           const WidthExtentData& width) = 0;
  virtual HRESULT SetShape(RDxFeature& hem, const KxHemShapeValues& shape) = 0;
};

// The shape of a code, and the code of a shape.
KX_HOST_API std::optional<MBxHemShape> KxHemShapeOfCode(LONG code);
KX_HOST_API LONG KxCodeOfHemShape(MBxHemShape shape);
