/*
 * Drives boundary patches by calling their objects by name and comparing the answers with the
 * codes, counts and object identities expected. The fixture turns sketch lines, a profile, a path
 * or the edges of a block into the loop of a client's definition, and `Add` on the patch
 * collection makes a feature of that definition. The tests then follow two kinds of loop: those of
 * a definition in memory, which store what they are told, and live ones read back from a feature,
 * whose edits change the part and can be undone. Refused calls are checked together with the state
 * they must leave behind.
 */
#include "dsgmodel/features/surfaces/boundary_patch.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/boundary_patch.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

// The part of FeatureTest, with the boundary patches and the means to describe one.
class BoundaryPatchTest : public FeatureTest {
 protected:
  Late Patches() const { return features_(L"BoundaryPatchFeatures"); }
  // The index counts from 1, as `Item` does, so the four sides of the rectangle are `Line(1)` to
  // `Line(4)`.
  Late Line(LONG index) const { return sketch_(L"SketchLines")(L"Item", index); }

  // Builds a general collection of the host, keeping the order of `items`. A failed `Add` is
  // reported without stopping, because a fatal assertion cannot be used in a function that returns
  // a value.
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  // Each call makes a new collection object over the same four line objects. Tests can therefore
  // hand in a boundary that is new as a collection while its members are ones the loop already
  // knew.
  Late Rectangle() const { return Collection({Line(1), Line(2), Line(3), Line(4)}); }

  // A client's definition whose one loop is `input`.
  Late DefinitionOf(const Late& input) const {
    // The definition lives in memory and makes no feature until a test passes it to `Add` of the
    // collection. A refused `input` is reported here, and the definition is still returned, then
    // without a loop.
    const Late definition = Patches()(L"CreateBoundaryPatchDefinition");
    EXPECT_OK(definition(L"GetLoops")(L"Add", input).Result());
    return definition;
  }

  // What the collection's enumerator hands out, in order.
  static std::vector<CComPtr<IDispatch>> Enumerate(const Late& collection) {
    std::vector<CComPtr<IDispatch>> items;
    // `_NewEnum` hands over its enumerator as a plain IUnknown inside a variant, so it has to be
    // queried for IEnumVARIANT before it can be walked.
    const auto enumerator = As<IEnumVARIANT>(collection(L"_NewEnum").Value().punkVal);
    EXPECT_TRUE(enumerator);
    CComVariant item;
    // One item is asked for at a time, and `Next` answers S_FALSE once nothing is left, which ends
    // the loop. A missing enumerator gives an empty vector after the expectation above has
    // reported it.
    while (enumerator && enumerator->Next(1, &item, nullptr) == S_OK) {
      // The pointer in the vector takes a reference of its own, so clearing the variant afterwards
      // drops just the variant's. Without the `Clear`, the following `Next` would overwrite a
      // reference that was never released.
      items.emplace_back(item.pdispVal);
      item.Clear();
    }
    return items;
  }

  // The outer loop of the top of a block.
  Late TopLoopOfBlock() const {
    const RDxBody* block = AddBlock(part_, 4, 2, 1);
    // Two ways of counting meet here: the faces of the body are indexed from 0, so [1] is the
    // second of them, while `Item` on the next line counts from 1.
    const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
    return top(L"EdgeLoops")(L"Item", 1);
  }
};

