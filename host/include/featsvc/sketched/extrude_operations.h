#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

#include "dsgmodel/features/sketched/extrude.h"
#include "dsgmodel/sketch/views.h"
#include "idl/features/extents.h"

// How an extrusion keeps each kind of extent that it can take.
struct KxExtrusionTermination {
  PartFeatureExtentEnum extent;
  RDxTerminationEnum termination;
};

inline constexpr KxExtrusionTermination kExtrusionTerminations[] = {
    {kDistanceExtent, RDxTerminationEnum::kDistance},
    {kDistanceExtent, RDxTerminationEnum::kOtherDistance},
    {kToNextExtent, RDxTerminationEnum::kToNext},
    {kThroughAllExtent, RDxTerminationEnum::kThroughAll},
    {kFromToExtent, RDxTerminationEnum::kFromTo},
    {kToExtent, RDxTerminationEnum::kTo},
    {kDistanceFromFaceExtent, RDxTerminationEnum::kDistanceFromFace},
};

// Nothing for a kind of extent that an extrusion cannot take.
constexpr std::optional<RDxTerminationEnum> KxTerminationOfExtent(LONG extent) {
  const auto* found = std::ranges::find(kExtrusionTerminations, extent,
                                        [](const auto& row) { return LONG{row.extent}; });
  return found == std::end(kExtrusionTerminations) ? std::nullopt
                                                   : std::optional(found->termination);
}

// Nothing for a termination that no extent stands for.
constexpr std::optional<PartFeatureExtentEnum> KxExtentOfTermination(
    std::optional<RDxTerminationEnum> termination) {
  const auto* found = std::ranges::find(kExtrusionTerminations, termination, [](const auto& row) {
    return std::optional(row.termination);
  });
  return found == std::end(kExtrusionTerminations) ? std::nullopt : std::optional(found->extent);
}

// Whether the code is a direction that an extrusion can take; both ways only where allowed.
constexpr bool KxIsExtrusionDirection(LONG direction, bool bothAllowed) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection ||
         (bothAllowed && direction == kSymmetricExtentDirection);
}

// What an extent ends on or starts from: a face of a body, or a work plane; or for the far end an
// edge or a vertex of a body, a work point or a point of a sketch.
struct KxExtentEntity {
  MIxENTITY face;
  RDxPlane* plane = nullptr;
  RDxPoint3* point = nullptr;
  MIxENTITY other;  // An edge or a vertex.
  RDxIGeometry2 sketchPoint;

  // Whether the end lies at a point rather than on a face or a plane.
  bool IsPoint() const { return point || other || sketchPoint; }
  bool IsEmpty() const { return !face && !plane && !IsPoint(); }
};

// All that makes an extrusion. A measure left empty keeps the parameter that the extrusion has,
// or is zero for a new one; a text is an expression and wins over the number.
struct KxExtrusionValues {
  RDxProfile* profile = nullptr;
  LONG operation = kJoinOperation;  // A FeatureOperationEnum.
  PartFeatureExtentEnum extent = kDistanceExtent;
  PartFeatureExtentDirectionEnum direction = kDefaultExtentDirection;
  std::optional<RDxParameterInput> distance;
  std::optional<RDxParameterInput> taper;
  bool twoSided = false;  // Only for a distance.
  std::optional<RDxParameterInput> secondDistance;
  std::optional<RDxParameterInput> secondTaper;
  bool solid = true;  // False for a thin extrusion.
  KxExtentEntity from;
  bool fromFlag = false;  // An end on a face is the whole surface of the face.
  KxExtentEntity to;
  bool toFlag = false;
  RDxBody* terminatingBody = nullptr;
  RDxBodies bodies;  // Those that it affects; empty to let the operation choose.
};

// Makes and edits extrusions. E_INVALIDARG for a code out of range, a negative distance, an
// extent without the entity that it needs, or a measure of the wrong kind; the model is then
// unchanged.
class IKxExtrudeOperations {
 public:
  virtual ~IKxExtrudeOperations() = default;

  virtual HRESULT CreateExtrusion(const KxExtrusionValues& values, RDxFeature*& feature) = 0;
  // Gives the extrusion all of the values; measures left empty keep their parameters.
  virtual HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) = 0;
  // The values that it has now, with every measure empty.
  virtual HRESULT GetExtrusionValues(const RDxFeature& feature, KxExtrusionValues& values) = 0;
};
