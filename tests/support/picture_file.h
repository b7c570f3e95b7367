#pragma once

#include <filesystem>
#include <fstream>

#include "platform/atl/com_bstr.h"

// A file to place as a picture; nothing reads what is in it.
class PictureFile {
 public:
  PictureFile() { std::ofstream(path_, std::ios::binary) << "not decoded"; }
  ~PictureFile() { std::filesystem::remove(path_); }

  CComBSTR Name() const { return CComBSTR(path_.wstring().c_str()); }

 private:
  const std::filesystem::path path_ = std::filesystem::absolute("sketch_picture.png");
};
