/*
 * Drives lofts through the script interface of a part and checks values, result codes and error
 * texts. The fixture draws two squares, a line and its open profile anew for each test, and its
 * helpers turn them into definitions and lofts. A client's definition holds loose values, some of
 * which are judged when AddByDefinition makes a loft from it. The Definition of a made loft writes
 * to that loft at once, and the tests take such edits back with Undo. Many tests therefore depend
 * on the exact number of successful edits before an Undo.
 */
#include "dsgmodel/features/swept/loft.h"

#include <string>
#include <utility>
#include <vector>

#include "apikit/object_support.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "features/feature_test.h"
#include "idl/features/swept/loft.h"
#include "idl/generic_object.h"
#include "support/refusals.h"

namespace {

// In radians: the angle that a new definition reports for a free end. A third of it is the 30
// degrees that the tests put as text.
constexpr double kRightAngle = 1.5707963267948966;

// Two 2 by 2 squares, one on the XY plane and one 5 cm above it, the open profile of a line on the
// YZ plane, and a collection of the two squares.
class LoftTest : public FeaturePartTest {
 protected:
  Late Lofts() const { return features_(L"LoftFeatures"); }
  Late Planes() const { return Part()(L"WorkPlanes"); }

  // Gives a closed profile, the counterpart of the open rail_ in the tests of closedness. The
  // check is an EXPECT because a fatal assertion cannot stand in a function that returns a value.
  Late SquareOn(const Late& plane) const {
    const Late sketch = Part()(L"Sketches")(L"Add", plane);
    EXPECT_OK(
        sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(2, 2)).Result());
    return sketch(L"Profiles")(L"AddRegionProfile");
  }

  // A loft made in one call, free at both ends.
  Late AddFreeLoft(const Late& sections) const {
    // A default CComVariant is VT_EMPTY. The one-call Add takes it as a value not given, even for
    // the weight of a free end, whereas an empty string there is refused.
    const CComVariant omitted;
    return Lofts()(L"Add", sections, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition}, omitted,
                   omitted, LONG{kFreeLoftCondition}, omitted, omitted, false);
  }
  // The order of the list is the order of the sections, so the first and last items are the ends
  // to which the start and end conditions belong.
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // Each call makes a new client's definition over the same two squares. It adds no loft to the
  // part, so a test can make several without changing the count of lofts.
  Late NewDefinition() const {
    return Lofts()(L"CreateLoftDefinition", sections_, LONG{kNewBodyOperation});
  }

  // A loft of the two squares with the open profile as its rail.
  Late AddRailLoft() const {
    const Late definition = NewDefinition();
    EXPECT_OK(definition(L"Rails")(L"Add", rail_).Result());
    return Lofts()(L"AddByDefinition", definition);
  }

  // Compares object identity and not values: two objects that read alike are still different here.
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  // Members are initialised in the order of their declaration, and this order is needed: the line
  // must be in railSketch_ before AddOpenProfile makes rail_ from it, and both squares must exist
  // before sections_ collects them. All of it runs in the fixture's constructor, so the base class
  // must have its part ready by then. Item 3 is the XY plane and Item 1 the YZ plane.
  const Late bottom_ = SquareOn(Planes()(L"Item", 3));
  const Late top_ = SquareOn(Planes()(L"AddByPlaneAndOffset", Planes()(L"Item", 3), 5.0));
  const Late railSketch_ = Part()(L"Sketches")(L"Add", Planes()(L"Item", 1));
  const Late railLine_ = railSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  const Late rail_ = railSketch_(L"Profiles")(L"AddOpenProfile");
  const Late sections_ = Collection({bottom_, top_});
};

// Takes one definition through its states in turn, so each block starts from what the block before
// it left: a free start, a start with a direction, then a centre line with and without a section
// dimension.
TEST_F(LoftTest, NewDefinitionStartsFreeAndFollowsItsConditions) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"LoftType").Integer(), kRegularLoft);
  EXPECT_EQ(definition(L"StartCondition").Integer(), kFreeLoftCondition);
  // The variant type is checked along with the value, because it tells where the value comes from:
  // a double for the default angle, an integer 0 for the weight of a free end, and later a string
  // for an angle put as text.
  EXPECT_EQ(definition(L"StartAngle").Value().vt, VT_R8);
  EXPECT_DOUBLE_EQ(definition(L"StartAngle").Number(), kRightAngle);
  EXPECT_EQ(definition(L"StartWeight").Value().vt, VT_I4);
  EXPECT_EQ(definition(L"StartWeight").Integer(), 0);
  // Reading the property succeeds and gives no object while there is no centre line, so the result
  // and the object are checked apart.
  EXPECT_OK(definition(L"SectionDimensions").Result());
  EXPECT_FALSE(definition(L"SectionDimensions").Object());
  EXPECT_EQ(definition(L"Rails")(L"Count").Integer(), 0);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);

  // A profile takes no tangent condition, and an angle only with a direction.
  EXPECT_HR(definition.Put(L"StartAngle", L"30 deg"), E_FAIL);
  EXPECT_HR(definition.Put(L"StartCondition", LONG{kTangentLoftCondition}), E_INVALIDARG);
  // The condition has to come before the angle: the same text was refused above while the start
  // was free. The change also turns the weight from the integer 0 into the double 1.0.
  ASSERT_OK(definition.Put(L"StartCondition", LONG{kDirectionLoftCondition}));
  EXPECT_EQ(definition(L"StartWeight").Value().vt, VT_R8);
  EXPECT_DOUBLE_EQ(definition(L"StartWeight").Number(), 1.0);
  ASSERT_OK(definition.Put(L"StartAngle", L"30 deg"));
  EXPECT_EQ(definition(L"StartAngle").Value().vt, VT_BSTR);
  EXPECT_EQ(definition(L"StartAngle").Text(), L"30 deg");

  // A script's variable given by reference is read once: changing it later changes nothing.
  const CComQIPtr<LoftDefinition> early(definition.Object());
  ASSERT_TRUE(early);
  double variable = 2.5;
  VARIANT byReference;
  // The variant is built by hand and passed through the typed interface, so the property itself
  // receives the reference. Were the pointer kept, the weight would read 7.0 after the variable
  // changes, and not 2.5.
  byReference.vt = VT_BYREF | VT_R8;
  byReference.pdblVal = &variable;
  ASSERT_OK(early->put_StartWeight(byReference));
  variable = 7.0;
  EXPECT_EQ(definition(L"StartWeight").Value().vt, VT_R8);
  EXPECT_DOUBLE_EQ(definition(L"StartWeight").Number(), 2.5);

  // A centre line makes it a centre-line loft, with the option forced on.
  ASSERT_OK(definition.Put(L"CentreLine", railLine_));
  EXPECT_EQ(definition(L"LoftType").Integer(), kCentreLineLoft);
  EXPECT_TRUE(definition(L"LoftOption").Flag());
  // The option cannot be turned off while the centre line is there; it goes back to false by
  // itself once the centre line is removed below.
  EXPECT_HR(definition.Put(L"LoftOption", false), E_FAIL);
  const Late dimensions = definition(L"SectionDimensions");
  ASSERT_TRUE(dimensions.Object());
  EXPECT_HR(dimensions(L"AddNonDriving", 1.5, false).Result(), E_INVALIDARG);
  const Late station = dimensions(L"AddDriving", 0.5, 2.0, false, true);
  ASSERT_OK(station.Result());
  // LoftType follows from the content and is not set: a centre line gives a centre-line loft, a
  // section dimension on it an area loft. Deleting the dimension steps back one kind, and removing
  // the centre line steps back to a regular loft.
  EXPECT_EQ(definition(L"LoftType").Integer(), kAreaLoft);
  EXPECT_DOUBLE_EQ(station(L"Size").Number(), 2.0);
  ASSERT_OK(station(L"Delete").Result());
  EXPECT_EQ(definition(L"LoftType").Integer(), kCentreLineLoft);
  EXPECT_HR(station(L"Position").Result(), E_FAIL);
  // The cast makes the null an object pointer, so an empty object reference is passed and clears
  // the property.
  ASSERT_OK(definition.Put(L"CentreLine", static_cast<IDispatch*>(nullptr)));
  EXPECT_EQ(definition(L"LoftType").Integer(), kRegularLoft);
  EXPECT_FALSE(definition(L"LoftOption").Flag());
}

