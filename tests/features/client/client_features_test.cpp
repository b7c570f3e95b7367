// Client features as an add-in uses them: a run of nodes that it groups under its own id, with
// what the feature depends on and the graphics that it hangs on it.

#include "idl/features/client/client_features.h"
#include "apikit/object_support.h"
#include "compmodel/client_feature.h"
#include "compmodel/design_view_util.h"
#include "compmodel/occurrence_pattern_service.h"
#include "features/feature_test.h"
#include "objpaths/object.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// The id under which most of these tests add their features; it cannot be empty.
constexpr wchar_t kAddIn[] = L"id-1";

// The base supplies two extrusions with volumes of 4*2*2 and 4*2*1, the first being the taller.
// The tests group them through the scripting interface and read back what the group, its
// definition and its members then say.
class ClientFeaturesTest : public TwoExtrusionsTest {
 protected:
  Late Clients() const { return features_(L"ClientFeatures"); }

  // The kit over both extrusions, made as the add-in makes it.
  Late AddKit() const {
    // The run is given from its later end to its earlier one; the elements still come out in
    // browser order, first_ before second_.
    const Late definition = Clients()(L"CreateDefinition", L"Kit", second_, first_);
    EXPECT_OK(definition.Result());
    return Clients()(L"Add", definition, kAddIn);
  }

  // Reads the elements through the definition of a feature already made, so changes to them act on
  // the model.
  Late Elements(const Late& kit) const { return kit(L"Definition")(L"ClientFeatureElements"); }

  // A parameter that no extrusion here uses, which makes it free to serve as a dependency.
  const Late gap_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gap", L"5 mm", L"mm");
};

TEST_F(ClientFeaturesTest, AddInGroupsTwoExtrusionsAndUndoesTheDeletion) {
  const Late definition = Clients()(L"CreateDefinition", L"Kit", second_, first_);
  ASSERT_OK(definition.Result());
  const Late elements = definition(L"ClientFeatureElements");
  ASSERT_EQ(elements(L"Count").Integer(), 2);
  const Late firstElement = elements(L"Item", 1);
  // Two COM references are the same object when their IUnknown pointers are equal; pointers to
  // other interfaces may differ.
  EXPECT_EQ(As<IUnknown>(firstElement(L"Object").Object()), As<IUnknown>(first_.Object()));
  EXPECT_FALSE(firstElement(L"Visible").Flag());
  EXPECT_TRUE(firstElement(L"HighlightWithFeature").Flag());

  EXPECT_OK(definition(L"AddDependency", gap_).Result());
  // Adding the same dependency again succeeds but does not count twice: the feature lists one
  // below.
  EXPECT_OK(definition(L"AddDependency", gap_).Result());

  // The refusal for an empty id leaves the definition usable, as the next call shows.
  EXPECT_HR(Clients()(L"Add", definition, L"").Result(), E_INVALIDARG);
  const Late kit = Clients()(L"Add", definition, kAddIn);
  ASSERT_OK(kit.Result());
  EXPECT_EQ(kit(L"Type").Integer(), kClientFeatureObject);
  EXPECT_EQ(kit(L"ClientId").Text(), kAddIn);
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  // A definition that has already made a feature cannot make another.
  EXPECT_HR(Clients()(L"Add", definition, kAddIn).Result(), E_FAIL);

  EXPECT_EQ(As<IUnknown>(first_(L"OwningFeature").Object()), As<IUnknown>(kit.Object()));
  const Late dependencies = kit(L"Dependencies");
  ASSERT_EQ(dependencies(L"Count").Integer(), 1);
  EXPECT_EQ(As<IUnknown>(dependencies(L"Item", 1).Object()), As<IUnknown>(gap_.Object()));

  const Late live = kit(L"Definition");
  // Asking twice gives the same definition, so a client may hold on to it or fetch it anew.
  EXPECT_TRUE(IsSameObject(kit(L"Definition").Object(), live.Object()));
  EXPECT_TRUE(IsSameObject(live(L"ClientFeature").Object(), kit.Object()));
  EXPECT_EQ(live(L"ClientFeatureType").Text(), L"Kit");
  const Late liveElements = live(L"ClientFeatureElements");
  ASSERT_OK(liveElements(L"Item", 1).Put(L"Visible", true));
  EXPECT_TRUE(liveElements(L"Item", 1)(L"Visible").Flag());
  // Deleting an element only lets its node out of the group. The second extrusion stays in the
  // part with no owner.
  ASSERT_OK(liveElements(L"Item", 2)(L"Delete").Result());
  EXPECT_EQ(liveElements(L"Count").Integer(), 1);
  EXPECT_FALSE(second_(L"IsOwnedByFeature").Flag());

  const Late data = kit(L"HostDataObject");
  ASSERT_OK(data.Result());
  // While data holds its reference the address cannot be reused, so equal pointers mean that the
  // same object was handed out again.
  EXPECT_EQ(kit(L"HostDataObject").Value().punkVal, data.Value().punkVal);

  ASSERT_OK(kit.Put(L"RequiresUpdate", true));
  EXPECT_TRUE(kit(L"RequiresUpdate").Flag());

  ASSERT_OK(kit(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  // The kit took first_ with it. The extrusion left is second_, which had been let out of the
  // group before.
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 1);
  // The script object outlives the feature, and calls on it now fail.
  EXPECT_HR(kit(L"ClientId").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  // A single undo brings back both the kit and its ownership of the member.
  EXPECT_TRUE(first_(L"IsOwnedByFeature").Flag());
}

TEST_F(ClientFeaturesTest, VisibilityFollowsTheGraphicsItems) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  // With no graphics items there is nothing to take a visibility from, so the read fails.
  EXPECT_HR(kit(L"Visibility").Result(), E_FAIL);

  const Late graphics = kit(L"Definition")(L"ClientGraphicsCollection");
  ASSERT_OK(graphics(L"Add", L"shown", LONG{kClientFeatureVisible}).Result());
  ASSERT_OK(graphics(L"Add", L"hidden", LONG{kClientFeatureHidden}).Result());
  // One item shown and one hidden read as mixed.
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureMixed);

  // Setting the visibility of the kit sets it on its items. The undo below must give both their
  // own values back, or the kit would not read as mixed again.
  ASSERT_OK(kit.Put(L"Visibility", LONG{kClientFeatureHidden}));
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureHidden);
  EXPECT_EQ(graphics(L"Item", L"shown")(L"Visibility").Integer(), kClientFeatureHidden);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureMixed);
}

