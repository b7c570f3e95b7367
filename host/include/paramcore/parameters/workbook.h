#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

// The place of a cell, counted from 0.
struct KX_HOST_API RDxCellAddress {
  // From "A1", "b12" or "AA7".
  static std::optional<RDxCellAddress> Parse(std::wstring_view text);

  auto operator<=>(const RDxCellAddress&) const = default;

  int row = 0;
  int column = 0;
};

// A grid of texts, which stands in for a spreadsheet file. The process holds workbooks by name;
// no file is ever read or written.
class KX_HOST_API RDxWorkbook {
 public:
  static const RDxWorkbook* Find(const std::wstring& fileName);
  // The workbook of that name, which is made empty when there is none.
  static RDxWorkbook& Open(const std::wstring& fileName);
  static void CloseAll();

  // A cell that was never set is empty.
  std::wstring GetCell(RDxCellAddress address) const;
  void SetCell(RDxCellAddress address, std::wstring text);

 private:
  std::map<RDxCellAddress, std::wstring> cells_;
};
