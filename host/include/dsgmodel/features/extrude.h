#pragma once

#include <optional>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/extrude.h"

// How far the first or the second direction of an extrusion reaches.
enum class RDxTerminationEnum {
  kDistance = 1,
  kToNext = 4,
  kThroughAll = 5,
  kFromTo = 6,
  kTo = 7,
  kDistanceFromFace = 12,
};

// How the extrusion's profile is swept.
enum class RDxExtrusionTypeEnum { kSolid = 1, kThin = 4 };

// A profile swept along the normal of its sketch. Without a taper, over a distance, and starting
// a solid of its own, it makes a prism; else it keeps its inputs and shapes nothing.
class KX_HOST_API RDxExtrusion : public RDxFeature {
  RSE_OBJECT(RDxExtrusion, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("835E540A-4D9A-41EC-9BB9-26A5F23B035B");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Extrusion", kExtrudeFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {1};
  static constexpr RDxStateSlot<bool> kReversed = {3};
  static constexpr RDxStateSlot<RDxReal> kDistance = {4};
  static constexpr RDxStateSlot<RDxReal> kTaper = {5};
  static constexpr RDxStateSlot<RDxTerminationEnum> kTermination = {6};
  static constexpr RDxStateSlot<bool> kSymmetric = {7};
  static constexpr RDxStateSlot<RDxPlane> kFromPlane = {8};
  static constexpr RDxStateSlot<RDxBoundedFaceId> kFromFace = {9};
  static constexpr RDxStateSlot<RDxPlane> kToPlane = {11};
  static constexpr RDxStateSlot<RDxBoundedFaceId> kToFace = {12};
  static constexpr RDxStateSlot<bool> kFromFlag = {19};
  static constexpr RDxStateSlot<bool> kToFlag = {20};
  static constexpr RDxStateSlot<RDxExtrusionTypeEnum> kExtrusionType = {21};
  static constexpr RDxStateSlot<RDxBody> kTerminatingBody = {24};
  static constexpr RDxStateSlot<RDxReal> kSecondDistance = {27};
  static constexpr RDxStateSlot<RDxReal> kSecondTaper = {28};
  // Present only while it runs in two directions.
  static constexpr RDxStateSlot<RDxTerminationEnum> kSecondTermination = {29};

  RDxExtrusion() : RDxFeature(kTemplate) {}

  // The prism that it makes now; nothing when it makes none that this modeler can measure.
  std::optional<MIxShape> MakeShape() const;

 protected:
  HRESULT Compute() override;
};
