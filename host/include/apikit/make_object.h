#pragma once

#include <new>
#include <utility>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "platform/atl/com_ptr.h"
#include "platform/interface_id.h"

// Runs `body` and answers exhausted memory as COM does. The call is told too, so that it reports
// the exhaustion even where its member answers E_FAIL for this result.
template <class Body>
HRESULT KxCatchAllocation(Body&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    KxNoteExhaustion();
    return E_OUTOFMEMORY;
  }
}

// A new COM object with its first reference; null when memory is exhausted, which the call
// then reports.
template <class Class, class... Arguments>
CComPtr<Class> KxNew(Arguments&&... arguments) {
  try {
    return CComPtr<Class>(new Class(std::forward<Arguments>(arguments)...));
  } catch (const std::bad_alloc&) {
    KxNoteExhaustion();
    return {};
  }
}

// Hands `object` to a client as `iid`. A missing object is E_FAIL.
template <class Pointer>
HRESULT KxHandOut(const Pointer& object, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_FAIL);
  return object->QueryInterface(iid, result);
}

template <class Pointer, class Interface>
HRESULT KxHandOut(const Pointer& object, Interface** result) {
  return KxHandOut(object, IidOf<Interface>(), reinterpret_cast<void**>(result));
}

// Hands out an object that was got or made for this call. Only exhausted memory leaves it missing.
template <class Pointer>
HRESULT KxHandOutMade(const Pointer& object, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return object->QueryInterface(iid, result);
}

// Makes an object and hands it out as `iid`. Nothing is left of one that does not answer.
template <class Class, class... Arguments>
HRESULT KxCreateAs(REFIID iid, void** result, Arguments&&... arguments) {
  KX_CLEAR_OUT(result);
  const CComPtr<Class> object = KxNew<Class>(std::forward<Arguments>(arguments)...);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return object->QueryInterface(iid, result);
}

template <class Class, class Interface, class... Arguments>
HRESULT KxCreate(Interface** result, Arguments&&... arguments) {
  return KxCreateAs<Class>(IidOf<Interface>(), reinterpret_cast<void**>(result),
                           std::forward<Arguments>(arguments)...);
}

// The two arguments of a call that hands out an interface by id.
#define KX_IID_AND_OUT(result)                                                  \
  IidOf<std::remove_pointer_t<std::remove_reference_t<decltype(*(result))>>>(), \
      reinterpret_cast<void**>(result)
