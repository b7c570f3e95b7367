#include <numbers>

#include "app/family_builder.h"
#include "compmodel/design_view_util.h"
#include "compmodel/exports.h"
#include "compmodel/imports.h"
#include "compmodel/newer_release.h"
#include "components/derived_assembly_test.h"
#include "components/derived_part_test.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/part.h"
#include "idl/components/derived_part_definitions.h"
#include "idl/components/exports.h"
#include "idl/components/newer.h"
#include "idl/mass.h"
#include "tablemodel/model_states.h"

namespace {

constexpr double kViewTolerance = 1e-9;

RDxPassiveOccPath PassivePathOf(ComponentOccurrence* occurrence) {
  RDxOccurrencePath path;
  path.Append(NodeOf<RDxComponentInstance>(occurrence));
  return path.GetPassivePath();
}

// The pump of the derived assemblies with a design view "Half" that hides its second block, a
// positional representation "Open" and a level of detail "Light".
class AssemblyViewsTest : public DerivedAssemblyTest {
 protected:
  AssemblyViewsTest() {
    EXPECT_OK(KxSeedDesignView(pump_.Root(), L"Half", {}, {PassivePathOf(second_)}));
    EXPECT_OK(KxSeedPositionalRepresentation(pump_.Root(), L"Open", open_));
    EXPECT_OK(KxSeedLevelOfDetail(pump_.Root(), L"Light"));
  }
  ~AssemblyViewsTest() override { FWxOpenFutureCADSupport::ForgetAll(); }

