#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/placed/fillet.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/corner.h"
#include "idl/features/sheetmetal/corner_chamfer.h"
#include "idl/features/sheetmetal/corner_round.h"
#include "paramcore/parameters/real.h"

// The features that close, cut and round the corners of a sheet. Each keeps its inputs and
// shapes nothing, so the body that it changes cannot be measured.

// How the two sheets of a corner seam meet: along both edges or one, with or without overlap.
enum class MBxCornerTypeEnum {
  kSingleEdge = 0,
  kSingleEdgeOverlap = 1,
  kBothEdges = 3,
  kBothEdgesOverlap = 6
};

// A seam that closes a corner along one or two edges.
struct MBxCorner {
  static constexpr UTxGUID g_guid = KxGuid("D3A6F1C2-8B47-4E59-A0D3-6C1E92F7B548");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Corner", kCornerFeatureObject};

  static constexpr RDxStateSlot<MBxCornerTypeEnum> kCornerType = {0};
  static constexpr RDxStateSlot<RDxReal> kGap = {3};
  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {5};
  static constexpr RDxStateSlot<bool> kSingleEdge = {10};
  // Its corner relief and bend transition are where MBxOptionSlots says.
  static constexpr RDxStateSlot<bool> kExtendAligned = {14};
  static constexpr RDxStateSlot<RDxReal> kPercentOverlap = {18};
  // Whether the other sheet lies over, for a seam that overlaps.
  static constexpr RDxStateSlot<bool> kReverse = {19};
};

// Cuts corners along straight edges. Its states are laid out as those of a chamfer of a part.
struct MBxChamfer {
  static constexpr UTxGUID g_guid = KxGuid("5E0B7C93-A1D4-4F26-8E3B-07D9C4A2F16E");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Corner Chamfer", kCornerChamferFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = RDxChamfer::kEdges;
  static constexpr RDxStateSlot<RDxFaceSet> kFace = RDxChamfer::kFace;
  static constexpr RDxStateSlot<RDxReal> kDistance = RDxChamfer::kDistance;
  static constexpr RDxStateSlot<RDxReal> kSecondDistance = RDxChamfer::kSecondDistance;
  static constexpr RDxStateSlot<RDxChamferTypeEnum> kType = RDxChamfer::kType;
  static constexpr RDxStateSlot<RDxReal> kAngle = RDxChamfer::kAngle;
};

// Rounds corners: groups of edges, each with a radius.
struct MBxFillet {
  static constexpr UTxGUID g_guid = KxGuid("A84C2E6D-3F91-4B07-9D5A-E26B18C07F39");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Corner Round", kCornerRoundFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeRadSet> kEdgeRads = {0};
};
