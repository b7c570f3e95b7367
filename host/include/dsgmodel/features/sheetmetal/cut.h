#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/extent_states.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/sheetmetal/cut.h"

class RDxBody;

// A sheet-metal cut: the profile that it removes, how far, and whether square to the sheet. Its
// extent stands where an extruded feature keeps its own, so the extents read both alike. This host
// keeps it and cuts nothing: a body that a cut touches has no shape that it can measure.
struct MBxCut : RDxLinearExtentStates {
  static constexpr UTxGUID g_guid = KxGuid("B4E1C7A2-5D93-4F08-A6B1-3C8E20F7D915");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Cut", kCutFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {0};
  // 1 or 2 for a distance, which goes across bends when the flag is set.
  static constexpr RDxStateSlot<RDxTerminationEnum> kTermination = {1};
  static constexpr RDxStateSlot<bool> kCutAcrossBends = {2};
  static constexpr RDxStateSlot<bool> kCutNormal = {5};
  static constexpr RDxStateSlot<bool> kFromExtendFace = {6};
  // The body that a cut to the next face ends at.
  static constexpr RDxStateSlot<RDxBody> kToNextBody = {14};
};
