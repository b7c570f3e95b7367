/*
 * Tests rectangular patterns of a pin through late-bound calls, both as made features and as
 * definitions in memory. The fixture's members build the pin, AddPattern copies it along one or
 * two axes, and ShiftOf reads where an element went; the volume and centre of mass then confirm
 * that the solids followed. Much of what is tested is the difference between the two kinds of
 * definition: one in memory may store a value that is refused when it is added, while the live one
 * of a made pattern refuses at once and keeps what it had. Several tests undo an edit and read
 * again through handles taken before it.
 */
#include <numbers>
#include <vector>

#include "features/feature_test.h"
#include "features/patterns/element_indices.h"
#include "idl/features/patterns/elements.h"
#include "idl/features/patterns/irregular.h"
#include "idl/features/patterns/rectangular.h"
#include "platform/atl/com_safe_array.h"

namespace {

// The indices that an item holds, as a script reads them.
std::vector<LONG> IndicesOf(const Late& item) {
  // The elements come back as an array of VARIANT even when they were given as an array of LONG.
  // CopyFrom duplicates the array, so the variant and the local array each free their own.
  const CComVariant held = item(L"Elements").Value();
  EXPECT_EQ(held.vt, VT_ARRAY | VT_VARIANT);
  CComSafeArray<VARIANT> array;
  EXPECT_OK(array.CopyFrom(held.parray));
  std::vector<LONG> indices;
  for (const VARIANT& index : array) {
    // The conversion works on a copy because the array is read as const, and it makes lVal the
    // right field to read whatever number type was stored.
    CComVariant number(index);
    EXPECT_OK(number.ChangeType(VT_I4));
    indices.push_back(number.lVal);
  }
  return indices;
}

// A part with a pin: a circle of radius 0.5 at (5, 0) on the XY plane, extruded 2 cm, which
// patterns copy along the X axis and the Y axis.
class RectangularPatternTest : public FeaturePartTest {
 protected:
  Late Patterns() const { return features_(L"RectangularPatternFeatures"); }
  // Item 1 is the X axis and item 2 the Y axis.
  Late Axis(int index) const { return Part()(L"WorkAxes")(L"Item", index); }

  // Copies of the pin along X, 2 cm apart, and along Y when `countTwo` is above 0, 3 cm apart.
  Late AddPattern(const CComVariant& count, LONG countTwo = 0) const {
    // Left empty, this variant means that there is no second direction, and the count and spacing
    // passed for it place no copies.
    CComVariant second;
    if (countTwo > 0)
      second = Axis(2).Object();
    return Patterns()(L"Add", Collection({pin_}), Axis(1), VARIANT_TRUE, count, L"2 cm",
                      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), second, VARIANT_TRUE,
                      countTwo, L"3 cm", LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
                      LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  }

  // The translation of an element of the pattern.
  static std::vector<double> ShiftOf(const Late& pattern, LONG index) {
    // The translation is in the fourth column of the matrix, whose rows and columns count from 1.
    const Late transform = pattern(L"PatternElements")(L"Item", index)(L"Transform");
    return {transform(L"Cell", 1, 4).Number(), transform(L"Cell", 2, 4).Number(),
            transform(L"Cell", 3, 4).Number()};
  }

