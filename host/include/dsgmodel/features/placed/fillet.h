#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/placed/fillet.h"
#include "objstore/list.h"
#include "paramcore/parameters/real.h"

// Edges rounded with one radius. The selection mode is 3 or 4 for the two kinds of chosen runs,
// else 0.
class KX_HOST_API RDxEdgeRad : public RDxNode {
  RSE_OBJECT(RDxEdgeRad, RDxNode);

  RDxEdgeRad(RDxEdgeSet* edges, RDxReal* radius, int selectionMode, bool inverted, bool smooth)
      : edges_(this, edges),
        radius_(this, radius),
        selectionMode_(this, selectionMode),
        inverted_(this, inverted),
        smooth_(this, smooth) {}

  RDxEdgeSet* GetEdgeSet() const { return edges_; }
  RDxReal* GetRadius() const { return radius_; }
  int GetSelMode() const { return *selectionMode_; }
  bool IsInverted() const { return *inverted_; }
  bool IsG2Continuous() const { return *smooth_; }

 private:
  RDxLink<RDxEdgeSet> edges_;
  RDxLink<RDxReal> radius_;
  RSeField<int> selectionMode_;
  RSeField<bool> inverted_;
  RSeField<bool> smooth_;
};

// A radius that a variable fillet takes on one edge, at a position along it from 0 to 1.
class KX_HOST_API RDxInternalPointRad : public RDxNode {
  RSE_OBJECT(RDxInternalPointRad, RDxNode);

  RDxInternalPointRad(RDxEdgeSet* edge, RDxReal* radius, RDxReal* position)
      : edge_(this, edge), radius_(this, radius), position_(this, position) {}

  // A set of the one edge.
  RDxEdgeSet* GetEdge() const { return edge_; }
  RDxReal* GetRadius() const { return radius_; }
  RDxReal* GetParam() const { return position_; }

 private:
  RDxLink<RDxEdgeSet> edge_;
  RDxLink<RDxReal> radius_;
  RDxLink<RDxReal> position_;
};

// Edges rounded from a start radius to an end radius, through radii between.
class KX_HOST_API RDxEdgePoint : public RDxNode {
  RSE_OBJECT(RDxEdgePoint, RDxNode);

  RDxEdgePoint(RDxEdgeSet* edges, RDxReal* start, RDxReal* end,
               const std::vector<RDxInternalPointRad*>& between, bool smooth);

  RDxEdgeSet* GetEdgeSet() const { return edges_; }
  // The start radius, then the end radius.
  std::vector<RDxReal*> GetPointRads() const { return {start_, end_}; }
  const std::vector<RDxInternalPointRad*>& GetInternalPointRads() const { return between_.Items(); }
  bool IsG2Continuous() const { return *smooth_; }

 private:
  RDxLink<RDxEdgeSet> edges_;
  RDxLink<RDxReal> start_;
  RDxLink<RDxReal> end_;
  RSeList<RDxInternalPointRad*> between_{this};
  RSeField<bool> smooth_;
};

// The edges at one corner of an edge fillet, in the modeler's order there, with the distances by
// which the rounding stays back along each.
class KX_HOST_API RDxVertexSetback : public RDxNode {
  RSE_OBJECT(RDxVertexSetback, RDxNode);

  RDxVertexSetback(RDxEdgeSet* edges, const std::vector<RDxReal*>& distances);

  RDxEdgeSet* GetEdgeSet() const { return edges_; }
  const std::vector<RDxReal*>& GetSetbacks() const { return distances_.Items(); }
  bool GetOption() const { return *option_; }
  void SetOption(bool option) { option_.Set(option); }

 private:
  RDxLink<RDxEdgeSet> edges_;
  RSeList<RDxReal*> distances_{this};
  RSeField<bool> option_{this, false};
};

// Each list depends on its items, and keeps them in order.
class KX_HOST_API RDxEdgeRadSet : public RDxNode {
  RSE_OBJECT(RDxEdgeRadSet, RDxNode);

  explicit RDxEdgeRadSet(const std::vector<RDxEdgeRad*>& items);
  const std::vector<RDxEdgeRad*>& GetEdgeRads() const { return items_.Items(); }

 private:
  RSeList<RDxEdgeRad*> items_{this};
};

class KX_HOST_API RDxEdgePointSet : public RDxNode {
  RSE_OBJECT(RDxEdgePointSet, RDxNode);

