#pragma once

#include <optional>

#include "dsgmodel/features/extrude.h"
#include "idl/features/extents.h"

// What an extent ends on or starts from: a face of a body, or a work plane.
struct KxExtentEntity {
  MIxENTITY face;
  RDxPlane* plane = nullptr;

  bool IsEmpty() const { return !face && !plane; }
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
  bool fromFlag = false;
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
