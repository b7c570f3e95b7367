/*
 * Tests the PyrelExports collection, its exports and their definitions on an assembly with one
 * placed part. Exports are seeded directly in the model, since Add checks a definition and then
 * answers E_NOTIMPL without making anything. Throughout, E_NOTIMPL from Add or Update therefore
 * means that the checks were passed, while E_FAIL means that a setting did not fit the document or
 * the files.
 */
#include "compmodel/exports.h"
#include "compmodel/imports.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/collections.h"
#include "idl/components/exports.h"
#include "idl/host.h"
#include "support/host_test.h"

namespace {

class ExportsTest : public HostTest {
 protected:
  ExportsTest() {
    // The file name matters: a new definition takes its output from it, here C:\work\pump.qbx,
    // which the test of Add relies on.
    EXPECT_OK(assembly_->put_FullFileName(CComBSTR(L"C:\\work\\pump.iam")));
    occurrence_ = assembly_.Place(block_, 0, 0, 0);
  }
  // Seeded files are kept outside the fixture, so they are dropped here lest they reach the next
  // test.
  ~ExportsTest() override { RDxForeignFile::ForgetAll(); }

  Late Exports() const { return Late(assembly_.Script())(L"PyrelExports"); }
  Late NewDefinition() const { return Exports()(L"CreateDefinition"); }

  // An export as the host keeps one: the assembly as one part, envelopes of its top components,
  // holes taken out, fillets up to half a centimetre, the block kept by hand.
  RDxPyrelAssociativeExport* SeedExport(const wchar_t* name) const {
    RDxSimplificationSettings settings;
    // Read back through the definition as kPyrelEnvelopeTopComponents.
    settings.envelopingType = 2;
    // The second flag separates removing all from removing up to a limit: holes read back as
    // kPyrelRemoveAll, fillets as kPyrelRemoveWithinLimit with 0.5. Chamfers are left alone and
    // read as kPyrelRemoveNone.
    settings.holes = {true, true, 0};
    settings.fillets = {true, false, 0.5};
    settings.maintainColor = true;
    RDxOccurrencePath path;
    path.Append(NodeOf<RDxComponentInstance>(occurrence_));
    // The number beside the path chooses the list: 1 puts the block into MarkedOccurrences1 and
    // leaves MarkedOccurrences0 empty.
    settings.incExcOccPathMap.emplace_back(path.GetPassivePath(), 1);
    RDxPyrelAssociativeExport* exported = nullptr;
    assembly_.Edit([&] {
      exported = assembly_.Fragment().Create<RDxPyrelAssociativeExport>();
      exported->SetName(name);
      exported->SetOutputFilePath(L"C:\\out\\pump.qbx");
      exported->SetStructure(1);
      // Shown by the definition as "Pyrel 2024".
      exported->SetSavedQBXVersion(24);
      exported->SetSimplificationSettings(settings);
      exported->ShowInBrowser();
    });
    return exported;
  }

  // Takes any automation object, so a test can also build a list with something in it that is not
  // an occurrence.
  Late Occurrences(std::initializer_list<IDispatch*> items) const {
    const Late collection = Late(host_)(L"NewCollection");
    for (IDispatch* item : items)
      EXPECT_OK(collection(L"Add", item).Result());
    return collection;
  }