  ULONG open_ = 0;
};

TEST_F(AssemblyViewsTest, SeedingRefusesTheMastersAndNamesTaken) {
  ULONG id = 0;
  EXPECT_HR(KxSeedDesignView(pump_.Root(), L"Half"), E_INVALIDARG);
  EXPECT_HR(KxSeedDesignView(pump_.Root(), kMasterRepresentationName), E_INVALIDARG);
  EXPECT_HR(KxSeedDesignView(pump_.Root(), L""), E_INVALIDARG);
  EXPECT_HR(KxSeedDesignView(block_.Root(), L"Bare", {0xFFFFFF}), E_INVALIDARG);
  EXPECT_HR(KxSeedPositionalRepresentation(pump_.Root(), L"Open", id), E_INVALIDARG);
  EXPECT_HR(KxSeedLevelOfDetail(pump_.Root(), L"Master"), E_INVALIDARG);
  ASSERT_OK(Late(pump_.Script())(L"ModelStates")(L"Add", L"Cast").Result());
  EXPECT_HR(KxSeedLevelOfDetail(pump_.Root(), L"Cast"), E_INVALIDARG);
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(pump_.Root());
  ASSERT_NE(views, nullptr);
  EXPECT_EQ(views->DesignViewNames(pump_.Root()), (std::vector<std::wstring>{L"Master", L"Half"}));
  EXPECT_EQ(views->PositionalNames(block_.Root()), std::vector<std::wstring>{L"Master"});
  EXPECT_EQ(views->LevelOfDetailNames(pump_.Root()),
            (std::vector<std::wstring>{L"Master", L"Cast", L"Light"}));
  // A positional representation keeps its id through a new name.
  ASSERT_OK(KxRenamePositionalRepresentation(pump_.Root(), open_, L"Opened"));
  std::wstring name;
  ASSERT_OK(views->PositionalName(pump_.Root(), open_, name));
  EXPECT_EQ(name, L"Opened");
  EXPECT_HR(views->FindPositional(pump_.Root(), L"Open", id), E_FAIL);
  EXPECT_HR(KxRenamePositionalRepresentation(pump_.Root(), open_ + 1, L"Shut"), E_INVALIDARG);
  bool shown = true;
  ASSERT_OK(views->IsOccurrenceShown(pump_.Root(), L"Half", PassivePathOf(second_), shown));
  EXPECT_FALSE(shown);
  ASSERT_OK(views->IsOccurrenceShown(pump_.Root(), L"Half", PassivePathOf(first_), shown));
  EXPECT_TRUE(shown);
  EXPECT_HR(views->IsOccurrenceShown(pump_.Root(), L"Ducts", PassivePathOf(first_), shown), E_FAIL);
  // Seeding is a transaction of the document.
  ASSERT_OK(pump_->Undo());
  ASSERT_OK(views->FindPositional(pump_.Root(), L"Open", id));
  EXPECT_EQ(id, open_);
}

// A view leaves out what it hides and takes what it shows; a name that the source lacks changes
// nothing.
TEST_F(AssemblyViewsTest, ADerivedAssemblyTakesWhatItsDesignViewShows) {
  const Late definition = Definition();
  const Late occurrences = definition(L"Occurrences");
  EXPECT_HR(definition.Put(L"DVRepresentation", L"Ducts"), E_FAIL);
  EXPECT_EQ(definition(L"DVRepresentation").Text(), L"Master");
  ASSERT_OK(definition.Put(L"DVRepresentation", L"Half"));
  EXPECT_EQ(definition(L"DVRepresentation").Text(), L"Half");
  EXPECT_EQ(occurrences(L"Item", LONG{1})(L"InclusionOption").Integer(), kDerivedIncludeAll);
  EXPECT_EQ(occurrences(L"Item", LONG{2})(L"InclusionOption").Integer(), kDerivedExcludeAll);
  ASSERT_OK(definition.Put(L"DVAssociative", true));

  ASSERT_OK(Components()(L"Add", definition).Result());
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  const Late edited = Components()(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(edited(L"DVRepresentation").Text(), L"Half");
  EXPECT_TRUE(edited(L"DVAssociative").Flag());
  ASSERT_OK(edited.Put(L"DVAssociative", false));
  ASSERT_OK(edited.Put(L"DVRepresentation", L"Master"));
  EXPECT_EQ(edited(L"Occurrences")(L"Item", LONG{2})(L"InclusionOption").Integer(),
            kDerivedIncludeAll);
  // After the view, a client may still choose: the first block left out by hand.
  ASSERT_OK(
      edited(L"Occurrences")(L"Item", LONG{1}).Put(L"InclusionOption", LONG{kDerivedExcludeAll}));
  ASSERT_OK(Components()(L"Item", LONG{1}).Put(L"Definition", edited));
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 11, kViewTolerance);

  // A shrinkwrap's views are the source's too.
  const Late shrinkwrap = Shrinkwraps()(L"CreateDefinition", L"pump");
  EXPECT_HR(shrinkwrap.Put(L"DVRepresentation", L"Ducts"), E_FAIL);
  ASSERT_OK(shrinkwrap.Put(L"DVRepresentation", L"Half"));
  EXPECT_EQ(shrinkwrap(L"DVRepresentation").Text(), L"Half");
}

// A shrinkwrap's new view follows what its lists chose and leaves out what is too small; from then
// on the view decides, so the lists are read back empty.
TEST_F(AssemblyViewsTest, AShrinkwrapsViewKeepsWhatTheListsAndTheSizeLeftOut) {
  const TestDocument pin = NewPart();
  ASSERT_OK(Late(pin.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  pump_.Place(pin, 20, 0, 0);
  const Late shrinkwrap = Shrinkwraps()(L"CreateDefinition", L"pump");
  ASSERT_OK(shrinkwrap.Put(L"BoundingBoxDiagonal", 2.0));
  ASSERT_OK(shrinkwrap.Put(L"PartSizeByDiagonal", true));
  ASSERT_OK(shrinkwrap.Put(L"ExcludedComponents", Collection({first_})));
  EXPECT_HR(shrinkwrap.Put(L"DVRepresentation", L"Ducts"), E_FAIL);
  EXPECT_EQ(shrinkwrap(L"ExcludedComponents")(L"Count").Integer(), 1);
  ASSERT_OK(shrinkwrap.Put(L"DVRepresentation", L"Master"));
  EXPECT_EQ(shrinkwrap(L"ExcludedComponents")(L"Count").Integer(), 0);
  ASSERT_OK(Shrinkwraps()(L"Add", shrinkwrap).Result());
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 11, kViewTolerance);

  // The master view by any spelling, while the view is associative, is refused.
  const Late associative = Shrinkwraps()(L"CreateDefinition", L"pump");
  ASSERT_OK(associative.Put(L"DVRepresentation", L"Half"));
  ASSERT_OK(associative.Put(L"DVAssociative", true));
  EXPECT_HR(associative.Put(L"DVRepresentation", L"Master"), E_FAIL);
  EXPECT_HR(associative.Put(L"DVRepresentation", L""), E_FAIL);
  EXPECT_EQ(associative(L"DVRepresentation").Text(), L"Half");
  EXPECT_TRUE(associative(L"DVAssociative").Flag());
}

// Read by the translator of a newer release, the assembly shows what its view shows.
TEST_F(AssemblyViewsTest, ANewerReleaseAssemblyIsReadAsItsViewShowsIt) {
  FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root());
  const Late definition = Cover()(L"ReferenceComponents")(L"DerivedFutureAssemblyComponents")(
      L"CreateDefinition", L"pump");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Occurrences")(L"Count").Integer(), 2);
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Half"));
  EXPECT_EQ(definition(L"Occurrences")(L"Count").Integer(), 1);
  ASSERT_OK(definition.Put(L"PositionalRepresentation", L"Shut"));
  EXPECT_HR(definition(L"Occurrences")(L"Count").Result(), E_FAIL);
  ASSERT_OK(definition.Put(L"PositionalRepresentation", L"Open"));
  EXPECT_EQ(definition(L"Occurrences")(L"Count").Integer(), 1);
  ASSERT_OK(Cover()(L"ReferenceComponents")(L"DerivedFutureAssemblyComponents")(L"Add", definition)
                .Result());
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
}

TEST_F(AssemblyViewsTest, PositionalRepresentationsAndLevelsOfDetailAreTheSources) {
  const Late definition = Definition();
  struct Case {
    const wchar_t* member;
    const wchar_t* name;
    HRESULT expected;
    const wchar_t* reads;
  };
  const Case cases[] = {
      {L"PRRepresentation", L"Shut", E_INVALIDARG, L"Master"},
      {L"PRRepresentation", L"", E_INVALIDARG, L"Master"},
      {L"PRRepresentation", L"Open", S_OK, L"Open"},
      {L"PRRepresentation", L"open", E_INVALIDARG, L"Open"},
      {L"PRRepresentation", L"Master", S_OK, L"Master"},
      {L"LODRepresentation", L"Heavy", E_INVALIDARG, L"Master"},
      {L"LODRepresentation", L"", E_INVALIDARG, L"Master"},
      {L"LODRepresentation", L"Light", S_OK, L"Light"},
      {L"LODRepresentation", L"Master", S_OK, L"Master"},
  };
  for (const Case& test : cases) {
    EXPECT_HR(definition.Put(test.member, test.name), test.expected) << test.member << test.name;
    EXPECT_EQ(definition(test.member).Text(), test.reads) << test.member << test.name;
  }
  // A model state of the source is one of its levels of detail.
  EXPECT_HR(definition.Put(L"LODRepresentation", L"Cast"), E_INVALIDARG);
  ASSERT_OK(Late(pump_.Script())(L"ModelStates")(L"Add", L"Cast").Result());
  ASSERT_OK(Definition().Put(L"LODRepresentation", L"Cast"));
  const Late fresh = Definition();
  ASSERT_OK(fresh.Put(L"PRRepresentation", L"Open"));
  ASSERT_OK(fresh.Put(L"LODRepresentation", L"Light"));
  ASSERT_OK(Components()(L"Add", fresh).Result());
  const Late edited = Components()(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(edited(L"PRRepresentation").Text(), L"Open");
  EXPECT_EQ(edited(L"LODRepresentation").Text(), L"Light");
}

// The pump with a positional representation "Moved" that puts its second block at (20, 0, 0) and
// a level of detail "Single" that suppresses it. The blocks' centres are then (1, 1.5, 2) and
// (21, 1.5, 2).
class ArrangedPumpTest : public DerivedAssemblyTest {
 protected:
  ArrangedPumpTest() {
    const KxOccurrencePlacement moved{PassivePathOf(second_),
                                      ZmGeMatrix3d::translation(ZmGeVector3d(20, 0, 0))};
    EXPECT_OK(KxSeedPositionalRepresentation(pump_.Root(), L"Moved", moved_, {moved}));
    EXPECT_OK(KxSeedLevelOfDetail(pump_.Root(), L"Single", {PassivePathOf(second_)}));
  }
  ~ArrangedPumpTest() override { FWxOpenFutureCADSupport::ForgetAll(); }

  double CentreX() const { return Mass()(L"CenterOfMass")(L"X").Number(); }

  ULONG moved_ = 0;
};

TEST_F(ArrangedPumpTest, SeedingRefusesOccurrencesThatTheDocumentLacks) {
  const RDxPassiveOccPath second = PassivePathOf(second_);
  const RDxPassiveOccPath nowhere(RDxPassiveOccPath::Ids{0xFFFFFF});
  const ZmGeMatrix3d shift = ZmGeMatrix3d::translation(ZmGeVector3d(1, 0, 0));
  const struct {
    const char* label;
    std::vector<KxOccurrencePlacement> placements;
  } positionals[] = {
      {"no occurrence", {{nowhere, shift}}},
      {"no path", {{RDxPassiveOccPath(), shift}}},
      {"twice", {{second, shift}, {second, shift}}},
      {"scaled", {{second, ZmGeMatrix3d::scaling(2)}}},
      {"mirrored", {{second, ZmGeMatrix3d::reflection(ZmGePoint3d(), ZmGeVector3d(0, 0, 1))}}},
  };
  ULONG id = 0;
  for (const auto& test : positionals) {
    EXPECT_HR(KxSeedPositionalRepresentation(pump_.Root(), L"Bad", id, test.placements),
              E_INVALIDARG)
        << test.label;
  }
  EXPECT_HR(KxSeedLevelOfDetail(pump_.Root(), L"Bad", {nowhere}), E_INVALIDARG);
  EXPECT_HR(KxSeedLevelOfDetail(pump_.Root(), L"Bad", {second, second}), E_INVALIDARG);
  // A part places nothing.
  EXPECT_HR(KxSeedLevelOfDetail(block_.Root(), L"Bad", {second}), E_INVALIDARG);
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(pump_.Root());
  EXPECT_EQ(views->PositionalNames(pump_.Root()), (std::vector<std::wstring>{L"Master", L"Moved"}));
  EXPECT_EQ(views->LevelOfDetailNames(pump_.Root()),
            (std::vector<std::wstring>{L"Master", L"Single"}));
  KxArrangement arrangement;
  EXPECT_HR(views->GetArrangement(pump_.Root(), moved_ + 1, L"", arrangement), E_FAIL);
  EXPECT_HR(views->GetArrangement(pump_.Root(), 0, L"Heavy", arrangement), E_FAIL);
}

// A derived assembly and a shrinkwrap place the occurrences where their positional representation
// puts them, and leave out what their level of detail suppresses.
TEST_F(ArrangedPumpTest, DerivationsPlaceAndSuppressAsTheirRepresentationsSay) {
  ASSERT_OK(Components()(L"Add", Definition()).Result());
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 6, kViewTolerance);
  const Late edited = Components()(L"Item", LONG{1})(L"Definition");
  ASSERT_OK(edited.Put(L"PRRepresentation", L"Moved"));
  ASSERT_OK(Components()(L"Item", LONG{1}).Put(L"Definition", edited));
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), 1.5, kViewTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 2, kViewTolerance);
  const Late lighter = Components()(L"Item", LONG{1})(L"Definition");
  ASSERT_OK(lighter.Put(L"LODRepresentation", L"Single"));
  ASSERT_OK(Components()(L"Item", LONG{1}).Put(L"Definition", lighter));
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  EXPECT_NEAR(CentreX(), 1, kViewTolerance);
  ASSERT_OK(Components()(L"Item", LONG{1})(L"Delete").Result());

  // A shrinkwrap of separate bodies, at half the size, through the positional representation.
  const Late shrinkwrap = Shrinkwraps()(L"CreateDefinition", L"pump");
  ASSERT_OK(shrinkwrap.Put(L"PRRepresentation", L"Moved"));
  ASSERT_OK(Shrinkwraps()(L"Add", shrinkwrap).Result());
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
  const Late single = Shrinkwraps()(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(single(L"PRRepresentation").Text(), L"Moved");
  ASSERT_OK(single.Put(L"LODRepresentation", L"Single"));
  ASSERT_OK(Shrinkwraps()(L"Item", LONG{1}).Put(L"Definition", single));
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  EXPECT_NEAR(CentreX(), 1, kViewTolerance);
}

