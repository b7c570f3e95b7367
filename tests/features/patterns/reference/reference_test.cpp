/*
 * Tests the features that derived parts and assemblies bring into a part, as script clients see
 * them through the ReferenceFeatures collection and as the factory answers for faces. The tests
 * build a link and its feature with direct model edits, then read the result through late-bound
 * calls. Many answers depend on whether the feature still hangs under its link and whether that
 * link is live: under the link its removal is refused, and without a live link it names no
 * component or source. Undo steps back through the edits between checks.
 */
#include <functional>

#include "compmodel/derived_components.h"
#include "dsgmodel/features/patterns/plastic/plastic.h"
#include "features/feature_test.h"
#include "features/patterns/reference/reference_scene.h"
#include "idl/components/codes.h"
#include "idl/features/patterns/reference.h"
#include "objpaths/pathed_object.h"
#include "support/solids.h"

namespace {

class ReferenceFeaturesTest : public FeaturePartTest {
 protected:
  // Asks for the collection anew on each call; a client that holds one still sees later changes,
  // as the first test shows.
  Late References() const { return features_(L"ReferenceFeatures"); }

  // Starts empty. Tests that need a feature to derive from create one in it.
  const TestDocument source_ = NewPart();
};

}  // namespace

TEST_F(ReferenceFeaturesTest, ListsWhatDerivedPartsBringAndFindsItByPositionOrName) {
  // Held for the whole test, so the changing counts below show that the collection reads the part
  // afresh.
  const Late references = References();
  ASSERT_OK(references.Result());
  EXPECT_EQ(references(L"Type").Integer(), kReferenceFeaturesObject);
  EXPECT_EQ(references(L"Count").Integer(), 0);
  // With a count of 0 even position 1 is out of range.
  EXPECT_HR(references(L"Item", 1).Result(), E_INVALIDARG);

  // A feature of the part's own is no reference feature.
  part_.Create<RDxFeature>();
  EXPECT_EQ(references(L"Count").Integer(), 0);

  const DerivedLink first = AddDerivedPart(part_, source_, L"Derived1");
  // An empty name does not keep the feature out: it counts, and position 2 finds it.
  const DerivedLink unnamed = AddDerivedPart(part_, source_, L"");
  ASSERT_EQ(references(L"Count").Integer(), 2);
  const Late feature = references(L"Item", 1);
  EXPECT_EQ(feature(L"Type").Integer(), kReferenceFeatureObject);
  EXPECT_EQ(NodeOf<RDxFeature>(feature.Object()), first.feature);
  EXPECT_EQ(NodeOf<RDxFeature>(references(L"Item", 2).Object()), unnamed.feature);
  // Names are matched without regard to case.
  EXPECT_TRUE(IsSameObject(references(L"Item", L"dERIVED1").Object(), feature.Object()));
  EXPECT_TRUE(IsSameObject(features_(L"Item", L"Derived1").Object(), feature.Object()));

  // A feature without a name is never found by one.
  for (const int position : {0, 3}) {
    // Positions run from 1, so with two features 0 and 3 are the nearest misses on either side.
    EXPECT_HR(references(L"Item", position).Result(), E_INVALIDARG) << position;
  }
  for (const wchar_t* name : {L"", L"Derived2"}) {
    EXPECT_HR(references(L"Item", name).Result(), E_INVALIDARG) << name;
  }
  const Late all = references(L"_NewEnum");
  ASSERT_OK(all.Result());

  // Deleting the link's feature, and undoing that, is seen at once.
  part_.Edit([&] { unnamed.feature->Delete(); });
  EXPECT_EQ(references(L"Count").Integer(), 1);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(references(L"Count").Integer(), 2);
}

