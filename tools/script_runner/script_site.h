#pragma once

#include <optional>
#include <string>

#include "platform/com.h"
#include "tools/script_runner/com_object.h"

#include <activscp.h>

KX_DECLARE_INTERFACE(IActiveScript, IUnknown, "BB1A2AE1-A4F9-11CF-8F20-00805F2CD064");
KX_DECLARE_INTERFACE(IActiveScriptSite, IUnknown, "DB01A1E3-A42B-11CF-8F20-00805F2CD064");
KX_DECLARE_INTERFACE(IActiveScriptParse64, IUnknown, "C7EF7658-E1EE-480E-97EA-D52CB4D76D17");

/// An error that a script did not catch.
struct ScriptError {
  HRESULT code;
  std::wstring description = {};
  std::optional<ULONG> line = {};
  /// False for an error found while the script was compiled, before any of it ran.
  bool running = true;
};

/// What a script engine sees of the runner: it supplies `WScript` and is told of errors.
class ScriptSite : public ComObject<IActiveScriptSite> {
 public:
  static constexpr const wchar_t* kGlobalName = L"WScript";

  explicit ScriptSite(IDispatch* global) : global_(global) {}

  const std::optional<ScriptError>& Error() const { return error_; }
  bool Running() const { return running_; }
  /// What is reported from now on is an error of running the script.
  void StartRunning() { running_ = true; }

  HRESULT GetLCID(LCID* locale) override;
  HRESULT GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo** typeInfo) override;
  HRESULT OnScriptError(IActiveScriptError* error) override;

  HRESULT GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  HRESULT OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT OnStateChange(SCRIPTSTATE) override { return S_OK; }
  HRESULT OnEnterScript() override { return S_OK; }
  HRESULT OnLeaveScript() override { return S_OK; }

 private:
  CComPtr<IDispatch> global_;
  std::optional<ScriptError> error_;
  bool running_ = false;
};