TEST_F(ClientFeaturesTest, RangeAndBodyAreThoseOfTheGroupedPrisms) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  const Late box = kit(L"RangeBox");
  // Both prisms start at z = 0 and the first is 2 high against 1, so the box of the group runs
  // from 0 to 2.
  const Late tallest = first_(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint"),
              IsPoint(tallest(L"MinPoint")(L"X").Number(), tallest(L"MinPoint")(L"Y").Number(), 0));
  EXPECT_DOUBLE_EQ(box(L"MaxPoint")(L"Z").Number(), 2);

  EXPECT_HR(kit(L"SurfaceBody").Result(), S_OK);
  EXPECT_EQ(kit(L"SurfaceBodies")(L"Count").Integer(), 2);
  // The group adds no faces of its own: its count is the sum of its members' counts.
  EXPECT_EQ(kit(L"Faces")(L"Count").Integer(),
            first_(L"Faces")(L"Count").Integer() + second_(L"Faces")(L"Count").Integer());
  // That is 16 + 8 = 24: grouping leaves the mass of the part as the sum of its two prisms.
  EXPECT_DOUBLE_EQ(Mass()(L"Volume").Number(), 4 * 2 * 2 + 4 * 2 * 1);
}

TEST_F(ClientFeaturesTest, TransientDefinitionHoldsItsValuesUntilAdd) {
  const Late bare = Clients()(L"CreateDefinition", L"");
  ASSERT_OK(bare.Result());
  // An empty type name is replaced by a default one.
  EXPECT_EQ(bare(L"ClientFeatureType").Text(), L"ClientFeature");
  EXPECT_TRUE(bare(L"HighlightClientGraphicsWithFeature").Flag());
  EXPECT_FALSE(bare(L"CustomSolved").Flag());
  EXPECT_EQ(bare(L"ClientFeatureElements")(L"Count").Integer(), 0);
  // Removing a dependency that was never added fails, whereas adding one twice does not.
  EXPECT_HR(bare(L"RemoveDependency", gap_).Result(), E_FAIL);
  const TestDocument other = NewPart();
  // A parameter of the right kind but from another part, refused as a wrong argument. The point
  // further down, which is no part object at all, gets the general failure code instead.
  const Late foreign = Late(other.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"Far", L"1 mm", L"mm");
  EXPECT_HR(bare(L"AddDependency", foreign).Result(), E_INVALIDARG);
  EXPECT_HR(bare(L"AddDependency", Point2(1, 2)).Result(), E_FAIL);

  // Set while no feature exists yet; the value must pass to the feature that Add makes.
  ASSERT_OK(bare.Put(L"CustomSolved", true));
  const Late empty = Clients()(L"Add", bare, kAddIn);
  ASSERT_OK(empty.Result());
  EXPECT_TRUE(empty(L"Definition")(L"CustomSolved").Flag());
  // A feature may group nothing.
  EXPECT_EQ(Elements(empty)(L"Count").Integer(), 0);
  // The definition of an existing feature belongs to that feature and cannot be used to make a
  // second.
  EXPECT_HR(Clients()(L"Add", empty(L"Definition"), kAddIn).Result(), E_FAIL);
}

