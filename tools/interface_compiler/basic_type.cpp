/*
 * Maps the IDL name of a built-in type to its C++ name, its VARIANT type and the type in which a
 * thunk passes it, by a linear search of a constant table.
 */
#include "basic_type.h"

#include <algorithm>

namespace {

constexpr BasicType kBasicTypes[] = {
    {"long", "LONG", "VT_I4", "LONG"},
    {"unsigned long", "ULONG", "VT_UI4", "ULONG"},
    {"short", "SHORT", "VT_I2", "SHORT"},
    {"unsigned char", "BYTE", "VT_UI1", "BYTE"},
    {"hyper", "LONGLONG", "VT_I8", "LONGLONG"},
    {"float", "float", "VT_R4", "float"},
    {"double", "double", "VT_R8", "double"},
    {"DATE", "DATE", "VT_DATE", "double"},
    {"VARIANT_BOOL", "VARIANT_BOOL", "VT_BOOL", "SHORT"},
    {"BSTR", "BSTR", "VT_BSTR", kPassedAsPointer},
    {"VARIANT", "VARIANT", "VT_VARIANT", "VARIANT"},
    {"IUnknown", "IUnknown", "VT_UNKNOWN", kPassedAsPointer, true},
    {"IDispatch", "IDispatch", "VT_DISPATCH", kPassedAsPointer, true},
};

}  // namespace

// The match is exact, case included, and an unknown name gives null. The result points into the
// static table, so the caller must not free it.
const BasicType* FindBasicType(std::string_view idl_name) {
  const auto* found = std::ranges::find(kBasicTypes, idl_name, &BasicType::idl_name);
  return found == std::end(kBasicTypes) ? nullptr : found;
}
