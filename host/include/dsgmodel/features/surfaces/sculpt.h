#pragma once

#include <cstddef>
#include <vector>

#include "dsgmodel/feature.h"
#include "idl/features/surfaces/sculpt.h"

// One surface that limits a sculpt, and the side of it that counts: 0 both, 1 the first, 2 the
// second (PartFeatureExtentDirectionEnum 0x5203, 0x5201 and 0x5202).
class KX_HOST_API RDxFillDrainLimitEntity : public RDxNode {
  RSE_OBJECT(RDxFillDrainLimitEntity, RDxNode);

  RDxFillDrainLimitEntity(RDxNode* entity, int direction)
      : entity_(this, entity), direction_(this, direction) {}

  // A work plane or a sheet; null once it is gone.
  RDxNode* GetEntity() const { return entity_; }
  int GetDirection() const { return *direction_; }

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kFallSick;
  }

 private:
  RDxLink<RDxNode> entity_;
  RSeField<int> direction_;
};

// The surfaces that limit a sculpt, in order.
class KX_HOST_API RDxFillDrainLimitEntitySet : public RDxNode {
  RSE_OBJECT(RDxFillDrainLimitEntitySet, RDxNode);

  explicit RDxFillDrainLimitEntitySet(const std::vector<RDxFillDrainLimitEntity*>& limits) {
    for (RDxFillDrainLimitEntity* limit : limits) {
      AddDependency(limit);
    }
  }

  std::vector<RDxFillDrainLimitEntity*> GetLimits() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxFillDrainLimitEntity>(*this);
  }
};

// Shapes a body up to limiting surfaces. It keeps its inputs and shapes nothing.
struct RDxFillDrain {
  static constexpr UTxGUID g_guid = KxGuid("9B4D2E86-3A71-4C5F-8E0B-D6A1F7C3E259");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Sculpt", kSculptFeatureObject};

  static constexpr RDxStateSlot<RDxFillDrainLimitEntitySet> kLimits = {0};
  static constexpr RDxStateSlot<bool> kPrimaryFlag = {1};
  // False for a sculpt that takes material away.
  static constexpr RDxStateSlot<bool> kAddsMaterial = {3};
};
