// Runs a .vbs or .js file on the system's script engine, and fails when the script does.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/text.h"
#include "tools/script_runner/script_site.h"
#include "tools/script_runner/wscript.h"

namespace {

constexpr int kUsageError = 2;

const wchar_t* EngineFor(const std::wstring& file) {
  const std::wstring extension = FoldCase(PathFindExtensionW(file.c_str()));
  if (extension == L".vbs") {
    return L"VBScript";
  }
  return extension == L".js" ? L"JScript" : nullptr;
}

/// The file is UTF-8, unless its byte-order mark says UTF-16.
std::optional<std::wstring> ReadSource(const std::wstring& file) {
  // Binary mode keeps the bytes as they are; text mode would change line ends, which breaks
  // UTF-16.
  std::ifstream stream(ToPath(file), std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  const std::string bytes(std::istreambuf_iterator<char>(stream), {});
  // A wchar_t has two bytes on Windows, so the division drops an odd last byte: 7 bytes give 3
  // units.
  const std::wstring text = bytes.starts_with("\xFF\xFE")
                                ? std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()),
                                               bytes.size() / sizeof(wchar_t))
                                : FromUtf8(bytes);
  return text.substr(text.starts_with(L'\uFEFF') ? 1 : 0);
}

std::wstring FullPath(const std::wstring& file) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(file.c_str(), path.size(), path.data(), nullptr);
  // When the buffer is too small, the call returns the size needed with the terminator; otherwise
  // it returns the length without it. A path of 300 characters gives 301 here, and the second call
  // then returns 300, which is below the new size.
  if (length >= path.size()) {
    path.resize(length);
    length = GetFullPathNameW(file.c_str(), path.size(), path.data(), nullptr);
  }
  if (length == 0 || length >= path.size()) {
    return file;
  }
  path.resize(length);
  return path;
}

HRESULT Execute(const wchar_t* engineName, const std::wstring& source, ScriptSite* site,
                ScriptEvents& events) {
  CLSID clsid{};
  CComPtr<IActiveScript> engine;
  if (SUCCEEDED(CLSIDFromProgID(engineName, &clsid))) {
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IidOf<IActiveScript>(),
                     reinterpret_cast<void**>(&engine));
  }
  const CComQIPtr<IActiveScriptParse64> parser(engine);
  // An engine that is not registered, cannot be created or lacks this parser interface ends here
  // alike, as the earlier results are not kept.
  if (!parser) {
    return REGDB_E_CLASSNOTREG;
  }

  // The chain keeps the order and stops at the first failure. The engine later resolves the added
  // name through the site's GetItemInfo.
  const bool initialised =
      SUCCEEDED(parser->InitNew()) && SUCCEEDED(engine->SetScriptSite(site)) &&
      SUCCEEDED(engine->AddNamedItem(ScriptSite::kGlobalName, SCRIPTITEM_ISVISIBLE));
  events.SetEngine(engine);
  // Text parsed before the engine starts is compiled at once and run when it starts, so an
  // error reported until then is one of compiling.
  HRESULT result = initialised
                       ? parser->ParseScriptText(source.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                                 SCRIPTTEXT_ISVISIBLE, nullptr, nullptr)
                       : E_UNEXPECTED;
  // An error counts whether the result or the site holds it. StartRunning comes first because the
  // script's global code runs inside SetScriptState, and OnScriptError copies the flag into the
  // error.
  if (SUCCEEDED(result) && !site->Error()) {
    site->StartRunning();
    result = engine->SetScriptState(SCRIPTSTATE_STARTED);
  }
  // The sinks call into the engine, so they leave before it closes.
  events.DisconnectAll();
  engine->Close();
  return result;
}

std::wstring SystemMessage(HRESULT code) {
  wchar_t text[MAX_PATH] = {};
  // No arguments are passed for inserts such as %1, so they are left as they stand. If there is no
  // message, the zeroed buffer stays empty and the fallback is used.
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                 std::size(text), nullptr);
  return *text ? text : L"Unknown error";
}

void Report(const std::wstring& file, const ScriptError& error) {
  const std::wstring place = error.line ? file + L':' + std::to_wstring(*error.line) : file;
  std::wstring text = error.description;
  if (!error.running) {
    text = text.empty() ? L"The script does not compile" : L"The script does not compile: " + text;
  } else if (text.empty()) {
    text = SystemMessage(error.code);
  }
  std::fprintf(stderr, "%s: %s (0x%08X)\n", ToUtf8(place).c_str(), ToUtf8(Trim(text)).c_str(),
               static_cast<unsigned>(error.code));
}

int Refuse(const std::wstring& reason) {
  std::fprintf(stderr, "%s\n", ToUtf8(reason).c_str());
  return kUsageError;
}

int Run(const std::wstring& file, const std::vector<std::wstring>& arguments) {
  const std::optional<std::wstring> source = ReadSource(file);
  if (!source) {
    return Refuse(file + L": no such file");
  }
  const wchar_t* engineName = EngineFor(file);
  if (!engineName) {
    return Refuse(file + L": not a .vbs or .js file");
  }

  // Declared before the site, so that it is destroyed after it: the WScript object holds a
  // reference to it.
  ScriptEvents events;
  const auto site = MakeObject<ScriptSite>(MakeWScript(FullPath(file), arguments, events));
  const HRESULT result = Execute(engineName, *source, site, events);
  if (SUCCEEDED(result) && !site->Error()) {
    return EXIT_SUCCESS;
  }
  // Where the site recorded nothing, the failure came from the engine calls, and the error is
  // built from their result without a description or line.
  Report(file, site->Error().value_or(ScriptError{result, {}, {}, site->Running()}));
  return EXIT_FAILURE;
}

}  // namespace

int wmain(int count, wchar_t** words) {
  // The output is read on Linux, where a line ends without a carriage return.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (count < 2) {
    return Refuse(L"usage: script_runner SCRIPT [ARG...]");
  }

  CoInitialize(nullptr);
  const int exitCode = Run(words[1], {words + 2, words + count});
  // Run has released its COM pointers by now. A script that calls Quit ends the process without
  // coming back here.
  CoUninitialize();
  return exitCode;
}
