#pragma once

#include <filesystem>
#include <string_view>

/// The file of the module (program or shared library) whose code calls this.
std::filesystem::path ThisModulePath();

/// A shared library. It stays loaded until the process ends, as its objects may outlive any owner.
class SharedLibrary {
 public:
  /// Loads NAME.dll or libNAME.so from the folder of the calling module.
  static SharedLibrary LoadSibling(std::wstring_view name);

  explicit operator bool() const { return handle_ != nullptr; }

  /// The exported function of that name, or null: `Find<decltype(DllCanUnloadNow)>("...")`.
  template <class Function>
  Function* Find(const char* name) const {
    return handle_ ? reinterpret_cast<Function*>(FindExport(name)) : nullptr;
  }

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}

  void* FindExport(const char* name) const;

  void* handle_;
};