  // The order of these members matters: the circle is drawn in the sketch before the profile is
  // taken from it, and the pin is extruded from that profile.
  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  const Late pin_ = Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
};

TEST_F(RectangularPatternTest, CopiesAlongOneDirectionAndMeasuresThemApart) {
  const Late pattern = AddPattern(LONG{3});
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kRectangularPatternFeatureObject);
  EXPECT_EQ(Patterns()(L"Type").Integer(), kRectangularPatternFeaturesObject);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 1);
  // Parameters read back as plain numbers, lengths in centimetres: 2 cm is 2.
  EXPECT_NEAR(pattern(L"DirectionOneCount")(L"Value").Number(), 3, 1e-12);
  EXPECT_NEAR(pattern(L"DirectionOneSpacing")(L"Value").Number(), 2, 1e-12);
  EXPECT_EQ(pattern(L"DirectionOneSpacingType").Integer(), kDefaultRectangularPatternSpacing);
  EXPECT_TRUE(pattern(L"DirectionOneDefault").Flag());
  EXPECT_TRUE(IsSameObject(pattern(L"DirectionOneEntity").Object(), Axis(1).Object()));
  // No start point was given. The call succeeds with a null object, which tells "none" apart from
  // a failure.
  EXPECT_HR(pattern(L"DirectionOneStartPoint").Result(), S_OK);
  EXPECT_FALSE(pattern(L"DirectionOneStartPoint").Object());
  EXPECT_EQ(pattern(L"OrientationMethod").Integer(), kIdenticalPatternOrientation);
  EXPECT_TRUE(IsSameObject(pattern(L"PatternedFeatures")(L"Item", 1).Object(), pin_.Object()));

  // A pattern along one direction has no second one.
  EXPECT_HR(pattern(L"DirectionTwoCount").Result(), S_OK);
  EXPECT_FALSE(pattern(L"DirectionTwoCount").Object());
  EXPECT_FALSE(pattern(L"DirectionTwoSpacing").Object());
  EXPECT_FALSE(pattern(L"DirectionTwoEntity").Object());
  // The properties that return an object can answer null for the missing direction; a flag and a
  // code have no such value, so they fail instead.
  EXPECT_HR(pattern(L"DirectionTwoDefault").Result(), E_FAIL);
  EXPECT_HR(pattern(L"DirectionTwoSpacingType").Result(), E_FAIL);
  EXPECT_HR(pattern(L"AddParticipant", CComVariant()).Result(), E_NOTIMPL);

  const Late elements = pattern(L"PatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 3);
  // Element 1 is the pin itself and does not move; element 3 is two steps of 2 away.
  EXPECT_EQ(ShiftOf(pattern, 1), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{4, 0, 0}));
  EXPECT_HR(elements(L"Item", 4).Result(), E_FAIL);
  EXPECT_HR(elements(L"Item", 0).Result(), E_FAIL);
  // The pins are 1 across and 2 apart, so they do not touch and their volumes simply add up.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * kPin, 1e-9);

  // Normal to a plane, a direction runs along no curve and has no start point to read.
  const Late normal = Patterns()(
      L"Add", Collection({pin_}), Part()(L"WorkPlanes")(L"Item", 1), VARIANT_TRUE, LONG{2}, L"2 cm",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), VARIANT_TRUE, LONG{1},
      L"3 cm", LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
      LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  ASSERT_OK(normal.Result());
  EXPECT_HR(normal(L"DirectionOneStartPoint").Result(), E_FAIL);
  // The shift along X shows that the direction is the normal of the plane.
  EXPECT_EQ(ShiftOf(normal, 2), (std::vector<double>{2, 0, 0}));
}

TEST_F(RectangularPatternTest, TwoDirectionsCountTheFirstFastest) {
  const Late pattern = AddPattern(LONG{3}, 2);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 6);
  // The element at step i of the first direction and j of the second has the index 1 + i + 3 * j.
  // Element 2 is (1, 0), element 4 is (0, 1) and so moves by 3 along Y, and element 6 is (2, 1),
  // which gives (4, 3).
  EXPECT_EQ(ShiftOf(pattern, 2), (std::vector<double>{2, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 4), (std::vector<double>{0, 3, 0}));
  EXPECT_EQ(ShiftOf(pattern, 6), (std::vector<double>{4, 3, 0}));
  EXPECT_NEAR(pattern(L"DirectionTwoCount")(L"Value").Number(), 2, 1e-12);
  EXPECT_TRUE(pattern(L"DirectionTwoDefault").Flag());

  // Flipped, the second direction runs the other way; the edit undoes.
  ASSERT_OK(pattern.Put(L"DirectionTwoDefault", VARIANT_FALSE));
  EXPECT_FALSE(pattern(L"DirectionTwoDefault").Flag());
  EXPECT_EQ(ShiftOf(pattern, 4), (std::vector<double>{0, -3, 0}));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(ShiftOf(pattern, 4), (std::vector<double>{0, 3, 0}));

  // Centred on the seed, the first direction stands either side of it, none on the seed itself.
  ASSERT_OK(pattern.Put(L"DirectionOneMidPlane", VARIANT_TRUE));
  EXPECT_TRUE(pattern(L"DirectionOneMidPlane").Flag());
  EXPECT_EQ(ShiftOf(pattern, 1), (std::vector<double>{0, 0, 0}));
  // Element 1 keeps its place, element 2 goes one step back and element 3 one step forward. The
  // second row starts at element 4 as before.
  EXPECT_EQ(ShiftOf(pattern, 2), (std::vector<double>{-2, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{2, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 4), (std::vector<double>{0, 3, 0}));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPin, 1e-9);
  // The pins of a row now stand at 3, 5 and 7, which average to the 5 of the seed.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 5, 1e-9);

  // Without its entity the second direction goes.
  ASSERT_OK(pattern.Put(L"DirectionTwoEntity", CComVariant(static_cast<IDispatch*>(nullptr))));
  // Six elements fall back to the three of the first direction. That direction is required, so the
  // same null entity is refused for it.
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 3);
  EXPECT_HR(pattern.Put(L"DirectionOneEntity", CComVariant(static_cast<IDispatch*>(nullptr))),
            E_INVALIDARG);
}

