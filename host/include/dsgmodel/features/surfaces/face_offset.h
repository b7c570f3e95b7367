#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/body_sets.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/surfaces/face_offset.h"

// The states of a face offset, whose template `RDxFaceOffset` names. It keeps its inputs, and its
// sheets are placeholders that this modeler cannot shape.
struct RDxFaceOffsetStates {
  static constexpr UTxGUID g_guid = RDxFaceOffset::g_guidSrf;
  static constexpr RDxTemplate kTemplate = {RDxFaceOffset::g_guidSrf, L"Face Offset",
                                            kFaceOffsetFeatureObject, true, true};

  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {0};
  static constexpr RDxStateSlot<RDxBodyStateSet> kResults = {1};
  static constexpr RDxStateSlot<RDxReal> kDistance = {2};
  static constexpr RDxStateSlot<bool> kReverse = {3};
  static constexpr RDxStateSlot<bool> kAutomaticFaceChain = {4};
  static constexpr RDxStateSlot<bool> kDefaultTolerance = {5};
  static constexpr RDxStateSlot<RDxReal> kTolerance = {6};
  // 0 to 3, in the order of `kOffsetApproximationCodes`.
  static constexpr RDxStateSlot<int> kApproximationType = {7};
};
