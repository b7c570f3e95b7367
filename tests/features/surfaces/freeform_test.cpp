/*
 * Drives the Skald freeform features of a part by member name and checks the answers against the
 * model behind them. Each test gets a new part with its blocks from the fixture, adds a freeform
 * feature from a block's body, then reads, extends or undoes it. Add takes a body of the same
 * part, and Undo takes back the latest edit first.
 */
#include "dsgmodel/features/surfaces/freeform.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/freeform.h"
#include "support/solids.h"

namespace {

// A part with a block, and its Skald freeform features.
class FreeformTest : public FeatureTest {
 protected:
  Late Freeforms() const { return features_(L"SkaldFreeformFeatures"); }
  Late BodyOf(const TestDocument& part, const RDxBody* body) const {
    return Late(ObjectOf<IDispatch>(part, body->GetEntity()));
  }
  Late Mass() const { return Late(part_.Script())(L"MassProperties"); }

  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
};

// The same with a second block.
class FreeformOfTwoTest : public FreeformTest {
 protected:
  // Base members are initialized first, so `block_` is already in the part when this one is added.
  RDxBody* const other_ = AddBlock(part_, 1, 1, 1);
};

TEST_F(FreeformTest, AddStartsFromABodyWhichCannotBeMeasuredThen) {
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  const Late freeform = Freeforms()(L"Add", BodyOf(part_, block_));
  ASSERT_OK(freeform.Result());
  EXPECT_EQ(freeform(L"Type").Integer(), kSkaldFreeformFeatureObject);
  EXPECT_EQ(Freeforms()(L"Type").Integer(), kSkaldFreeformFeaturesObject);
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Freeforms()(L"Item", 1).Object(), freeform.Object()));
  // The 2 x 3 x 4 block measured 24 before Add. With the freeform feature in place the volume
  // fails to read, and undoing the Add gives 24 again.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
}

TEST_F(FreeformTest, AddRefusesWhatIsNoBodyOfThePart) {
  const TestDocument other = NewPart();
  const struct {
    const wchar_t* what;
    Late object;
  } cases[] = {
      {L"a point", Late(host_.p)(L"Point2d", 0.0, 0.0)},
      {L"a sketch line", sketch_(L"SketchLines")(L"Item", 1)},
      {L"a body of another part", BodyOf(other, AddBlock(other, 1, 1, 1))},
  };
  // The last case is a true body, so its refusal rests on the document it belongs to and not on
  // its kind.
  for (const auto& [what, object] : cases) {
    EXPECT_HR(Freeforms()(L"Add", object).Result(), E_INVALIDARG) << what;
  }
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 0);
}

TEST_F(FreeformOfTwoTest, TakesFurtherBodies) {
  const Late freeform = Freeforms()(L"Add", BodyOf(part_, block_));
  EXPECT_HR(freeform(L"SetFreeformBodies", static_cast<IDispatch*>(nullptr)).Result(),
            E_INVALIDARG);
  EXPECT_HR(freeform(L"SetFreeformBodies", axis_).Result(), E_INVALIDARG);
  ASSERT_OK(freeform(L"SetFreeformBodies", BodyOf(part_, other_)).Result());
  // The body joins those of the feature instead of replacing them: `block_` from Add and `other_`
  // make 2, and undoing this one step leaves 1.
  EXPECT_EQ(FeatureBehind(freeform)->GetAffectedBodies().size(), 2u);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(FeatureBehind(freeform)->GetAffectedBodies().size(), 1u);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(freeform.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kSkaldFreeformFeatureProxyObject);
}

}  // namespace
