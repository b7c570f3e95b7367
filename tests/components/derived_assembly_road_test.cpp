/*
 * Derives an assembly of blocks into a part through late-bound calls and checks the result mainly
 * by volume and centre of mass. The tests share a fixture whose assembly holds two blocks of 24
 * each, so a volume tells how many occurrences came through and at what scale. One test edits the
 * source under a living component, one walks a client's whole session from definition to
 * shrinkwrap, and one compares definitions held in memory with those of made components. Steps
 * within a test build on one another, undo included, so their order matters.
 */
#include <functional>

#include "components/derived_assembly_test.h"
#include "support/definition_roads.h"
#include "support/mass_reading.h"

namespace {

constexpr double kTolerance = 1e-9;

using DerivedAssemblyRoadTest = DerivedAssemblyTest;

// An occurrence that the source gains, by a placement, a pattern's count or a mirror, is one that
// the definition lists as included: it is taken at once, as a part that derives the source afresh
// takes it, to the last bit.
TEST_F(DerivedAssemblyRoadTest, AnOccurrenceThatTheSourceGainsIsTakenAsByAPartDerivedAfresh) {
  // The component is added once, before the edits, and its definition is not put again: whatever
  // the later steps bring has to arrive through the link alone.
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  // Fetched and read before the first edit, so that the loop can show that an object already
  // holding results gives new ones once the source changes.
  const Late kept = Mass();
  EXPECT_NEAR(ReadMass(kept).volume, 48, kTolerance);
  const Late pump(pump_.Script());
  const Late patterns = pump(L"OccurrencePatterns");
  // Declared outside the table because the third step raises the count of the pattern that the
  // second step makes.
  Late grid(nullptr);
  const struct {
    const wchar_t* step;
    std::function<void()> edit;
    double volume;
  } steps[] = {
      {L"a placement more", [&] { pump_.Place(block_, 0, 10, 0); }, 72},
      {L"a pattern of two",
       [&] {
         grid = patterns(L"AddRectangularPattern", Collection({first_}),
                         pump(L"WorkAxes")(L"Item", L"X Axis"), true, 3.0, LONG{2});
         ASSERT_OK(grid.Result());
       },
       96},
      {L"its count raised", [&] { ASSERT_OK(grid(L"ColumnCount").Put(L"Expression", L"3")); }, 120},
      {L"a mirror of the second",
       [&] {
         const Late mirrors = patterns(L"OccurrenceMirrorPatterns");
         ASSERT_OK(mirrors(L"Add", mirrors(L"CreateDefinition", true, Collection({second_}),
                                           pump(L"WorkPlanes")(L"Item", L"YZ Plane")))
                       .Result());
       },
       144},
  };
  // The edits add up, so the rows have to run in order. Each brings one more block of 24: a
  // pattern of two counts the original and so adds one, from 72 to 96, and a count of three makes
  // it 120.
  for (const auto& [step, edit, volume] : steps) {
    SCOPED_TRACE(step);
    edit();
    EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
    // The definition lists an occurrence for each block: 72 / 24 = 3 after the first step, 144 /
    // 24 = 6 after the last.
    EXPECT_EQ(component(L"Definition")(L"Occurrences")(L"Count").Integer(), volume / 24);
    // A new part for each step, deriving the source as it now stands, gives the reading to compare
    // with.
    const TestDocument twin = NewPart();
    const Late twins = Late(twin.Script())(L"ReferenceComponents")(L"DerivedAssemblyComponents");
    ASSERT_OK(twins(L"Add", twins(L"CreateDefinition", L"pump")).Result());
    const MassReading afresh = ReadMass(Late(twin.Script())(L"MassProperties"));
    EXPECT_NEAR(afresh.volume, volume, kTolerance);
    // Compared without a tolerance, unlike the volumes above: the long-held object and a newly
    // fetched one must both match the twin exactly.
    EXPECT_EQ(ReadMass(kept), afresh);
    EXPECT_EQ(ReadMassAfresh(Mass()), afresh);
  }
}

TEST_F(DerivedAssemblyRoadTest, DerivesExcludesScalesUndoesAndShrinkwrapsAsAClientWould) {
  const Late definition = Components()(L"CreateDefinition", L"pump");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kDerivedAssemblyDefinitionObject);
  EXPECT_EQ(definition(L"DeriveStyle").Integer(), kDeriveAsSingleBodyNoSeams);
  const Late occurrences = definition(L"Occurrences");
  EXPECT_EQ(occurrences(L"Count").Integer(), 2);
  // An occurrence is found by name as well as by index; an index past the count of two is refused.
  EXPECT_EQ(occurrences(L"Item", L"PART:2")(L"InclusionOption").Integer(), kDerivedIncludeAll);
  EXPECT_HR(occurrences(L"Item", LONG{3}).Result(), E_INVALIDARG);

