/*
 * Tests parameters that come from outside the part: rows of a linked or embedded workbook table,
 * and copies from another document. SetCell changes the host's workbook alone; a linked table
 * takes the change when one of its own settings is written. Parameters that use a row or a copy
 * follow its value, and a refused change leaves the table as it was.
 */
#include "paramcore/parameters/external_folder.h"
#include "parameter_factory_test.h"
#include "partmodel/derived_parameters.h"

namespace {

class ParameterSourcesTest : public ParameterFactoryTest {
 protected:
  void SetCell(const wchar_t* cell, const wchar_t* text) {
    EXPECT_OK(Try(host_->Identity(), &HostApplication::SetWorkbookCell, L"sizes.xlsx", cell, text));
  }

  // Starts at B2 with name, expression and unit side by side in B, C and D. The cells have to be
  // there before the table is added.
  RDxExternalParamFolder& AddTable(bool linked) {
    SetCell(L"B2", L"Depth");
    SetCell(L"C2", L"4");
    SetCell(L"D2", L"cm");
    SetCell(L"B3", L"Slope");
    SetCell(L"C3", L"atan(Depth / 4 cm)");
    RDxExternalParamFolder* table = nullptr;
    TestDocument::Check(factory_.AddParameterTable(L"sizes.xlsx", L"B2", linked, table));
    return *table;
  }
};

TEST_F(ParameterSourcesTest, LinkedTableIsReadAgain) {
  RDxExternalParamFolder& table = AddTable(true);
  RDxReal& half = Add(L"Half", L"Depth / 2");
  // Slope has no unit cell, so its unit comes from the expression: atan gives an angle.
  EXPECT_EQ(Find(L"Slope")->GetUnitType().Text(), L"deg");

  SetCell(L"C2", L"10");
  SetCell(L"B3", L"");
  // It is the same cell in small letters, yet setting it reads the workbook again: Depth becomes
  // 10 cm and Half 5. Row 3 has lost its name, so Slope goes.
  ASSERT_OK(factory_.SetParameterTableStartCell(table, L"b2"));
  EXPECT_EQ(half.GetValue(), 5);
  EXPECT_FALSE(Find(L"Slope"));

  // Z9 is a proper cell with no table in it, while B0 is no cell at all, as rows count from one;
  // hence the two codes.
  EXPECT_HR(factory_.SetParameterTableStartCell(table, L"Z9"), E_FAIL);
  EXPECT_HR(factory_.SetParameterTableStartCell(table, L"B0"), E_INVALIDARG);
  EXPECT_HR(factory_.SetParameterTableFileName(table, L"missing.xlsx"), E_FAIL);
  // The command deletes the table, which is refused while Half uses its Depth.
  EXPECT_HR(factory_.ParameterTableCommand(table), E_FAIL);
  EXPECT_EQ(table.GetStartCell(), L"b2");

  // As a user parameter Depth no longer belongs to the table, so the table can be deleted and Half
  // keeps its value.
  ASSERT_OK(factory_.ConvertParameter(*Find(L"Depth"), RDxParameterRole::kUser));
  ASSERT_OK(factory_.SetParameterTableFileName(table, L"sizes.xlsx"));
  ASSERT_OK(factory_.ParameterTableCommand(table));
  EXPECT_EQ(half.GetValue(), 5);
}

TEST_F(ParameterSourcesTest, EmbeddedTableKeepsItsOwnCells) {
  RDxExternalParamFolder& table = AddTable(false);
  SetCell(L"C2", L"10");
  // An embedded table reads its own cells again and not the workbook's, so Depth stays 4 and the
  // export writes 4.
  ASSERT_OK(factory_.SetParameterTableStartCell(table, L"B2"));
  ASSERT_OK(factory_.ExportParameterTable(table, L"copy.xls"));

  EXPECT_EQ(Find(L"Depth")->GetValue(), 4);
  EXPECT_EQ(table.GetEmbeddingName(), L"Embedding 1");
  EXPECT_EQ(Get(host_->Identity(), &HostApplication::GetWorkbookCell, L"copy.xls", L"C2"), L"4");

  RDxExternalParamFolder* second = nullptr;
  // The exported copy brings the names Depth and Slope, which the first table still holds.
  EXPECT_HR(factory_.AddParameterTable(L"copy.xls", L"B2", true, second), E_INVALIDARG);
  ASSERT_OK(factory_.ParameterTableCommand(table));
  EXPECT_FALSE(Find(L"Depth"));
}

TEST_F(ParameterSourcesTest, CopierCopiesAndLinksBack) {
  const TestDocument source = NewPart();
  ASSERT_OK(source->put_FullFileName(CComBSTR(L"master")));
  RDxReal& width = AddTo(source, L"Width", L"25");
  AddTo(source, L"Height", L"Width * 2");
  // Takes the name Width in the target, so the copy has to be called Width_1.
  RDxReal& own = Add(L"Width", L"1");

  RDxDerivedParameterCopier* copier = nullptr;
  EXPECT_HR(factory_.AddDerivedParameterCopier(L"other", std::nullopt, copier), E_FAIL);
  // The parameters chosen must belong to the source; this one is the target's own.
  EXPECT_HR(factory_.AddDerivedParameterCopier(L"master", RDxScalars{&own}, copier), E_INVALIDARG);
  ASSERT_OK(factory_.AddDerivedParameterCopier(L"master", std::nullopt, copier));
  RDxReal* copy = Find(L"Width_1");
  EXPECT_EQ(Find(L"Height")->GetValue(), 5);
  EXPECT_EQ(RDxDerivedPartUtil::GetParameterFromSourceComponent(*copy), &width);

  ASSERT_OK(FactoryOf(source).SetExpression(width, L"30"));
  ASSERT_OK(factory_.UpdateDerivedParameterCopier(*copier, L"master", RDxScalars{&width}));
  // The update keeps the existing copy of Width, the same object, and drops that of Height, which
  // was not chosen.
  EXPECT_THAT(copier->GetCopies(), testing::ElementsAre(copy));

  // Without its source the copy keeps the last value, 30 mm, but leads back to nothing.
  ASSERT_OK(source->Close());
  EXPECT_EQ(copy->GetValue(), 3);
  EXPECT_FALSE(RDxDerivedPartUtil::GetParameterFromSourceComponent(*copy));
}

}  // namespace