// Points may stand at an end of the list and not between sections, open and closed profiles may
// not be mixed, and two points alone make no loft. The same rules hold whether the list comes with
// CreateLoftDefinition or is put later.
TEST_F(LoftTest, SectionListsKeepPointsAtTheEndsAndOneClosedness) {
  const Late point = Part()(L"WorkPoints")(L"Item", 1);
  EXPECT_OK(
      Lofts()(L"CreateLoftDefinition", Collection({point, bottom_, top_}), LONG{kNewBodyOperation})
          .Result());
  EXPECT_HR(
      Lofts()(L"CreateLoftDefinition", Collection({bottom_, point, top_}), LONG{kNewBodyOperation})
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(Lofts()(L"CreateLoftDefinition", Collection({bottom_, rail_}), LONG{kNewBodyOperation})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Lofts()(L"CreateLoftDefinition", Collection({point, point}), LONG{kNewBodyOperation})
                .Result(),
            E_INVALIDARG);
  const Late definition = NewDefinition();
  EXPECT_HR(definition.Put(L"Sections", Collection({bottom_, point, top_})), E_INVALIDARG);
  // Item 2 would be the point if the refused list had been stored. That it is still the upper
  // square shows that a failed put leaves the sections as they were.
  EXPECT_TRUE(Same(definition(L"Sections")(L"Item", 2), top_));
}

// Follows one rail loft from the client's definition to the made loft, its live definition, a copy
// of that and two further lofts. The later counts and items depend on the lofts being made in this
// order.
TEST_F(LoftTest, RailLoftIsMadeReadAndCopied) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Put(L"StartCondition", LONG{kDirectionLoftCondition}));
  ASSERT_OK(definition.Put(L"StartAngle", L"30 deg"));
  const Late rail = definition(L"Rails")(L"Add", rail_);
  ASSERT_OK(rail.Result());
  EXPECT_EQ(rail(L"Condition").Integer(), kFreeLoftCondition);
  EXPECT_TRUE(rail(L"ConditionAllowed").Flag());
  EXPECT_EQ(definition(L"LoftType").Integer(), kRailLoft);
  // A rail rules out both a closed loft and a centre line, and each is refused with E_FAIL because
  // of the definition's state, not because of the value.
  EXPECT_HR(definition.Put(L"Closed", true), E_FAIL);
  EXPECT_HR(definition.Put(L"CentreLine", railLine_), E_FAIL);
  // The square is closed and follows an open rail. As the first rail of another definition the
  // same profile is accepted, as ClientRailsTakeCodesAndTellClosedness shows.
  EXPECT_HR(definition(L"Rails")(L"Add", bottom_).Result(), E_INVALIDARG);

  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_EQ(loft(L"Type").Integer(), kLoftFeatureObject);
  EXPECT_EQ(Lofts()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Lofts()(L"Item", 1), loft));
  EXPECT_TRUE(Same(loft(L"Sections")(L"Item", 1), bottom_));
  EXPECT_EQ(loft(L"StartCondition").Integer(), kDirectionLoftCondition);
  // A made loft gives its angle as a parameter whose Value is in radians: 30 degrees is pi / 6,
  // about 0.523599.
  EXPECT_NEAR(loft(L"StartAngle")(L"Value").Number(), 0.523599, 1e-6);
  // No weight was ever put; the 1.0 is what the direction condition brought with it.
  EXPECT_DOUBLE_EQ(loft(L"StartWeight")(L"Value").Number(), 1.0);
  EXPECT_EQ(loft(L"EndCondition").Integer(), kFreeLoftCondition);
  // A free end has no angle parameter, so the read succeeds and the object is null.
  EXPECT_OK(loft(L"EndAngle").Result());
  EXPECT_FALSE(loft(L"EndAngle").Object());
  EXPECT_TRUE(Same(loft(L"RailEntities")(L"Item", 1), rail_));
  EXPECT_EQ(loft(L"LoftType").Integer(), kRailLoft);
  EXPECT_FALSE(loft(L"CentreLine").Object());

  // A live rail of a sketch takes no condition.
  const Late liveRail = loft(L"Rails")(L"Item", 1);
  EXPECT_FALSE(liveRail(L"ConditionAllowed").Flag());
  EXPECT_HR(liveRail(L"Condition").Result(), E_FAIL);
  EXPECT_TRUE(Same(liveRail(L"Entity"), rail_));

  // An equal value sends nothing; a copy reads the loft's values back as texts.
  const Late live = loft(L"Definition");
  EXPECT_TRUE(Same(live, loft(L"Definition")));
  EXPECT_OK(live.Put(L"StartCondition", LONG{kDirectionLoftCondition}));
  // On the live definition the angle is the parameter object itself. A plain number cannot replace
  // it, so the put fails and the parameter has to be edited instead.
  EXPECT_EQ(live(L"StartAngle").Value().vt, VT_DISPATCH);
  EXPECT_HR(live.Put(L"StartAngle", 1.0), E_FAIL);
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy is a client's definition again: the angle comes back as an expression text, and the
  // weight of the free end as the integer 0 that a new definition has.
  EXPECT_EQ(copy(L"StartAngle").Text(), L"30 deg");
  EXPECT_EQ(copy(L"EndWeight").Value().vt, VT_I4);
  EXPECT_EQ(copy(L"EndWeight").Integer(), 0);
  EXPECT_EQ(copy(L"Rails")(L"Count").Integer(), 1);
  const Late second = Lofts()(L"AddByDefinition", copy);
  ASSERT_OK(second.Result());
  EXPECT_EQ(Lofts()(L"Count").Integer(), 2);
  // A loft's own definition serves as well.
  ASSERT_OK(Lofts()(L"AddByDefinition", live).Result());
  EXPECT_EQ(Lofts()(L"Item", 3)(L"RailEntities")(L"Count").Integer(), 1);
  // This call removes the third loft, as DeletedLoftFailsUntilUndone shows by the count, and
  // leaves the first two for the checks below.
  ASSERT_OK(Lofts()(L"Item", 3)(L"ApplyThreeFlagOperation", false, false, false).Result());

  // A deleted rail leaves the loft plain; the other loft keeps its own.
  ASSERT_OK(liveRail(L"Delete").Result());
  // The type falls back to regular as soon as the rail is gone, and the rail object held from
  // before fails. The second loft was made from a copy, so its rail is a different one.
  EXPECT_EQ(loft(L"LoftType").Integer(), kRegularLoft);
  EXPECT_HR(liveRail(L"Entity").Result(), E_FAIL);
  EXPECT_EQ(second(L"LoftType").Integer(), kRailLoft);
  EXPECT_EQ(second(L"Rails")(L"Count").Integer(), 1);

  // Lofts shape nothing.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

// Two edits succeed, so two undos are enough: the first brings back the rail and the second the
// free end. The refused put between them must leave no undo step, or the second undo would not
// reach the condition.
TEST_F(LoftTest, LiveEditsAreUndone) {
  const Late loft = AddRailLoft();
  ASSERT_OK(loft.Result());
  const Late live = loft(L"Definition");
  const Late rail = loft(L"Rails")(L"Item", 1);
  ASSERT_OK(live.Put(L"EndCondition", LONG{kDirectionLoftCondition}));
  EXPECT_EQ(loft(L"EndCondition").Integer(), kDirectionLoftCondition);
  EXPECT_DOUBLE_EQ(loft(L"EndWeight")(L"Value").Number(), 1.0);
  // The last section is a profile, which takes no smooth condition. The live definition answers
  // E_FAIL, while a client's definition answers E_INVALIDARG for a condition that its section
  // cannot take.
  EXPECT_HR(live.Put(L"EndCondition", LONG{kSmoothLoftCondition}), E_FAIL);
  ASSERT_OK(rail(L"Delete").Result());
  EXPECT_EQ(loft(L"Rails")(L"Count").Integer(), 0);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(loft(L"Rails")(L"Count").Integer(), 1);
  EXPECT_EQ(loft(L"LoftType").Integer(), kRailLoft);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(loft(L"EndCondition").Integer(), kFreeLoftCondition);
}

