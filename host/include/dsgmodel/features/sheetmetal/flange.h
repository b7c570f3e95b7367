#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/flange.h"
#include "sheetmodel/styles.h"

// The corner values of a flange's plate: its gap, mitering and relief, which follow the style.
class MBxCornerState;

// What a flange's width or height is measured from, or where its bend is placed: a work plane, a
// work point, or a face or vertex of a body that the flange takes as input. At most one is set.
struct MBxFlangeReference {
  RSeRef<RDxPlane> plane;
  RSeRef<RDxPoint3> point;
  RSeRef<RDxTopology> entity;

  bool IsEmpty() const { return !plane && !point && !entity; }
};

// How much of its edges a flange covers, as the model numbers the ways.
enum class MBxFlangeExtentType : LONG {
  kEdge = 0,      // The whole edge.
  kWidth = 1,     // A width, centred on the edge or at an offset from a reference.
  kOffset = 2,    // Between offsets from two references.
  kDistance = 3,  // A distance, of a contour flange.
  kFromTo = 4,    // From one reference to another.
};

// The width extent of one edge of a flange, or of a contour flange as a whole. Its measures are
// parameters of the part; a reference that is deleted leaves its place empty.
class KX_HOST_API MBxFlangeExtent : public RDxNode {
  RSE_OBJECT(MBxFlangeExtent, RDxNode);

  MBxFlangeExtent() = default;
  explicit MBxFlangeExtent(MBxFlangeExtentType type) : type_(this, type) {}

  MBxFlangeExtentType GetType() const { return *type_; }
  // The edge whose extent it is; null for a contour flange's.
  RDxEdge* GetEdge() const { return edge_.Get(); }
  void SetEdge(RDxEdge* edge) { edge_.Set(edge); }

  // The offset reference of a width, the first of two offsets, or where a stretch starts.
  const MBxFlangeReference& GetReference1() const { return *reference1_; }
  // The second of two offsets, or where a stretch ends.
  const MBxFlangeReference& GetReference2() const { return *reference2_; }
  void SetReferences(MBxFlangeReference first, MBxFlangeReference second);

 private:
  RSeField<MBxFlangeExtentType> type_{this, MBxFlangeExtentType::kEdge};
  RDxLink<RDxEdge> edge_{this};
  RSeField<MBxFlangeReference> reference1_{this};
  RSeField<MBxFlangeReference> reference2_{this};
};

// A width: centred on the edge, or running from an offset of its reference.
class KX_HOST_API MBxFlangeWidthExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeWidthExtent, MBxFlangeExtent);

  MBxFlangeWidthExtent() : MBxFlangeExtent(MBxFlangeExtentType::kWidth) {}

  bool IsCentered() const { return *centered_; }
  bool IsReversed() const { return *reversed_; }
  RDxReal* GetWidth() const { return width_.Get(); }
  // Null for a centred width.
  RDxReal* GetOffset() const { return offset_.Get(); }
  void SetWidth(bool centered, RDxReal* width, RDxReal* offset, bool reversed);

 private:
  RSeField<bool> centered_{this, true};
  RSeField<bool> reversed_{this, true};
  RDxLink<RDxReal> width_{this};
  RDxLink<RDxReal> offset_{this};
};

// The stretch between an offset from one reference and an offset from another.
class KX_HOST_API MBxFlangeOffsetExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeOffsetExtent, MBxFlangeExtent);

  MBxFlangeOffsetExtent() : MBxFlangeExtent(MBxFlangeExtentType::kOffset) {}

  RDxReal* GetOffset1() const { return offset1_.Get(); }
  RDxReal* GetOffset2() const { return offset2_.Get(); }
  void SetOffsets(RDxReal* first, RDxReal* second);

 private:
  RDxLink<RDxReal> offset1_{this};
  RDxLink<RDxReal> offset2_{this};
};

// A distance along a contour flange: one way, to a reference, or between two.
class KX_HOST_API MBxFlangeDistanceExtent : public MBxFlangeExtent {
  RSE_OBJECT(MBxFlangeDistanceExtent, MBxFlangeExtent);

  MBxFlangeDistanceExtent() : MBxFlangeExtent(MBxFlangeExtentType::kDistance) {}

  RDxReal* GetDistance() const { return distance_.Get(); }
  RDxReal* GetDistanceB() const { return distanceB_.Get(); }
  // 0 a distance, 1 to a reference, 2 between two.
  LONG TermationValue() const { return *termination_; }
  void SetDistances(LONG termination, RDxReal* distance, RDxReal* distanceB);

 private:
  RSeField<LONG> termination_{this, 0};
  RDxLink<RDxReal> distance_{this};
  RDxLink<RDxReal> distanceB_{this};
};

// One edge set of a flange: edges that share one way of taking their width, and the extent that
// each of them has of its own (none for whole edges).
class KX_HOST_API MBxEdgeSetFlange : public RDxNode {
  RSE_OBJECT(MBxEdgeSetFlange, RDxNode);

  MBxEdgeSetFlange() = default;

  RDxEdgeSet* GetEdgeSet() const { return edges_.Get(); }
  void SetEdgeSet(RDxEdgeSet* edges) { edges_.Set(edges); }
  // One for each edge of the set, in its order; empty for a set of whole edges.
  std::vector<MBxFlangeExtent*> GetEdgeExtents() const;
  void SetEdgeExtents(const std::vector<MBxFlangeExtent*>& extents);

