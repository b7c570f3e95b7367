/*
 * Answers the engine's questions about locale and names, and records the script error it reports,
 * which Execute and Run read afterwards.
 */
#include "tools/script_runner/script_site.h"

#include "platform/atl/com_bstr.h"
#include "platform/text.h"

HRESULT ScriptSite::GetLCID(LCID* locale) {
  // A script prints the same on every machine.
  *locale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  return S_OK;
}

HRESULT ScriptSite::GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo**) {
  // Only the object itself is supplied, so a request that includes type information fails.
  if (!EqualsIgnoringCase(name, kGlobalName) || wanted != SCRIPTINFO_IUNKNOWN) {
    return TYPE_E_ELEMENTNOTFOUND;
  }
  return global_.CopyTo(item);
}

HRESULT ScriptSite::OnScriptError(IActiveScriptError* error) {
  EXCEPINFO exception{};
  error->GetExceptionInfo(&exception);
  // These take over the strings of the EXCEPINFO and free them.
  CComBSTR source, description, helpFile;
  source.Attach(exception.bstrSource);
  description.Attach(exception.bstrDescription);
  helpFile.Attach(exception.bstrHelpFile);
  error_ = {exception.scode, std::wstring(description.View()), {}, running_};

  DWORD context = 0;
  ULONG linesBefore = 0;
  LONG column = 0;
  if (SUCCEEDED(error->GetSourcePosition(&context, &linesBefore, &column))) {
    // The engine counts lines from 0.
    error_->line = linesBefore + 1;
  }
  return S_OK;
}