// Checks map point curves first as loose values that belong to no loft, then inside a definition,
// and last in the loft made from it.
TEST_F(LoftTest, MapPointCurvesAreValuesOfTheirSections) {
  const Late curves = Lofts()(L"CreateMapPointCurves", sections_);
  ASSERT_OK(curves.Result());
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  EXPECT_HR(curves(L"Item", 1).Result(), E_FAIL);
  const Late curve = curves(L"Add");
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Count").Integer(), 2);
  // An index below 1 gives the first curve, while one past the last fails. With no curve at all,
  // as checked above, Item(1) fails too.
  EXPECT_TRUE(Same(curves(L"Item", -3), curve));
  // An index past the last fails, and says the range as that of the rails does.
  const Late past = curves(L"Item", 99);
  EXPECT_HR(past.Result(), E_FAIL);
  EXPECT_EQ(past.Description(), L"MapPointCurves.Item failed: index is out of its range (1 to 1)");
  EXPECT_HR(NewDefinition()(L"Rails")(L"Item", 99).Result(), E_INVALIDARG);
  // Here the index counts sections, of which there are two, and unlike Item it is strict at both
  // ends: 0 fails as 3 and 99 do.
  for (const LONG index : {0, 3, 99}) {
    SCOPED_TRACE(index);
    const Late read = curve(L"GetMapPointPosition", index);
    EXPECT_HR(read.Result(), E_FAIL);
    EXPECT_EQ(read.Description(),
              L"MapPointCurve.GetMapPointPosition failed: index is out of its range (1 to 2)");
    EXPECT_HR(curve(L"SetMapPointPosition", index, Late(host_)(L"Point", 0.0, 0.0, 0.0)).Result(),
              E_FAIL);
  }

  // The midpoint of the bottom square's first line, and back again.
  const Late line = bottom_(L"Parent")(L"SketchLines")(L"Item", 1);
  // The parameter is a fraction along the line from 0 to 1, so 1.5 is an invalid argument.
  EXPECT_HR(curve(L"SetMapPoint", line, 1.5).Result(), E_INVALIDARG);
  ASSERT_OK(curve(L"SetMapPoint", line, 0.5).Result());
  const Late position = curve(L"GetMapPointPosition", LONG{1});
  ASSERT_OK(position.Result());
  // The expected point is taken from the model's own line, so the check does not depend on which
  // side of the square Item 1 is. For a side from (0, 0) to (2, 0) the midpoint would be (1, 0).
  const RDxCurve2* sketchLine = NodeOf<RDxCurve2>(line.Object());
  ASSERT_TRUE(sketchLine);
  const ZmGePoint3d start = sketchLine->GetStartPoint()->GetPosition3d();
  const ZmGePoint3d end = sketchLine->GetEndPoint()->GetPosition3d();
  EXPECT_NEAR(position(L"X").Number(), (start.x + end.x) / 2, 1e-9);
  EXPECT_NEAR(position(L"Y").Number(), (start.y + end.y) / 2, 1e-9);
  // The parameter is fine here, but the line belongs to neither section, so the code is E_FAIL and
  // not E_INVALIDARG.
  EXPECT_HR(curve(L"SetMapPoint", railLine_, 0.5).Result(), E_FAIL);

  // A definition keeps a copy of its own.
  const Late definition = NewDefinition();
  EXPECT_EQ(definition(L"MapPointCurves")(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"MapPointCurves", curves));
  EXPECT_EQ(definition(L"MapPointCurves")(L"Count").Integer(), 1);
  // Two reads give two different objects. Whoever wants to change the map points of a definition
  // has to put the collection back, since a read does not hand out one shared object.
  EXPECT_FALSE(Same(definition(L"MapPointCurves"), definition(L"MapPointCurves")));
  ASSERT_OK(curve(L"Delete").Result());
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  // A deleted curve answers as gone, whatever it is asked.
  const Late origin = Late(host_)(L"Point", 0.0, 0.0, 0.0);
  // All five calls run while the list is built, before the first check. Each answer therefore has
  // to carry its own description, as the last error left behind would be that of the final call.
  for (const Late& answer :
       {curve(L"Count"), curve(L"Delete"), curve(L"GetMapPointPosition", LONG{1}),
        curve(L"SetMapPointPosition", LONG{1}, origin), curve(L"SetMapPoint", line, 0.5)}) {
    EXPECT_HR(answer.Result(), E_FAIL);
    EXPECT_TRUE(answer.Description().ends_with(L" failed: it is deleted")) << answer.Description();
  }
  EXPECT_EQ(definition(L"MapPointCurves")(L"Count").Integer(), 1);

  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  const Late read = loft(L"MapPointCurves")(L"Item", 1);
  // The curve was deleted from the client's collection before the loft was made. The same position
  // in the loft shows that the definition's own copy was used.
  EXPECT_NEAR(read(L"GetMapPointPosition", LONG{1})(L"X").Number(), position(L"X").Number(), 1e-9);
}

// The centre line is fixed once the loft is made, while its section dimensions can still be moved,
// added and deleted.
TEST_F(LoftTest, CentreLineLoftKeepsItsStations) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Put(L"CentreLine", railLine_));
  ASSERT_OK(definition(L"SectionDimensions")(L"AddDriving", 0.5, 2.0, false, true).Result());
  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_EQ(loft(L"LoftType").Integer(), kAreaLoft);
  EXPECT_TRUE(Same(loft(L"CentreLine"), railLine_));
  EXPECT_TRUE(loft(L"LoftOption").Flag());
  EXPECT_OK(loft(L"Rails").Result());
  // A loft with a centre line has no rails: the call succeeds, but there is no collection to
  // count.
  EXPECT_FALSE(loft(L"Rails").Object());

  const Late live = loft(L"Definition");
  EXPECT_HR(live.Put(L"LoftOption", false), E_FAIL);
  // A client's definition lets go of its centre line when null is put; the live one refuses.
  EXPECT_HR(live.Put(L"CentreLine", static_cast<IDispatch*>(nullptr)), E_FAIL);
  const Late stations = live(L"SectionDimensions");
  ASSERT_EQ(stations(L"Count").Integer(), 1);
  EXPECT_HR(stations(L"Item", 2).Result(), E_INVALIDARG);
  const Late station = stations(L"Item", 1);
  EXPECT_TRUE(Same(station, stations(L"Item", 1)));
  EXPECT_DOUBLE_EQ(station(L"Size").Number(), 2.0);
  EXPECT_TRUE(station(L"SizeIsScale").Flag());
  // A refused position leaves no undo step, which the count of undos at the end relies on.
  EXPECT_HR(station.Put(L"Position", 1.5), E_INVALIDARG);
  ASSERT_OK(station.Put(L"Position", 0.25));
  EXPECT_DOUBLE_EQ(station(L"Position").Number(), 0.25);

  const Late added = stations(L"AddNonDriving", 0.75, false);
  ASSERT_OK(added.Result());
  EXPECT_EQ(stations(L"Count").Integer(), 2);
  // A section dimension that does not drive has no size to read. Once it drives, it starts as a
  // scale of 1.0, which leaves the section at its own size.
  EXPECT_HR(added(L"Size").Result(), E_FAIL);
  ASSERT_OK(added.Put(L"Driving", true));
  EXPECT_DOUBLE_EQ(added(L"Size").Number(), 1.0);
  EXPECT_TRUE(added(L"SizeIsScale").Flag());
  ASSERT_OK(added(L"Delete").Result());
  EXPECT_EQ(stations(L"Count").Integer(), 1);
  EXPECT_HR(added(L"Position").Result(), E_FAIL);

  // Four edits succeeded: the position, the added dimension, its change to driving, and its
  // deletion. The first undo brings the deleted dimension back, the next two take back the change
  // and the addition, and the fourth returns the position from 0.25 to 0.5.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(stations(L"Count").Integer(), 2);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(stations(L"Count").Integer(), 1);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(station(L"Position").Number(), 0.5);
}