// The positional representation is followed by its id through a new name; once the source has it
// no more, what the derived assembly brings is not known.
TEST_F(ArrangedPumpTest, ARenamedPositionalRepresentationStillPlacesAndAnUndoneOneFails) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"PRRepresentation", L"Moved"));
  ASSERT_OK(definition.Put(L"ScaleFactor", 0.5));
  ASSERT_OK(Components()(L"Add", definition).Result());
  EXPECT_NEAR(Volume(), 6, kViewTolerance);
  EXPECT_NEAR(CentreX(), 5.5, kViewTolerance);
  ASSERT_OK(KxRenamePositionalRepresentation(pump_.Root(), moved_, L"Apart"));
  EXPECT_NEAR(CentreX(), 5.5, kViewTolerance);
  EXPECT_EQ(Components()(L"Item", LONG{1})(L"Definition")(L"PRRepresentation").Text(), L"Apart");
  // The rename, the seeding of the level of detail and that of the positional representation,
  // each taken back.
  ASSERT_OK(pump_->Undo());
  EXPECT_EQ(Components()(L"Item", LONG{1})(L"Definition")(L"PRRepresentation").Text(), L"Moved");
  ASSERT_OK(pump_->Undo());
  EXPECT_NEAR(CentreX(), 5.5, kViewTolerance);
  ASSERT_OK(pump_->Undo());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(pump_->Redo());
  EXPECT_NEAR(Volume(), 6, kViewTolerance);
  EXPECT_NEAR(CentreX(), 5.5, kViewTolerance);
  ASSERT_OK(pump_->Redo());
  const Late lighter = Components()(L"Item", LONG{1})(L"Definition");
  ASSERT_OK(lighter.Put(L"LODRepresentation", L"Single"));
  ASSERT_OK(Components()(L"Item", LONG{1}).Put(L"Definition", lighter));
  EXPECT_NEAR(Volume(), 3, kViewTolerance);
  ASSERT_OK(pump_->Undo());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

