/*
 * Keeps workbooks in memory as sparse tables of cell text, held in one process-wide map under the
 * case-folded file name. Open adds an empty workbook where the name is new, while Find only looks.
 * Both hand out access to the map's own entries, which stays valid as others are added but ends at
 * CloseAll.
 */
#include "paramcore/parameters/workbook.h"

#include "platform/text.h"

namespace {

constexpr int kLetters = 26;
constexpr std::size_t kMostColumnLetters = 3;
constexpr std::size_t kMostRowDigits = 7;

std::map<std::wstring, RDxWorkbook>& Workbooks() {
  static std::map<std::wstring, RDxWorkbook> workbooks;
  return workbooks;
}

}  // namespace

std::optional<RDxCellAddress> RDxCellAddress::Parse(std::wstring_view text) {
  const std::wstring folded = FoldCase(text);
  const std::size_t letters = folded.find_first_not_of(L"abcdefghijklmnopqrstuvwxyz");
  // Empty text and text of letters alone both give npos here, which exceeds the limit, so the
  // digits below are never empty and front() has a character to read.
  if (letters == 0 || letters > kMostColumnLetters) {
    return std::nullopt;
  }
  const std::wstring digits = folded.substr(letters);
  // Refusing a leading zero also rules out row 0, and seven digits at most keep std::stoi within
  // an int.
  if (digits.size() > kMostRowDigits || digits.front() == L'0' ||
      digits.find_first_not_of(L"0123456789") != std::wstring::npos) {
    return std::nullopt;
  }
  int column = 0;
  for (const wchar_t letter : folded.substr(0, letters)) {
    // Letters count from 1 in base 26, with no zero digit. For "AB12", a gives 1, then b gives 1 *
    // 26 + 2 = 28; the result is row 11, column 27, both from zero.
    column = column * kLetters + (letter - L'a' + 1);
  }
  return RDxCellAddress{std::stoi(digits) - 1, column - 1};
}

const RDxWorkbook* RDxWorkbook::Find(const std::wstring& fileName) {
  const auto found = Workbooks().find(FoldCase(fileName));
  return found == Workbooks().end() ? nullptr : &found->second;
}

RDxWorkbook& RDxWorkbook::Open(const std::wstring& fileName) {
  return Workbooks()[FoldCase(fileName)];
}

void RDxWorkbook::CloseAll() {
  Workbooks().clear();
}

std::wstring RDxWorkbook::GetCell(RDxCellAddress address) const {
  const auto found = cells_.find(address);
  // A cell never set reads the same as one set to empty text.
  return found == cells_.end() ? std::wstring() : found->second;
}

void RDxWorkbook::SetCell(RDxCellAddress address, std::wstring text) {
  cells_.insert_or_assign(address, std::move(text));
}
