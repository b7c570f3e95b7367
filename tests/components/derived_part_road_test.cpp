/*
 * Drives derived part components through late-bound automation calls, as a client program would,
 * and checks the mass, parameters and errors that come back. The usual path is to ask for a
 * definition of an open source by name, change it, hand it to Add, and read the target's mass
 * properties. Add and applying a definition use it up, and an edit of the target makes one made
 * earlier stale, so the tests ask for a new definition after such steps. Mass sums are also
 * compared between a reader held through many edits and one that keeps no results. Most expected
 * numbers follow from a 2 by 3 by 4 block with volume 24 and centre (1, 1.5, 2).
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "compmodel/design_view_util.h"
#include "components/derived_part_test.h"
#include "dsgmodel/mass_attribute.h"
#include "idl/mass.h"
#include "idl/parameters/kinds.h"
#include "paramcore/stop_node.h"
#include "support/definition_roads.h"
#include "support/mass_reading.h"
#include "support/transients.h"

namespace {

// An absolute margin for numbers worked out by hand, such as 192 or 7. Readings that must agree to
// the last bit are compared with EXPECT_EQ on a whole MassReading instead.
constexpr double kTolerance = 1e-9;

// The source has a 2 by 3 by 4 block and a parameter "Width" of 3 cm; the target, named "target",
// derives it.
class DerivedPartRoadTest : public DerivedPartTest {
 protected:
  // EXPECT_OK rather than ASSERT_OK, because a fatal assertion returns from its function, which a
  // constructor does not allow. The target gets its name here so that a test can ask for it by
  // name and be refused.
  DerivedPartRoadTest() {
    EXPECT_OK(part_->put_FullFileName(CComBSTR(L"target")));
    EXPECT_OK(Late(source_.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Width",
                                                                       L"3 cm", L"cm")
                  .Result());
  }

  // Asks the document anew on each call, so a test that wants one reader to live through several
  // edits has to hold the returned object itself.
  Late Mass() const { return Document()(L"MassProperties"); }
  double Volume() const { return Mass()(L"Volume").Number(); }
  // Reads the three coordinates from one CenterOfMass object, so they belong to the same
  // computation.
  void ExpectCentre(double x, double y, double z) const {
    const Late centre = Mass()(L"CenterOfMass");
    EXPECT_NEAR(centre(L"X").Number(), x, kTolerance);
    EXPECT_NEAR(centre(L"Y").Number(), y, kTolerance);
    EXPECT_NEAR(centre(L"Z").Number(), z, kTolerance);
  }
  // The default is spelled with a capital, while the source's file name reads "source" elsewhere
  // in these tests: documents are found whatever the case of the letters.
  Late Definition(const wchar_t* source = L"Source") const {
    return Components()(L"CreateDefinition", source);
  }
  // Makes the part a plate "plate" of 2 by 3 extruded by its parameter "Height" of 4 cm, which it
  // answers.
  static Late MakePlate(const TestDocument& plate, const wchar_t* name = L"plate") {
    // The name comes first because CreateDefinition and Replace find an open document by it.
    // EXPECT_OK is used throughout since a function that returns a value cannot hold a fatal
    // assertion.
    EXPECT_OK(plate->put_FullFileName(CComBSTR(name)));
    const Late source = Late(plate.Script());
    const Late height =
        source(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"4 cm", L"cm");
    // The profile lies on the XY plane with corners (0, 0) and (2, 3), so its area is 6 and at a
    // height of 4 the plate has volume 24, the same as the source block.
    const Late sketch = source(L"Sketches")(L"Add", source(L"WorkPlanes")(L"Item", L"XY Plane"));
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle",
                                     Transient<Point2d>(ZmGePoint2d(0, 0)),
                                     Transient<Point2d>(ZmGePoint2d(2, 3)))
                  .Result());
    // The distance is given as the parameter's name, not as a number, which ties the extrusion to
    // it: setting Height to 5 cm later makes the volume 2 * 3 * 5 = 30.
    EXPECT_OK(source(L"PartFeatures")(L"ExtrudeFeatures")(L"AddByDistance",
                                                          sketch(L"Profiles")(L"AddRegionProfile"),
                                                          L"Height", LONG{0x5201}, LONG{0x5005})
                  .Result());
    // Callers edit the plate through this parameter; its Result also tells them whether adding the
    // parameter worked.
    return height;
  }
};

TEST_F(DerivedPartRoadTest, DerivesScalesMirrorsDeletesAndBreaksAsAClientWould) {
  EXPECT_EQ(Document()(L"ReferenceComponents")(L"Type").Integer(), kReferenceComponentsObject);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // The part's own name, in capitals, is refused: the part is open and would be found, but it
  // cannot be its own source.
  EXPECT_HR(Definition(L"TARGET").Result(), E_FAIL);

  const Late definition = Definition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kDerivedPartUniformScaleDefObject);
  EXPECT_TRUE(definition(L"IncludeParameters").Flag());
  EXPECT_EQ(definition(L"BodyEntities")(L"Count").Integer(), 1);
  // The factor must be above zero and at most 1000. A refused put does not spoil the definition,
  // which takes 2.0 next.
  EXPECT_HR(definition.Put(L"ScaleFactor", 1000.5), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"ScaleFactor", 0.0), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"ScaleFactor", 2.0));

  // The typed interface is taken before Add uses the definition up, because afterwards late-bound
  // calls on it fail. It lets the test pass the same object to Add again and read the error text.
  const CComPtr<DerivedPartDefinition> held = definition.As<DerivedPartDefinition>();
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kDerivedPartComponentObject);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(component(L"Name").Text(), L"source:1");
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  // Add has taken the definition, so even its Type is no longer answered. The calls through the
  // held interface below fail with the same code.
  EXPECT_HR(definition(L"Type").Result(), E_NOINTERFACE);
  CComPtr<DerivedPartComponent> again;
  EXPECT_HR(Components().As<DerivedPartComponents>()->Add(held, &again), E_NOINTERFACE);
  EXPECT_EQ(ErrorInfoDescription(),
            L"DerivedPartComponents.Add failed: definition is used up: "
            L"Add or applying it to its component took it");
  EXPECT_HR(held->put_DesignViewRepresentation(CComBSTR(L"Open")), E_NOINTERFACE);

  // Lengths double, so the volume is 24 * 2^3 = 192.
  EXPECT_NEAR(Volume(), 192, kTolerance);
  // The block's area is 2 * (2*3 + 2*4 + 3*4) = 52, and a scale of 2 multiplies areas by 4, giving
  // 208.
  EXPECT_NEAR(Mass()(L"Area").Number(), 4 * 52, kTolerance);
  // The block's centre (1, 1.5, 2) moves away from the origin with the scale.
  ExpectCentre(2, 3, 4);
  // The scale acts on the shapes and not on the parameters: Width is still 3, not 6.
  EXPECT_NEAR(component(L"DerivedParameters")(L"Item", LONG{1})(L"Value").Number(), 3, kTolerance);

  // The first definition is used up, so an edit starts from one that the component hands out. It
  // carries the component's present settings, here the scale of 2.
  const Late edited = component(L"Definition");
  ASSERT_OK(edited.Result());
  EXPECT_NEAR(edited(L"ScaleFactor").Number(), 2, kTolerance);
  ASSERT_OK(edited.Put(L"MirrorPlane", LONG{kDerivedMirrorPlaneXY}));
  ASSERT_OK(component.Put(L"Definition", edited));
  // Mirroring on XY turns the sign of z, so 4 becomes -4, while the volume stays positive.
  ExpectCentre(2, 3, -4);
  EXPECT_NEAR(Volume(), 192, kTolerance);
  EXPECT_EQ(component(L"Definition")(L"MirrorPlane").Integer(), kDerivedMirrorPlaneXY);
  // A consumed definition is applied once.
  EXPECT_HR(component.Put(L"Definition", edited), E_FAIL);

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // The client still holds the deleted component, which answers with an error until an undo brings
  // it back.
  EXPECT_HR(component(L"HealthStatus").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 0, kTolerance);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 192, kTolerance);
  // Undo revives the component under the same object, so a reference that a client kept through
  // the deletion works again.
  EXPECT_EQ(Components()(L"Item", LONG{1}).Object(), component.Object());

  ASSERT_OK(component(L"BreakLinkToFile").Result());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  DerivedPartDefinition* none = nullptr;
  // A component whose link is broken has no definition to give. S_FALSE counts as success in COM,
  // so the exact code and the null pointer are both checked.
  EXPECT_HR(component.As<DerivedPartComponent>()->get_Definition(&none), S_FALSE);
  EXPECT_EQ(none, nullptr);
  // With the link broken the bodies no longer depend on the source, so closing it changes nothing.
  // With a live link the same step would make the volume unreadable.
  ASSERT_OK(Late(source_.Script())(L"Close").Result());
  EXPECT_NEAR(Volume(), 192, kTolerance);
}

// The order matters here: the plate is closed while its link is live, and only then is a second
// component added, so that one lost component is seen to spoil the measure of the whole part.
TEST_F(DerivedPartRoadTest, TheDerivedBodiesFollowTheSourceAtOnce) {
  const TestDocument plate = NewPart();
  ASSERT_OK(MakePlate(plate).Result());
  const Late source = Late(plate.Script());
  const Late definition = Components()(L"CreateDefinition", L"plate");
  ASSERT_OK(definition.Put(L"ScaleFactor", 0.5));
  ASSERT_OK(Components()(L"Add", definition).Result());
  // Half the lengths give an eighth of the volume: 24 * 0.125 = 3.
  EXPECT_NEAR(Volume(), 3, kTolerance);
  // An edit of the source, and its undo there, are followed without an edit of the target.
  ASSERT_OK(
      source(L"Parameters")(L"UserParameters")(L"Item", L"Height").Put(L"Expression", L"8 cm"));
  // The plate's volume is now 2 * 3 * 8 = 48, and an eighth of it is 6.
  EXPECT_NEAR(Volume(), 6, kTolerance);
  ASSERT_OK(source(L"Undo").Result());
  EXPECT_NEAR(Volume(), 3, kTolerance);
  // The link to the plate is live, so closing the document takes its shapes away from the target.
  ASSERT_OK(plate.Script()->Close());

  ASSERT_OK(Components()(L"Add", Definition()).Result());
  // The component just added is sound, but the sum includes the one that lost its plate, so the
  // volume is refused instead of being given for the remainder.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Item 1 is the component of the plate. Once it is gone the block alone is left, at 24.
  ASSERT_OK(Components()(L"Item", LONG{1})(L"Delete").Result());
  EXPECT_NEAR(Volume(), 24, kTolerance);
  // A suppressed link keeps what it had; closing the source of a live link loses the shapes.
  const Late component = Components()(L"Item", LONG{1});
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_NEAR(Volume(), 24, kTolerance);
  // The link must be live again before the source is closed, since a suppressed link would keep
  // the block's volume.
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  ASSERT_OK(Late(source_.Script())(L"Close").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

// Each derived part keeps what it adds to the volume until it, a feature that brings its bodies or
// its source's document changes: of two, the one whose source changes alone moves, by edits, undo
// and redo in either document, and a suppressed link keeps what it had.
TEST_F(DerivedPartRoadTest, EachDerivedVolumeFollowsWhatItReadsAlone) {
  const TestDocument plate = NewPart();
  const Late height = MakePlate(plate);
  const Late source = Late(plate.Script());
  const Late first = Components()(L"Add", Components()(L"CreateDefinition", L"plate"));
  const Late second = Components()(L"Add", Definition());
  // Two components with equal volumes to start with, so each later number is written as a sum of
  // two terms that shows which of them moved.
  ASSERT_OK(second.Result());
  EXPECT_NEAR(Volume(), 24 + 24, kTolerance);
  ASSERT_OK(height.Put(L"Expression", L"5 cm"));
  EXPECT_NEAR(Volume(), 30 + 24, kTolerance);
  // This undo belongs to the plate's document. The target has no edit of its own to take back, yet
  // its volume follows.
  ASSERT_OK(source(L"Undo").Result());
  EXPECT_NEAR(Volume(), 24 + 24, kTolerance);
  ASSERT_OK(source(L"Redo").Result());
  EXPECT_NEAR(Volume(), 30 + 24, kTolerance);

  const Late halved = second(L"Definition");
  ASSERT_OK(halved.Put(L"ScaleFactor", 0.5));
  ASSERT_OK(second.Put(L"Definition", halved));
  // The block at scale 0.5 adds 24 * 0.125 = 3, and the plate keeps its 30.
  EXPECT_NEAR(Volume(), 30 + 3, kTolerance);
  // Undo in the target takes back the scale alone; the plate's height was changed in another
  // document and stays at 5.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 30 + 24, kTolerance);
  ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_NEAR(Volume(), 30 + 3, kTolerance);

  ASSERT_OK(first.Put(L"SuppressLinkToFile", true));
  // At a height of 6 the plate's volume is 36, but the suppressed link keeps the 30 it had until
  // it is made live again.
  ASSERT_OK(height.Put(L"Expression", L"6 cm"));
  EXPECT_NEAR(Volume(), 30 + 3, kTolerance);
  ASSERT_OK(first.Put(L"SuppressLinkToFile", false));
  EXPECT_NEAR(Volume(), 36 + 3, kTolerance);
}

// Plates of their own, each derived at a scale of its own; the part's measure is read after each
// change by a client that keeps results, whose reading takes up the shares of the derived parts
// that did not change, and by one that keeps none, which adds all: the same numbers to the last
// bit.
class DerivedSumsTest : public DerivedPartRoadTest {
 protected:
  // What a step needs to reach one plate by its index: the source document, its Height parameter
  // and the component in the target.
  struct Plate {
    TestDocument document;
    Late height;
    Late component;
  };

  // The reference points into plates_ and does not outlive the next call, which may move the
  // vector's storage. The tests reach plates by index instead.
  Plate& AddPlate() {
    // The size before the plate is stored serves as its number. Entries are not removed from
    // plates_, so the names stay distinct even after a component is deleted or undone.
    const std::wstring name = L"plate-" + std::to_wstring(plates_.size());
    const TestDocument document = NewPart();
    const Late height = MakePlate(document, name.c_str());
    const Late definition = Components()(L"CreateDefinition", name.c_str());
    // Scales run 1, 1.1, 1.2, 1.3 and begin again at 1 for the fifth plate. Factors such as 1.1
    // have no exact binary form, so the shares are rounded and their sum can differ in its last
    // bit with the order of adding.
    EXPECT_OK(definition.Put(L"ScaleFactor", 1 + 0.1 * static_cast<double>(plates_.size() % 4)));
    const Late component = Components()(L"Add", definition);
    EXPECT_OK(component.Result());
    return plates_.emplace_back(Plate{document, height, component});
  }

  // Compares three readers at one moment: one told to keep no results, the one held since the
  // fixture was made, and one just asked for. A fatal failure leaves this function but not the
  // calling test.
  void ExpectAsAddedAfresh(const std::wstring& step) const {
    SCOPED_TRACE(step);
    const Late afresh = Mass();
    // Must be put before the first read, or the reading could come from results already kept.
    ASSERT_OK(afresh.Put(L"CacheResults", false));
    const MassReading expected = ReadMass(afresh);
    // The held reader carries results over from earlier steps, so a share that should have been
    // dropped by the last edit shows up here.
    EXPECT_EQ(ReadMass(kept_), expected);
    EXPECT_EQ(ReadMass(Mass()), expected);
  }

  std::vector<Plate> plates_;
  // Set up once the base fixture has made the part, and held to the end of the test so that it
  // lives through each edit between two readings.
  const Late kept_ = Mass();
};

// Each step starts from what the one before it left, so the order of the table is part of the
// test: a redo needs its undo, and a link is restored after it was suppressed.
TEST_F(DerivedSumsTest, AKeptSumIsTheSumOfAllAfterEveryChangeOfThePartOrItsSources) {
  // Checking after each plate covers a sum that grows by one share at a time, before any share is
  // changed or removed.
  for (int made = 0; made < 5; ++made) {
    AddPlate();
    ExpectAsAddedAfresh(L"plate " + std::to_wstring(made));
  }
  const auto undo = [](const TestDocument& document) { ASSERT_OK(document->Undo()); };
  const auto redo = [](const TestDocument& document) { ASSERT_OK(document->Redo()); };
  // The feature in the target that carries the component's bodies. Suppressing it takes them out
  // of the part while the component and its link remain. It is looked up when a step runs, because
  // plates_ grows on the way.
  const auto feature = [&](std::size_t index) {
    return plates_[index].component(L"DerivedSolidFeature");
  };
  // The model states of the fifth plate's own document, which is a source; the target's own states
  // are used in a later step.
  const Late states = Late(plates_[4].document.Script())(L"ModelStates");
  const struct {
    const wchar_t* step;
    // Run one by one in the loop below, long after the table is built. The captures are references
    // to locals and to the fixture, which live as long as the test.
    std::function<void()> edit;
  } edits[] = {
      {L"the block derived too", [&] { ASSERT_OK(Components()(L"Add", Definition()).Result()); }},
      {L"the third plate taller",
       [&] { ASSERT_OK(plates_[2].height.Put(L"Expression", L"5.5 cm")); }},
      {L"undone in its document", [&] { undo(plates_[2].document); }},
      {L"redone there", [&] { redo(plates_[2].document); }},
      {L"the second scaled",
       [&] {
         // Asked for inside the step, since a definition made before the earlier edits of the part
         // would be stale by now.
         const Late definition = plates_[1].component(L"Definition");
         ASSERT_OK(definition.Put(L"ScaleFactor", 0.7));
         ASSERT_OK(plates_[1].component.Put(L"Definition", definition));
       }},
      {L"undone in the part", [&] { undo(part_); }},
      {L"redone in the part", [&] { redo(part_); }},
      {L"the fourth's body suppressed", [&] { ASSERT_OK(feature(3).Put(L"Suppressed", true)); }},
      {L"a plate more, the fourth still suppressed", [&] { AddPlate(); }},
      {L"the fourth's body back", [&] { ASSERT_OK(feature(3).Put(L"Suppressed", false)); }},
      {L"the first's link suppressed",
       [&] { ASSERT_OK(plates_[0].component.Put(L"SuppressLinkToFile", true)); }},
      {L"the first plate taller while its link is suppressed",
       [&] { ASSERT_OK(plates_[0].height.Put(L"Expression", L"7 cm")); }},
      {L"the first's link back",
       [&] { ASSERT_OK(plates_[0].component.Put(L"SuppressLinkToFile", false)); }},
      {L"the third deleted", [&] { ASSERT_OK(plates_[2].component(L"Delete").Result()); }},
      {L"the deletion undone", [&] { undo(part_); }},
      {L"the fifth plate's model state with another height",
       [&] {
         const Late state = states(L"Add", L"Tall");
         const Late table = states(L"ModelStateTable");
         // The height needs a column before the row of the new state has a cell for it. The cell
         // is then given 9 cm, and activating the state brings that height into the plate and so
         // into the target.
         ASSERT_OK(table(L"Columns")(L"Add", plates_[4].height).Result());
         ASSERT_OK(table(L"Rows")(L"Item", L"Tall")(L"Item", 2).Put(L"Value", L"9 cm"));
         ASSERT_OK(state(L"Activate").Result());
       }},
      {L"its first model state again",
       [&] { ASSERT_OK(states(L"Item", 1)(L"Activate").Result()); }},
      {L"the switch undone", [&] { undo(plates_[4].document); }},
      {L"a model state of the part with the fifth's body suppressed",
       [&] {
         // The same procedure on the target itself: the column is the fifth component's feature,
         // and its cell suppresses the body in this state alone, so the switch back in the next
         // step restores it.
         const Late own = Document()(L"ModelStates");
         const Late state = own(L"Add", L"Light");
         const Late table = own(L"ModelStateTable");
         ASSERT_OK(table(L"Columns")(L"Add", feature(4)).Result());
         ASSERT_OK(table(L"Rows")(L"Item", L"Light")(L"Item", 2).Put(L"Value", L"Suppressed"));
         ASSERT_OK(state(L"Activate").Result());
       }},
      {L"the part's first model state again",
       [&] { ASSERT_OK(Document()(L"ModelStates")(L"Item", 1)(L"Activate").Result()); }},
      {L"a denser part",
       [&] {
         // The settings are read first and written back whole, so the others stay as they were and
         // just the density changes. No shape moves in this step, yet the mass must follow.
         RDxMassSettings settings = RDxMassAttribute::SettingsOf(part_.Root());
         settings.density = 7.85;
         ASSERT_OK(RDxMassAttribute::SetSettings(part_.Root(), settings));
       }},
      {L"a plate more, then undone",
       [&] {
         // The undo removes the component from the part but not its entry from plates_. The steps
         // that follow use the second entry alone, so the stale one is not touched.
         AddPlate();
         // Reads while the new plate is present, so that the held reader has taken up its share
         // before the undo removes it.
         ExpectAsAddedAfresh(L"the plate");
         undo(part_);
       }},
      {L"the second plate's document closed", [&] { ASSERT_OK(plates_[1].document->Close()); }},
      {L"its component deleted", [&] { ASSERT_OK(plates_[1].component(L"Delete").Result()); }},
  };
  for (const auto& [step, edit] : edits) {
    edit();
    ExpectAsAddedAfresh(step);
  }
  ASSERT_OK(part_->Close());
  // A reader outlives its document: it must answer with an error and not with the last numbers it
  // kept.
  EXPECT_HR(ReadMass(kept_).volumeRead, E_FAIL);
}

// Rolled back below the end of features, the derived part adds nothing to its part, nor to an
// assembly that places it; rolled forward, it counts again.
TEST_F(DerivedSumsTest, ADerivedPartBelowTheEndOfFeaturesAddsNothing) {
  // The block is the single derived part here, so its share is the whole volume of 24 and rolling
  // back must leave nothing.
  ASSERT_OK(Components()(L"Add", Definition()).Result());
  const TestDocument assembly = NewAssembly();
  // The assembly reads the part through a placement. Moving the part does not change its volume,
  // so the same 24 is expected there.
  assembly.Place(part_, 5, 0, 0);
  const Late placed = Late(assembly.Script())(L"MassProperties");
  EXPECT_NEAR(ReadMass(kept_).volume, 24, kTolerance);
  EXPECT_NEAR(ReadMass(placed).volume, 24, kTolerance);
  // Taking the front node is enough because this test adds one component.
  const RDxDerivedPart* derived = part_.Fragment().GetNodesOfKind<RDxDerivedPart>().front();
  // The stop node marks the end of features: nodes behind it do not count. Moving it directly
  // before the derived part leaves that node in the document but out of the sum.
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(*derived); });
  ExpectAsAddedAfresh(L"rolled back");
  // Compared exactly, without a margin: nothing is added, so there is no rounding to allow for.
  EXPECT_EQ(ReadMass(kept_).volume, 0);
  EXPECT_EQ(ReadMass(placed).volume, 0);
  // The callback has to give a result code for the edit, so it returns S_OK itself after the move.
  part_.Edit([&] {
    part_.Fragment().GetStopNode()->MoveToEnd();
    return S_OK;
  });
  ExpectAsAddedAfresh(L"rolled forward");
  EXPECT_NEAR(ReadMass(kept_).volume, 24, kTolerance);
  EXPECT_NEAR(ReadMass(placed).volume, 24, kTolerance);
}

// A body that the source gains is one that its definition lists as included: it is taken at once,
// as a part derived afresh from the source takes it, to the last bit.
TEST_F(DerivedSumsTest, ABodyThatTheSourceGainsIsTakenAsByAPartDerivedAfresh) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  EXPECT_NEAR(ReadMass(kept_).volume, 24, kTolerance);
  // The new block has volume 1 * 2 * 0.5 = 1, so 24 becomes 25 with no edit of the target.
  ASSERT_OK(Late(source_.Script())(L"AddBlock", 1.0, 2.0, 0.5).Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  // A definition asked for now lists both bodies, though the component was added when the source
  // had one.
  EXPECT_EQ(component(L"Definition")(L"BodyEntities")(L"Count").Integer(), 2);
  ExpectAsAddedAfresh(L"a body more in the source");
  EXPECT_NEAR(ReadMass(kept_).volume, 25, kTolerance);
  // A second target that derives the source in its present state with default settings. Its
  // reading is the reference for the one that grew along with the source.
  const TestDocument twin = NewPart();
  const Late twinComponents = Late(twin.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  ASSERT_OK(twinComponents(L"Add", twinComponents(L"CreateDefinition", L"source")).Result());
  EXPECT_EQ(ReadMass(kept_), ReadMass(Late(twin.Script())(L"MassProperties")));
  // A body excluded by the definition stays out, and the next one that the source gains comes in.
  const Late definition = component(L"Definition");
  // Item 1 is the first block with volume 24. Without it the 1 of the second block remains, and
  // the cube added next brings 1 more, hence 2.
  ASSERT_OK(definition(L"BodyEntities")(L"Item", LONG{1}).Put(L"IncludeEntity", false));
  ASSERT_OK(component.Put(L"Definition", definition));
  ASSERT_OK(Late(source_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  ExpectAsAddedAfresh(L"the first excluded, a body more");
  EXPECT_NEAR(ReadMass(kept_).volume, 2, kTolerance);
}

// The copies come through a table of the part's derived parameters that names the component.
TEST_F(DerivedPartRoadTest, TheDerivedParametersNameTheirComponentAndSource) {
  const Late component = Components()(L"Add", Definition());
  const Late table = Document()(L"Parameters")(L"DerivedParameterTables")(L"Item", LONG{1});
  ASSERT_OK(table.Result());
  EXPECT_TRUE(table(L"FromComponent").Flag());
  // Compares object identity: the table leads back to the very component that the client holds,
  // not to a copy that describes it.
  EXPECT_EQ(table(L"DerivedComponent").Object(), component.Object());
  EXPECT_EQ(table(L"ReferencedFileDescriptor")(L"FullFileName").Text(), L"source");
  const Late copy = component(L"DerivedParameters")(L"Item", LONG{1});
  EXPECT_EQ(copy(L"Name").Text(), L"Width");
  EXPECT_EQ(copy(L"SourceParameter")(L"Name").Text(), L"Width");
  // They go with the component, and come back with it.
  ASSERT_OK(component(L"Delete").Result());
  // The table exists for the component's parameters alone, so deleting the component leaves no
  // empty table behind.
  EXPECT_EQ(Document()(L"Parameters")(L"DerivedParameterTables")(L"Count").Integer(), 0);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(component(L"DerivedParameters")(L"Count").Integer(), 1);
}

TEST_F(DerivedPartRoadTest, TheDerivedParametersFollowTheirSourceWhileTheLinkIsLive) {
  const Late component = Components()(L"Add", Definition());
  const Late width = Late(source_.Script())(L"Parameters")(L"UserParameters")(L"Item", L"Width");
  // Reads the copy through the part's parameters by name and not through the component, so the
  // same check still works once the link is broken.
  const auto copied = [&] {
    return Document()(L"Parameters")(L"Item", L"Width")(L"Value").Number();
  };
  ASSERT_OK(width.Put(L"Expression", L"5 cm"));
  EXPECT_NEAR(component(L"DerivedParameters")(L"Item", LONG{1})(L"Value").Number(), 5, kTolerance);
  ASSERT_OK(Late(source_.Script())(L"Undo").Result());
  EXPECT_NEAR(copied(), 3, kTolerance);
  ASSERT_OK(Late(source_.Script())(L"Redo").Result());
  EXPECT_NEAR(copied(), 5, kTolerance);

  // A suppressed link keeps the value until it is live again; a broken one, and a closed
  // source, keep it.
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  ASSERT_OK(width.Put(L"Expression", L"7 cm"));
  // The source stands at 7, the copy at the 5 it had when the link was suppressed.
  EXPECT_NEAR(copied(), 5, kTolerance);
  // Nor does it name its source meanwhile.
  const CComPtr<DerivedParameter> copy =
      Document()(L"Parameters")(L"Item", L"Width").As<DerivedParameter>();
  CComPtr<Parameter> source;
  EXPECT_HR(copy->get_SourceParameter(&source), S_FALSE);
  EXPECT_EQ(source, nullptr);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  // Making the link live again catches up with the edit that was made meanwhile: 5 becomes 7
  // without another change of the source.
  EXPECT_NEAR(copied(), 7, kTolerance);
  ASSERT_OK(copy->get_SourceParameter(&source));
  EXPECT_TRUE(IsSameObject(source, width.Object()));
  ASSERT_OK(component(L"BreakLinkToFile").Result());
  ASSERT_OK(width.Put(L"Expression", L"9 cm"));
  EXPECT_NEAR(copied(), 7, kTolerance);
  ASSERT_OK(Late(source_.Script())(L"Close").Result());
  EXPECT_NEAR(copied(), 7, kTolerance);
}

TEST_F(DerivedPartRoadTest, AnyTransactionMakesADefinitionStale) {
  // The definition and its entity list are both taken before the edit. The edit adds a parameter
  // that has nothing to do with the derived source, to show that any change of the part counts.
  const Late definition = Definition();
  const Late bodies = definition(L"BodyEntities");
  ASSERT_OK(
      Document()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"D", L"1", L"ul").Result());
  // Type is still answered, because it does not depend on whether the definition is current.
  EXPECT_EQ(definition(L"Type").Integer(), kDerivedPartUniformScaleDefObject);
  for (const wchar_t* name : {L"IncludeParameters", L"ScaleFactor", L"MirrorPlane", L"BodyEntities",
                              L"DeriveStyle", L"LevelOfDetail"})
    EXPECT_HR(definition(name).Result(), E_FAIL) << name;
  // Assign is used where Put would give a bare result code: it returns an object that also carries
  // the error text.
  const Late stale = definition.Assign(L"ScaleFactor", 2.0);
  EXPECT_HR(stale.Result(), E_FAIL);
  EXPECT_EQ(stale.Description(),
            L"DerivedPartUniformScaleDef.ScaleFactor failed: the definition is out of date: the "
            L"part has changed since it was made, so a new one must be asked for");
  // The list was obtained while the definition was current, but it goes stale together with it.
  EXPECT_HR(bodies(L"Count").Result(), E_FAIL);
  // The style is kept whatever the stamp.
  EXPECT_OK(definition.Put(L"DeriveStyle", LONG{kDeriveAsSingleBodyNoSeams}));
  // So are the inclusions of block definitions and 3D sketches.
  for (const wchar_t* name : {L"SketchBlockDefinitionsInclusion", L"Sketches3DInclusion"}) {
    EXPECT_OK(definition.Put(name, LONG{0x6A02})) << name;
    EXPECT_EQ(definition(name).Integer(), 0x6A02) << name;
  }
  // Ordinary sketches are not among the exceptions: their inclusion goes by the stamp like the
  // members checked above.
  EXPECT_HR(definition(L"SketchesInclusion").Result(), E_FAIL);
}

TEST_F(DerivedPartRoadTest, EntitiesIncludeAndExcludeTheSourceObjects) {
  const Late definition = Definition();
  const Late bodies = definition(L"BodyEntities");
  ASSERT_OK(bodies.Result());
  EXPECT_EQ(bodies(L"Type").Integer(), kDerivedPartEntitiesObject);
  const Late body = bodies(L"Item", LONG{1});
  ASSERT_OK(body.Result());
  EXPECT_EQ(body(L"Type").Integer(), kDerivedPartEntityObject);
  EXPECT_EQ(bodies(L"Item", L"Solid1").Object(), body.Object());
  // With one body, 0 and 2 fall on either side of the valid range, which starts at 1. The text "1"
  // is taken as a name and not as a number, and "solid1" fails because these names, unlike those
  // of documents, mind the case.
  for (const CComVariant& index :
       {CComVariant(LONG{0}), CComVariant(LONG{2}), CComVariant(L"1"), CComVariant(L"solid1")})
    EXPECT_HR(bodies(L"Item", index).Result(), E_INVALIDARG);
  // A null reference to a name is no name.
  VARIANT byReference;
  // The variant refers to a string through a pointer that is null, so get_Item must test the
  // pointer before it follows it.
  byReference.vt = VT_BSTR | VT_BYREF;
  byReference.pbstrVal = nullptr;
  CComPtr<DerivedPartEntity> none;
  EXPECT_HR(bodies.As<DerivedPartEntities>()->get_Item(byReference, &none), E_INVALIDARG);
  EXPECT_EQ(body(L"ReferencedEntity")(L"Type").Integer(),
            Late(source_.Script())(L"SurfaceBodies")(L"Item", LONG{1})(L"Type").Integer());
  EXPECT_EQ(body(L"IncludeStatus").Integer(), kDerivedIncludeAll);
  ASSERT_OK(body.Put(L"IncludeEntity", false));
  // The source has one body, so excluding it makes the state of the whole group read as excluded.
  EXPECT_EQ(definition(L"BodiesInclusion").Integer(), kDerivedExcludeAll);
  // Mixed cannot be given to a single entity, which is either brought in some way or not.
  EXPECT_HR(body.Put(L"IncludeStatus", LONG{kDerivedIncludeMixed}), E_FAIL);
  ASSERT_OK(body.Put(L"IncludeStatus", LONG{kDerivedIncludeAsEnvelope}));
  EXPECT_EQ(body(L"IncludeStatus").Integer(), kDerivedIncludeAsEnvelope);
  EXPECT_EQ(
      definition(L"ParameterEntities")(L"Item", L"Width")(L"ReferencedEntity")(L"Name").Text(),
      L"Width");
  EXPECT_EQ(definition(L"SketchBlockEntities")(L"Count").Integer(), 0);

  CComPtr<IUnknown> enumerator;
  // The enumerator hands out the same entity object as Item does, so a client may go through the
  // list either way and compare what it gets.
  ASSERT_OK(bodies.As<DerivedPartEntities>()->get__NewEnum(&enumerator));
  CComVariant first;
  ASSERT_EQ(CComQIPtr<IEnumVARIANT>(enumerator)->Next(1, &first, nullptr), S_OK);
  EXPECT_EQ(first.pdispVal, body.Object());

  // Excluded bodies bring nothing; a consumed definition's entities answer nothing.
  ASSERT_OK(definition(L"ExcludeAll").Result());
  // ExcludeAll reaches the parameters too, which is why the component made from this definition
  // has no DerivedParameters below.
  EXPECT_FALSE(definition(L"IncludeParameters").Flag());
  ASSERT_OK(Components()(L"Add", definition).Result());
  // A component that brings nothing is valid, and its volume reads as 0 without an error.
  EXPECT_NEAR(Volume(), 0, kTolerance);
  EXPECT_HR(bodies(L"Count").Result(), E_FAIL);
  EXPECT_HR(body(L"IncludeEntity").Result(), E_FAIL);
  EXPECT_HR(bodies.As<DerivedPartEntities>()->get__NewEnum(&enumerator), E_FAIL);
  EXPECT_EQ(Components()(L"Item", LONG{1})(L"DerivedParameters").Object(), nullptr);
}

// An entity of a definition whose source was closed cannot reach what it stands for, and says why,
// whether the definition is still current or was made stale by an edit, and while it is in use.
TEST_F(DerivedPartRoadTest, AnEntityOfAClosedSourceSaysThatTheSourcesDocumentIsClosed) {
  const Late definition = Definition();
  const Late body = definition(L"BodyEntities")(L"Item", LONG{1});
  const Late parameter = definition(L"ParameterEntities")(L"Item", L"Width");
  ASSERT_OK(body(L"ReferencedEntity").Result());
  // Adding this component changes the target, which makes the first definition and its two
  // entities stale. That gives the loop below entities of a stale definition beside those of a
  // current one.
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  const Late live = component(L"Definition");
  const Late liveBody = live(L"BodyEntities")(L"Item", LONG{1});
  // The entities are shown to reach their objects before the source is closed, so the failures
  // afterwards come from closing it.
  ASSERT_OK(liveBody(L"ReferencedEntity").Result());
  ASSERT_OK(Late(source_.Script())(L"Close").Result());
  // The stale entities report the closed document as well, not that their definition is out of
  // date.
  for (const Late& entity : {body, parameter, liveBody}) {
    const Late answer = entity(L"ReferencedEntity");
    EXPECT_HR(answer.Result(), E_FAIL);
    EXPECT_EQ(answer.Description(),
              L"DerivedPartEntity.ReferencedEntity failed: the source's document is closed");
  }
}

TEST_F(DerivedPartRoadTest, DefinitionMembersKeepWhatTheyAreGiven) {
  const Late definition = Definition();
  struct Flag {
    const wchar_t* name;
    bool initial;
  };
  // Each flag is checked for its initial value, then turned over and read back, so a put that does
  // nothing would be noticed.
  for (const Flag flag :
       {Flag{L"RMMMode", false}, Flag{L"MaintainColor", true}, Flag{L"SyncSheetMetalStyles", false},
        Flag{L"MaintainSketchFormatting", false}, Flag{L"UseOrientedBoundingBox", false},
        Flag{L"IncludeBody", true}, Flag{L"IncludeqBindDefinitions", true}}) {
    EXPECT_EQ(definition(flag.name).Flag(), flag.initial) << flag.name;
    ASSERT_OK(definition.Put(flag.name, !flag.initial)) << flag.name;
    EXPECT_EQ(definition(flag.name).Flag(), !flag.initial) << flag.name;
  }
  // The loop left MaintainColor false. Putting MaintainColor2 turns it true, so both names write
  // the same state.
  ASSERT_OK(definition.Put(L"MaintainColor2", true));
  EXPECT_TRUE(definition(L"MaintainColor").Flag());
  for (const wchar_t* name :
       {L"DerivedObjectsInclusion", L"SketchesInclusion", L"Folder9Inclusion",
        L"qBindDefinitionsInclusion", L"Sketches3DInclusion", L"SketchBlockDefinitionsInclusion"}) {
    ASSERT_OK(definition.Put(name, LONG{kDerivedExcludeAll})) << name;
    EXPECT_EQ(definition(name).Integer(), kDerivedExcludeAll) << name;
    ASSERT_OK(definition.Put(name, LONG{kDerivedIncludeAsEnvelope})) << name;
    // The envelope code is answered with success, yet the property reads as excluded, as before.
    // BodiesInclusion below does take such a state, as bodies can be brought that way.
    EXPECT_EQ(definition(name).Integer(), kDerivedExcludeAll) << name;
  }
  ASSERT_OK(definition.Put(L"BodiesInclusion", LONG{kDerivedIncludeAsReference}));
  EXPECT_EQ(definition(L"BodiesInclusion").Integer(), kDerivedIncludeAsReference);

  EXPECT_EQ(definition(L"DeriveStyle").Integer(), kDeriveAsMultipleBodies);
  // MergedBodyStyle is another view of DeriveStyle: it reads true for multiple bodies, and putting
  // false switches the style to a work surface.
  EXPECT_TRUE(definition(L"MergedBodyStyle").Flag());
  ASSERT_OK(definition.Put(L"MergedBodyStyle", false));
  EXPECT_EQ(definition(L"DeriveStyle").Integer(), kDeriveAsWorkSurface);
  EXPECT_FALSE(definition(L"MergedBodyStyle").Flag());

  EXPECT_FALSE(definition(L"Mirrored").Flag());
  // SetMirrored picks the XY plane when there is no mirror plane yet. Called again after ZX was
  // chosen, it leaves ZX alone.
  ASSERT_OK(definition(L"SetMirrored").Result());
  EXPECT_EQ(definition(L"MirrorPlane").Integer(), kDerivedMirrorPlaneXY);
  ASSERT_OK(definition.Put(L"MirrorPlane", LONG{kDerivedMirrorPlaneZX}));
  ASSERT_OK(definition(L"SetMirrored").Result());
  EXPECT_EQ(definition(L"MirrorPlane").Integer(), kDerivedMirrorPlaneZX);
  ASSERT_OK(definition.Put(L"MirrorPlane", LONG{kDerivedMirrorPlaneNone}));
  EXPECT_FALSE(definition(L"Mirrored").Flag());
  // The code for no mirroring is a value of its own and not 0, so 0 is refused like any unknown
  // code.
  EXPECT_HR(definition.Put(L"MirrorPlane", LONG{0}), E_FAIL);
  // The upper end of the range belongs to it: 1000 is accepted, while 1000.5 is refused in the
  // first test.
  ASSERT_OK(definition.Put(L"ScaleFactor", 1000.0));

  EXPECT_EQ(definition(L"LevelOfDetail").Text(), L"Master");
  EXPECT_HR(definition.Put(L"LevelOfDetail", L"Light"), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"LevelOfDetail", L"Master"));
  // There is no design view to be associated with at this point. The same put succeeds further
  // down, once a view has been named.
  EXPECT_HR(definition.Put(L"AssociativeDesignView", true), E_FAIL);
  const Late view = definition.Assign(L"DesignViewRepresentation", L"Open");
  EXPECT_HR(view.Result(), E_FAIL);
  EXPECT_EQ(view.Description(),
            L"DerivedPartUniformScaleDef.DesignViewRepresentation failed: "
            L"DesignViewRepresentation names no design view of the source");
  // The source has to have a design view of that name before the definition accepts it, so the put
  // that failed above now works.
  ASSERT_OK(KxSeedDesignView(source_.Root(), L"Open"));
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Open"));
  EXPECT_EQ(definition(L"DesignViewRepresentation").Text(), L"Open");
  ASSERT_OK(definition.Put(L"AssociativeDesignView", true));
  EXPECT_TRUE(definition(L"AssociativeDesignView").Flag());
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Master"));
  EXPECT_EQ(definition(L"DesignViewRepresentation").Text(), L"");
}

// A mirrored source at scale 2 and its matrix form, a coordinate system with scales along its
// axes, and a general matrix that keeps volume and centre by the affine rule but has no area.
TEST_F(DerivedPartRoadTest, MatricesAndCoordinateSystemsPlaceTheBodies) {
  const Late system = Components()(L"CreateCoordinateSystemDef", L"source");
  ASSERT_OK(system.Result());
  ASSERT_OK(system(L"SetScaleFactors", 1.0, 2.0, 3.0).Result());
  // The refused call leaves the factors 1, 2 and 3 in place, which the volume below confirms.
  EXPECT_HR(system(L"SetScaleFactors", 1.0, 0.0, 1.0).Result(), E_FAIL);
  const CComPtr<Point> origin = Transient<Point>(ZmGePoint3d(10, 0, 0));
  const CComPtr<Vector> x = Transient<Vector>(ZmGeVector3d(0, 2, 0));
  const CComPtr<Vector> slanted = Transient<Vector>(ZmGeVector3d(-1, 1, 0));
  // Two parallel axes span no plane, so no coordinate system can be made from them.
  EXPECT_HR(system(L"SetCoordinateSystem", origin, x, x).Result(), E_INVALIDARG);
  // The given axes need be neither of unit length nor at right angles: x has length 2 but does not
  // stretch the block, and of the slanted vector just the part across x counts, which is the
  // direction -x of the part.
  ASSERT_OK(system(L"SetCoordinateSystem", origin, x, slanted).Result());
  ASSERT_OK(Components()(L"Add", system).Result());
  // The block's x runs along y, its y (scaled by 2) along -x, its z scaled by 3.
  EXPECT_NEAR(Volume(), 24 * 6, kTolerance);
  // The centre (1, 1.5, 2) is scaled to (1, 3, 6). Its 3 then runs along -x from the origin at 10,
  // which gives 7, and its 1 runs along y.
  ExpectCentre(10 - 3, 1, 6);
  // With unequal scales along the axes the area does not follow from the source's area by one
  // factor, so it is refused while volume and centre are given.
  EXPECT_HR(Mass()(L"Area").Result(), E_FAIL);
  const Late read = Components()(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(read(L"Type").Integer(), kDerivedPartCoordinateSystemDefObject);
  // Removed so that the measures after the next Add are those of the matrix alone.
  ASSERT_OK(Components()(L"Item", LONG{1})(L"Delete").Result());

  const Late transform = Components()(L"CreateTransformDef", L"source");
  const CComPtr<Matrix> matrix = Transient<Matrix>(ZmGeMatrix3d::translation({0, 0, 5}));
  ASSERT_OK(transform(L"SetTransformMatrix", matrix, false).Result());
  ASSERT_OK(Components()(L"Add", transform).Result());
  EXPECT_NEAR(Volume(), 24, kTolerance);
  // The shift of 5 along z takes the centre from 2 to 7 and leaves x and y as they were.
  ExpectCentre(1, 1.5, 7);
  EXPECT_EQ(Components()(L"Item", LONG{1})(L"Definition")(L"Type").Integer(),
            kDerivedPartTransformDefObject);
}

// What a put keeps that the derived part could not make as it reads is refused by Add and by
// applying the definition to its component, naming the property: the definition stays usable,
// and once mended it is added.
TEST_F(DerivedPartRoadTest, WhatADerivedPartCannotMakeAsItReadsIsRefusedNamingItsProperty) {
  using Change = std::function<HRESULT(const Late&)>;
  // Captures by value, because the returned function runs long after the arguments are gone.
  const auto put = [](const wchar_t* name, LONG value) -> Change {
    return [=](const Late& definition) { return definition.Put(name, value); };
  };
  const auto scales = [](double x, double y, double z) -> Change {
    return [=](const Late& definition) { return definition(L"SetScaleFactors", x, y, z).Result(); };
  };
  // One row: kind is the method that makes the definition, change puts a value that the put
  // accepts but Add refuses, and mend puts a good one. A null reason means that just the common
  // ending of the message is checked.
  struct Case {
    const wchar_t* kind;
    Change change;
    Change mend;
    const wchar_t* reason;
  };
  const wchar_t* const kTwoCodes = L" is an unknown code (0x6A01 or 0x6A02)";
  std::vector<Case> cases;
  for (const wchar_t* name :
       {L"DerivedObjectsInclusion", L"SketchesInclusion", L"Folder9Inclusion",
        L"qBindDefinitionsInclusion", L"Sketches3DInclusion", L"SketchBlockDefinitionsInclusion"}) {
    // The envelope code is among those refused for these six properties, though putting it raises
    // no error. Add is where it comes to light.
    for (const LONG code : {LONG{0x6A03}, LONG{0}, LONG{-1}, LONG{kDerivedIncludeAsEnvelope}})
      cases.push_back(
          {L"CreateDefinition", put(name, code), put(name, kDerivedIncludeAll), nullptr});
  }
  for (const LONG code : {LONG{0x6A03}, LONG{0}, LONG{-1}, LONG{kDerivedIncludeMixed}})
    cases.push_back({L"CreateDefinition", put(L"BodiesInclusion", code),
                     put(L"BodiesInclusion", kDerivedIncludeAll),
                     L"BodiesInclusion is an unknown code (0x6A01, 0x6A02, 0x6A05 or 0x6A07)"});
  for (const LONG code : {LONG{0x13B05}, LONG{0}, LONG{-1}})
    cases.push_back({L"CreateDefinition", put(L"DeriveStyle", code),
                     put(L"DeriveStyle", kDeriveAsMultipleBodies),
                     L"DeriveStyle is an unknown code (0x13B01 to 0x13B04)"});
  // SetScaleFactors itself accepts 1e63, whereas it refuses a 0 at once; the upper limit is
  // applied when the definition is added.
  cases.push_back({L"CreateCoordinateSystemDef", scales(1e63, 1, 1), scales(2, 1, 1),
                   L"the x of SetScaleFactors is out of its range (above 0.000001 and at most "
                   L"1000)"});
  cases.push_back({L"CreateCoordinateSystemDef", scales(1, 1, 1e-9), scales(1, 1, 0.5),
                   L"the z of SetScaleFactors is out of its range (above 0.000001 and at most "
                   L"1000)"});

  for (const Case& row : cases) {
    const Late definition = Components()(row.kind, L"source");
    ASSERT_OK(row.change(definition));
    // Assertions on the message follow, and the definition must not be used up by this refusal,
    // since the same object is added again after mending.
    const Late refused = Components()(L"Add", definition);
    EXPECT_HR(refused.Result(), E_FAIL);
    const std::wstring said = refused.Description();
    if (row.reason) {
      EXPECT_EQ(said, std::wstring(L"DerivedPartComponents.Add failed: ") + row.reason);
    } else {
      EXPECT_NE(said.find(kTwoCodes), std::wstring::npos) << said;
    }
    // A refused Add leaves no half-made component behind.
    EXPECT_EQ(Components()(L"Count").Integer(), 0) << said;
    ASSERT_OK(row.mend(definition)) << said;
    const Late component = Components()(L"Add", definition);
    ASSERT_OK(component.Result()) << said;

    // The component's own definition refuses the same when it is applied.
    const Late edited = component(L"Definition");
    ASSERT_OK(row.change(edited));
    const Late applied = component.Assign(L"Definition", edited);
    EXPECT_HR(applied.Result(), E_FAIL);
    // Cuts the "DerivedPartComponents.Add failed: " prefix off the first message, since applying
    // fails under another member's name. What remains, such as "DeriveStyle is an unknown code
    // ...", must appear in both.
    EXPECT_NE(applied.Description().find(said.substr(said.find(L": ") + 2)), std::wstring::npos)
        << applied.Description();
    // Leaves the part empty again for the count of 0 in the next row.
    ASSERT_OK(component(L"Delete").Result());
  }
}

// A source object is brought as an envelope or a reference only where it is a body; a code that
// the entity takes not is named.
TEST_F(DerivedPartRoadTest, AnEntityTakesTheStatesThatItsObjectCanBeBroughtIn) {
  const Late definition = Definition();
  const Late width = definition(L"ParameterEntities")(L"Item", L"Width");
  // Both codes are valid for a body, so the message speaks of the kind of object and not of an
  // unknown code, as it does in the second loop.
  for (const LONG code : {LONG{kDerivedIncludeAsEnvelope}, LONG{kDerivedIncludeAsReference}}) {
    const Late refused = width.Assign(L"IncludeStatus", code);
    EXPECT_HR(refused.Result(), E_FAIL);
    EXPECT_EQ(refused.Description(),
              L"DerivedPartEntity.IncludeStatus failed: IncludeStatus is not one that the entity "
              L"takes: only a body is brought as an envelope or a reference");
  }
  // The refused puts have not changed the entity's state.
  EXPECT_EQ(width(L"IncludeStatus").Integer(), kDerivedIncludeAll);
  for (const LONG code : {LONG{kDerivedIncludeMixed}, LONG{0x6A03}}) {
    const Late refused = width.Assign(L"IncludeStatus", code);
    EXPECT_HR(refused.Result(), E_FAIL);
    EXPECT_EQ(refused.Description(),
              L"DerivedPartEntity.IncludeStatus failed: IncludeStatus is an unknown code (0x6A01, "
              L"0x6A02, 0x6A05 or 0x6A07)");
  }
  const Late body = definition(L"BodyEntities")(L"Item", LONG{1});
  ASSERT_OK(body.Put(L"IncludeStatus", LONG{kDerivedIncludeAsReference}));
  // The body is the one entity of its group, so the state of the group follows it.
  EXPECT_EQ(definition(L"BodiesInclusion").Integer(), kDerivedIncludeAsReference);
}

// What cannot be computed says why on every read, whether the results are kept or not: the
// second read finds what the first one kept.
TEST_F(DerivedPartRoadTest, AMassThatCannotBeComputedSaysWhyOnEveryRead) {
  // The second block has the size of the first and meets it. Merging the two into a single body
  // would need a union of solids.
  ASSERT_OK(Late(source_.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"DeriveStyle", LONG{kDeriveAsSingleBodyWithSeams}));
  const Late component = Components()(L"Add", definition);
  // Adding succeeds although the bodies cannot be united; the difficulty shows when the mass is
  // read.
  ASSERT_OK(component.Result());
  const std::wstring why = L"the bodies that " + component(L"Name").Text() +
                           L" merges into one touch or overlap, and this modeler unites no solids";
  for (const bool kept : {true, false}) {
    const Late mass = Mass();
    ASSERT_OK(mass.Put(L"CacheResults", kept));
    for (int read = 0; read < 2; ++read) {
      for (const wchar_t* member : {L"Volume", L"CenterOfMass"}) {
        const Late refused = mass(member);
        EXPECT_HR(refused.Result(), E_FAIL);
        EXPECT_EQ(refused.Description(),
                  L"MassProperties." + std::wstring(member) + L" failed: " + why)
            << kept << read;
      }
    }
  }
}

// A part that derives no body has no mass, and one whose coordinate system at 1E308 places the
// block where its volume is known has moments beyond what a number holds: neither has a centre,
// and each says why.
TEST_F(DerivedPartRoadTest, APartOfNoBodyOrOfABlockFarAwayHasNoCentreOfMass) {
  // The definition is a function and not an object, because it must be made after the row before
  // it has added and deleted its component: those edits would have made it stale.
  struct Case {
    std::function<Late()> definition;
    double volume;
    HRESULT code;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {[&] {
         const Late definition = Definition();
         EXPECT_OK(definition.Put(L"BodiesInclusion", LONG{kDerivedExcludeAll}));
         return definition;
       },
       0, E_FAIL, L"the document has no mass, so it has no centre of mass or moments"},
      {[&] {
         const Late system = Components()(L"CreateCoordinateSystemDef", L"source");
         // The block has volume 24, so its first moment along x is about 24 * 1e308, more than the
         // largest double of about 1.8e308. The volume itself does not depend on the position and
         // stays 24.
         EXPECT_OK(system(L"SetCoordinateSystem", Transient<Point>(ZmGePoint3d(1e308, 0, 0)),
                          Transient<Vector>(ZmGeVector3d(1, 0, 0)),
                          Transient<Vector>(ZmGeVector3d(0, 1, 0)))
                       .Result());
         return system;
       },
       24, E_FAIL,
       L"the mass lies so far from the origin that its moments are beyond the largest number, so "
       L"its centre cannot be computed"},
  };
  for (const Case& row : cases) {
    const Late component = Components()(L"Add", row.definition());
    ASSERT_OK(component.Result()) << row.reason;
    // The volume is readable in both rows; it is the centre, a moment divided by the mass, that
    // cannot be given.
    EXPECT_NEAR(Volume(), row.volume, kTolerance);
    const Late centre = Mass()(L"CenterOfMass");
    EXPECT_HR(centre.Result(), row.code);
    EXPECT_EQ(centre.Description(),
              std::wstring(L"MassProperties.CenterOfMass failed: ") + row.reason);
    ASSERT_OK(component(L"Delete").Result());
  }
}

// A refused matrix leaves the matrix as it was, but the mirror flag given with it is taken; a
// matrix not given is refused before the flag is looked at.
TEST_F(DerivedPartRoadTest, ARefusedMatrixKeepsTheMatrixAndTakesTheMirrorFlag) {
  const Late transform = Components()(L"CreateTransformDef", L"source");
  const CComPtr<Matrix> shift = Transient<Matrix>(ZmGeMatrix3d::translation({0, 0, 5}));
  ASSERT_OK(transform(L"SetTransformMatrix", shift, false).Result());
  // The third axis is zero, so the matrix flattens bodies onto a plane and has no inverse.
  const CComPtr<Matrix> flat =
      Transient<Matrix>(ZmGeMatrix3d(ZmGePoint3d::kOrigin, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}));
  const CComPtr<DerivedPartTransformDef> definition = transform.As<DerivedPartTransformDef>();
  // Reads matrix and flag together, so each call also confirms that the earlier shift survived:
  // the cell in row 3, column 4 holds the shift of 5 along z, counted from 1.
  const auto mirrored = [&] {
    CComPtr<Matrix> read;
    VARIANT_BOOL mirror = VARIANT_FALSE;
    EXPECT_OK(definition->GetTransformMatrix(&read, &mirror));
    EXPECT_NEAR(Late(read)(L"Cell", LONG{3}, LONG{4}).Number(), 5, kTolerance);
    return mirror != VARIANT_FALSE;
  };
  EXPECT_HR(definition->SetTransformMatrix(flat, VARIANT_TRUE), E_INVALIDARG);
  EXPECT_TRUE(mirrored());
  // The flag given here is false but the one kept stays true, so the call was refused before the
  // flag was taken. The next call gives the same flag with a matrix and changes it.
  EXPECT_HR(definition->SetTransformMatrix(nullptr, VARIANT_FALSE), E_INVALIDARG);
  EXPECT_TRUE(mirrored());
  EXPECT_HR(definition->SetTransformMatrix(flat, VARIANT_FALSE), E_INVALIDARG);
  EXPECT_FALSE(mirrored());
}

// Replacing the source derives another open part, keeping the placement.
TEST_F(DerivedPartRoadTest, ReplaceDerivesAnotherOpenPart) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"ScaleFactor", 2.0));
  const Late component = Components()(L"Add", definition);
  const TestDocument other = NewPart();
  // Replace finds the new source by its name, so the part needs one first.
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other")));
  ASSERT_OK(Late(other.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  // Neither a name that no open document bears nor the target itself can become the source, and
  // the component is not changed by the two refusals.
  EXPECT_HR(component(L"Replace", L"nowhere").Result(), E_FAIL);
  EXPECT_HR(component(L"Replace", L"target").Result(), E_FAIL);
  ASSERT_OK(component(L"Replace", L"other").Result());
  // The new source is a cube of volume 1, and the scale of 2 set before the replacement still
  // applies: 1 * 2^3 = 8.
  EXPECT_NEAR(Volume(), 8, kTolerance);
  EXPECT_EQ(component(L"ReferencedFileDescriptor")(L"FullFileName").Text(), L"other");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 192, kTolerance);
}

// A suppressed link stays suppressed when it takes another source, and keeps that source's shapes.
TEST_F(DerivedPartRoadTest, ReplacingTheSourceOfASuppressedLinkKeepsItFrozen) {
  const Late component = Components()(L"Add", Definition());
  const TestDocument plate = NewPart();
  const Late height = MakePlate(plate);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  ASSERT_OK(component(L"Replace", L"plate").Result());
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  // Block and plate both have volume 24, so this number fits either. That the plate is now the
  // source shows at the end, when the live link gives 2 * 3 * 8 = 48.
  EXPECT_NEAR(Volume(), 24, kTolerance);
  ASSERT_OK(height.Put(L"Expression", L"8 cm"));
  EXPECT_NEAR(Volume(), 24, kTolerance);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  EXPECT_NEAR(Volume(), 48, kTolerance);
}

// The three kinds of derived part definition walked by both roads: a client's definition in
// memory and a made component's own (see support/definition_roads.h). The object of another
// document is the source's first work plane.
TEST_F(DerivedPartRoadTest, BothRoadsOfItsDefinitionsAgreeOrTheMadeComponentSaysSo) {
  const auto adding = [&](const Late& definition) { return Components()(L"Add", definition); };
  const std::vector<RoadKind> kinds = {
      {L"DerivedPartUniformScaleDef", [&] { return Definition(); }, adding, L"Definition", nullptr,
       nullptr, true},
      {L"DerivedPartTransformDef", [&] { return Components()(L"CreateTransformDef", L"Source"); },
       adding, L"Definition", nullptr, nullptr, true},
      {L"DerivedPartCoordinateSystemDef",
       [&] { return Components()(L"CreateCoordinateSystemDef", L"Source"); }, adding, L"Definition",
       nullptr, nullptr, true},
  };
  // Left empty: the three kinds are expected to agree on both roads without an exception that the
  // test would have to list.
  const OwnDifferences ownDifferences = {};
  const RoadsWalked walked = WalkBothRoads(
      kinds, WorkPlaneScene(Document(), Components(), Components(), Late(source_.Script())),
      ownDifferences);
  // Guards against a walk that visits hardly anything and therefore finds no disagreement.
  EXPECT_GT(walked.cells, 20u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

// Breaking the link leaves the copies the part's own, with what the part built on them; undo and
// redo take that back and forth, and an object that a client holds edits no copy that follows.
TEST_F(DerivedPartRoadTest, ABrokenLinkLeavesTheParametersAsOwnTillUndo) {
  const Late component = Components()(L"Add", Definition());
  const Late width = Late(source_.Script())(L"Parameters")(L"UserParameters")(L"Item", L"Width");
  const Late parameters = Document()(L"Parameters");
  ASSERT_OK(
      parameters(L"UserParameters")(L"AddByExpression", L"Twice", L"Width * 2", L"cm").Result());
  const auto value = [&](const wchar_t* name) {
    return parameters(L"Item", name)(L"Value").Number();
  };
  ASSERT_OK(component(L"BreakLinkToFile").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_NEAR(value(L"Twice"), 6, kTolerance);
  // Fetched after the break, so this object stands for the part's own parameter. The last block
  // uses it again once undo has put the following copy back in its place.
  const Late own = parameters(L"Item", L"Width");
  // The type code is 11524 for the parameter left by the broken link and 11525 again after undo,
  // which is how a client can tell the two apart.
  EXPECT_EQ(own(L"ParameterType").Integer(), 11524);
  // Twice was made before the link was broken, yet Width is listed ahead of it among the user
  // parameters.
  EXPECT_EQ(parameters(L"UserParameters")(L"Item", LONG{1})(L"Name").Text(), L"Width");
  // An own parameter does not merely answer with no source: it lacks the member altogether, so the
  // name is unknown.
  EXPECT_HR(own(L"SourceParameter").Result(), DISP_E_UNKNOWNNAME);
  ASSERT_OK(own.Put(L"Expression", L"4 cm"));
  // Twice follows the edited Width, 4 * 2 = 8, so the expression was carried over to the own
  // parameter.
  EXPECT_NEAR(value(L"Twice"), 8, kTolerance);

  // Two steps: the first takes back the expression of 4 cm, the second the breaking of the link.
  for (int step = 0; step < 2; ++step)
    ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(parameters(L"Item", L"Width")(L"ParameterType").Integer(), 11525);
  for (int step = 0; step < 2; ++step)
    ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  EXPECT_NEAR(value(L"Twice"), 8, kTolerance);
  EXPECT_EQ(parameters(L"Item", L"Width")(L"ParameterType").Integer(), 11524);

  for (int step = 0; step < 2; ++step)
    ASSERT_OK(Document()(L"Undo").Result());
  // The object still held stands for a parameter that undo has taken away. Its put must fail and
  // must not reach the copy of the same name, which stays at 3.
  EXPECT_HR(own.Put(L"Expression", L"11 cm"), E_UNEXPECTED);
  EXPECT_NEAR(value(L"Width"), 3, kTolerance);
  // The link is live again, so an edit in the source goes through the copy to what is built on it:
  // 5 * 2 = 10.
  ASSERT_OK(width.Put(L"Expression", L"5 cm"));
  EXPECT_NEAR(value(L"Twice"), 10, kTolerance);
}