TEST_F(ClientFeaturesTest, RunsFromStartToEndInEitherOrder) {
  const Late third = AddExtrusion(L"3 cm");
  // A default-built variant is empty, and here stands for an end that the client leaves out.
  const CComVariant missing;
  // A start alone gives a run of one, but an end alone gives none. From third to first_ the run
  // takes in all three extrusions and begins with first_, although it was given backwards; equal
  // ends give the one node.
  const struct {
    CComVariant start;
    CComVariant end;
    LONG count;
    const Late* first;
  } kRuns[] = {
      {first_.Value(), missing, 1, &first_},
      {missing, first_.Value(), 0, nullptr},
      {third.Value(), first_.Value(), 3, &first_},
      {second_.Value(), second_.Value(), 1, &second_},
  };
  for (const auto& run : kRuns) {
    const Late definition = Clients()(L"CreateDefinition", L"Kit", run.start, run.end);
    ASSERT_OK(definition.Result());
    const Late elements = definition(L"ClientFeatureElements");
    EXPECT_EQ(elements(L"Count").Integer(), run.count);
    if (run.first) {
      EXPECT_TRUE(IsSameObject(elements(L"Item", 1)(L"Object").Object(), run.first->Object()));
    }
    // Items count from 1, so both 0 and one past the count are refused, also for the empty run.
    EXPECT_HR(elements(L"Item", 0).Result(), E_FAIL);
    EXPECT_HR(elements(L"Item", run.count + 1).Result(), E_FAIL);
  }
  // A profile has no place of its own in the browser, so it cannot start a run.
  EXPECT_HR(Clients()(L"CreateDefinition", L"Kit", profile_).Result(), E_INVALIDARG);
}

TEST_F(ClientFeaturesTest, TransientElementsGrowAndShrinkAtTheirEnds) {
  const Late third = AddExtrusion(L"3 cm");
  // Added last, the sketch stands below the third extrusion in the browser.
  const Late loose = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
  const Late definition = Clients()(L"CreateDefinition", L"Kit", second_);
  const Late elements = definition(L"ClientFeatureElements");

  // The run holds only second_, and third stands between it and the sketch, so the sketch would
  // leave a gap. It is accepted below, once third has been added.
  EXPECT_HR(elements(L"Add", loose, true).Result(), E_FAIL);
  ASSERT_OK(elements(L"Add", first_, true).Result());
  // The added node takes its place by browser order and not by order of adding, so first_ becomes
  // item 1.
  EXPECT_TRUE(IsSameObject(elements(L"Item", 1)(L"Object").Object(), first_.Object()));
  EXPECT_TRUE(elements(L"Item", 1)(L"Visible").Flag());
  ASSERT_OK(elements(L"Add", third).Result());
  ASSERT_OK(elements(L"Add", loose).Result());
  EXPECT_FALSE(elements(L"Item", 4)(L"HighlightWithFeature").Flag());
  // A node already in the run cannot be added again.
  EXPECT_HR(elements(L"Add", third).Result(), E_FAIL);
  // Removing a node from the middle would split the run. Only the ends may go: item 4 and then
  // item 1, which leaves second_ and third.
  EXPECT_HR(elements(L"Item", 2)(L"Delete").Result(), E_FAIL);
  ASSERT_OK(elements(L"Item", 4)(L"Delete").Result());
  ASSERT_OK(elements(L"Item", 1)(L"Delete").Result());
  EXPECT_EQ(elements(L"Count").Integer(), 2);

  const Late kit = Clients()(L"Add", definition, kAddIn);
  ASSERT_OK(kit.Result());
  EXPECT_EQ(Elements(kit)(L"Count").Integer(), 2);
  // Only what was left in the definition when Add ran is grouped.
  EXPECT_FALSE(first_(L"IsOwnedByFeature").Flag());
  EXPECT_TRUE(third(L"IsOwnedByFeature").Flag());
}

