/*
 * Writes and reads whole files as bytes. A write goes to a draft beside the target and is renamed
 * over it only once the draft is complete and closed, so a failed write leaves the old content
 * alone. A read gives up on anything larger than the caller's limit.
 */
#include "basekit/whole_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "apikit/call_boundary.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

bool NamesAFile(const std::wstring& fileName) {
  return !fileName.empty() && fileName.find(L'\0') == std::wstring::npos;
}

// What a file's own name may not hold on the system that the product runs on, whichever this is.
bool HoldsRefusedCharacter(const fs::path& name) {
  constexpr std::wstring_view kRefused = L"<>:\"|?*";
  const std::wstring text = FromPath(name);
  return std::ranges::any_of(text, [&](wchar_t each) {
    return each < L' ' || kRefused.find(each) != std::wstring_view::npos;
  });
}

bool IsTaken(const fs::path& path) {
  std::error_code error;
  // Links are not followed, so even a link that leads nowhere counts as taken.
  return fs::exists(fs::symlink_status(path, error));
}

bool MayBeReplaced(const fs::path& path) {
  std::error_code error;
  // Opening for both reading and writing tests access without truncating the content.
  return fs::is_regular_file(path, error) && std::fstream(path, std::ios::in | std::ios::out);
}

}  // namespace

HRESULT KxWriteWholeFile(const std::wstring& fileName, const std::string& text) {
  if (!NamesAFile(fileName)) {
    return KxFailBecause(E_INVALIDARG, L"fileName is empty or holds a null");
  }
  const fs::path target = ToPath(fileName);
  if (HoldsRefusedCharacter(target.filename())) {
    return KxFailBecause(E_FAIL,
                         L"fileName holds a character that a file's name may not have "
                         L"(one of <>:\"|?* or a control character)");
  }
  if (IsTaken(target) && !MayBeReplaced(target)) {
    return KxFailBecause(E_FAIL, L"fileName names something that cannot be replaced");
  }
  fs::path draft = target;
  // For plan.txt the draft is plan.txt~, or plan.txt~~ if that is taken. It stays in the target's
  // folder, so the rename does not have to cross file systems.
  do {
    draft += "~";
  } while (IsTaken(draft));

  std::ofstream file(draft, std::ios::binary);
  if (!file) {
    return KxFailBecause(E_FAIL, L"fileName names a file that cannot be written");
  }
  file << text;
  // Closing flushes what is still buffered, so the stream has to be tested after this and not
  // before.
  file.close();

  std::error_code error;
  if (file) {
    fs::rename(draft, target, error);
  }
  if (file && !error) {
    return S_OK;
  }
  // Clears away the draft; the error it overwrites has already been judged.
  fs::remove(draft, error);
  return KxFailBecause(E_FAIL, L"fileName names a file that cannot be written");
}

bool KxReadWholeFile(const std::wstring& fileName, std::size_t limit, std::string& bytes) {
  bytes.clear();
  if (!NamesAFile(fileName)) {
    return false;
  }
  const fs::path path = ToPath(fileName);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    return false;
  }
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > limit) {
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  // Read no further than the limit, should the file grow meanwhile.
  std::istreambuf_iterator<char> next(file);
  for (; next != std::istreambuf_iterator<char>(); ++next) {
    // With a limit of 4, a file of 4 bytes passes and a fifth byte fails the read, leaving the
    // first 4 in bytes.
    if (bytes.size() == limit) {
      return false;
    }
    bytes.push_back(*next);
  }
  return !file.bad();
}
