// Each sheet-metal kind judges its values and inputs by one check, whichever road brings them: a
// value that the kind refuses when it is typed, brought by a parameter, or an input that is
// deleted, leaves the feature sick, and undo and redo bring it back and forth.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/qstamp_builder.h"
#include "features/kind_checks.h"
#include "features/sheetmetal/corner_fixture.h"
#include "idl/features/extents.h"

namespace {

// A feature built healthy, the road that brings it a value (unused by a deletion), and the steps
// that the road takes.
struct Road {
  // What the collection's Add gave back. A failed build is carried along in it until the test's
  // first assertion looks at its result.
  Late feature;
  // Gives back the result of the edit itself. The test wants it to succeed even for a refused
  // value, since the refusal has to show in the feature's health, not in the edit.
  std::function<HRESULT(const wchar_t* value)> bring;
  // The number of Undo or Redo calls that cover the edit: 1 for a parameter or a single deletion,
  // 2 for the contour path, whose two lines are deleted by two calls.
  int steps = 1;
};

// Named ahead because a row points to members of the fixture, while the fixture takes the row as
// its parameter type.
class SheetKindChecksTest;

// A kind as the table of kinds names it, what its row walks, how it is built healthy with the
// road to it, the values that its check refuses (one empty value for a deletion), and the health
// that they leave.
struct KindCheck {
  // Read by SheetMetalKindsOfTheRows, not by the test, so several rows may share one kind.
  const char* kind;
  // Ends the name of the row's test, so it must differ from row to row and hold letters, digits or
  // underscores alone.
  const char* name;
  // A pointer to a member, not a finished road: the table is filled before a fixture or its
  // document exists, and the test calls the member on its own fixture.
  Road (SheetKindChecksTest::*build)() const;
  // Tried one after another on the same feature. A deletion ignores the text but still needs one
  // entry; with an empty list the loop would not run and the row would check nothing.
  std::vector<const wchar_t*> refused;
  // The rows below leave this out, so they expect kSickHealth.
  LONG health = kSickHealth;
};

// The face of SheetCornerTest: 10 by 5 cm of 1 mm sheet on the XY plane.
class SheetKindChecksTest : public SheetCornerTest, public testing::WithParamInterface<KindCheck> {
 public:
  // The face's sheet, as thick as the part's thickness parameter.
  Road FaceThickness() const {
    // Nothing is built here: the face comes from the base fixture, and the road edits a model
    // parameter that the part already has, not a user parameter.
    return {face_, Setting(script_(L"Parameters")(L"ModelParameters")(L"Item", L"Thickness"))};
  }
  // A bend of its own radius along the plate's top edge at y = 0.
  Road BendRadius() const {
    // Added before the definition that names it, so that the name can be resolved. The other roads
    // over a user parameter keep this order.
    const Late radius = Parameter(L"Radius", L"1 mm", L"mm");
    const Late bends = features_(L"BendFeatures");
    const Late definition = bends(L"CreateBendDefinition", Edges({TopFrontEdge()}));
    // The text is an expression that names the parameter, so a later change of the parameter
    // reaches the bend.
    EXPECT_OK(definition.Put(L"BendRadius", L"Radius"));
    return {bends(L"Add", definition), Setting(radius)};
  }

  // Each of these two roads varies one size and fixes the other. Both start from the same healthy
  // hem, with a gap of 0.5 mm and a length of 4 mm.
  Road HemLength() const { return Hem(Parameter(L"Length", L"4 mm", L"mm"), L"0.5 mm", L"Length"); }
  Road HemGap() const { return Hem(Parameter(L"Gap", L"0.5 mm", L"mm"), L"Gap", L"4 mm"); }

  Road FoldAngle() const {
    const Late angle = Parameter(L"Angle", L"90 deg", L"deg");
    return {Folds()(L"Add", Folds()(L"CreateFoldDefinition", FoldLine(), L"Angle")),
            Setting(angle)};
  }
  // The angle is fixed at 90 deg, so the radius alone can turn this fold sick.
  Road FoldBendRadius() const {
    const Late radius = Parameter(L"Radius", L"1 mm", L"mm");
    const Late definition = Folds()(L"CreateFoldDefinition", FoldLine(), L"90 deg");
    EXPECT_OK(definition.Put(L"BendRadius", L"Radius"));
    return {Folds()(L"Add", definition), Setting(radius)};
  }

