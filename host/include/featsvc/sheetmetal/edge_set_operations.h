#pragma once

#include <memory>
#include <vector>

#include "featsvc/feature_value.h"
#include "modelquery/entity.h"
#include "sheetmodel/flange_extents.h"
#include "sheetmodel/parent_features.h"

class RDxFeature;
class RDxPlane;
class RDxPoint3;

// What a width is placed by: a work plane, a work point, or a face or a vertex of a body. At most
// one of the three is set; setting one clears the others.
struct KxPlacementReference {
  RDxPlane* plane = nullptr;
  RDxPoint3* point = nullptr;
  MIxENTITY entity;

  bool IsEmpty() const { return !plane && !point && !entity; }
  void Clear() { *this = {}; }
  bool operator==(const KxPlacementReference&) const = default;
};

// How much of its edges a flange, a contour flange or a hem covers, as clients give it: the kind
// (a PartFeatureExtentEnum of the width kinds) and the fields that the kind uses.
//   0x510F the whole edge: none
//   0x5113 a width centred on the edge: Width (Centered 1)
//   0x5110 a width at an offset from a reference: Width, Offset1, Reference1, ReverseDirection
//          (Centered 0)
//   0x5111 between two offsets from two references: Reference1, Offset1, Reference2, Offset2
//   0x5112 from one reference to another: Reference1, Reference2
class WidthExtentData {
 public:
  virtual ~WidthExtentData() = default;

  ULONG ExtentType = 0x5101;
  KxFeatureValue Width;
  bool Centered = true;
  bool ReverseDirection = true;
  KxPlacementReference Reference1;
  KxPlacementReference Reference2;
  KxFeatureValue Offset1;
  KxFeatureValue Offset2;

  // The fields of another record, field by field; the edges of a set stay.
  void CopyWidthFrom(const WidthExtentData& other) { WidthExtentData::operator=(other); }
};

// The width of one edge set, with the set's edges and, for a set of a feature, the model extent
// of each edge as the feature has it.
class FlangeWidthExtentData : public WidthExtentData {
 public:
  FlangeWidthExtentData() { ExtentType = 0x510F; }

  std::vector<MIxEDGE> Edges;
  std::vector<MBxFlangeExtent*> EdgeExtents;
};

using KxFlangeWidthRecords = std::vector<std::unique_ptr<FlangeWidthExtentData>>;

// The edge sets of the flange-like features of a part (flanges, contour flanges, hems) and the
// model extent of each edge. `feature` is the feature that keeps the sets (a flange's plate, a
// hem), `flange` its group, or null for a kind that has none. Each edit is one transaction: it
// replaces the model extents of the edges that it touches, so an extent that a caller read before
// it stands for nothing after it. E_INVALIDARG for a kind outside the width kinds, a reference
// that the kind needs and that is empty, an edge that is no edge of the part or that the kind
// cannot take, and a record without edges; E_FAIL for a feature that keeps no edge sets, or a set
// that it does not have.
class IKxEdgeSetOperations {
 public:
  virtual ~IKxEdgeSetOperations() = default;

  // Records of the feature's sets, in order, each with its edges and their model extents.
  virtual HRESULT ListEdgeSets(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                               KxFlangeWidthRecords& records) = 0;
  // A new set of the record's edges and width after those that the feature has; an edge that
  // another set has leaves that one.
  virtual HRESULT AddEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                             const FlangeWidthExtentData& record) = 0;
  // The set whose first edge has the model extent `first` (the feature's only set when it is
  // null) takes the record's edges and width.
  virtual HRESULT UpdateEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                                MBxFlangeExtent* first, const FlangeWidthExtentData& record) = 0;
  // The same set goes. A feature keeps at least one set: E_FAIL for its last.
  virtual HRESULT RemoveEdgeSet(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                                MBxFlangeExtent* first, const FlangeWidthExtentData& record) = 0;

  // The feature's width as one record applies to all its edges, which then form one set.
  virtual HRESULT SetWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                                 const WidthExtentData& record) = 0;
  // One edge of the feature takes a width of its own: it leaves its set for a set of its own.
  virtual HRESULT SetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                                     const MIxEDGE& edge, const WidthExtentData& record) = 0;
  // The edge goes back to the first set, which covers the feature's width; S_OK for an edge that
  // is in it already.
  virtual HRESULT ResetEdgeWidthExtent(RDxFeature& feature, MBxBaseFlangeFeature* flange,
                                       const MIxEDGE& edge) = 0;

  // The feature's width: the model extent of the first edge of its first set; null for a feature
  // that keeps no sets.
  virtual HRESULT GetFlangeExtent(const RDxFeature& feature, MBxFlangeExtent*& extent) = 0;
  // The model extent of one of its edges; `found` is false, and the extent null, for an edge that
  // none of its sets has.
  virtual HRESULT GetEdgeFlangeExtent(const RDxFeature& feature, const MIxEDGE& edge,
                                      MBxFlangeExtent*& extent, bool& found) = 0;
  // Whether all of the feature's edges share one width, in one set.
  virtual bool HasSingleEdgeSet(const RDxFeature& feature) = 0;
};

// Gives a new flange-like feature its edge sets, one for each record in order (an edge that a
// later record has leaves the earlier set), within the transaction that makes the feature.
// E_INVALIDARG for a record that the operations above refuse.
KX_HOST_API HRESULT KxWriteEdgeSets(RDxFeature& feature,
                                    const std::vector<const FlangeWidthExtentData*>& records);
