#pragma once

#include "dsgmodel/features/patterns/bend_part/bend_part.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "featsvc/feature_value.h"
#include "idl/features/extents.h"

// All that makes a bend.
struct KxBendPartRecord {
  RDxSketchOccGeom line;  // A line of a sketch of the part.
  LONG definitionType = kBendPartDefinitionType2;
  KxFeatureValue first;
  KxFeatureValue second;
  LONG direction = kDefaultExtentDirection;
  bool firstOption = true;
  RDxBody* body = nullptr;  // Null for the last solid of the part.
  bool secondOption = false;
};

// Makes and edits bends. Every code is checked: an unknown definition type or direction gives
// E_INVALIDARG, as do a line that is not one of a sketch of the part and a body of another part.
class IKxBendPartOperations {
 public:
  virtual ~IKxBendPartOperations() = default;

  virtual HRESULT CreateBendPartFeature(const KxBendPartRecord& record, RDxFeature*& bend) = 0;
  virtual HRESULT SetBendPartInputs(RDxFeature& bend, const KxBendPartRecord& record) = 0;
  virtual HRESULT SetBendPartLine(RDxFeature& bend, const RDxSketchOccGeom& line) = 0;
  virtual HRESULT SetBendPartFirstOption(RDxFeature& bend, bool option) = 0;
  virtual HRESULT SetBendPartSecondOption(RDxFeature& bend, bool option) = 0;
  // Takes a PartFeatureExtentDirectionEnum.
  virtual HRESULT SetBendPartDirection(RDxFeature& bend, LONG direction) = 0;
};