  Road CornerRound() const {
    const Late radius = Parameter(L"Radius", L"2 mm", L"mm");
    const Late rounds = features_(L"CornerRoundFeatures");
    return {
        rounds(L"Add", rounds(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), L"Radius")),
        Setting(radius)};
  }
  Road CornerChamfer() const {
    const Late distance = Parameter(L"Distance", L"1 mm", L"mm");
    const Late chamfers = features_(L"CornerChamferFeatures");
    return {chamfers(L"Add", chamfers(L"CreateCornerChamferDefinition", Edges({CornerEdge()}),
                                      L"Distance")),
            Setting(distance)};
  }
  // A chamfer of a distance and an angle, which is judged as a chamfer of a part is.
  Road CornerChamferAngle() const {
    const Late angle = Parameter(L"Angle", L"45 deg", L"deg");
    const Late chamfers = features_(L"CornerChamferFeatures");
    const Late edges = Edges({TopFrontEdge()});
    // Begins as a chamfer of a plain distance. The next call turns it into one of a distance and
    // an angle, keeping 1 mm and taking the parameter as the angle.
    const Late definition = chamfers(L"CreateCornerChamferDefinition", edges, L"1 mm");
    EXPECT_OK(definition(L"SetDistanceAndAngle", edges, TopFace(), L"1 mm", L"Angle").Result());
    return {chamfers(L"Add", definition), Setting(angle)};
  }
  Road CornerSeam() const {
    const Late gap = Parameter(L"Gap", L"0.5 mm", L"mm");
    const Late corners = features_(L"CornerFeatures");
    const Late definition =
        corners(L"CreateCornerDefinition", Edges({CornerEdge(), OtherCornerEdge()}), false);
    // The gap is no argument of CreateCornerDefinition, so it is put on the definition before Add.
    EXPECT_OK(definition.Put(L"GapSize", L"Gap"));
    return {corners(L"Add", definition), Setting(gap)};
  }

  Road ContourFlangeDistance() const {
    // The expression carries its own unit: 2 cm is 20 mm, although the parameter is made in mm.
    const Late distance = Parameter(L"Distance", L"2 cm", L"mm");
    const Late definition = ContourDefinition(L"Distance");
    return {ContourFlanges()(L"Add", definition), Setting(distance)};
  }
  Road ContourFlangeBendRadius() const {
    const Late radius = Parameter(L"Radius", L"1 mm", L"mm");
    const Late definition = ContourDefinition(L"2 cm");
    EXPECT_OK(definition.Put(L"BendRadius", L"Radius"));
    return {ContourFlanges()(L"Add", definition), Setting(radius)};
  }
  Road ContourFlangePathGone() const {
    const Late definition = ContourDefinition(L"2 cm");
    // The two steps match the two lines in contourLines_. With one step, a single Undo would bring
    // back just the line deleted last, and the path would still lack the other.
    return {ContourFlanges()(L"Add", definition), Deleting(contourLines_), 2};
  }

  // A flange's bend is a feature of its own, judged as the bend of any other kind.
  Road FlangeBendRadius() const { return Flange(L"BendRadius", L"1 mm"); }
  Road FlangeCornerGap() const { return Flange(L"GapSize", L"0.5 mm"); }
  // The flange of `Flange`, the parameter its height.
  Road FlangeHeight() const {
    // Here the parameter goes in as the height argument itself, where Flange passes a fixed 2.5
    // and ties the parameter to a property.
    const Late size = Parameter(L"Size", L"2 cm", L"mm");
    const Late flanges = features_(L"FlangeFeatures");
    return {flanges(L"Add", flanges(L"CreateFlangeDefinition",
                                    Edges({EdgeAt(10, 0, 0.1, 10, 5, 0.1)}), L"90 deg", L"Size")),
            Setting(size)};
  }

