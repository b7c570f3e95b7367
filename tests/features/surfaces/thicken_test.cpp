/*
 * Tests thicken features through the scripting interface: how they are added from faces or from a
 * whole sheet, read back, edited, undone, refused and seen through an assembly. The fixture
 * supplies a block for faces and seeds a sheet before each test, and the tests reach both through
 * small helpers that look them up anew at each call. Several tests count undo steps or features,
 * so an extra edit placed among their calls would shift what they check.
 */
#include "dsgmodel/features/surfaces/thicken.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/thicken.h"
#include "idl/workfeatures/work_planes.h"
#include "support/refusals.h"

namespace {

// A part with a 4 x 2 x 1 block and a sheet that a feature puts out, as a work surface.
class ThickenTest : public SketchedFeatureTest {
 protected:
  // The sheet has to come from a feature in the part, since Sheet() finds it as the first work
  // surface.
  void SetUp() override {
    part_.Edit([&] {
      RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
      feature->ShowInBrowser();
      part_.Fragment()
          .Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)
          ->AddDependency(feature);
    });
  }

  Late Thickenings() const { return features_(L"ThickenFeatures"); }
  // The index starts at zero, so Face(1) and Face(3) are the second and fourth faces of the block.
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]).p);
  }
  Late Sheet() const { return Part()(L"WorkSurfaces")(L"Item", 1); }

  // The top and right faces thickened by 2 mm to the second side, joined to the block.
  Late AddOfFaces() const {
    return Thickenings()(L"Add", Collection({Face(1), Face(3)}), L"2 mm",
                         LONG{kReversedExtentDirection}, LONG{kJoinOperation}, true, false);
  }
};