// Within an assembly that places the pump, an occurrence of the pump is placed and suppressed by
// its path through the pump's occurrence, and suppressing that leaves out all below it.
TEST_F(ArrangedPumpTest, RepresentationsReachOccurrencesWithinSubassemblies) {
  const TestDocument station = NewAssembly();
  EXPECT_OK(station->put_FullFileName(CComBSTR(L"station")));
  station.Place(block_, 0, 0, 0);
  const CComPtr<ComponentOccurrence> pump = station.Place(pump_, 100, 0, 0);
  RDxOccurrencePath within;
  within.Append(NodeOf<RDxComponentInstance>(pump));
  within.Append(NodeOf<RDxComponentInstance>(second_));
  ULONG id = 0;
  const KxOccurrencePlacement moved{within.GetPassivePath(),
                                    ZmGeMatrix3d::translation(ZmGeVector3d(20, 0, 0))};
  ASSERT_OK(KxSeedPositionalRepresentation(station.Root(), L"Spread", id, {moved}));
  ASSERT_OK(KxSeedLevelOfDetail(station.Root(), L"Bare", {PassivePathOf(pump)}));
  const Late definition = Components()(L"CreateDefinition", L"station");
  ASSERT_OK(definition.Put(L"PRRepresentation", L"Spread"));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 72, kViewTolerance);
  EXPECT_NEAR(CentreX(), (1.0 + 101 + 121) / 3, kViewTolerance);
  const Late bare = component(L"Definition");
  ASSERT_OK(bare.Put(L"LODRepresentation", L"Bare"));
  ASSERT_OK(component.Put(L"Definition", bare));
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  EXPECT_NEAR(CentreX(), 1, kViewTolerance);
}