  Road LoftedFlangeBendRadius() const {
    const Late radius = Parameter(L"Radius", L"1 mm", L"mm");
    const Late definition = LoftedDefinition();
    EXPECT_OK(definition.Put(L"BendRadius", L"Radius"));
    return {LoftedFlanges()(L"Add", definition), Setting(radius)};
  }
  Road LoftedFlangePathGone() const {
    // Only the second path loses its line, by one call and so one step. Losing one of the two
    // paths is enough to make the flange sick.
    return {LoftedFlanges()(L"Add", LoftedDefinition()), Deleting({loftedLines_[1]})};
  }

  Road RipGap() const {
    const Late gap = Parameter(L"Gap", L"1 mm", L"mm");
    const Late rips = features_(L"RipFeatures");
    // Kept in a local because the definition and SetSinglePointRip must be given the same face;
    // the point is drawn on a sketch of the top face too.
    const Late planar = TopFace();
    const Late definition = rips(L"CreateRipDefinition", planar);
    EXPECT_OK(definition(L"SetSinglePointRip", planar,
                         SketchOnTop()(L"SketchPoints")(L"Add", Point2(2, 1)), L"Gap",
                         LONG{kDefaultExtentDirection})
                  .Result());
    return {rips(L"Add", definition), Setting(gap)};
  }

