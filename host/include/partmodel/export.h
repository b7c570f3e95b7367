#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

class RDxNode;

// Tells what a component offers to the parts that are derived from it. A service of its database.
class IFxExport {
 public:
  static constexpr UTxGUID kId = KxGuid("BAF04E69-0E97-49AF-8A0B-A1204EF052D8");

  virtual ~IFxExport() = default;

  virtual bool IsExported(const RDxNode& node) const = 0;
};