// Read by the translator of a newer release, the assembly is placed as its positional
// representation places it.
TEST_F(ArrangedPumpTest, ANewerReleaseAssemblyIsPlacedAsItsPositionalRepresentationSays) {
  FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root());
  const Late newer = Cover()(L"ReferenceComponents")(L"DerivedFutureAssemblyComponents");
  const Late definition = newer(L"CreateDefinition", L"pump");
  ASSERT_OK(definition.Put(L"PositionalRepresentation", L"Moved"));
  ASSERT_OK(newer(L"Add", definition).Result());
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
}

// Read by the translator of a newer release, an assembly whose positional representation the file
// renamed is placed by it still, and its definition names it as the file does now, so that it
// can be applied again.
TEST_F(ArrangedPumpTest, ANewerReleaseAssemblyNamesItsRenamedPositionalRepresentationAnew) {
  FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root());
  const Late newer = Cover()(L"ReferenceComponents")(L"DerivedFutureAssemblyComponents");
  const Late definition = newer(L"CreateDefinition", L"pump");
  ASSERT_OK(definition.Put(L"PositionalRepresentation", L"Moved"));
  const Late component = newer(L"Add", definition);
  ASSERT_OK(component.Result());
  ASSERT_OK(KxRenamePositionalRepresentation(pump_.Root(), moved_, L"Apart"));
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
  const Late read = component(L"Definition");
  EXPECT_EQ(read(L"PositionalRepresentation").Text(), L"Apart");
  EXPECT_EQ(read(L"Occurrences")(L"Count").Integer(), 2);
  ASSERT_OK(component.Put(L"Definition", read));
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
}

// A new source keeps the representations of the names that it has, and takes its masters for the
// others.
TEST_F(ArrangedPumpTest, ReplaceKeepsTheRepresentationsThatTheNewSourceHas) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"PRRepresentation", L"Moved"));
  ASSERT_OK(definition.Put(L"LODRepresentation", L"Single"));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 24, kViewTolerance);
  const TestDocument other = NewAssembly();
  EXPECT_OK(other->put_FullFileName(CComBSTR(L"other")));
  const CComPtr<ComponentOccurrence> nearer = other.Place(block_, 0, 0, 0);
  other.Place(block_, 10, 0, 0);
  ULONG id = 0;
  const KxOccurrencePlacement away{PassivePathOf(nearer),
                                   ZmGeMatrix3d::translation(ZmGeVector3d(30, 0, 0))};
  ASSERT_OK(KxSeedPositionalRepresentation(other.Root(), L"Moved", id, {away}));
  ASSERT_OK(component(L"Replace", L"other").Result());
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 21, kViewTolerance);
  const Late replaced = component(L"Definition");
  EXPECT_EQ(replaced(L"PRRepresentation").Text(), L"Moved");
  EXPECT_EQ(replaced(L"LODRepresentation").Text(), L"Master");
}

