#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/surfaces/unwrap.h"

// Lays faces of a part out flat, as a sheet of its own. It keeps its inputs, and its sheet has no
// shape that this modeler can make.
struct RDxUnwrap {
  static constexpr UTxGUID g_guid = KxGuid("8E4B1D63-7A2C-4F90-B5E8-3C61D9A04F27");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Unwrap", kUnwrapFeatureObject};

  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {0};
  static constexpr RDxStateSlot<bool> kSecondOption = {2};
  // Always there; it matches nothing when no vertex was given.
  static constexpr RDxStateSlot<RDxVertex> kVertex = {3};
  static constexpr RDxStateSlot<RDxEdgeSet> kFirstEdges = {6};
  static constexpr RDxStateSlot<bool> kFirstOption = {8};
  static constexpr RDxStateSlot<RDxEdgeSet> kSecondEdges = {9};
  // 0 to 3: UnwrapOrientationEnum 0x1C901 to 0x1C904.
  static constexpr RDxStateSlot<int> kOrientation = {11};
  static constexpr RDxStateSlot<RDxEdgeSet> kSeamEdges = {12};
};
