/*
 * Builds the WScript object from a list of ScriptMember entries, each a name, a number and a
 * function. A script's call reaches the function through ScriptObject::Invoke, which hands it the
 * arguments in order. The argument texts are copied into the functions that use them, while the
 * ScriptEvents object is held by reference and must outlive the WScript object.
 */
#include "tools/script_runner/wscript.h"

#include <cstdlib>
#include <iostream>

#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "tools/script_runner/script_object.h"

namespace {

using Texts = std::vector<std::wstring>;

// Numbers start at 1, as 0 is DISPID_VALUE, the default member, and DISPID_NEWENUM is negative.
enum MemberId : DISPID {
  kEcho = 1,
  kQuit,
  kArguments,
  kCount,
  kLength,
  kConnectObject,
  kScriptFullName,
  kScriptName,
};

/// What `For Each` walks the script's arguments with.
class TextEnumerator : public ComObject<IEnumVARIANT> {
 public:
  explicit TextEnumerator(Texts texts, std::size_t position = 0)
      : texts_(std::move(texts)), position_(position) {}

  HRESULT Next(ULONG count, VARIANT* values, ULONG* fetched) override {
    ULONG taken = 0;
    while (taken < count && position_ < texts_.size()) {
      // Each text moves out as a BSTR that the caller must free.
      CComVariant(texts_[position_++]).Detach(&values[taken++]);
    }
    if (fetched) {
      *fetched = taken;
    }
    // Asked for 5 with 3 texts left, it gives 3 and S_FALSE, which ends a loop.
    return taken == count ? S_OK : S_FALSE;
  }

  HRESULT Skip(ULONG count) override {
    position_ += count;
    return position_ <= texts_.size() ? S_OK : S_FALSE;
  }

  HRESULT Reset() override {
    position_ = 0;
    return S_OK;
  }

  HRESULT Clone(IEnumVARIANT** copy) override {
    return MakeObject<TextEnumerator>(texts_, position_).CopyTo(copy);
  }

 private:
  Texts texts_;
  std::size_t position_;
};

HRESULT ReadInteger(CallArguments arguments, LONG& integer) {
  if (arguments.size() != 1) {
    return DISP_E_BADPARAMCOUNT;
  }
  CComVariant value;
  // The conversion also takes a numeric text such as "2". The integer is set even on failure, so
  // callers test the result before using it.
  const HRESULT result = value.ChangeType(VT_I4, &arguments.front());
  integer = value.lVal;
  return result;
}

HRESULT GetItem(const Texts& texts, CallArguments arguments, CComVariant& item) {
  LONG index = 0;
  if (const HRESULT result = ReadInteger(arguments, index); FAILED(result)) {
    return result;
  }
  if (index < 0 || index >= std::ssize(texts)) {
    return DISP_E_BADINDEX;
  }
  item = texts[index];
  return S_OK;
}

CComPtr<IDispatch> MakeCollection(const Texts& texts) {
  // Each function has its own copy of the texts, so the collection can outlive the object it came
  // from.
  const auto count = [texts](CallArguments, CComVariant& result) {
    result = static_cast<LONG>(texts.size());
    return S_OK;
  };
  const auto enumerate = [texts](CallArguments, CComVariant& result) {
    result = MakeObject<TextEnumerator>(texts);
    return S_OK;
  };
  // Item has DISPID_VALUE, so a script can write args(0) for args.Item(0); For Each asks for
  // DISPID_NEWENUM.
  return MakeObject<ScriptObject>(std::vector<ScriptMember>{
      {L"Item", DISPID_VALUE, std::bind_front(GetItem, texts)},
      {L"Count", kCount, count},
      {L"Length", kLength, count},
      {L"_NewEnum", DISPID_NEWENUM, enumerate},
  });
}

/// `WScript.Arguments(0)` reaches us as one call, not as two.
HRESULT GetArguments(const Texts& texts, CallArguments arguments, CComVariant& result) {
  if (!arguments.empty()) {
    return GetItem(texts, arguments, result);
  }
  result = MakeCollection(texts);
  return S_OK;
}

HRESULT ConvertToText(CComVariant& value) {
  // Follows a reference to a script variable, leaving a plain value.
  if (const HRESULT result = value.CopyIndirect(&value); FAILED(result)) {
    return result;
  }
  // Null has no conversion to a BSTR and would fail below.
  if (value.vt == VT_NULL) {
    value = L"null";
  }
  return value.ChangeType(VT_BSTR);
}

HRESULT Echo(CallArguments arguments, CComVariant&) {
  std::string line;
  const char* separator = "";
  for (CComVariant value : arguments) {
    if (const HRESULT result = ConvertToText(value); FAILED(result)) {
      return result;
    }
    // The separator is empty once and a space from then on, so Echo 1, 2 prints "1 2".
    line += std::exchange(separator, " ") + ToUtf8(BstrView(value.bstrVal));
  }
  std::cout << line << std::endl;
  return S_OK;
}

HRESULT Quit(CallArguments arguments, CComVariant&) {
  LONG exitCode = EXIT_SUCCESS;
  // An argument that is no integer gives the script an error, and the process goes on.
  if (const HRESULT result = arguments.empty() ? S_OK : ReadInteger(arguments, exitCode);
      FAILED(result)) {
    return result;
  }
  // A failure would not stop a script that ignores errors, and Wine cannot interrupt one.
  std::exit(exitCode);
}

/// A read-only property that holds `text`.
ScriptMember TextProperty(std::wstring_view name, DISPID id, std::wstring text) {
  return {name, id, [text = std::move(text)](CallArguments arguments, CComVariant& result) {
            if (!arguments.empty()) {
              return DISP_E_BADPARAMCOUNT;
            }
            result = text.c_str();
            return S_OK;
          }};
}

/// `WScript.ConnectObject object, prefix`: the script's `prefix & name` hears each event.
HRESULT ConnectObject(ScriptEvents& events, CallArguments arguments, CComVariant&) {
  if (arguments.size() != 2) {
    return DISP_E_BADPARAMCOUNT;
  }
  // A ScriptFailure thrown here passes through to Invoke, which reports it to the script.
  events.Connect(arguments[0], arguments[1]);
  return S_OK;
}

}  // namespace

CComPtr<IDispatch> MakeWScript(const std::wstring& scriptPath, const Texts& scriptArguments,
                               ScriptEvents& events) {
  return MakeObject<ScriptObject>(std::vector<ScriptMember>{
      TextProperty(L"ScriptFullName", kScriptFullName, scriptPath),
      TextProperty(L"ScriptName", kScriptName, PathFindFileNameW(scriptPath.c_str())),
      {L"Echo", kEcho, Echo},
      {L"Quit", kQuit, Quit},
      {L"Arguments", kArguments, std::bind_front(GetArguments, scriptArguments)},
      {L"ConnectObject", kConnectObject, std::bind_front(ConnectObject, std::ref(events))},
  });
}