// Each put on the live definition is checked on the loft itself, to show that the change went
// through without another call.
TEST_F(LoftTest, LiveDefinitionReplacesSectionsAndKeepsTheSameOnes) {
  const Late loft = Lofts()(L"AddByDefinition", NewDefinition());
  ASSERT_OK(loft.Result());
  const Late live = loft(L"Definition");
  EXPECT_OK(live.Put(L"Sections", Collection({bottom_, top_})));
  const Late higher = SquareOn(Planes()(L"AddByPlaneAndOffset", Planes()(L"Item", 3), 8.0));
  ASSERT_OK(live.Put(L"Sections", Collection({bottom_, higher})));
  EXPECT_TRUE(Same(loft(L"Sections")(L"Item", 2), higher));
  EXPECT_HR(live.Put(L"Sections", Collection({bottom_, rail_})), E_INVALIDARG);
  // Closing works here because this loft has no rail; with one it is refused.
  ASSERT_OK(live.Put(L"Closed", true));
  EXPECT_TRUE(loft(L"Closed").Flag());
  ASSERT_OK(live.Put(L"Operation", LONG{kSurfaceOperation}));
  EXPECT_EQ(loft(L"Operation").Integer(), kSurfaceOperation);

  // A client's definition rebuilds it; its own live one changes nothing.
  const Late plain = NewDefinition();
  ASSERT_OK(plain(L"Rails")(L"Add", rail_).Result());
  // The new definition was made from sections_, so the rebuild also takes back the earlier
  // exchange: the second section is top_ again and no longer the square at 8.
  ASSERT_OK(loft.Put(L"Definition", plain));
  EXPECT_EQ(loft(L"LoftType").Integer(), kRailLoft);
  EXPECT_TRUE(Same(loft(L"Sections")(L"Item", 2), top_));
  EXPECT_OK(loft.Put(L"Definition", live));
  const Late other = Lofts()(L"AddByDefinition", NewDefinition());
  // The live definition of another loft is refused here, although AddByDefinition accepts a live
  // definition as the source of a new loft.
  EXPECT_HR(loft.Put(L"Definition", other(L"Definition")), E_FAIL);
}

// The steps show which condition each value needs. A tangent plane is refused until the condition
// is tangent to a plane, and then a profile is still refused because it is no plane.
TEST_F(LoftTest, PointSectionTakesATangentPlane) {
  const Late origin = Part()(L"WorkPoints")(L"Item", 1);
  const Late xy = Planes()(L"Item", 3);
  const Late definition = Lofts()(L"CreateLoftDefinition", Collection({origin, bottom_, top_}),
                                  LONG{kNewBodyOperation});
  ASSERT_OK(definition.Result());
  EXPECT_HR(definition.Put(L"StartTangentPlane", xy), E_FAIL);
  // A direction needs a profile. A point section refuses it as an invalid argument, just as a
  // profile refuses a tangent condition.
  EXPECT_HR(definition.Put(L"StartCondition", LONG{kDirectionLoftCondition}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"StartCondition", LONG{kTangentToPlaneLoftCondition}));
  EXPECT_HR(definition.Put(L"StartTangentPlane", bottom_), E_FAIL);
  ASSERT_OK(definition.Put(L"StartTangentPlane", xy));
  // The end is no point, so the same plane is refused there with the other code.
  ASSERT_OK(definition.Put(L"EndCondition", LONG{kDirectionLoftCondition}));
  EXPECT_HR(definition.Put(L"EndTangentPlane", xy), E_FAIL);

  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_EQ(loft(L"StartCondition").Integer(), kTangentToPlaneLoftCondition);
  EXPECT_TRUE(Same(loft(L"StartTangentPlane"), xy));
  EXPECT_TRUE(Same(loft(L"Sections")(L"Item", 1), origin));
  // The loft touches a work plane and no face, so StartFace succeeds and is null.
  EXPECT_OK(loft(L"StartFace").Result());
  EXPECT_FALSE(loft(L"StartFace").Object());
  EXPECT_EQ(loft(L"EndCondition").Integer(), kDirectionLoftCondition);

  // Going over to a sharp point drops the tangent plane, so nothing of the old condition is left
  // to read.
  ASSERT_OK(loft(L"Definition").Put(L"StartCondition", LONG{kSharpPointLoftCondition}));
  EXPECT_EQ(loft(L"StartCondition").Integer(), kSharpPointLoftCondition);
  EXPECT_FALSE(loft(L"StartTangentPlane").Object());
}

TEST_F(LoftTest, OneCallAddChecksFreeEndsAndMapPoints) {
  // This is the value that automation passes for an optional argument left out. It differs from an
  // empty variant and from an empty string, and the latter is refused as a weight below.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  // Varies the start condition, the start angle and the map points, and leaves the rest fixed. The
  // start weight comes before the start angle in the argument list.
  const auto add = [&](LONG start, const CComVariant& angle, const CComVariant& curves) {
    return Lofts()(L"Add", sections_, LONG{kNewBodyOperation}, start, missing, angle,
                   LONG{kFreeLoftCondition}, missing, missing, false, missing, curves);
  };
  EXPECT_HR(add(kFreeLoftCondition, CComVariant(L"30 deg"), missing).Result(), E_FAIL);
  // A free end takes no weight, an empty one neither: it fails as any weight does, saying why.
  const Late emptyWeight =
      Lofts()(L"Add", sections_, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition}, L"", missing,
              LONG{kFreeLoftCondition}, missing, missing, false, missing, missing);
  EXPECT_HR(emptyWeight.Result(), E_FAIL);
  EXPECT_EQ(emptyWeight.Description(), L"LoftFeatures.Add failed: startWeight is empty");
  const Late direction = add(kDirectionLoftCondition, CComVariant(L"30 deg"), missing);
  ASSERT_OK(direction.Result());
  EXPECT_EQ(direction(L"StartCondition").Integer(), kDirectionLoftCondition);
  EXPECT_DOUBLE_EQ(direction(L"StartWeight")(L"Value").Number(), 1.0);
  EXPECT_NEAR(direction(L"StartAngle")(L"Value").Number(), 0.523599, 1e-6);

  const Late others = Lofts()(L"CreateMapPointCurves", Collection({top_, bottom_}));
  // These curves were made for the same squares in reverse order. Map points have to fit the
  // loft's sections in their order, so they are refused.
  EXPECT_HR(add(kFreeLoftCondition, missing, CComVariant(others.Object())).Result(), E_FAIL);
  const Late curves = Lofts()(L"CreateMapPointCurves", sections_);
  ASSERT_OK(curves(L"Add").Result());
  const Late mapped = add(kFreeLoftCondition, missing, CComVariant(curves.Object()));
  ASSERT_OK(mapped.Result());
  EXPECT_EQ(mapped(L"MapPointCurves")(L"Count").Integer(), 1);
  // Just the direction loft and the mapped one count; the refused calls before them left no loft
  // behind.
  EXPECT_EQ(Lofts()(L"Count").Integer(), 2);

  // Rails given as the curves themselves.
  const Late railed = Lofts()(L"Add", sections_, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition},
                              missing, missing, LONG{kFreeLoftCondition}, missing, missing, false,
                              CComVariant(Collection({rail_}).Object()), missing);
  ASSERT_OK(railed.Result());
  EXPECT_EQ(railed(L"LoftType").Integer(), kRailLoft);
  EXPECT_TRUE(Same(railed(L"RailEntities")(L"Item", 1), rail_));
  EXPECT_HR(Lofts()(L"Add", sections_, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition}, missing,
                    missing, LONG{kFreeLoftCondition}, missing, missing, false,
                    CComVariant(Collection({Part()(L"WorkPoints")(L"Item", 1)}).Object()), missing)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(Lofts()(L"Count").Integer(), 3);

  // The live definition hands map points to the loft at once.
  ASSERT_OK(curves(L"Add").Result());
  // The collection now holds the curve added earlier and the new one, hence 2. Both arrive with a
  // single put, so one undo takes both away.
  ASSERT_OK(direction(L"Definition").Put(L"MapPointCurves", curves));
  EXPECT_EQ(direction(L"MapPointCurves")(L"Count").Integer(), 2);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(direction(L"MapPointCurves")(L"Count").Integer(), 0);
}

