/*
 * Drives lofted flanges through late-bound calls, and in one test through typed interfaces, from
 * new definition to undo. Two sorts of definition run through the tests: a client's, which holds
 * its values in memory until Add or a redefinition takes them, and a made flange's live one, whose
 * accepted changes become steps that Undo takes back. The fixture supplies a part and two paths,
 * from which NewDefinition starts. The order of edits within a test matters, because each Undo is
 * expected to reach one particular earlier step. The last test uses the shared scene instead, to
 * read a flange through an occurrence.
 */
#include <numbers>

#include "features/feature_test.h"
#include "features/sheetmetal/lofted_flange_scene.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/lofted_flange.h"
#include "idl/features/swept/path.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// A new sheet-metal part, whose style bends by 1 mm, with a line on the XY plane and another on
// the XZ plane, and a path over each.
class LoftedFlangeTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Flanges() const { return features_(L"LoftedFlangeFeatures"); }
  // Puts nothing into the part: the count of flanges changes only when the definition is given to
  // Add. Definitions made here share the fixture's two paths.
  Late NewDefinition() const { return Flanges()(L"CreateLoftedFlangeDefinition", one_, two_); }

  // Adds a sketch of its own at each call and draws a 10 cm line at the given height, so the two
  // paths do not share a sketch.
  Late PathOnPlane(const wchar_t* plane, double y) const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", plane));
    return features_(L"CreatePath",
                     sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, y), Point2(10, y)));
  }

  // Members are initialised in the order they are declared, and each needs those above it: the
  // paths read features_, which reads part_. Keep this order.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late one_ = PathOnPlane(L"XY Plane", 0);
  const Late two_ = PathOnPlane(L"XZ Plane", 5);
};

// What a definition in memory stores as given, Add refuses naming the property; a made flange
// refuses an unfold method of another part at once; and each refusal says why.
TEST_F(LoftedFlangeTest, RefusalsNameThePropertyAndWhy) {
  const Late other = Late(host_)(L"NewSheetMetalPart");
  const Late foreignMethod = other(L"UnfoldMethods")(L"Item", 1);
  // This line has the plane and the points of two_, so the document it belongs to is all that sets
  // the foreign path apart.
  const Late otherSketch = other(L"Sketches")(L"Add", other(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const Late foreignPath = other(L"PartFeatures")(
      L"CreatePath", otherSketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 5), Point2(10, 5)));
  // The put is expected to succeed, and the Late handed back carries the answer of Add. A new
  // definition each time keeps one bad value from causing the next refusal.
  const auto added = [&](const wchar_t* property, const CComVariant& value) {
    const Late definition = NewDefinition();
    EXPECT_OK(definition.Put(property, value)) << property;
    return Flanges()(L"Add", definition);
  };
  // The live definition used by some of the refusals below is this flange's, so it has to be made
  // first.
  const Late made = Flanges()(L"Add", NewDefinition());
  ASSERT_OK(made.Result());
  // The calls are wrapped in lambdas, each paired with its code and message. A value that is
  // foreign or out of range gives E_INVALIDARG, while a property that this kind of flange does not
  // have gives E_FAIL.
  ExpectRefusals({
      {"an unfold method of another part",
       [&] { return added(L"UnfoldMethod", CComVariant(foreignMethod.Object())); }, E_INVALIDARG,
       L"LoftedFlangeFeatures.Add failed: UnfoldMethod is of another document"},
      {"a profile of another part",
       [&] { return added(L"ProfileTwo", CComVariant(foreignPath.Object())); }, E_INVALIDARG,
       L"LoftedFlangeFeatures.Add failed: ProfileTwo is of another document"},
      {"an operation of no flange", [&] { return added(L"Operation", CComVariant(LONG{0x5003})); },
       E_INVALIDARG,
       L"LoftedFlangeFeatures.Add failed: Operation is out of its range (a lofted flange joins or "
       L"starts a body)"},
      {"a made flange's unfold method of another part",
       [&] { return made(L"Definition").Assign(L"UnfoldMethod", foreignMethod); }, E_INVALIDARG,
       L"LoftedFlangeDefinition.UnfoldMethod failed: UnfoldMethod is of another document"},
      {"an option of a flange of no value",
       [&] { return made(L"Definition").Assign(L"TypeOption", true); }, E_FAIL,
       L"LoftedFlangeDefinition.TypeOption failed: a lofted flange of no value has no TypeOption"},
      {"an unfold method asked for",
       [&] { return NewDefinition().Assign(L"HasUnfoldMethod", true); }, E_INVALIDARG,
       L"LoftedFlangeDefinition.HasUnfoldMethod failed: HasUnfoldMethod is out of its range "
       L"(False alone)"},
  });
  // The one flange is the one made before the refusals; none of them added another.
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
}

