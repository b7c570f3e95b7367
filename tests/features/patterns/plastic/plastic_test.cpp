/*
 * Runs one table of feature kinds through the same checks, so that a new kind needs just a row.
 * The collections are first read empty, then one feature of each kind is created and the
 * collections are read again, natively and through an occurrence in an assembly. The rows give the
 * names, interfaces and codes to compare with.
 */
#include "dsgmodel/features/patterns/plastic/plastic.h"
#include "features/feature_test.h"
#include "idl/features/patterns/plastic.h"

namespace {

// One row of the kinds of plastic-part features.
struct PlasticKind {
  // The property of the features object that returns the collection of this kind.
  const wchar_t* collection;
  const RDxTemplate& kind;
  IID plain;
  IID proxy;
  // The type code of the native feature. The test derives the others from it: the collection's is
  // 0x100 higher and the proxy's 0x70 higher.
  LONG code;
};

const PlasticKind kKinds[] = {
    {L"BossFeatures", PFRDxBoss::kTemplate, IidOf<BossFeature>(), IidOf<BossFeatureProxy>(),
     kBossFeatureObject},
    {L"GrillFeatures", PFRDxGrill::kTemplate, IidOf<GrillFeature>(), IidOf<GrillFeatureProxy>(),
     kGrillFeatureObject},
    {L"LipFeatures", PFRDxLip::kTemplate, IidOf<LipFeature>(), IidOf<LipFeatureProxy>(),
     kLipFeatureObject},
    {L"RestFeatures", PFRDxRest::kTemplate, IidOf<RestFeature>(), IidOf<RestFeatureProxy>(),
     kRestFeatureObject},
    {L"RuleFilletFeatures", PFRDxRuleFillet::kTemplate, IidOf<RuleFilletFeature>(),
     IidOf<RuleFilletFeatureProxy>(), kRuleFilletFeatureObject},
    {L"SnapFitFeatures", PFRDxSnapFit::kTemplate, IidOf<SnapFitFeature>(),
     IidOf<SnapFitFeatureProxy>(), kSnapFitFeatureObject},
};

class PlasticFeaturesTest : public FeatureTest {};

}  // namespace

TEST_F(PlasticFeaturesTest, EachKindListsOnlyItsOwnFeatures) {
  for (const PlasticKind& row : kKinds) {
    const Late features = features_(row.collection);
    ASSERT_OK(features.Result()) << row.kind.stem;
    EXPECT_EQ(features(L"Type").Integer(), row.code + 0x100) << row.kind.stem;
    EXPECT_EQ(features(L"Count").Integer(), 0) << row.kind.stem;
    EXPECT_HR(features(L"Item", 1).Result(), E_INVALIDARG) << row.kind.stem;
  }
  // All six features exist before a collection is read again, so a count of 1 shows that a
  // collection leaves out the other five kinds.
  for (const PlasticKind& row : kKinds) {
    part_.Create<RDxFeature>(row.kind);
  }
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  for (const PlasticKind& row : kKinds) {
    const Late features = features_(row.collection);
    ASSERT_EQ(features(L"Count").Integer(), 1) << row.kind.stem;
    const Late feature = features(L"Item", 1);
    EXPECT_EQ(feature(L"Type").Integer(), row.code) << row.kind.stem;
    EXPECT_TRUE(As<PartFeature>(feature.Object()));
    // The native feature must refuse the proxy interface; the same query succeeds below on the
    // object seen through the occurrence.
    void* proxy = nullptr;
    EXPECT_HR(feature.Object()->QueryInterface(row.proxy, &proxy), E_NOINTERFACE);
    // Item takes a name as well as an index, and both lead to the same object.
    EXPECT_TRUE(IsSameObject(features(L"Item", feature(L"Name").Text().c_str()).Object(),
                             feature.Object()));
    // The common members work as for every feature.
    ASSERT_OK(feature.Put(L"Suppressed", true));
    EXPECT_TRUE(feature(L"Suppressed").Flag());

    const Late seen(ProxyOf<IDispatch>(feature.Object(), occurrence));
    ASSERT_OK(seen.Result()) << row.kind.stem;
    EXPECT_EQ(seen(L"Type").Integer(), row.code + 0x70) << row.kind.stem;
    // QueryInterface adds a reference for its caller, which the smart pointer releases at the end
    // of the pass.
    CComPtr<IUnknown> twin;
    EXPECT_OK(seen.Object()->QueryInterface(row.proxy, reinterpret_cast<void**>(&twin)));
    EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), feature.Object()));
  }
  EXPECT_EQ(features_(L"Count").Integer(), 6);

  // The last edit was suppressing the feature of the last row, so a single undo reaches the snap
  // fit. Reordering the table would change which feature this line has to ask for.
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(features_(L"SnapFitFeatures")(L"Item", 1)(L"Suppressed").Flag());
}