  // Both documents exist before the constructor's body runs, which places the one in the other.
  const TestDocument block_ = NewPart();
  const TestDocument assembly_ = NewAssembly();
  CComPtr<ComponentOccurrence> occurrence_;
};

TEST_F(ExportsTest, TheExportsOfAnAssemblyAreListedByPositionOnly) {
  EXPECT_EQ(Exports()(L"Type").Integer(), kPyrelExportsObject);
  EXPECT_EQ(Exports()(L"Count").Integer(), 0);
  // An empty collection answers E_FAIL even for position 1; once it has items, a position past the
  // end gives E_INVALIDARG.
  EXPECT_HR(Exports()(L"Item", LONG{1}).Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(Exports()(L"TypedApplication").Object(), host_));
  // A part has none, and exports none.
  const Late inPart = Late(block_.Script())(L"PyrelExports");
  EXPECT_EQ(inPart(L"Count").Integer(), 0);
  EXPECT_HR(inPart(L"Add", inPart(L"CreateDefinition")).Result(), E_FAIL);

  SeedExport(L"Export:1");
  SeedExport(L"Export:2");
  ASSERT_EQ(Exports()(L"Count").Integer(), 2);
  const Late second = Exports()(L"Item", LONG{2});
  // Asking twice has to give the same object, which is why the pointers are compared directly.
  EXPECT_EQ(second.Object(), Exports()(L"Item", LONG{2}).Object());
  EXPECT_EQ(second(L"Name").Text(), L"Export:2");
  // A name is refused as not implemented even though an export of that name exists.
  EXPECT_HR(Exports()(L"Item", L"Export:2").Result(), E_NOTIMPL);
  EXPECT_HR(Exports()(L"Item", LONG{3}).Result(), E_INVALIDARG);
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(Exports().As<PyrelExports>()->get__NewEnum(&enumerator));
  CComVariant first;
  // A null count is allowed by COM when a single item is asked for.
  ASSERT_EQ(CComQIPtr<IEnumVARIANT>(enumerator)->Next(1, &first, nullptr), S_OK);
  EXPECT_EQ(first.pdispVal, Exports()(L"Item", LONG{1}).Object());
}

TEST_F(ExportsTest, AnExportsDefinitionIsReadFromIt) {
  // The comma expression seeds the export while the arguments are evaluated, so it exists by the
  // time Item is called.
  const Late exported = Exports()(L"Item", (SeedExport(L"Export:1"), LONG{1}));
  EXPECT_EQ(exported(L"Type").Integer(), kPyrelExportObject);
  EXPECT_EQ(exported(L"OutputFilePath").Text(), L"C:\\out\\pump.qbx");
  EXPECT_EQ(exported(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  const Late definition = exported(L"Definition");
  // The export keeps one definition and hands out the same one, so a change made through it is
  // seen by the export's Update further down.
  EXPECT_EQ(definition.Object(), exported(L"Definition").Object());
  EXPECT_EQ(definition(L"Export").Object(), exported.Object());
  // The seeded export names no states or views, and the definition then gives the master names.
  EXPECT_EQ(definition(L"ModelStateName").Text(), IKxAssociativeExportService::kMasterModelState);
  EXPECT_EQ(definition(L"DesignViewName").Text(), IKxAssociativeExportService::kMasterDesignView);
  EXPECT_EQ(definition(L"PositionalName").Text(), IKxAssociativeExportService::kMasterPositional);
  EXPECT_EQ(definition(L"EnvelopeMode").Integer(), kPyrelEnvelopeTopComponents);
  EXPECT_EQ(definition(L"HolesMode").Integer(), kPyrelRemoveAll);
  EXPECT_EQ(definition(L"FilletsMode").Integer(), kPyrelRemoveWithinLimit);
  EXPECT_EQ(definition(L"FilletRadiusLimit").Number(), 0.5);
  EXPECT_EQ(definition(L"ChamfersMode").Integer(), kPyrelRemoveNone);
  EXPECT_EQ(definition(L"Structure").Integer(), kPyrelStructureAsOnePart);
  EXPECT_EQ(definition(L"TargetVersion").Text(), L"Pyrel 2024");
  // File name and folder are the two parts of the one path C:\out\pump.qbx.
  EXPECT_EQ(definition(L"OutputFileName").Text(), L"pump.qbx");
  EXPECT_EQ(definition(L"OutputFolder").Text(), L"C:\\out");
  EXPECT_TRUE(definition(L"MaintainColor").Flag());
  const Late marked = definition(L"MarkedOccurrences1");
  ASSERT_EQ(marked(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(marked(L"Item", LONG{1}).Object(), occurrence_));
  EXPECT_EQ(definition(L"MarkedOccurrences0")(L"Count").Integer(), 0);

  // The host checks a run again, and writes no building model.
  EXPECT_HR(exported.Put(L"Definition", definition), E_NOTIMPL);
  EXPECT_HR(exported(L"Update").Result(), E_NOTIMPL);
  // The assembly has no view called Ducts, so Update now fails in its check and no longer reaches
  // E_NOTIMPL.
  ASSERT_OK(definition.Put(L"DesignViewName", L"Ducts"));
  EXPECT_HR(exported(L"Update").Result(), E_FAIL);
  // Null is refused before the answer that the setter is not implemented.
  EXPECT_HR(exported.As<PyrelExport>()->put_Definition(nullptr), E_INVALIDARG);
}

// An object taken from the collection dies with its export. Undo brings the export back to the
// collection, but the old object stays dead and a new one has to be fetched.
TEST_F(ExportsTest, ADeletedExportIsNoLongerLive) {
  SeedExport(L"Export:1");
  const Late exported = Exports()(L"Item", LONG{1});
  ASSERT_OK(exported(L"Delete").Result());
  EXPECT_EQ(Exports()(L"Count").Integer(), 0);
  for (const wchar_t* name : {L"Name", L"OutputFilePath", L"Definition", L"Delete", L"Update"})
    EXPECT_HR(exported(name).Result(), E_FAIL) << name;
  // This member answers with another error than those in the loop.
  EXPECT_HR(exported(L"CompanionObject").Result(), E_INVALIDARG);
  ASSERT_OK(assembly_->Undo());
  ASSERT_EQ(Exports()(L"Count").Integer(), 1);
  EXPECT_HR(exported(L"Name").Result(), E_FAIL);
  EXPECT_EQ(Exports()(L"Item", LONG{1})(L"Name").Text(), L"Export:1");
}

TEST_F(ExportsTest, TheSettersCheckTheirValues) {
  const Late definition = NewDefinition();
  EXPECT_EQ(definition(L"Type").Integer(), kPyrelExportDefinitionObject);
  // Unlike the definition of an export, a new definition is a separate object at each call.
  EXPECT_NE(definition.Object(), NewDefinition().Object());
  // Without an export the getter succeeds with S_FALSE and is not an error.
  EXPECT_HR(Try(definition.As<PyrelExportDefinition>(), &PyrelExportDefinition::get_Export),
            S_FALSE);
  EXPECT_EQ(definition(L"TargetVersion").Text(), L"Pyrel 2025");
  EXPECT_EQ(definition(L"Structure").Integer(), kPyrelStructureAsAssembly);
  // The cases run in order on one definition, so accepted values pile up and a refused one leaves
  // the last accepted in place; the checks after the loop and those on the copy depend on it.
  struct Case {
    const wchar_t* name;
    CComVariant value;
    HRESULT expected;
  } const cases[] = {
      {L"EnvelopeMode", CComVariant(LONG{kPyrelEnvelopeWhole}), S_OK},
      {L"EnvelopeMode", CComVariant(LONG{0x1D005}), E_INVALIDARG},
      {L"HolesMode", CComVariant(LONG{0x1D004}), E_INVALIDARG},
      {L"HoleSizeLimit", CComVariant(-0.1), E_INVALIDARG},
      {L"PartSizeLimit", CComVariant(2.5), S_OK},
      {L"TunnelsMode", CComVariant(LONG{kPyrelRemoveWithinLimit}), E_INVALIDARG},
      {L"TunnelsMode", CComVariant(LONG{0x1D009}), S_OK},
      {L"Structure", CComVariant(LONG{0x1D104}), E_INVALIDARG},
      {L"EmbossesMode2", CComVariant(LONG{kPyrelRemoveAll}), S_OK},
      {L"TargetVersion", CComVariant(L"Pyrel 2024"), S_OK},
      // Only the ten digits are read: other characters that a library may call digits drop out.
      {L"TargetVersion", CComVariant(L"Pyrel \uFF1120\u00B224"), S_OK},
      {L"TargetVersion", CComVariant(L"2022"), E_INVALIDARG},
      {L"TargetVersion", CComVariant(L"3001"), E_INVALIDARG},
      {L"TargetVersion", CComVariant(L"99999999999999999999"), E_INVALIDARG},
      {L"TargetVersion", CComVariant(L"Pyrel 2030"), E_FAIL},
      {L"TargetVersion", CComVariant(L"Pyrel"), E_INVALIDARG},
  };
  for (const Case& test : cases)
    EXPECT_HR(definition.Put(test.name, test.value), test.expected) << test.name;
  // Was set through EmbossesMode2, so both names reach the same setting.
  EXPECT_EQ(definition(L"EmbossesMode").Integer(), kPyrelRemoveAll);
  EXPECT_EQ(definition(L"TunnelsMode").Integer(), 0x1D009);
  // The refused versions came later and changed nothing. Among them are a text without digits and
  // a number too large for 64 bits; 2030 is answered with E_FAIL and not E_INVALIDARG.
  EXPECT_EQ(definition(L"TargetVersion").Text(), L"Pyrel 2024");
  EXPECT_HR(definition(L"Reserved1").Result(), E_NOTIMPL);
  EXPECT_HR(definition(L"Reserved2").Result(), E_NOTIMPL);

  // The order of the rows matters, as a bare name keeps the folder set before: a.txt follows
  // C:\x\a.QBX and stays in C:\x. An extension is recognised in any case and kept as written, and
  // another one gets .qbx added behind it.
  struct Name {
    const wchar_t* given;
    const wchar_t* name;
    const wchar_t* folder;
  } const names[] = {
      {L"hall", L"hall.qbx", L""},
      {L"C:\\x\\a.QBX", L"a.QBX", L"C:\\x"},
      {L"a.txt", L"a.txt.qbx", L"C:\\x"},
  };
  for (const Name& test : names) {
    ASSERT_OK(definition.Put(L"OutputFileName", test.given));
    EXPECT_EQ(definition(L"OutputFileName").Text(), test.name);
    EXPECT_EQ(definition(L"OutputFolder").Text(), test.folder);
  }
  // Nothing would be left of the name before the extension.
  EXPECT_HR(definition.Put(L"OutputFileName", L"C:\\x\\.qbx"), E_INVALIDARG);
  // A BSTR carries its length, so a null in the middle does not end it; the setter has to look for
  // it and refuse, or the name would be cut to "cut" wherever it is read as a C string.
  CComBSTR cut(L"cut.qbx");
  cut.m_str[3] = L'\0';
  EXPECT_HR(definition.As<PyrelExportDefinition>()->put_OutputFileName(cut), E_INVALIDARG);
  EXPECT_EQ(definition(L"OutputFileName").Text(), L"a.txt.qbx");
  // An empty name is accepted and gets no extension.
  ASSERT_OK(definition.Put(L"OutputFileName", L""));
  EXPECT_EQ(definition(L"OutputFileName").Text(), L"");
  // A path that ends in a .qbx file gives its folder; the file part is dropped.
  ASSERT_OK(definition.Put(L"OutputFolder", L"D:\\exports\\hall.qbx"));
  EXPECT_EQ(definition(L"OutputFolder").Text(), L"D:\\exports");

  // A list that is refused leaves the one before.
  ASSERT_OK(definition.Put(L"MarkedOccurrences0", Occurrences({occurrence_})));
  // The second item is a definition and not an occurrence, so the whole list is refused, including
  // its good first item.
  EXPECT_HR(definition.Put(L"MarkedOccurrences0", Occurrences({occurrence_, definition.Object()})),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"MarkedOccurrences0")(L"Count").Integer(), 1);

  ASSERT_OK(definition.Put(L"ExportText", L"for the hall"));
  // The copy takes over modes, limits, folder and marked occurrences, but ExportText comes back
  // empty and TargetVersion is again the 2025 of a new definition, not the 2024 set above.
  const Late copy = definition(L"Copy");
  EXPECT_EQ(copy(L"EnvelopeMode").Integer(), kPyrelEnvelopeWhole);
  EXPECT_EQ(copy(L"PartSizeLimit").Number(), 2.5);
  EXPECT_EQ(copy(L"OutputFolder").Text(), L"D:\\exports");
  EXPECT_EQ(copy(L"MarkedOccurrences0")(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"ExportText").Text(), L"");
  EXPECT_EQ(copy(L"TargetVersion").Text(), L"Pyrel 2025");
}

TEST_F(ExportsTest, ANewDefinitionNamesTheActiveModelState) {
  const auto names = [](const Late& definition) {
    return std::vector<std::wstring>{definition(L"ModelStateName").Text(),
                                     definition(L"PositionalName").Text(),
                                     definition(L"DesignViewName").Text()};
  };
  const std::vector<std::wstring> masters = {L"Master", L"Master", L"Master"};
  EXPECT_EQ(names(NewDefinition()), masters);

  // The assembly's second state, made active: a new definition names it, and exports it.
  const Late states = Late(assembly_.Script())(L"ModelStates");
  const Late light = states(L"Add", L"Light");
  ASSERT_OK(light(L"Activate").Result());
  const Late definition = NewDefinition();
  EXPECT_EQ(names(definition), (std::vector<std::wstring>{L"Light", L"Master", L"Master"}));
  // Light exists, so the checks pass.
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_NOTIMPL);
  // The setter takes a name that no state has; the mismatch shows when Add checks it.
  ASSERT_OK(definition.Put(L"ModelStateName", L"Heavy"));
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_FAIL);
  // A definition made before keeps its names; the master's is the one the states give it.
  ASSERT_OK(states(L"Item", L"Master")(L"Activate").Result());
  EXPECT_EQ(definition(L"ModelStateName").Text(), L"Heavy");
  EXPECT_EQ(names(NewDefinition()), masters);
  // Three steps are taken back one by one: activating Master, activating Light and adding Light.
  // After the first Light is active again, and after the third it no longer exists, so a
  // definition naming it is refused.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(NewDefinition()(L"ModelStateName").Text(), L"Light");
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(names(NewDefinition()), masters);
  ASSERT_OK(definition.Put(L"ModelStateName", L"Light"));
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_FAIL);

