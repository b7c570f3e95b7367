/*
 * Builds a small xlsx workbook in memory from rows of text and writes it as one file. Worksheet
 * turns the rows into XML, with the text encoded as UTF-8 and escaped, and StoredArchive packs it
 * with four constant parts into a zip without compression, using KxCrc32 for the checksums. The
 * constant parts refer to one another by path and relationship id, so a part renamed in
 * KxSpreadsheetPackage must be renamed in those strings too.
 */
#include "paramcore/parameters/spreadsheet_file.h"

#include <array>

#include "basekit/whole_file.h"

namespace {

std::string Utf8(std::wstring_view text) {
  std::string bytes;
  for (std::size_t index = 0; index < text.size(); ++index) {
    std::uint32_t code = static_cast<std::uint32_t>(text[index]);
    // Where wchar_t has 32 bits, an element is already a whole code point and this branch is
    // compiled out.
    if constexpr (sizeof(wchar_t) == 2) {
      // A pair of surrogates is one character; a lone one stands for the replacement character.
      if (code >= 0xD800 && code < 0xDC00 && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
          text[index + 1] < 0xE000) {
        // Each half carries ten bits. D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600,
        // and ++index steps over the second half so that it is not encoded again.
        code = 0x10000 + ((code - 0xD800) << 10) +
               (static_cast<std::uint32_t>(text[++index]) - 0xDC00);
      } else if (code >= 0xD800 && code < 0xE000) {
        code = 0xFFFD;
      }
    }
    // The first byte tells the length, and the following ones carry six bits each behind the
    // prefix 10. U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += static_cast<char>(0xC0 | (code >> 6));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      bytes += static_cast<char>(0xE0 | (code >> 12));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (code >> 18));
      bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return bytes;
}

// The text as XML character data; characters that XML 1.0 cannot hold are left out.
std::string Escaped(std::wstring_view text) {
  std::string xml;
  for (const char byte : Utf8(text)) {
    // Where char is signed, the bytes of a multibyte character are negative and would fail the
    // test against 0x20 below. Working by bytes is sound, because the ASCII characters escaped
    // here never occur inside a multibyte sequence.
    const auto unit = static_cast<unsigned char>(byte);
    switch (byte) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        if (unit >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r')
          xml += byte;
    }
  }
  return xml;
}

std::string ColumnName(std::size_t column) {
  std::string name;
  // Column letters count in base 26 without a zero digit, hence the 1 taken off at each step.
  // Index 0 gives A, 25 gives Z and 26 gives AA. For 27 the loop starts at 28, puts B, goes on
  // with 1 and puts A in front, which makes AB.
  for (++column; column > 0; column = (column - 1) / 26)
    name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  return name;
}

std::string Worksheet(const KxSpreadsheetRows& rows) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<sheetData>";
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Rows are numbered from 1 in the sheet, while the vector counts from 0.
    const std::string number = std::to_string(row + 1);
    xml += "<row r=\"" + number + "\">";
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // An empty cell can be left out without shifting those after it, because every cell written
      // carries its own reference, such as C4.
      if (rows[row][column].empty())
        continue;
      // An inline string keeps the text in the sheet itself, so no part for shared strings is
      // needed. A number is thus stored as text too. The xml:space attribute keeps leading and
      // trailing spaces.
      xml += "<c r=\"" + ColumnName(column) + number +
             "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + Escaped(rows[row][column]) +
             "</t></is></c>";
    }
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

// Writes the lowest byte first whatever the byte order of the machine, as zip requires: 0x21 in
// two bytes becomes 21 00.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index)
    bytes += static_cast<char>((value >> (8 * index)) & 0xFF);
}

// One part of the package: its path inside the archive and its uncompressed bytes.
struct Entry {
  std::string name;
  std::string data;
};

