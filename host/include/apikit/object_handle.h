#pragma once

#include <any>
#include <utility>

#include "objstore/ref.h"

// What an automation object stands for: a model object, something that only describes one (a
// modeler entity, geometry seen through a sketch block), or both. Each is read by kind, so a
// client's object of another kind reads as null.
class KxObjectHandle {
 public:
  KxObjectHandle() = default;
  explicit KxObjectHandle(RSeIDed* node) : node_(node) {}

  template <class Description>
  KxObjectHandle(RSeIDed* node, Description detail) : node_(node), detail_(std::move(detail)) {}

  explicit operator bool() const { return Node() || detail_.has_value(); }

  RSeIDed* Node() const { return node_.GetTarget(); }

  // The model object when it is a `Kind`.
  template <class Kind>
  Kind* As() const {
    return KxMetaCast<Kind>(Node());
  }

  // The description when it is exactly a `Description`. It lives as long as the handle.
  template <class Description>
  const Description* Detail() const {
    return std::any_cast<Description>(&detail_);
  }

 private:
  RSeRef<RSeIDed> node_;
  std::any detail_;
};