  // A part's definition follows the part's own states.
  const Late inPart = Late(block_.Script())(L"PyrelExports");
  ASSERT_OK(Late(block_.Script())(L"ModelStates")(L"Add", L"Cast")(L"Activate").Result());
  EXPECT_EQ(inPart(L"CreateDefinition")(L"ModelStateName").Text(), L"Cast");
  // The part's active state does not reach the assembly that contains it.
  EXPECT_EQ(NewDefinition()(L"ModelStateName").Text(), L"Master");
}

TEST_F(ExportsTest, AddChecksEverySettingAndMakesNothing) {
  const Late definition = NewDefinition();
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_NOTIMPL);
  EXPECT_EQ(Exports()(L"Count").Integer(), 0);
  // An existing file is never written over.
  RDxForeignFile::Seed(L"C:\\work\\pump.qbx");
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_FAIL);
  // The path becomes D:\out\other.qbx, where no file was seeded, and the check passes again.
  ASSERT_OK(definition.Put(L"OutputFileName", L"D:\\out\\other"));
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_NOTIMPL);
  // The assembly has no positional state of this name.
  ASSERT_OK(definition.Put(L"PositionalName", L"Open"));
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_FAIL);
  // Null is passed through the typed interface, which takes the raw pointer and an out parameter.
  PyrelExport* none = nullptr;
  EXPECT_HR(Exports().As<PyrelExports>()->Add(nullptr, &none), E_INVALIDARG);
}

}  // namespace