TEST_F(ThickenTest, FacesAreThickenedAndTheAdditionUndone) {
  const Late thicken = AddOfFaces();
  ASSERT_OK(thicken.Result());
  EXPECT_EQ(thicken(L"Type").Integer(), kThickenFeatureObject);
  EXPECT_EQ(Thickenings()(L"Type").Integer(), kThickenFeaturesObject);
  EXPECT_EQ(Thickenings()(L"Count").Integer(), 1);
  // The collection must hand out the very object that Add returned, not another wrapper of the
  // same feature.
  EXPECT_TRUE(IsSameObject(Thickenings()(L"Item", 1).Object(), thicken.Object()));
  EXPECT_EQ(thicken(L"Direction").Integer(), kReversedExtentDirection);
  // Lengths read back in centimetres, so the 2 mm given comes out as 0.2.
  EXPECT_NEAR(thicken(L"Distance")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(thicken(L"Operation").Integer(), kJoinOperation);
  EXPECT_TRUE(thicken(L"Option1").Flag());
  EXPECT_FALSE(thicken(L"Option2").Flag());
  // Add takes only two flags, here true and false. The third option and the approximation settings
  // below are not passed, so these lines pin their defaults: type 1, automatic tolerance on and a
  // tolerance of 0.1.
  EXPECT_FALSE(thicken(L"Option3").Flag());
  EXPECT_EQ(thicken(L"ApproximationType").Integer(), kOffsetApproximationType1);
  EXPECT_TRUE(thicken(L"ApproximationAutoTolerance").Flag());
  EXPECT_NEAR(thicken(L"ApproximationTolerance").Number(), 0.1, 1e-12);
  const Late faces = thicken(L"Faces");
  ASSERT_EQ(faces(L"Count").Integer(), 2);
  // The order of the inputs is kept: the second item is Face(3), which was given second.
  EXPECT_TRUE(IsSameObject(faces(L"Item", 2).Object(), Face(3).Object()));
  EXPECT_HR(thicken(L"Reserved1").Result(), E_NOTIMPL);
  // Early bound, the faces it offsets and the faces that every feature answers are two members.
  {
    const CComQIPtr<ThickenFeature> early(thicken.Object());
    ASSERT_TRUE(early);
    CComPtr<IDispatch> offset;
    ASSERT_OK(early->get_Faces(&offset));
    EXPECT_EQ(Late(offset.p)(L"Count").Integer(), 2);
    CComPtr<Faces> made;
    CComPtr<Faces> madeOfFeature;
    // The type of the out pointer picks the overload. The test fixes no result for this one; it
    // asks only that the call through the derived interface and the call through the base agree,
    // both in their result and in whether they give an object.
    EXPECT_EQ(early->get_Faces(&made),
              static_cast<PartFeature*>(early.p)->get_Faces(&madeOfFeature));
    EXPECT_EQ(!made, !madeOfFeature);
  }
  // It shapes nothing, so the block it joins cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // The distance is a parameter of the feature, and its edits show through.
  ASSERT_OK(thicken(L"Distance").Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(thicken(L"Distance")(L"Value").Number(), 0.3, 1e-12);
  ASSERT_OK(part_->Undo());

  // The first undo took back the 3 mm expression, and this one takes back the addition. The script
  // object outlives its feature and then fails with E_FAIL, while the block measures 4 x 2 x 1 = 8
  // again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Thickenings()(L"Count").Integer(), 0);
  EXPECT_HR(thicken(L"Direction").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
}

TEST_F(ThickenTest, ASheetIsThickenedWhole) {
  // A bare number is taken as centimetres, so 0.5 reads back as 0.5. The last three arguments set
  // the three options in turn, here false, true and true.
  const Late thicken =
      Thickenings()(L"AddWithOption3", Sheet(), 0.5, LONG{kSymmetricExtentDirection},
                    LONG{kNewBodyOperation}, false, true, true);
  ASSERT_OK(thicken.Result());
  // For a sheet given whole, Faces answers the work surface itself and not a collection of faces.
  EXPECT_TRUE(IsSameObject(thicken(L"Faces").Object(), Sheet().Object()));
  EXPECT_NEAR(thicken(L"Distance")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_EQ(thicken(L"Direction").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(thicken(L"Option2").Flag());
  EXPECT_TRUE(thicken(L"Option3").Flag());
  EXPECT_EQ(thicken(L"Operation").Integer(), kNewBodyOperation);
}

TEST_F(ThickenTest, SettingsAreEditedAndUndone) {
  const Late thicken = AddOfFaces();
  ASSERT_OK(thicken.Result());
  // The direction goes to the host even when it is the same; an equal operation makes no step.
  ASSERT_OK(thicken.Put(L"Direction", LONG{kReversedExtentDirection}));
  ASSERT_OK(thicken.Put(L"Operation", LONG{kJoinOperation}));
  ASSERT_OK(thicken.Put(L"ApproximationType", LONG{kOffsetApproximationType1}));
  // From here on each of the four settings gets a new value, which makes the four steps that the
  // loop at the end undoes.
  ASSERT_OK(thicken.Put(L"Direction", LONG{kDefaultExtentDirection}));
  ASSERT_OK(thicken.Put(L"ApproximationType", LONG{kOffsetApproximationType3}));
  ASSERT_OK(thicken.Put(L"ApproximationAutoTolerance", false));
  ASSERT_OK(thicken.Put(L"ApproximationTolerance", 0.5));
  EXPECT_EQ(thicken(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(thicken(L"ApproximationType").Integer(), kOffsetApproximationType3);
  EXPECT_FALSE(thicken(L"ApproximationAutoTolerance").Flag());
  EXPECT_NEAR(thicken(L"ApproximationTolerance").Number(), 0.5, 1e-12);

  // The tolerance has bounds on both sides: 0.5 was taken above, while 1.5 and -0.1 are refused.
  // The other rows are codes outside their enumerations.
  const struct {
    const wchar_t* member;
    CComVariant value;
  } refused[] = {
      {L"ApproximationTolerance", 1.5},
      {L"ApproximationTolerance", -0.1},
      {L"ApproximationType", LONG{0x1234}},
      {L"Direction", LONG{7}},
      {L"Operation", LONG{7}},
  };
  for (const auto& [member, value] : refused) {
    EXPECT_HR(thicken.Put(member, value), E_INVALIDARG) << member;
  }

  // Undo runs backwards through tolerance, automatic tolerance, type and direction. If a refused
  // value had left a step of its own, four undos would not reach the direction, and the check
  // below would fail.
  for (int step = 0; step < 4; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(thicken(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_EQ(thicken(L"ApproximationType").Integer(), kOffsetApproximationType1);
  EXPECT_TRUE(thicken(L"ApproximationAutoTolerance").Flag());
  EXPECT_NEAR(thicken(L"ApproximationTolerance").Number(), 0.1, 1e-12);
}

TEST_F(ThickenTest, InputsAreChecked) {
  // A work plane is a valid object of the part but neither a face nor a sheet, so it is refused
  // both alone and inside a collection.
  const Late plane = Part()(L"WorkPlanes")(L"Item", 1);
  const struct {
    const wchar_t* what;
    Late input;
    CComVariant distance;
    LONG direction;
    HRESULT expected;
  } cases[] = {
      {L"a work plane", plane, 0.5, kDefaultExtentDirection, E_INVALIDARG},
      {L"a work plane in the collection", Collection({plane}), 0.5, kDefaultExtentDirection,
       E_INVALIDARG},
      {L"no faces", Collection({}), 0.5, kDefaultExtentDirection, E_INVALIDARG},
      {L"a distance of zero", Collection({Face(1)}), 0.0, kDefaultExtentDirection, E_INVALIDARG},
      {L"no length", Collection({Face(1)}), L"3 deg", kDefaultExtentDirection, E_INVALIDARG},
      {L"no direction", Collection({Face(1)}), 0.5, 7, E_INVALIDARG},
      {L"a sheet", Sheet(), L"1 mm", kDefaultExtentDirection, S_OK},
  };
  // Text distances are parsed with their unit: "3 deg" is an angle and is refused, while "1 mm" is
  // a length and passes.
  for (const auto& [what, input, distance, direction, expected] : cases) {
    EXPECT_HR(
        Thickenings()(L"Add", input, distance, direction, LONG{kNewBodyOperation}, false, false)
            .Result(),
        expected)
        << what;
  }
  // The same refusal as in the table, made again to check the text of the error as well as its
  // code.
  ExpectRefusals({
      {"no direction",
       [&] {
         return Thickenings()(L"Add", Collection({Face(1)}), 0.5, LONG{7}, LONG{kNewBodyOperation},
                              false, false);
       },
       E_INVALIDARG, L"ThickenFeatures.Add failed: direction is an unknown code"},
  });
  // Only the sheet row succeeded, so a count of one shows that the refused calls left no feature
  // behind.
  EXPECT_EQ(Thickenings()(L"Count").Integer(), 1);
}

TEST_F(ThickenTest, ThroughAnOccurrence) {
  const Late thicken = AddOfFaces();
  const TestDocument assembly = NewAssembly();
  // The proxy stands for the feature as placed in the assembly. It has a type code of its own,
  // answers the same inputs and leads back to the native object.
  const Late proxy(ProxyOf<IDispatch>(thicken.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kThickenFeatureProxyObject);
  EXPECT_EQ(proxy(L"Faces")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), thicken.Object()));
}

}  // namespace