// A second direction given to a pattern of one comes with a spacing that places its copies.
TEST_F(RectangularPatternTest, ASecondDirectionGivenLaterIsSpaced) {
  const Late pattern = AddPattern(LONG{3});
  // Only the entity is given here; the spacing that comes with it is one inch, 2.54 cm.
  ASSERT_OK(pattern.Put(L"DirectionTwoEntity", Axis(2)));
  EXPECT_NEAR(pattern(L"DirectionTwoSpacing")(L"Value").Number(), 2.54, 1e-12);
  ASSERT_OK(pattern(L"DirectionTwoCount").Put(L"Expression", L"2"));
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 6);
  // With three in a row, element 5 is the second of the second row: one step of 2 along X and one
  // of 2.54 along Y.
  const std::vector<double> shift = ShiftOf(pattern, 5);
  ASSERT_EQ(shift.size(), 3u);
  EXPECT_NEAR(shift[0], 2, 1e-12);
  EXPECT_NEAR(shift[1], 2.54, 1e-12);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPin, 1e-9);
  ASSERT_OK(pattern(L"DirectionTwoSpacing").Put(L"Expression", L"3 cm"));
  // Element 4 is the first of the second row, so its Y shift is the new spacing itself.
  EXPECT_NEAR(ShiftOf(pattern, 4)[1], 3, 1e-12);
  const Late copy = pattern(L"Definition")(L"Copy");
  // The copy carries the expression as it was typed, not the number it works out to.
  EXPECT_EQ(copy(L"DirectionTwoSpacing").Text(), L"3 cm");
}

TEST_F(RectangularPatternTest, ACountParameterGrowsThePattern) {
  const Late pattern = AddPattern(LONG{3});
  // The parameter that the pattern gives out is live: a new expression recomputes the elements and
  // the solids at once.
  ASSERT_OK(pattern(L"DirectionOneCount").Put(L"Expression", L"5"));
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 5);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * kPin, 1e-9);
  // The edit itself succeeds; what fails afterwards is measuring the result.
  ASSERT_OK(pattern(L"DirectionOneSpacing").Put(L"Expression", L"5 mm"));
  // The pins of radius 0.5 now overlap, which the host cannot measure.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