// The second half redefines the loft twice with the same client's definition, which stays usable
// and editable after it has made a loft.
TEST_F(LoftTest, PointSectionIsTangentToAFaceAndRedefinitionKeepsParameters) {
  const RDxBody* block = AddBlock(part_, 4, 2, 1);
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late origin = Part()(L"WorkPoints")(L"Item", 1);
  const Late definition = Lofts()(L"CreateLoftDefinition", Collection({bottom_, top_, origin}),
                                  LONG{kNewBodyOperation});
  ASSERT_OK(definition.Put(L"EndCondition", LONG{kTangentToPlaneLoftCondition}));
  ASSERT_OK(definition.Put(L"EndTangentPlane", top));
  ASSERT_OK(definition.Put(L"StartCondition", LONG{kDirectionLoftCondition}));
  ASSERT_OK(definition.Put(L"StartAngle", L"30 deg"));
  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_TRUE(Same(loft(L"EndTangentPlane"), top));

  // The same parameter takes the new value, and its own name leaves it as it is.
  const Late angle = loft(L"StartAngle");
  const std::wstring name = angle(L"Name").Text();
  ASSERT_OK(definition.Put(L"StartAngle", L"45 deg"));
  ASSERT_OK(loft.Put(L"Definition", definition));
  EXPECT_NEAR(angle(L"Value").Number(), 0.785398, 1e-6);
  EXPECT_TRUE(Same(loft(L"StartAngle"), angle));
  // Putting the parameter's own name as its expression would make it depend on itself. It is taken
  // as no change, so the value stays at 45 degrees, about 0.785398.
  ASSERT_OK(definition.Put(L"StartAngle", name.c_str()));
  ASSERT_OK(loft.Put(L"Definition", definition));
  EXPECT_NEAR(angle(L"Value").Number(), 0.785398, 1e-6);
}

// Vertex, profile and edge loop are mixed in one list: the vertex counts as a point and so has to
// stand at an end, and the loop counts as closed like the square.
TEST_F(LoftTest, EdgesOfABodyAreSectionsAndCarryMapPoints) {
  const RDxBody* block = AddBlock(part_, 2, 2, 1);
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late loop = top(L"EdgeLoops")(L"Item", 1);
  const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0]));
  const Late sections = Collection({corner, top_, loop});
  const Late definition = Lofts()(L"CreateLoftDefinition", sections, LONG{kNewBodyOperation});
  ASSERT_OK(definition.Result());
  // An edge loop takes the conditions that profiles do not, and the reverse: a direction is
  // refused here and a smooth end is accepted, along with its flip.
  EXPECT_HR(definition.Put(L"EndCondition", LONG{kDirectionLoftCondition}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"EndCondition", LONG{kSmoothLoftCondition}));
  ASSERT_OK(definition.Put(L"EndFlipTakeOffDirection", true));
  ASSERT_OK(definition.Put(L"StartCondition", LONG{kSharpPointLoftCondition}));
  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_TRUE(loft(L"Sections")(L"Item", 3).As<EdgeLoop>());
  EXPECT_TRUE(loft(L"Sections")(L"Item", 1).As<Vertex>());
  EXPECT_EQ(loft(L"StartCondition").Integer(), kSharpPointLoftCondition);
  EXPECT_EQ(loft(L"EndCondition").Integer(), kSmoothLoftCondition);
  EXPECT_TRUE(loft(L"EndFlipTakeOffDirection").Flag());

  // A map point halfway along an edge of the loop, found there again.
  const Late curves = Lofts()(L"CreateMapPointCurves", sections);
  const Late curve = curves(L"Add");
  const Late edge = loop(L"Edges")(L"Item", 1);
  // No section index is passed: the object given tells which section is meant. The edge belongs to
  // the loop and sets the point of section 3, the corner sets that of section 1.
  ASSERT_OK(curve(L"SetMapPoint", edge, 0.5).Result());
  ASSERT_OK(curve(L"SetMapPoint", corner, 0.0).Result());
  // A vertex has no length to move along, so 0 is the one parameter tried here that it accepts.
  EXPECT_HR(curve(L"SetMapPoint", corner, 0.5).Result(), E_INVALIDARG);
  CComPtr<IDispatch> found;
  // Starts at a value that no map point can have, so a call that left it unwritten would show.
  double parameter = -1;
  ASSERT_OK(curve.As<MapPointCurve>()->GetMapPoint(3, &found, &parameter));
  EXPECT_TRUE(As<Edge>(found));
  EXPECT_NEAR(parameter, 0.5, 1e-9);
  // The pointer has to be empty before its address is passed again: the call overwrites it without
  // releasing, so the first reference would leak.
  found.Release();
  ASSERT_OK(curve.As<MapPointCurve>()->GetMapPoint(1, &found, &parameter));
  EXPECT_TRUE(IsSameObject(found, corner.Object()));
  EXPECT_EQ(parameter, 0.0);
}

// Builds the same rail twice, once with open sections and once with closed ones. The operation and
// the condition asked for stay the same, so the sections alone account for the difference.
TEST_F(LoftTest, RailOfEdgesTakesAConditionWhereOpenSectionsMeetIt) {
  const RDxBody* block = AddBlock(part_, 2, 2, 5);
  MIxEDGE upright;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block)) {
    const ZmGePoint3d* start = edge.StartVertex().Point();
    const ZmGePoint3d* end = edge.EndVertex().Point();
    // Picks the edge whose two ends both lie at x = 0 and y = 0, the one that rises from the
    // origin. It is 5 high, like the distance between the two section planes, and both open lines
    // start at the origin of their plane, so the rail meets them.
    if (start && end && start->x == 0 && start->y == 0 && end->x == 0 && end->y == 0) {
      upright = edge;
    }
  }
  // An edge is false until one has been assigned, so this stops the test if the block has no such
  // edge.
  ASSERT_TRUE(upright);
  const Late edges = Late(host_.p)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Late(ObjectOf<IDispatch>(part_, upright))).Result());
  const auto openLineOn = [&](const Late& plane) {
    const Late sketch = Part()(L"Sketches")(L"Add", plane);
    EXPECT_OK(sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(2, 0)).Result());
    return sketch(L"Profiles")(L"AddOpenProfile");
  };
  const Late xy = Planes()(L"Item", 3);
  const Late open =
      Collection({openLineOn(xy), openLineOn(Planes()(L"AddByPlaneAndOffset", xy, 5.0))});
  const auto railLoftOf = [&](const Late& sections) {
    const Late definition = Lofts()(L"CreateLoftDefinition", sections, LONG{kSurfaceOperation});
    EXPECT_OK(definition(L"Rails")(L"Add", edges, LONG{kTangentLoftCondition}).Result());
    return Lofts()(L"AddByDefinition", definition);
  };

  const Late loft = railLoftOf(open);
  ASSERT_OK(loft.Result());
  const Late rail = loft(L"Rails")(L"Item", 1);
  EXPECT_TRUE(rail(L"Entity").As<EdgeCollection>());
  EXPECT_TRUE(rail(L"ConditionAllowed").Flag());
  EXPECT_EQ(rail(L"Condition").Integer(), kTangentLoftCondition);
  ASSERT_OK(rail.Put(L"Condition", LONG{kSmoothLoftCondition}));
  EXPECT_EQ(rail(L"Condition").Integer(), kSmoothLoftCondition);
  // The rail's weight is readable and is an object here, as the weights of the ends are.
  EXPECT_OK(rail(L"Weight").Result());
  EXPECT_TRUE(rail(L"Weight").Object());

  // Closed sections take no condition along a rail.
  const Late closed = railLoftOf(sections_);
  ASSERT_OK(closed.Result());
  EXPECT_FALSE(closed(L"Rails")(L"Item", 1)(L"ConditionAllowed").Flag());
}

