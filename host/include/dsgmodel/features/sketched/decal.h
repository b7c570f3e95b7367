#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/topology.h"
#include "idl/features/sketched/decal.h"

// A sketch image laid onto a face. It only marks the body that carries the face.
struct RDxDecal {
  static constexpr UTxGUID g_guid = KxGuid("E81C2B4A-6D93-4F07-B5A8-9C3E1F620D74");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Decal", kDecalFeatureObject, false};

  static constexpr RDxStateSlot<RDxPicture> kPicture = {0};
  static constexpr RDxStateSlot<RDxFace> kFace = {1};
  // What the second flag of a new decal sets.
  static constexpr RDxStateSlot<bool> kOption = {2};
  static constexpr RDxStateSlot<bool> kExtendToAdjacentFaces = {3};
  static constexpr RDxStateSlot<bool> kTangentToSketch = {4};
};