TEST_F(LoftedFlangeTest, NewDefinitionTakesThePartsSettings) {
  EXPECT_EQ(Flanges()(L"Type").Integer(), kLoftedFlangeFeaturesObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kLoftedFlangeDefinitionObject);
  EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), kLoftedFlangeWithoutValue);
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);
  // The flag tells whether the flange has a method of its own. Without one, UnfoldMethod still
  // hands out the part's active method.
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  EXPECT_TRUE(definition(L"UseDefaultSheetMetalStyle").Flag());
  // A kind without a value answers with success and no object, so a caller has to test the object
  // and not just the result.
  ASSERT_OK(definition(L"LoftedFlangeTypeValue").Result());
  EXPECT_FALSE(definition(L"LoftedFlangeTypeValue").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  // The default is the name of a part parameter and not a number, so a flange made from it follows
  // that parameter.
  EXPECT_EQ(definition(L"BendRadius").Text(), L"BendRadius");
  // The part has no body yet, so the default is a new one. Once a face has made a body, the same
  // call defaults to a join.
  EXPECT_EQ(definition(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_TRUE(IsSameObject(definition(L"ProfileOne").Object(), one_.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"ProfileTwo").Object(), two_.Object()));
  // Copying is for a made flange's definition; a client's own refuses it.
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);

  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  // Bare numbers are in centimetres, so this is 3 mm.
  ASSERT_OK(definition.Put(L"BendRadius", 0.3));
  EXPECT_NEAR(definition(L"BendRadius").Number(), 0.3, kTestTolerance);
  EXPECT_EQ(definition.Put(L"OffsetDirection", LONG{0x5204}), E_INVALIDARG);
  // The flag cannot be cleared by hand; it turns false when a style is put.
  EXPECT_EQ(definition.Put(L"UseDefaultSheetMetalStyle", false), E_INVALIDARG);
  // Comes before the style puts on purpose of order: under a join both the style and its flag are
  // refused with E_FAIL, even for the value the flag already has.
  ASSERT_OK(definition.Put(L"Operation", LONG{kJoinOperation}));
  EXPECT_EQ(definition.Put(L"SheetMetalStyle", part_(L"ActiveSheetMetalStyle")), E_FAIL);
  EXPECT_EQ(definition.Put(L"UseDefaultSheetMetalStyle", true), E_FAIL);
}

TEST_F(LoftedFlangeTest, KindsTakeTheMeasureOfTheirUnit) {
  const Late definition = NewDefinition();
  struct Case {
    LONG type;
    const wchar_t* value;
    HRESULT result;
  };
  // The cases run on one definition, so the kind carries over: the first sets the angle kind, the
  // second is refused for its unit and leaves it, the third sets the other length, and the last
  // two leave that in place. The last has a sound value, so its kind is what is refused.
  for (const Case& c : {Case{kLoftedFlangeWithAngle, L"30 deg", S_OK},
                        Case{kLoftedFlangeWithLength, L"30 deg", E_INVALIDARG},
                        Case{kLoftedFlangeWithOtherLength, L"4 mm", S_OK},
                        Case{kLoftedFlangeWithLength, L"0 mm", E_INVALIDARG},
                        Case{0x16405, L"4 mm", E_INVALIDARG}}) {
    SCOPED_TRACE(c.type);
    // Read before the call, so that a refusal can be seen to change nothing.
    const LONG before = definition(L"LoftedFlangeType").Integer();
    EXPECT_EQ(definition(L"SetLoftedFlangeType", c.type, c.value).Result(), c.result);
    EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), SUCCEEDED(c.result) ? c.type : before);
  }
  // The kind without a value takes none.
  ASSERT_OK(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithoutValue}, 0.0).Result());
}