// The loft, its rails and its definition are fetched before the deletion and used again after the
// undo. The same objects have to fail while the loft is gone and answer again once it is back,
// without being fetched anew.
TEST_F(LoftTest, DeletedLoftFailsUntilUndone) {
  const Late loft = AddRailLoft();
  ASSERT_OK(loft.Result());
  const Late rails = loft(L"Rails");
  const Late live = loft(L"Definition");
  ASSERT_OK(loft(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Lofts()(L"Count").Integer(), 0);
  EXPECT_HR(loft(L"LoftType").Result(), E_FAIL);
  EXPECT_HR(rails(L"Count").Result(), E_FAIL);
  EXPECT_HR(live(L"StartCondition").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Lofts()(L"Count").Integer(), 1);
  EXPECT_EQ(loft(L"LoftType").Integer(), kRailLoft);
  EXPECT_EQ(rails(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(rails(L"Item", 1)(L"Entity"), rail_));
}

TEST_F(LoftTest, LiveRailsAreAddedLastAndUndone) {
  const Late loft = Lofts()(L"AddByDefinition", NewDefinition());
  ASSERT_OK(loft.Result());
  const Late rails = loft(L"Rails");
  EXPECT_EQ(rails(L"Count").Integer(), 0);
  // The parent of the profile is its sketch, and a sketch is no rail.
  EXPECT_HR(rails(L"Add", bottom_(L"Parent")).Result(), E_INVALIDARG);
  const Late added = rails(L"Add", rail_, LONG{kFreeLoftCondition}, 0.5);
  ASSERT_OK(added.Result());
  EXPECT_TRUE(Same(rails(L"Item", 1), added));
  EXPECT_EQ(loft(L"LoftType").Integer(), kRailLoft);
  EXPECT_HR(loft(L"Definition").Put(L"Closed", true), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(rails(L"Count").Integer(), 0);
  EXPECT_EQ(loft(L"LoftType").Integer(), kRegularLoft);
  // Undo removes the rail, so the object returned by Add fails although the loft itself lives on.
  EXPECT_HR(added(L"Entity").Result(), E_FAIL);
}

TEST_F(LoftTest, ClientRailsTakeCodesAndTellClosedness) {
  const Late definition = NewDefinition();
  const Late rails = definition(L"Rails");
  // A text that is no number cannot become a condition code. The rail must not be added half-made,
  // so the count and the loft type are checked as well.
  EXPECT_HR(rails(L"Add", rail_, L"not a code").Result(), E_INVALIDARG);
  EXPECT_EQ(rails(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"LoftType").Integer(), kRegularLoft);
  // A script may pass its numbers as doubles; a whole one is taken as the code.
  const Late rail = rails(L"Add", rail_, static_cast<double>(kTangentLoftCondition));
  ASSERT_OK(rail.Result());
  EXPECT_EQ(rail(L"Condition").Integer(), kTangentLoftCondition);
  // A rail stands for no model object of its own.
  const CComPtr<_IKxObjectSupport> support = rail.As<_IKxObjectSupport>();
  ASSERT_TRUE(support);
  EXPECT_TRUE(*support->GetTypeGuid() == IID_IDispatch);

  // The first rail tells whether the loft is closed.
  EXPECT_FALSE(definition(L"Closed").Flag());
  const Late around = NewDefinition();
  ASSERT_OK(around(L"Rails")(L"Add", bottom_).Result());
  EXPECT_TRUE(around(L"Closed").Flag());
}

// Makes three lofts that lean on the block in different ways: a vertex as section, a face as
// tangent plane and an edge as rail. The block's shape is then exchanged so that none of the three
// can be found again.
TEST_F(LoftTest, SectionsThatNoLongerMatchStandForThemselves) {
  RDxBody* block = AddBlock(part_, 2, 2, 1);
  const Late face(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0]));
  const Late origin = Part()(L"WorkPoints")(L"Item", 1);
  const Late pointed = Lofts()(L"AddByDefinition",
                               Lofts()(L"CreateLoftDefinition", Collection({corner, bottom_, top_}),
                                       LONG{kNewBodyOperation}));
  ASSERT_OK(pointed.Result());
  const Late definition = Lofts()(L"CreateLoftDefinition", Collection({bottom_, top_, origin}),
                                  LONG{kNewBodyOperation});
  ASSERT_OK(definition.Put(L"EndCondition", LONG{kTangentToPlaneLoftCondition}));
  ASSERT_OK(definition.Put(L"EndTangentPlane", face));
  const Late tangent = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(tangent.Result());
  const Late edges = Late(host_.p)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block)[0]))).Result());
  const Late railed = NewDefinition();
  ASSERT_OK(railed(L"Rails")(L"Add", edges).Result());
  const Late guided = Lofts()(L"AddByDefinition", railed);
  ASSERT_OK(guided.Result());
  EXPECT_EQ(guided(L"RailEntities")(L"Item", 1)(L"Kind").Integer(), kSelectionModeBEdgeCollection);

  // A sphere has neither the corner nor the flat top of the block.
  part_.Edit([&] { block->SetShape(MIxMakeSphere({}, 1)); });
  const Late sections = pointed(L"Sections");
  ASSERT_EQ(sections(L"Count").Integer(), 3);
  // The lost vertex still fills its place as a generic object, so the count stays 3 and the
  // indices of the other sections do not shift.
  EXPECT_TRUE(sections(L"Item", 1).As<GenericObject>());
  EXPECT_TRUE(Same(sections(L"Item", 2), bottom_));
  const Late copy = pointed(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Sections")(L"Count").Integer(), 3);
  EXPECT_EQ(tangent(L"EndCondition").Integer(), kTangentToPlaneLoftCondition);
  EXPECT_TRUE(tangent(L"EndTangentPlane").As<GenericObject>());
  // Copying must work even with a lost face or vertex in the definition, so a loft in this state
  // can still be read out.
  EXPECT_OK(tangent(L"Definition")(L"Copy").Result());
  const Late rail = guided(L"RailEntities")(L"Item", 1);
  ASSERT_EQ(rail(L"Count").Integer(), 1);
  EXPECT_TRUE(rail(L"Item", 1).As<GenericObject>());
}

}  // namespace

