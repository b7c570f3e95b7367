/*
 * Checks how face drafts are made, read, edited, refused and undone through the automation
 * interface, on a block that the base fixture provides. A test makes a draft either by filling a
 * definition and passing it to Add, or directly through the collection's AddBy calls. It then
 * reads the draft back through its own properties, through its live definition and in places
 * through the internal node behind it. A live definition stays tied to its draft, so an edit
 * through it changes the part and takes an undo step, while a created or copied definition changes
 * nothing until it is passed on.
 */
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/placed/draft.h"
#include "dsgmodel/work/directions.h"
#include "features/face_features_test.h"
#include "idl/features/placed/draft.h"
#include "platform/atl/com_safe_array.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

// Parameters report their Value in radians, so the text "3 deg" reads back as about 0.05236.
constexpr double kThreeDegrees = 3 * std::numbers::pi / 180;

// The helpers look their objects up again on each call, so they can be used after an edit or an
// undo. Two lookups may give different pointers for one object, which is why the tests compare
// with IsSameObject.
class FaceDraftTest : public FaceFeatureTest {
 protected:
  Late Drafts() const { return features_(L"FaceDraftFeatures"); }
  // Picked by position, so this and ZAxis rest on the order in which a new part lists its work
  // planes and axes.
  Late XyPlane() const { return Part()(L"WorkPlanes")(L"Item", 3); }
  Late ZAxis() const { return Part()(L"WorkAxes")(L"Item", 3); }

  // The side tilted by 3 degrees from the top, as a definition of the client's own makes it.
  Late AddPlaneDraft() const {
    // The setup is checked with EXPECT because a fatal assertion needs a function that returns
    // void. A test that needs the draft asserts its Result itself.
    const Late definition = Drafts()(L"CreateDefinition");
    EXPECT_OK(definition(L"SetPlaneDraft", Faces({Side()}), Top(), L"3 deg",
                         LONG{kFaceDraftSubtype1}, CComVariant(), true)
                  .Result());
    return Drafts()(L"Add", definition);
  }
  // The side tilted about the edge it shares with the top, from the Z axis.
  Late AddEdgeDraft(const wchar_t* angle = L"2 deg") const {
    // The default of 2 degrees differs from the 1 degree that a test gives its second draft, so a
    // definition carried from one to the other shows in the angle.
    return Drafts()(L"AddByDirectionWithEdges", Faces({Side()}), Edges({TopSideEdge()}), angle,
                    ZAxis(), false);
  }
};