TEST_F(LoftedFlangeTest, AddedFlangeIsReadEditedAndUndone) {
  const Late flange = Flanges()(L"Add", NewDefinition());
  ASSERT_OK(flange.Result());
  EXPECT_EQ(flange(L"Type").Integer(), kLoftedFlangeFeatureObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
  // Items are counted from 1, and can be asked for by name as well.
  EXPECT_TRUE(IsSameObject(Flanges()(L"Item", 1).Object(), flange.Object()));
  EXPECT_TRUE(IsSameObject(Flanges()(L"Item", flange(L"Name")).Object(), flange.Object()));
  // Its sheet and its bend stand for it; the part lists the flange alone.
  EXPECT_EQ(features_(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(features_(L"Item", 1).Object(), flange.Object()));
  const Late definition = flange(L"Definition");
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), flange.Object()));
  // A live definition hands out the parameter itself, where a client's gave a text or a number, so
  // the size is one step further, in Value.
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.1, kTestTolerance);
  // The live radius takes no put; the redefinition test changes it by giving the flange a whole
  // definition.
  EXPECT_EQ(definition.Put(L"BendRadius", 0.2), E_NOTIMPL);
  // Its bend radius follows the part's, which follows the active style.
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"2 mm"));
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.2, kTestTolerance);
  // Takes the style's change back, so it does not stand among the steps counted further on.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_EQ(definition.Put(L"Operation", LONG{kJoinOperation}), E_NOTIMPL);
  EXPECT_EQ(definition(L"Bodies")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"ProfileOne")(L"Type").Integer(), one_(L"Type").Integer());
  // It shapes nothing, so its body cannot be measured.
  EXPECT_EQ(part_(L"MassProperties")(L"Volume").Result(), E_FAIL);

  // The kind without a value stays so, and has no option.
  EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), kLoftedFlangeWithoutValue);
  // A made flange cannot cross between having a value and having none. Its own kind is accepted
  // again, and the 0.4 beside it is ignored.
  EXPECT_EQ(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithLength}, 0.4).Result(),
            E_INVALIDARG);
  ASSERT_OK(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithoutValue}, 0.4).Result());
  EXPECT_EQ(definition.Put(L"TypeOption", true), E_FAIL);

  ASSERT_OK(definition.Put(L"OffsetDirection", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kSymmetricExtentDirection);
  // Putting a method makes it the flange's own and raises the flag, even when it is the part's
  // active one.
  ASSERT_OK(definition.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  // Three steps are pending: direction, method, flag. This Undo takes back the flag, and the next
  // two take back the method and then the direction.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);

  // A live definition belongs to its flange already, so Add refuses it; a copy is what can be
  // added.
  EXPECT_EQ(Flanges()(L"Add", definition).Result(), E_FAIL);
  // Its effect here is to take the flange away: the count falls to 0 and the definition still held
  // answers with E_FAIL, until Undo brings the flange back.
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"OffsetDirection").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
}

TEST_F(LoftedFlangeTest, ValuedKindsAreEditedAndCopied) {
  const Late made = NewDefinition();
  ASSERT_OK(made(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithAngle}, L"30 deg").Result());
  const Late flange = Flanges()(L"Add", made);
  const Late definition = flange(L"Definition");
  EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), kLoftedFlangeWithAngle);
  // Angles are read in radians: 30 deg is pi / 6, about 0.524.
  EXPECT_NEAR(definition(L"LoftedFlangeTypeValue")(L"Value").Number(), std::numbers::pi / 6,
              kTestTolerance);
  ASSERT_OK(definition.Put(L"TypeOption", true));
  EXPECT_TRUE(definition(L"TypeOption").Flag());
  // The two refusals here must take no step, or the undos further on would stop short of the
  // angle.
  EXPECT_EQ(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithLength}, 0.0).Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithoutValue}, 0.4).Result(),
            E_INVALIDARG);
  // Among the kinds with a value a made flange may change freely, here from an angle to a length
  // of 4 mm.
  ASSERT_OK(definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithLength}, L"4 mm").Result());
  EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), kLoftedFlangeWithLength);
  EXPECT_NEAR(definition(L"LoftedFlangeTypeValue")(L"Value").Number(), 0.4, kTestTolerance);

  // The copy carries the value of the kind it has, and makes a second flange.
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"LoftedFlangeType").Integer(), kLoftedFlangeWithLength);
  EXPECT_TRUE(copy(L"TypeOption").Flag());
  EXPECT_FALSE(copy(L"HasUnfoldMethod").Flag());
  const Late second = Flanges()(L"Add", copy);
  ASSERT_OK(second.Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 2);
  EXPECT_NEAR(second(L"Definition")(L"LoftedFlangeTypeValue")(L"Value").Number(), 0.4,
              kTestTolerance);
  // The first Undo takes the second flange away, the next takes back the change to a length, which
  // leaves the angle kind.
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"LoftedFlangeType").Integer(), kLoftedFlangeWithAngle);

  // The copy's paths are its own, and outlast the flange that it was copied from.
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  // This copy has been added once before, so Add does not use a definition up.
  ASSERT_OK(Flanges()(L"Add", copy).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
}

