#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

class RDxPart;

// Names the part that a part document is about; its database may hold secondary ones.
class IFxPart {
 public:
  static constexpr UTxGUID kId = KxGuid("92D6B3F0-47AC-4E15-8B29-C6E05F71A3D8");

  explicit IFxPart(RDxPart& part) : part_(part) {}

  RDxPart* GetPart() const { return &part_; }

 private:
  RDxPart& part_;
};
