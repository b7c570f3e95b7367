#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com.h"
#include "platform/export.h"

// Rows of texts, the first row first, column A first in each.
using KxSpreadsheetRows = std::vector<std::vector<std::wstring>>;

// The CRC-32 of the zip format (reflected polynomial 0xEDB88320).
KX_HOST_API std::uint32_t KxCrc32(std::string_view bytes);

// A minimal spreadsheet package: a zip archive of stored (uncompressed) entries that holds one
// worksheet, "Sheet1", whose cells are the texts as inline strings.
KX_HOST_API std::string KxSpreadsheetPackage(const KxSpreadsheetRows& rows);

// Writes that package in place of the file, whole or not at all.
KX_HOST_API HRESULT KxWriteSpreadsheetFile(const std::wstring& fileName,
                                           const KxSpreadsheetRows& rows);
