/*
 * Tests embosses through their late-bound interface: adding the three kinds, reading them back,
 * changing one kind into another, and refusing bad input. The fixture's base supplies the part,
 * its block, the sketch and the circle profile, and AddRaised makes the emboss that most tests
 * start from. A refusal is checked twice over, by its code or text and by what must stay as it
 * was, such as the count or the wrap face. Lengths given as numbers are in centimetres, while a
 * text carries its own unit.
 */
#include <limits>

#include "basekit/messages.h"
#include "features/feature_test.h"
#include "idl/features/sketched/emboss.h"
#include "support/refusals.h"

namespace {

class EmbossTest : public SketchedFeatureTest {
 protected:
  // Asks block_ for its faces at each call, so a test that deletes the block must take the face
  // beforehand.
  CComPtr<IDispatch> TopFace() const {
    return ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[1]);
  }
  // Hands back the outcome unchecked; a test that cannot go on without the emboss asserts on its
  // Result().
  Late AddRaised() const {
    return Embosses()(L"AddKind1", circleProfile_, L"2 mm", LONG{kDefaultExtentDirection}, 0.1,
                      TopFace());
  }
};

// What an emboss refuses of its profile, direction, face and style names the argument and why.
TEST_F(EmbossTest, RefusalsNameTheArgument) {
  // This one emboss serves the cases that edit, and is the 1 counted at the end: no refused add
  // may raise that count.
  const Late emboss = AddRaised();
  ASSERT_OK(emboss.Result());
  const Late plane = Part()(L"WorkPlanes")(L"Item", 1);
  // A case holds a name, the call, its code and the whole text: object and method first, then the
  // argument, then the reason.
  const RefusalCase cases[] = {
      {"a raised emboss both ways",
       [&] {
         return Embosses()(L"AddKind1", circleProfile_, L"2 mm", LONG{kSymmetricExtentDirection},
                           0.1, TopFace());
       },
       E_INVALIDARG,
       L"EmbossFeatures.AddKind1 failed: direction is an unknown code (only an emboss of the "
       L"sketch plane goes both ways)"},
      {"wrapped to a plane",
       [&] {
         return Embosses()(L"AddKind1", circleProfile_, L"2 mm", LONG{kDefaultExtentDirection}, 0.1,
                           plane);
       },
       E_INVALIDARG,
       L"EmbossFeatures.AddKind1 failed: wrapFace is of the wrong kind (a planar or conical "
       L"face)"},
      {"a style that is a plane", [&] { return emboss.Assign(L"EmbossStyle", plane); },
       E_INVALIDARG,
       L"EmbossFeature.EmbossStyle failed: EmbossStyle is of the wrong kind (an appearance)"},
      {"a depth that is no number",
       [&] { return Embosses()(L"AddKind3", circleProfile_, true, LONG{kDefaultExtentDirection}); },
       E_INVALIDARG, L"EmbossFeatures.AddKind3 failed: depth is not a number (nor a text)"},
      {"an endless depth",
       [&] {
         // Infinity is a number by type, so it gets past the check that turns away the Boolean in
         // the case before and is refused for its value.
         return emboss(L"ChangeToKind2", std::numeric_limits<double>::infinity(),
                       LONG{kReversedExtentDirection});
       },
       E_INVALIDARG, L"EmbossFeature.ChangeToKind2 failed: depth is not a finite number"},
      {"the style of an emboss that has none of its own", [&] { return emboss(L"EmbossStyle"); },
       E_INVALIDARG,
       L"EmbossFeature.EmbossStyle failed: the emboss has no style of its own: it takes the "
       L"appearance of the feature"},
      {"a profile of another sketch", [&] { return emboss.Assign(L"Profile", OtherProfile()); },
       E_INVALIDARG,
       L"EmbossFeature.Profile failed: Profile is of the wrong kind (a profile of the emboss's "
       L"sketch)"},
  };
  ExpectRefusals(cases);
  EXPECT_EQ(Embosses()(L"Count").Integer(), 1);
}

