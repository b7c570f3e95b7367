#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/lofted_flange.h"

// The kind of a lofted flange that is not of the flagged kind; each has a value of its own.
enum class MBxLoftedFlangeType { kZero, kOne, kTwo };

// The sheet of a lofted flange, led from one path to another; its group keeps it with the bend
// that gives its radius and unfold method. It keeps its inputs and shapes nothing.
class KX_HOST_API MBxLoftedFlange : public RDxFeature {
  RSE_OBJECT(MBxLoftedFlange, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("E058D501-DE22-4793-834B-F6CB6FBEE977");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Lofted Sheet", kLoftedFlangeFeatureObject};

  static constexpr RDxStateSlot<RDxPath> kProfileOne = {1};
  static constexpr RDxStateSlot<RDxPath> kProfileTwo = {2};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {5};
  // Set for the kind that has no value.
  static constexpr RDxStateSlot<bool> kTypeFlag = {6};
  static constexpr RDxStateSlot<MBxLoftedFlangeType> kType = {7};
  static constexpr RDxStateSlot<RDxReal> kLengthValue = {8};
  static constexpr RDxStateSlot<RDxReal> kAngleValue = {9};
  static constexpr RDxStateSlot<bool> kTypeOption = {10};

  MBxLoftedFlange() : RDxFeature(kTemplate) {}

  // Of a path that has lost all its curves.
  std::wstring WhyNothingIsMade() const override;
};