// A new source takes the positional representation by the name that the component shows now,
// which a rename in the old source gave it.
TEST_F(ArrangedPumpTest, ReplaceTakesThePositionalRepresentationByItsNameNow) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"PRRepresentation", L"Moved"));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  ASSERT_OK(KxRenamePositionalRepresentation(pump_.Root(), moved_, L"Apart"));
  EXPECT_EQ(component(L"Definition")(L"PRRepresentation").Text(), L"Apart");
  const TestDocument other = NewAssembly();
  EXPECT_OK(other->put_FullFileName(CComBSTR(L"other")));
  const CComPtr<ComponentOccurrence> nearer = other.Place(block_, 0, 0, 0);
  other.Place(block_, 10, 0, 0);
  ULONG id = 0;
  const struct {
    const wchar_t* name;
    double x;
  } placements[] = {{L"Moved", 30}, {L"Apart", 50}};
  for (const auto& placed : placements) {
    const KxOccurrencePlacement away{PassivePathOf(nearer),
                                     ZmGeMatrix3d::translation(ZmGeVector3d(placed.x, 0, 0))};
    ASSERT_OK(KxSeedPositionalRepresentation(other.Root(), placed.name, id, {away}));
  }
  ASSERT_OK(component(L"Replace", L"other").Result());
  EXPECT_EQ(component(L"Definition")(L"PRRepresentation").Text(), L"Apart");
  EXPECT_NEAR(CentreX(), (51.0 + 11) / 2, kViewTolerance);
}

// A positional representation taken back is gone for good: one seeded after it is another,
// which a component that named the first does not take.
TEST_F(ArrangedPumpTest, APositionalRepresentationSeededAfterAnUndoneOneIsNotTakenForIt) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"PRRepresentation", L"Moved"));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
  // The seeding of the level of detail, then that of the positional representation.
  ASSERT_OK(pump_->Undo());
  ASSERT_OK(pump_->Undo());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ULONG closed = 0;
  const KxOccurrencePlacement distant{PassivePathOf(second_),
                                      ZmGeMatrix3d::translation(ZmGeVector3d(30, 0, 0))};
  ASSERT_OK(KxSeedPositionalRepresentation(pump_.Root(), L"Closed", closed, {distant}));
  EXPECT_NE(closed, moved_);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  EXPECT_EQ(component(L"Definition")(L"PRRepresentation").Text(), L"Moved");
}

// A turned occurrence is placed exactly, its moments of inertia too; the edit that took the
// positional representation is taken back and brought again.
TEST_F(ArrangedPumpTest, ATurnedOccurrenceIsPlacedExactlyAndTheEditUndoes) {
  // The second block turned a quarter about Z at (10, 0, 0): on x 7 to 10 and y 0 to 2, its
  // centre (8.5, 1, 2).
  const KxOccurrencePlacement turned{
      PassivePathOf(second_),
      ZmGeMatrix3d::translation(ZmGeVector3d(10, 0, 0)) *
          ZmGeMatrix3d::rotation(std::numbers::pi / 2, ZmGeVector3d(0, 0, 1))};
  ULONG id = 0;
  ASSERT_OK(KxSeedPositionalRepresentation(pump_.Root(), L"Turned", id, {turned}));
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  const Late edited = component(L"Definition");
  ASSERT_OK(edited.Put(L"PRRepresentation", L"Turned"));
  ASSERT_OK(component.Put(L"Definition", edited));
  const auto expectTurned = [&] {
    EXPECT_NEAR(Volume(), 48, kViewTolerance);
    EXPECT_NEAR(CentreX(), 4.75, kViewTolerance);
    EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Y").Number(), 1.25, kViewTolerance);
    EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 2, kViewTolerance);
    // Each block about its centre (50, 40, 26 and, turned, 40, 50, 26), then moved by 3.75 and
    // 0.25 from the common centre.
    const double expected[] = {93, 765, 730, 45, 0, 0};
    double tensor[6] = {};
    ASSERT_OK(Mass().As<MassProperties>()->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2],
                                                               &tensor[3], &tensor[4], &tensor[5]));
    for (int at = 0; at < 6; ++at)
      EXPECT_NEAR(tensor[at], expected[at] / 1000, kViewTolerance) << at;
  };
  expectTurned();
  ASSERT_OK(cover_->Undo());
  EXPECT_NEAR(CentreX(), 6, kViewTolerance);
  EXPECT_EQ(component(L"Definition")(L"PRRepresentation").Text(), L"Master");
  ASSERT_OK(cover_->Redo());
  expectTurned();
}