TEST_F(RectangularPatternTest, ElementsAreSuppressedOneByOne) {
  const Late pattern = AddPattern(LONG{4});
  const Late elements = pattern(L"PatternElements");
  const Late first = elements(L"Item", 1);
  EXPECT_EQ(first(L"Type").Integer(), kFeaturePatternElementObject);
  EXPECT_EQ(elements(L"Type").Integer(), kFeaturePatternElementsObject);
  EXPECT_EQ(first(L"Index").Integer(), 1);
  EXPECT_FALSE(first(L"Suppressed").Flag());
  // The first element is the pin that the others are copied from, and it cannot be left out.
  EXPECT_HR(first.Put(L"Suppressed", VARIANT_TRUE), E_FAIL);
  EXPECT_HR(first(L"ResultObjects").Result(), S_OK);
  EXPECT_FALSE(first(L"ResultObjects").Object());
  EXPECT_TRUE(IsSameObject(first(L"Parent").Object(), pattern.Object()));
  // Asking for an element twice yields the same object, so handles may be compared by identity.
  EXPECT_TRUE(IsSameObject(elements(L"Item", 1).Object(), first.Object()));

  const Late third = elements(L"Item", 3);
  ASSERT_OK(third.Put(L"Suppressed", VARIANT_TRUE));
  EXPECT_TRUE(third(L"Suppressed").Flag());
  // Suppressing an element again succeeds and leaves no undo step of its own: the single undo
  // below brings the element back.
  ASSERT_OK(third.Put(L"Suppressed", VARIANT_TRUE));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * kPin, 1e-9);
  // The pins stand at 5, 7, 9 and 11; without the third the centre is 23 / 3.
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), (5 + 7 + 11) / 3.0, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(third(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-9);

  // Deleted with its pattern, an element fails.
  ASSERT_OK(pattern(L"ApplyThreeFlagOperation").Result());
  // The handle outlives the element but its reads fail. The seed pin does not go with the pattern,
  // which leaves the volume of one.
  EXPECT_HR(third(L"Suppressed").Result(), E_FAIL);
  EXPECT_HR(third(L"Transform").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), kPin, 1e-9);
}

TEST_F(RectangularPatternTest, AnElementKeyBindsBackToTheElement) {
  const Late pattern = AddPattern(LONG{3});
  const Late second = pattern(L"PatternElements")(L"Item", 2);
  const std::vector<BYTE> key = KeyOf(second.Object());
  ASSERT_FALSE(key.empty());
  // An element has a key of its own, distinct from its pattern's, and binding that key returns the
  // very object it was taken from.
  EXPECT_NE(key, KeyOf(pattern.Object()));
  EXPECT_TRUE(IsSameObject(part_.Bind(key), second.Object()));

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 10);
  const Late proxy(ProxyOf<IDispatch>(pattern.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kRectangularPatternFeatureProxyObject);
  // An element reached through the proxy of the pattern is a proxy itself, with the part's element
  // as its native object.
  const Late seen = proxy(L"PatternElements")(L"Item", 2);
  EXPECT_EQ(seen(L"Type").Integer(), kFeaturePatternElementProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), second.Object()));
  // The part is placed 10 along Z, which leaves the X shift of 2 as it is in the part.
  EXPECT_NEAR(seen(L"Transform")(L"Cell", 1, 4).Number(), 2, 1e-12);
  // The key of the proxy differs from the native one and is bound in the assembly, not in the
  // part.
  const std::vector<BYTE> proxyKey = KeyOf(seen.Object());
  EXPECT_NE(proxyKey, key);
  EXPECT_TRUE(IsSameObject(assembly.Bind(proxyKey), seen.Object()));
}

