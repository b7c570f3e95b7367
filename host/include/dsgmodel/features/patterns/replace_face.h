#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/point_sets.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/patterns/replace_face.h"

// Replaces faces of a part's body by other faces or by work planes. It keeps its inputs and shapes
// nothing.
struct RDxReplaceFace {
  static constexpr UTxGUID g_guid = KxGuid("E5A71C38-2D96-4B0F-8C43-9F6B2E1D7A54");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Replace Face", kReplaceFaceFeatureObject};

  // The faces among the new ones.
  static constexpr RDxStateSlot<RDxFaceSet> kNewFaces = {0};
  static constexpr RDxStateSlot<RDxFaceSet> kExistingFaces = {1};
  // The work planes among the new ones.
  static constexpr RDxStateSlot<RDxGeometry3Set> kNewPlanes = {3};
};
