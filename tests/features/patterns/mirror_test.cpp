/*
 * Checks mirror features on a part with two solids: a block of volume 2 between x = 1 and 3, and a
 * cube of volume 1 between x = 10 and 11. Most results are read from the mass properties, because
 * volume and centre together tell which solids and images are present. Mirrors are made directly,
 * from a definition in memory or by the older call, and then edited through their live definition.
 * Undo, suppression and a view through an occurrence are tried on top of that.
 */
#include "idl/features/patterns/mirror.h"
#include "apikit/call_boundary.h"
#include "features/feature_test.h"

namespace {

// A part with "Block", a new solid extruded 1 cm from the rectangle (1, 0)-(3, 1) of a sketch on
// the XY plane, and "Cube", another from (10, 0)-(11, 1).
class MirrorTest : public FeaturePartTest {
 protected:
  Late AddPrism(double left, double right, const wchar_t* name) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(left, 0), Point2(right, 1))
                  .Result());
    const Late prism = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                    kDefaultExtentDirection, kNewBodyOperation);
    // The name matters: tests look for it in a refusal text and among the patterned features.
    EXPECT_OK(prism.Put(L"Name", name));
    return prism;
  }
  Late Mirrors() const { return features_(L"MirrorFeatures"); }
  Late YzPlane() const { return Part()(L"WorkPlanes")(L"Item", L"YZ Plane"); }
  // The plane x = 0 lies 1 cm away from the block, so the image, between x = -3 and -1, does not
  // touch it. This is why its volume can be measured.
  Late MirrorOfBlock() const {
    return Mirrors()(L"Add", Collection({block_}), YzPlane(), VARIANT_FALSE,
                     LONG{kIdenticalPatternCreation});
  }

  // These members are built while the fixture is constructed, after its base. Their order counts:
  // the block is made first and is therefore body 1 of the part.
  const Late block_ = AddPrism(1, 3, L"Block");
  const Late cube_ = AddPrism(10, 11, L"Cube");
};

TEST_F(MirrorTest, AnImageApartFromItsBlockIsMeasured) {
  const Late mirror = MirrorOfBlock();
  ASSERT_OK(mirror.Result());
  EXPECT_EQ(mirror(L"Type").Integer(), kMirrorFeatureObject);
  EXPECT_TRUE(IsSameObject(mirror(L"MirrorPlane").Object(), YzPlane().Object()));
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 1);
  const Late elements = mirror(L"PatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 2);
  // Element 1 is the original, with an untouched x axis. Element 2 is the image: a reflection in
  // the YZ plane turns x round (-1) and leaves y as it is (1).
  EXPECT_NEAR(elements(L"Item", 1)(L"Transform")(L"Cell", 1, 1).Number(), 1, kTestTolerance);
  EXPECT_NEAR(elements(L"Item", 2)(L"Transform")(L"Cell", 1, 1).Number(), -1, kTestTolerance);
  EXPECT_NEAR(elements(L"Item", 2)(L"Transform")(L"Cell", 2, 2).Number(), 1, kTestTolerance);
  // Block 2, image 2 and cube 1 give 5. The centre in x is (2 x 2 + 2 x (-2) + 1 x 10.5) / 5 =
  // 2.1.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(2.1, 0.5, 0.5));
  // Still two bodies: the image belongs to the body of the block although the two do not touch.
  EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 2);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTestTolerance);
  ASSERT_OK(part_->Redo());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
}

