#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/contour_flange.h"
#include "dsgmodel/profile/loop3.h"
#include "featsvc/feature_value.h"
#include "featsvc/sheetmetal/edge_set_operations.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

// All that makes a contour flange, or makes one again. It runs along the edges of its edge sets
// (edge mode), or is pushed out of its path's plane (distance mode).
struct KxContourFlangeValues {
  const RDxLoop3* path = nullptr;  // A chain over curves of one sketch in a plane.
  // A PartFeatureExtentEnum: a width kind in edge mode, a distance kind in distance mode.
  LONG extentType = kEdgeWidthExtent;
  // In edge mode, the sets with their widths; the first set's kind is `extentType`.
  std::vector<const FlangeWidthExtentData*> edgeSets;
  LONG operation = kJoinOperation;                 // A FeatureOperationEnum; edge mode joins.
  RDxBodies bodies;                                // Those that it affects; empty to let it choose.
  LONG offsetDirection = kDefaultExtentDirection;  // A PartFeatureExtentDirectionEnum.
  KxFeatureValue bendRadius;
  bool bendExtendAligned = false;
  bool autoMiter = true;
  KxFeatureValue gapSize;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;  // Null: it unfolds as the part does.
  KxBendOptionValues bendOptions;
  KxCornerReliefValues cornerRelief;

  // In distance mode.
  KxFeatureValue distance;
  KxFeatureValue secondDistance;
  bool asymmetric = false;
  LONG distanceDirection = kDefaultExtentDirection;
  KxPlacementReference from;
  KxPlacementReference to;
  std::vector<MIxEDGE> distanceExtentEdges;  // Straight edges that it follows.
  // The style of the body that it starts; null for the part's.
  MBxSheetMetalRuleStyle* bodyStyle = nullptr;
};

// Makes and edits contour flanges. E_INVALIDARG for a code out of range, a path that is no chain
// of one sketch of the part, a measure that is not positive, an edge set that the part's edge
// sets refuse or a reference that the kind needs and that is missing; E_FAIL in a part without
// sheet-metal settings. The model is then unchanged.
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
  // A pushed-out contour flange reaches up to an entity, or from one to another.
  virtual HRESULT SetToExtent(MBxContourFlangeFeature& flange, const KxPlacementReference& to) = 0;
  virtual HRESULT SetFromToExtent(MBxContourFlangeFeature& flange, const KxPlacementReference& from,
                                  const KxPlacementReference& to) = 0;
};
