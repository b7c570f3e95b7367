/*
 * Wraps a callable of any type in two plain pointers, its address and a function instantiated for
 * that type, so that a transaction body passes through a non-template signature without
 * allocating.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/com.h"

// The body of a transaction: a borrowed function that answers an HRESULT, or nothing.
class RSeEdit {
 public:
  template <std::invocable Function>
  requires(!std::is_same_v<Function, RSeEdit>) RSeEdit(const Function& function)
      : function_(&function), call_(&Call<Function>) {}

  HRESULT operator()() const { return call_(function_); }

 private:
  template <class Function>
  static HRESULT Call(const void* address) {
    const Function& function = *static_cast<const Function*>(address);
    if constexpr (std::is_void_v<decltype(function())>) {
      function();
      return S_OK;
    } else {
      static_assert(std::is_same_v<decltype(function()), HRESULT>);
      return function();
    }
  }

  // Not owned: the callable must outlive each call made through this object.
  const void* function_;
  HRESULT (*call_)(const void*);
};