// A pattern whose seed is suppressed stays suppressed: asked to come back alone it refuses, says
// why and changes nothing; it comes back with its seed.
TEST_F(MirrorTest, APatternOfASuppressedSeedComesBackOnlyWithIt) {
  // Two occurrences spread over a full turn about the third work axis, so a second kind of pattern
  // shares the block as its seed.
  const Late circular = features_(L"CircularPatternFeatures")(
      L"Add", Collection({block_}), Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE, 2, L"360 deg",
      VARIANT_TRUE, LONG{kIdenticalPatternCreation});
  const Late patterns[] = {MirrorOfBlock(), circular};
  ASSERT_OK(block_.Put(L"Suppressed", true));
  for (const Late& pattern : patterns) {
    ASSERT_OK(pattern.Result());
    EXPECT_TRUE(pattern(L"Suppressed").Flag());
    EXPECT_HR(pattern.Put(L"Suppressed", false), E_FAIL);
    // The reason is read straight after the refused call, and it has to name the seed that holds
    // the pattern back.
    EXPECT_THAT(KxFailureReason(E_FAIL), testing::HasSubstr(L"while Block"));
    EXPECT_TRUE(pattern(L"Suppressed").Flag());
  }
  // One undo brings back the block and both patterns, so their suppression was a single step with
  // that of the block, and the refusals in the loop added none.
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(block_(L"Suppressed").Flag());
  for (const Late& pattern : patterns) {
    EXPECT_FALSE(pattern(L"Suppressed").Flag());
  }
}

TEST_F(MirrorTest, AnImageThatTouchesItsBlockIsNotMeasured) {
  // The block's right side, at x = 3: the image lies against it.
  const Late right = block_(L"Faces")(L"Item", 4);
  // Guards the choice of face 4. If the faces came in another order, the test would stop here
  // instead of mirroring in the wrong plane.
  ASSERT_NEAR(right(L"Geometry")(L"RootPoint")(L"X").Number(), 3, kTestTolerance);
  const Late mirror = Mirrors()(L"Add", Collection({block_}), right, VARIANT_FALSE,
                                LONG{kIdenticalPatternCreation});
  ASSERT_OK(mirror.Result());
  EXPECT_TRUE(IsSameObject(mirror(L"MirrorPlane").Object(), right.Object()));
  // The image fills x = 3 to 5 and shares a whole face with the block. A mirror made this way is
  // accepted, but the volume is refused.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // With the mirror suppressed the touching image no longer counts, and block and cube are
  // measured again: 2 + 1 = 3.
  ASSERT_OK(mirror.Put(L"Suppressed", true));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTestTolerance);
}

TEST_F(MirrorTest, ACopyOfTheDefinitionHoldsItsValues) {
  const Late live = MirrorOfBlock()(L"Definition");
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), kMirrorFeatureDefinitionObject);
  EXPECT_TRUE(IsSameObject(copy(L"MirrorPlane").Object(), YzPlane().Object()));
  EXPECT_FALSE(copy(L"RemoveOriginal").Flag());
  EXPECT_FALSE(copy(L"IsPatternOfPart").Flag());
  EXPECT_EQ(copy(L"PatternedFeatures")(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"CreationMethod").Integer(), kIdenticalPatternCreation);
  // Only a live definition can be copied; a copy is itself a definition in memory and refuses.
  EXPECT_HR(copy(L"Copy").Result(), E_NOTIMPL);
  for (const Late& definition : {live, copy}) {
    EXPECT_HR(definition.Put(L"MirrorPlane", CComPtr<IDispatch>()), E_INVALIDARG);
  }
  EXPECT_FALSE(live(L"IsPatternOfPart").Flag());
}

