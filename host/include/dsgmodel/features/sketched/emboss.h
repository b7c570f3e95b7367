#pragma once

#include <string>

#include "dsgmodel/feature.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sketched/emboss.h"

// A shape raised or sunk along a closed profile. A raised one joins, a sunk one cuts; one raised
// from the plane of its sketch has a value of its own in place of the depth, and wraps onto no
// face.
struct RDxEmboss {
  static constexpr UTxGUID g_guid = KxGuid("A3E4D7F0-1B62-4C9E-8F35-27D04C6B9E11");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Emboss", kEmbossFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {1};
  static constexpr RDxStateSlot<bool> kReversed = {3};
  static constexpr RDxStateSlot<bool> kBothSides = {4};
  static constexpr RDxStateSlot<RDxReal> kDepth = {5};
  static constexpr RDxStateSlot<RDxReal> kSketchPlaneDepth = {6};
  static constexpr RDxStateSlot<bool> kFromSketchPlane = {7};
  static constexpr RDxStateSlot<bool> kWrapsToFace = {8};
  static constexpr RDxStateSlot<RDxFaceSet> kWrapFace = {9};
  static constexpr RDxStateSlot<RDxReal> kTaper = {10};
  // At first the name that stands for the feature's own appearance.
  static constexpr RDxStateSlot<std::wstring> kAppearanceName = {13};
};