// A zip archive of stored entries: each with its local header, then the central directory.
std::string StoredArchive(const std::vector<Entry>& entries) {
  std::string archive;
  std::string directory;
  for (const Entry& entry : entries) {
    const std::uint32_t crc = KxCrc32(entry.data);
    // Sizes and offsets have four bytes in these records, so the archive must stay below 4 GiB.
    const auto size = static_cast<std::uint32_t>(entry.data.size());
    // Taken before the local header is appended, so it points at that header; the directory record
    // below needs it to find the entry.
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const auto nameSize = static_cast<std::uint32_t>(entry.name.size());
    PutLittleEndian(archive, 0x04034B50, 4);
    PutLittleEndian(archive, 20, 2);    // The version that can read it.
    PutLittleEndian(archive, 0, 2);     // Flags.
    PutLittleEndian(archive, 0, 2);     // Stored.
    PutLittleEndian(archive, 0, 2);     // Time.
    PutLittleEndian(archive, 0x21, 2);  // Date: 1980-01-01.
    PutLittleEndian(archive, crc, 4);
    // Compressed and uncompressed size are the same for a stored entry, so the value is written
    // twice.
    PutLittleEndian(archive, size, 4);
    PutLittleEndian(archive, size, 4);
    PutLittleEndian(archive, nameSize, 2);
    PutLittleEndian(archive, 0, 2);
    archive += entry.name;
    archive += entry.data;

    // The directory record repeats the fields of the local header, and the two must agree. It is
    // gathered in a separate string because all the records have to follow the last entry's data.
    PutLittleEndian(directory, 0x02014B50, 4);
    PutLittleEndian(directory, 20, 2);  // Made by.
    PutLittleEndian(directory, 20, 2);
    PutLittleEndian(directory, 0, 2);
    PutLittleEndian(directory, 0, 2);
    PutLittleEndian(directory, 0, 2);
    PutLittleEndian(directory, 0x21, 2);
    PutLittleEndian(directory, crc, 4);
    PutLittleEndian(directory, size, 4);
    PutLittleEndian(directory, size, 4);
    PutLittleEndian(directory, nameSize, 2);
    PutLittleEndian(directory, 0, 2);  // Extra field.
    PutLittleEndian(directory, 0, 2);  // Comment.
    PutLittleEndian(directory, 0, 2);  // Disk.
    PutLittleEndian(directory, 0, 2);  // Internal attributes.
    PutLittleEndian(directory, 0, 4);  // External attributes.
    PutLittleEndian(directory, offset, 4);
    directory += entry.name;
  }
  // Measured before the directory is appended, which makes it the position where the directory
  // starts.
  const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  // The closing record, by which a reader finds the directory. The number of entries appears
  // twice, for this disk and for the whole archive, which are the same in a single file; the last
  // field says that no comment follows.
  PutLittleEndian(archive, 0x06054B50, 4);
  PutLittleEndian(archive, 0, 2);
  PutLittleEndian(archive, 0, 2);
  PutLittleEndian(archive, static_cast<std::uint32_t>(entries.size()), 2);
  PutLittleEndian(archive, static_cast<std::uint32_t>(entries.size()), 2);
  PutLittleEndian(archive, static_cast<std::uint32_t>(directory.size()), 4);
  PutLittleEndian(archive, directoryOffset, 4);
  PutLittleEndian(archive, 0, 2);
  return archive;
}

// Tells a reader the type of each part, by extension or by its full path. The overrides are needed
// because the workbook and the sheet would otherwise count as plain XML.
constexpr char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";

// The entry point of the package: it leads a reader from the root to the workbook.
constexpr char kPackageRelationships[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

// The r:id of the sheet is looked up in kWorkbookRelationships, so both must use the same id.
constexpr char kWorkbook[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
    "</workbook>";

// The target is relative to the folder of the workbook, so it means xl/worksheets/sheet1.xml in
// the archive.
constexpr char kWorkbookRelationships[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "</Relationships>";

}  // namespace

std::uint32_t KxCrc32(std::string_view bytes) {
  // Built once, on the first call: for each byte value, the effect of eight single-bit steps, so
  // that the loop below can take a whole byte at a time. The bits run from the lowest up, which is
  // why the values shift to the right.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t index = 0; index < made.size(); ++index) {
      std::uint32_t value = index;
      for (int bit = 0; bit < 8; ++bit)
        value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      made[index] = value;
    }
    return made;
  }();
  // Starting from all ones and inverting at the end belong to the CRC-32 that zip uses. Empty
  // input gives 0, and "123456789" gives 0xCBF43926, which is handy for a test.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes)
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string KxSpreadsheetPackage(const KxSpreadsheetRows& rows) {
  // Only the worksheet depends on the rows; the other four parts are the same in every file.
  return StoredArchive({{"[Content_Types].xml", kContentTypes},
                        {"_rels/.rels", kPackageRelationships},
                        {"xl/workbook.xml", kWorkbook},
                        {"xl/_rels/workbook.xml.rels", kWorkbookRelationships},
                        {"xl/worksheets/sheet1.xml", Worksheet(rows)}});
}

HRESULT KxWriteSpreadsheetFile(const std::wstring& fileName, const KxSpreadsheetRows& rows) {
  // The package is complete in memory before writing begins, and the result of the write is passed
  // on to the caller.
  return KxWriteWholeFile(fileName, KxSpreadsheetPackage(rows));
}