TEST_F(RectangularPatternTest, ADefinitionInMemoryKeepsWhatItAccepts) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), Axis(1), VARIANT_TRUE,
                                     LONG{3}, L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kRectangularPatternFeatureDefinitionObject);
  // Values come back in the form they were given: the count as a number, the spacing as text.
  EXPECT_EQ(definition(L"DirectionOneCount").Integer(), 3);
  EXPECT_EQ(definition(L"DirectionOneSpacing").Text(), L"2 cm");
  // Nothing was given for the second direction, yet its count and spacing read as defaults. Having
  // no entity, it adds no copies: the pattern made at the end has three elements.
  EXPECT_EQ(definition(L"DirectionTwoCount").Text(), L"2");
  EXPECT_EQ(definition(L"DirectionTwoSpacing").Text(), L"1.0 in");
  EXPECT_EQ(definition(L"OrientationMethod").Integer(), kIdenticalPatternOrientation);
  EXPECT_EQ(definition(L"DirectionTwoSpacingType").Integer(), kDefaultRectangularPatternSpacing);
  EXPECT_FALSE(definition(L"DirectionTwoDefault").Flag());
  EXPECT_FALSE(definition(L"DirectionOneMidPlane").Flag());
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  // A definition in memory does not offer Copy; that of a made pattern does.
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);

  // A refused text is stored all the same, and the pattern is not made of it; a number empties
  // the expression.
  EXPECT_HR(definition.Put(L"DirectionOneCount", L"4 mm"), E_INVALIDARG);
  EXPECT_EQ(definition(L"DirectionOneCount").Text(), L"4 mm");
  // The stored text is a length where a count is needed. Adding fails with a description that
  // names the property at fault, which is how a caller learns what to correct.
  const Late refused = Patterns()(L"AddByDefinition", definition);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_THAT(refused.Description(), testing::HasSubstr(L"DirectionOneCount"));
  ASSERT_OK(definition.Put(L"DirectionOneCount", LONG{3}));
  EXPECT_EQ(definition(L"DirectionOneCount").Integer(), 3);
  // A number replaces the text and is kept as a double in centimetres; the pattern made below has
  // the spacing 2.54.
  ASSERT_OK(definition.Put(L"DirectionOneSpacing", 2.54));
  EXPECT_EQ(definition(L"DirectionOneSpacing").Value().vt, VT_R8);
  EXPECT_EQ(definition(L"DirectionOneSpacing").Number(), 2.54);
  // Codes outside the known ones are refused as bad arguments. The boundary flag fails
  // differently: it cannot be raised while no boundary has been given.
  EXPECT_HR(definition.Put(L"DirectionTwoSpacingType", LONG{0x8304}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"OrientationMethod", LONG{0x8404}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"HasBoundary", VARIANT_TRUE), E_FAIL);

  // Only a join or new solids can be made from it.
  ASSERT_OK(definition.Put(L"Operation", LONG{kCutOperation}));
  EXPECT_HR(Patterns()(L"AddByDefinition", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"Operation", LONG{kJoinOperation}));
  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 3);
  // The 2.54 put above reached the feature, although the definition began with a spacing of 2 cm.
  EXPECT_NEAR(pattern(L"DirectionOneSpacing")(L"Value").Number(), 2.54, 1e-12);
}

// Copies of features join the bodies of what they copy: a new body is refused by the client's
// definition as by the made one, and an unknown orientation leaves the one kept.
TEST_F(RectangularPatternTest, NeitherDefinitionTakesWhatThePatternCannotKeep) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), Axis(1), VARIANT_TRUE,
                                     LONG{3}, L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  // In memory the operation is stored without complaint and refused on adding; the live definition
  // below refuses it on the put itself and keeps the join.
  ASSERT_OK(definition.Put(L"Operation", LONG{kNewBodyOperation}));
  const Late refused = Patterns()(L"AddByDefinition", definition);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_THAT(refused.Description(), testing::HasSubstr(L"Operation is an unknown code"));
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);

  const Late live = AddPattern(LONG{3}, 2)(L"Definition");
  EXPECT_HR(live.Put(L"Operation", LONG{kNewBodyOperation}), E_FAIL);
  EXPECT_EQ(live(L"Operation").Integer(), kJoinOperation);
  // A value other than the default is set first, so that the last check can tell "kept" from
  // "reset to the default".
  ASSERT_OK(live.Put(L"OrientationMethod", LONG{kDirectionTwoPatternOrientation}));
  for (const LONG code : {LONG{12345}, LONG{0x8404}, LONG{0}}) {
    // Assign is used in place of Put because the description of the error is read as well as its
    // code. Both definitions must refuse the three codes in the same words.
    const Late put = live.Assign(L"OrientationMethod", code);
    EXPECT_HR(put.Result(), E_INVALIDARG) << code;
    EXPECT_THAT(put.Description(), testing::HasSubstr(L"OrientationMethod is an unknown code"));
    const Late stored = definition.Assign(L"OrientationMethod", code);
    EXPECT_HR(stored.Result(), E_INVALIDARG) << code;
    EXPECT_THAT(stored.Description(), testing::HasSubstr(L"OrientationMethod is an unknown code"));
  }
  EXPECT_EQ(live(L"OrientationMethod").Integer(), kDirectionTwoPatternOrientation);
}

