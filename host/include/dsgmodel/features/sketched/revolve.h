#pragma once

#include <optional>
#include <string>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/sketched/revolve.h"

// Which way a revolution turns from its profile.
enum class RDxRevolveDirectionEnum { kDefault, kReversed, kSymmetric };

// A profile turned about an axis of its plane, a sketch line (through an `RDxSketchCurve` on which
// its line depends) or a work axis. Through an angle or a full turn, starting a solid of its own,
// a closed profile of lines and arcs wholly on one side of the axis makes a solid; else it keeps
// its inputs and shapes nothing.
class KX_HOST_API RDxRevolution : public RDxFeature {
  RSE_OBJECT(RDxRevolution, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("3F7B2C94-6E1D-4A58-B0C3-92D4E8A17F65");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Revolution", kRevolveFeatureObject};

  // A closed profile, or an open one.
  static constexpr RDxStateSlot<RDxNode> kProfile = {1};
  static constexpr RDxStateSlot<RDxLine3> kAxis = {2};
  static constexpr RDxStateSlot<RDxTerminationEnum> kTermination = {3};
  static constexpr RDxStateSlot<RDxReal> kAngle = {4};
  static constexpr RDxStateSlot<RDxRevolveDirectionEnum> kDirection = {5};
  // Each end a work plane, or a face within its bounds (an RDxBoundedFaceId).
  static constexpr RDxStateSlot<RDxNode> kFromEnd = {13};
  static constexpr RDxStateSlot<RDxNode> kToEnd = {14};
  static constexpr RDxStateSlot<RDxBody> kToNextBody = {15};
  // Kept as the inverse of what clients see.
  static constexpr RDxStateSlot<bool> kTerminationFlag = {16};
  static constexpr RDxStateSlot<RDxReal> kSecondAngle = {18};
  // Present only while it turns both ways from its profile.
  static constexpr RDxStateSlot<RDxTerminationEnum> kSecondTermination = {19};

  RDxRevolution() : RDxFeature(kTemplate) {}

  // The closed profile's regions, where the axis lies in their plane and they on one side of it.
  // Nothing otherwise.
  std::optional<MIxRevolution> GetRevolvedRegions() const;
  // The solid that it makes now; nothing when it makes none that this modeler can measure.
  std::optional<MIxShape> MakeShape() const;
  std::optional<MIxShape> MakeToolShape() const override;
  // Not of a profile that bounds nothing, about an axis that crosses it, or through no angle.
  std::wstring WhyNothingIsMade() const override;

 protected:
  HRESULT Compute() override;
};
