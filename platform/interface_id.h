#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/com.h"

/// The GUID written as "FD83D100-12D6-11D3-8B79-0060B0F159EF". Any other form does not compile.
consteval GUID KxGuid(std::string_view text) {
  constexpr std::string_view kForm = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
  if (text.size() != kForm.size()) {
    throw std::invalid_argument("a GUID has 36 characters");
  }

  std::size_t position = 0;
  const auto read = [&]<class Field>(Field& field) {
    if (kForm[position] == '-' && text[position++] != '-') {
      throw std::invalid_argument("a hyphen is missing");
    }
    for (std::size_t count = 0; count < 2 * sizeof(Field); ++count) {
      const std::size_t digit =
          std::string_view("0123456789ABCDEF0123456789abcdef").find(text[position++]);
      if (digit == std::string_view::npos) {
        throw std::invalid_argument("not a hexadecimal digit");
      }
      field = static_cast<Field>(field * 16 + digit % 16);
    }
  };

  GUID guid{};
  read(guid.Data1);
  read(guid.Data2);
  read(guid.Data3);
  for (unsigned char& byte : guid.Data4) {
    read(byte);
  }
  return guid;
}

/// An interface's id (`kIid`) and the interface it derives from (`Base`; void for IUnknown).
template <class Interface>
struct KxInterfaceTraits;

/// Declares an interface and its traits. Use it at global scope.
#define KX_DECLARE_INTERFACE(Name, BaseName, guid) \
  struct Name;                                     \
  template <>                                      \
  struct KxInterfaceTraits<Name> {                 \
    static constexpr IID kIid = KxGuid(guid);      \
    using Base = BaseName;                         \
  }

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
KX_DECLARE_INTERFACE(IConnectionPointContainer, IUnknown, "B196B284-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IEnumConnectionPoints, IUnknown, "B196B285-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IConnectionPoint, IUnknown, "B196B286-BAB4-101A-B69C-00AA00341D07");
KX_DECLARE_INTERFACE(IEnumConnections, IUnknown, "B196B287-BAB4-101A-B69C-00AA00341D07");