// Parts too small beside the whole are judged against the whole as the positional representation
// places it: a 1 cm cube at (12, 0, 0) stays beside blocks that span 13 cm, and goes beside the
// 22 cm that they span once the second is moved.
TEST_F(ArrangedPumpTest, RemovalBySizeJudgesTheWholeAsItIsPlaced) {
  const TestDocument pin = NewPart();
  ASSERT_OK(Late(pin.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  pump_.Place(pin, 12, 0, 0);
  for (const wchar_t* positional : {L"Master", L"Moved"}) {
    const Late definition = Definition();
    ASSERT_OK(definition.Put(L"PRRepresentation", positional));
    ASSERT_OK(definition.Put(L"DeriveStyle", LONG{0x13B03}));
    ASSERT_OK(definition(L"SetRemovePartsBySize", true, LONG{10}).Result());
    ASSERT_OK(Components()(L"Add", definition).Result());
  }
  // Each component on its own: 49, then 48.
  EXPECT_NEAR(Volume(), 49 + 48, kViewTolerance);
  ASSERT_OK(Components()(L"Item", LONG{1})(L"Delete").Result());
  EXPECT_NEAR(Volume(), 48, kViewTolerance);
  EXPECT_NEAR(CentreX(), 11, kViewTolerance);
}

// The source part has a design view "Bare" and a level of detail "Light".
class PartViewsTest : public DerivedPartTest {
 protected:
  PartViewsTest() {
    EXPECT_OK(KxSeedDesignView(source_.Root(), L"Bare"));
    EXPECT_OK(KxSeedLevelOfDetail(source_.Root(), L"Light"));
  }
};

TEST_F(PartViewsTest, ADerivedPartNamesOnlyViewsAndLevelsOfTheSource) {
  const Late definition = Components()(L"CreateUniformScaleDef", L"source");
  ASSERT_OK(definition.Result());
  EXPECT_HR(definition.Put(L"DesignViewRepresentation", L"Ducts"), E_FAIL);
  EXPECT_EQ(definition(L"DesignViewRepresentation").Text(), L"");
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Bare"));
  EXPECT_EQ(definition(L"DesignViewRepresentation").Text(), L"Bare");
  ASSERT_OK(definition.Put(L"AssociativeDesignView", true));
  EXPECT_HR(definition.Put(L"LevelOfDetail", L"Heavy"), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"LevelOfDetail", L"Light"));
  EXPECT_EQ(definition(L"LevelOfDetail").Text(), L"Light");

  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Document()(L"MassProperties")(L"Volume").Number(), 24, kViewTolerance);
  const Late edited = component(L"Definition");
  EXPECT_EQ(edited(L"DesignViewRepresentation").Text(), L"Bare");
  EXPECT_EQ(edited(L"LevelOfDetail").Text(), L"Light");
  // A null name selects the master view.
  const CComPtr<DerivedPartDefinition> raw = edited.As<DerivedPartDefinition>();
  ASSERT_TRUE(raw);
  ASSERT_OK(raw->put_DesignViewRepresentation(nullptr));
  EXPECT_EQ(edited(L"DesignViewRepresentation").Text(), L"");
  // Used up, it answers no interface.
  ASSERT_OK(component.Put(L"Definition", edited));
  EXPECT_HR(raw->put_DesignViewRepresentation(CComBSTR(L"Bare")), E_NOINTERFACE);
}