// A redefinition takes all but the operation and the bodies of the client's definition.
TEST_F(LoftedFlangeTest, RedefinitionTakesTheDefinitionsValues) {
  const Late flange = Flanges()(L"Add", NewDefinition());
  const Late made = NewDefinition();
  // Each value put here differs from what the flange has, so one that was not carried over would
  // show. The operation is set to a join to see that it is left out.
  ASSERT_OK(made.Put(L"OffsetDirection", LONG{kReversedExtentDirection}));
  ASSERT_OK(made.Put(L"BendRadius", L"3 mm"));
  ASSERT_OK(made.Put(L"Operation", LONG{kJoinOperation}));
  // The two paths change places. Both are of this part, so the redefinition is allowed to take
  // them.
  ASSERT_OK(made.Put(L"ProfileOne", two_));
  ASSERT_OK(made.Put(L"ProfileTwo", one_));
  // Takes the values in a single step, which is why one Undo is enough below.
  ASSERT_OK(flange.Put(L"Definition", made));
  const Late definition = flange(L"Definition");
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kReversedExtentDirection);
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.3, kTestTolerance);
  EXPECT_EQ(definition(L"Operation").Integer(), kNewBodyOperation);
  // The flange's own live definition is refused as a redefinition; it has to be a client's.
  EXPECT_EQ(flange.Put(L"Definition", definition), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"OffsetDirection").Integer(), kDefaultExtentDirection);

  // A body of its own takes the style that the definition gives.
  const Late thin = part_(L"SheetMetalStyles")(L"Add", part_(L"ActiveSheetMetalStyle"), L"Thin");
  const Late styled = NewDefinition();
  // Set outright and not left to the default, because a style can be put only while the operation
  // makes a new body.
  ASSERT_OK(styled.Put(L"Operation", LONG{kNewBodyOperation}));
  ASSERT_OK(styled.Put(L"SheetMetalStyle", thin));
  EXPECT_FALSE(styled(L"UseDefaultSheetMetalStyle").Flag());
  const Late second = Flanges()(L"Add", styled);
  ASSERT_OK(second.Result());
  EXPECT_FALSE(second(L"Definition")(L"UseDefaultSheetMetalStyle").Flag());
  EXPECT_TRUE(IsSameObject(second(L"Definition")(L"SheetMetalStyle").Object(), thin.Object()));
  // The cast makes the argument a null object and not some other sort of null, so the put sees a
  // path that is absent.
  EXPECT_EQ(styled.Put(L"ProfileOne", static_cast<IDispatch*>(nullptr)), E_INVALIDARG);
}

// A lofted flange stands on chains of curves of sketches: a path over a 3D sketch's line is
// refused, and an object that is no path at all is of the wrong kind; nothing is made or changed.
TEST_F(LoftedFlangeTest, ProfilesAreChainsOfSketchCurves) {
  const Late line = part_(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", Late(host_)(L"Point", 0.0, 0.0, 1.0),
      Late(host_)(L"Point", 4.0, 0.0, 1.0));
  const Late spatial = features_(L"CreatePath", line);
  // The path over the 3D line is valid by itself. The refusal belongs to the flange, and comes at
  // Add, as the definition takes the path unread.
  ASSERT_OK(spatial.Result());
  const Late definition = Flanges()(L"CreateLoftedFlangeDefinition", spatial, two_);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(Flanges()(L"Add", definition).Result(), E_FAIL);
  // The client's definition hands out what it was given as it is: not as a path.
  const auto flanges = As<LoftedFlangeFeatures>(Flanges().Object());
  // A line passed off as a Path to get it through the typed call. The pointer may only be handed
  // on or queried for an interface; calling a Path method through it would be undefined.
  auto* notAPath = reinterpret_cast<Path*>(line.Object().p);
  CComPtr<LoftedFlangeDefinition> wrong;
  ASSERT_OK(flanges->CreateLoftedFlangeDefinition(notAPath, two_.As<Path>(), &wrong));
  CComPtr<LoftedFlangeFeature> added;
  // Add asks the stored object for the interface and finds none, hence a code other than the one
  // for a 3D path.
  EXPECT_EQ(flanges->Add(wrong, &added), E_NOINTERFACE);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);

  const Late flange = Flanges()(L"Add", NewDefinition());
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition");
  // The live definition checks at the put, with the code that Add gave for the same path. An
  // object that is no path gives E_INVALIDARG here.
  EXPECT_EQ(live.Put(L"ProfileOne", spatial), E_FAIL);
  EXPECT_EQ(live.As<LoftedFlangeDefinition>()->put_ProfileTwo(notAPath), E_INVALIDARG);
  EXPECT_EQ(flange.Put(L"Definition", definition), E_FAIL);
  // After three refusals the flange still reads a path of the kind it was made with.
  EXPECT_EQ(live(L"ProfileOne")(L"Type").Integer(), one_(L"Type").Integer());
}

