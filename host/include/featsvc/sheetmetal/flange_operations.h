#pragma once

#include <vector>

#include "dsgmodel/features/sheetmetal/flange.h"
#include "featsvc/feature_value.h"
#include "idl/features/extents.h"
#include "modelquery/entity.h"
#include "sheetmodel/parent_features.h"

// A reference as a client gives it: a work plane, a work point, or a face or vertex of a body. At
// most one is set; none is no reference.
struct KxFlangeReferenceInput {
  RDxPlane* plane = nullptr;
  RDxPoint3* point = nullptr;
  MIxENTITY entity;

  bool IsEmpty() const { return !plane && !point && !entity; }
};

// A width extent as a client gives it: of one edge, of an edge set or of a flange on one edge.
// `extentType` is a PartFeatureExtentEnum of the width kinds; the fields that it does not use are
// not read.
struct KxWidthExtentValues {
  LONG extentType = kEdgeWidthExtent;
  KxFeatureValue width;
  bool centered = true;
  bool reverseDirection = true;
  KxFlangeReferenceInput reference1;
  KxFeatureValue offset1;
  KxFlangeReferenceInput reference2;
  KxFeatureValue offset2;
};

// An edge set as a client gives it: its edges, which share its width extent.
struct KxFlangeEdgeSetValues {
  std::vector<MIxEDGE> edges;
  KxWidthExtentValues width;
};

// The bend options of a feature that bends, as a client gives them; the codes are those that
// clients see (BendTransitionEnum, BendReliefShapeEnum).
struct KxBendOptionValues {
  KxFeatureValue reliefDepth;
  KxFeatureValue reliefWidth;
  KxFeatureValue minimumRemnant;
  KxFeatureValue transitionRadius;
  LONG bendTransition = 0x6E01;
  LONG reliefShape = 0x6D01;
};

// The corner relief of a flange's plate, as a client gives it; the codes are those that clients
// see.
struct KxCornerReliefValues {
  KxFeatureValue size;
  LONG type = 0x6F06;
  LONG option = 0x1B003;
};

// All that makes a flange. Codes are those that clients see: the bend position (BendPositionEnum),
// the height kind and direction (PartFeatureExtentEnum, PartFeatureExtentDirectionEnum) and its
// measure (FlangeHeightDatumEnum). A measure with an empty text takes its number.
struct KxFlangeValues {
  std::vector<KxFlangeEdgeSetValues> edgeSets;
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
  KxFeatureValue toOffset;             // For kToHeightExtent.
  KxFlangeReferenceInput toReference;  // For kToHeightExtent: a point or a vertex.
  KxBendOptionValues bendOptions;
  KxCornerReliefValues cornerRelief;
  // The width of a flange as a whole (kEdgeWidthExtent and the others); each set's own width
  // stands in its record.
  KxWidthExtentValues width;
  KxFlangeReferenceInput bendReference;  // A planar face or a work plane, for 0x12507, 0x12508.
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

// Makes and edits flanges, their edge sets and their width extents. Each edit is one transaction;
// a refused one changes nothing. E_INVALIDARG for a code out of range, a measure that is no
// length or angle, a reference of the wrong kind or an edge that is not one of the flange's; E_FAIL
// for a flange that is gone. `plate` is the flange's plate, the feature that its definition reads.
class IKxFlangeOperations {
 public:
  virtual ~IKxFlangeOperations() = default;

  // A new flange on the edges of its sets, all of one body. The width kind of `values.width`
  // decides the flange's own extent; the sets' records give each set's.
  virtual HRESULT CreateFlange(const KxFlangeValues& values, MBxFlangeFeature*& flange) = 0;
  // Makes the flange again from the values, as one edit.
  virtual HRESULT ModifyFlange(RDxFeature& plate, MBxFlangeFeature& flange,
                               const KxFlangeValues& values) = 0;

