#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/swept/coil.h"

// Which two values size a coil.
enum class RDxCoilTypeEnum { kPitchAndRevolution, kRevolutionAndHeight, kPitchAndHeight, kSpiral };

// A profile wound round an axis. Its line follows a work axis, or a sketch line through an
// `RDxSketchCurve` on which it depends.
struct RDxCoil {
  static constexpr UTxGUID g_guid = KxGuid("5C0A61D2-8E43-4B7A-9D2F-3E6B71A40C58");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Coil", kCoilFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {1};
  static constexpr RDxStateSlot<RDxLine3> kAxis = {2};
  static constexpr RDxStateSlot<bool> kFlagA = {3};
  static constexpr RDxStateSlot<bool> kFlagB = {4};
  static constexpr RDxStateSlot<RDxCoilTypeEnum> kCoilType = {5};
  static constexpr RDxStateSlot<RDxReal> kPitch = {6};
  static constexpr RDxStateSlot<RDxReal> kHeight = {7};
  static constexpr RDxStateSlot<RDxReal> kRevolution = {8};
  static constexpr RDxStateSlot<RDxReal> kThirdValue = {9};
  static constexpr RDxStateSlot<bool> kFlagC = {10};
  static constexpr RDxStateSlot<RDxReal> kValueC1 = {11};
  static constexpr RDxStateSlot<RDxReal> kValueC2 = {12};
  static constexpr RDxStateSlot<bool> kFlagD = {13};
  static constexpr RDxStateSlot<RDxReal> kValueD1 = {14};
  static constexpr RDxStateSlot<RDxReal> kValueD2 = {15};
};

// Whether a coil's profile still bounds something.
KX_HOST_API bool RDxCoilProfileRemains(const RDxFeature& coil);
