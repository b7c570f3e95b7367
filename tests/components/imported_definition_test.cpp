/*
 * Drives import definitions through late-bound calls, first free ones from CreateDefinition and
 * then ones that Add has attached to a component. A free definition stores options for an import
 * still to come, so its tests put a value and read it back. An attached one belongs to an import
 * that exists, so a put either runs that import again or is refused. Both kinds depend on files
 * seeded in RDxForeignFile, which the base fixture forgets after each test. The last test compares
 * the two kinds member by member.
 */
#include "components/imported_test.h"
#include "idl/mass.h"
#include "support/definition_roads.h"

namespace {

class ImportedDefinitionTest : public ImportedTest {
 protected:
  // Creates a definition without adding it, so the part gains no import. The default name is the
  // file that the base fixture's constructor seeds; other seeded names must be seeded by the test
  // first.
  Late Free(const wchar_t* fileName = L"frame.ntx") const {
    return Imports()(L"CreateDefinition", fileName);
  }
  // Gives the early-bound interface, for calls that must hand a raw argument such as a null BSTR
  // straight to the method.
  static CComPtr<ImportedGenericComponentDefinition> Typed(const Late& definition) {
    return definition.As<ImportedGenericComponentDefinition>();
  }
  // Returns the HRESULT and not the number. With the frame's bodies included the call fails and
  // with all of them excluded it succeeds, so the code alone shows which state the part is in.
  HRESULT Volume() const { return Late(part_.Script())(L"MassProperties")(L"Volume").Result(); }
};

TEST_F(ImportedDefinitionTest, CodesMapToTheTranslatorsOptions) {
  const Late definition = Free();
  EXPECT_EQ(definition(L"Options22And23").Integer(), kNoSurfaceStitching);
  // The starting value kNoSurfaceStitching stands last, so the first put is a real change and no
  // put repeats the value already held.
  for (const LONG code : {kStitchAndKeepSurfaces, kStitchSurfaces, kNoSurfaceStitching}) {
    ASSERT_OK(definition.Put(L"Options22And23", code));
    EXPECT_EQ(definition(L"Options22And23").Integer(), code);
  }
  for (const LONG code :
       {kImportMeshBodies, kImportCompositeBodies, kImportSingleBody, kImportSolidBodies}) {
    ASSERT_OK(definition.Put(L"Option24", code));
    EXPECT_EQ(definition(L"Option24").Integer(), code);
  }
  for (const LONG code : {kImportedMicrons, kImportedInches, kImportedSourceUnits}) {
    ASSERT_OK(definition.Put(L"Option31", code));
    EXPECT_EQ(definition(L"Option31").Integer(), code);
  }
  EXPECT_HR(definition.Put(L"Options22And23", LONG{0x1A804}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Option24", LONG{0x1A905}), E_INVALIDARG);
  // The refusal code depends on the option: an unknown code is E_INVALIDARG for the two options
  // above but E_FAIL here.
  EXPECT_HR(definition.Put(L"Option31", LONG{0x1AE08}), E_FAIL);
  // The refused put must leave the stored value alone, so this still reads kImportedSourceUnits,
  // the last value the loop put.
  EXPECT_EQ(definition(L"Option31").Integer(), kImportedSourceUnits);

  // 0xF sets the four lowest bits together and 5 sets bits 0 and 2, so a member that kept a single
  // bit would be caught.
  ASSERT_OK(definition.Put(L"Flags11", LONG{0xF}));
  EXPECT_EQ(definition(L"Flags11").Integer(), 0xF);
  ASSERT_OK(definition.Put(L"Flags15", LONG{5}));
  EXPECT_EQ(definition(L"Flags15").Integer(), 5);
  ASSERT_OK(definition.Put(L"Option2", L"metric"));
  EXPECT_EQ(definition(L"Option2").Text(), L"metric");
  // The options of IFC models belong to the IFC translator.
  EXPECT_HR(definition(L"IfcOption130").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"IfcOptions126And127", LONG{kIfcByStorey}), E_FAIL);
}

TEST_F(ImportedDefinitionTest, TranslatorsRefuseWhatTheyDoNotRead) {
  // Both files get the same tree as frame.ntx and differ from it in name alone, so the different
  // answers below follow from the file name.
  SeedFrame(L"frame.ifc");
  SeedFrame(L"frame.trd");
  const Late ifc = Free(L"frame.ifc");
  EXPECT_HR(ifc.Put(L"Options22And23", LONG{kStitchSurfaces}), E_FAIL);
  EXPECT_HR(ifc.Put(L"Option24", LONG{kImportSingleBody}), E_FAIL);
  EXPECT_HR(ifc.Put(L"Flags11", LONG{1}), E_FAIL);
  ASSERT_OK(ifc.Put(L"Flags15", LONG{1}));
  EXPECT_EQ(ifc(L"IfcOptions126And127").Integer(), kIfcWholeModel);
  // Options 128 and 129 need the storeys of option 127.
  EXPECT_HR(ifc(L"IfcOption128").Result(), E_FAIL);
  ASSERT_OK(ifc.Put(L"IfcOptions126And127", LONG{kIfcByStorey}));
  EXPECT_EQ(ifc(L"IfcOptions126And127").Integer(), kIfcByStorey);
  ASSERT_OK(ifc.Put(L"IfcOption128", true));
  EXPECT_TRUE(ifc(L"IfcOption128").Flag());
  ASSERT_OK(ifc.Put(L"IfcOption130", true));
  EXPECT_TRUE(ifc(L"IfcOption130").Flag());
  // Two bad values, two codes: 0x1F103 gives E_FAIL and 0 gives E_INVALIDARG. A caller that tests
  // for one of them misses the other.
  EXPECT_HR(ifc.Put(L"IfcOptions126And127", LONG{0x1F103}), E_FAIL);
  EXPECT_HR(ifc.Put(L"IfcOptions126And127", LONG{0}), E_INVALIDARG);

  const Late third = Free(L"frame.trd");
  for (const auto& [name, value] :
       std::vector<std::pair<const wchar_t*, LONG>>{{L"Option39", 0},
                                                    {L"Options22And23", kStitchSurfaces},
                                                    {L"Flags15", 1},
                                                    {L"Option31", kImportedSourceUnits},
                                                    {L"Option5", 0}}) {
    EXPECT_HR(third.Put(name, value), E_FAIL) << name;
  }
  // The loop tried to put 0 here; that Option39 still reads true shows the refusal changed
  // nothing.
  EXPECT_TRUE(third(L"Option39").Flag());
}

TEST_F(ImportedDefinitionTest, Option5ChoosesWhichTextItCarries) {
  const Late definition = Free();
  EXPECT_FALSE(definition(L"Option5").Flag());
  // No text has been put yet, and reading it still answers S_OK and not an error.
  EXPECT_HR(definition(L"Option5Text").Result(), S_OK);
  ASSERT_OK(definition.Put(L"Option5", true));
  ASSERT_OK(definition.Put(L"Option5Text", L"layer A"));
  EXPECT_EQ(definition(L"Option5Text").Text(), L"layer A");
  ASSERT_OK(definition.Put(L"Option5", false));
  // The text moved from option 6 to option 8, which option 7 now carries.
  EXPECT_EQ(definition(L"Option5Text").Text(), L"layer A");
  ASSERT_OK(definition.Put(L"Option5Text", L"layer B"));
  // The move works in this direction too: the text put while Option5 is false is the one read once
  // it is true.
  ASSERT_OK(definition.Put(L"Option5", true));
  EXPECT_EQ(definition(L"Option5Text").Text(), L"layer B");
  // COM convention treats a null BSTR as an empty string, but this setter refuses it.
  BSTR none = nullptr;
  EXPECT_HR(Typed(definition)->put_Option5Text(none), E_INVALIDARG);
}

TEST_F(ImportedDefinitionTest, AnAttachedDefinitionImportsAgainAndSaysWhenThatFails) {
  const Late component = Import();
  const Late definition = component(L"Definition");
  ASSERT_OK(definition.Result());
  // The component hands out one definition object, not a new one per call, and that object leads
  // back to the same component.
  EXPECT_EQ(component(L"Definition").Object(), definition.Object());
  EXPECT_EQ(definition(L"Component").Object(), component.Object());
  EXPECT_EQ(definition(L"FullFileName").Text(), L"frame.ntx");
  EXPECT_HR(definition.Put(L"Option39", false), E_FAIL);
  // A free definition accepts both Option31 and Option5Text, as the tests above show; once
  // attached it refuses them, so they have to be chosen before Add.
  EXPECT_HR(definition.Put(L"Option31", LONG{kImportedInches}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Option5Text", L"text"), E_INVALIDARG);

  EXPECT_HR(Volume(), E_FAIL);
  // ExcludeAll and IncludeAll reach the document at once, with no further Add or put: Volume goes
  // from failure to success and back.
  ASSERT_OK(definition(L"ExcludeAll").Result());
  EXPECT_OK(Volume());
  ASSERT_OK(definition(L"IncludeAll").Result());
  EXPECT_HR(Volume(), E_FAIL);

  // Without its file the import cannot run again, and every setter says so.
  RDxForeignFile::ForgetAll();
  EXPECT_HR(definition.Put(L"Option2", L"again"), E_FAIL);
  EXPECT_HR(definition.Put(L"Option5", true), E_FAIL);
  EXPECT_HR(definition.Put(L"Flags11", LONG{1}), E_FAIL);
  EXPECT_HR(definition.Put(L"Flags15", LONG{1}), E_FAIL);
  // The same call succeeded above while the file was still seeded, so the forgotten file is what
  // makes it fail.
  EXPECT_HR(definition(L"ExcludeAll").Result(), E_FAIL);
}

TEST_F(ImportedDefinitionTest, EachEntityGivesItsStateToItsOwnNode) {
  {
    // The inner scope releases this reference, so the test holds no definition or entity from here
    // when it reads the states again below.
    const Late definition = Import()(L"Definition");
    ASSERT_OK(Entity(definition, L"Bolts")(L"Children")(L"Item", L"Bolt:2")
                  .Put(L"InclusionState", LONG{kImportedExcluded}));
    ASSERT_OK(Entity(definition, L"Hinge:1").Put(L"InclusionState", LONG{kImportedExcluded}));
  }
  // A new definition reads the states from the import.
  const Late definition = Imports()(L"Item", LONG{1})(L"Definition");
  const Late bolts = Entity(definition, L"Bolts")(L"Children");
  // Bolt:1 and Bolt:2 share the parent Bolts, so one included and one excluded shows that the
  // state is kept per node and not per group.
  EXPECT_EQ(bolts(L"Item", L"Bolt:1")(L"InclusionState").Integer(), kImportedIncluded);
  EXPECT_EQ(bolts(L"Item", L"Bolt:2")(L"InclusionState").Integer(), kImportedExcluded);
  EXPECT_EQ(Entity(definition, L"Beam")(L"InclusionState").Integer(), kImportedIncluded);
  EXPECT_EQ(Entity(definition, L"Hinge:1")(L"InclusionState").Integer(), kImportedExcluded);
}

TEST_F(ImportedDefinitionTest, ACopyOfAnAttachedDefinitionIsFreeAndCanBeAdded) {
  const Late component = Import();
  const Late definition = component(L"Definition");
  ASSERT_OK(definition.Put(L"Option2", L"kept"));
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy takes over the file name and options but not the tie to the component.
  EXPECT_HR(copy(L"Component").Result(), E_FAIL);
  EXPECT_EQ(copy(L"FullFileName").Text(), L"frame.ntx");
  EXPECT_EQ(copy(L"Option2").Text(), L"kept");
  // The file is already imported: that import runs again.
  EXPECT_EQ(Imports()(L"Add", copy).Object(), component.Object());
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
  // Add refuses the attached definition itself although it has just accepted its copy, so a client
  // must go through Copy to add it again.
  EXPECT_HR(Imports()(L"Add", definition).Result(), E_FAIL);
}

TEST_F(ImportedDefinitionTest, AnAttachedIfcDefinitionTurnsStoreyOptionsOneWayOnly) {
  SeedFrame(L"frame.ifc");
  const Late free = Free(L"frame.ifc");
  // This has to be put while the definition is free. It sets up the refusal below, where the
  // attached definition will not go back to kIfcWholeModel.
  ASSERT_OK(free.Put(L"IfcOptions126And127", LONG{kIfcByStorey}));
  const Late definition = Imports()(L"Add", free)(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"IfcOptions126And127").Integer(), kIfcByStorey);
  EXPECT_HR(definition.Put(L"IfcOptions126And127", LONG{kIfcWholeModel}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"IfcOption130", true), E_INVALIDARG);
  // Once attached, option 128 accepts false and refuses true, while option 129 accepts true and
  // refuses false. Each refusal is E_FAIL.
  EXPECT_HR(definition.Put(L"IfcOption128", true), E_FAIL);
  EXPECT_OK(definition.Put(L"IfcOption128", false));
  ASSERT_OK(definition.Put(L"IfcOption129", true));
  EXPECT_TRUE(definition(L"IfcOption129").Flag());
  EXPECT_HR(definition.Put(L"IfcOption129", false), E_FAIL);
}

TEST_F(ImportedDefinitionTest, AnOpenDocumentOfThatNameIsNoFileToImport) {
  const TestDocument other = NewPart();
  // This names an open document but seeds nothing in RDxForeignFile. CreateDefinition still
  // succeeds, with no entities, and the error comes at Add.
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other.ntx")));
  const Late definition = Free(L"other.ntx");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"ModelEntities")(L"Count").Integer(), 0);
  EXPECT_HR(Imports()(L"Add", definition).Result(), E_FAIL);
  // The failed Add must leave no half-made component in the collection.
  EXPECT_EQ(Imports()(L"Count").Integer(), 0);
}

// A free definition of the frame walked by both roads: a client's definition in memory and a made
// component's own (see support/definition_roads.h). The object of another document is a second
// part's first work plane.
TEST_F(ImportedDefinitionTest, BothRoadsAgreeOrTheMadeComponentSaysSo) {
  const TestDocument other = NewPart();
  const std::string optionsOfTheImport =
      "a made component's translator options are fixed once it is imported: its definition's "
      "put refuses each (E_FAIL, or E_INVALIDARG as the option says), even the value it reads, "
      "while the client's definition sets them for the import to come";
  // An entry gives a member, the inputs or checks whose results may differ, and the reason.
  // Option5Text has two: this one for texts that are put, and one from the loop below for the
  // value read back.
  OwnDifferences ownDifferences = {{"ImportedGenericComponentDefinition.Option5Text",
                                    {"\"\"", "\"abc\"", "a text of the wrong measure"},
                                    optionsOfTheImport}};
  for (const char* option : {"Option39", "Options22And23", "Option24", "Option5Text", "Option31"}) {
    ownDifferences.push_back({std::string("ImportedGenericComponentDefinition.") + option,
                              {kReadBack},
                              optionsOfTheImport});
  }
  const RoadsWalked walked = WalkBothRoads(
      {{L"ImportedGenericComponentDefinition", [&] { return Free(); },
        [&](const Late& definition) { return Imports()(L"Add", definition); }, L"Definition",
        nullptr, nullptr, true}},
      WorkPlaneScene(Late(part_.Script()), Imports(), Imports(), Late(other.Script())),
      ownDifferences);
  // A walk that compared nothing would list no differences and pass the next check, so this
  // demands more than five compared cells.
  EXPECT_GT(walked.cells, 5u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace
