#pragma once

#include "objstore/ref.h"

// The part of a database that holds the design model.
class RSeSegment {
 public:
  RSeIDed* GetRoot() const { return root_; }
  void SetRoot(RSeIDed* root) { root_ = root; }

  bool IsUnusable() const { return unusable_; }
  void SetUnusable(bool unusable) { unusable_ = unusable; }

 private:
  RSeRef<> root_;
  bool unusable_ = false;
};
