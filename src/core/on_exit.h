#pragma once

#include <utility>

// Runs an action when its scope ends, by a return or by an exception. A member that changes what
// an object keeps for the length of a call puts it back with one, since a call that the host
// leaves by an exception (memory exhausted) would skip a line written after the call.
template <class Action>
class KxOnExit {
 public:
  explicit KxOnExit(Action action) : action_(std::move(action)) {}
  KxOnExit(const KxOnExit&) = delete;
  KxOnExit& operator=(const KxOnExit&) = delete;
  ~KxOnExit() { action_(); }

 private:
  Action action_;
};