// The client's road, step 8.
TEST_F(FaceDraftTest, APlaneDraftIsMadeFromADefinition) {
  const Late definition = Drafts()(L"CreateDefinition");
  ASSERT_OK(definition.Result());
  // A new definition starts as a direction draft with the first three flags set, no angle and no
  // faces. It belongs to no draft yet, so asking for its Parent fails instead of giving null.
  EXPECT_EQ(definition(L"Type").Integer(), kFaceDraftDefinitionObject);
  EXPECT_EQ(definition(L"DraftType").Integer(), kDirectionFaceDraft);
  EXPECT_EQ(definition(L"DraftSubtype").Integer(), kFaceDraftSubtype1);
  EXPECT_TRUE(definition(L"FirstFlag").Flag());
  EXPECT_TRUE(definition(L"SecondFlag").Flag());
  EXPECT_TRUE(definition(L"ThirdFlag").Flag());
  EXPECT_FALSE(definition(L"FourthFlag").Flag());
  EXPECT_EQ(definition(L"Angle").Value().vt, VT_EMPTY);
  EXPECT_FALSE(definition(L"Faces").Object());
  EXPECT_HR(definition(L"Parent").Result(), E_FAIL);
  // Which subtypes are taken depends on the kind of draft: a new definition refuses this one,
  // while a plane draft takes it in the next test.
  EXPECT_HR(definition.Put(L"DraftSubtype", LONG{kFaceDraftSubtype2}), E_INVALIDARG);

  ASSERT_OK(definition(L"SetPlaneDraft", Faces({Side()}), Top(), L"3 deg", LONG{kFaceDraftSubtype1},
                       CComVariant(), true)
                .Result());
  // SetPlaneDraft changes the kind along with the values, and the plane it was given is what
  // Direction returns from then on.
  EXPECT_EQ(definition(L"DraftType").Integer(), kPlaneFaceDraft);
  EXPECT_TRUE(IsSameObject(definition(L"Direction").Object(), Top().Object()));

  const Late draft = Drafts()(L"Add", definition);
  ASSERT_OK(draft.Result());
  EXPECT_EQ(draft(L"Type").Integer(), kFaceDraftFeatureObject);
  EXPECT_EQ(Drafts()(L"Type").Integer(), kFaceDraftFeaturesObject);
  EXPECT_NEAR(draft(L"Angle")(L"Value").Number(), kThreeDegrees, 1e-9);
  // A plane draft has no edges to list, which is a success with a null object. A failure code is
  // kept for edges that were given and can no longer be found.
  EXPECT_HR(draft(L"Edges").Result(), S_OK);
  EXPECT_FALSE(draft(L"Edges").Object());
  EXPECT_TRUE(IsSameObject(draft(L"Faces")(L"Item", 1).Object(), Side().Object()));
  EXPECT_TRUE(IsSameObject(draft(L"DirectionEntity").Object(), Top().Object()));
  EXPECT_FALSE(draft(L"DirectionReversed").Flag());
  // It shapes nothing, so the block that it tilts cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  const Late live = draft(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), draft(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), draft.Object()));
  EXPECT_EQ(live(L"DraftType").Integer(), kPlaneFaceDraft);
  EXPECT_TRUE(IsSameObject(live(L"Direction").Object(), Top().Object()));
  // On a live definition Angle holds the draft's parameter, so the VARIANT carries an object whose
  // Value must be read; the new definition above gave VT_EMPTY.
  EXPECT_NEAR(Late(live(L"Angle").Value().pdispVal)(L"Value").Number(), kThreeDegrees, 1e-9);
  // The live definition refuses a new angle through this property. It is changed through the
  // parameter, as below, or through a whole call such as SetPlaneDraft.
  EXPECT_HR(live.Put(L"Angle", L"5 deg"), E_INVALIDARG);

  // The angle is a parameter of the draft, and its edits show through.
  ASSERT_OK(draft(L"Angle").Put(L"Expression", L"4 deg"));
  EXPECT_NEAR(draft(L"Angle")(L"Value").Number(), 4 * std::numbers::pi / 180, 1e-9);
  ASSERT_OK(part_->Undo());

  // The undo before this one took back only the angle's expression; this one takes back the draft
  // itself. With it gone the block can be measured again and has its volume of 32.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Drafts()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

TEST_F(FaceDraftTest, TheLiveDefinitionReadsAndSendsTheWholeDraft) {
  const Late draft = AddPlaneDraft();
  ASSERT_OK(draft.Result());
  const Late live = draft(L"Definition");
  // Each put on the live definition is an edit of the part and counts as one undo step at the end
  // of this test.
  ASSERT_OK(live.Put(L"SecondFlag", false));
  EXPECT_FALSE(live(L"SecondFlag").Flag());
  ASSERT_OK(live.Put(L"DraftSubtype", LONG{kFaceDraftSubtype3}));
  EXPECT_EQ(live(L"DraftSubtype").Integer(), kFaceDraftSubtype3);
  // The angle goes back by its parameter's name, which leaves it as it is.
  EXPECT_NEAR(draft(L"Angle")(L"Value").Number(), kThreeDegrees, 1e-9);
  // A type member takes an angle on a draft's own definition.
  ASSERT_OK(live(L"SetPlaneDraft", Faces({Side()}), XyPlane(), 0.1, LONG{kFaceDraftSubtype2},
                 L"1 deg", false)
                .Result());
  // A plain number is taken as radians, so 0.1 comes back as 0.1, unlike the texts that name
  // degrees.
  EXPECT_NEAR(draft(L"Angle")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_TRUE(IsSameObject(draft(L"DirectionEntity").Object(), XyPlane().Object()));
  EXPECT_NEAR(Late(live(L"SecondAngle").Value().pdispVal)(L"Value").Number(),
              std::numbers::pi / 180, 1e-9);
  // The last argument of SetPlaneDraft arrives in FirstFlag: false here, and true again once the
  // copy below is put on the draft.
  EXPECT_FALSE(live(L"FirstFlag").Flag());

  // A copy is in memory, and makes the draft anew.
  const Late copy = live(L"Copy");
  // The copy has no draft behind it, so its Parent fails as that of a created definition does, and
  // SetPlaneDraft on it leaves the part alone.
  ASSERT_OK(copy.Result());
  EXPECT_HR(copy(L"Parent").Result(), E_FAIL);
  ASSERT_OK(copy(L"SetPlaneDraft", Faces({Side()}), Top(), L"6 deg", LONG{kFaceDraftSubtype1},
                 CComVariant(), true)
                .Result());
  ASSERT_OK(draft.Put(L"Definition", copy));
  // The copy's 6 degrees are twice kThreeDegrees. The live definition, though not touched itself,
  // shows the copy's flag as well, because it reads the draft.
  EXPECT_NEAR(draft(L"Angle")(L"Value").Number(), 2 * kThreeDegrees, 1e-9);
  EXPECT_TRUE(live(L"FirstFlag").Flag());
  // Its own definition sends the draft's values again.
  ASSERT_OK(draft.Put(L"Definition", live));

  // Five edits reached the draft: the flag, the subtype, SetPlaneDraft, the copy and the live
  // definition sent again. Filling the copy is not among them. Undoing exactly five leaves the
  // draft as AddPlaneDraft made it; one more would remove it and the reads below would fail.
  for (int step = 0; step < 5; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_TRUE(live(L"SecondFlag").Flag());
  EXPECT_EQ(live(L"DraftSubtype").Integer(), kFaceDraftSubtype1);
}

// A direction taken from a face, a plane, a line or an edge tells whether it is turned round.
TEST_F(FaceDraftTest, TheDirectionTellsWhetherItIsTurnedRound) {
  const Late draft = AddEdgeDraft();
  ASSERT_OK(draft.Result());
  EXPECT_FALSE(draft(L"DirectionReversed").Flag());
  // The direction is set on the internal node itself, so that each kind of source can be tried
  // both ways round without going through a definition.
  RDxFeature* const node = FeatureBehind(draft);
  RDxFragment& fragment = part_.Fragment();
  const MIxFACE top = FaceAt({2, 2, 2}, {0, 0, 1});
  const MIxEDGE edge = top.Related<MIxEDGE>().front();
  RDxPlane* const plane = NodeOf<RDxPlane>(XyPlane().Object());
  RDxLine3* const axis = NodeOf<RDxLine3>(ZAxis().Object());
  ASSERT_TRUE(plane && axis);

  using MakeDirection = std::function<RDxVector3*(bool)>;
  // Each entry builds a new direction from one kind of source, with the turn as its argument. The
  // face, line and edge sources take the turn as a node of its own, the plane adapter as a plain
  // bool.
  const std::vector<std::pair<const char*, MakeDirection>> sources = {
      {"face",
       [&](bool turned) {
         return RDxGeometryOf<RDxFaceVectorId>(fragment, top,
                                               fragment.CreateHelper<RDxBool>(turned));
       }},
      {"plane",
       [&](bool turned) {
         RDxVector3* vector = fragment.CreateHelper<RDxVector3>();
         vector->AddDependency(fragment.CreateHelper<RDxPlaneToVectorAdapter>(plane, turned));
         return vector;
       }},
      {"line",
       [&](bool turned) {
         RDxVector3* vector = fragment.CreateHelper<RDxVector3>();
         vector->AddDependency(
             fragment.CreateHelper<RDxLineVectorId>(axis, fragment.CreateHelper<RDxBool>(turned)));
         return vector;
       }},
      {"edge",
       [&](bool turned) {
         return RDxGeometryOf<RDxEdgeVectorId>(fragment, edge,
                                               fragment.CreateHelper<RDxBool>(turned));
       }},
  };
  for (const auto& [name, make] : sources) {
    SCOPED_TRACE(name);
    ZmGeVector3d vectors[2];
    for (const bool turned : {false, true}) {
      part_.Edit([&] { node->SetState(RDxFaceDraftStates::kDirection, make(turned)); });
      EXPECT_EQ(draft(L"DirectionReversed").Flag(), turned);
      // The bool serves as the index: the direction as it is goes to 0, the turned one to 1.
      vectors[turned] = node->GetState(RDxFaceDraftStates::kDirection)->GetVector();
    }
    EXPECT_NEAR(vectors[0].length(), 1, 1e-12);
    // Two unit vectors add up to zero only when they are opposite, as (0, 0, 1) and (0, 0, -1)
    // are. This shows that the geometry turns too, and not just the flag that is reported.
    EXPECT_NEAR((vectors[0] + vectors[1]).length(), 0, 1e-12);
  }
}

TEST_F(FaceDraftTest, TheDefinitionOfAGoneDraftFails) {
  const Late draft = AddPlaneDraft();
  const Late live = draft(L"Definition");
  // After this call the draft is gone, but the test still holds the draft object and its
  // definition. Both go on answering, with E_FAIL for reads, for puts and for Add.
  ASSERT_OK(draft(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_HR(live(L"DraftType").Result(), E_FAIL);
  EXPECT_HR(live.Put(L"FirstFlag", false), E_FAIL);
  EXPECT_HR(draft.Put(L"Definition", Drafts()(L"CreateDefinition")), E_FAIL);
  EXPECT_HR(Drafts()(L"Add", live).Result(), E_FAIL);
}

TEST_F(FaceDraftTest, DraftsAboutEdgesComeFirst) {
  // The plane draft is made first yet expected last, so the order of the collection is not the
  // order of creation: the two edge drafts take places 1 and 2, and this one place 3.
  const Late shadow = AddPlaneDraft();
  const Late first = AddEdgeDraft();
  const Late second = AddEdgeDraft(L"1 deg");
  ASSERT_OK(second.Result());
  EXPECT_EQ(Drafts()(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(Drafts()(L"Item", 1).Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(Drafts()(L"Item", 3).Object(), shadow.Object()));
  // Items count from 1, so with three drafts 4 is the first number past the end. A text is looked
  // up as a draft's name.
  EXPECT_HR(Drafts()(L"Item", 4).Result(), E_INVALIDARG);
  EXPECT_TRUE(
      IsSameObject(Drafts()(L"Item", shadow(L"Name").Text().c_str()).Object(), shadow.Object()));

  EXPECT_TRUE(IsSameObject(first(L"Edges")(L"Item", 1).Object(), TopSideEdge().Object()));
  EXPECT_TRUE(IsSameObject(first(L"DirectionEntity").Object(), ZAxis().Object()));
  const Late live = first(L"Definition");
  EXPECT_EQ(live(L"DraftType").Integer(), kDirectionFaceDraft);
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"Direction").Object(), ZAxis().Object()));

  // A draft's own definition is read afresh before it is taken, by Add as by another draft.
  const Late copied = Drafts()(L"Add", live);
  ASSERT_OK(copied.Result());
  EXPECT_EQ(copied(L"Edges")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(copied(L"DirectionEntity").Object(), ZAxis().Object()));
  // The second draft was made with 1 degree and takes over the first one's 2 degrees with its
  // definition.
  ASSERT_OK(second.Put(L"Definition", live));
  EXPECT_NEAR(second(L"Angle")(L"Value").Number(), first(L"Angle")(L"Value").Number(), 1e-12);
}

// Faces of another part are refused as such by the made draft, not as its direction.
TEST_F(FaceDraftTest, FacesOfAnotherPartAreRefusedAsSuch) {
  const TestDocument other = NewPart();
  RDxBody* block = AddBlock(other, 4, 4, 2);
  const Late foreign(ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(block).front()).p);
  const Late live = AddPlaneDraft()(L"Definition");
  // Assign hands back the outcome of the put, so that the description can be checked along with
  // the code. The text must blame the faces, and the draft must keep the face it had.
  const Late put = live.Assign(L"Faces", Faces({foreign}));
  EXPECT_HR(put.Result(), E_INVALIDARG);
  EXPECT_EQ(put.Description(), L"FaceDraftDefinition.Faces failed: faces is of another document");
  EXPECT_TRUE(IsSameObject(live(L"Faces")(L"Item", 1).Object(), Side().Object()));
}

TEST_F(FaceDraftTest, ArgumentsAreChecked) {
  const Late definition = Drafts()(L"CreateDefinition");
  // Each case pairs a call with the code and the exact description it must give, which names the
  // member that failed and the argument at fault.
  ExpectRefusals({
      {"an angle left out", [&] { return definition.Assign(L"Angle", CComVariant()); },
       E_INVALIDARG, L"FaceDraftDefinition.Angle failed: Angle is not given"},
      {"an axis for a plane",
       [&] {
         return definition(L"SetPlaneDraft", Faces({Side()}), ZAxis(), L"3 deg",
                           LONG{kFaceDraftSubtype1}, CComVariant(), true);
       },
       E_INVALIDARG,
       L"FaceDraftDefinition.SetPlaneDraft failed: plane is of the wrong kind (a planar face or a "
       L"work plane)"},
      {"a subtype of no code",
       [&] {
         return definition(L"SetPlaneDraft", Faces({Side()}), Top(), L"3 deg", LONG{0},
                           CComVariant(), true);
       },
       E_INVALIDARG, L"FaceDraftDefinition.SetPlaneDraft failed: subtype is an unknown code"},
      {"faces that are not of the model",
       [&] { return definition.Assign(L"Faces", Faces({Late(host_.p)})); }, E_INVALIDARG,
       L"FaceDraftDefinition.Faces failed: Faces is of the wrong kind (an object of the model)"},
      {"a tool of no kind",
       [&] {
         // The top face does as the plane of SetPlaneDraft, but a tool has to be a path, a work
         // surface or a work plane, so the same face is refused here.
         return definition(L"SetToolDraft", Faces({Side()}), Top(), ZAxis(), L"1 deg", true,
                           CComVariant(), LONG{kFaceDraftSubtype3}, CComVariant(), false, true);
       },
       E_INVALIDARG,
       L"FaceDraftDefinition.SetToolDraft failed: tool is of the wrong kind (a path, a work "
       L"surface or a work plane)"},
  });
  // The refusals leave the definition usable, and one without a draft takes an angle directly,
  // which a live definition refuses.
  ASSERT_OK(definition.Put(L"Angle", L"2 deg"));

  // From a tool: the third flag chooses the subtypes that it takes.
  ASSERT_OK(definition(L"SetToolDraft", Faces({Side()}), XyPlane(), ZAxis(), L"1 deg", true,
                       CComVariant(), LONG{kFaceDraftSubtype3}, CComVariant(), false, true)
                .Result());
  ExpectRefusals(
      {{"a subtype that the third flag does not take",
        [&] { return definition.Assign(L"DraftSubtype", LONG{kFaceDraftSubtype4}); }, E_INVALIDARG,
        L"FaceDraftDefinition.DraftSubtype failed: DraftSubtype is an unknown code"}});
  // Only the argument after the angle and the subtype differ from the call above. With false
  // there, subtype 5 is taken and 2 is refused, while with true 2 is taken, as the path tests
  // below show.
  ASSERT_OK(definition(L"SetToolDraft", Faces({Side()}), XyPlane(), ZAxis(), L"1 deg", false,
                       CComVariant(), LONG{kFaceDraftSubtype5}, CComVariant(), false, true)
                .Result());
  EXPECT_FALSE(definition(L"Edges").Object());
  EXPECT_EQ(definition(L"DraftSubtype").Integer(), kFaceDraftSubtype5);
  EXPECT_HR(definition.Put(L"DraftSubtype", LONG{kFaceDraftSubtype2}), E_INVALIDARG);

  // An array of texts is no angle; the host is not called.
  {
    CComSafeArray<BSTR> texts(1);
    VARIANT array{};
    array.vt = VT_ARRAY | VT_BSTR;
    // The VARIANT only borrows the array, which texts destroys at the end of the block. It is a
    // plain VARIANT that nobody clears; a CComVariant would destroy the array a second time.
    array.parray = texts;
    // The call goes through the typed interface, not through Late, so that the array reaches
    // AddByDirection exactly as it is built here.
    const CComQIPtr<FaceDraftFeatures> drafts(Drafts().Object());
    const CComQIPtr<FaceCollection> faces(Faces({Side()}).Object());
    const CComQIPtr<IDispatch> axis(ZAxis().Object());
    CComPtr<FaceDraftFeature> made;
    EXPECT_HR(drafts->AddByDirection(faces, array, axis, VARIANT_FALSE, &made),
              DISP_E_TYPEMISMATCH);
  }
  ExpectRefusals({
      {"an axis for a plane",
       [&] { return Drafts()(L"AddByPlane", Faces({Side()}), L"1 deg", ZAxis(), false); },
       E_INVALIDARG,
       L"FaceDraftFeatures.AddByPlane failed: plane is of the wrong kind (a planar face or a work "
       L"plane)"},
      {"a direction of no kind",
       [&] { return Drafts()(L"AddByDirection", Faces({Side()}), L"1 deg", Late(host_.p), true); },
       E_INVALIDARG,
       L"FaceDraftFeatures.AddByDirection failed: direction is of the wrong kind (a face, an edge, "
       L"a work plane or a work axis)"},
      {"no faces", [&] { return Drafts()(L"AddByDirection", Faces({}), L"1 deg", ZAxis(), true); },
       E_INVALIDARG, L"FaceDraftFeatures.AddByDirection failed: faces is empty"},
  });
  // No refused call may leave a draft behind, whichever argument it failed on.
  EXPECT_EQ(Drafts()(L"Count").Integer(), 0);

  // From a direction without edges: the other internal kind.
  const Late draft = Drafts()(L"AddByDirection", Faces({Side()}), L"1 deg", Top(), true);
  ASSERT_OK(draft.Result());
  // Without edges a direction draft is kept as an RDxTaperShadow node. Its Edges is an empty
  // collection with a Count of 0, not the null that a plane draft gives.
  EXPECT_EQ(FeatureBehind(draft)->GetTemplateGUID(), RDxTaperShadow::g_guid);
  EXPECT_EQ(draft(L"Edges")(L"Count").Integer(), 0);
}

TEST_F(FaceDraftTest, ADraftFromAPathSendsThePathThatItReadsBack) {
  // The sketch plane is raised to z = 2, the height of the block's top, so the line from (0, 3) to
  // (4, 3) runs across that face.
  const Late sketch(
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2}))));
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 3), Point2(4, 3));
  const Late path = features_(L"CreatePath", line);
  ASSERT_OK(path.Result());
  const Late definition = Drafts()(L"CreateDefinition");
  ASSERT_OK(definition(L"SetToolDraft", Faces({Side()}), path, ZAxis(), L"1 deg", true,
                       CComVariant(), LONG{kFaceDraftSubtype2}, CComVariant(), false, true)
                .Result());
  const Late draft = Drafts()(L"Add", definition);
  ASSERT_OK(draft.Result());
  EXPECT_HR(draft(L"Edges").Result(), S_OK);
  EXPECT_FALSE(draft(L"Edges").Object());
  EXPECT_TRUE(IsSameObject(draft(L"DirectionEntity").Object(), ZAxis().Object()));
  // The draft's own definition reads its path back over the sketch's loop, and sends it again.
  const Late live = draft(L"Definition");
  EXPECT_EQ(live(L"DraftType").Integer(), kToolFaceDraft);
  // Changing one flag sends the whole definition again, the path included, so this succeeds only
  // if the path read back is itself accepted as a tool.
  ASSERT_OK(live.Put(L"FirstFlag", false));
  EXPECT_FALSE(live(L"FirstFlag").Flag());
  EXPECT_EQ(live(L"DraftSubtype").Integer(), kFaceDraftSubtype2);
}