// A consumed object that the client puts in its collection after the definition took it is
// refused when the feature would be made, and the definition can still be used.
TEST_F(ClientFeaturesTest, AddRefusesConsumedObjectsThatStandForNoNode) {
  const Late consumed = Collection({});
  // The run is first_ alone, given as both ends, and the collection is still empty at this point,
  // so nothing is refused yet.
  const Late definition = Clients()(L"CreateDefinition", L"Kit", first_, first_, consumed);
  ASSERT_OK(definition.Result());
  ASSERT_OK(consumed(L"Add", Point2(1, 2)).Result());

  EXPECT_HR(Clients()(L"Add", definition, kAddIn).Result(), E_INVALIDARG);
  // The refused call leaves nothing behind: no feature is listed and the extrusion has no owner.
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  EXPECT_FALSE(first_(L"IsOwnedByFeature").Flag());

  // The client corrects its own collection, and the definition, which is not made anew, then sees
  // the sketch in place of the point.
  ASSERT_OK(consumed(L"Clear").Result());
  ASSERT_OK(consumed(L"Add", sketch_).Result());
  const Late kit = Clients()(L"Add", definition, kAddIn);
  ASSERT_OK(kit.Result());
  EXPECT_EQ(kit(L"Definition")(L"ConsumedObjects")(L"Count").Integer(), 1);
}

// What a client feature, its definition and its graphics refuse says which argument and why.
TEST_F(ClientFeaturesTest, RefusalsSayWhatIsWrong) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  const Late graphics = kit(L"Definition")(L"ClientGraphicsCollection");
  // The one graphics item that the rows below rely on, for the id in use and for the range of 1 to
  // 1.
  const Late outline = graphics(L"Add", L"outline", LONG{kClientFeatureVisible});
  ASSERT_OK(outline.Result());
  const CComVariant missing = CComVariant::Missing();
  const Late consumed = Collection({});
  // Start and end are passed as missing, so the definition has no run and the consumed point alone
  // is what Add can refuse.
  const Late definition = Clients()(L"CreateDefinition", L"Kit", missing, missing, consumed);
  ASSERT_OK(definition.Result());
  ASSERT_OK(consumed(L"Add", Point2(1, 2)).Result());
  // Each call sits in a closure, so it runs when the row is checked and not when the table is
  // built. Refused calls must change nothing: the range of 1 to 1 in the third row holds only if
  // the two refused additions before it left no item.
  const RefusalCase cases[] = {
      {"a graphics item of no id", [&] { return graphics(L"Add", L""); }, E_INVALIDARG,
       L"ClientGraphicsCollection.Add failed: id is empty"},
      {"a graphics item of an id in use", [&] { return graphics(L"Add", L"outline"); },
       E_INVALIDARG, L"ClientGraphicsCollection.Add failed: id is the id of another graphics item"},
      {"a graphics item past the last", [&] { return graphics(L"Item", 2); }, E_INVALIDARG,
       L"ClientGraphicsCollection.Item failed: index is out of its range (1 to 1)"},
      {"a graphics item of no such id", [&] { return graphics(L"Item", L"fill"); }, E_INVALIDARG,
       L"ClientGraphicsCollection.Item failed: index names no graphics item"},
      {"a node of an item that has none", [&] { return outline(L"Item", 1); }, E_INVALIDARG,
       L"ClientGraphics.Item failed: index is out of its range (the list is empty)"},
      {"consumed objects that are nothing",
       [&] {
         // A null object passed on purpose is refused, while other tests leave the argument out
         // altogether and succeed.
         return Clients()(L"CreateDefinition", L"Kit", missing, missing,
                          static_cast<IDispatch*>(nullptr));
       },
       E_INVALIDARG, L"ClientFeatures.CreateDefinition failed: consumedObjects is not given"},
      {"a consumed object that is no node", [&] { return Clients()(L"Add", definition, kAddIn); },
       E_INVALIDARG, L"ClientFeatures.Add failed: an argument is of the wrong kind (its item 1)"},
      {"no appearance", [&] { return kit.Assign(L"Appearance", static_cast<IDispatch*>(nullptr)); },
       E_FAIL, L"ClientFeature.Appearance failed: Appearance is not given"},
      {"an appearance of its own without one",
       [&] { return kit.Assign(L"AppearanceSourceType", LONG{kOwnAppearance}); }, E_INVALIDARG,
       L"ClientFeature.AppearanceSourceType failed: AppearanceSourceType is an unknown code (a "
       L"group takes its bodies' or the part's)"},
  };
  ExpectRefusals(cases);
}