  Road CutDepth() const {
    const Late depth = Parameter(L"Depth", L"1 mm", L"mm");
    const Late sketch = SketchOnTop();
    // Drawn before the profile is asked for, because AddRegionProfile needs a closed region to
    // take.
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 1), Point2(4, 2));
    const Late definition =
        Cuts()(L"CreateCutDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
    EXPECT_OK(definition(L"SetDistanceExtent", L"Depth", LONG{kDefaultExtentDirection}).Result());
    return {Cuts()(L"Add", definition), Setting(depth)};
  }
  Road CutCircleGone() const {
    const Late sketch = SketchOnTop();
    // The one curve drawn in this sketch, so deleting it takes the cut's whole profile away.
    const Late circle = sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(3, 2), 0.5);
    const Late definition =
        Cuts()(L"CreateCutDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
    return {Cuts()(L"Add", definition), Deleting({circle})};
  }

  Road PunchToolCentreGone() const {
    // The template has to be there before CreateqStampDefinition asks for it by the same file
    // name.
    KxSeedqStampTemplate(L"punch-checked.qst", L"Louver");
    const Late punches = features_(L"PunchToolFeatures");
    const Late centre = SketchOnTop()(L"SketchPoints")(L"Add", Point2(2, 1));
    // Add takes the centres as a collection, even for one point. The road deletes the point
    // itself, not its entry in the collection.
    const Late centres = Late(host_)(L"NewCollection");
    EXPECT_OK(centres(L"Add", centre).Result());
    const Late definition = punches(L"CreateqStampDefinition", L"punch-checked.qst");
    return {punches(L"Add", centres, definition, 0.0), Deleting({centre})};
  }

  // The value typed into a new definition, which is then added: the first failure, or the add's.
  HRESULT TypedCut(const CComVariant& depth) const {
    const Late sketch = SketchOnTop();
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 1), Point2(4, 2));
    const Late definition =
        Cuts()(L"CreateCutDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
    // The depth may be refused by SetDistanceExtent or by Add. FirstFailure gives back whichever
    // comes first, so the test does not depend on where the check sits.
    return FirstFailure(definition(L"SetDistanceExtent", depth, LONG{kDefaultExtentDirection}),
                        Cuts(), definition);
  }
  HRESULT TypedRip(const CComVariant& gap) const {
    const Late rips = features_(L"RipFeatures");
    const Late planar = TopFace();
    const Late definition = rips(L"CreateRipDefinition", planar);
    const Late point = SketchOnTop()(L"SketchPoints")(L"Add", Point2(2, 1));
    return FirstFailure(
        definition(L"SetSinglePointRip", planar, point, gap, LONG{kDefaultExtentDirection}), rips,
        definition);
  }
  HRESULT TypedLoftedBendRadius(const CComVariant& radius) const {
    const Late definition = LoftedDefinition();
    // Put gives back an HRESULT and not a Late, so FirstFailure cannot take it and its choice is
    // written out here.
    const HRESULT put = definition.Put(L"BendRadius", radius);
    return FAILED(put) ? put : LoftedFlanges()(L"Add", definition).Result();
  }
  HRESULT TypedContourDistance(const CComVariant& distance) const {
    // Built without ContourDefinition, which expects its distance to be taken and would itself
    // report a failure for a refused one.
    const Late definition =
        ContourFlanges()(L"CreateContourFlangeDefinition",
                         features_(L"CreatePath", contourLines_[0]), CComVariant::Missing());
    return FirstFailure(definition(L"SetDistanceExtent", distance, LONG{kDefaultExtentDirection}),
                        ContourFlanges(), definition);
  }

 private:
  // The typed call has already run when it arrives here as an argument. Add is tried only if that
  // call succeeded, so a refusal is not hidden by what Add would say afterwards.
  static HRESULT FirstFailure(const Late& typed, const Late& collection, const Late& definition) {
    return FAILED(typed.Result()) ? typed.Result() : collection(L"Add", definition).Result();
  }
  // The name must be the very text that the road's definition uses as its expression.
  Late Parameter(const wchar_t* name, const wchar_t* value, const wchar_t* unit) const {
    return script_(L"Parameters")(L"UserParameters")(L"AddByExpression", name, value, unit);
  }
  // The closure copies the parameter, because it is called after the build method has returned and
  // that method's locals are gone.
  static std::function<HRESULT(const wchar_t*)> Setting(const Late& parameter) {
    return [=](const wchar_t* value) { return parameter.Put(L"Expression", value); };
  }
  // Copies the objects for the same reason as Setting does. The text it is handed is ignored, so
  // that deletions fit the same signature as values.
  static std::function<HRESULT(const wchar_t*)> Deleting(const std::vector<Late>& objects) {
    return [=](const wchar_t*) {
      HRESULT deleted = S_OK;
      for (const Late& object : objects) {
        // After a failure the rest are left alone and that first failure is given back; an empty
        // list would give S_OK.
        deleted = SUCCEEDED(deleted) ? object(L"Delete").Result() : deleted;
      }
      return deleted;
    };
  }
  Late Sketch(const wchar_t* plane) const {
    return script_(L"Sketches")(L"Add", script_(L"WorkPlanes")(L"Item", plane));
  }
  // Adds another sketch at every call, so a caller that draws and then asks for a profile must
  // hold on to the one it got.
  Late SketchOnTop() const { return script_(L"Sketches")(L"Add", TopFace()); }

  // A single hem along the plate's top edge at x = 0.
  Road Hem(const Late& parameter, const wchar_t* gap, const wchar_t* length) const {
    const Late hems = features_(L"HemFeatures");
    const Late definition = hems(L"CreateHemDefinition", Edges({EdgeAt(0, 0, 0.1, 0, 5, 0.1)}));
    // One of the two texts is the parameter's name and the other a fixed size; HemLength and
    // HemGap choose which.
    EXPECT_OK(definition(L"SetSingleHem", gap, length).Result());
    return {hems(L"Add", definition), Setting(parameter)};
  }

  // A flange along the plate's top edge at x = 10 whose size, a property of its definition, is the
  // parameter that the road sets.
  Road Flange(const wchar_t* property, const wchar_t* healthy) const {
    // Named Size whichever property it drives, since a road makes a single parameter.
    const Late size = Parameter(L"Size", healthy, L"mm");
    const Late flanges = features_(L"FlangeFeatures");
    // The height is a bare number in centimetres, 25 mm, and stays fixed while the property under
    // test changes.
    const Late definition =
        flanges(L"CreateFlangeDefinition", Edges({EdgeAt(10, 0, 0.1, 10, 5, 0.1)}), L"90 deg", 2.5);
    EXPECT_OK(definition.Put(property, L"Size"));
    return {flanges(L"Add", definition), Setting(size)};
  }

  Late Folds() const { return features_(L"FoldFeatures"); }
  Late FoldLine() const {
    // Crosses the 10 by 5 cm plate at x = 4 from edge to edge, y = 0 to y = 5.
    return Sketch(L"XY Plane")(L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 5));
  }

  Late ContourFlanges() const { return features_(L"ContourFlangeFeatures"); }
  // Pushed out of its path, which rises at the face's far side and turns outwards.
  Late ContourDefinition(const wchar_t* distance) const {
    // The path is asked for from the first line alone, and Missing leaves an optional argument
    // out. Use this only with a distance that the kind accepts, as the extent is expected to
    // succeed.
    const Late definition =
        ContourFlanges()(L"CreateContourFlangeDefinition",
                         features_(L"CreatePath", contourLines_[0]), CComVariant::Missing());
    EXPECT_OK(definition(L"SetDistanceExtent", distance, LONG{kDefaultExtentDirection}).Result());
    return definition;
  }
  // The lines meet at (10, 2): up from (10, 0), then out to (12, 2). The shared point makes them
  // one chain.
  std::vector<Late> ContourLines() const {
    const Late lines = Sketch(L"XZ Plane")(L"SketchLines");
    return {lines(L"AddByTwoPoints", Point2(10, 0), Point2(10, 2)),
            lines(L"AddByTwoPoints", Point2(10, 2), Point2(12, 2))};
  }

  Late LoftedFlanges() const { return features_(L"LoftedFlangeFeatures"); }
  // Makes new paths over the same two lines at every call, so definitions do not share path
  // objects.
  Late LoftedDefinition() const {
    return LoftedFlanges()(L"CreateLoftedFlangeDefinition",
                           features_(L"CreatePath", loftedLines_[0]),
                           features_(L"CreatePath", loftedLines_[1]));
  }
  // Each line has a sketch of its own. The one at y = 8 lies clear of the face, which ends at y =
  // 5.
  std::vector<Late> LoftedLines() const {
    return {Sketch(L"XY Plane")(L"SketchLines")(L"AddByTwoPoints", Point2(0, 8), Point2(10, 8)),
            Sketch(L"XZ Plane")(L"SketchLines")(L"AddByTwoPoints", Point2(0, 5), Point2(10, 5))};
  }

  Late Cuts() const { return features_(L"CutFeatures"); }

  // Drawn while the fixture is constructed, for rows that do not use them too. The base class must
  // therefore have script_ ready in its constructor; SetUp would be too late.
  const std::vector<Late> contourLines_ = ContourLines();
  // The order counts: LoftedDefinition takes the first line as profile one and the second as
  // profile two.
  const std::vector<Late> loftedLines_ = LoftedLines();
};

