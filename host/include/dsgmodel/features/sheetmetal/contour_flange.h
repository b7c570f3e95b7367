#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/contour_flange.h"
#include "sheetmodel/flange_extents.h"
#include "sheetmodel/options.h"
#include "sheetmodel/styles.h"

// What a contour flange generates and keeps its inputs in: sheet thickened from an open path,
// with bends at the path's corners. It runs along edges, whose edge sets it keeps as every
// flange-like feature does (at `MBxEdgeSetFlangeSet::kState`), or is pushed out of its path's
// plane by a distance extent of its own. It shapes nothing.
struct MBxContourFlange {
  static constexpr UTxGUID g_guid = KxGuid("5D0E8C41-2B7A-4F96-A3E1-7C94B1D2E605");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Contour Flange Sheet",
                                            kContourFlangeFeatureObject};

  static constexpr RDxStateSlot<RDxPath> kPath = {0};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {1};
  // The straight edges that a flange pushed out of its path's plane runs along.
  static constexpr RDxStateSlot<RDxEdgeSet> kDistanceExtentEdges = {6};
  static constexpr RDxStateSlot<bool> kDistanceMode = {7};
  // How far a pushed-out flange reaches: a distance, or two, up to an entity, or between two.
  static constexpr RDxStateSlot<MBxFlangeDistanceExtent> kDistanceExtent = {8};
  // Its corner state, with the auto-miter flag and the gap, stands at `MBxOptionSlots::kCorner`
  // (9); its bend radius, bend extent, unfold method and bend options are its bend's.
};