// A flange that joins a body of a style of its own reads that style, and its copy carries it.
TEST_F(LoftedFlangeTest, CopyOfAJoiningFlangeCarriesItsBodysStyle) {
  const Late thin = part_(L"SheetMetalStyles")(L"Add", part_(L"ActiveSheetMetalStyle"), L"Thin");
  const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
  const Late faces = features_(L"FaceFeatures");
  const Late face = faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
  // The style is put on the face, so the body that the flange joins has a style other than the
  // active one.
  ASSERT_OK(face.Put(L"SheetMetalStyle", thin));
  ASSERT_OK(faces(L"Add", face).Result());
  const Late made = NewDefinition();
  // Depends on the face being added first: its body turns the default into a join.
  EXPECT_EQ(made(L"Operation").Integer(), kJoinOperation);
  const Late bodies = Late(host_)(L"NewCollection");
  // Names the body to join, which is the face's and the first in the part.
  ASSERT_OK(bodies(L"Add", part_(L"SurfaceBodies")(L"Item", 1)).Result());
  ASSERT_OK(made.Put(L"Bodies", bodies));
  const Late flange = Flanges()(L"Add", made);
  ASSERT_OK(flange.Result());
  const Late definition = flange(L"Definition");
  EXPECT_EQ(definition(L"Operation").Integer(), kJoinOperation);
  EXPECT_EQ(definition(L"Bodies")(L"Count").Integer(), 1);
  // No style was put on the flange's definition, which under a join would refuse one, so this is
  // read from the joined body.
  EXPECT_FALSE(definition(L"UseDefaultSheetMetalStyle").Flag());
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Operation").Integer(), kJoinOperation);
  EXPECT_FALSE(copy(L"UseDefaultSheetMetalStyle").Flag());
  // The very same style object, not an equal one, so a later edit of Thin concerns the copy too.
  EXPECT_TRUE(IsSameObject(copy(L"SheetMetalStyle").Object(), thin.Object()));
  EXPECT_EQ(copy(L"Bodies")(L"Count").Integer(), 1);
  // The copy has to be complete enough to make a second joining flange without further puts.
  ASSERT_OK(Flanges()(L"Add", copy).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 2);
}

// What a flange has already takes no step of its own: one undo takes the flange away.
TEST_F(LoftedFlangeTest, ValuesItHasTakeNoStep) {
  const Late made = NewDefinition();
  ASSERT_OK(made(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithAngle}, L"30 deg").Result());
  const Late definition = Flanges()(L"Add", made)(L"Definition");
  // This and the next three edits repeat what the flange has. If one of them left a step, the two
  // undos below would not reach the Add.
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  ASSERT_OK(definition.Put(L"OffsetDirection", LONG{kDefaultExtentDirection}));
  ASSERT_OK(definition.Put(L"TypeOption", false));
  ASSERT_OK(
      definition(L"SetLoftedFlangeType", LONG{kLoftedFlangeWithAngle}, CComVariant()).Result());
  ASSERT_OK(definition.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  // The first of these two puts is a real change, since the flange had no method of its own; the
  // second repeats it. Together they leave one step.
  ASSERT_OK(definition.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  // The empty value passed with the same kind kept the 30 deg that were there.
  EXPECT_NEAR(definition(L"LoftedFlangeTypeValue")(L"Value").Number(), std::numbers::pi / 6,
              kTestTolerance);
  // The step before the method is the Add itself, so the flange goes.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
}

// Seen through an occurrence, a lofted flange is its proxy twin, which adds no member of its own.
TEST(LoftedFlangeSceneTest, ShowsTheFlangeThroughTheOccurrence) {
  const Scene scene = LoftedFlangeScene();
  const Late flange =
      Late(scene.documents[0].Script())(L"PartFeatures")(L"LoftedFlangeFeatures")(L"Item", 1);
  const auto occurrence = As<ComponentOccurrence>(scene.objects[1]);
  // The flange read from the part does not answer to the proxy's interface; just the object
  // obtained through the occurrence does.
  EXPECT_FALSE(As<LoftedFlangeFeatureProxy>(flange.Object()));
  const Late proxy(ProxyOf<IDispatch>(flange.Object(), occurrence));
  EXPECT_TRUE(As<LoftedFlangeFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kLoftedFlangeFeatureProxyObject);
  // The definition is reached through the proxy and still reads the flange's kind.
  EXPECT_EQ(proxy(L"Definition")(L"LoftedFlangeType").Integer(), kLoftedFlangeWithoutValue);
}

}  // namespace