// A value takes the feature from healthy to sick and through Undo, Redo and Undo. For CutDepth, 1
// mm becomes 0 mm and the cut is sick, Undo restores 1 mm, Redo brings 0 mm back, and the last
// Undo clears the way for -1 mm.
TEST_P(SheetKindChecksTest, WhatItsCheckRefusesLeavesItSick) {
  const KindCheck& check = GetParam();
  const Road road = (this->*check.build)();
  ASSERT_OK(road.feature.Result());
  // Asks the feature again at each call, since its health changes under the same object.
  const auto health = [&] { return road.feature(L"HealthStatus").Integer(); };
  // An ASSERT inside a lambda leaves just the lambda: a failed step is recorded, and the checks
  // that follow it still run.
  const auto step = [&](const wchar_t* member) {
    for (int taken = 0; taken < road.steps; ++taken) {
      ASSERT_OK(script_(member).Result());
    }
  };
  for (const wchar_t* value : check.refused) {
    SCOPED_TRACE(testing::Message() << "value " << value);
    // Without a healthy start, the sickness seen next could be left over from the value before.
    ASSERT_EQ(health(), kUpToDateHealth);
    ASSERT_OK(road.bring(value));
    EXPECT_EQ(health(), check.health);
    step(L"Undo");
    EXPECT_EQ(health(), kUpToDateHealth);
    step(L"Redo");
    EXPECT_EQ(health(), check.health);
    // Not checked here: the assertion that opens the next pass does it.
    step(L"Undo");
  }
}