// A kit that another owns leaves only with its owner, and nothing of it changes meanwhile.
TEST_F(ClientFeaturesTest, OwnedKitRefusesDeletionAndKeepsItsElements) {
  const Late inner = AddKit();
  ASSERT_OK(inner.Result());
  // A client feature can itself be the node that another one groups.
  const Late outer = Clients()(L"Add", Clients()(L"CreateDefinition", L"Box", inner), L"id-2");
  ASSERT_OK(outer.Result());
  EXPECT_TRUE(IsSameObject(inner(L"OwningFeature").Object(), outer.Object()));

  // The refusal has to come before any element is let go, so the inner kit still has its two
  // members and both features remain.
  EXPECT_HR(inner(L"ApplyThreeFlagOperation", false, false, false).Result(), E_FAIL);
  EXPECT_EQ(Elements(inner)(L"Count").Integer(), 2);
  EXPECT_EQ(Clients()(L"Count").Integer(), 2);

  ASSERT_OK(outer(L"ApplyThreeFlagOperation", false, false, false).Result());
  // Deletion goes down through both levels: the outer feature, the kit it owns and the two
  // extrusions of that kit.
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 0);
}

TEST_F(ClientFeaturesTest, AppearanceIsWhatTheMembersAgreeOn) {
  const Late kit = AddKit();
  const Late red = Late(part_.Script())(L"GetAppearance", L"Red");
  // Setting the appearance of the kit writes it to the members, so an extrusion reads it back as
  // its own.
  ASSERT_OK(kit.Put(L"Appearance", red));
  EXPECT_EQ(kit(L"Appearance")(L"Name").Text(), L"Red");
  EXPECT_EQ(kit(L"AppearanceSourceType").Integer(), kOwnAppearance);
  EXPECT_EQ(first_(L"Appearance")(L"Name").Text(), L"Red");

  // Now one member has its own appearance and the other takes that of the part. With no common
  // answer, the read on the kit fails.
  ASSERT_OK(second_.Put(L"AppearanceSourceType", LONG{kAppearanceFromPart}));
  EXPECT_HR(kit(L"Appearance").Result(), E_FAIL);
  // Setting the source on the kit passes it to its members, which then agree again.
  ASSERT_OK(kit.Put(L"AppearanceSourceType", LONG{kAppearanceFromPart}));
  EXPECT_EQ(kit(L"AppearanceSourceType").Integer(), kAppearanceFromPart);
  // A code alone cannot give the kit an appearance of its own, for it does not say which one; an
  // appearance has to be assigned instead.
  EXPECT_HR(kit.Put(L"AppearanceSourceType", LONG{kOwnAppearance}), E_INVALIDARG);
}

