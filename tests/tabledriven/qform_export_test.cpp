/*
 * Exports the two-row factory table to a workbook file and checks both the refusals and the bytes
 * written. The fixture gives its tests a scratch folder beside the working directory's files, and
 * the host reads cells back by file path. A last test needs no part: it checks the checksum and
 * package builder directly.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apikit/parameter_factory.h"
#include "paramcore/parameters/spreadsheet_file.h"
#include "platform/text.h"
#include "tabledriven/qform_test.h"

namespace fs = std::filesystem;

namespace {

class QFormExportTest : public QFormTest {
 protected:
  QFormExportTest() {
    fs::create_directory(folder_);
    MakeFactory();
  }

  // scripts/test has another program read what is written.
  ~QFormExportTest() override {
    // Setting the variable to any value, even an empty one, keeps the folder.
    if (!std::getenv("KEEP_EXPORTS"))
      fs::remove_all(folder_);
  }

  std::wstring PathOf(const char* name) const { return FromPath(folder_ / name); }
  // Hides the base fixture's `Cell`, which takes a row and a column of the table; a test here must
  // write `QFormTest::Cell` for that one.
  std::wstring Cell(const std::wstring& file, const wchar_t* cell) const {
    return Late(host_)(L"GetWorkbookCell", file.c_str(), cell).Text();
  }

  const fs::path folder_ = "table_exports";
};

TEST_F(QFormExportTest, WritesTheWorkbookAndASpreadsheetFile) {
  ASSERT_OK(QFormTest::Cell(2, 2).Put(L"Value", L"35 mm"));
  const std::wstring file = PathOf("bolts.xlsx");
  // The file's extension and the format code are checked apart: either one wrong is enough to
  // refuse.
  EXPECT_HR(Factory()(L"Export", PathOf("bolts.xls").c_str(), LONG{0x12302}).Result(),
            E_INVALIDARG);
  EXPECT_HR(Factory()(L"Export", file.c_str(), LONG{0x12301}).Result(), E_INVALIDARG);
  EXPECT_HR(Factory()(L"Export", L"", LONG{0x12302}).Result(), E_INVALIDARG);
  ASSERT_OK(Factory()(L"Export", file.c_str(), LONG{0x12302}).Result());
  EXPECT_EQ(Cell(file, L"A1"), L"Member");
  EXPECT_EQ(Cell(file, L"B1"), L"Len");
  EXPECT_EQ(Cell(file, L"A3"), L"Bolt-30");
  // The headings fill row 1 of the sheet, so table row 2 lands in row 3, with its edited text.
  EXPECT_EQ(Cell(file, L"B3"), L"35 mm");

  std::ifstream written(folder_ / "bolts.xlsx", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(written), {}};
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
  // Finding the text as it stands shows that the sheet is stored in the zip without compression.
  EXPECT_NE(bytes.find("<t xml:space=\"preserve\">35 mm</t>"), std::string::npos);
}

TEST_F(QFormExportTest, APathThatCannotBeWrittenLeavesNothing) {
  // A folder that already has the target's name makes the write fail.
  fs::create_directory(folder_ / "folder.xlsx");
  EXPECT_HR(Factory()(L"Export", PathOf("folder.xlsx").c_str(), LONG{0x12302}).Result(), E_FAIL);
  EXPECT_HR(Factory()(L"Export", PathOf("missing/new.xlsx").c_str(), LONG{0x12302}).Result(),
            E_FAIL);
  // Nor is the workbook of that name filled.
  EXPECT_HR(Late(host_)(L"GetWorkbookCell", PathOf("missing/new.xlsx").c_str(), L"A1").Result(),
            E_INVALIDARG);
  // The one entry is the folder made above, so neither a partial file nor "missing" was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

TEST_F(QFormExportTest, TheParameterServiceHasNoWriterOfTheOlderFormat) {
  RDxFamilyTable* table = RDxFamilyTable::Of(RDxDesignUnit::Of(&part_.Fragment()));
  ASSERT_TRUE(table);
  IKxParameterFactory& parameters = part_.Service(&CKxDocument::GetParameterFactory);
  EXPECT_HR(parameters.ExportMemberTable(*table, PathOf("bolts.xls")), E_NOTIMPL);
  EXPECT_HR(Late(host_)(L"GetWorkbookCell", PathOf("bolts.xls").c_str(), L"A1").Result(),
            E_INVALIDARG);
  EXPECT_TRUE(fs::is_empty(folder_));
  IDispatch* spreadsheet = nullptr;
  EXPECT_HR(parameters.GetMemberTableSpreadsheet(*table, &spreadsheet), E_NOTIMPL);
}

TEST(SpreadsheetPackageTest, ChecksumsAndEscapes) {
  // The check value of the zip format's CRC-32.
  EXPECT_EQ(KxCrc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(KxCrc32(""), 0u);
  const std::string package = KxSpreadsheetPackage({{L"a<b&c", L"", L"\u00e9"}});
  EXPECT_NE(package.find("<c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a&lt;b&amp;c"),
            std::string::npos);
  // An empty text writes no cell, yet the third text keeps its place as C1.
  EXPECT_EQ(package.find("r=\"B1\""), std::string::npos);
  EXPECT_NE(package.find("<c r=\"C1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">\xc3\xa9"),
            std::string::npos);
  // The zip's end record is 22 bytes long when it carries no comment.
  EXPECT_EQ(package.substr(package.size() - 22, 4), std::string("PK\x05\x06", 4));
}

}  // namespace
