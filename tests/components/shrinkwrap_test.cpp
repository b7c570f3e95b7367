#include "components/derived_assembly_test.h"
#include "support/solids.h"

namespace {

constexpr double kTolerance = 1e-9;

// The pump also places a small pin, whose box diagonal is below 2.
class ShrinkwrapTest : public DerivedAssemblyTest {
 protected:
  ShrinkwrapTest() {
    EXPECT_OK(Late(pin_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
    pin_occurrence_ = pump_.Place(pin_, 20, 0, 0);
  }

  Late Shrinkwrap() const { return Shrinkwraps()(L"CreateDefinition", L"pump"); }

  // A face of the pin, seen through its occurrence in the pump.
  CComPtr<IDispatch> PinFace() const {
    const auto* body =
        NodeOf<RDxBody>(Late(pin_.Script())(L"SurfaceBodies")(L"Item", LONG{1}).Object());
    return ProxyOf<IDispatch>(ObjectOf<IDispatch>(pin_, PartsOf<MIxFACE>(body)[0]),
                              pin_occurrence_);
  }

  const TestDocument pin_ = NewPart();
  CComPtr<ComponentOccurrence> pin_occurrence_;
};

TEST_F(ShrinkwrapTest, RemovesThePartsBelowTheDiagonalAndGivesThemBack) {
  const Late definition = Shrinkwrap();
  ASSERT_OK(definition.Put(L"BoundingBoxDiagonal", 2.0));
  ASSERT_OK(definition.Put(L"PartSizeByDiagonal", true));
  EXPECT_EQ(definition(L"BoundingBoxDiagonal").Number(), 2.0);
  const Late component = Shrinkwraps()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 48, kTolerance);
  EXPECT_EQ(component(L"Definition")(L"DeriveStyle").Integer(), kDeriveAsMultipleBodies);

  const Late edited = component(L"Definition");
  ASSERT_OK(edited.Put(L"PartSizeByDiagonal", false));
  ASSERT_OK(component.Put(L"Definition", edited));
  EXPECT_NEAR(Volume(), 49, kTolerance);
  EXPECT_HR(edited(L"DeriveStyle").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"BoundingBoxDiagonal", -1.0), E_INVALIDARG);
}

TEST_F(ShrinkwrapTest, SettingsAreCheckedAndSharedWithCopies) {
  const Late definition = Shrinkwrap();
  EXPECT_EQ(definition(L"TargetFileName").Text(), L"cover");
  EXPECT_EQ(definition(L"EnvelopingType").Integer(), kShrinkwrapNoEnvelopes);
  EXPECT_EQ(definition(L"RemoveFillets").Integer(), kShrinkwrapKeepFeatures);
  ASSERT_OK(definition.Put(L"RemoveFillets", LONG{0}));
  EXPECT_EQ(definition(L"RemoveFillets").Integer(), kShrinkwrapKeepFeatures);
  ASSERT_OK(definition.Put(L"RemoveChamfers", LONG{kShrinkwrapRemoveFeaturesBySize}));
  EXPECT_EQ(definition(L"RemoveChamfers").Integer(), kShrinkwrapRemoveFeaturesBySize);
  ASSERT_OK(definition.Put(L"RemoveEmbosses2", LONG{kShrinkwrapRemoveAllFeatures}));
  EXPECT_EQ(definition(L"RemoveEmbosses").Integer(), kShrinkwrapRemoveAllFeatures);
  ASSERT_OK(definition.Put(L"UseRenamePrefix", true));
  EXPECT_TRUE(definition(L"UseRenamePrefix").Flag());
  EXPECT_HR(definition.Put(L"MaxCutLoopPerimeter", 1.0), E_NOTIMPL);

  // Envelopes refuse the removal of features, but not every limit.
  ASSERT_OK(definition.Put(L"EnvelopingType", LONG{kShrinkwrapEnvelopeType1}));
  ASSERT_OK(definition.Put(L"EnvelopingType", LONG{kShrinkwrapEnvelopeType1}));
  EXPECT_HR(definition.Put(L"EnvelopingType", LONG{0x1D005}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"RemoveChamfers", LONG{kShrinkwrapKeepFeatures}), E_FAIL);
  EXPECT_HR(definition.Put(L"RemoveFillets", LONG{kShrinkwrapKeepFeatures}), E_FAIL);
  EXPECT_HR(definition.Put(L"MaxChamferDistance", 1.0), E_FAIL);
  EXPECT_OK(definition.Put(L"MaxFilletRadius", 1.0));
  EXPECT_EQ(definition(L"MaxFilletRadius").Number(), 1.0);

  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Put(L"MaxPocketDepth", 3.0));
  EXPECT_EQ(definition(L"MaxPocketDepth").Number(), 3.0);
  EXPECT_EQ(copy(L"ParentComponent").Result(), E_FAIL);
  ASSERT_OK(Shrinkwraps()(L"Add", copy).Result());
  // Every copy is used up with it, and still answers its interface.
  EXPECT_HR(definition(L"EnvelopingType").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"MaxPocketDepth", 1.0), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"MaintainColor", true), E_NOINTERFACE);
  EXPECT_HR(Shrinkwraps()(L"Add", definition).Result(), E_FAIL);
  EXPECT_EQ(Shrinkwraps()(L"Item", LONG{1})(L"Definition")(L"ParentComponent").Object(),
            Shrinkwraps()(L"Item", LONG{1}).Object());
}