TEST_F(ClientFeaturesTest, ThroughAnOccurrenceKitAndElementsAreProxies) {
  const Late kit = AddKit();
  const TestDocument assembly = NewAssembly();
  // Placed 10 along x, so that coordinates seen through the occurrence differ from those in the
  // part.
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(kit.Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kClientFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), kit.Object()));
  // Going through the proxy of the kit gives proxies of its elements too, each of which leads back
  // to its native element and from there to the extrusion.
  const Late element = Elements(seen)(L"Item", 1);
  EXPECT_EQ(element(L"Type").Integer(), kClientFeatureElementProxyObject);
  EXPECT_EQ(element(L"NativeObject")(L"Type").Integer(), kClientFeatureElementObject);
  EXPECT_TRUE(IsSameObject(element(L"NativeObject")(L"Object").Object(), first_.Object()));
  // The box is given in the space of the assembly: the same corner, moved by the 10 of the
  // placement.
  EXPECT_EQ(seen(L"RangeBox")(L"MinPoint")(L"X").Number(),
            kit(L"RangeBox")(L"MinPoint")(L"X").Number() + 10);
}

TEST_F(ClientFeaturesTest, NameSuppressionAndDimensionsAreTheGroups) {
  const Late kit = AddKit();
  // The default name is the type name followed by a number.
  EXPECT_EQ(kit(L"Name").Text(), L"Kit1");
  ASSERT_OK(kit.Put(L"Name", L"Fixture"));
  // The collection finds the feature by its new name at once.
  EXPECT_TRUE(IsSameObject(Clients()(L"Item", L"Fixture").Object(), kit.Object()));
  EXPECT_EQ(kit(L"HealthStatus").Integer(), first_(L"HealthStatus").Integer());
  EXPECT_FALSE(kit(L"Adaptive").Flag());
  // The property can be read, and is false, but writing it is not supported.
  EXPECT_HR(kit.Put(L"Adaptive", true), E_NOTIMPL);

  // The group is suppressed as one step, so one undo brings it back.
  ASSERT_OK(kit.Put(L"Suppressed", true));
  EXPECT_TRUE(kit(L"Suppressed").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(kit(L"Suppressed").Flag());

  // Dimensions and parameters are gathered from the members, with none added by the group.
  EXPECT_EQ(kit(L"FeatureDimensions")(L"Count").Integer(),
            first_(L"FeatureDimensions")(L"Count").Integer() +
                second_(L"FeatureDimensions")(L"Count").Integer());
  EXPECT_EQ(kit(L"Parameters")(L"Count").Integer(),
            first_(L"Parameters")(L"Count").Integer() + second_(L"Parameters")(L"Count").Integer());
}

// The feature of an annotation has no graphics of its own: it is shown or hidden as a whole, by the
// one flag that the document's occurrence-pattern service sets and its design view reads.
TEST_F(ClientFeaturesTest, AnnotationFeatureIsShownOnlyWhenVisible) {
  const Late definition = Clients()(L"CreateDefinition", L"Note", first_);
  // It is the client id that makes this an annotation; the type name Note plays no part in it.
  const Late note = Clients()(L"Add", definition, RDxClientFeature::GetAnnotationID().c_str());
  ASSERT_OK(note.Result());
  const TestDocument assembly = NewAssembly();
  const Late seen(ProxyOf<IDispatch>(note.Object(), assembly.Place(part_, 10, 0, 0)));
  // Set through the proxy in the assembly, yet read back from the native feature, and undone in
  // the part.
  ASSERT_OK(seen.Put(L"Visibility", LONG{kClientFeatureHidden}));
  EXPECT_EQ(note(L"Visibility").Integer(), kClientFeatureHidden);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(note(L"Visibility").Integer(), kClientFeatureVisible);
  ASSERT_OK(note.Put(L"Visibility", LONG{kClientFeatureMixed}));
  // A single flag cannot hold a mixed state, so that value is stored as hidden.
  EXPECT_EQ(note(L"Visibility").Integer(), kClientFeatureHidden);
  ASSERT_OK(note.Put(L"Visibility", LONG{kClientFeatureVisible}));
  EXPECT_EQ(note(L"Visibility").Integer(), kClientFeatureVisible);
  ASSERT_OK(part_->Undo());
  // The undo takes back only the last change, to visible. The feature is left hidden, which the
  // design view checks below start from.
  EXPECT_EQ(note(L"Visibility").Integer(), kClientFeatureHidden);

  auto* node = NodeOf<RDxClientFeature>(note.Object());
  const auto* views = KxGetStaticInterface<IFxPartDesignViewUtil>();
  ASSERT_TRUE(node && views);
  // Starts as true, so that the false expected below has to come from the call.
  bool shown = true;
  ASSERT_OK(views->IsNodeShown(part_.Root(), {}, *node, L"", shown));
  EXPECT_FALSE(shown);
  // An unknown view name is an error and does not fall back to another view.
  EXPECT_HR(views->IsNodeShown(part_.Root(), {}, *node, L"Ducts", shown), E_FAIL);
  // A view that hides it, and the master by its name.
  ASSERT_OK(KxSeedDesignView(part_.Root(), L"Bare", {node->GetNodeId()}));
  // With the flag on, the view Bare can answer false only because it hides the node itself, while
  // the master shows it.
  ASSERT_OK(note.Put(L"Visibility", LONG{kClientFeatureVisible}));
  ASSERT_OK(views->IsNodeShown(part_.Root(), {}, *node, L"Master", shown));
  EXPECT_TRUE(shown);
  ASSERT_OK(views->IsNodeShown(part_.Root(), {}, *node, L"Bare", shown));
  EXPECT_FALSE(shown);
  // Back to hidden, so that the last check can tell a refused call from one that showed the node.
  ASSERT_OK(part_->Undo());

  // Another part's service leaves the node alone.
  const TestDocument other = NewPart();
  auto& patterns = other.Service(&_IKxTarvelonDocumentSupport::GetOccurrencePatternService);
  // The path leads to a node of the first part, which the service of another document refuses to
  // change.
  EXPECT_HR(patterns.SetObjectVisible(FBxPathedObject(RDxFBxObject(node), {}), true), E_INVALIDARG);
  EXPECT_FALSE(node->IsSceneVisible());
}

// A group shows no inputs of its own in the browser, and its definition and elements stand for
// nothing in the model.
TEST_F(ClientFeaturesTest, AGroupHasNoBrowserInputs) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  EXPECT_HR(kit(L"HasBrowserChildren").Result(), S_OK);
  EXPECT_FALSE(kit(L"HasBrowserChildren").Flag());
  // There is no list of inputs to show, so the flag cannot be switched on either.
  EXPECT_HR(kit(L"SetChildrenFlag", true).Result(), E_FAIL);

  const Late definition = kit(L"Definition");
  for (const Late& object : {definition, definition(L"ClientFeatureElements")}) {
    // CComQIPtr asks the object for the interface and is null where it lacks it, so this checks
    // that the interface is there before the call, which must succeed.
    const CComQIPtr<_IKxObjectSupport> support(object.Object());
    ASSERT_TRUE(support);
    KxObjectHandle handle;
    EXPECT_OK(support->GetObject(&handle));
  }
}

