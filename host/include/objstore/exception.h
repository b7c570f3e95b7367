#pragma once

#include "basekit/exception.h"
#include "platform/export.h"

// What the object store throws, as for a change made outside any transaction.
class KX_HOST_API RSeException : public UTxException {
 public:
  explicit RSeException(const char* reason);
  ~RSeException() override;
};