 private:
  RDxLink<RDxEdgeSet> edges_{this};
  RSeField<std::vector<RSeRef<MBxFlangeExtent>>> extents_{this};
};

// How a flange rises from its edges: its angle, where its bend lies, its height and how that is
// measured, and its edge sets. It is the wire that the plate stands on.
//
// Bend location types: 0 by an offset of the bend (with height type 0), 1 from the adjacent face,
// 2 inside the face, 3 outside the face, 4 tangent to the side face, 5 and 6 by a reference on
// either side, 7 from the outer face, 8 inside the bend. Height types: 0 a legacy distance, 1
// from the inner intersection, 2 from the outer one, 3 tangent to the bend, 4 to a reference.
class KX_HOST_API MBxFlangeProfile : public RDxWire {
  RSE_OBJECT(MBxFlangeProfile, RDxWire);

  MBxFlangeProfile() = default;

  RDxReal* GetAngle() const { return angle_.Get(); }
  void SetAngle(RDxReal* angle) { angle_.Set(angle); }
  LONG GetBendLocationType() const { return *bendLocation_; }
  void SetBendLocationType(LONG type) { bendLocation_.Set(type); }
  // The planar face or the work plane that places the bend (location types 5, 6).
  const MBxFlangeReference& GetRefAnglePlane() const { return *bendReference_; }
  void SetRefAnglePlane(MBxFlangeReference reference) { bendReference_.Set(std::move(reference)); }

  LONG GetHeightType() const { return *heightType_; }
  bool IsHeightDistanceAligned() const { return *aligned_; }
  void SetHeightType(LONG type, bool aligned);
  // The height, for height types 0 to 3; the flange rises the other way when the flag is set.
  RDxReal* GetHeight() const { return height_.Get(); }
  bool GetDirectionFlag() const { return *reversed_; }
  void SetHeight(RDxReal* height, bool reversed);
  // The offset from the reference that a flange of height type 4 rises to.
  RDxReal* GetToOffset() const { return toOffset_.Get(); }
  const MBxFlangeReference& GetToPoint() const { return *toReference_; }
  void SetToHeight(RDxReal* offset, MBxFlangeReference reference);

  // In the order in which they were given.
  std::vector<MBxEdgeSetFlange*> GetEdgeSets() const;
  void SetEdgeSets(const std::vector<MBxEdgeSetFlange*>& sets);
  // The extents of its edges, those of the first set first.
  std::vector<MBxFlangeExtent*> GetExtents() const;
  // Whether it stands on one edge, whose extent is then the flange's.
  bool IsSingleEdge() const;

 private:
  RDxLink<RDxReal> angle_{this};
  RSeField<LONG> bendLocation_{this, 2};
  RSeField<MBxFlangeReference> bendReference_{this};
  RSeField<LONG> heightType_{this, 2};
  RSeField<bool> aligned_{this, true};
  RDxLink<RDxReal> height_{this};
  RSeField<bool> reversed_{this, false};
  RDxLink<RDxReal> toOffset_{this};
  RSeField<MBxFlangeReference> toReference_{this};
  RSeField<std::vector<RSeRef<MBxEdgeSetFlange>>> sets_{this};
};

// The bend of a face or a flange along the edges that it stands on: its inner radius, and how it
// unfolds (by an unfold method of its own, or the part's). The sheet that it bends is the plate's;
// a flange's bend shapes nothing of its own, its plate shapes the bend with the wall.
class KX_HOST_API MBxBend : public RDxFeature {
  RSE_OBJECT(MBxBend, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("5B0E9C61-2F4D-4A8E-B7C3-91D6A2E4F058");
  static constexpr LONG kTypeCode = 0x9000A00;
  static constexpr RDxTemplate kTemplate = {g_guid, L"Bend", kTypeCode, false};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {0};
  static constexpr RDxStateSlot<RDxReal> kRadius = {1};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {2};

  MBxBend() : RDxFeature(kTemplate) {}

  const MBxUnfoldStyleState& GetUnfoldStyleState() const { return *unfoldStyle_; }
  void SetUnfoldStyleState(MBxUnfoldStyleState state) { unfoldStyle_.Set(std::move(state)); }

 private:
  RSeField<MBxUnfoldStyleState> unfoldStyle_{this};
};

// The sheet of a flange: a bend of the part's thickness along each edge that it stands on, then a
// wall of its height, joined to the body of the edges. It is of the plate's template, so that it
// and its group share one feature object. It measures (exactly) a flange of whole or centred
// widths on straight edges, at an angle between 0 and a half turn, placed inside the face and
// measured from the outer intersection; the body's mass fails for any other.
class KX_HOST_API MBxFlangePlate : public RDxFeature {
  RSE_OBJECT(MBxFlangePlate, RDxFeature);

  static constexpr RDxTemplate kTemplate = {MBxPlate::g_guid, L"Plate", kFlangeFeatureObject};

  static constexpr RDxStateSlot<MBxFlangeProfile> kProfile = {0};
  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {1};
  // The side of the bend's offset, for bend location type 0.
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {2};
  static constexpr RDxStateSlot<RDxReal> kThickness = {3};
  static constexpr RDxStateSlot<MBxCornerState> kCornerState = {9};

  MBxFlangePlate() : RDxFeature(kTemplate) {}

  std::optional<MIxShape> MakeToolShape() const override;
  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;

 protected:
  HRESULT Compute() override;
};