namespace {

// A curve of a 3D profile section is a map point of that section, where it runs.
TEST_F(LoftTest, CurvesOfA3DProfileAreMapPointsOfItsSection) {
  // The three lines share their end points, the last running back to the start of the first, and
  // so form a closed triangle. It can then stand in one list with the closed squares.
  const Late sketch = Part()(L"Sketches3D")(L"Add");
  const Late lines = sketch(L"SketchLines3D");
  const Late host(host_);
  const Late first = lines(L"AddByTwoPoints", host(L"Point", 0.0, 0.0, -2.0),
                           host(L"Point", 4.0, 0.0, -2.0), false);
  const Late second =
      lines(L"AddByTwoPoints", first(L"EndSketchPoint"), host(L"Point", 0.0, 4.0, -2.0), false);
  ASSERT_OK(lines(L"AddByTwoPoints", second(L"EndSketchPoint"), first(L"StartSketchPoint"), false)
                .Result());
  const Late triangle = sketch(L"Profiles3D")(L"AddFromSketch");
  ASSERT_OK(triangle.Result());
  const Late curve =
      Lofts()(L"CreateMapPointCurves", Collection({triangle, bottom_, top_}))(L"Add");
  ASSERT_OK(curve.Result());
  ASSERT_OK(curve(L"SetMapPoint", first, 0.25).Result());
  const Late position = curve(L"GetMapPointPosition", LONG{1});
  // The first line runs from x = 0 to x = 4, so a quarter of the way is x = 1, at the triangle's
  // height of -2.
  EXPECT_NEAR(position(L"X").Number(), 1.0, 1e-9);
  EXPECT_NEAR(position(L"Z").Number(), -2.0, 1e-9);
  // A 3D line that no section runs over belongs to none.
  const Late loose = lines(L"AddByTwoPoints", host(L"Point", 9.0, 9.0, 9.0),
                           host(L"Point", 9.0, 9.0, 10.0), false);
  EXPECT_HR(curve(L"SetMapPoint", loose, 0.5).Result(), E_FAIL);
}

// A point of a 3D sketch starts a loft as a work point does, and is a map point where it stands.
TEST_F(LoftTest, PointOfA3DSketchIsASectionAndItsOwnMapPoint) {
  const Late sketch = Part()(L"Sketches3D")(L"Add");
  const Late apex = sketch(L"SketchPoints3D")(L"Add", Late(host_)(L"Point", 1.0, 1.0, -2.0));
  const Late sections = Collection({apex, bottom_, top_});
  const Late definition = Lofts()(L"CreateLoftDefinition", sections, LONG{kNewBodyOperation});
  ASSERT_OK(definition.Result());
  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_TRUE(Same(loft(L"Sections")(L"Item", 1), apex));

  const Late curve = Lofts()(L"CreateMapPointCurves", sections)(L"Add");
  ASSERT_OK(curve.Result());
  // The point is handed over as itself and not as something on a curve, so the parameter is 0, as
  // for a vertex.
  ASSERT_OK(curve(L"SetMapPoint", apex, 0.0).Result());
  const Late position = curve(L"GetMapPointPosition", LONG{1});
  EXPECT_NEAR(position(L"Z").Number(), -2.0, 1e-9);
  EXPECT_NEAR(position(L"X").Number(), 1.0, 1e-9);
}

// A client's definition may hold what the live one refuses; the loft that it would make is then
// refused, with the value that it refuses named, and no loft is made.
TEST_F(LoftTest, AddByDefinitionNamesTheValueThatItRefuses) {
  // A second part, whose profile is valid in itself but foreign to the part under test.
  const TestDocument other = NewPart();
  const Late otherSketch =
      Late(other.Script())(L"Sketches")(L"Add", Late(other.Script())(L"WorkPlanes")(L"Item", 3));
  ASSERT_OK(
      otherSketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(1, 1)).Result());
  const CComVariant foreignProfile(otherSketch(L"Profiles")(L"AddRegionProfile").Object());
  const CComVariant workPlane(Planes()(L"Item", 1).Object());
  const CComVariant manyNines(std::wstring(100000, L'9').c_str());
  const CComVariant direction(LONG{kDirectionLoftCondition});
  const wchar_t* const weightRange = L" is out of its range (from 0 to 1000000)";
  const wchar_t* const angleRange = L" is out of its range (from 0 to 180 deg)";
  // The puts are a list and not a map because their order counts: an angle is refused until its
  // end has a direction. The reason is the part of the message that follows the name of the failed
  // method.
  struct Case {
    const char* what;
    std::vector<std::pair<const wchar_t*, CComVariant>> puts;
    std::wstring reason;
  };
  const Case cases[] = {
      {"an unknown operation", {{L"Operation", LONG{0}}}, L"Operation is an unknown code"},
      {"a weight that is no number",
       {{L"StartCondition", direction}, {L"StartWeight", L"abc"}},
       L"StartWeight is not an expression of its measure (no parameter is named abc)"},
      {"a weight below none",
       {{L"EndCondition", direction}, {L"EndWeight", -1.0}},
       std::wstring(L"EndWeight") + weightRange},
      {"a weight past any use",
       {{L"StartCondition", direction}, {L"StartWeight", 1e308}},
       std::wstring(L"StartWeight") + weightRange},
      {"a weight of a hundred thousand digits",
       {{L"StartCondition", direction}, {L"StartWeight", manyNines}},
       L"StartWeight is not an expression of its measure"},
      {"a direction's weight of an expression of 0",
       {{L"StartCondition", direction}, {L"StartWeight", L"0"}},
       L"StartWeight is out of its range (a direction takes a weight above 0)"},
      {"a direction's weight of the number 0",
       {{L"StartCondition", direction}, {L"StartWeight", 0.0}},
       L"StartWeight is out of its range (a direction takes a weight above 0)"},
      // A free end leaves its weight out, and a weight that it was given is judged all the same.
      {"a free end's weight past any use",
       {{L"StartWeight", 2000000.0}},
       std::wstring(L"StartWeight") + weightRange},
      {"a free end's weight below none",
       {{L"StartWeight", -1.0}},
       std::wstring(L"StartWeight") + weightRange},
      {"a free end's weight of 1e308",
       {{L"StartWeight", 1e308}},
       std::wstring(L"StartWeight") + weightRange},
      {"a free end's empty weight", {{L"StartWeight", L""}}, L"StartWeight is empty"},
      {"a free end's weight that is a length",
       {{L"StartWeight", L"5 mm"}},
       L"StartWeight is a length where a plain number is due"},
      {"an angle that is no angle",
       {{L"StartCondition", direction}, {L"StartAngle", L"abc"}},
       L"StartAngle is not an expression of its measure (no parameter is named abc)"},
      {"an angle below none",
       {{L"StartCondition", direction}, {L"StartAngle", -1.0}},
       std::wstring(L"StartAngle") + angleRange},
      {"an angle past a half turn",
       {{L"StartCondition", direction}, {L"StartAngle", 1e308}},
       std::wstring(L"StartAngle") + angleRange},
      {"a work plane as centre line",
       {{L"CentreLine", workPlane}},
       L"CentreLine is of the wrong kind (a sketch curve or a profile)"},
      {"a centre line of another document",
       {{L"CentreLine", foreignProfile}},
       L"CentreLine is of another document"},
  };
  // Works as a void function, so a failed ASSERT leaves the lambda and the remaining cases still
  // run. The count of 0 holds because no loft has been made before, and it shows that a refusal
  // adds nothing.
  const auto expectRefused = [&](const Late& definition, const std::wstring& reason) {
    ASSERT_OK(definition.Result());
    const Late refused = Lofts()(L"AddByDefinition", definition);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_EQ(refused.Description(), L"LoftFeatures.AddByDefinition failed: " + reason);
    EXPECT_EQ(Lofts()(L"Count").Integer(), 0);
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    const Late definition = NewDefinition();
    for (const auto& [property, value] : given.puts) {
      // Each put has to succeed: the value is stored as given, and the refusal must come from
      // AddByDefinition alone.
      EXPECT_OK(definition.Put(property, value));
    }
    expectRefused(definition, given.reason);
  }
  expectRefused(Lofts()(L"CreateLoftDefinition", sections_, LONG{0x5009}),
                L"Operation is an unknown code");
  const Late noCondition = NewDefinition();
  // The rail is accepted with a condition code of 0, and the code is judged with the rest when the
  // loft is made. The message then names the argument of the rail, not a property of the
  // definition.
  ASSERT_OK(noCondition(L"Rails")(L"Add", rail_, LONG{0}).Result());
  expectRefused(noCondition, L"condition is an unknown code");
  const Late wordyWeight = NewDefinition();
  ASSERT_OK(wordyWeight(L"Rails")(L"Add", rail_, LONG{kFreeLoftCondition}, L"abc").Result());
  expectRefused(wordyWeight,
                L"weight is not an expression of its measure (no parameter is named abc)");