// What a parameter leaves sick is refused where it is typed, by the same check, and nothing is
// added; "" reads as 0.
using SheetKindTypingTest = SheetKindChecksTest;

// The fixture takes a parameter but these tests have none, so nothing they call may use GetParam.
// The alias gives them a suite name apart from the rows' suite.
TEST_F(SheetKindTypingTest, WhatItsCheckRefusesIsRefusedWhereItIsTyped) {
  struct Typed {
    const char* kind;
    // Gives back the first failure of the typed value or of the add, so one expectation serves the
    // four kinds.
    HRESULT (SheetKindChecksTest::*add)(const CComVariant&) const;
    const wchar_t* collection;
  };
  const Typed kinds[] = {
      {"cut", &SheetKindChecksTest::TypedCut, L"CutFeatures"},
      {"rip", &SheetKindChecksTest::TypedRip, L"RipFeatures"},
      {"lofted flange", &SheetKindChecksTest::TypedLoftedBendRadius, L"LoftedFlangeFeatures"},
      {"contour flange", &SheetKindChecksTest::TypedContourDistance, L"ContourFlangeFeatures"},
  };
  // Texts and bare numbers are both tried. The number -0.1 is in centimetres, the same -1 mm as
  // the text.
  const CComVariant refused[] = {CComVariant(L"0 mm"), CComVariant(L"-1 mm"), CComVariant(L""),
                                 CComVariant(0.0), CComVariant(-0.1)};
  for (const Typed& kind : kinds) {
    for (const CComVariant& value : refused) {
      // The variant's dblVal holds a value only under VT_R8, so a text is traced as "text" with 0.
      SCOPED_TRACE(testing::Message() << kind.kind << " " << (value.vt == VT_BSTR ? "text" : "")
                                      << " value " << (value.vt == VT_R8 ? value.dblVal : 0));
      EXPECT_HR((this->*kind.add)(value), E_INVALIDARG);
      // Checked after each value, so a feature left behind is pinned to the value that made it.
      EXPECT_EQ(features_(kind.collection)(L"Count").Integer(), 0);
    }
  }
}

// A flange's height below 0 makes nothing, by a client's definition and by the live one; the
// number 0 stands for the default height.
TEST_F(SheetKindTypingTest, AFlangeHeightBelowZeroIsRefusedByBothRoads) {
  const Late flanges = features_(L"FlangeFeatures");
  const auto add = [&](const CComVariant& height) {
    return flanges(L"Add", flanges(L"CreateFlangeDefinition",
                                   Edges({EdgeAt(10, 0, 0.1, 10, 5, 0.1)}), L"90 deg", height));
  };
  // The text -10 mm and the number -1.0 are the same height, written in two ways.
  const CComVariant refused[] = {CComVariant(L"-1 mm"), CComVariant(L"-10 mm"), CComVariant(-1.0)};
  for (const CComVariant& height : refused) {
    EXPECT_HR(add(height).Result(), E_INVALIDARG);
    EXPECT_EQ(flanges(L"Count").Integer(), 0);
  }
  // The second road needs a healthy flange, whose own definition is then given the same heights.
  const Late flange = add(CComVariant(L"2 cm"));
  ASSERT_OK(flange.Result());
  const Late definition = flange(L"Definition");
  for (const CComVariant& height : refused) {
    EXPECT_HR(
        definition(L"SetDistanceHeightExtent", height, LONG{kDefaultExtentDirection}, LONG{0x12701})
            .Result(),
        E_INVALIDARG);
    // A refused call must leave the live flange as it was, unlike a parameter, which takes the
    // value and turns the feature sick.
    EXPECT_EQ(flange(L"HealthStatus").Integer(), kUpToDateHealth);
  }
}

