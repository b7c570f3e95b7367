#pragma once

#include <array>
#include <functional>

#include "apikit/description.h"
#include "platform/atl/com_variant.h"

// Gives the handle by which an interface refers to the described enumeration or interface.
using ReferenceMaker = std::function<HRESULT(const void* described, HREFTYPE& reference)>;

// The FUNCDESC of a member, with all that it points to.
class FunctionDescription {
 public:
  FunctionDescription() = default;
  FunctionDescription(const FunctionDescription&) = delete;

  // A method of a dispinterface has no slot and returns nothing.
  HRESULT Describe(const KxMemberDescription& member, bool isDispatched,
                   const ReferenceMaker& makeReference);

  FUNCDESC* Get() { return &function_; }

 private:
  // The deepest type is a pointer to an array of pointers to an interface.
  static constexpr size_t kMaxTypeDepth = 4;

  struct Parameter {
    std::array<TYPEDESC, kMaxTypeDepth> types{};
    CComVariant defaultValue;
    PARAMDESCEX extension{};
  };

  static HRESULT DescribeType(const KxParameterDescription& parameter,
                              const ReferenceMaker& makeReference, Parameter& storage);
  static PARAMDESC DescribePassing(const KxParameterDescription& parameter, Parameter& storage);

  FUNCDESC function_{};
  std::array<ELEMDESC, kKxMaxParameters> elements_{};
  std::array<Parameter, kKxMaxParameters> parameters_;
};
