#pragma once

#include <optional>
#include <string>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/sketched/extrude.h"

// How the extrusion's profile is swept.
enum class RDxExtrusionTypeEnum { kSolid = 1, kThin = 4 };

// A profile swept along the normal of its sketch. Without a taper, over a distance, and starting
// a solid of its own, it makes a prism; else it keeps its inputs and shapes nothing. Its extent is
// kept at the positions that every extent reads.
class KX_HOST_API RDxExtrusion : public RDxFeature, public RDxLinearExtentStates {
  RSE_OBJECT(RDxExtrusion, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("835E540A-4D9A-41EC-9BB9-26A5F23B035B");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Extrusion", kExtrudeFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {1};
  static constexpr RDxStateSlot<RDxReal> kTaper = {5};
  static constexpr RDxStateSlot<RDxTerminationEnum> kTermination = {6};
  static constexpr RDxStateSlot<RDxExtrusionTypeEnum> kExtrusionType = {21};
  static constexpr RDxStateSlot<RDxReal> kSecondTaper = {28};

  RDxExtrusion() : RDxFeature(kTemplate) {}

  // The prism that it makes now; nothing when it makes none that this modeler can measure.
  std::optional<MIxShape> MakeShape() const;
  std::optional<MIxShape> MakeToolShape() const override;
  // Not of a profile that bounds nothing, over no height, or a distance below zero.
  std::wstring WhyNothingIsMade() const override;

 protected:
  HRESULT Compute() override;
};
