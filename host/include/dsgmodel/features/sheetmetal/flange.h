#pragma once

#include <string>
#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/flange.h"
#include "sheetmodel/flange_extents.h"
#include "sheetmodel/options.h"
#include "sheetmodel/styles.h"

// What a flange's width or height is measured from, or where its bend is placed: a work plane, a
// work point, or a face or vertex of a body that the flange takes as input. At most one is set.
struct MBxFlangeReference {
  RSeRef<RDxPlane> plane;
  RSeRef<RDxPoint3> point;
  RSeRef<RDxTopology> entity;

  bool IsEmpty() const { return !plane && !point && !entity; }
};

// How a flange rises from its edges: its angle, where its bend lies, its height and how that is
// measured. It is the wire that the plate stands on; the plate keeps the edge sets
// (MBxEdgeSetFlangeSet).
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
};

// Where a flange leaves the sheet, along one straight edge: the edge's start and its unit
// direction, the stretch of it that the flange covers, the outward normal of the face that it
// rises from (`up`) and that of the end face of the sheet (`out`).
struct MBxFlangeStrip {
  ZmGePoint3d start;
  ZmGeVector3d along;
  double from = 0;
  double to = 0;
  ZmGeVector3d up;
  ZmGeVector3d out;
};

// What a measured flange is made of: its strips, the sheet's thickness, the bend's inner radius,
// its angle and the wall's flat height.
struct MBxFlangeShapeValues {
  std::vector<MBxFlangeStrip> strips;
  double thickness = 0;
  double radius = 0;
  double angle = 0;
  double height = 0;
};

// The sheet of a flange: a bend of the part's thickness along each edge that it stands on,
// tangent to the sheet's end face there, then a wall of its height, joined to the body of the
// edges. It is of the plate's template, so that it and its group share one feature object. It
// measures flanges of whole or centred widths on straight edges between a face and an end face of
// a sheet, at an angle between 0 and a half turn, placed inside the face and measured from the
// outer intersection; the body's mass fails for any other.
class KX_HOST_API MBxFlangePlate : public RDxFeature {
  RSE_OBJECT(MBxFlangePlate, RDxFeature);

  static constexpr RDxTemplate kTemplate = {MBxPlate::g_guid, L"Plate", kFlangeFeatureObject};

  static constexpr RDxStateSlot<MBxFlangeProfile> kProfile = {0};
  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {1};
  // The side of the bend's offset, for bend location type 0.
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {2};
  static constexpr RDxStateSlot<RDxReal> kThickness = {3};
  // The bend's inner radius, which the bend keeps too.
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {4};
  // The corner relief, gap and mitering (MBxOptionSlots::kCorner, 9), and the edge sets
  // (MBxEdgeSetFlangeSet::kState, 20), are states of their own.

  MBxFlangePlate() : RDxFeature(kTemplate) {}

  // Nothing for a flange beyond what is measured.
  std::optional<MBxFlangeShapeValues> GetShapeValues() const;

  std::optional<MIxShape> MakeToolShape() const override;
  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;
  // Only on edges that are there.
  std::wstring WhyNothingIsMade() const override;
};
