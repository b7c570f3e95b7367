#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atl/com_variant.h"
#include "tools/script_runner/com_object.h"

/// What a member throws to give the script an error that says what went wrong.
struct ScriptFailure {
  HRESULT code;
  std::wstring description;
};

/// What a script passes to a member, from first to last.
using CallArguments = std::span<const CComVariant>;

/// A method or read-only property.
struct ScriptMember {
  std::wstring_view name;
  DISPID id;
  std::function<HRESULT(CallArguments arguments, CComVariant& result)> call;
};

/// An object that scripts call by name, made of a list of members.
class ScriptObject : public ComObject<IDispatch> {
 public:
  explicit ScriptObject(std::vector<ScriptMember> members) : members_(std::move(members)) {}

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override;

 private:
  std::vector<ScriptMember> members_;
};