TEST_F(ReferenceFeaturesTest, FeatureOfADerivedPartGoesOnlyWithItsLink) {
  const DerivedLink derived = AddDerivedPart(part_, source_, L"Derived1");
  const Late feature = References()(L"Item", 1);
  // This call deletes the feature when it succeeds, as the next step shows; under its link it is
  // refused and the count stays 1.
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
  EXPECT_EQ(References()(L"Count").Integer(), 1);

  // Out from under its link, it goes as any feature does.
  part_.Edit([&] {
    derived.feature->RemoveFromBrowser(derived.link);
    derived.feature->ShowInBrowser();
  });
  ASSERT_OK(feature(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(References()(L"Count").Integer(), 0);
  // Undone newest first: one step for the deletion, one for the move out from under the link.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(References()(L"Count").Integer(), 1);
  EXPECT_TRUE(References()(L"Item", L"Derived1").Result() == S_OK);

  // The common members work as for every feature.
  ASSERT_OK(feature.Put(L"Suppressed", true));
  EXPECT_TRUE(feature(L"Suppressed").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(feature(L"Suppressed").Flag());
}

// A face of the derived part leads on into the part that it came from while the link is live.
TEST_F(ReferenceFeaturesTest, FacesLeadIntoTheSourceWhileTheLinkIsLive) {
  const DerivedLink derived = AddDerivedPart(part_, source_, L"Derived1");
  RDxFeature* original = source_.Create<RDxFeature>(PFRDxBoss::kTemplate);
  // Lists the derived feature first and the feature of the source part behind it, the order in
  // which GetFaceFeatureIdStack hands them out below.
  const NMxFeatureIds stack = {{derived.feature->GetNodeId(), 0}, {original->GetNodeId(), 0}};
  const RDxBody* body = AddSolid(part_, MIxShape(stack).JoinedApart(*MIxMakeBlock({1, 1, 1})));
  const MIxFACE face = PartsOf<MIxFACE>(body)[0];
  const CComPtr<_IKxCalvoraPvtFactory> factory = part_.Factory();
  const Late feature = References()(L"Item", 1);

  CComPtr<ObjectCollection> features;
  ASSERT_OK(factory->GetFaceFeatureIdStack(&face, &features));
  ASSERT_EQ(Late(features)(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(Late(features)(L"Item", 1).Object(), feature.Object()));
  EXPECT_EQ(NodeOf<RDxFeature>(Late(features)(L"Item", 2).Object()), original);

  // The link names no object of the source for the feature.
  FBxPathedObject pathed;
  // E_FAIL here stands for a live link that has no source to name; a link that is not live answers
  // S_FALSE instead, as the loop below checks.
  EXPECT_HR(factory->GetReferenceFeatureSourceOfFace(&face, &pathed), E_FAIL);
  CComPtr<IDispatch> component;
  ASSERT_OK(factory->GetReferenceComponentOfFace(&face, &component));
  EXPECT_EQ(Late(component)(L"Type").Integer(), kDerivedPartComponentObject);

  // Three ways to make the link not live, each with a text that names it in a failure.
  const std::pair<void (*)(RDxDerivedPart&), const char*> cuts[] = {
      {[](RDxDerivedPart& link) { link.SetLinkBroken(true); }, "broken"},
      {[](RDxDerivedPart& link) { link.SetLinkSuppressed(true); }, "suppressed"},
      {[](RDxDerivedPart& link) { link.SetDerivedFlag(1); }, "derived flag 1"},
  };
  for (const auto& [cut, what] : cuts) {
    part_.Edit([&] { cut(*derived.link); });
    EXPECT_HR(factory->GetReferenceFeatureSourceOfFace(&face, &pathed), S_FALSE) << what;
    // Refused all the same.
    EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED)
        << what;
    // Each cut is undone before the next, and the E_FAIL that follows proves the link live again,
    // so the cuts are tested one at a time.
    ASSERT_OK(part_->Undo());
    EXPECT_HR(factory->GetReferenceFeatureSourceOfFace(&face, &pathed), E_FAIL) << what;
  }

  // Gathered under the link by a collector, the feature still belongs to it.
  part_.Edit([&] {
    auto* collector = part_.Fragment().Create<RDxDerivedBodyCollector>();
    collector->ShowInBrowser(derived.link);
    // The feature's direct parent is now the collector, so its link is found only by going further
    // up.
    derived.feature->RemoveFromBrowser(derived.link);
    derived.feature->ShowInBrowser(collector);
  });
  EXPECT_HR(factory->GetReferenceFeatureSourceOfFace(&face, &pathed), E_FAIL);
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
}

// A derived assembly brings its features through a collector for each occurrence, which the
// feature's owner is looked for past.
TEST_F(ReferenceFeaturesTest, FeatureOfADerivedAssemblyBelongsToTheAssemblyLink) {
  const TestDocument assembly = NewAssembly();
  part_.Edit([&] {
    auto* link = part_.Fragment().Create<RDxDerivedAssembly>();
    link->SetCompDef(KxMetaCast<RDxComponent>(&assembly.Root()));
    link->ShowInBrowser();
    auto* collector = part_.Fragment().Create<RDxDerivedOccDataCollector>();
    collector->ShowInBrowser(link);
    auto* feature = part_.Fragment().Create<RDxDerivedOccFeature>();
    feature->SetName(L"Occurrence1");
    // Here the collector depends on the feature, where in a derived part the link itself does.
    collector->SetDependencies({feature});
    feature->ShowInBrowser(collector);
  });
  ASSERT_EQ(References()(L"Count").Integer(), 1);
  const Late feature = References()(L"Item", L"OCCURRENCE1");
  EXPECT_EQ(feature(L"Type").Integer(), kReferenceFeatureObject);
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
  EXPECT_EQ(References()(L"Count").Integer(), 1);
  const Late component = feature(L"ReferenceComponent");
  EXPECT_EQ(component(L"Type").Integer(), kDerivedAssemblyComponentObject);
  // It names no occurrence of the source.
  EXPECT_HR(feature(L"ReferencedEntity").Result(), E_FAIL);
}

TEST_F(ReferenceFeaturesTest, TheFeatureOfADerivedPartNamesItsComponent) {
  const DerivedLink derived = AddDerivedPart(part_, source_, L"Derived1");
  const CComPtr<ReferenceFeature> feature = References()(L"Item", 1).As<ReferenceFeature>();
  ASSERT_TRUE(feature);
  // A null out pointer is refused as a bad argument, even though the link is live.
  EXPECT_HR(feature->get_ReferenceComponent(nullptr), E_INVALIDARG);
  EXPECT_HR(feature->get_ReferencedEntity(nullptr), E_INVALIDARG);
  CComPtr<IDispatch> object;
  ASSERT_OK(feature->get_ReferenceComponent(&object));
  EXPECT_EQ(Late(object)(L"Type").Integer(), kDerivedPartComponentObject);
  // Until the link names the object of the source that it took, there is none.
  object.Release();
  // object was released first because it still held the component; otherwise the check below could
  // not tell an empty answer from a leftover. In this state the factory call for a face fails, but
  // the property succeeds and hands out no object.
  EXPECT_OK(feature->get_ReferencedEntity(&object));
  EXPECT_FALSE(object);
  RDxFeature* original = source_.Create<RDxFeature>(PFRDxBoss::kTemplate);
  part_.Edit([&] { derived.link->SetSourceOf(*derived.feature, *original); });
  ASSERT_OK(feature->get_ReferencedEntity(&object));
  EXPECT_EQ(NodeOf<RDxFeature>(object), original);
}

TEST_F(ReferenceFeaturesTest, ContentIsTheBodiesOrGeometryUnderTheFeature) {
  const DerivedLink derived = AddDerivedPart(part_, source_, L"Derived1");
  const CComPtr<_IKxCalvoraPvtFactory> factory = part_.Factory();
  const Late feature = References()(L"Item", 1);
  bool empty = false;
  ASSERT_OK(factory->IsReferenceFeatureEmpty(feature.Object(), &empty));
  EXPECT_TRUE(empty);

  // Even a single point shown under the feature makes it count as filled.
  part_.Edit([&] { part_.Fragment().Create<RDxPoint3>()->ShowInBrowser(derived.feature); });
  ASSERT_OK(factory->IsReferenceFeatureEmpty(feature.Object(), &empty));
  EXPECT_FALSE(empty);

  // Any other feature counts as empty.
  part_.Create<RDxFeature>(PFRDxBoss::kTemplate);
  const Late boss = features_(L"BossFeatures")(L"Item", 1);
  ASSERT_OK(factory->IsReferenceFeatureEmpty(boss.Object(), &empty));
  EXPECT_TRUE(empty);
  // No feature at all fails the call, where a feature of another kind is answered.
  EXPECT_HR(factory->IsReferenceFeatureEmpty(nullptr, &empty), E_FAIL);
}

TEST_F(ReferenceFeaturesTest, SeenThroughAnOccurrence) {
  const Scene scene = ReferenceFeatureScene();
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  // Second in the scene, after the source; the fixture's own part_ has no derived part in this
  // test.
  const TestDocument& part = scene.documents[1];
  const Late native = Late(part.Collection<PartFeatures>(&_IKxCalvoraPvtFactory::GetPartFeatures))(
      L"ReferenceFeatures")(L"Item", 1);
  const Late proxy(ProxyOf<IDispatch>(native.Object(), occurrence));
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kReferenceFeatureProxyObject);
  EXPECT_TRUE(As<ReferenceFeatureProxy>(proxy.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), native.Object()));
  EXPECT_HR(proxy(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
}

TEST_F(ReferenceFeaturesTest, AFeatureWhoseLinkIsNotLiveNamesNoComponentAndNoSource) {
  const DerivedLink derived = AddDerivedPart(part_, source_, L"Derived1");
  RDxFeature* original = source_.Create<RDxFeature>(PFRDxBoss::kTemplate);
  // The source is named first, so an empty ReferencedEntity below comes from the link's state and
  // not from a source that was never set.
  part_.Edit([&] { derived.link->SetSourceOf(*derived.feature, *original); });
  const Late feature = References()(L"Item", 1);
  ASSERT_TRUE(feature(L"ReferenceComponent").Object());
  ASSERT_TRUE(feature(L"ReferencedEntity").Object());

  // Each setter can also take its change back, so the loop returns to a live link by an edit
  // instead of an undo.
  const std::function<void(bool)> setters[] = {
      [&](bool on) { derived.link->SetLinkSuppressed(on); },
      [&](bool on) { derived.link->SetLinkBroken(on); },
      [&](bool on) { derived.link->SetDerivedFlag(on ? 1 : 0); }};
  for (const auto& set : setters) {
    part_.Edit([&] { set(true); });
    EXPECT_OK(feature(L"ReferenceComponent").Result());
    // A link that is not live is no error: the property succeeds with no object.
    EXPECT_EQ(feature(L"ReferenceComponent").Object(), nullptr);
    EXPECT_OK(feature(L"ReferencedEntity").Result());
    EXPECT_EQ(feature(L"ReferencedEntity").Object(), nullptr);
    part_.Edit([&] { set(false); });
    EXPECT_TRUE(feature(L"ReferenceComponent").Object());
  }
}
