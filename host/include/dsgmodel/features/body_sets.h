#pragma once

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"

// The bodies that an operation takes, in order. A body that is deleted leaves the list.
class KX_HOST_API RDxBodyStateSet : public RDxNode {
  RSE_OBJECT(RDxBodyStateSet, RDxNode);

  explicit RDxBodyStateSet(const RDxBodies& bodies = {});

  RDxBodies GetBodies() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};
