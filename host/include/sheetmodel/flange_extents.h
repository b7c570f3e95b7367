#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/topology_sets.h"
#include "paramcore/instance.h"
#include "paramcore/node.h"
#include "paramcore/parameters/real.h"

class RDxFeature;
class RDxPlane;
class RDxPoint3;

// How much of its edge a flange, a contour flange or a hem covers, and how far a contour flange
// runs: one model extent per edge. Its parameters are the part's, so that clients edit them as
// parameters; a reference point is a helper point that follows what the client placed it by.

// The kinds of model extent, as their type numbers.
enum class MBxFlangeExtentType : LONG {
  kEdge = 0,      // the whole edge
  kWidth = 1,     // a width, centred on the edge or at an offset from a reference point
  kOffset = 2,    // between two offsets from two reference points
  kDistance = 3,  // a contour flange's distance: a length, up to an entity, or between two
  kFromTo = 4,    // from one reference point to another
};

// The whole edge.
class KX_HOST_API MBxFlangeExtent : public RDxNode {
  RSE_OBJECT(MBxFlangeExtent, RDxNode);

  MBxFlangeExtent() = default;
  explicit MBxFlangeExtent(RDxEdgeSet& edge);

  virtual MBxFlangeExtentType GetType() const { return MBxFlangeExtentType::kEdge; }
  // The edge that the flange is built on, as a set of that one edge; null once it is gone.
  RDxEdgeSet* GetEdge() const { return edge_.Get(); }

 private:
  RDxLink<RDxEdgeSet> edge_{this};
};

// A width, centred on the edge or at an offset from a reference point.
class KX_HOST_API MBxFlangeWidthExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeWidthExtent, MBxFlangeExtent);

  MBxFlangeWidthExtent() = default;
  // A centred width has no offset and no reference point.
  MBxFlangeWidthExtent(RDxEdgeSet& edge, RDxReal& width, RDxReal* offset, RDxPoint3* reference,
                       bool reversed);

  MBxFlangeExtentType GetType() const override { return MBxFlangeExtentType::kWidth; }
  RDxReal* GetWidth() const { return width_.Get(); }
  RDxReal* GetOffset() const { return offset_.Get(); }
  RDxPoint3* GetRefPoint() const { return reference_.Get(); }
  // Nothing for a centred width.
  std::optional<bool> GetReverseDir() const;
  bool IsCentered() const { return !GetRefPoint(); }

 private:
  RDxLink<RDxReal> width_{this};
  RDxLink<RDxReal> offset_{this};
  RDxLink<RDxPoint3> reference_{this};
  RSeField<bool> reversed_{this, false};
};

// Between two offsets from two reference points (type 2), or from one point to another (type 4,
// without offsets).
class KX_HOST_API MBxFlangeOffsetExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeOffsetExtent, MBxFlangeExtent);

  MBxFlangeOffsetExtent() = default;
  MBxFlangeOffsetExtent(RDxEdgeSet& edge, RDxPoint3& first, RDxPoint3& second, RDxReal* offset1,
                        RDxReal* offset2);

  MBxFlangeExtentType GetType() const override {
    return GetOffset1() ? MBxFlangeExtentType::kOffset : MBxFlangeExtentType::kFromTo;
  }
  RDxReal* GetOffset1() const { return offset1_.Get(); }
  RDxReal* GetOffset2() const { return offset2_.Get(); }
  RDxPoint3* GetRefPoint1() const { return first_.Get(); }
  RDxPoint3* GetRefPoint2() const { return second_.Get(); }

 private:
  RDxLink<RDxPoint3> first_{this};
  RDxLink<RDxPoint3> second_{this};
  RDxLink<RDxReal> offset1_{this};
  RDxLink<RDxReal> offset2_{this};
};

// How far a contour flange runs along its edge.
class KX_HOST_API MBxFlangeDistanceExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeDistanceExtent, MBxFlangeExtent);

  // How it ends: a length (or two, one each way), up to an entity, or from one to another.
  enum Termination : LONG { kDistance = 0, kTo = 1, kFromTo = 2 };

  MBxFlangeDistanceExtent() = default;
  explicit MBxFlangeDistanceExtent(RDxEdgeSet& edge, Termination termination);

  MBxFlangeExtentType GetType() const override { return MBxFlangeExtentType::kDistance; }
  LONG TermationValue() const { return *termination_; }
  RDxReal* GetDistance() const { return distance_.Get(); }
  RDxReal* GetDistanceB() const { return distanceB_.Get(); }
  RDxPlane* StartPlane() const { return startPlane_.Get(); }
  RDxPoint3* StartPoint() const { return startPoint_.Get(); }
  RDxPlane* EndPlane() const { return endPlane_.Get(); }
  RDxPoint3* EndPoint() const { return endPoint_.Get(); }
  bool GetReverseDistance() const { return *reverse_; }
  bool GetMidPlaneDistance() const { return *midPlane_; }

  void SetDistances(RDxReal* distance, RDxReal* distanceB);
  void SetStart(RDxPlane* plane, RDxPoint3* point);
  void SetEnd(RDxPlane* plane, RDxPoint3* point);
  void SetDirection(bool reverse, bool midPlane);

 private:
  RSeField<LONG> termination_{this, kDistance};
  RDxLink<RDxReal> distance_{this};
  RDxLink<RDxReal> distanceB_{this};
  RDxLink<RDxPlane> startPlane_{this};
  RDxLink<RDxPoint3> startPoint_{this};
  RDxLink<RDxPlane> endPlane_{this};
  RDxLink<RDxPoint3> endPoint_{this};
  RSeField<bool> reverse_{this, false};
  RSeField<bool> midPlane_{this, false};
};

// One edge set of a flange-like feature: its edges, which share one width, and the model extent
// of each edge, in the order of the edges.
class KX_HOST_API MBxEdgeSetFlange : public RDxNode {
  RSE_OBJECT(MBxEdgeSetFlange, RDxNode);

  MBxEdgeSetFlange() = default;

  RDxEdgeSet* GetEdgeSet() const { return edges_.Get(); }
  const std::vector<MBxFlangeExtent*>& GetExtents() const { return *extents_; }
  void SetEdges(RDxEdgeSet& edges, std::vector<MBxFlangeExtent*> extents);

 private:
  RDxLink<RDxEdgeSet> edges_{this};
  RSeField<std::vector<MBxFlangeExtent*>> extents_{this};
};

// The edge sets of a flange-like feature, in the order in which they were made. The feature keeps
// it as its state at `kState`.
class KX_HOST_API MBxEdgeSetFlangeSet : public RDxNode {
  RSE_OBJECT(MBxEdgeSetFlangeSet, RDxNode);

  static constexpr RDxStateSlot<MBxEdgeSetFlangeSet> kState = {20};

  MBxEdgeSetFlangeSet() = default;

  // Without those that are deleted.
  std::vector<MBxEdgeSetFlange*> GetEdgeSetFlangeVec() const;
  void SetEdgeSetFlangeVec(std::vector<MBxEdgeSetFlange*> sets);

 private:
  RSeField<std::vector<MBxEdgeSetFlange*>> sets_{this};
};

// The edge sets that the feature keeps; null for a feature that keeps none.
KX_HOST_API MBxEdgeSetFlangeSet* MBxGetEdgeSets(const RDxFeature& feature);
