#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/com.h"

/// Reads a GUID written as "FD83D100-12D6-11D3-8B79-0060B0F159EF", in either case.
template <class Char>
constexpr std::optional<GUID> ParseGuid(std::basic_string_view<Char> text) {
  constexpr std::string_view kForm = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
  constexpr std::string_view kDigits = "0123456789ABCDEF0123456789abcdef";
  constexpr int kBase = 16;
  if (text.size() != kForm.size()) {
    return std::nullopt;
  }

  bool valid = true;
  std::size_t position = 0;
  const auto read = [&]<class Field>(Field& field) {
    if (kForm[position] == '-') {
      valid &= text[position++] == '-';
    }
    for (std::size_t count = 0; count < 2 * sizeof(Field); ++count) {
      const auto digit = std::find(kDigits.begin(), kDigits.end(), text[position++]);
      valid &= digit != kDigits.end();
      field = static_cast<Field>(field * kBase + (digit - kDigits.begin()) % kBase);
    }
  };

  GUID guid{};
  read(guid.Data1);
  read(guid.Data2);
  read(guid.Data3);
  for (unsigned char& byte : guid.Data4) {
    read(byte);
  }
  return valid ? std::optional(guid) : std::nullopt;
}

/// A GUID literal. One that is malformed does not compile.
consteval GUID KxGuid(std::string_view text) {
  return ParseGuid(text).value();
}

/// An interface's id (`kIid`) and the interface it derives from (`Base`; void for IUnknown).
template <class Interface>
struct KxInterfaceTraits;

/// Gives an interface, which may be an instance of a template, its traits. Use it at global scope.
#define KX_IDENTIFY_INTERFACE(Name, BaseName, guid) \
  template <>                                       \
  struct KxInterfaceTraits<Name> {                  \
    static constexpr IID kIid = KxGuid(guid);       \
    using Base = BaseName;                          \
  }

/// Declares an interface and its traits. Use it at global scope.
#define KX_DECLARE_INTERFACE(Name, BaseName, guid) \
  struct Name;                                     \
  KX_IDENTIFY_INTERFACE(Name, BaseName, guid)

template <class Interface>
constexpr const IID& IidOf() {
  return KxInterfaceTraits<Interface>::kIid;
}

KX_DECLARE_INTERFACE(IUnknown, void, "00000000-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(IClassFactory, IUnknown, "00000001-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(IEnumUnknown, IUnknown, "00000100-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(IDispatch, IUnknown, "00020400-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(ITypeInfo, IUnknown, "00020401-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(IEnumVARIANT, IUnknown, "00020404-0000-0000-C000-000000000046");
KX_DECLARE_INTERFACE(IErrorInfo, IUnknown, "1CF2B120-547D-101B-8E65-08002B2BD119");
KX_DECLARE_INTERFACE(ICreateErrorInfo, IUnknown, "22F03340-547D-101B-8E65-08002B2BD119");
KX_DECLARE_INTERFACE(ISupportErrorInfo, IUnknown, "DF0B3D60-548F-101B-8E65-08002B2BD119");
KX_DECLARE_INTERFACE(IConnectionPointContainer, IUnknown, "B196B284-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IEnumConnectionPoints, IUnknown, "B196B285-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IConnectionPoint, IUnknown, "B196B286-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IEnumConnections, IUnknown, "B196B287-BAB4-101A-B69C-00AA00341D07");
