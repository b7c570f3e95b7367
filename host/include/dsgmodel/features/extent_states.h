#pragma once

// Where an extruded feature keeps what its extent is read from. A kind with an extent of this form
// declares its template with these positions, so that host and library read the same states:
//
//   struct RDxGroove : RDxLinearExtentStates { ... };
//
// The ends of an extent are kept as the model keeps any input on a body: a plane (a work plane, or
// one that follows a flat face), a face within its bounds (an RDxBoundedFaceId), a surface that
// follows a face, or a point.

#include "dsgmodel/brep_id.h"
#include "paramcore/instance.h"

class RDxReal;

// How far the first or the second direction of such a feature reaches.
enum class RDxTerminationEnum {
  kDistance = 1,
  kAngle = 1,          // Of a revolution.
  kOtherDistance = 2,  // Read as 1 is, a distance or an angle; the model itself keeps 1.
  kFullSweep = 3,
  kToNext = 4,
  kThroughAll = 5,
  kFromTo = 6,
  kTo = 7,
  kDistanceFromFace = 12,
};

struct RDxLinearExtentStates {
  static constexpr RDxStateSlot<bool> kReversed = {3};
  static constexpr RDxStateSlot<RDxReal> kDistance = {4};
  static constexpr RDxStateSlot<bool> kSymmetric = {7};
  static constexpr RDxStateSlot<RDxPlane> kFromPlane = {8};
  static constexpr RDxStateSlot<RDxBoundedFaceId> kFromFace = {9};
  static constexpr RDxStateSlot<RDxPlane> kToPlane = {11};
  static constexpr RDxStateSlot<RDxBoundedFaceId> kToFace = {12};
  // Whether the end reaches beyond the bounds of its face, to the faces in the plane of it.
  static constexpr RDxStateSlot<bool> kToExtendFace = {13};
  // Present while an end on a face stands for the whole surface of that face.
  static constexpr RDxStateSlot<RDxSurface> kFromSurface = {17};
  static constexpr RDxStateSlot<RDxSurface> kToSurface = {18};
  // Kept as the inverse of what clients see.
  static constexpr RDxStateSlot<bool> kTerminationFlag = {20};
  static constexpr RDxStateSlot<RDxBody> kToNextBody = {24};
  static constexpr RDxStateSlot<RDxPoint3> kToPoint = {25};
  static constexpr RDxStateSlot<RDxReal> kSecondDistance = {27};
  // Present only while the feature runs both ways from its profile: how far the second way reaches.
  static constexpr RDxStateSlot<RDxTerminationEnum> kSecondTermination = {29};
  static constexpr RDxStateSlot<bool> kFaceDirectionReversed = {30};
};