// A path over curves of a 3D sketch is a tool too, read back over the same curve; the draft
// shapes nothing, and a path of either kind replaces the other.
TEST_F(FaceDraftTest, ADraftFromAPathOfASketchInSpaceReadsItBack) {
  const Late host(host_.p);
  // The line has the same ends as in the test before, (0, 3, 2) and (4, 3, 2), but is given in
  // space instead of on a sketch plane.
  const Late line = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", host(L"Point", 0.0, 3.0, 2.0), host(L"Point", 4.0, 3.0, 2.0), false);
  const Late path = features_(L"CreatePath", line);
  ASSERT_OK(path.Result());
  const Late definition = Drafts()(L"CreateDefinition");
  ASSERT_OK(definition(L"SetToolDraft", Faces({Side()}), path, ZAxis(), L"1 deg", true,
                       CComVariant(), LONG{kFaceDraftSubtype2}, CComVariant(), false, true)
                .Result());
  const Late draft = Drafts()(L"Add", definition);
  ASSERT_OK(draft.Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  const Late live = draft(L"Definition");
  EXPECT_EQ(live(L"DraftType").Integer(), kToolFaceDraft);
  const RDxFeature* node = FeatureBehind(draft);
  // A path in space has a state of its own, apart from the one for a path of a planar sketch; only
  // one of the two may be filled.
  const RDxPath3* kept = node->GetState(RDxFaceDraftStates::kToolPath3);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(node->GetState(RDxFaceDraftStates::kToolPath));
  // The live definition reads it back over the same chain and sends it again with an edit.
  ASSERT_OK(live.Put(L"FirstFlag", false));
  EXPECT_FALSE(live(L"FirstFlag").Flag());
  // The state is fetched again, since sending the definition may have put another path in place of
  // the one read before.
  kept = node->GetState(RDxFaceDraftStates::kToolPath3);
  ASSERT_TRUE(kept);
  // One line must give one loop with one step, so the path was not lengthened or doubled on its
  // way out and back.
  ASSERT_EQ(kept->GetLoops().size(), 1u);
  EXPECT_EQ(kept->GetLoops().front()->GetSteps().size(), 1u);
  // The first undo takes back the flag, the second the draft.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Drafts()(L"Count").Integer(), 0);
}

TEST_F(FaceDraftTest, AnEdgeThatIsGoneFailsAndAFaceListsNone) {
  const Late draft = AddEdgeDraft();
  ASSERT_OK(draft.Result());
  // The sphere has no edge between a flat side and a flat top, so the draft's edge and face can no
  // longer be found. Edges then fails, while Faces succeeds with a null object; callers must
  // expect both answers.
  part_.Edit([&] { block_->SetShape(MIxMakeSphere({}, 1)); });
  EXPECT_HR(draft(L"Edges").Result(), E_FAIL);
  const Late faces = draft(L"Faces");
  EXPECT_HR(faces.Result(), S_OK);
  EXPECT_FALSE(faces.Object());
}

TEST_F(FaceDraftTest, ThroughAnOccurrence) {
  const Late draft = AddEdgeDraft();
  const TestDocument assembly = NewAssembly();
  // The proxy stands for the draft as seen through the part's place in the assembly. It has a type
  // code of its own, reads the definition through, and leads back to the draft by NativeObject.
  const Late proxy(ProxyOf<IDispatch>(draft.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kFaceDraftFeatureProxyObject);
  EXPECT_EQ(proxy(L"Definition")(L"DraftType").Integer(), kDirectionFaceDraft);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), draft.Object()));
}

}  // namespace
