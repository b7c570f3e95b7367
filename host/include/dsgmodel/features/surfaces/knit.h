#pragma once

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "idl/features/surfaces/knit.h"

// A body of several separate sheets, as a surface feature may put out. One alone can be knit.
class KX_HOST_API RDxMultiBody : public RDxBody {
  RSE_OBJECT(RDxMultiBody, RDxBody);

  using RDxBody::RDxBody;
};

// The features whose sheets a knit joins, in order.
class KX_HOST_API RDxKnitInputSet : public RDxNode {
  RSE_OBJECT(RDxKnitInputSet, RDxNode);

  explicit RDxKnitInputSet(const RDxNodes& features) { SetDependencies(features); }
  const RDxNodes& GetFeatures() const { return Dependencies(); }

 protected:
  // A knit whose input goes keeps the others, and falls sick.
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kFallSick;
  }
};

// Joins the sheets of other features. It keeps its inputs and shapes nothing.
struct RDxKnit {
  static constexpr UTxGUID g_guid = KxGuid("A3F1C9E2-5D47-4B8A-9C16-2E7B0D4F8A35");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Knit", kKnitFeatureObject};

  static constexpr RDxStateSlot<RDxKnitInputSet> kInputs = {1};
  // The widest gap that it closes, a length.
  static constexpr RDxStateSlot<RDxReal> kTolerance = {4};
  static constexpr RDxStateSlot<bool> kOption = {5};
};
