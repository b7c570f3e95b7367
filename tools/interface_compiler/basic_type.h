#pragma once

#include <string_view>

// A type that IDL knows without a declaration.
struct BasicType {
  std::string_view idl_name;
  std::string_view cpp_name;
  std::string_view variant_type;
  // The type in which a thunk passes it; types that are passed alike share their thunks.
  std::string_view passed_as;
  bool is_object = false;
};

inline constexpr std::string_view kPassedAsPointer = "void*";

const BasicType* FindBasicType(std::string_view idl_name);
