#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/placed/edge_stop_state.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/placed/chamfer.h"
#include "paramcore/parameters/real.h"

// How a chamfer is measured, as its state keeps it.
enum class RDxChamferTypeEnum { kDistance, kDistanceAndAngle, kTwoDistances };

// Bevels edges off between their two faces, by one distance, a distance and an angle on a face, or
// two distances. It keeps its inputs and shapes nothing, so the body that it changes cannot be
// measured.
struct RDxChamfer {
  static constexpr UTxGUID g_guid = KxGuid("8B4F2E61-3D7A-4C95-A0E8-5F1C9D26B473");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Chamfer", kChamferFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {0};
  // The face of a distance and angle, or of two distances, from which the first value counts.
  static constexpr RDxStateSlot<RDxFaceSet> kFace = {1};
  // The distance, or the first of two.
  static constexpr RDxStateSlot<RDxReal> kDistance = {2};
  static constexpr RDxStateSlot<RDxReal> kSecondDistance = {3};
  static constexpr RDxStateSlot<RDxChamferTypeEnum> kType = {4};
  static constexpr RDxStateSlot<bool> kSmoothChain = {5};
  static constexpr RDxStateSlot<bool> kDistanceOption = {6};
  static constexpr RDxStateSlot<bool> kOption = {9};
  static constexpr RDxStateSlot<RDxReal> kAngle = {10};
  // The stretches of its edges that it covers, where it covers only stretches.
  static constexpr RDxStateSlot<RDxEdgeStopStateSet> kStopStates = {12};
};