TEST_F(ShrinkwrapTest, ComponentListsTakeOccurrencesOfTheSourceOrRefuseTheWholeList) {
  const Late definition = Shrinkwrap();
  EXPECT_EQ(definition(L"ExcludedComponents")(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"ExcludedComponents", Collection({pin_occurrence_})));
  const Late excluded = definition(L"ExcludedComponents");
  ASSERT_EQ(excluded(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(excluded(L"Item", LONG{1}).Object(), pin_occurrence_));
  EXPECT_HR(definition.Put(L"IncludedComponents", Collection({first_, definition.Object()})),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"IncludedComponents")(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"IncludedComponents", Collection({pin_occurrence_})));
  EXPECT_EQ(definition(L"ExcludedComponents")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"IncludedComponents")(L"Count").Integer(), 1);

  // Only faces seen through the source's occurrences are kept.
  EXPECT_HR(definition.Put(L"PreservedFeatures", Collection({first_})), E_INVALIDARG);
  EXPECT_EQ(definition(L"PreservedFeatures")(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"ExcludedComponents", Collection({second_})));
  ASSERT_OK(Shrinkwraps()(L"Add", definition).Result());
  EXPECT_NEAR(Volume(), 25, kTolerance);
}

TEST_F(ShrinkwrapTest, ARefusedListKeepsTheOldOneAndAListThatCannotBeMadeIsNone) {
  const Late definition = Shrinkwrap();
  const CComPtr<IDispatch> face = PinFace();
  ASSERT_OK(definition.Put(L"PreservedFeatures", Collection({face})));
  EXPECT_EQ(definition(L"PreservedFeatures")(L"Count").Integer(), 1);
  EXPECT_HR(definition.Put(L"PreservedFeatures", Collection({face, first_})), E_INVALIDARG);
  EXPECT_EQ(definition(L"PreservedFeatures")(L"Count").Integer(), 1);

  // The source no longer has the occurrence that the list names.
  ASSERT_OK(definition.Put(L"ExcludedComponents", Collection({pin_occurrence_})));
  ASSERT_OK(Late(pin_occurrence_)(L"Delete").Result());
  EXPECT_OK(definition(L"EnvelopingType").Result());
  ObjectCollection* excluded = nullptr;
  EXPECT_TRUE(FAILED(definition.As<ShrinkwrapDefinition>()->get_ExcludedComponents(&excluded)));
  EXPECT_EQ(excluded, nullptr);
}

}  // namespace