TEST_F(MirrorTest, ADefinitionInMemoryMakesAndRedefinesAMirror) {
  const Late definition = Mirrors()(L"CreateDefinition", Collection({block_}), YzPlane(),
                                    LONG{kIdenticalPatternCreation});
  ASSERT_OK(definition.Result());
  EXPECT_FALSE(definition(L"RemoveOriginal").Flag());
  EXPECT_FALSE(definition(L"IsPatternOfPart").Flag());
  // A plain integer 1 is taken as true, and the value reads back as a flag.
  ASSERT_OK(definition.Put(L"RemoveOriginal", LONG{1}));
  EXPECT_TRUE(definition(L"RemoveOriginal").Flag());

  const Late mirror = Mirrors()(L"AddByDefinition", definition);
  ASSERT_OK(mirror.Result());
  // The block is still counted although RemoveOriginal is set: 2 + 2 + 1 = 5. The definition
  // patterns a feature here, not the part.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);

  // The cube's mirror image, from a definition that makes new solids.
  ASSERT_OK(definition.Put(L"PatternedFeatures", Collection({cube_})));
  // The definition in memory accepts the cut operation; the mirror refuses it when the definition
  // is given to it. The failed set changes nothing, so the same mirror can take the corrected
  // definition below.
  ASSERT_OK(definition.Put(L"Operation", LONG{kCutOperation}));
  EXPECT_HR(mirror.Put(L"Definition", definition), E_INVALIDARG);
  // The mirror's own live definition is refused as well, with a different code, as it is no
  // definition in memory.
  EXPECT_HR(mirror.Put(L"Definition", mirror(L"Definition")), E_FAIL);
  ASSERT_OK(definition.Put(L"Operation", LONG{kJoinOperation}));
  ASSERT_OK(mirror.Put(L"Definition", definition));
  EXPECT_EQ(mirror(L"PatternedFeatures")(L"Item", 1)(L"Name").Text(), L"Cube");
  // The image of the block gives way to that of the cube: 2 + 1 + 1 = 4. The cube at 10.5 and its
  // image at -10.5 cancel out, so the centre in x is 2 x 2 / 4 = 1.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4, kTestTolerance);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(1, 0.5, 0.5));
}

TEST_F(MirrorTest, AMirrorOfThePartMayKeepOnlyTheImage) {
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  // A body in the collection, in place of a feature, makes this a pattern of the part, and only
  // then does removing the original take effect.
  const Late mirror = Mirrors()(L"Add", Collection({body}), YzPlane(), VARIANT_TRUE,
                                LONG{kIdenticalPatternCreation});
  ASSERT_OK(mirror.Result());
  const Late definition = mirror(L"Definition");
  EXPECT_TRUE(mirror(L"IsPatternOfPart").Flag());
  EXPECT_TRUE(definition(L"RemoveOriginal").Flag());
  EXPECT_FALSE(mirror(L"CreateNewSolids").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, kTestTolerance);
  // What is left is the image, volume 2 at x = -2, and the cube, volume 1 at 10.5: (-4 + 10.5) / 3
  // = 6.5 / 3.
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(6.5 / 3, 0.5, 0.5));

  // A set on the live definition takes effect at once: the block returns and the volume goes from
  // 3 to 5.
  ASSERT_OK(definition.Put(L"RemoveOriginal", VARIANT_FALSE));
  EXPECT_FALSE(definition(L"RemoveOriginal").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
  EXPECT_TRUE(definition(L"Copy")(L"IsPatternOfPart").Flag());
}

TEST_F(MirrorTest, TheOlderAddTakesTheAlternateMethod) {
  // The older call has no argument for removing the original, so the mirror keeps it, and its last
  // argument decides the creation method.
  const Late mirror = Mirrors()(L"AddWithFlag", Collection({block_}), YzPlane(), LONG{2});
  ASSERT_OK(mirror.Result());
  EXPECT_EQ(mirror(L"CreationMethod").Integer(), kAdjustToModelPatternCreation);
  EXPECT_TRUE(mirror(L"AlternateCreationMethod").Flag());
  EXPECT_FALSE(mirror(L"Definition")(L"RemoveOriginal").Flag());
  EXPECT_HR(Mirrors()(L"Add", CComPtr<IDispatch>(), YzPlane(), VARIANT_FALSE,
                      LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(mirror(L"AddParticipant", CComPtr<IDispatch>()).Result(), E_NOTIMPL);
  EXPECT_EQ(mirror(L"MirroredObjects")(L"Count").Integer(), 0);
}

TEST_F(MirrorTest, AMirrorSeenThroughAnOccurrence) {
  const Late mirror = MirrorOfBlock();
  const TestDocument assembly = NewAssembly();
  // The definition reached through the proxy still lists the one patterned feature.
  const Late proxy(ProxyOf<IDispatch>(mirror.Object(), assembly.Place(part_, 10, 0, 0)));
  EXPECT_EQ(proxy(L"Type").Integer(), kMirrorFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), mirror.Object()));
  EXPECT_EQ(proxy(L"Definition")(L"PatternedFeatures")(L"Count").Integer(), 1);
}

}  // namespace
