#pragma once

#include <string>

#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/topology_sets.h"
#include "dsgmodel/transform.h"
#include "idl/features/patterns/move_face.h"

// Moves faces of a part: along a direction by a distance, from one point to another, optionally
// within a plane, or by a transformation. It keeps its inputs and shapes nothing, so the bodies of
// its faces cannot be measured after it.
struct RDxMoveFace {
  static constexpr UTxGUID g_guid = KxGuid("6C2F9E41-3B7A-4D05-9E8C-1A5D7F3B2C60");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Move Face", kMoveFaceFeatureObject};

  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {0};
  // 0 to 2: MoveFaceTypeEnum 0x16501 to 0x16503.
  static constexpr RDxStateSlot<int> kMoveType = {1};
  // Follows a work axis, a straight edge or the normal of a flat face.
  static constexpr RDxStateSlot<RDxVector3> kDirection = {2};
  static constexpr RDxStateSlot<RDxReal> kDistance = {3};
  static constexpr RDxStateSlot<bool> kReversed = {4};
  // Each a work point itself, or a point that follows a vertex.
  static constexpr RDxStateSlot<RDxPoint3> kFromPoint = {5};
  static constexpr RDxStateSlot<RDxPoint3> kToPoint = {6};
  // A work plane itself, or a plane that follows a flat face; absent for a move in no plane.
  static constexpr RDxStateSlot<RDxPlane> kPlane = {7};
  static constexpr RDxStateSlot<bool> kOption = {11};
  static constexpr RDxStateSlot<RDxTransform> kTransformation = {12};
};
