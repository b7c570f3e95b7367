/*
 * Pairs a reason text with an HRESULT, E_FAIL unless given, and a handled mark that starts unset.
 */
#pragma once

#include <stdexcept>

#include "platform/com.h"
#include "platform/export.h"

// What the host's libraries throw.
class KX_HOST_API UTxException : public std::runtime_error {
 public:
  explicit UTxException(const char* reason, HRESULT result = E_FAIL);
  ~UTxException() override;

  HRESULT GetResult() const { return result_; }
  bool IsHandled() const { return handled_; }
  // Marks this object only, so catch by reference: marking a copy leaves the original unhandled.
  void SetHandled() { handled_ = true; }

 private:
  HRESULT result_;
  bool handled_ = false;
};
