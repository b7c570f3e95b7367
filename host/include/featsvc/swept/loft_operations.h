#pragma once

#include <vector>

#include "dsgmodel/features/swept/loft.h"
#include "featsvc/feature_value.h"
#include "platform/atl/com_variant.h"

struct LoftRail;
struct LoftSectionDimension;
struct LoftSectionDimensions;
struct ObjectCollection;

// How a loft leaves its first or its last section.
struct KxLoftEnd {
  LONG condition = kFreeLoftCondition;  // A LoftConditionEnum.
  KxFeatureValue weight;
  KxFeatureValue angle;
  bool flip = false;
  IDispatch* tangentPlane = nullptr;  // A work plane or a planar face; null for none.
};

// A loft as a client describes it. The host reads the sections, rails and section dimensions
// through their interfaces.
struct KxLoftInputs {
  ObjectCollection* sections = nullptr;
  LONG operation = kNewBodyOperation;
  KxLoftEnd start;
  KxLoftEnd end;
  bool closed = false;
  ObjectCollection* rails = nullptr;     // Of LoftRail objects; null for none.
  std::vector<CComVariant> railWeights;  // One for each rail, in order.
  bool hasMapPoints = false;
  std::vector<std::vector<ZmGePoint3d>> mapPoints;  // Curve by curve, a point per section.
  IDispatch* centreLine = nullptr;
  bool loftOption = false;
  LoftSectionDimensions* sectionDimensions = nullptr;  // Null for none.
};

// Makes and edits lofts. Rails and section dimensions are named by their position from 0.
class IKxLoftOperations {
 public:
  virtual ~IKxLoftOperations() = default;

  // E_INVALIDARG for fewer than two sections, a section, rail or centre line of no accepted kind,
  // a condition that the section does not take, or a value that is no measure.
  virtual HRESULT CreateLoft(RDxFragment& part, const KxLoftInputs& inputs,
                             RDxFeature*& feature) = 0;
  // The same values, for the loft that is there.
  virtual HRESULT RedefineLoft(RDxFeature& feature, const KxLoftInputs& inputs) = 0;

  // A LoftConditionEnum at the first section, or else at the last.
  virtual HRESULT SetLoftCondition(RDxFeature& feature, LONG condition, bool start) = 0;
  virtual HRESULT SetLoftFlipTakeOffDirection(RDxFeature& feature, bool flip, bool start) = 0;
  // Null clears it.
  virtual HRESULT SetLoftTangentPlane(RDxFeature& feature, IDispatch* plane, bool start) = 0;
  // Null for none: the loft is then plain again.
  virtual HRESULT SetLoftCentreLine(RDxFeature& feature, IDispatch* centreLine) = 0;
  virtual HRESULT SetLoftClosed(RDxFeature& feature, bool closed) = 0;
  virtual HRESULT SetLoftOption(RDxFeature& feature, bool option) = 0;
  virtual HRESULT SetLoftOperation(RDxFeature& feature, LONG operation,
                                   ObjectCollection* sections) = 0;
  // A section that stays first or last keeps how the loft leaves it.
  virtual HRESULT SetLoftSections(RDxFeature& feature, ObjectCollection* sections,
                                  bool firstChanged, bool lastChanged) = 0;
  // Nothing clears them.
  virtual HRESULT SetLoftMapPoints(RDxFeature& feature,
                                   const std::vector<std::vector<ZmGePoint3d>>& points) = 0;

  // Reads the entity and the condition through the rail; the new rail comes last.
  virtual HRESULT AddLoftRail(RDxFeature& feature, LoftRail& rail, const VARIANT& weight) = 0;
  // E_INVALIDARG for a position at or past the count.
  virtual HRESULT RemoveLoftRail(RDxFeature& feature, LONG position) = 0;
  virtual HRESULT SetLoftRailCondition(RDxFeature& feature, LONG position, LONG condition) = 0;

  // Reads the values through the dimension; the new one comes last.
  virtual HRESULT AddLoftSectionDimension(RDxFeature& feature, LoftSectionDimension& dimension) = 0;
  virtual HRESULT EditLoftSectionDimension(RDxFeature& feature, LONG index, bool driving,
                                           double position, bool positionIsDistance, double size,
                                           bool sizeIsScale) = 0;
  virtual HRESULT RemoveLoftSectionDimension(RDxFeature& feature, LONG index) = 0;
};