  explicit RDxEdgePointSet(const std::vector<RDxEdgePoint*>& items);
  const std::vector<RDxEdgePoint*>& GetEdgePoints() const { return items_.Items(); }

 private:
  RSeList<RDxEdgePoint*> items_{this};
};

// The corners of an edge fillet whose setbacks are on.
class KX_HOST_API RDxEdgeSetback : public RDxNode {
  RSE_OBJECT(RDxEdgeSetback, RDxNode);

  RDxEdgeSetback() = default;
  explicit RDxEdgeSetback(const std::vector<RDxVertexSetback*>& items);
  const std::vector<RDxVertexSetback*>& GetVertices() const { return items_.Items(); }
  void Append(RDxVertexSetback& item);
  void Remove(RDxVertexSetback& item);

 private:
  RSeList<RDxVertexSetback*> items_{this};
};

// One group of faces of a face or full-round fillet, with its flag.
class KX_HOST_API RDxFilletFaceSet : public RDxNode {
  RSE_OBJECT(RDxFilletFaceSet, RDxNode);

  RDxFilletFaceSet(RDxFaceSet* faces, bool flag) : faces_(this, faces), flag_(this, flag) {}

  RDxFaceSet* GetFaceSet() const { return faces_; }
  bool GetFlag() const { return *flag_; }

 private:
  RDxLink<RDxFaceSet> faces_;
  RSeField<bool> flag_;
};

// Where a face fillet's help point lies, on which face and on which side.
struct RDxFilletHelpPoint {
  bool placed = false;
  ZmGePoint3d point;
  bool onLeft = false;
};

// The left, center and right groups; a face fillet has no center.
class KX_HOST_API RDxFilletFaceSetSet : public RDxNode {
  RSE_OBJECT(RDxFilletFaceSetSet, RDxNode);

  RDxFilletFaceSetSet(RDxFilletFaceSet* left, RDxFilletFaceSet* center, RDxFilletFaceSet* right,
                      const RDxFilletHelpPoint& help)
      : left_(this, left), center_(this, center), right_(this, right), help_(this, help) {}

  RDxFilletFaceSet* GetLeftFaceSet() const { return left_; }
  RDxFilletFaceSet* GetCenterFaceSet() const { return center_; }
  RDxFilletFaceSet* GetRightFaceSet() const { return right_; }
  const RDxFilletHelpPoint& GetHelpPoint() const { return *help_; }

 private:
  RDxLink<RDxFilletFaceSet> left_;
  RDxLink<RDxFilletFaceSet> center_;
  RDxLink<RDxFilletFaceSet> right_;
  RSeField<RDxFilletHelpPoint> help_;
};

// Which sets describe a fillet.
enum class RDxFilletTypeEnum { kEdge, kFace, kFullRound };

// Rounds edges of a solid, or between groups of its faces. It keeps its inputs and shapes
// nothing, so the solid that it changes cannot be measured.
struct RDxFillet {
  static constexpr UTxGUID g_guid = KxGuid("3B8E6C1F-5D27-4A90-8C4E-91F2A7D3B605");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Fillet", kFilletFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeRadSet> kConstantSets = {0};
  static constexpr RDxStateSlot<RDxEdgePointSet> kVariableSets = {1};
  // The creation flags as the client gave them: 2 the first, 3 the third, 4 the fourth, 5 the
  // fifth, 8 the second.
  static constexpr RDxStateSlot<bool> kFlag2 = {2};
  static constexpr RDxStateSlot<bool> kFlag3 = {3};
  static constexpr RDxStateSlot<bool> kFlag4 = {4};
  static constexpr RDxStateSlot<bool> kFlag5 = {5};
  static constexpr RDxStateSlot<bool> kFlag8 = {8};
  static constexpr RDxStateSlot<RDxEdgeSetback> kSetbacks = {9};
  static constexpr RDxStateSlot<RDxFilletFaceSetSet> kFaceSets = {10};
  static constexpr RDxStateSlot<RDxFilletTypeEnum> kFilletType = {11};
  static constexpr RDxStateSlot<RDxReal> kFaceRadius = {12};
  static constexpr RDxStateSlot<bool> kOptionFlag = {13};
};

// Whether each radius and setback of a fillet is above zero, and each position along an edge
// between its ends, as its editor takes them: a parameter that brings another value leaves a
// fillet that rounds nothing.
KX_HOST_API bool RDxFilletValuesFit(const RDxFeature& fillet);
