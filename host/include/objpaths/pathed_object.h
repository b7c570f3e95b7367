#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "objpaths/object.h"
#include "objpaths/path.h"

// An object with the occurrences through which it is seen:
//   FBxPathedObject(RDxFBxObject(node), path)
class FBxPathedObject {
 public:
  FBxPathedObject() = default;

  template <std::derived_from<FBxObject> Kind>
  explicit FBxPathedObject(Kind object, FBxPath path = {})
      : object_(std::make_shared<Kind>(std::move(object))), path_(std::move(path)) {}

  bool IsNull() const { return !object_; }
  const FBxObject* Object() const { return object_.get(); }
  const FBxPath& Path() const { return path_; }

  // The object as one kind of FBxObject, or null.
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(Object());
  }

  // Each is null for a null pathed object, too.
  RSeIDed* StoredObject() const { return object_ ? object_->StoredObject() : nullptr; }
  RSeDatabase* Database() const { return object_ ? object_->Database() : nullptr; }

  // The same object at the end of another path.
  FBxPathedObject SeenThrough(FBxPath path) const {
    FBxPathedObject seen = *this;
    seen.path_ = std::move(path);
    return seen;
  }

 private:
  std::shared_ptr<const FBxObject> object_;
  FBxPath path_;
};
