/*
 * Drives face deletions and face replacements by member name, as a script would, on a block whose
 * volume is 4 x 4 x 2 = 32. The tests check what the new feature reports, that the volume cannot
 * be read while such a feature stands, and that undo brings the part back. A replacement goes
 * through two stages: a definition in memory, which is only a set of inputs, and the feature's own
 * live definition, through which a set edits the feature. The undo counts rely on each accepted
 * edit being one step and on refused calls adding none.
 */
#include "dsgmodel/features/patterns/delete_face.h"
#include "dsgmodel/features/patterns/replace_face.h"
#include "features/face_features_test.h"
#include "features/feature_test.h"
#include "idl/collections.h"
#include "idl/features/patterns/delete_face.h"
#include "idl/features/patterns/replace_face.h"

namespace {

// A part with the 4 x 4 x 2 block, its top T and its side F.
class FaceEditsTest : public FaceFeatureTest {
 protected:
  Late DeleteFaces() const { return features_(L"DeleteFaceFeatures"); }
  Late ReplaceFaces() const { return features_(L"ReplaceFaceFeatures"); }
  // Taken by position, and Item counts from 1, so this is the third work plane of the part.
  Late XyPlane() const { return Part()(L"WorkPlanes")(L"Item", 3); }

  // T replaced by the XY plane.
  Late AddReplacement() const {
    // The existing faces come first and the new ones second. A work plane may stand among the new
    // ones, so that collection is a general one and not a face collection.
    const Late definition =
        ReplaceFaces()(L"CreateReplaceFaceDefinition", Faces({Top()}), Collection({XyPlane()}));
    return ReplaceFaces()(L"Add", definition);
  }
};

TEST_F(FaceEditsTest, AFaceDeletionListsWhatItTakesAway) {
  const Late deletion = DeleteFaces()(L"Add", Faces({Top()}), false);
  ASSERT_OK(deletion.Result());
  EXPECT_EQ(deletion(L"Type").Integer(), kDeleteFaceFeatureObject);
  EXPECT_EQ(DeleteFaces()(L"Type").Integer(), kDeleteFaceFeaturesObject);
  EXPECT_EQ(DeleteFaces()(L"Count").Integer(), 1);
  const Late deleted = deletion(L"DeletedFaces");
  EXPECT_EQ(deleted(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(deleted(L"Item", 1).Object(), Top().Object()));
  // The volume is refused rather than reported as the old 32, because the deletion is recorded but
  // the body does not show it.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // With whole shells: the one shell of the block, which a deletion takes as well.
  const Late shells = DeleteFaces()(L"Add", Faces({Side()}), true);
  ASSERT_OK(shells.Result());
  const Late shell = shells(L"DeletedFaces");
  EXPECT_EQ(shell(L"Type").Integer(), kFaceShellObject);
  // A block is one closed shell, so the shell of the side alone already has all 6 faces.
  EXPECT_EQ(shell(L"Faces")(L"Count").Integer(), 6);
  EXPECT_TRUE(IsSameObject(shell(L"SurfaceBody").Object(), Body().Object()));
  // The shell object itself can be given in place of a collection. The flag is false here, yet all
  // 6 faces are taken, since the shell stands for its faces.
  const Late byShell = DeleteFaces()(L"Add", shell, false);
  ASSERT_OK(byShell.Result());
  EXPECT_EQ(byShell(L"DeletedFaces")(L"Count").Integer(), 6);
  // The shells of several faces are listed by all their faces.
  const Late both = DeleteFaces()(L"Add", Faces({Side(), Top()}), true);
  // Side and top lie on the same shell, which is listed once for each of them: 2 x 6 = 12, with no
  // duplicates removed.
  EXPECT_EQ(both(L"DeletedFaces")(L"Count").Integer(), 12);

  // Four deletions were added above (by face, by side with shells, by shell object, by two faces
  // with shells), one undo step each.
  for (int edit = 0; edit < 4; ++edit) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(DeleteFaces()(L"Count").Integer(), 0);
  // This handle keeps the result of the call made before the undo, so it still reads S_OK. Asking
  // the feature again fails, because the feature is gone.
  EXPECT_HR(deleted.Result(), S_OK);
  EXPECT_HR(deletion(L"DeletedFaces").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

TEST_F(FaceEditsTest, AFaceDeletionTakesFacesAlone) {
  // An edge is refused both in an edge collection and in one built by Faces, so the items count as
  // well as the collection that holds them. The part itself, null and an empty collection are
  // refused with the same code.
  EXPECT_HR(DeleteFaces()(L"Add", Edges({TopSideEdge()}), false).Result(), E_INVALIDARG);
  EXPECT_HR(DeleteFaces()(L"Add", Faces({TopSideEdge()}), false).Result(), E_INVALIDARG);
  EXPECT_HR(DeleteFaces()(L"Add", Part(), false).Result(), E_INVALIDARG);
  EXPECT_HR(DeleteFaces()(L"Add", static_cast<IDispatch*>(nullptr), false).Result(), E_INVALIDARG);
  EXPECT_HR(DeleteFaces()(L"Add", Faces({}), false).Result(), E_INVALIDARG);
  EXPECT_EQ(DeleteFaces()(L"Count").Integer(), 0);
}

TEST_F(FaceEditsTest, AReplacementIsMadeFromADefinitionAndRedefined) {
  const Late existing = Faces({Top()});
  const Late added = Collection({XyPlane()});
  const Late definition = ReplaceFaces()(L"CreateReplaceFaceDefinition", existing, added);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kReplaceFaceDefinitionObject);
  // In memory there is no feature to lead to: the call succeeds and gives a null object, so a
  // client has to test the object and not the result.
  EXPECT_HR(definition(L"Parent").Result(), S_OK);
  EXPECT_FALSE(definition(L"Parent").Object());
  // It holds the very collections given, and copies those set.
  EXPECT_TRUE(IsSameObject(definition(L"ExistingFaces").Object(), existing.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"NewFaces").Object(), added.Object()));
  // The creator kept the caller's own collection, but a set stores a new one. From here on,
  // changes to the caller's collection no longer show in the definition.
  ASSERT_OK(definition.Put(L"NewFaces", added));
  EXPECT_FALSE(IsSameObject(definition(L"NewFaces").Object(), added.Object()));
  EXPECT_EQ(definition(L"NewFaces")(L"Count").Integer(), 1);
  EXPECT_HR(
      ReplaceFaces()(L"CreateReplaceFaceDefinition", existing, static_cast<IDispatch*>(nullptr))
          .Result(),
      E_INVALIDARG);

  const Late replacement = ReplaceFaces()(L"Add", definition);
  ASSERT_OK(replacement.Result());
  EXPECT_EQ(replacement(L"Type").Integer(), kReplaceFaceFeatureObject);
  EXPECT_EQ(ReplaceFaces()(L"Type").Integer(), kReplaceFaceFeaturesObject);
  EXPECT_EQ(ReplaceFaces()(L"Count").Integer(), 1);
  const Late live = replacement(L"Definition");
  // Asking twice gives the same object, so a client may keep the live definition and compare it by
  // identity.
  EXPECT_TRUE(IsSameObject(live.Object(), replacement(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), replacement.Object()));
  EXPECT_TRUE(IsSameObject(live(L"ExistingFaces")(L"Item", 1).Object(), Top().Object()));
  EXPECT_TRUE(IsSameObject(live(L"NewFaces")(L"Item", 1).Object(), XyPlane().Object()));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // The copy no longer follows the feature.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"Parent").Object());
  // A set on the live definition is an edit of the part and takes an undo step of its own. The
  // copy was made before it and so still names the top.
  ASSERT_OK(live.Put(L"ExistingFaces", Faces({Side()})));
  EXPECT_TRUE(IsSameObject(live(L"ExistingFaces")(L"Item", 1).Object(), Side().Object()));
  EXPECT_TRUE(IsSameObject(copy(L"ExistingFaces")(L"Item", 1).Object(), Top().Object()));

  // A definition given to the feature sends its faces, and the feature keeps its own.
  ASSERT_OK(replacement.Put(L"Definition", copy));
  // The values of the copy go into the feature, but the live definition is not swapped for the
  // copy, so handles taken earlier remain valid.
  EXPECT_TRUE(IsSameObject(replacement(L"Definition").Object(), live.Object()));
  EXPECT_TRUE(IsSameObject(live(L"ExistingFaces")(L"Item", 1).Object(), Top().Object()));

  // The steps come back in reverse order. The first undo takes back the definition given to the
  // feature, so the side returns; the second takes back the set of the side; the third removes the
  // replacement.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(live(L"ExistingFaces")(L"Item", 1).Object(), Side().Object()));
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(ReplaceFaces()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

TEST_F(FaceEditsTest, AReplacementTakesFacesOfThePartAlone) {
  // The creator does not look into the collections. A part among the new faces, or no existing
  // faces at all, is found out only by Add.
  const Late planesAsExisting =
      ReplaceFaces()(L"CreateReplaceFaceDefinition", Faces({Top()}), Collection({Part()}));
  EXPECT_HR(ReplaceFaces()(L"Add", planesAsExisting).Result(), E_INVALIDARG);
  const Late empty =
      ReplaceFaces()(L"CreateReplaceFaceDefinition", Faces({}), Collection({XyPlane()}));
  EXPECT_HR(ReplaceFaces()(L"Add", empty).Result(), E_INVALIDARG);
  EXPECT_EQ(ReplaceFaces()(L"Count").Integer(), 0);

  // A set that the creator refuses changes nothing.
  const Late replacement = AddReplacement();
  const Late live = replacement(L"Definition");
  // The live definition checks its input at once, unlike the creator, since what it takes goes
  // straight into the feature.
  EXPECT_HR(live.Put(L"NewFaces", Collection({Part()})), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(live(L"NewFaces")(L"Item", 1).Object(), XyPlane().Object()));

  // A collection that is not of the kind, as an early-bound client may pass one, is no copy: it is
  // refused, and what is held stays.
  const Late existing = Faces({Top()});
  const Late definition =
      ReplaceFaces()(L"CreateReplaceFaceDefinition", existing, Collection({XyPlane()}));
  // The smart pointer keeps the collection alive after the temporaries of this line are gone. The
  // cast below adds no reference and is valid only while this pointer lives.
  const CComQIPtr<ObjectCollection> other(Collection({Side()}).Object());
  auto* const notFaces = reinterpret_cast<FaceCollection*>(other.p);
  // Both kinds of definition are tried: the one in memory, which would store a copy, and the live
  // one, which would edit the feature.
  for (const Late& held : {definition, live}) {
    const CComQIPtr<ReplaceFaceDefinition> early(held.Object());
    ASSERT_TRUE(early);
    EXPECT_HR(early->put_ExistingFaces(notFaces), E_INVALIDARG);
  }
  EXPECT_TRUE(IsSameObject(definition(L"ExistingFaces").Object(), existing.Object()));
  EXPECT_TRUE(IsSameObject(live(L"ExistingFaces")(L"Item", 1).Object(), Top().Object()));
  // One undo removes the replacement, which shows that the refused sets above left no undo step
  // behind.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(ReplaceFaces()(L"Count").Integer(), 0);
}

TEST_F(FaceEditsTest, ThroughAnOccurrence) {
  const Late deletion = DeleteFaces()(L"Add", Faces({Top()}), false);
  const Late replacement = AddReplacement();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  // The proxy is the feature as seen through the occurrence. It has a type code of its own, leads
  // back to the feature by NativeObject, and answers for faces and definition as the feature does.
  const Late deletionProxy(ProxyOf<IDispatch>(deletion.Object(), occurrence));
  EXPECT_EQ(deletionProxy(L"Type").Integer(), kDeleteFaceFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(deletionProxy(L"NativeObject").Object(), deletion.Object()));
  EXPECT_EQ(deletionProxy(L"DeletedFaces")(L"Count").Integer(), 1);
  const Late replacementProxy(ProxyOf<IDispatch>(replacement.Object(), occurrence));
  EXPECT_EQ(replacementProxy(L"Type").Integer(), kReplaceFaceFeatureProxyObject);
  EXPECT_EQ(replacementProxy(L"Definition")(L"ExistingFaces")(L"Count").Integer(), 1);
}

TEST_F(FaceEditsTest, FacesThatAreGoneListNone) {
  const Late deletion = DeleteFaces()(L"Add", Faces({Top()}), false);
  ASSERT_OK(deletion.Result());
  // The new shape is a sphere of radius 1, which has no top face, so the reference held by the
  // deletion no longer finds one.
  part_.Edit([&] { block_->SetShape(MIxMakeSphere({}, 1)); });
  // Lost faces are no error: the call succeeds with a null object rather than an empty collection.
  EXPECT_HR(deletion(L"DeletedFaces").Result(), S_OK);
  EXPECT_FALSE(deletion(L"DeletedFaces").Object());
}

}  // namespace
