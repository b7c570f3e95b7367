#pragma once

// Constant tables that describe the interfaces of the IDL files. The interface compiler writes
// them; late binding, the type library and the sweep read them.

#include <cstddef>
#include <cstdint>

#include "platform/com.h"
#include "platform/export.h"

inline constexpr size_t kKxMaxParameters = 32;

// A run of rows of a table. A plain aggregate, which compiles far faster than a span.
template <typename Row>
struct KxRows {
  const Row* first;
  size_t count;

  const Row* begin() const { return first; }
  const Row* end() const { return first + count; }
  const Row& operator[](size_t index) const { return first[index]; }
};

// One named value of an enumeration.
struct KxEnumeratorDescription {
  const wchar_t* name;
  LONG value;
};

// A set of named codes.
struct KxEnumerationDescription {
  const wchar_t* name;
  const wchar_t* help;
  KxRows<KxEnumeratorDescription> enumerators;
};

// What a member receives when a caller omits an argument.
struct KxDefault {
  // kMissing is the VARIANT for "not given", or the zero of any other type.
  enum class Kind : std::uint8_t { kRequired, kMissing, kNumber, kText };

  Kind kind;
  double number;
  const wchar_t* text;
};

enum class KxDirection : std::uint8_t { kIn, kInOut, kOut, kResult };

struct KxInterfaceDescription;

// A parameter of a member.
struct KxParameterDescription {
  const wchar_t* name;
  // Never VT_BYREF. An enumeration is VT_I4, an interface VT_DISPATCH or VT_UNKNOWN.
  VARTYPE type;
  bool byReference;
  KxDirection direction;
  // Null for IUnknown, IDispatch and interfaces that are only declared forward.
  const KxInterfaceDescription* declaredInterface;
  const KxEnumerationDescription* enumeration;
  KxDefault omitted;

  bool IsInput() const { return direction == KxDirection::kIn || direction == KxDirection::kInOut; }
  bool IsOptional() const { return omitted.kind != KxDefault::Kind::kRequired; }
};

enum class KxMemberKind : std::uint8_t { kMethod, kGet, kPut, kPutRef };

// A method, or one accessor of a property.
struct KxMemberDescription {
  const wchar_t* name;
  const wchar_t* help;
  KxMemberKind kind;
  std::uint16_t slot;
  DISPID dispid;
  KxRows<KxParameterDescription> parameters;
  // Null for a member of a dispinterface.
  HRESULT (*thunk)(void* instance, size_t slot, void* const* arguments);

  // Calls the member of an interface pointer; `arguments` holds the address of each argument.
  HRESULT Call(void* instance, void* const* arguments) const {
    return thunk(instance, slot, arguments);
  }

  bool IsWrite() const { return kind == KxMemberKind::kPut || kind == KxMemberKind::kPutRef; }

  bool HasResult() const {
    return parameters.count != 0 &&
           parameters[parameters.count - 1].direction == KxDirection::kResult;
  }

  // The parameters that a late-bound caller supplies: all but the result.
  KxRows<KxParameterDescription> Arguments() const {
    return {parameters.first, parameters.count - HasResult()};
  }
};

// An interface with its own members; the inherited ones are those of its base.
struct KxInterfaceDescription {
  const wchar_t* name;
  const wchar_t* help;
  IID iid;
  bool isDual;
  // Clients implement it, and it is called only through IDispatch::Invoke with each member's
  // DISPID: its members have no slot and no thunk.
  bool isDispinterface;
  // Null for IUnknown and IDispatch.
  const KxInterfaceDescription* base;
  KxRows<KxMemberDescription> members;
};

// All that a folder of IDL files defines.
struct KxLibraryDescription {
  KxRows<KxInterfaceDescription> interfaces;
  KxRows<KxEnumerationDescription> enumerations;
};

// The description of idl/.
KX_HOST_API const KxLibraryDescription& KxDescribeLibrary();