TEST_F(RectangularPatternTest, ABoundaryIsCopiedFromAnotherSetting) {
  // Two definitions with the same arguments are needed: one to take the boundary from and one to
  // receive it.
  const auto create = [&] {
    return Patterns()(L"CreateDefinition", Collection({pin_}), Axis(1), VARIANT_TRUE, LONG{3},
                      L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  };
  const Late source = create();
  const Late setting = source(L"BoundarySetting");
  // Giving the setting a boundary is what turns HasBoundary on in the definition that owns it.
  ASSERT_OK(setting.Put(L"Boundary", sketch_(L"Profiles")(L"AddRegionProfile")));
  ASSERT_OK(setting.Put(L"BoundaryOffset", L"1 mm"));
  ASSERT_OK(setting.Put(L"FlipBoundaryOffset", VARIANT_TRUE));
  EXPECT_TRUE(source(L"HasBoundary").Flag());

  const Late definition = create();
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  // Assigning a setting copies its values: the definition then holds an object of its own, with
  // the same offset and flip, rather than sharing that of the source.
  ASSERT_OK(definition.Put(L"BoundarySetting", setting));
  EXPECT_TRUE(definition(L"HasBoundary").Flag());
  const Late copied = definition(L"BoundarySetting");
  EXPECT_FALSE(IsSameObject(copied.Object(), setting.Object()));
  EXPECT_EQ(copied(L"BoundaryOffset").Text(), L"1 mm");
  EXPECT_TRUE(copied(L"FlipBoundaryOffset").Flag());
  // Clearing the flag is allowed, although it cannot be raised this way.
  ASSERT_OK(definition.Put(L"HasBoundary", VARIANT_FALSE));
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
}

TEST_F(RectangularPatternTest, AStoredBoundaryLeavesTheCopiesUnmeasured) {
  const Late pattern = AddPattern(LONG{3});
  const Late definition = pattern(L"Definition");
  const Late setting = definition(L"BoundarySetting");
  ASSERT_OK(setting.Result());
  // A live definition gives out the same setting object each time, so an edit through either
  // handle reaches the same pattern.
  EXPECT_TRUE(IsSameObject(setting.Object(), definition(L"BoundarySetting").Object()));
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  // The boundary goes straight into the made pattern. It can be stored and read back, but the
  // volume then fails until the boundary is taken off again.
  ASSERT_OK(setting.Put(L"Boundary", sketch_(L"Profiles")(L"AddRegionProfile")));
  EXPECT_TRUE(definition(L"HasBoundary").Flag());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(definition.Put(L"HasBoundary", VARIANT_FALSE));
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * kPin, 1e-9);
  // A boundary comes in through the setting, not through this flag, even though the pattern had
  // one a moment ago.
  EXPECT_HR(definition.Put(L"HasBoundary", VARIANT_TRUE), E_FAIL);
}

TEST_F(RectangularPatternTest, CreateDefinitionRefusesWhatItCannotHold) {
  const Late features = Collection({pin_});
  // Count, spacing type and entity vary while the rest stays valid, so a refusal can come only
  // from the value under test.
  const auto create = [&](const CComVariant& count, LONG type, const Late& entity) {
    return Patterns()(L"CreateDefinition", features, entity, VARIANT_TRUE, count, L"2 cm", type)
        .Result();
  };
  // A length is no count, a work axis has no path length to fit, and 0x8304 is not a known spacing
  // type. The last call shows that a spacing type other than the default is accepted.
  EXPECT_HR(create(L"4 mm", kDefaultRectangularPatternSpacing, Axis(1)), E_INVALIDARG);
  EXPECT_HR(create(LONG{3}, kFitToPathLengthRectangularPatternSpacing, Axis(1)), E_INVALIDARG);
  EXPECT_HR(create(LONG{3}, 0x8304, Axis(1)), E_INVALIDARG);
  EXPECT_OK(create(LONG{3}, kFitRectangularPatternSpacing, Axis(1)));
}

