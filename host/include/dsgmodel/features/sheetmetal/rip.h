#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology.h"
#include "idl/features/sheetmetal/rip.h"

// Where a rip opens its face: across it, at one point, or from one point to another.
enum class MBxRipType { kFaceExtents, kSinglePoint, kPointToPoint };

// A rip: a gap in a face of sheet. Its points are helpers that follow what the client gave: a
// work point or a point of a 3D sketch itself, or a point that follows a point of a sketch, a
// vertex or the middle of an edge. It shapes nothing.
struct MBxRip {
  static constexpr UTxGUID g_guid = KxGuid("AA62BB76-5AC5-4B59-B36E-07D7A92CFE4A");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Rip", kRipFeatureObject};

  static constexpr RDxStateSlot<RDxReal> kGap = {1};
  static constexpr RDxStateSlot<RDxPoint3> kFirstPoint = {2};
  static constexpr RDxStateSlot<RDxPoint3> kSecondPoint = {3};
  static constexpr RDxStateSlot<RDxFace> kFace = {4};
  static constexpr RDxStateSlot<MBxRipType> kRipType = {5};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {6};
};
