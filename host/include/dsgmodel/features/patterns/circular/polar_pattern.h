#pragma once

#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/pattern_codes.h"

// Copies that turn about an axis: a full turn in equal steps of 360 degrees over the count, a
// smaller angle A in steps of A over one less than the count, or, placed incrementally, in steps
// of A. The step turns X towards Y for an axis along Z; the axis direction reverses it, and a
// mid-plane pattern is centred on the seed, which stays the first occurrence.
class KX_HOST_API RDxPolarPattern : public RDxPattern {
  RSE_OBJECT(RDxPolarPattern, RDxPattern);

  // The work axis, sketch line, edge or face that the copies turn about, as the model keeps it.
  static constexpr RDxStateSlot<RDxNode> kAxis = {16};
  static constexpr RDxStateSlot<RDxReal> kCount = {17};
  static constexpr RDxStateSlot<RDxReal> kAngle = {18};
  // Whether the copies turn against the axis's own direction.
  static constexpr RDxStateSlot<bool> kFlip = {19};
  static constexpr RDxStateSlot<bool> kMidPlane = {20};
  static constexpr RDxStateSlot<bool> kUsePointEntity = {21};
  static constexpr RDxStateSlot<RDxNode> kPointEntity = {22};
  static constexpr RDxStateSlot<RDxPatternIrregularSpacing> kIrregularSpacing = {23};

  RDxPolarPattern();

  RDxReal* GetAngle() const { return GetState(kAngle); }
  RDxReal* GetCount() const { return GetState(kCount); }
  std::optional<bool> GetFlip() const { return GetValue(kFlip); }
  bool IsMidPlane() const { return GetValue(kMidPlane).value_or(false); }
  bool UsesPointEntity() const { return GetValue(kUsePointEntity).value_or(false); }
  // The line that the copies turn about: a line of the model such as a work axis, a sketch line, a
  // straight edge or the axis of a round face; nothing for an axis that this modeler cannot place.
  std::optional<ZmGeLine3d> GetAxisLine() const;

  std::size_t GetOccurrenceCount() const override;
  std::optional<ZmGeMatrix3d> GetOccurrenceTransform(std::size_t occurrence) const override;
  RDxPatternIrregularSpacing* GetIrregularSpacing(int direction) const override;
  // The angle in radians that one occurrence turns beyond the one before it.
  std::optional<double> GetStep() const;
};

// The kind of feature that makes an RDxPolarPattern.
struct RDxPolarArray {
  static constexpr UTxGUID g_guid = KxGuid("C3A1E6F0-5B7D-4C29-9E84-1F6B2D0A7C35");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Circular Pattern",
                                            kCircularPatternFeatureObject};
};