TEST_F(ClientFeaturesTest, ConsumedObjectsStandAboveTheRun) {
  const Late later = AddExtrusion(L"3 cm");
  const Late definition = Clients()(L"CreateDefinition", L"Kit", first_);
  // The later extrusion stands below first_, where the run begins, so it cannot be consumed by it.
  // The sketch stands above and is taken.
  EXPECT_HR(definition.Put(L"ConsumedObjects", Collection({later})), E_INVALIDARG);
  EXPECT_HR(definition(L"ConsumedObjects").Result(), S_OK);
  ASSERT_OK(definition.Put(L"ConsumedObjects", Collection({sketch_})));

  const Late kit = Clients()(L"Add", definition, kAddIn);
  const Late live = kit(L"Definition");
  // On the definition of the feature already made, the same extrusion is accepted beside the
  // sketch. The change is one undo step, which takes the count from 2 back to 1.
  ASSERT_OK(live.Put(L"ConsumedObjects", Collection({sketch_, later})));
  EXPECT_EQ(live(L"ConsumedObjects")(L"Count").Integer(), 2);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"ConsumedObjects")(L"Count").Integer(), 1);
}

// A feature that a client feature groups goes only with it, and says so.
TEST_F(ClientFeaturesTest, AGroupedFeatureIsNotDeletedAlone) {
  ASSERT_OK(AddKit().Result());
  ExpectRefusals({
      {"a grouped extrusion deleted",
       [&] { return first_(L"ApplyThreeFlagOperation", false, false, false); }, E_FAIL,
       L"ExtrudeFeature.ApplyThreeFlagOperation failed: a client feature groups the feature, "
       L"which goes only with it"},
  });
  // The refusal leaves both extrusions in place.
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 2);
}

}  // namespace
