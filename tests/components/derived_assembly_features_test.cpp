#include "components/derived_assembly_test.h"
#include "idl/components/codes.h"
#include "idl/features/patterns/reference.h"

namespace {

class DerivedAssemblyFeaturesTest : public DerivedAssemblyTest {
 protected:
  Late References() const { return Cover()(L"PartFeatures")(L"ReferenceFeatures"); }
};

// Each included occurrence comes through a feature of its own, which names that occurrence of the
// source while the link is live.
TEST_F(DerivedAssemblyFeaturesTest, AFeatureStandsForEachIncludedOccurrence) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  const Late features = component(L"ReferenceFeatures");
  ASSERT_EQ(features(L"Count").Integer(), 2);
  ASSERT_EQ(References()(L"Count").Integer(), 2);
  const Late feature = features(L"Item", LONG{2});
  EXPECT_TRUE(IsSameObject(feature.Object(), References()(L"Item", LONG{2}).Object()));
  EXPECT_TRUE(IsSameObject(feature(L"ReferencedEntity").Object(), second_));
  EXPECT_TRUE(IsSameObject(features(L"Item", LONG{1})(L"ReferencedEntity").Object(), first_));
  EXPECT_TRUE(IsSameObject(feature(L"ReferenceComponent").Object(), component.Object()));
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);

  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_EQ(feature(L"ReferenceComponent").Object(), nullptr);
  EXPECT_OK(feature(L"ReferencedEntity").Result());
  EXPECT_EQ(feature(L"ReferencedEntity").Object(), nullptr);
  ASSERT_OK(Cover()(L"Undo").Result());

  // Excluding an occurrence takes its feature out; undo brings it back.
  const Late definition = component(L"Definition");
  ASSERT_OK(definition(L"Occurrences")(L"Item", LONG{1})
                .Put(L"InclusionOption", LONG{kDerivedExcludeAll}));
  ASSERT_OK(component.Put(L"Definition", definition));
  ASSERT_EQ(component(L"ReferenceFeatures")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(
      component(L"ReferenceFeatures")(L"Item", LONG{1})(L"ReferencedEntity").Object(), second_));
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(component(L"ReferenceFeatures")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 48, 1e-9);

  // They go with the component.
  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(References()(L"Count").Integer(), 0);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(References()(L"Count").Integer(), 2);
}

// Suppressing an occurrence's feature leaves that occurrence out and the others in, also from the
// shapes that a suppressed link keeps; the component is suppressed only with all of them.
TEST_F(DerivedAssemblyFeaturesTest, ASuppressedFeatureLeavesItsOccurrenceAloneOut) {
  const TestDocument slab = NewSlab();
  const TestDocument bench = NewAssembly();
  EXPECT_OK(bench->put_FullFileName(CComBSTR(L"bench")));
  bench.Place(block_, 0, 0, 0);
  bench.Place(slab, 10, 0, 0);
  const Late component = Components()(L"Add", Components()(L"CreateDefinition", L"bench"));
  ASSERT_OK(component.Result());
  const Late features = component(L"ReferenceFeatures");
  ASSERT_EQ(features(L"Count").Integer(), 2);
  const Late block = features(L"Item", LONG{1});
  const Late plate = features(L"Item", LONG{2});
  EXPECT_NEAR(Volume(), 34, 1e-9);

  ASSERT_OK(plate.Put(L"Suppressed", true));
  EXPECT_TRUE(plate(L"Suppressed").Flag());
  EXPECT_FALSE(block(L"Suppressed").Flag());
  EXPECT_FALSE(component(L"Suppressed").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(plate(L"HealthStatus").Integer(), kSuppressedHealth);
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(block.Put(L"Suppressed", true));
  EXPECT_TRUE(component(L"Suppressed").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSuppressedHealth);
  EXPECT_NEAR(Volume(), 0, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_FALSE(component(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(Cover()(L"Redo").Result());
  EXPECT_NEAR(Volume(), 0, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());

  // The shapes that a suppressed link keeps are those of every occurrence.
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(plate.Put(L"Suppressed", false));
  EXPECT_FALSE(plate(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 34, 1e-9);
  ASSERT_OK(block.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 10, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  ASSERT_OK(plate.Put(L"Suppressed", false));
  EXPECT_NEAR(Volume(), 34, 1e-9);
}

// With no occurrence included there is no feature to suppress it: it stays well and brings
// nothing, though its component reads as suppressed for want of a feature that is not.
TEST_F(DerivedAssemblyFeaturesTest, ADerivedAssemblyThatIncludesNothingIsNotSuppressed) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  const Late definition = component(L"Definition");
  for (const LONG item : {1, 2}) {
    ASSERT_OK(definition(L"Occurrences")(L"Item", item)
                  .Put(L"InclusionOption", LONG{kDerivedExcludeAll}));
  }
  ASSERT_OK(component.Put(L"Definition", definition));
  EXPECT_EQ(component(L"ReferenceFeatures").Object(), nullptr);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_TRUE(component(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 0, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(component(L"ReferenceFeatures")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 48, 1e-9);
}

// Removal by size judges each part against the whole of what is left: a 1 cm cube at (12, 0, 0) is
// too small beside both blocks, and stays beside the second alone.
TEST_F(DerivedAssemblyFeaturesTest, RemovalBySizeJudgesWhatTheUnsuppressedFeaturesLeave) {
  const TestDocument pin = NewPart();
  ASSERT_OK(Late(pin.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  pump_.Place(pin, 12, 0, 0);
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"DeriveStyle", LONG{0x13B03}));
  ASSERT_OK(definition(L"SetRemovePartsBySize", true, LONG{20}).Result());
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 48, 1e-9);
  ASSERT_OK(component(L"ReferenceFeatures")(L"Item", LONG{1}).Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 25, 1e-9);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 48, 1e-9);
}

}  // namespace
