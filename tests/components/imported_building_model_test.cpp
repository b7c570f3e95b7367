/*
 * Tests two kinds of import that need more than a file name: a building model, of which one view
 * is imported, and a data exchange item, which is found by its address. Both go the same way, from
 * a free definition through Add to a component whose attached definition can be read back. The
 * building model tests import into a part, the exchange tests into an assembly. Files and items
 * are seeded in registries outside the documents, and a test makes one vanish by emptying its
 * registry while the imported component stays.
 */
#include "components/imported_test.h"
#include "idl/collections.h"
#include "idl/host.h"

namespace {

class ImportedBuildingModelTest : public ImportedTest {
 protected:
  ImportedBuildingModelTest() { SeedHall(); }

  // Each call makes a new definition that belongs to no component yet, so a test can change one
  // without touching another.
  Late Free() const { return Imports()(L"CreateDefinition", L"hall.qbx"); }
};

TEST_F(ImportedBuildingModelTest, AFreeDefinitionChoosesViewLanguageAndType) {
  const Late definition = Free();
  EXPECT_EQ(definition(L"Type").Integer(), kImportedQBXComponentDefinitionObject);
  EXPECT_EQ(definition(L"FullFileName").Text(), L"hall.qbx");
  EXPECT_EQ(definition(L"Options22And23").Integer(), kNoSurfaceStitching);
  EXPECT_EQ(definition(L"Language").Integer(), kAmericanEnglishLanguage);
  EXPECT_TRUE(definition(L"Option39").Flag());

  // A stitched import hands out no component, and handing it out stitches nothing.
  ASSERT_OK(definition.Put(L"Options22And23", LONG{kStitchAndKeepSurfaces}));
  EXPECT_FALSE(definition(L"Option39").Flag());
  // The two settings exclude each other and the last one written wins: stitching has cleared
  // Option39, and setting Option39 now puts the stitching back to none.
  ASSERT_OK(definition.Put(L"Option39", true));
  EXPECT_EQ(definition(L"Options22And23").Integer(), kNoSurfaceStitching);
  // A value outside the known codes is refused as an argument.
  EXPECT_HR(definition.Put(L"Options22And23", LONG{0x1A804}), E_INVALIDARG);

  ASSERT_OK(definition.Put(L"Language", LONG{kFrenchLanguage}));
  EXPECT_EQ(definition(L"Language").Integer(), kFrenchLanguage);
  // French is set first so that the change shows: the request for the running language is resolved
  // when it is set, and reads back as American English, not as kRunningLanguage.
  ASSERT_OK(definition.Put(L"Language", LONG{kRunningLanguage}));
  EXPECT_EQ(definition(L"Language").Integer(), kAmericanEnglishLanguage);
  EXPECT_HR(definition.Put(L"Language", LONG{kOtherLanguage}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Language", LONG{kDefaultLanguage}), E_NOTIMPL);

  // A view that the file lacks leaves the view as it was.
  EXPECT_EQ(definition(L"ViewName").Text(), L"");
  // View names are matched by case: "ducts" is refused and "Ducts" is taken.
  EXPECT_HR(definition.Put(L"ViewName", L"ducts"), E_FAIL);
  EXPECT_EQ(definition(L"ViewName").Text(), L"");
  ASSERT_OK(definition.Put(L"ViewName", L"Ducts"));
  EXPECT_EQ(definition(L"ViewName").Text(), L"Ducts");
  BSTR none = nullptr;
  EXPECT_HR(definition.As<ImportedQBXComponentDefinition>()->put_ViewName(none), E_INVALIDARG);
}

TEST_F(ImportedBuildingModelTest, EachViewOfAFileIsImportedOnce) {
  // No view was chosen, so the whole model is imported, and the attached definition names that
  // view "Everything" where the free one had an empty name.
  const Late whole = Imports()(L"Add", Free());
  ASSERT_OK(whole.Result());
  EXPECT_EQ(whole(L"Type").Integer(), kImportedQBXComponentObject);
  EXPECT_EQ(whole(L"Name").Text(), L"hall.qbx:1");
  EXPECT_EQ(whole(L"HealthStatus").Integer(), kUpToDateHealth);
  const Late definition = whole(L"Definition");
  EXPECT_EQ(definition(L"ViewName").Text(), L"Everything");
  EXPECT_EQ(definition(L"Component").Object(), whole.Object());

  const Late ducts = Free();
  ASSERT_OK(ducts.Put(L"ViewName", L"Ducts"));
  ASSERT_OK(Imports()(L"Add", ducts).Result());
  EXPECT_EQ(Imports()(L"Count").Integer(), 2);
  // The earlier Add left this definition free, so it is refused for its view, which is already
  // imported, and not for being attached.
  const Late twice = Imports()(L"Add", ducts);
  EXPECT_HR(twice.Result(), E_INVALIDARG);
  EXPECT_EQ(twice.Description(),
            L"ImportedComponents.Add failed: definition is of the wrong kind "
            L"(a view of its file that is not imported yet)");
  const Late attached = Imports()(L"Add", definition);
  EXPECT_HR(attached.Result(), E_FAIL);
  EXPECT_EQ(attached.Description(),
            L"ImportedComponents.Add failed: definition is of the wrong kind (a definition that a "
            L"Create member made, not a made component's own)");

  // An attached definition takes a new view at once, and only settings that it can import.
  EXPECT_HR(definition.Put(L"Language", LONG{kFrenchLanguage}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Options22And23", LONG{kStitchSurfaces}), E_FAIL);
  EXPECT_HR(definition.Put(L"Option39", false), E_FAIL);
  ASSERT_OK(definition.Put(L"ViewName", L"Structure"));
  // The view is read through a newly fetched definition, to show that the change reached the
  // component and not just the object at hand.
  EXPECT_EQ(whole(L"Definition")(L"ViewName").Text(), L"Structure");
  // A failed import leaves the view as it was.
  RDxForeignFile::ForgetAll();
  // The loss of the file does not show in the health of a building model; a generic import turns
  // comatose in that case.
  EXPECT_EQ(whole(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_HR(definition.Put(L"ViewName", L"Ducts"), E_FAIL);
  // The file is back before the link is broken, so the sick health below comes from the link
  // alone.
  SeedHall();
  part_.Edit([&] { CollectorOf(whole)->SetLinkBroken(true); });
  EXPECT_EQ(definition(L"ViewName").Text(), L"Structure");
  EXPECT_EQ(whole(L"HealthStatus").Integer(), kSickHealth);

  ASSERT_OK(whole(L"Delete").Result());
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
}

TEST_F(ImportedBuildingModelTest, WithoutOption39TheModelIsImportedButNotHandedOut) {
  const Late definition = Free();
  ASSERT_OK(definition.Put(L"Option39", false));
  // Add succeeds with a null object, so the result code does not tell that nothing was handed out.
  // The count shows that the import was made.
  const Late none = Imports()(L"Add", definition);
  EXPECT_OK(none.Result());
  EXPECT_FALSE(none.Object());
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
}

class ImportedDataExchangeTest : public ImportedTest {
 protected:
  ImportedDataExchangeTest() { SeedItem(); }

  // Hides the function of the same name in the base fixture, so that the tests here work on the
  // assembly. CreateDataExchangeDefinition fails on a part.
  Late Imports() const { return ImportsOf(assembly_); }
  Late Options(std::vector<std::pair<const wchar_t*, CComVariant>> values) const {
    const Late map = Late(host_)(L"NewNameValueMap");
    // EXPECT_OK and not ASSERT_OK, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one.
    for (const auto& [name, value] : values)
      EXPECT_OK(map(L"Add", name, value).Result());
    return map;
  }
  // The outcome is not checked here, so that a test can also use it for an import that must be
  // refused.
  Late Added() const {
    return Imports()(L"Add", Imports()(L"CreateDataExchangeDefinition", L"urn:item:42"));
  }

  const TestDocument assembly_ = NewAssembly();
};

TEST_F(ImportedDataExchangeTest, AnItemIsFoundByItsAddressOnly) {
  const CComPtr<ImportedComponents> imports = Imports().As<ImportedComponents>();
  CComPtr<ImportedComponentDefinition> definition;
  EXPECT_HR(imports->CreateDataExchangeDefinition(CComBSTR(L""), CComVariant(), &definition),
            E_INVALIDARG);
  // The options must be a name-value map; a plain text is refused. Inside a map, EditData has to
  // be text: the number 3 is refused below and "e1" is taken.
  EXPECT_HR(imports->CreateDataExchangeDefinition(CComBSTR(L"urn:item:42"), CComVariant(L"Urn"),
                                                  &definition),
            E_INVALIDARG);
  EXPECT_HR(Imports()(L"CreateDataExchangeDefinition", L"urn:item:42",
                      Options({{L"EditData", CComVariant(LONG{3})}}))
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(ImportsOf(part_)(L"CreateDataExchangeDefinition", L"urn:item:42").Result(), E_FAIL);

  // A "Urn" among the options does not replace the address given as the argument: the definition
  // still names urn:item:42.
  const Late given =
      Imports()(L"CreateDataExchangeDefinition", L"urn:item:42",
                Options({{L"Urn", CComVariant(L"urn:other")}, {L"EditData", CComVariant(L"e1")}}));
  ASSERT_OK(given.Result());
  EXPECT_EQ(given(L"Type").Integer(), kImportedDataExchangeComponentDefinitionObject);
  EXPECT_EQ(given(L"FullFileName").Text(), L"urn:item:42");
  EXPECT_HR(given(L"Component").Result(), E_FAIL);

  const Late component = Imports()(L"Add", given);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kImportedDataExchangeComponentObject);
  EXPECT_EQ(component(L"Urn").Text(), L"urn:item:42");
  EXPECT_EQ(component(L"ItemCookie").Text(), L"v3");
  EXPECT_EQ(component(L"Name").Text(), L"Pump room");
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(component(L"Definition")(L"FullFileName").Text(), L"urn:item:42");
  // The same item cannot be added a second time.
  EXPECT_HR(Added().Result(), E_INVALIDARG);

  // Neither an item that the service lacks, nor one of a claimed file without options.
  EXPECT_HR(Imports()(L"Add", Imports()(L"CreateDataExchangeDefinition", L"urn:missing")).Result(),
            E_FAIL);
  SeedFrame(L"site.tdx");
  const Late claimed = Imports()(L"CreateDefinition", L"site.tdx");
  // The file is claimed as an exchange item by its name, but the definition has no address to
  // give, so both FullFileName and Add fail.
  EXPECT_EQ(claimed(L"Type").Integer(), kImportedDataExchangeComponentDefinitionObject);
  EXPECT_HR(claimed(L"FullFileName").Result(), E_FAIL);
  EXPECT_HR(Imports()(L"Add", claimed).Result(), E_FAIL);
  EXPECT_HR(ImportsOf(part_)(L"Add", ImportsOf(part_)(L"CreateDefinition", L"site.tdx")).Result(),
            E_FAIL);
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
}

TEST_F(ImportedDataExchangeTest, AnUpdateImportsAgainOrMarksANewerVersion) {
  const Late component = Added();
  ASSERT_OK(component.Result());
  EXPECT_FALSE(component(L"UpdateAvailable").Flag());
  // With this option the update sets or clears the mark: "1" sets it and makes the component out
  // of date, while "yes" clears it.
  ASSERT_OK(component(L"Update", Options({{L"UpdateAvailable", CComVariant(L"1")}})).Result());
  EXPECT_TRUE(component(L"UpdateAvailable").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kOutOfDateHealth);
  ASSERT_OK(component(L"Update", Options({{L"UpdateAvailable", CComVariant(L"yes")}})).Result());
  EXPECT_FALSE(component(L"UpdateAvailable").Flag());

  // The seeded item is returned by reference, so its cookie can be changed in place to stand for a
  // newer version. An update without options then imports it.
  SeedItem().cookie = L"v4";
  ASSERT_OK(component(L"Update").Result());
  EXPECT_EQ(component(L"ItemCookie").Text(), L"v4");
  EXPECT_HR(component(L"Update", L"options").Result(), E_INVALIDARG);

  // It counts as linked whatever its link says, and being suppressed outweighs all.
  assembly_.Edit([&] { CollectorOf(component)->SetLinkBroken(true); });
  EXPECT_TRUE(component(L"LinkedToFile").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  // The definition made by the updates before still updates.
  EXPECT_OK(component(L"Update").Result());
  assembly_.Edit([&] { CollectorOf(component)->SetLinkBroken(true); });
  // The states outrank one another: a broken link alone was sick, a missing item on top of it is
  // comatose, and suppression covers both.
  RDxExchangeItem::ForgetAll();
  EXPECT_EQ(component(L"HealthStatus").Integer(), kComatoseHealth);
  assembly_.Edit([&] { CollectorOf(component)->SetSuppressed(true); });
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSuppressedHealth);
}

// "Progress", whatever its value, has the translator report while an import runs, and only then.
TEST_F(ImportedDataExchangeTest, ProgressIsReportedWhileAnImportRunsWhereItIsAskedFor) {
  // The counter is static and runs on across tests, so everything below is compared with its value
  // at the start.
  const LONG begun = FWxTransUtilsSupport::ProgressReportsBegun();
  const Late component =
      Imports()(L"Add", Imports()(L"CreateDataExchangeDefinition", L"urn:item:42",
                                  Options({{L"Progress", CComVariant(L"")}})));
  ASSERT_OK(component.Result());
  EXPECT_EQ(FWxTransUtilsSupport::ProgressReportsBegun(), begun + 1);
  ASSERT_OK(component(L"Update", Options({{L"Progress", CComVariant(L"on")}})).Result());
  EXPECT_EQ(FWxTransUtilsSupport::ProgressReportsBegun(), begun + 2);
  // A refused import still ends its report.
  EXPECT_HR(Imports()(L"Add", Imports()(L"CreateDataExchangeDefinition", L"urn:item:42",
                                        Options({{L"Progress", CComVariant(L"")}})))
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(FWxTransUtilsSupport::ProgressReportsBegun(), begun + 3);
  // The wish for a report holds for one call: the component was added with "Progress", yet an
  // update without it reports nothing. The next update asks for it but just sets the mark, and as
  // no import runs the count stays at 3.
  ASSERT_OK(component(L"Update").Result());
  ASSERT_OK(component(L"Update", Options({{L"UpdateAvailable", CComVariant(L"1")},
                                          {L"Progress", CComVariant(L"")}}))
                .Result());
  EXPECT_EQ(FWxTransUtilsSupport::ProgressReportsBegun(), begun + 3);
  // Every report that was begun has also ended, including that of the refused import.
  EXPECT_EQ(FWxTransUtilsSupport::ProgressReportsOpen(), 0);
}

}  // namespace
