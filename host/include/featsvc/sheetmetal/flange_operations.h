#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/flange.h"
#include "featsvc/feature_value.h"
#include "featsvc/sheetmetal/edge_set_operations.h"
#include "featsvc/sheetmetal/option_operations.h"
#include "idl/features/extents.h"
#include "sheetmodel/parent_features.h"

// The kind of bend position that a reference places (a planar face or a work plane), and the two
// positions of that kind, one for each side.
inline constexpr LONG kBendPositionKindByReference = 0x1EE04;
inline bool KxIsBendPositionByReference(LONG position) {
  return position == 0x12507 || position == 0x12508;
}

// All that makes a flange. Codes are those that clients see: the bend position (0x12501 to
// 0x1250A), the height kind and direction (PartFeatureExtentEnum, PartFeatureExtentDirectionEnum)
// and its measure (0x12701 to 0x12705). A measure with an empty text takes its number.
struct KxFlangeValues {
  // The records of its edge sets, which their owner keeps.
  std::vector<const FlangeWidthExtentData*> edgeSets;
  KxFeatureValue angle;
  KxFeatureValue bendRadius;
  bool autoMiter = true;
  KxFeatureValue gapSize;
  MBxSheetMetalUnfoldStyle* unfoldStyle = nullptr;  // None: the part's.
  LONG bendPosition = 0x12501;
  LONG heightKind = kDistanceHeightExtent;
  LONG heightDirection = kDefaultExtentDirection;
  KxFeatureValue height;
  LONG heightMeasure = 0x12701;
  KxFeatureValue toOffset;           // For kToHeightExtent.
  KxPlacementReference toReference;  // For kToHeightExtent: a point or a vertex, or none.
  KxBendOptionValues bendOptions;
  KxCornerReliefValues cornerRelief;
  // The width of the flange as a whole, which its first set takes in place of its own;
  // kEdgeWidthExtent leaves each set's own.
  WidthExtentData width;
  KxPlacementReference bendReference;  // A planar face or a work plane, for 0x12507, 0x12508.

  KxFlangeValues() { width.ExtentType = kEdgeWidthExtent; }
};

// What a flange's height is read from: its profile and the parameters of the profile.
struct KxFlangeHeightData {
  bool reversed = false;      // The flange rises the other way.
  RDxReal* height = nullptr;  // Height types 0 to 3.
  RDxReal* angle = nullptr;   // Its angle.
  MBxFlangeProfile* profile = nullptr;
  RDxReal* toOffset = nullptr;  // Height type 4.
};

// Which of a height's values an edit of it changes; together, all three.
enum KxFlangeHeightChange : LONG {
  kFlangeHeightValue = 1,
  kFlangeHeightDirection = 2,
  kFlangeHeightMeasure = 4,
  kFlangeHeightAll = 7,
};

// Makes and edits flanges. Each edit is one transaction; a refused one changes nothing.
// E_INVALIDARG for a code out of range, a measure that is no length or angle, a reference of the
// wrong kind or an edge that is not a straight edge of a sheet; E_FAIL for a flange that is gone.
// `plate` is the flange's plate, the feature that its definition reads. The edge sets and widths
// are the edge-set operations' (IKxEdgeSetOperations), the bend options and the corner relief the
// option operations' (IKxOptionOperations: the bend options are the flange's bend's).
class IKxFlangeOperations {
 public:
  virtual ~IKxFlangeOperations() = default;

  // A new flange on the edges of its sets, all of one body.
  virtual HRESULT CreateFlange(const KxFlangeValues& values, MBxFlangeFeature*& flange) = 0;
  // Makes the flange again from the values, as one edit.
  virtual HRESULT ModifyFlange(RDxFeature& plate, MBxFlangeFeature& flange,
                               const KxFlangeValues& values) = 0;

  // The profile of a flange's plate, from the wire that the plate stands on, and the parameters of
  // its height.
  virtual HRESULT GetFlangeProfile(const RDxWire& wire, KxFlangeHeightData& data) = 0;

  // Edits of one value of a flange.
  virtual HRESULT SetBendRadius(RDxFeature& plate, MBxFlangeFeature& flange,
                                const KxFeatureValue& radius) = 0;
  virtual HRESULT SetBendPosition(RDxFeature& plate, MBxFlangeFeature& flange, LONG position) = 0;
  virtual HRESULT SetAutoMiter(RDxFeature& plate, MBxFlangeFeature& flange, bool miter) = 0;
  // The flange stands on these edges, in one set of whole edges.
  virtual HRESULT SetEdges(RDxFeature& plate, MBxFlangeFeature& flange,
                           const std::vector<MIxEDGE>& edges) = 0;
  // The angle, with the bend position that it goes with.
  virtual HRESULT SetAngle(RDxFeature& plate, MBxFlangeFeature& flange, const KxFeatureValue& angle,
                           LONG position) = 0;
  virtual HRESULT SetGapSize(RDxFeature& plate, MBxFlangeFeature& flange,
                             const KxFeatureValue& gap) = 0;
  // Null: the flange unfolds by the part's unfold method.
  virtual HRESULT SetUnfoldStyle(RDxFeature& plate, MBxFlangeFeature& flange,
                                 MBxSheetMetalUnfoldStyle* style) = 0;
  // A distance height (kDistanceHeightExtent or, `legacy`, kLegacyDistanceHeightExtent); `change`
  // says which of its values the edit sets (KxFlangeHeightChange).
  virtual HRESULT SetDistanceHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                                    const KxFeatureValue& height, LONG direction, LONG measure,
                                    LONG change, bool legacy) = 0;
  virtual HRESULT SetToHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                              const KxFeatureValue& offset,
                              const KxPlacementReference& reference) = 0;
  // A planar face or a work plane that places the bend, with the position.
  virtual HRESULT SetBendReference(RDxFeature& plate, MBxFlangeFeature& flange,
                                   const KxPlacementReference& reference, LONG position) = 0;
};