TEST_F(BoundaryPatchTest, ClientDefinitionStartsEmptyAndKeepsItsParts) {
  const Late definition = Patches()(L"CreateBoundaryPatchDefinition");
  EXPECT_EQ(definition(L"Type").Integer(), kBoundaryPatchDefinitionObject);
  const Late loops = definition(L"GetLoops");
  // Asking twice must give one object, so that a loop added through one reference is seen through
  // the other.
  EXPECT_TRUE(IsSameObject(loops.Object(), definition(L"GetLoops").Object()));
  EXPECT_EQ(loops(L"Type").Integer(), kBoundaryPatchLoopsObject);
  EXPECT_EQ(loops(L"Count").Integer(), 0);
  // In a client's definition a position outside the list is a bad argument, below the range as
  // well as above it. The loops of a feature answer E_FAIL for a position past their end instead.
  EXPECT_HR(loops(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_HR(loops(L"Item", 0).Result(), E_INVALIDARG);

  EXPECT_EQ(definition(L"GetGuideRails")(L"Count").Integer(), 0);
  const Late rails = Collection({Line(1)});
  ASSERT_OK(definition(L"SetGuideRails", rails).Result());
  // The collection is kept as the very object that was passed in, not as a copy of its members. A
  // null is refused, so guide rails are not cleared that way.
  EXPECT_TRUE(IsSameObject(definition(L"GetGuideRails").Object(), rails.Object()));
  EXPECT_HR(definition(L"SetGuideRails", static_cast<IDispatch*>(nullptr)).Result(), E_INVALIDARG);

  // An open chain is no boundary.
  EXPECT_HR(loops(L"Add", Collection({Line(1), Line(2)})).Result(), E_INVALIDARG);
  // The refused chain must not leave a half-made loop behind. The two additions that follow show
  // that a profile and a closed set of lines are both taken, which makes the count 2.
  EXPECT_EQ(loops(L"Count").Integer(), 0);
  ASSERT_OK(loops(L"Add", profile_).Result());
  ASSERT_OK(loops(L"Add", Rectangle()).Result());
  const auto enumerated = Enumerate(loops);
  ASSERT_EQ(enumerated.size(), 2u);
  EXPECT_TRUE(IsSameObject(enumerated[0], loops(L"Item", 1).Object()));
}

TEST_F(BoundaryPatchTest, ClientLoopKeepsConditionsAndWeightsOfItsMembers) {
  // Members nobody has touched answer with defaults, contact and a weight of "0.5", so a client
  // needs to set just the members that differ.
  const Late loop = DefinitionOf(Rectangle())(L"GetLoops")(L"Item", 1);
  EXPECT_EQ(loop(L"Type").Integer(), kBoundaryPatchLoopObject);
  EXPECT_EQ(loop(L"GetCondition", Line(1)).Integer(), kContactCondition);
  // A client's loop hands a weight back in the form it was given, here as text. A live loop
  // returns a parameter instead, whose `Value` has to be read.
  EXPECT_EQ(loop(L"GetWeight", Line(1)).Text(), L"0.5");

  ASSERT_OK(loop(L"SetCondition", Line(2), LONG{kSmoothCondition}).Result());
  ASSERT_OK(loop(L"SetWeight", Line(2), L"0.8").Result());
  // 0x1234 is none of the condition codes used here, yet the client's loop stores it and gives it
  // back unchanged. Codes are judged by a live loop, which refuses this same number.
  ASSERT_OK(loop(L"SetCondition", Line(3), LONG{0x1234}).Result());
  EXPECT_EQ(loop(L"GetCondition", Line(2)).Integer(), kSmoothCondition);
  EXPECT_EQ(loop(L"GetWeight", Line(2)).Text(), L"0.8");
  EXPECT_EQ(loop(L"GetCondition", Line(3)).Integer(), 0x1234);

  // The axis is no member of the loop.
  EXPECT_HR(loop(L"GetCondition", axis_).Result(), E_INVALIDARG);
  EXPECT_HR(loop(L"SetCondition", axis_, LONG{kContactCondition}).Result(), E_INVALIDARG);
  EXPECT_HR(loop(L"GetWeight", axis_).Result(), E_INVALIDARG);
  EXPECT_HR(loop(L"SetWeight", axis_, 1.0).Result(), E_INVALIDARG);

  // A new boundary starts afresh.
  ASSERT_OK(loop(L"SetBoundary", Rectangle()).Result());
  // `Line(2)` belongs to the new boundary too, but its smooth condition and its "0.8" are gone.
  // Settings are therefore dropped with the old boundary and not carried over for members that
  // appear in both.
  EXPECT_EQ(loop(L"GetCondition", Line(2)).Integer(), kContactCondition);
  EXPECT_EQ(loop(L"GetWeight", Line(2)).Text(), L"0.5");
}

TEST_F(BoundaryPatchTest, ClientLoopKnowsAMemberByItsIdentity) {
  const Late edgeLoop = TopLoopOfBlock();
  const Late loop = DefinitionOf(edgeLoop)(L"GetLoops")(L"Item", 1);
  ASSERT_OK(loop.Result());
  {
    // The inner scope releases this reference to the edge before the edge is asked for again. If
    // the loop did not hold its member, the second request could yield a new object and the
    // settings stored for the first would not be found.
    const Late edge = edgeLoop(L"Edges")(L"Item", 1);
    ASSERT_OK(loop(L"SetCondition", edge, LONG{kTangentCondition}).Result());
    ASSERT_OK(loop(L"SetWeight", edge, 2.0).Result());
  }
  // The loop holds the member, so it is the same object when it is asked for again.
  const Late edge = edgeLoop(L"Edges")(L"Item", 1);
  EXPECT_EQ(loop(L"GetCondition", edge).Integer(), kTangentCondition);
  EXPECT_EQ(loop(L"GetWeight", edge).Number(), 2.0);
  // The next edge of the same loop still has the default, which shows that the tangent condition
  // went to one edge and not to the loop as a whole.
  EXPECT_EQ(loop(L"GetCondition", edgeLoop(L"Edges")(L"Item", 2)).Integer(), kContactCondition);
}

TEST_F(BoundaryPatchTest, DeletedClientLoopAnswersOnlyItsApplication) {
  const Late loops = DefinitionOf(Rectangle())(L"GetLoops");
  // A second loop is needed to see the list close up: after the first is deleted, the profile's
  // loop moves from position 2 to position 1.
  ASSERT_OK(loops(L"Add", profile_).Result());
  const Late loop = loops(L"Item", 1);
  ASSERT_OK(loop(L"Delete").Result());
  EXPECT_EQ(loops(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(loops(L"Item", 1)(L"GetBoundary").Object(), profile_.Object()));
  // The client still holds the deleted loop, so the object exists and can name its application.
  // The calls that need the loop itself fail with E_FAIL, a second `Delete` included.
  EXPECT_OK(loop(L"Application").Result());
  EXPECT_HR(loop(L"Type").Result(), E_FAIL);
  EXPECT_HR(loop(L"GetBoundary").Result(), E_FAIL);
  EXPECT_HR(loop(L"GetCondition", Line(1)).Result(), E_FAIL);
  EXPECT_HR(loop(L"Delete").Result(), E_FAIL);
}

TEST_F(BoundaryPatchTest, PatchOfAProfileHasOneLoop) {
  const Late patch = Patches()(L"Add", DefinitionOf(profile_));
  ASSERT_OK(patch.Result());
  EXPECT_EQ(patch(L"Type").Integer(), kBoundaryPatchFeatureObject);
  EXPECT_EQ(Patches()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Patches()(L"Item", 1).Object(), patch.Object()));
  const Late definition = patch(L"GetDefinition");
  EXPECT_TRUE(IsSameObject(patch(L"GetDefinition").Object(), definition.Object()));

  const Late loops = definition(L"GetLoops");
  EXPECT_EQ(loops(L"Count").Integer(), 1);
  const Late loop = loops(L"Item", 1);
  // A loop made from a planar profile gives back that profile itself. Loops made of curves, or of
  // a 3D profile, answer with a collection of their members.
  EXPECT_TRUE(IsSameObject(loop(L"GetBoundary").Object(), profile_.Object()));
  EXPECT_TRUE(IsSameObject(loops(L"Item", 1).Object(), loop.Object()));
  EXPECT_HR(loops(L"Item", 2).Result(), E_FAIL);
  // The profile counts as one whole here, so none of its lines is a member that could carry a
  // condition, even though `Line(1)` is a line of the sketch.
  EXPECT_HR(loop(L"GetCondition", Line(1)).Result(), E_INVALIDARG);
  // The last loop of a feature cannot be deleted, since the patch would be left without a
  // boundary.
  EXPECT_HR(loop(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(definition(L"GetGuideRails")(L"Count").Integer(), 0);

  // After this call the patch is gone from its collection and its loops fail. The first undo
  // brings it back, and the loop object held since before then works again as the same object.
  ASSERT_OK(patch(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Patches()(L"Count").Integer(), 0);
  EXPECT_HR(loops(L"Item", 1).Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(loops(L"Item", 1).Object(), loop.Object()));

  // The second undo takes back the `Add` itself. The feature no longer exists, so even `Count`
  // fails where an existing patch would answer with a number.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Patches()(L"Count").Integer(), 0);
  EXPECT_HR(loops(L"Count").Result(), E_FAIL);
}

// A 3D profile bounds a patch by its curves, each a member with its own condition; the patch is
// stored and shapes nothing.
TEST_F(BoundaryPatchTest, ProfileOfA3DSketchBoundsByItsCurves) {
  const Late host(host_.p);
  // The collection of a new 3D sketch is used, and each line starts at the end point object of the
  // line before it. Sharing the points, rather than repeating coordinates, is what joins the three
  // lines into a closed triangle.
  const Late lines = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D");
  const Late first =
      lines(L"AddByTwoPoints", host(L"Point", 0.0, 0.0, 0.0), host(L"Point", 4.0, 0.0, 1.0), false);
  const Late second =
      lines(L"AddByTwoPoints", first(L"EndSketchPoint"), host(L"Point", 0.0, 4.0, 2.0), false);
  const Late third =
      lines(L"AddByTwoPoints", second(L"EndSketchPoint"), first(L"StartSketchPoint"), false);
  const Late profile = first(L"Parent")(L"Profiles3D")(L"AddFromSketch");
  ASSERT_OK(profile.Result());

  const Late definition = DefinitionOf(profile);
  const Late clientLoop = definition(L"GetLoops")(L"Item", 1);
  ASSERT_OK(clientLoop.Result());
  ASSERT_OK(clientLoop(L"SetCondition", second, LONG{kTangentCondition}).Result());
  // A line of the planar sketch is no member of the 3D profile, so it is refused like any foreign
  // object.
  EXPECT_HR(clientLoop(L"GetCondition", Line(1)).Result(), E_INVALIDARG);
  const Late patch = Patches()(L"Add", definition);
  ASSERT_OK(patch.Result());
  const Late loop = patch(L"GetDefinition")(L"GetLoops")(L"Item", 1);
  EXPECT_EQ(loop(L"GetCondition", first).Integer(), kContactCondition);
  EXPECT_EQ(loop(L"GetCondition", second).Integer(), kTangentCondition);
  const Late boundary = loop(L"GetBoundary");
  ASSERT_EQ(boundary(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(boundary(L"Item", 3).Object(), third.Object()));

  // A live loop takes a 3D profile as well.
  ASSERT_OK(loop(L"SetBoundary", profile).Result());
  EXPECT_EQ(loop(L"GetBoundary")(L"Count").Integer(), 3);
  EXPECT_EQ(loop(L"GetCondition", third).Integer(), kContactCondition);
}

TEST_F(BoundaryPatchTest, WireSetCountsItsProfileOnly) {
  const Late patch = Patches()(L"Add", DefinitionOf(profile_));
  const Late loops = patch(L"GetDefinition")(L"GetLoops");
  RDxWireSet* wire = FeatureBehind(patch)->GetState(RDxBoundaryPatch::kWireSet);
  ASSERT_TRUE(wire);
  // The axis is a second dependency of the wire set but no profile, so the count must stay 1.
  // Counting the dependencies would give 2.
  part_.Edit([&] { wire->AddDependency(NodeOf<RDxNode>(axis_.Object())); });
  EXPECT_EQ(loops(L"Count").Integer(), 1);

  // One whose wire set leads to no profile has no loop to count.
  const Late bare = Patches()(L"Item", 1);
  part_.Edit([&] {
    // The new wire set replaces the one that led to the profile, and is then given the axis as its
    // sole dependency. The loops must now fail, where an answer of 0 would pass for a valid empty
    // list.
    FeatureBehind(bare)->SetState(RDxBoundaryPatch::kWireSet,
                                  part_.Fragment().CreateHelper<RDxWireSet>(nullptr));
    FeatureBehind(bare)
        ->GetState(RDxBoundaryPatch::kWireSet)
        ->AddDependency(NodeOf<RDxNode>(axis_.Object()));
  });
  EXPECT_HR(loops(L"Count").Result(), E_FAIL);
  EXPECT_HR(loops(L"Item", 1).Result(), E_FAIL);
}

TEST_F(BoundaryPatchTest, PatchOfCurvesReadsAndEditsItsMembers) {
  const Late definition = DefinitionOf(Rectangle());
  const Late clientLoop = definition(L"GetLoops")(L"Item", 1);
  // One member gets settings of its own while the other three keep the defaults, so the feature
  // shows whether both are carried over and matched to the right curve.
  ASSERT_OK(clientLoop(L"SetCondition", Line(2), LONG{kSmoothCondition}).Result());
  ASSERT_OK(clientLoop(L"SetWeight", Line(2), L"0.8").Result());
  ASSERT_OK(definition(L"SetGuideRails", Collection({axis_})).Result());
  const Late patch = Patches()(L"Add", definition);
  ASSERT_OK(patch.Result());

  const Late loops = patch(L"GetDefinition")(L"GetLoops");
  ASSERT_EQ(loops(L"Count").Integer(), 1);
  const Late loop = loops(L"Item", 1);
  const Late boundary = loop(L"GetBoundary");
  ASSERT_EQ(boundary(L"Count").Integer(), 4);
  EXPECT_TRUE(IsSameObject(boundary(L"Item", 2).Object(), Line(2).Object()));
  EXPECT_EQ(loop(L"GetCondition", Line(1)).Integer(), kContactCondition);
  EXPECT_EQ(loop(L"GetCondition", Line(2)).Integer(), kSmoothCondition);
  // The text "0.8" has become a parameter in the feature, hence the extra `Value` and the
  // comparison within a tolerance.
  EXPECT_NEAR(loop(L"GetWeight", Line(2))(L"Value").Number(), 0.8, 1e-12);
  EXPECT_TRUE(
      IsSameObject(patch(L"GetDefinition")(L"GetGuideRails")(L"Item", 1).Object(), axis_.Object()));
  // Each weight is a parameter of the feature.
  EXPECT_EQ(patch(L"Parameters")(L"Count").Integer(), 4);

  // A live loop takes only the three codes, and its edits are undone.
  EXPECT_HR(loop(L"SetCondition", Line(1), LONG{0x1234}).Result(), E_INVALIDARG);
  ASSERT_OK(loop(L"SetCondition", Line(1), LONG{kTangentCondition}).Result());
  ASSERT_OK(loop(L"SetWeight", Line(1), L"0.25").Result());
  EXPECT_EQ(loop(L"GetCondition", Line(1)).Integer(), kTangentCondition);
  EXPECT_NEAR(loop(L"GetWeight", Line(1))(L"Value").Number(), 0.25, 1e-12);
  // The condition and the weight were set by two calls and are two undo steps. The first undo
  // takes back the weight of 0.25 and the second the tangent condition.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(loop(L"GetCondition", Line(1)).Integer(), kContactCondition);
  EXPECT_NEAR(loop(L"GetWeight", Line(1))(L"Value").Number(), 0.5, 1e-12);

  // Another patch from the same definition, and from the feature's.
  ASSERT_OK(Patches()(L"Add", definition).Result());
  ASSERT_OK(Patches()(L"Add", patch(L"GetDefinition")).Result());
  EXPECT_EQ(Patches()(L"Count").Integer(), 3);
  // The third patch was made from the definition of the first feature, not from the client's. Its
  // smooth `Line(2)` shows that a live definition passes on the conditions of its members as well.
  EXPECT_EQ(
      Patches()(L"Item", 3)(L"GetDefinition")(L"GetLoops")(L"Item", 1)(L"GetCondition", Line(2))
          .Integer(),
      kSmoothCondition);
}

TEST_F(BoundaryPatchTest, PathIsALoopOfTheCurvesItRunsOver) {
  // The path is started from one line and runs on over the lines connected to it. That is why
  // `Line(3)` is a member below although it was never named, and why the boundary counts four
  // curves.
  const Late path = features_(L"CreatePath", Line(1));
  const Late definition = DefinitionOf(path);
  const Late clientLoop = definition(L"GetLoops")(L"Item", 1);
  ASSERT_OK(clientLoop(L"SetCondition", Line(3), LONG{kTangentCondition}).Result());
  EXPECT_HR(clientLoop(L"SetCondition", axis_, LONG{kTangentCondition}).Result(), E_INVALIDARG);
  const Late patch = Patches()(L"Add", definition);
  ASSERT_OK(patch.Result());
  const Late loop = patch(L"GetDefinition")(L"GetLoops")(L"Item", 1);
  EXPECT_EQ(loop(L"GetBoundary")(L"Count").Integer(), 4);
  EXPECT_EQ(loop(L"GetCondition", Line(3)).Integer(), kTangentCondition);
}

TEST_F(BoundaryPatchTest, LoopsOfAFeatureAreAddedChangedAndDeleted) {
  const Late patch = Patches()(L"Add", DefinitionOf(profile_));
  const Late loops = patch(L"GetDefinition")(L"GetLoops");
  const Late added = loops(L"Add", Rectangle());
  ASSERT_OK(added.Result());
  EXPECT_EQ(loops(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(loops(L"Item", 2).Object(), added.Object()));
  // The enumerator has to agree with `Item`, so the loop at position 2 is found at index 1 of the
  // vector.
  const auto enumerated = Enumerate(loops);
  ASSERT_EQ(enumerated.size(), 2u);
  EXPECT_TRUE(IsSameObject(enumerated[1], added.Object()));
  EXPECT_EQ(added(L"GetBoundary")(L"Count").Integer(), 4);

  // The first loop stands for a profile still, and the loop object stays usable.
  const Late first = loops(L"Item", 1);
  ASSERT_OK(first(L"SetBoundary", Rectangle()).Result());
  EXPECT_EQ(first(L"GetBoundary")(L"Count").Integer(), 4);
  EXPECT_EQ(first(L"GetCondition", Line(1)).Integer(), kContactCondition);

  // A loop of members stays itself through a new boundary, and through its undo.
  ASSERT_OK(added(L"SetCondition", Line(1), LONG{kTangentCondition}).Result());
  // The same four lines are set again, which puts `Line(1)` back to contact. The undo then
  // restores the tangent condition, so the settings are undone along with the boundary they
  // belonged to.
  ASSERT_OK(added(L"SetBoundary", Rectangle()).Result());
  EXPECT_TRUE(IsSameObject(loops(L"Item", 2).Object(), added.Object()));
  EXPECT_EQ(added(L"GetCondition", Line(1)).Integer(), kContactCondition);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(loops(L"Item", 2).Object(), added.Object()));
  EXPECT_EQ(added(L"GetCondition", Line(1)).Integer(), kTangentCondition);
  // Both loops now consist of four curves, the first since its profile was replaced, and each
  // curve has a weight: 4 + 4 = 8 parameters.
  EXPECT_EQ(patch(L"Parameters")(L"Count").Integer(), 8);

  ASSERT_OK(added(L"Delete").Result());
  EXPECT_EQ(loops(L"Count").Integer(), 1);
  EXPECT_HR(added(L"GetBoundary").Result(), E_FAIL);
  // Deleting a loop worked while there were two. Now `first` is the last one and the same call is
  // refused.
  EXPECT_HR(first(L"Delete").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(loops(L"Count").Integer(), 2);
}

TEST_F(BoundaryPatchTest, EdgesOfAFeatureWaitForTheMarker) {
  const Late edgeLoop = TopLoopOfBlock();
  const Late patch = Patches()(L"Add", DefinitionOf(edgeLoop));
  ASSERT_OK(patch.Result());
  const Late loops = patch(L"GetDefinition")(L"GetLoops");
  const Late boundary = loops(L"Item", 1)(L"GetBoundary");
  // Edges come back as an edge collection with a kind of its own, not as the general collection
  // used for sketch curves.
  EXPECT_EQ(boundary(L"Kind").Integer(), kPlainEdgeCollection);
  EXPECT_EQ(boundary(L"Count").Integer(), 4);

  // Edits with edges are refused while the feature comes before the end of the part.
  EXPECT_HR(loops(L"Add", edgeLoop).Result(), E_INVALIDARG);
  // The refusal covers more than new loops: changing the condition of an edge that is already in
  // the loop fails in the same way.
  EXPECT_HR(
      loops(L"Item", 1)(L"SetCondition", boundary(L"Item", 1), LONG{kTangentCondition}).Result(),
      E_INVALIDARG);
  // This call is what lets the edits through. The `Add` that was refused above is repeated
  // unchanged and now succeeds, bringing the count to 2.
  ASSERT_OK(patch(L"ApplyNodeFlagOperation", true).Result());
  ASSERT_OK(loops(L"Add", edgeLoop).Result());
  EXPECT_EQ(loops(L"Count").Integer(), 2);
}

TEST_F(BoundaryPatchTest, KindsAreListedOneAfterTheOther) {
  ASSERT_OK(Patches()(L"Add", DefinitionOf(profile_)).Result());
  ASSERT_OK(Patches()(L"Add", DefinitionOf(Rectangle())).Result());
  // The third patch is of another template and is made directly in the part, not through the
  // collection. It must be listed behind the two made from definitions.
  RDxFeature* spatial = part_.Create<RDxFeature>(RDxBoundaryPatch3d::kTemplate);
  const std::wstring name = spatial->GetName();

  const Late patches = Patches();
  EXPECT_EQ(patches(L"Type").Integer(), kBoundaryPatchFeaturesObject);
  EXPECT_EQ(patches(L"Count").Integer(), 3);
  EXPECT_EQ(FeatureBehind(patches(L"Item", 3)), spatial);
  const auto enumerated = Enumerate(patches);
  ASSERT_EQ(enumerated.size(), 3u);
  EXPECT_EQ(NodeOf<RDxFeature>(enumerated[2]), spatial);
  EXPECT_EQ(FeatureBehind(patches(L"Item", name.c_str())), spatial);
  // A number outside 1 to 3 is a bad argument, while a name that no patch has is a failed search
  // with E_FAIL.
  EXPECT_HR(patches(L"Item", 4).Result(), E_INVALIDARG);
  EXPECT_HR(patches(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(patches(L"Item", L"Nothing").Result(), E_FAIL);
  EXPECT_EQ(features_(L"Count").Integer(), 3);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(patches(L"Item", 1).Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kBoundaryPatchFeatureProxyObject);
}

}  // namespace

// A loop that stood for a deleted profile is deleted with it, and a deleted profile is no boundary.
TEST_F(BoundaryPatchTest, ADeletedProfileIsSaidToBeDeleted) {
  // Both patches have to be made while the profile still exists. The deletion then leaves one loop
  // that is gone itself, and another that is alive but is offered a deleted input.
  const Late ofProfile = Patches()(L"Add", DefinitionOf(profile_))(L"GetDefinition");
  const Late ofCurves = Patches()(L"Add", DefinitionOf(Rectangle()))(L"GetDefinition");
  const Late profileLoop = ofProfile(L"GetLoops")(L"Item", 1);
  const Late curvesLoop = ofCurves(L"GetLoops")(L"Item", 1);
  ASSERT_OK(profile_(L"Delete").Result());
  // The code and the text tell the two apart: E_FAIL says that the object called is deleted,
  // E_INVALIDARG that what was passed to it is.
  ExpectRefusals({
      {"a loop of the deleted profile", [&] { return profileLoop(L"SetBoundary", Rectangle()); },
       E_FAIL, L"BoundaryPatchLoop.SetBoundary failed: it is deleted"},
      {"a deleted profile as a boundary", [&] { return curvesLoop(L"SetBoundary", profile_); },
       E_INVALIDARG, L"BoundaryPatchLoop.SetBoundary failed: input is deleted"},
  });
}