using Test = SheetKindChecksTest;
// The face row also tries 1e-9 mm, so being above zero is not enough for a thickness. The angle
// rows have an upper limit too: a fold refuses 200 deg and a chamfer 180 deg. Rows with an empty
// text are deletions.
const KindCheck kKindChecks[] = {
    {"FaceFeature", "FaceThickness", &Test::FaceThickness, {L"0 mm", L"-1 mm", L"1e-9 mm"}},
    {"BendFeature", "BendRadius", &Test::BendRadius, {L"0 mm", L"-1 mm"}},
    {"HemFeature", "HemLength", &Test::HemLength, {L"0 mm", L"-2 mm"}},
    {"HemFeature", "HemGap", &Test::HemGap, {L"-1 mm", L"0 mm"}},
    {"FoldFeature", "FoldAngle", &Test::FoldAngle, {L"0 deg", L"-10 deg", L"200 deg"}},
    {"FoldFeature", "FoldBendRadius", &Test::FoldBendRadius, {L"0 mm", L"-1 mm"}},
    {"CornerRoundFeature", "CornerRoundRadius", &Test::CornerRound, {L"0 mm", L"-1 mm"}},
    {"CornerChamferFeature", "CornerChamferDistance", &Test::CornerChamfer, {L"0 mm", L"-1 mm"}},
    {"CornerChamferFeature",
     "CornerChamferAngle",
     &Test::CornerChamferAngle,
     {L"0 deg", L"-10 deg", L"180 deg"}},
    {"CornerFeature", "CornerSeamGap", &Test::CornerSeam, {L"-1 mm", L"0 mm"}},
    {"ContourFlangeFeature",
     "ContourFlangeDistance",
     &Test::ContourFlangeDistance,
     {L"0 mm", L"-1 mm"}},
    {"ContourFlangeFeature", "ContourFlangeBendRadius", &Test::ContourFlangeBendRadius, {L"0 mm"}},
    {"ContourFlangeFeature", "ContourFlangePathGone", &Test::ContourFlangePathGone, {L""}},
    {"FlangeFeature", "FlangeBendRadius", &Test::FlangeBendRadius, {L"0 mm", L"-1 mm"}},
    {"FlangeFeature", "FlangeCornerGap", &Test::FlangeCornerGap, {L"0 mm", L"-1 mm"}},
    {"FlangeFeature", "FlangeHeight", &Test::FlangeHeight, {L"0 mm", L"-1 mm"}},
    {"LoftedFlangeFeature", "LoftedFlangeBendRadius", &Test::LoftedFlangeBendRadius, {L"0 mm"}},
    {"LoftedFlangeFeature", "LoftedFlangePathGone", &Test::LoftedFlangePathGone, {L""}},
    {"RipFeature", "RipGap", &Test::RipGap, {L"0 mm", L"-1 mm"}},
    {"CutFeature", "CutDepth", &Test::CutDepth, {L"0 mm", L"-1 mm"}},
    {"CutFeature", "CutCircleGone", &Test::CutCircleGone, {L""}},
    {"PunchToolFeature", "PunchToolCentreGone", &Test::PunchToolCentreGone, {L""}},
};

INSTANTIATE_TEST_SUITE_P(SheetMetalKinds, SheetKindChecksTest, testing::ValuesIn(kKindChecks),
                         [](const testing::TestParamInfo<KindCheck>& info) {
                           // Makes a failing row show up as, say, HemGap and not as an index.
                           return std::string(info.param.name);
                         });

}  // namespace

// Stands outside the unnamed namespace so that other sources can link to it. The table holds
// vectors filled at start-up, so call this once static initialisation is done, or the rows may not
// be there yet.
std::set<std::string> SheetMetalKindsOfTheRows() {
  std::set<std::string> kinds;
  for (const KindCheck& check : kKindChecks) {
    // The set folds repeats together: the two hem rows give HemFeature once.
    kinds.insert(check.kind);
  }
  return kinds;
}