// A part of two blocks, saved by a newer release, with a view "Small" that hides the first.
class NewerViewsTest : public DerivedPartTest {
 protected:
  NewerViewsTest() {
    EXPECT_OK(future_->put_FullFileName(CComBSTR(L"future")));
    EXPECT_OK(Late(future_.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
    EXPECT_OK(Late(future_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
    FWxOpenFutureCADSupport::MarkFutureVersion(future_.Root());
    const KxDerivedPartTree tree =
        KxDerivedPartTree::OfSource(*KxMetaCast<RDxPart>(&future_.Root()));
    const RDxNodeId first = tree.Folder(KxDerivedFolder::kBodies)->children.front().source;
    EXPECT_OK(KxSeedDesignView(future_.Root(), L"Small", {first}));
  }
  ~NewerViewsTest() override { FWxOpenFutureCADSupport::ForgetAll(); }

  Late Newer() const { return Document()(L"ReferenceComponents")(L"DerivedFuturePartComponents"); }

  const TestDocument future_ = NewPart();
};

TEST_F(NewerViewsTest, TheFileIsReadAsItsDesignViewShowsIt) {
  EXPECT_EQ(FWxOpenFutureCADSupport::GetDesignViewRepresentations(L"future"),
            (std::vector<std::wstring>{L"Master", L"Small"}));
  EXPECT_TRUE(FWxOpenFutureCADSupport::GetDesignViewRepresentations(L"source").empty());
  const Late definition = Newer()(L"CreateDefinition", L"future");
  const Late solids = definition(L"SolidBodyEntities");
  EXPECT_EQ(solids(L"Count").Integer(), 2);
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Small"));
  EXPECT_EQ(solids(L"Count").Integer(), 1);
  ASSERT_OK(Newer()(L"Add", definition).Result());
  EXPECT_NEAR(Document()(L"MassProperties")(L"Volume").Number(), 1, kViewTolerance);

  // A view or positional representation that the file lacks reads nothing, and adds nothing.
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Ducts"));
  EXPECT_HR(solids(L"Count").Result(), E_FAIL);
  EXPECT_HR(Newer()(L"Add", definition).Result(), E_FAIL);
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L""));
  EXPECT_EQ(solids(L"Count").Integer(), 2);
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
}

// An assembly "pump" that places a block, with a second model state "Light", a design view
// "Half" and a positional representation "Open".
class ExportViewsTest : public HostTest {
 protected:
  ExportViewsTest() {
    EXPECT_OK(assembly_->put_FullFileName(CComBSTR(L"C:\\work\\pump.iam")));
    assembly_.Place(block_, 0, 0, 0);
    EXPECT_OK(States()(L"Add", L"Light").Result());
    EXPECT_OK(KxSeedDesignView(assembly_.Root(), L"Half"));
    EXPECT_OK(KxSeedPositionalRepresentation(assembly_.Root(), L"Open", open_));
  }
  ~ExportViewsTest() override { RDxForeignFile::ForgetAll(); }

  Late States() const { return Late(assembly_.Script())(L"ModelStates"); }
  Late Exports() const { return Late(assembly_.Script())(L"PyrelExports"); }
  ULONG LightId() const {
    return KxFindAttribute<RDxDeselTable>(&assembly_.Root())
        ->GetFactoryRow(L"Light")
        ->GetLODRepID();
  }

  void SeedExport(ULONG state, ULONG positional) const {
    assembly_.Edit([&] {
      auto* exported = assembly_.Fragment().Create<RDxPyrelAssociativeExport>();
      exported->SetName(L"Export:1");
      exported->SetOutputFilePath(L"C:\\out\\pump.qbx");
      exported->SetModelStateId(state);
      exported->SetDesignView(L"Half");
      exported->SetPositionalView(positional);
      exported->ShowInBrowser();
    });
  }
  std::vector<std::wstring> Names() const {
    const Late definition = Exports()(L"Item", LONG{1})(L"Definition");
    return {definition(L"ModelStateName").Text(), definition(L"DesignViewName").Text(),
            definition(L"PositionalName").Text()};
  }

  const TestDocument block_ = NewPart();
  const TestDocument assembly_ = NewAssembly();
  ULONG open_ = 0;
};

// The export keeps its model state and positional state by id: a renamed one is found under its
// new name, and a model state that is gone reads as the master.
TEST_F(ExportViewsTest, AnExportFindsItsStatesByTheirIds) {
  SeedExport(LightId(), open_);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Light", L"Half", L"Open"}));
  ASSERT_OK(States()(L"Item", L"Light").Put(L"Name", L"Lighter"));
  ASSERT_OK(KxRenamePositionalRepresentation(assembly_.Root(), open_, L"Opened"));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Lighter", L"Half", L"Opened"}));
  ASSERT_OK(States()(L"Item", L"Lighter")(L"Delete").Result());
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Master", L"Half", L"Opened"}));
  // A run again checks the names as they read now.
  EXPECT_HR(Exports()(L"Item", LONG{1})(L"Update").Result(), E_NOTIMPL);
}

TEST_F(ExportViewsTest, AnExportNamesOnlyViewsAndPositionalStatesOfTheAssembly) {
  const Late definition = Exports()(L"CreateDefinition");
  EXPECT_EQ(definition(L"DesignViewName").Text(), L"Master");
  EXPECT_EQ(definition(L"PositionalName").Text(), L"Master");
  const struct {
    const wchar_t* member;
    const wchar_t* name;
    HRESULT expected;
  } cases[] = {
      {L"DesignViewName", L"Ducts", E_FAIL},     {L"DesignViewName", L"Half", E_NOTIMPL},
      {L"PositionalName", L"Shut", E_FAIL},      {L"PositionalName", L"Open", E_NOTIMPL},
      {L"PositionalName", L"Master", E_NOTIMPL},
  };
  for (const auto& test : cases) {
    ASSERT_OK(definition.Put(test.member, test.name));
    EXPECT_HR(Exports()(L"Add", definition).Result(), test.expected) << test.member << test.name;
  }
}

// A family's factory or member lists no model states, so it has no active one to name.
TEST_F(ExportViewsTest, AFamilyDocumentGivesNoDefaults) {
  ASSERT_OK(States()(L"Item", L"Light")(L"Activate").Result());
  EXPECT_EQ(Exports()(L"CreateDefinition")(L"ModelStateName").Text(), L"Light");
  KxSeedFamilyFactory(assembly_, {}, {});
  const Late definition = Exports()(L"CreateDefinition");
  for (const wchar_t* member : {L"ModelStateName", L"DesignViewName", L"PositionalName"})
    EXPECT_EQ(definition(member).Text(), L"") << member;
  // The names given are checked as in any other document.
  ASSERT_OK(definition.Put(L"ModelStateName", L"Light"));
  ASSERT_OK(definition.Put(L"DesignViewName", L"Half"));
  EXPECT_HR(Exports()(L"Add", definition).Result(), E_NOTIMPL);
}

}  // namespace
