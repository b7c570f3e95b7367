#pragma once

#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/thickness_overrides.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/surfaces/thicken.h"

// Offsets faces, or a whole sheet, by a distance and gives the result that thickness. It keeps
// its inputs and shapes nothing.
struct RDxThicken {
  static constexpr UTxGUID g_guid = KxGuid("5E0C7B31-92D4-4A6F-B8E1-3C7A0F2D9B64");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Thicken", kThickenFeatureObject};

  static constexpr RDxStateSlot<RDxThicknessOverrideSet> kOverrides = {0};
  static constexpr RDxStateSlot<bool> kReversed = {2};
  static constexpr RDxStateSlot<bool> kBothSides = {3};
  static constexpr RDxStateSlot<bool> kOption1 = {4};
  // The sheet that it offsets whole, when `kWholeBody` holds.
  static constexpr RDxStateSlot<RDxBody> kBody = {5};
  // The distance; the faces' overrides share it.
  static constexpr RDxStateSlot<RDxReal> kDistance = {6};
  static constexpr RDxStateSlot<bool> kWholeBody = {7};
  static constexpr RDxStateSlot<bool> kOption2 = {10};
  // In percent.
  static constexpr RDxStateSlot<RDxReal> kTolerance = {12};
  // 0 to 3: OffsetApproximationTypeEnum 0xED01, 0xED04, 0xED03 and 0xED02.
  static constexpr RDxStateSlot<int> kApproximation = {13};
  // 0 while the host chooses the tolerance, 1 while the feature's own counts.
  static constexpr RDxStateSlot<int> kToleranceChoice = {14};
  static constexpr RDxStateSlot<bool> kOption3 = {16};
};