// A client's definition takes a spacing fitted to a path along a work axis, which has no length
// to fit: nothing can be made of it, so adding it is refused, and nothing is added.
TEST_F(RectangularPatternTest, NoPathLengthAlongAWorkAxisIsFitted) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), Axis(1), VARIANT_TRUE,
                                     LONG{3}, L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  // Put stores this type, although CreateDefinition refuses the same type when it is given along
  // the same axis.
  ASSERT_OK(
      definition.Put(L"DirectionOneSpacingType", LONG{kFitToPathLengthRectangularPatternSpacing}));
  const Late added = Patterns()(L"AddByDefinition", definition);
  EXPECT_HR(added.Result(), E_INVALIDARG);
  // The search looks for part of the description, so the words around it may change.
  EXPECT_NE(added.Description().find(L"a work axis that it follows has no path length to fit"),
            std::wstring::npos);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  // The live definition of a made one, edited so, is refused alike and keeps its spacing.
  const Late pattern = AddPattern(LONG{3});
  const Late live = pattern(L"Definition");
  const Late edited =
      live.Assign(L"DirectionOneSpacingType", LONG{kFitToPathLengthRectangularPatternSpacing});
  EXPECT_HR(edited.Result(), E_INVALIDARG);
  EXPECT_NE(edited.Description().find(L"a work axis that it follows has no path length to fit"),
            std::wstring::npos);
  EXPECT_EQ(live(L"DirectionOneSpacingType").Integer(), kDefaultRectangularPatternSpacing);
  // The refused edit leaves no trace on the feature, which is still up to date.
  EXPECT_EQ(pattern(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(RectangularPatternTest, ACopyOfOneDirectionIsWhole) {
  const Late pattern = AddPattern(LONG{3});
  // The direction is flipped first, so that the copy has to carry a value that differs from the
  // one given at creation.
  ASSERT_OK(pattern.Put(L"DirectionOneDefault", VARIANT_FALSE));
  const Late copy = pattern(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"DirectionOneDefault").Flag());
  // The count was given as the number 3 but is held as an expression, and the copy shows it as
  // text with its unit.
  EXPECT_EQ(copy(L"DirectionOneCount").Text(), L"3 ul");
  EXPECT_EQ(copy(L"DirectionOneSpacing").Text(), L"2 cm");
  EXPECT_TRUE(IsSameObject(copy(L"DirectionOneEntity").Object(), Axis(1).Object()));
  EXPECT_EQ(copy(L"PatternedFeatures")(L"Count").Integer(), 1);
  // The copy is complete enough to make a second pattern of the same pin. Its element 2 moves by
  // -2, which shows that the flip came along.
  const Late again = Patterns()(L"AddByDefinition", copy);
  ASSERT_OK(again.Result());
  EXPECT_EQ(ShiftOf(again, 2), (std::vector<double>{-2, 0, 0}));
}

TEST_F(RectangularPatternTest, AnIrregularStepMovesItsElements) {
  const Late pattern = AddPattern(LONG{3});
  const Late set = pattern(L"Definition")(L"DirectionOneIrregularDistributionSet");
  ASSERT_OK(set.Result());
  EXPECT_EQ(set(L"Type").Integer(), kIrregularDistributionSetObject);
  EXPECT_EQ(set(L"Count").Integer(), 0);
  // The step into an element is what changes, so index 1 is refused, as is 4 in a pattern of
  // three. An empty list and a step of zero are refused as well.
  EXPECT_HR(set(L"Add", Indices({1}), L"3 cm").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({4}), L"3 cm").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({}), L"3 cm").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({2}), 0.0).Result(), E_INVALIDARG);

  const Late item = set(L"Add", Indices({2}), L"3 cm");
  ASSERT_OK(item.Result());
  EXPECT_EQ(item(L"Type").Integer(), kIrregularDistributionItemObject);
  EXPECT_NEAR(item(L"Value")(L"Value").Number(), 3, 1e-12);
  EXPECT_EQ(IndicesOf(item), (std::vector<LONG>{2}));
  EXPECT_EQ(set(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(set(L"Item", 1).Object(), item.Object()));
  EXPECT_HR(set(L"Item", 2).Result(), E_INVALIDARG);
  // The value of an item in a made pattern is a parameter, as the nested read above shows, and the
  // item refuses to have it replaced by a text.
  EXPECT_HR(item.Put(L"Value", L"1 cm"), E_FAIL);
  // Element 2 moves to 3. Element 3 keeps its usual step of 2 from there and so ends at 5: an
  // irregular step shifts what follows it.
  EXPECT_EQ(ShiftOf(pattern, 2), (std::vector<double>{3, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{5, 0, 0}));

  // The same 3 cm now leads into element 3: element 2 returns to 2, and element 3 stands at 2 + 3
  // = 5 again.
  ASSERT_OK(item.Put(L"Elements", Indices({3})));
  EXPECT_EQ(ShiftOf(pattern, 2), (std::vector<double>{2, 0, 0}));
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{5, 0, 0}));

  // Clear empties the set and leaves the item's handle dead, so even its parent and its deletion
  // fail.
  ASSERT_OK(set(L"Clear").Result());
  EXPECT_EQ(set(L"Count").Integer(), 0);
  EXPECT_HR(item(L"Elements").Result(), E_FAIL);
  EXPECT_HR(item(L"Parent").Result(), E_FAIL);
  EXPECT_HR(item(L"Delete").Result(), E_FAIL);
  // The undo brings the item back into the set with its last elements, hence the 5 for element 3.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(set(L"Count").Integer(), 1);
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{5, 0, 0}));
}