  // Queries. The profile of a flange's plate, from the wire that the plate stands on, and the
  // parameters of its height.
  virtual HRESULT GetFlangeProfile(const RDxWire& wire, KxFlangeHeightData& data) = 0;
  // The extent of a flange on one edge, or of a contour flange; null for whole edges.
  virtual HRESULT GetFlangeExtent(const RDxFeature& plate, MBxFlangeExtent*& extent) = 0;
  // The extent that the edge has of its own, if it has one.
  virtual HRESULT GetEdgeFlangeExtent(const RDxFeature& plate, const MIxEDGE& edge,
                                      MBxFlangeExtent*& extent, bool& found) = 0;
  // Whether the profile stands on one edge, whose extent is the flange's.
  virtual bool IsSingleEdgeProfile(const MBxFlangeProfile& profile) = 0;

  // Edge sets. A set is known by the first of its edges' extents as the client last read them, or,
  // for a set of whole edges (no extent), by the edges that it shares with the record.
  virtual HRESULT GetEdgeSets(const MBxBaseFlangeFeature& flange,
                              std::vector<MBxEdgeSetFlange*>& sets) = 0;
  virtual HRESULT AddEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                             const KxFlangeEdgeSetValues& set, MBxEdgeSetFlange*& added) = 0;
  virtual HRESULT UpdateEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                                MBxFlangeExtent* first, const KxFlangeEdgeSetValues& set) = 0;
  virtual HRESULT RemoveEdgeSet(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                                MBxFlangeExtent* first, const KxFlangeEdgeSetValues& set) = 0;

  // Edits of one value of a flange.
  virtual HRESULT SetBendOptions(RDxFeature& plate, MBxFlangeFeature& flange,
                                 const KxBendOptionValues& options) = 0;
  virtual HRESULT SetBendRadius(RDxFeature& plate, MBxFlangeFeature& flange,
                                const KxFeatureValue& radius) = 0;
  virtual HRESULT SetBendPosition(RDxFeature& plate, MBxFlangeFeature& flange, LONG position) = 0;
  virtual HRESULT SetAutoMiter(RDxFeature& plate, MBxFlangeFeature& flange, bool miter) = 0;
  virtual HRESULT SetEdges(RDxFeature& plate, MBxFlangeFeature& flange,
                           const std::vector<MIxEDGE>& edges) = 0;
  // The angle, with the bend position that it is checked against.
  virtual HRESULT SetAngle(RDxFeature& plate, MBxFlangeFeature& flange, const KxFeatureValue& angle,
                           LONG position) = 0;
  virtual HRESULT SetGapSize(RDxFeature& plate, MBxFlangeFeature& flange,
                             const KxFeatureValue& gap) = 0;
  // Null: the flange unfolds by the part's unfold method.
  virtual HRESULT SetUnfoldStyle(RDxFeature& plate, MBxFlangeFeature& flange,
                                 MBxSheetMetalUnfoldStyle* style) = 0;
  virtual HRESULT SetCornerRelief(RDxFeature& plate, MBxFlangeFeature& flange,
                                  const KxCornerReliefValues& relief) = 0;
  // The width of a flange on one edge; E_FAIL for one on several.
  virtual HRESULT SetWidth(RDxFeature& plate, MBxFlangeFeature& flange,
                           const KxWidthExtentValues& width) = 0;
  // A distance height (kDistanceHeightExtent or, `legacy`, kLegacyDistanceHeightExtent); `change`
  // says which of its values the edit sets (KxFlangeHeightChange).
  virtual HRESULT SetDistanceHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                                    const KxFeatureValue& height, LONG direction, LONG measure,
                                    LONG change, bool legacy) = 0;
  virtual HRESULT SetToHeight(RDxFeature& plate, MBxFlangeFeature& flange,
                              const KxFeatureValue& offset,
                              const KxFlangeReferenceInput& reference) = 0;
  // A planar face or a work plane that places the bend, with the position.
  virtual HRESULT SetBendReference(RDxFeature& plate, MBxFlangeFeature& flange,
                                   const KxFlangeReferenceInput& reference, LONG position) = 0;
  // An edge's own width; the edge moves into a set of its own kind.
  virtual HRESULT SetEdgeWidthExtent(RDxFeature& plate, MBxFlangeFeature& flange,
                                     const MIxEDGE& edge, const KxWidthExtentValues& width) = 0;
  // The edge covers its whole length again.
  virtual HRESULT ResetEdgeWidthExtent(RDxFeature& plate, MBxFlangeFeature& flange,
                                       const MIxEDGE& edge) = 0;
};
