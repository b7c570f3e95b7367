#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/contour_flange.h"
#include "dsgmodel/profile/loop3.h"
#include "featsvc/feature_value.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

// All that makes a contour flange, or makes one again. It runs along edges (edge mode), or is
// pushed out of its path's plane by its own extent (distance mode).
struct KxContourFlangeValues {
  const RDxLoop3* path = nullptr;   // A chain over curves of one sketch in a plane.
  std::vector<MIxEDGE> edges;       // Those that it runs along; none in distance mode.
  LONG operation = kJoinOperation;  // A FeatureOperationEnum.
  RDxBodies bodies;                 // Those that it affects; empty to let it choose.
  LONG offsetDirection = kDefaultExtentDirection;  // A PartFeatureExtentDirectionEnum.
  KxFeatureValue bendRadius;
  bool bendExtendAligned = false;
  bool autoMiter = true;
  KxFeatureValue gapSize;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;  // Null: it unfolds as the part does.

  // Its own extent, a PartFeatureExtentEnum, with the values of that kind.
  LONG extentType = kEdgeWidthExtent;
  KxFeatureValue width;
  KxFeatureValue offset1;
  KxFeatureValue offset2;
  KxFeatureValue distance;
  KxFeatureValue secondDistance;
  LONG distanceDirection = kDefaultExtentDirection;
  bool asymmetric = false;
  std::vector<MIxEDGE> distanceExtentEdges;  // Straight edges that a pushed-out flange follows.
  MBxSheetMetalRuleStyle* bodyStyle =
      nullptr;  // For a flange that starts a body; null: the part's.
};

// Makes and edits contour flanges. E_INVALIDARG for a code out of range, a path that is no chain
// of one sketch of the part, a measure that is not positive or an edge of no body; E_FAIL in a
// part without sheet-metal settings. The model is then unchanged.
class IKxContourFlangeOperations {
 public:
  virtual ~IKxContourFlangeOperations() = default;

  virtual HRESULT CreateContourFlange(const KxContourFlangeValues& values,
                                      MBxContourFlangeFeature*& flange) = 0;
  // Makes it again from the values, in one transaction.
  virtual HRESULT ModifyContourFlange(MBxContourFlangeFeature& flange,
                                      const KxContourFlangeValues& values) = 0;
  virtual HRESULT SetOffsetDirection(MBxContourFlangeFeature& flange, LONG direction) = 0;
  virtual HRESULT SetBendExtendAligned(MBxContourFlangeFeature& flange, bool aligned) = 0;
  // Null: it unfolds as the part does again.
  virtual HRESULT SetUnfoldStyle(MBxContourFlangeFeature& flange,
                                 MBxSheetMetalUnfoldStyle* style) = 0;
  // Only for a contour flange pushed out of its path's plane; the edges must be straight.
  virtual HRESULT SetDistanceExtentEdges(MBxContourFlangeFeature& flange,
                                         const std::vector<MIxEDGE>& edges) = 0;
};
