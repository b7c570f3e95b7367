#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/profile/profile.h"
#include "geomlib/point.h"
#include "idl/features/swept/loft.h"

// One section, rail or centre line of a loft: the profile or point that it was made from, and
// how the loft leaves it. Its weight and angle are parameters of the loft.
class KX_HOST_API RDxLoftWire : public RDxNode {
  RSE_OBJECT(RDxLoftWire, RDxNode);

  RDxLoftWire(RDxNode* input, int tangentType, RDxReal* weight, RDxReal* angle, bool flip,
              RDxNode* tangentPlane);

  // The profile that it follows, closed or open; null for a point.
  RDxSketch2dGeomTraverser* GetProfileFromLoftWire() const {
    return KxMetaCast<RDxSketch2dGeomTraverser>(input_.Get());
  }
  // The profile or point.
  RDxNode* GetInput() const { return input_; }
  // 0 free or with a direction, 1 tangent, 2 smooth.
  std::optional<int> GetTangentType() const { return *tangentType_; }
  void SetTangentType(int type) { tangentType_.Set(type); }
  RDxReal* GetWeight() const { return weight_; }
  RDxReal* GetAngle() const { return angle_; }
  bool GetFlipTakeOffDir() const { return *flip_; }
  void SetFlipTakeOffDir(bool flip) { flip_.Set(flip); }
  // The work plane or face id that a point section is tangent to; null for none.
  RDxNode* GetTangentPlane() const { return plane_; }
  void SetTangentPlane(RDxNode* plane) { plane_.Set(plane); }

 private:
  RDxLink<RDxNode> input_;
  RSeField<std::optional<int>> tangentType_{this};
  RDxLink<RDxReal> weight_;
  RDxLink<RDxReal> angle_;
  RSeField<bool> flip_{this};
  RDxLink<RDxNode> plane_;
};

// Wires in order: the sections of a loft, or its rails.
class KX_HOST_API RDxLoftWireSet : public RDxNode {
  RSE_OBJECT(RDxLoftWireSet, RDxNode);

  explicit RDxLoftWireSet(const std::vector<RDxLoftWire*>& wires) {
    SetDependencies(RDxNodes(wires.begin(), wires.end()));
  }
  std::vector<RDxLoftWire*> GetLoftWires() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxLoftWire>(*this);
  }
};

// The map points of a loft: one curve after another, a point for each section.
class KX_HOST_API RDxCurvePointSet : public RDxNode {
  RSE_OBJECT(RDxCurvePointSet, RDxNode);

  explicit RDxCurvePointSet(std::vector<ZmGePoint3d> points) : points_(this, std::move(points)) {}
  std::size_t GetSize() const { return points_->size(); }
  std::optional<ZmGePoint3d> GetPoint(std::size_t index) const {
    return index < points_->size() ? std::optional((*points_)[index]) : std::nullopt;
  }

 private:
  RSeField<std::vector<ZmGePoint3d>> points_;
};

// A station along the centre line of an area loft. Only one that sits on no section is a section
// dimension that clients see.
class KX_HOST_API RDxAreaLoftPoint : public RDxNode {
  RSE_OBJECT(RDxAreaLoftPoint, RDxNode);

  struct Values {
    int sectionIndex = -1;
    bool byParameter = true;  // Else by a distance along the centre line.
    double position = 0;
    bool driving = false;
    bool byArea = false;  // Else by a scale.
    double size = 0;
  };

  explicit RDxAreaLoftPoint(const Values& values) : values_(this, values) {}
  const Values& GetValues() const { return *values_; }
  void SetValues(const Values& values) { values_.Set(values); }

 private:
  RSeField<Values> values_;
};

class KX_HOST_API RDxAreaLoftPointSet : public RDxNode {
  RSE_OBJECT(RDxAreaLoftPointSet, RDxNode);

  explicit RDxAreaLoftPointSet(const std::vector<RDxAreaLoftPoint*>& points) {
    SetDependencies(RDxNodes(points.begin(), points.end()));
  }
  std::vector<RDxAreaLoftPoint*> GetLoftPoints() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxAreaLoftPoint>(*this);
  }
};

// A solid or a surface through sections. It keeps its inputs and shapes nothing.
struct RDxLoft {
  static constexpr UTxGUID g_guid = KxGuid("9D3A51C2-6F0B-4E7A-8C25-1B4E7F9A0D36");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Loft", kLoftFeatureObject};

  static constexpr RDxStateSlot<RDxLoftWireSet> kSections = {0};
  static constexpr RDxStateSlot<bool> kClosed = {2};
  // The rails, or the one wire of the centre line.
  static constexpr RDxStateSlot<RDxLoftWireSet> kRails = {7};
  // Only while it has map points.
  static constexpr RDxStateSlot<RDxCurvePointSet> kMapPoints = {8};
  static constexpr RDxStateSlot<bool> kLoftOption = {9};
  // 0 plain or along rails, 1 along a centre line, 2 by areas along it.
  static constexpr RDxStateSlot<int> kLoftType = {10};
  // Only for a loft by areas.
  static constexpr RDxStateSlot<RDxAreaLoftPointSet> kAreaPoints = {11};

  // A weight scales the tangent with which the loft leaves a section. Past this one the tangent
  // dwarfs any model by orders of magnitude, and what it would make means nothing.
  static constexpr double kGreatestWeight = 1e6;
  // The angle at which it leaves a section, from 0 to a half turn.
  static constexpr double kGreatestAngle = 3.141592653589793;
};

// Whether every weight of its sections and rails lies from 0 to the greatest, and every angle of
// its sections from 0 to a half turn, as its parameters may have been set since it was made.
KX_HOST_API bool RDxLoftValuesFit(const RDxFeature& loft);

// Whether a loft can be made of what its sections and rails still go round or along: none of
// them may have lost every curve.
KX_HOST_API bool RDxLoftWiresRemain(const RDxFeature& loft);
// Whether each closed profile among its sections leaves the plane of the one before it: two in
// one plane, or one profile taken twice, bound no solid between them.
KX_HOST_API bool RDxLoftSectionsLeaveTheirPlanes(const RDxFeature& loft);