  // What the check takes makes a loft whose ends keep their parameters.
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Put(L"StartCondition", direction));
  ASSERT_OK(definition.Put(L"StartWeight", 2.0));
  ASSERT_OK(definition.Put(L"StartAngle", L"30 deg"));
  const Late loft = Lofts()(L"AddByDefinition", definition);
  ASSERT_OK(loft.Result());
  EXPECT_DOUBLE_EQ(loft(L"StartWeight")(L"Value").Number(), 2.0);
  // A third of a right angle is 30 degrees, compared far more closely than the rounded 0.523599 in
  // the other tests.
  EXPECT_NEAR(loft(L"StartAngle")(L"Value").Number(), kRightAngle / 3, 1e-12);
  // A parameter that brings a value outside its range makes the loft sick, until it is mended.
  for (const auto& [parameter, expression] :
       {std::pair{L"StartWeight", L"-1"}, std::pair{L"StartWeight", L"2000000"},
        std::pair{L"StartAngle", L"-1 rad"}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(expression)));
    // Editing the parameter itself succeeds even with a value that the definition would refuse,
    // and the loft reports it through its health. Each pass undoes its edit so that the next one
    // starts from a loft that is up to date.
    ASSERT_OK(loft(parameter).Put(L"Expression", expression));
    EXPECT_EQ(loft(L"HealthStatus").Integer(), kSickHealth);
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(loft(L"HealthStatus").Integer(), kUpToDateHealth);
  }

  // The live definition refuses the same, and says why.
  const Late live = loft(L"Definition");
  EXPECT_HR(live.Put(L"Operation", LONG{0}), E_INVALIDARG);
  EXPECT_HR(live.Put(L"StartCondition", LONG{0}), E_FAIL);
  // The text is read straight after the call that failed, because a later failure would replace
  // it.
  EXPECT_EQ(ErrorInfoDescription(),
            L"LoftDefinition.StartCondition failed: StartCondition is an unknown code");
  EXPECT_HR(definition.Put(L"StartCondition", LONG{kTangentLoftCondition}), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(),
            L"LoftDefinition.StartCondition failed: StartCondition is of "
            L"the wrong kind (its section takes none such)");
  EXPECT_HR(live.Put(L"CentreLine", Planes()(L"Item", 1)), E_INVALIDARG);
}

// A value of an end that its condition takes none of, and an input of no kind that the member
// takes, are refused with what was wrong.
TEST_F(LoftTest, ValuesThatTheirConditionsTakeNoneOfSaySo) {
  // The cases work on three subjects: a client's definition free at both ends, one that starts
  // with a point, and the live definition of a made loft. They share them, so a case that changed
  // one by mistake could disturb those after it.
  const Late definition = NewDefinition();
  const Late pointed = Lofts()(L"CreateLoftDefinition",
                               Collection({Part()(L"WorkPoints")(L"Item", 1), bottom_, top_}),
                               LONG{kNewBodyOperation});
  const Late loft = AddRailLoft();
  ASSERT_OK(loft.Result());
  const Late live = loft(L"Definition");
  const CComPtr<IDispatch> nothing;
  const Late plane = Planes()(L"Item", 1);
  // The calls are wrapped in lambdas and run when ExpectRefusals goes through the list, not while
  // the table is built.
  const RefusalCase cases[] = {
      {"a weight of a sharp point", [&] { return pointed.Assign(L"StartWeight", 2.0); }, E_FAIL,
       L"LoftDefinition.StartWeight failed: the start's condition takes no weight"},
      {"an angle of a free end", [&] { return definition.Assign(L"EndAngle", L"30 deg"); }, E_FAIL,
       L"LoftDefinition.EndAngle failed: the end's condition takes no angle"},
      {"a flip of a free end", [&] { return definition.Assign(L"EndFlipTakeOffDirection", true); },
       E_FAIL,
       L"LoftDefinition.EndFlipTakeOffDirection failed: the end's condition takes no flip of its "
       L"take-off direction"},
      {"a flip of a made loft's free start",
       [&] { return live.Assign(L"StartFlipTakeOffDirection", true); }, E_FAIL,
       L"LoftDefinition.StartFlipTakeOffDirection failed: the start's condition takes no flip of "
       L"its take-off direction"},
      {"a tangent plane of a free start",
       [&] { return definition.Assign(L"StartTangentPlane", plane); }, E_FAIL,
       L"LoftDefinition.StartTangentPlane failed: the start's condition takes no tangent plane"},
      {"no sections", [&] { return definition.Assign(L"Sections", nothing); }, E_INVALIDARG,
       L"LoftDefinition.Sections failed: Sections is not given"},
      {"a rail of nothing", [&] { return definition(L"Rails")(L"Add", nothing); }, E_INVALIDARG,
       L"LoftRails.Add failed: entity is not given"},
      {"a point between the ends",
       [&] {
         return Lofts()(L"CreateLoftDefinition",
                        Collection({bottom_, Part()(L"WorkPoints")(L"Item", 1), top_}),
                        LONG{kNewBodyOperation});
       },
       E_INVALIDARG,
       L"LoftFeatures.CreateLoftDefinition failed: sections holds a point between its first and "
       L"its last section"},
      {"an open section among closed ones",
       [&] {
         return definition.Assign(L"Sections", Collection({bottom_, rail_}));
       },
       E_INVALIDARG,
       L"LoftDefinition.Sections failed: Sections holds open sections and closed ones together"},
      {"a map point past the end of its section",
       [&] {
         // The first two calls in this chain are meant to succeed; the refusal has to come from
         // SetMapPoint, as the expected text says.
         return Lofts()(L"CreateMapPointCurves", sections_)(L"Add")(
             L"SetMapPoint", bottom_(L"Parent")(L"SketchLines")(L"Item", 1), 1.5);
       },
       E_INVALIDARG, L"MapPointCurve.SetMapPoint failed: parameter is out of its range (0 to 1)"},
      {"a plane as rail", [&] { return definition(L"Rails")(L"Add", plane); }, E_INVALIDARG,
       L"LoftRails.Add failed: entity is of the wrong kind (a profile, 3D profile, edge loop or "
       L"edge collection)"},
      {"a plane as sections", [&] { return AddFreeLoft(plane); }, E_INVALIDARG,
       L"LoftFeatures.Add failed: sections is of the wrong kind (a collection of sections)"},
      {"a plane among the sections",
       [&] {
         return AddFreeLoft(Collection({bottom_, plane}));
       },
       E_INVALIDARG,
       L"LoftFeatures.Add failed: sections is of the wrong kind (a profile, a point, a vertex, an "
       L"edge loop or edges)"},
  };
  ExpectRefusals(cases);
  // After all the refusals each subject must be as it was: the sharp point has no weight, the
  // definition no rails and the loft no flip.
  EXPECT_EQ(pointed(L"StartWeight").Integer(), 0);
  EXPECT_EQ(definition(L"Rails")(L"Count").Integer(), 0);
  EXPECT_FALSE(live(L"StartFlipTakeOffDirection").Flag());
}

// A made loft's weights and angles are its parameters, and a free end takes neither: each says so.
TEST_F(LoftTest, WhatAnEndCannotTakeSaysWhy) {
  const CComVariant omitted;
  // A loft with two free ends is enough, because setting a weight or an angle on a made loft is
  // refused with the advice to edit the parameter, even at an end that is free.
  const Late live = AddFreeLoft(sections_)(L"Definition");
  ExpectRefusals({
      {"a free start given an angle",
       [&] {
         return Lofts()(L"Add", sections_, LONG{kNewBodyOperation}, LONG{kFreeLoftCondition},
                        omitted, L"30 deg", LONG{kFreeLoftCondition}, omitted, omitted, false);
       },
       E_FAIL, L"LoftFeatures.Add failed: startAngle is not taken: a free end has no angle"},
      {"a made loft's start angle set", [&] { return live.Assign(L"StartAngle", 1.0); }, E_FAIL,
       L"LoftDefinition.StartAngle failed: StartAngle of a made loft is a parameter of it: edit "
       L"the parameter"},
      {"a made loft's end weight set", [&] { return live.Assign(L"EndWeight", 1.0); }, E_FAIL,
       L"LoftDefinition.EndWeight failed: EndWeight of a made loft is a parameter of it: edit the "
       L"parameter"},
  });
}

}  // namespace