TEST_F(RectangularPatternTest, ASetInMemoryTakesIndicesUpToItsCount) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), Axis(1), VARIANT_TRUE,
                                     L"2*3", L"2 cm", LONG{kDefaultRectangularPatternSpacing});
  ASSERT_OK(definition.Result());
  const Late set = definition(L"DirectionOneIrregularDistributionSet");
  EXPECT_TRUE(IsSameObject(set(L"Parent").Object(), definition.Object()));
  // The count is read as an expression: 2*3 is 6.
  EXPECT_HR(set(L"Add", Indices({7}), L"1 cm").Result(), E_INVALIDARG);
  // With six elements, 6 is the highest index allowed. The indices keep the order they were given
  // in; they are not sorted.
  const Late item = set(L"Add", Indices({6, 2}), L"3 cm");
  ASSERT_OK(item.Result());
  EXPECT_EQ(item(L"Value").Text(), L"3 cm");
  EXPECT_EQ(IndicesOf(item), (std::vector<LONG>{6, 2}));
  // Element 2 already belongs to the first item, and an element can have one irregular step at
  // most. A step of zero fails too, though with a different code than in the set of a made
  // pattern.
  EXPECT_HR(set(L"Add", Indices({2}), L"1 cm").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({3}), 0.0).Result(), E_FAIL);
  EXPECT_EQ(set(L"Count").Integer(), 1);
  // A refused value leaves the old text in place. An accepted number replaces the text and is read
  // back as a double.
  EXPECT_HR(item.Put(L"Value", -1.0), E_INVALIDARG);
  EXPECT_EQ(item(L"Value").Text(), L"3 cm");
  ASSERT_OK(item.Put(L"Value", 1.5));
  EXPECT_EQ(item(L"Value").Value().vt, VT_R8);
  EXPECT_EQ(item(L"Value").Number(), 1.5);
  ASSERT_OK(item.Put(L"Elements", Indices({2})));
  // An existing item may be emptied of its elements, although a set of a made pattern refuses to
  // add an item without any.
  ASSERT_OK(item.Put(L"Elements", Indices({})));
  EXPECT_TRUE(IndicesOf(item).empty());
  ASSERT_OK(item.Put(L"Elements", Indices({3})));

  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 6);
  // The item now gives the step into element 3 as 1.5, so that element stands at 2 + 1.5 = 3.5.
  // The made pattern has an irregular item in its own set as well.
  EXPECT_EQ(ShiftOf(pattern, 3), (std::vector<double>{3.5, 0, 0}));
  EXPECT_EQ(pattern(L"Definition")(L"DirectionOneIrregularDistributionSet")(L"Count").Integer(), 1);

  // The client's item is still usable after the pattern was made from it, and deleting it empties
  // the set in memory.
  ASSERT_OK(item(L"Delete").Result());
  EXPECT_HR(item(L"Elements").Result(), E_FAIL);
  EXPECT_EQ(set(L"Count").Integer(), 0);
}

}  // namespace