TEST_F(EmbossTest, RaisedEmbossReadsBackItsInputs) {
  const Late emboss = AddRaised();
  ASSERT_OK(emboss.Result());
  EXPECT_EQ(emboss(L"Type").Integer(), kEmbossFeatureObject);
  EXPECT_EQ(emboss(L"EmbossType").Integer(), kRaisedEmboss);
  // The text "2 mm" reads back in centimetres, hence 0.2.
  EXPECT_DOUBLE_EQ(emboss(L"DepthParameter")(L"Value").Number(), 0.2);
  // An empty object, not an error, is the answer for a parameter that this kind does not have.
  EXPECT_FALSE(emboss(L"SecondParameter").Object());
  EXPECT_EQ(emboss(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(emboss(L"WrapToFace").Flag());
  EXPECT_TRUE(IsSameObject(emboss(L"WrapFace").Object(), TopFace()));
  EXPECT_TRUE(IsSameObject(emboss(L"Profile").Object(), circleProfile_.Object()));
  EXPECT_EQ(Embosses()(L"Count").Integer(), 1);
  // It changes the block in a way that the host cannot shape.
  EXPECT_HR(Late(part_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);

  ASSERT_OK(emboss(L"DepthParameter").Put(L"Expression", L"5 mm"));
  EXPECT_DOUBLE_EQ(emboss(L"DepthParameter")(L"Value").Number(), 0.5);
  // One step back takes away the new expression alone; the emboss stays, with its depth of 0.2
  // again.
  part_->Undo();
  EXPECT_DOUBLE_EQ(emboss(L"DepthParameter")(L"Value").Number(), 0.2);
}

TEST_F(EmbossTest, KindsChangeTheirParametersAndDirections) {
  const Late emboss = AddRaised();
  // The same feature object is changed in place. Going from raised to sunken also drops the wrap
  // face that AddRaised gave it.
  ASSERT_OK(emboss(L"ChangeToKind2", 0.3, LONG{kReversedExtentDirection}).Result());
  EXPECT_EQ(emboss(L"EmbossType").Integer(), kSunkenEmboss);
  EXPECT_EQ(emboss(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_FALSE(emboss(L"WrapToFace").Flag());
  EXPECT_FALSE(emboss(L"WrapFace").Object());
  // Only an emboss of the sketch plane goes both ways, so the direction accepted further down is
  // refused here.
  EXPECT_HR(emboss.Put(L"Direction", LONG{kSymmetricExtentDirection}), E_INVALIDARG);

  ASSERT_OK(emboss(L"ChangeToKind3", 0.4, LONG{kSymmetricExtentDirection}).Result());
  EXPECT_EQ(emboss(L"EmbossType").Integer(), kSketchPlaneEmboss);
  // The third kind keeps its 0.4 in SecondParameter, and DepthParameter becomes the empty one.
  EXPECT_FALSE(emboss(L"DepthParameter").Object());
  EXPECT_DOUBLE_EQ(emboss(L"SecondParameter")(L"Value").Number(), 0.4);
  EXPECT_EQ(emboss(L"Direction").Integer(), kSymmetricExtentDirection);
  // The face is a good one and the kind of emboss is what rules it out, so the code is E_FAIL and
  // not E_INVALIDARG.
  EXPECT_HR(emboss.Put(L"WrapFace", TopFace()), E_FAIL);
}

TEST_F(EmbossTest, AddsRefuseBadInputsAndMakeNothing) {
  // Fills the place of the fourth argument where a wrap face is given as the fifth.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  const CComPtr<IDispatch> side = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[2]);
  const Late open = topSketch_(L"Profiles")(L"AddOpenProfile");
  // The adds run while this array is built, so all five have been tried before the loop looks at
  // the first result.
  const struct {
    const char* what;
    Late result;
  } cases[] = {
      {"both ways", Embosses()(L"AddKind1", circleProfile_, 0.1, LONG{kSymmetricExtentDirection})},
      {"open profile", Embosses()(L"AddKind2", open, 0.1, LONG{kDefaultExtentDirection})},
      {"depth of no kind", Embosses()(L"AddKind1", circleProfile_, circle_, LONG{0x5201})},
      {"unknown direction", Embosses()(L"AddKind3", circleProfile_, 0.1, LONG{0x5209})},
      {"wrap face of no kind", Embosses()(L"AddKind1", circleProfile_, 0.1,
                                          LONG{kDefaultExtentDirection}, missing, circle_)},
  };
  for (const auto& test : cases) {
    EXPECT_HR(test.result.Result(), E_INVALIDARG) << test.what;
  }
  // The count proves that a refused add leaves no half-made emboss behind. The two good adds below
  // then bring it from 0 to 2.
  EXPECT_EQ(Embosses()(L"Count").Integer(), 0);
  ASSERT_OK(Embosses()(L"AddKind3", circleProfile_, 0.1, LONG{kSymmetricExtentDirection}).Result());
  ASSERT_OK(
      Embosses()(L"AddKind2", circleProfile_, 0.1, LONG{kDefaultExtentDirection}, missing, side)
          .Result());
  EXPECT_EQ(Embosses()(L"Count").Integer(), 2);
}

TEST_F(EmbossTest, ProfileMustStayOnItsSketch) {
  const Late emboss = AddRaised();
  EXPECT_HR(emboss.Put(L"Profile", OtherProfile()), E_INVALIDARG);
  // A second profile object of the same sketch is accepted: the sketch must stay the same, not the
  // profile.
  const Late again = topSketch_(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(emboss.Put(L"Profile", again));
  EXPECT_TRUE(IsSameObject(emboss(L"Profile").Object(), again.Object()));
}

TEST_F(EmbossTest, AppearanceIsTheFeaturesUntilNamed) {
  const Late emboss = AddRaised();
  EXPECT_EQ(emboss(L"EmbossAppearanceSourceType").Integer(), kAppearanceFromFeature);
  // The source cannot be switched to the emboss's own appearance while none is named; naming one,
  // as below, makes the switch by itself.
  EXPECT_HR(emboss.Put(L"EmbossAppearanceSourceType", LONG{kOwnAppearance}), E_INVALIDARG);

  const Late red = Late(part_.Script())(L"GetAppearance", L"Red");
  ASSERT_OK(emboss.Put(L"EmbossAppearance", red));
  EXPECT_EQ(emboss(L"EmbossAppearanceSourceType").Integer(), kOwnAppearance);
  EXPECT_TRUE(IsSameObject(emboss(L"EmbossAppearance").Object(), red.Object()));
  // EmbossStyle and EmbossAppearance are two names for one value: what is put through either is
  // read through EmbossStyle.
  EXPECT_TRUE(IsSameObject(emboss(L"EmbossStyle").Object(), red.Object()));
  ASSERT_OK(emboss.Put(L"EmbossStyle", Late(part_.Script())(L"GetAppearance", L"Blue")));
  EXPECT_EQ(emboss(L"EmbossStyle")(L"Name").Text(), L"Blue");

  ASSERT_OK(emboss.Put(L"EmbossAppearanceSourceType", LONG{kAppearanceFromFeature}));
  EXPECT_EQ(emboss(L"EmbossAppearanceSourceType").Integer(), kAppearanceFromFeature);
  // The other part has a "Red" too, but an appearance must come from the emboss's own document.
  const TestDocument other = NewPart();
  EXPECT_HR(emboss.Put(L"EmbossAppearance", Late(other.Script())(L"GetAppearance", L"Red")),
            E_INVALIDARG);
}

TEST_F(EmbossTest, WrapFaceThatStandsForNothingIsRefused) {
  const Late emboss = AddRaised();
  // The hub answers for no model object.
  EXPECT_HR(emboss.Put(L"WrapFace", features_), E_INVALIDARG);
  EXPECT_HR(emboss.Put(L"WrapFace", circle_), E_INVALIDARG);
  // The typed interface passes a true null pointer to each setter.
  const CComPtr<EmbossFeature> typed = emboss.As<EmbossFeature>();
  EXPECT_HR(Try(typed, &EmbossFeature::put_WrapFace, nullptr), E_INVALIDARG);
  EXPECT_HR(Try(typed, &EmbossFeature::put_EmbossAppearance, nullptr), E_INVALIDARG);
  // After four refused puts, the wrap face is still the one from AddRaised.
  EXPECT_TRUE(IsSameObject(emboss(L"WrapFace").Object(), TopFace()));
  // Taken while the block still stands; the object outlives the face it speaks for.
  const CComPtr<IDispatch> face = TopFace();
  part_.Edit([&] { return block_->Delete(); });
  // The object is of the right kind but its face is gone from the model, so this fails with
  // E_FAIL, unlike the wrong kinds above.
  EXPECT_HR(emboss.Put(L"WrapFace", face), E_FAIL);
}

}  // namespace
