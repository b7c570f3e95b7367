#pragma once

#include "basekit/part_representation.h"

namespace KxPartRepID {

// Has the API work in another part representation for as long as it lives.
class PartRepIDSwitcher {
 public:
  explicit PartRepIDSwitcher(UTxPartRepID id) { UTxUtil::SetPartRepID(id); }
  PartRepIDSwitcher(const PartRepIDSwitcher&) = delete;
  PartRepIDSwitcher& operator=(const PartRepIDSwitcher&) = delete;
  ~PartRepIDSwitcher() { UTxUtil::SetPartRepID(former_); }

 private:
  const UTxPartRepID former_ = UTxUtil::GetPartRepID();
};

}  // namespace KxPartRepID
