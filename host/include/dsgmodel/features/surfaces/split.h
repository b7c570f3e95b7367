#pragma once

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/surfaces/split.h"

// Divides faces or a body of the part by a tool. It keeps its inputs and shapes nothing.
struct RDxSplit {
  static constexpr UTxGUID g_guid = KxGuid("6D3B8F20-1C94-4A7E-B5D2-8E6F0A4C3B17");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Split", kSplitFeatureObject};

  // 1 to 3: SplitTypeEnum 0x8001 to 0x8003.
  static constexpr RDxStateSlot<int> kMethod = {0};
  static constexpr RDxStateSlot<bool> kFirstFlag = {1};
  // 1 or 4 a path in a sketch or in space, 2 a work plane, 3 a body.
  static constexpr RDxStateSlot<int> kToolKind = {3};
  // A path of the model over the curves of the client's path.
  static constexpr RDxStateSlot<RDxPath> kPathTool = {4};
  // The same over curves of a 3D sketch, kept here instead.
  static constexpr RDxStateSlot<RDxPath3> kPathTool3 = {10};
  static constexpr RDxStateSlot<RDxPlane> kPlaneTool = {5};
  static constexpr RDxStateSlot<bool> kSecondFlag = {6};
  // A sheet that clients know as a work surface, or another body.
  static constexpr RDxStateSlot<RDxBody> kBodyTool = {8};
  // The faces that a split on a target divides, when the target is not a whole body.
  static constexpr RDxStateSlot<RDxFaceSet> kTargetFaces = {9};
};
