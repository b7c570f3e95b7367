#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/line2.h"
#include "idl/features/sheetmetal/fold.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/styles.h"

// Sheet bent along a line of a 2D sketch, by an angle and about a bend radius. It keeps its inputs
// and shapes nothing, so the body that it bends cannot be measured.
struct MBxFold {
  static constexpr UTxGUID g_guid = KxGuid("B71D4E08-2C93-4A6F-8E15-6F0A3D92C7B4");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Fold", kFoldFeatureObject};

  // 0, 1, 2 for the three fold types in their order.
  static constexpr RDxStateSlot<int> kFoldType = {0};
  static constexpr RDxStateSlot<bool> kFirstOption = {1};
  static constexpr RDxStateSlot<bool> kSecondOption = {2};
  static constexpr RDxStateSlot<RDxReal> kAngle = {3};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {4};
  static constexpr RDxStateSlot<RDxLine2> kLine = {5};
  // An unfold method of its own; empty while it unfolds by the part's.
  static constexpr RDxStateSlot<MBxSheetMetalUnfoldStyle> kUnfoldStyle = {6};
};
