#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/atl/com_variant.h"

// An argument, with the words by which a failure names it.
struct Value {
  // In place of the pointer that a by-reference parameter expects.
  static Value NullPointer() { return {}; }

  Value(std::string text, CComVariant variant)
      : label(std::move(text)), content(std::make_shared<CComVariant>(std::move(variant))) {}

  IUnknown* Object() const {
    const bool isObject = content && (content->vt == VT_DISPATCH || content->vt == VT_UNKNOWN);
    return isObject ? content->punkVal : nullptr;
  }

  std::string label = "null pointer";
  // Shared, because some contents are huge and others too malformed to be copied.
  std::shared_ptr<CComVariant> content;

 private:
  Value() = default;
};

using Values = std::vector<Value>;

inline void Append(Values& values, const Values& more) {
  values.insert(values.end(), more.begin(), more.end());
}
