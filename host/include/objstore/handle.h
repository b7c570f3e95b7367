#pragma once

#include <cstdint>

#include "platform/export.h"

class RSeIDed;
class RSeIRef;

// Notes that a lookup found the object of `handle` missing, for a failure that follows to tell
// whether it is deleted or its document is closed.
KX_HOST_API void RSeNoteMissing(const RSeIRef& handle);
// Whether the last object that a lookup found missing within the running call is missing because
// its document is closed.
KX_HOST_API bool RSeMissingIsClosed();

// Names one stored object among all of the process, for good. Ids grow in order of creation.
using RSeObjID = std::uint64_t;

// What references point at. It outlives its object for as long as a reference holds it.
class RSeIRef {
 public:
  RSeIDed* GetTarget() const {
    if (!target_)
      RSeNoteMissing(*this);
    return target_;
  }
  RSeObjID ObjID() const { return id_; }
  // Its object's document is closed: the target is gone for good.
  bool IsClosed() const { return closed_; }

 private:
  friend class RSeDatabase;
  friend class RSeIDed;

  RSeIDed* target_ = nullptr;
  RSeObjID id_ = 0;
  bool closed_ = false;
};
