#pragma once

// Short ways to call a member through its interface. Arguments are converted as a reader expects
// (text to BSTR, anything to VARIANT, bool to VARIANT_BOOL), and the last one, if it is left out,
// receives the result.
//
//   EXPECT_EQ(Get(plane, &WorkPlane::get_Name), L"Lid");
//   auto second = Get(planes, &WorkPlanes::get_Item, 2);
//   EXPECT_HR(Try(planes, &WorkPlanes::get_Item, L"None"), E_INVALIDARG);
//   ASSERT_OK(Try(plane, &WorkPlane::put_Name, L"Lid"));

#include <concepts>
#include <string>
#include <tuple>
#include <utility>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"
#include "support/results.h"

// The object as another of its interfaces; null when it has no such one.
template <class Interface, class Pointer>
CComPtr<Interface> As(const Pointer& object) {
  return CComQIPtr<Interface>(object);
}

// Whether both are one COM object, and not null.
template <class First, class Second>
bool IsSameObject(const First& first, const Second& second) {
  return first && As<IUnknown>(first).p == As<IUnknown>(second).p;
}

namespace calls {

template <class Parameter, class Argument>
decltype(auto) Convert(Argument&& argument) {
  using Plain = std::remove_cvref_t<Argument>;
  if constexpr (std::same_as<Parameter, BSTR> && std::same_as<Plain, std::wstring>)
    return CComBSTR(argument.c_str());
  else if constexpr (std::same_as<Parameter, BSTR>)
    return CComBSTR(argument);
  else if constexpr (std::same_as<Parameter, VARIANT>)
    return CComVariant(argument);
  else if constexpr (std::same_as<Parameter, VARIANT_BOOL> && std::same_as<Plain, bool>)
    return VARIANT_BOOL(argument ? VARIANT_TRUE : VARIANT_FALSE);
  else
    return std::forward<Argument>(argument);
}

// Receives an out argument, and gives it in the form that is easiest to compare.
template <class Value>
struct Out {
  Value value{};
  Value Take() { return value; }
};

template <std::derived_from<IUnknown> Interface>
struct Out<Interface*> {
  CComPtr<Interface> value;
  CComPtr<Interface> Take() { return value; }
};

template <>
struct Out<BSTR> {
  CComBSTR value;
  std::wstring Take() { return std::wstring(value.View()); }
};

template <>
struct Out<VARIANT> {
  CComVariant value;
  CComVariant Take() { return value; }
};

template <>
struct Out<VARIANT_BOOL> {
  VARIANT_BOOL value = VARIANT_FALSE;
  bool Take() { return value != VARIANT_FALSE; }
};

template <class... Parameters>
using LastOut = Out<std::remove_pointer_t<
    std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>>;

template <class Pointer, class Interface, class... Parameters, class... Arguments>
HRESULT Call(const Pointer& object, HRESULT (Interface::*member)(Parameters...),
             Arguments&&... arguments) {
  const CComPtr<Interface> target = As<Interface>(object);
  if (!target) {
    ADD_FAILURE() << "the object is null, or lacks the member's interface";
    return E_POINTER;
  }
  return (target.p->*member)(Convert<Parameters>(std::forward<Arguments>(arguments))...);
}

}  // namespace calls

// What the member answers.
template <class Pointer, class Interface, class... Parameters, class... Arguments>
HRESULT Try(const Pointer& object, HRESULT (Interface::*member)(Parameters...),
            Arguments&&... arguments) {
  if constexpr (sizeof...(Arguments) == sizeof...(Parameters)) {
    return calls::Call(object, member, std::forward<Arguments>(arguments)...);
  } else {
    calls::LastOut<Parameters...> out;
    return calls::Call(object, member, std::forward<Arguments>(arguments)..., &out.value);
  }
}

// The member's result. The test fails unless it answers S_OK.
template <class Pointer, class Interface, class... Parameters, class... Arguments>
auto Get(const Pointer& object, HRESULT (Interface::*member)(Parameters...),
         Arguments&&... arguments) {
  calls::LastOut<Parameters...> out;
  EXPECT_OK(calls::Call(object, member, std::forward<Arguments>(arguments)..., &out.value))
      << "in a member of " << testing::internal::GetTypeName<Interface>();
  return out.Take();
}

// The result of a member that ends in an interface id and an out pointer.
template <class Result, class Pointer, class Interface, class... Parameters, class... Arguments>
CComPtr<Result> GetAs(const Pointer& object, HRESULT (Interface::*member)(Parameters...),
                      Arguments&&... arguments) {
  CComPtr<Result> result;
  EXPECT_OK(calls::Call(object, member, std::forward<Arguments>(arguments)..., IidOf<Result>(),
                        reinterpret_cast<void**>(&result)));
  return result;
}

// What such a member answers.
template <class Result, class Pointer, class Interface, class... Parameters, class... Arguments>
HRESULT TryAs(const Pointer& object, HRESULT (Interface::*member)(Parameters...),
              Arguments&&... arguments) {
  CComPtr<Result> result;
  return calls::Call(object, member, std::forward<Arguments>(arguments)..., IidOf<Result>(),
                     reinterpret_cast<void**>(&result));
}
