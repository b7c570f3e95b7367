#pragma once

#include <cstdint>

class RSeIDed;

// Names one stored object among all of the process, for good. Ids grow in order of creation.
using RSeObjID = std::uint64_t;

// What references point at. It outlives its object for as long as a reference holds it.
class RSeIRef {
 public:
  RSeIDed* GetTarget() const { return target_; }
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
