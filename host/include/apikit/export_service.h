#pragma once

#include "platform/com.h"

class RDxNode;

// Chooses what a component offers to the parts that are derived from it.
class IKxExportService {
 public:
  virtual ~IKxExportService() = default;

  virtual HRESULT SetExported(RDxNode& node, bool exported) = 0;
};