  const Late second = occurrences(L"Item", LONG{2});
  ASSERT_OK(second.Put(L"InclusionOption", LONG{kDerivedExcludeAll}));
  // Putting the mixed option succeeds but changes nothing: the occurrence stays excluded, as the
  // next read shows.
  ASSERT_OK(second.Put(L"InclusionOption", LONG{kDerivedIncludeMixed}));
  EXPECT_EQ(second(L"InclusionOption").Integer(), kDerivedExcludeAll);
  ASSERT_OK(definition.Put(L"ScaleFactor", 0.5));

  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kDerivedAssemblyComponentObject);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  // One block is left, and half scale takes its volume by 0.5 cubed: 24 / 8 = 3.
  EXPECT_NEAR(Volume(), 3, kTolerance);
  EXPECT_EQ(Shrinkwraps()(L"Count").Integer(), 0);
  EXPECT_EQ(Components()(L"Count").Integer(), 1);

  // The definition read back from the component carries the choices made before Add. Changing it
  // does not touch the part until it is put back on the component.
  const Late edited = Components()(L"Item", LONG{1})(L"Definition");
  ASSERT_OK(edited.Result());
  EXPECT_EQ(edited(L"DeriveStyle").Integer(), kDeriveAsSingleBodyNoSeams);
  const Late again = edited(L"Occurrences")(L"Item", LONG{2});
  EXPECT_EQ(again(L"InclusionOption").Integer(), kDerivedExcludeAll);
  ASSERT_OK(again.Put(L"InclusionOption", LONG{kDerivedIncludeAll}));
  ASSERT_OK(component.Put(L"Definition", edited));
  // Two disjoint boxes of 2 by 3 by 4 at half size.
  EXPECT_NEAR(Volume(), 6, kTolerance);
  const Late centre = Mass()(L"CenterOfMass");
  // The blocks are centred at x = 1 and x = 11, so their mean is 6, which half scale brings to 3.
  // In z the centre of a height of 4 is 2, halved to 1.
  EXPECT_NEAR(centre(L"X").Number(), (1 + 11) / 2.0 / 2, kTolerance);
  EXPECT_NEAR(centre(L"Z").Number(), 1, kTolerance);

  // Taken before the undo, this definition outlives the state it was read from: its occurrences
  // can no longer be reached, while its plain settings still accept a value.
  const Late stale = component(L"Definition");
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 3, kTolerance);
  EXPECT_HR(stale(L"Occurrences").Result(), E_FAIL);
  EXPECT_OK(stale.Put(L"DeriveStyle", LONG{kDeriveAsMultipleBodies}));

  const Late shrinkwrap = Shrinkwraps()(L"CreateDefinition", L"pump");
  ASSERT_OK(shrinkwrap.Result());
  EXPECT_EQ(shrinkwrap(L"Type").Integer(), kShrinkwrapDefinitionObject);
  // A shrinkwrap's definition starts with multiple bodies, where the derived assembly's above
  // starts with a single body.
  EXPECT_EQ(shrinkwrap(L"DeriveStyle").Integer(), kDeriveAsMultipleBodies);
  EXPECT_HR(shrinkwrap.Put(L"RemoveTunnels", LONG{kShrinkwrapRemoveFeaturesBySize}), E_INVALIDARG);
  EXPECT_HR(shrinkwrap.Put(L"MaxFilletRadius", -0.1), E_INVALIDARG);
  // Zero is the lowest radius accepted; anything below it, such as -0.1, is an invalid argument.
  EXPECT_OK(shrinkwrap.Put(L"MaxFilletRadius", 0.0));

  const Late copy = shrinkwrap(L"Copy");
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy.Put(L"RemoveFillets", LONG{kShrinkwrapRemoveAllFeatures}));
  // The value set on the copy reads back from the original, so the two share their settings.
  EXPECT_EQ(shrinkwrap(L"RemoveFillets").Integer(), kShrinkwrapRemoveAllFeatures);

  const Late wrapped = Shrinkwraps()(L"Add", shrinkwrap);
  ASSERT_OK(wrapped.Result());
  EXPECT_EQ(wrapped(L"Type").Integer(), kShrinkwrapComponentObject);
  EXPECT_EQ(Shrinkwraps()(L"Count").Integer(), 1);
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  // Adding the original uses up the copy too: it can be neither read nor added afterwards.
  EXPECT_HR(copy(L"DeriveStyle").Result(), E_FAIL);
  EXPECT_HR(Shrinkwraps()(L"Add", copy).Result(), E_FAIL);
  // The reference host cannot take fillets away, which each read says, of kept results too.
  for (int read = 0; read < 2; ++read) {
    const Late volume = Mass()(L"Volume");
    EXPECT_HR(volume.Result(), E_FAIL);
    // The message names the shrinkwrap as the cause, though the part holds a derived assembly as
    // well.
    EXPECT_EQ(volume.Description(), L"MassProperties.Volume failed: the simplification that " +
                                        wrapped(L"Name").Text() +
                                        L" asks for is not computed here: only removing bodies by "
                                        L"size is")
        << read;
  }
}

// A derived assembly's definition and a shrinkwrap's, each walked by both roads over its own
// collection: a client's definition in memory and a made component's own (see
// support/definition_roads.h). The object of another document is the block's first work plane.
TEST_F(DerivedAssemblyRoadTest, BothRoadsOfItsDefinitionsAgreeOrTheMadeComponentSaysSo) {
  RoadsScene scene = WorkPlaneScene(Cover(), Components(), Components(), Late(block_.Script()));
  const OwnDifferences ownDifferences = {};
  const RoadsWalked derived =
      WalkBothRoads({{L"DerivedAssemblyDefinition", [&] { return Definition(); },
                      [&](const Late& definition) { return Components()(L"Add", definition); },
                      L"Definition", nullptr, nullptr, true}},
                    scene, ownDifferences);
  // A walk that visited nothing would also list no differences, so the count of cells has to show
  // that something was compared.
  EXPECT_GT(derived.cells, 5u);
  EXPECT_EQ(Listed(derived), "");
  // The second walk uses the same scene with the shrinkwrap collection in place of the other.
  scene.made = Shrinkwraps();
  const RoadsWalked shrinkwraps = WalkBothRoads(
      {{L"ShrinkwrapDefinition", [&] { return Shrinkwraps()(L"CreateDefinition", L"pump"); },
        [&](const Late& definition) { return Shrinkwraps()(L"Add", definition); }, L"Definition",
        nullptr, nullptr, true}},
      scene, ownDifferences);
  EXPECT_GT(shrinkwraps.cells, 10u);
  EXPECT_EQ(Listed(shrinkwraps), "");
}

}  // namespace
