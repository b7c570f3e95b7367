#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/placed/draft.h"

// Tilts faces by an angle from a direction, a plane or a tool. It keeps its inputs and shapes
// nothing. A draft about edges is made from `RDxTaperEdge`, any other from `RDxTaperShadow`; both
// keep their states at the same places.
struct RDxFaceDraftStates {
  // Follows what the draft tilts from; null for a tool without a direction.
  static constexpr RDxStateSlot<RDxVector3> kDirection = {0};
  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {1};
  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {2};
  static constexpr RDxStateSlot<RDxReal> kAngle = {3};
  // 0 to 2: FaceDraftTypeEnum 0x1A601 to 0x1A603.
  static constexpr RDxStateSlot<int> kTaperType = {6};

  // What a client gave, kept so that it reads back as it was given.
  static constexpr RDxStateSlot<bool> kFirstFlag = {11};
  static constexpr RDxStateSlot<bool> kSecondFlag = {12};
  static constexpr RDxStateSlot<bool> kThirdFlag = {13};
  static constexpr RDxStateSlot<bool> kFourthFlag = {14};
  // A FaceDraftSubtypeEnum.
  static constexpr RDxStateSlot<int> kSubtype = {15};
  static constexpr RDxStateSlot<RDxReal> kSecondAngle = {16};
  // At most one tool.
  static constexpr RDxStateSlot<RDxPath> kToolPath = {17};
  static constexpr RDxStateSlot<RDxBody> kToolSurface = {18};
  static constexpr RDxStateSlot<RDxPlane> kToolPlane = {19};
  // At most one plane.
  static constexpr RDxStateSlot<RDxFace> kPlaneFace = {20};
  static constexpr RDxStateSlot<RDxPlane> kPlaneWorkPlane = {21};
  // At most one thing that the direction follows.
  static constexpr RDxStateSlot<RDxFace> kDirectionFace = {22};
  static constexpr RDxStateSlot<RDxEdge> kDirectionEdge = {23};
  static constexpr RDxStateSlot<RDxPlane> kDirectionWorkPlane = {24};
  static constexpr RDxStateSlot<RDxLine3> kDirectionWorkAxis = {25};
  // A tool path over curves of a 3D sketch is kept here instead of the one above.
  static constexpr RDxStateSlot<RDxPath3> kToolPath3 = {26};
};

struct RDxTaperEdge : RDxFaceDraftStates {
  static constexpr UTxGUID g_guid = KxGuid("7C41E2A9-3D58-4B06-9F1E-2A6D8B0C5E73");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Face Draft", kFaceDraftFeatureObject};
};

struct RDxTaperShadow : RDxFaceDraftStates {
  static constexpr UTxGUID g_guid = KxGuid("E0B96F14-8A27-4C3D-B5F2-91D7C64A0E28");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Face Draft", kFaceDraftFeatureObject};
};
