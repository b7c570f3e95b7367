#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/patterns/delete_face.h"

// Takes faces, or whole shells, away from a part's body. It keeps its inputs and shapes nothing.
struct RDxDeleteFace {
  static constexpr UTxGUID g_guid = KxGuid("0B8E3D27-6F14-4C9A-B5E2-7D41A9C8F316");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Delete Face", kDeleteFaceFeatureObject};

  // The faces given, or those of the shell given.
  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {0};
  static constexpr RDxStateSlot<bool> kWholeShells = {2};
};
