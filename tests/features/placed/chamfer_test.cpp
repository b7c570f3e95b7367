/*
 * Tests the three kinds of chamfer (one distance, distance and angle, two distances) from creation
 * through editing, suppression, deletion and undo, and the partial stretches that limit a chamfer
 * along its edges. Chamfers are made through the script collection on a plain block; a chamfer
 * hands out a Definition, and that in turn hands out stretches, first as a collection in memory
 * and, once given to the chamfer, as one backed by the part. The derived fixtures build on
 * ChamferTest's block. Bare numbers are centimetres and radians, so 2 mm reads back as 0.2.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/object_support.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "features/feature_test.h"
#include "features/placed/chamfers_scene.h"
#include "idl/features/placed/chamfer.h"
#include "support/refusals.h"

namespace {

// A part holding only a 4 x 4 x 2 block, whose top face T is at z = 2 and whose side face F is at
// x = 4.
class ChamferTest : public FeaturePartTest {
 protected:
  Late Chamfers() const { return features_(L"ChamferFeatures"); }
  // Reads the face from the body anew each time. The tests rely on the order of the block's faces:
  // 0 is the bottom, 1 the top T, 2 the front, 3 the side F and 4 the back.
  MIxFACE FaceAt(std::size_t index) const { return PartsOf<MIxFACE>(block_)[index]; }
  Late Top() const { return Late(ObjectOf<IDispatch>(part_, FaceAt(1)).p); }
  Late Side() const { return Late(ObjectOf<IDispatch>(part_, FaceAt(3)).p); }
  Late Bottom() const { return Late(ObjectOf<IDispatch>(part_, FaceAt(0)).p); }

  // The edge that two faces share.
  MIxEDGE EdgeBetween(std::size_t first, std::size_t second) const {
    // Neighbouring faces of the block share exactly one edge, so the first match is the answer.
    // Opposite faces, such as 0 and 1, share none and end in the failure below.
    const std::vector<MIxEDGE> ofFirst = FaceAt(first).Related<MIxEDGE>();
    for (const MIxEDGE& edge : FaceAt(second).Related<MIxEDGE>()) {
      if (std::ranges::find(ofFirst, edge) != ofFirst.end()) {
        return edge;
      }
    }
    ADD_FAILURE() << "no shared edge";
    return {};
  }
  Late Edge(const MIxEDGE& edge) const { return Late(ObjectOf<IDispatch>(part_, edge).p); }
  // E, where T meets F.
  Late TopSideEdge() const { return Edge(EdgeBetween(1, 3)); }

  Late Edges(std::initializer_list<Late> items) const {
    const Late edges = Late(host_.p)(L"NewEdgeCollection");
    for (const Late& item : items) {
      EXPECT_OK(edges(L"Add", item).Result());
    }
    return edges;
  }

  // Adds the simplest chamfer, with its three flags off; the first of them is smooth chaining. The
  // answer may be a refusal, so callers check its result.
  Late AddDistance(const Late& edges, const wchar_t* distance = L"2 mm") const {
    return Chamfers()(L"AddDistanceChamfer", edges, distance, false, false, false);
  }

  // Built with the fixture and before the members of derived fixtures, which already look up faces
  // and edges in it. Its volume is 4 * 4 * 2 = 32.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
};

TEST_F(ChamferTest, DistanceChamferIsListedReadAndUndone) {
  const Late chamfer =
      Chamfers()(L"AddDistanceChamfer", Edges({TopSideEdge()}), 0.2, true, false, false);
  ASSERT_OK(chamfer.Result());
  EXPECT_EQ(Chamfers()(L"Type").Integer(), kChamferFeaturesObject);
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Chamfers()(L"Item", 1).Object(), chamfer.Object()));
  EXPECT_EQ(chamfer(L"Type").Integer(), kChamferFeatureObject);
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kDistanceChamfer);
  // The first flag of the call, smooth chaining, comes back here and as GetSmoothChainFlag below.
  EXPECT_TRUE(chamfer(L"StateFlag5").Flag());
  EXPECT_FALSE(chamfer(L"StateFlag9").Flag());
  const Late edges = chamfer(L"ChamferedEdges");
  EXPECT_EQ(edges(L"Kind").Integer(), kPlainEdgeCollection);
  ASSERT_EQ(edges(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(edges(L"Item", 1).Object(), TopSideEdge().Object()));

  const Late definition = chamfer(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kDistanceChamferDefObject);
  EXPECT_TRUE(definition.As<DistanceChamferDef>());
  {
    const CComQIPtr<_IKxObjectSupport> support(definition.Object());
    ASSERT_TRUE(support);
    EXPECT_EQ(*support->GetTypeGuid(), IidOf<DistanceChamferDef>());
    // The common interface and the kind's are one part to a client.
    const CComQIPtr<ChamferDefinition> common(definition.Object());
    const CComQIPtr<DistanceChamferDef> kind(definition.Object());
    // The casts make no QueryInterface call, so this compares the interface pointers themselves,
    // which is stricter than asking whether both belong to one object.
    EXPECT_EQ(static_cast<IUnknown*>(common.p), static_cast<IUnknown*>(kind.p));
  }
  // Repeated reads hand out the same definition as long as the kind stays the same.
  EXPECT_TRUE(IsSameObject(chamfer(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"GetParentFeature").Object(), chamfer.Object()));
  EXPECT_EQ(definition(L"GetChamferType").Integer(), kDistanceChamfer);
  EXPECT_NEAR(definition(L"GetDistance")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_TRUE(definition(L"GetSmoothChainFlag").Flag());
  EXPECT_FALSE(definition(L"GetDistanceOptionFlag").Flag());
  // Smooth chaining is on, yet the list has one edge, because the block's edges meet at right
  // angles and none runs on smoothly.
  EXPECT_EQ(definition(L"GetEdges")(L"Count").Integer(), 1);
  // What belongs to the other kinds is answered with success and no object, so a client can ask
  // without knowing the kind.
  for (const wchar_t* absent : {L"GetFace", L"GetAngle", L"GetDistanceOne", L"GetDistanceTwo"}) {
    const Late answer = definition(absent);
    EXPECT_OK(answer.Result()) << absent;
    EXPECT_FALSE(answer.Object()) << absent;
  }
  // It shapes nothing, so the block that it changes cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // The distance is a parameter of the feature, and its edits show through.
  ASSERT_OK(definition(L"GetDistance").Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(definition(L"GetDistance")(L"Value").Number(), 0.3, 1e-12);
  // Takes back the expression only; the undo after it takes back the chamfer itself.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(definition(L"GetDistance")(L"Value").Number(), 0.2, 1e-12);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  // Objects that a client still holds outlive the chamfer, but fail once it is gone.
  EXPECT_HR(chamfer(L"DefinitionType").Result(), E_FAIL);
  EXPECT_HR(definition(L"GetDistance").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

// The second client's road, step 4.
TEST_F(ChamferTest, RoadTwoStepFourChamfersTheEdgeWhereTopMeetsSide) {
  const Late chamfer =
      Chamfers()(L"AddDistanceChamfer", Edges({TopSideEdge()}), 0.2, false, false, false);
  ASSERT_OK(chamfer.Result());
  // The codes are written out as numbers, so a changed constant would fail here even though the
  // tests that use the names would still pass.
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), 0x6901);
  EXPECT_EQ(chamfer(L"Definition")(L"Type").Integer(), 0x5009A00);
  EXPECT_NEAR(chamfer(L"Definition")(L"GetDistance")(L"Value").Number(), 0.2, 1e-12);
}

TEST_F(ChamferTest, ADefinitionAndItsStretchesKeepTheirChamferAlive) {
  ASSERT_OK(AddDistance(Edges({TopSideEdge()})).Result());
  // The collection and the chamfer object are temporaries that are gone after this line; what is
  // kept must hold on to what it needs by itself.
  const Late definition = Chamfers()(L"Item", 1)(L"Definition");
  const Late partial = Chamfers()(L"Item", 1)(L"Definition")(L"CreatePartialChamferEdges");
  // 1 and 2 of the edge's 4 are given, which leaves 1 for StopLength2.
  const Late stretch = partial(L"Add", TopSideEdge(), 1.0, 2.0);
  EXPECT_EQ(definition(L"GetParentFeature")(L"Type").Integer(), kChamferFeatureObject);
  EXPECT_NEAR(stretch(L"StopLength2").Number(), 1, 1e-12);
  EXPECT_EQ(stretch(L"Edges")(L"Count").Integer(), 1);
}

TEST_F(ChamferTest, SuppressionAndDeletionLeaveTheBodyMeasurable) {
  const Late chamfer = AddDistance(Edges({TopSideEdge()}));
  const Late definition = chamfer(L"Definition");
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // A suppressed chamfer changes nothing on the block, so its 32 can be measured again.
  ASSERT_OK(chamfer.Put(L"Suppressed", true));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  ASSERT_OK(chamfer.Put(L"Suppressed", false));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  ASSERT_OK(chamfer(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  // The held definition fails while its chamfer is deleted and works again after the undo, without
  // being fetched anew.
  EXPECT_HR(definition(L"GetEdges").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"GetEdges")(L"Count").Integer(), 1);
}

TEST_F(ChamferTest, DistanceAndAngleChamferStandsOnItsFace) {
  const MIxEDGE topFront = EdgeBetween(1, 2);
  const Late chamfer =
      Chamfers()(L"AddDistanceAndAngleChamfer", Edges({TopSideEdge(), Edge(topFront)}), Top(),
                 L"1 mm", L"30 deg", false, true);
  ASSERT_OK(chamfer.Result());
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kDistanceAndAngleChamfer);
  EXPECT_TRUE(chamfer(L"StateFlag9").Flag());
  const Late definition = chamfer(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kDistanceAndAngleChamferDefObject);
  EXPECT_TRUE(IsSameObject(definition(L"GetFace").Object(), Top().Object()));
  EXPECT_NEAR(definition(L"GetDistance")(L"Value").Number(), 0.1, 1e-12);
  // 30 deg is stored in radians: pi / 6, about 0.524.
  EXPECT_NEAR(definition(L"GetAngle")(L"Value").Number(), std::numbers::pi / 6, 1e-12);
  EXPECT_FALSE(definition(L"GetDistanceTwo").Object());
  // The distance option belongs to the distance kind alone.
  EXPECT_FALSE(definition(L"GetDistanceOptionFlag").Flag());
  EXPECT_OK(definition(L"SetDistanceOptionFlag", true).Result());
  EXPECT_FALSE(definition(L"GetDistanceOptionFlag").Flag());
  EXPECT_EQ(chamfer(L"ChamferedEdges")(L"Count").Integer(), 2);

  // Every edge must lie on the face.
  const Late bottomEdge = Edge(EdgeBetween(0, 3));
  // bottomEdge joins F to the bottom and does not bound T. One such edge is enough to refuse the
  // call, although the other edge fits, and no chamfer is left behind.
  EXPECT_HR(Chamfers()(L"AddDistanceAndAngleChamfer", Edges({TopSideEdge(), bottomEdge}), Top(),
                       0.1, 0.5, false, false)
                .Result(),
            E_FAIL);
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
}

TEST_F(ChamferTest, TwoDistancesTestOnlyTheFirstEdgeOnTheFace) {
  const Late bottomEdge = Edge(EdgeBetween(0, 3));
  const Late chamfer = Chamfers()(L"AddTwoDistancesChamfer", Edges({TopSideEdge(), bottomEdge}),
                                  Side(), 0.1, L"3 mm", false, false);
  ASSERT_OK(chamfer.Result());
  const Late definition = chamfer(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kTwoDistancesChamferDefObject);
  EXPECT_NEAR(definition(L"GetDistanceOne")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_NEAR(definition(L"GetDistanceTwo")(L"Value").Number(), 0.3, 1e-12);
  EXPECT_FALSE(definition(L"GetDistance").Object());
  EXPECT_TRUE(IsSameObject(definition(L"GetFace").Object(), Side().Object()));
  // The same edges in the other order against T: the first one does not bound it, and that the
  // second does is no help.
  EXPECT_HR(Chamfers()(L"AddTwoDistancesChamfer", Edges({bottomEdge, TopSideEdge()}), Top(), 0.1,
                       0.2, false, false)
                .Result(),
            E_FAIL);
}

TEST_F(ChamferTest, AddsRefuseWhatCannotBeChamfered) {
  const Late edges = Edges({TopSideEdge()});
  const struct {
    const wchar_t* what;
    // The answer of a call that was made while the array was filled, so all the attempts are over
    // before the loop checks the first.
    Late answer;
    HRESULT expected;
  } cases[] = {
      {L"no edges",
       Chamfers()(L"AddDistanceChamfer", static_cast<IDispatch*>(nullptr), 0.2, false, false,
                  false),
       E_INVALIDARG},
      {L"nothing of this part", AddDistance(Edges({})), E_FAIL},
      {L"a distance of 0", AddDistance(edges, L"0 mm"), E_INVALIDARG},
      {L"a text that is no length", AddDistance(edges, L"3 deg"), E_INVALIDARG},
      {L"an angle beyond a half turn",
       Chamfers()(L"AddDistanceAndAngleChamfer", edges, Top(), 0.1, L"200 deg", false, false),
       E_INVALIDARG},
      {L"a face that is no face",
       Chamfers()(L"AddDistanceAndAngleChamfer", edges, edges, 0.1, 0.5, false, false), E_FAIL},
      {L"a face that the edge does not bound",
       Chamfers()(L"AddTwoDistancesChamfer", edges, Bottom(), 0.1, 0.2, false, false), E_FAIL},
  };
  // In these cases a missing object or an unusable value gives E_INVALIDARG, while an object that
  // is given but does not fit gives E_FAIL.
  for (const auto& test : cases) {
    EXPECT_HR(test.answer.Result(), test.expected) << test.what;
  }
  const CComPtr<IDispatch> nothing;
  ExpectRefusals({
      {"no edges",
       [&] { return Chamfers()(L"AddDistanceChamfer", nothing, 0.2, false, false, false); },
       E_INVALIDARG, L"ChamferFeatures.AddDistanceChamfer failed: edges is not given"},
      {"no edges beside a face",
       [&] {
         return Chamfers()(L"AddTwoDistancesChamfer", nothing, Top(), 0.1, 0.2, false, false);
       },
       E_INVALIDARG, L"ChamferFeatures.AddTwoDistancesChamfer failed: edges is not given"},
  });
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
}

TEST_F(ChamferTest, DefinitionEditsReachTheChamfer) {
  const Late chamfer = AddDistance(Edges({TopSideEdge()}));
  const Late definition = chamfer(L"Definition");
  // Set before the flags change, so that the check of the expression below shows that those edits
  // leave it alone.
  ASSERT_OK(definition(L"GetDistance").Put(L"Expression", L"5 mm"));

  ASSERT_OK(definition(L"SetOptionFlag", true).Result());
  EXPECT_TRUE(chamfer(L"StateFlag9").Flag());
  ASSERT_OK(definition(L"SetDistanceOptionFlag", true).Result());
  EXPECT_TRUE(definition(L"GetDistanceOptionFlag").Flag());
  // An edit that leaves the distance keeps its expression.
  EXPECT_EQ(definition(L"GetDistance")(L"Expression").Text(), L"5 mm");

  const Late other = Edge(EdgeBetween(0, 3));
  // Replaces the whole list, so the edge that is to stay is given again.
  ASSERT_OK(definition(L"SetEdges", Edges({TopSideEdge(), other})).Result());
  const Late edges = chamfer(L"ChamferedEdges");
  ASSERT_EQ(edges(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(edges(L"Item", 2).Object(), other.Object()));
  EXPECT_TRUE(chamfer(L"StateFlag9").Flag());
  // SetEdges is a single step for undo: the count goes from 2 back to 1.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(chamfer(L"ChamferedEdges")(L"Count").Integer(), 1);

  ExpectRefusals(
      {{"no edges", [&] { return definition(L"SetEdges", static_cast<IDispatch*>(nullptr)); },
        E_INVALIDARG, L"DistanceChamferDef.SetEdges failed: edges is not given"}});
  // A missing collection is a bad argument, while an empty one gives E_FAIL. Either way the old
  // edge stays.
  EXPECT_HR(definition(L"SetEdges", Edges({})).Result(), E_FAIL);
  EXPECT_EQ(chamfer(L"ChamferedEdges")(L"Count").Integer(), 1);
}

TEST_F(ChamferTest, DefinitionFollowsTheKindOfItsChamfer) {
  const Late chamfer = Chamfers()(L"AddDistanceAndAngleChamfer", Edges({TopSideEdge()}), Top(), 0.1,
                                  0.5, false, false);
  const Late definition = chamfer(L"Definition");
  RDxFeature* feature = FeatureBehind(chamfer);
  // Changes the kind in the model itself, underneath the definition that the client holds.
  part_.Edit([&] { feature->SetValue(RDxChamfer::kType, RDxChamferTypeEnum::kTwoDistances); });
  // The definition made before answers for the new kind, and reads what that kind keeps.
  EXPECT_EQ(definition(L"Type").Integer(), kTwoDistancesChamferDefObject);
  EXPECT_EQ(definition(L"GetChamferType").Integer(), kTwoDistancesChamfer);
  EXPECT_NEAR(definition(L"GetDistanceOne")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_HR(definition(L"GetDistance").Result(), S_OK);
  EXPECT_FALSE(definition(L"GetDistance").Object());
  EXPECT_FALSE(definition(L"GetAngle").Object());
  // The new kind has a second distance, but the chamfer was made with an angle and holds none, so
  // this fails instead of succeeding without an object.
  EXPECT_HR(definition(L"GetDistanceTwo").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(definition(L"GetFace").Object(), Top().Object()));
  // The feature hands out one of the new kind.
  const Late fresh = chamfer(L"Definition");
  // The old object was made for the interface of the first kind, so a change of kind calls for a
  // new one.
  EXPECT_FALSE(IsSameObject(fresh.Object(), definition.Object()));
  EXPECT_TRUE(fresh.As<TwoDistancesChamferDef>());
  EXPECT_TRUE(IsSameObject(fresh(L"GetFace").Object(), Top().Object()));

  // A type value without a matching kind makes both the chamfer and its newest definition fail.
  part_.Edit([&] { feature->SetValue(RDxChamfer::kType, static_cast<RDxChamferTypeEnum>(3)); });
  EXPECT_HR(chamfer(L"DefinitionType").Result(), E_FAIL);
  EXPECT_HR(chamfer(L"Definition").Result(), E_FAIL);
  EXPECT_HR(fresh(L"Type").Result(), E_FAIL);
}

TEST_F(ChamferTest, ThroughAnOccurrence) {
  const Late chamfer = AddDistance(Edges({TopSideEdge()}));
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(chamfer.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kChamferFeatureProxyObject);
  EXPECT_TRUE(proxy.As<ChamferFeatureProxy>());
  EXPECT_FALSE(chamfer.As<ChamferFeatureProxy>());
  EXPECT_EQ(proxy(L"ChamferedEdges")(L"Count").Integer(), 1);
  EXPECT_EQ(proxy(L"Definition")(L"GetEdges")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), chamfer.Object()));
}

}  // namespace

namespace {

TEST(ChamfersSceneTest, HoldsOneChamferOfEachKind) {
  const Scene scene = ChamfersScene();
  const Late chamfers = Late(scene.documents[0].Script())(L"PartFeatures")(L"ChamferFeatures");
  ASSERT_EQ(chamfers(L"Count").Integer(), 3);
  for (LONG index = 1; index <= 3; ++index) {
    const Late definition = chamfers(L"Item", index)(L"Definition");
    // The scene holds the kinds in the order of their codes, which must be consecutive: item 1
    // expects kDistanceChamfer, item 3 expects kDistanceChamfer + 2.
    EXPECT_EQ(definition(L"GetChamferType").Integer(), kDistanceChamfer + index - 1);
    EXPECT_EQ(definition(L"GetEdges")(L"Count").Integer(), 1);
  }
  EXPECT_EQ(chamfers(L"Item", 1)(L"Definition")(L"GetPartialChamferEdges")(L"Count").Integer(), 1);
  EXPECT_EQ(Late(scene.objects[0].p)(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// A chamfer of the edge E, 4 long, and of the edges where T meets the front and the back.
class PartialChamferTest : public ChamferTest {
 protected:
  // chamfer_ is made while the fixture is constructed, where no ASSERT can stop the test; this
  // does so before the body runs.
  void SetUp() override { ASSERT_OK(chamfer_.Result()); }

  const Late chamfer_ =
      AddDistance(Edges({TopSideEdge(), Edge(EdgeBetween(1, 2)), Edge(EdgeBetween(1, 4))}));
  // Still in memory: it belongs to no chamfer until a test gives it to SetPartialChamferEdges. It
  // needs chamfer_, so it is declared after it.
  const Late partial_ = chamfer_(L"Definition")(L"CreatePartialChamferEdges");
};

TEST_F(PartialChamferTest, TransientLengthsAddUpToTheEdge) {
  EXPECT_EQ(partial_(L"Type").Integer(), kPartialChamferEdgesObject);
  EXPECT_EQ(partial_(L"LengthMode").Integer(), kDerivedLastLength);
  // An empty collection fails with E_FAIL; with one stretch in it, a position out of range gives
  // E_INVALIDARG.
  EXPECT_HR(partial_(L"Item", 1).Result(), E_FAIL);
  const Late edge = partial_(L"Add", TopSideEdge(), 1.0, 2.0);
  ASSERT_OK(edge.Result());
  EXPECT_EQ(edge(L"Type").Integer(), kPartialChamferEdgeObject);
  EXPECT_TRUE(edge.As<_IKxObjectSupport>() && partial_.As<_IKxObjectSupport>());
  EXPECT_EQ(partial_(L"Count").Integer(), 1);
  EXPECT_HR(partial_(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(partial_(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_NEAR(edge(L"StopLength0").Number(), 1, 1e-12);
  EXPECT_NEAR(edge(L"StopLength1").Number(), 2, 1e-12);
  // The last length is derived: 4 - 1 - 2 = 1.
  EXPECT_NEAR(edge(L"StopLength2").Number(), 1, 1e-12);
  // The derived length cannot be set; another one moves it.
  EXPECT_HR(edge.Put(L"StopLength2", 1.0), E_FAIL);
  ASSERT_OK(edge.Put(L"StopLength0", 0.5));
  EXPECT_NEAR(edge(L"StopLength2").Number(), 1.5, 1e-12);
  // An expression keeps its text and counts by its value; a refused one changes nothing.
  ASSERT_OK(edge.Put(L"StopLength1", L"25 mm"));
  EXPECT_EQ(edge(L"StopLength1").Text(), L"25 mm");
  // 25 mm counts as 2.5, so 4 - 0.5 - 2.5 = 1.
  EXPECT_NEAR(edge(L"StopLength2").Number(), 1, 1e-12);
  EXPECT_HR(edge.Put(L"StopLength0", L"3 deg"), E_INVALIDARG);
  EXPECT_NEAR(edge(L"StopLength0").Number(), 0.5, 1e-12);
  EXPECT_NEAR(edge(L"StopLength2").Number(), 1, 1e-12);
  EXPECT_EQ(edge(L"Edges")(L"Count").Integer(), 1);
  EXPECT_OK(edge(L"Parent").Result());

  // In the middle mode the middle length follows.
  ASSERT_OK(partial_.Put(L"LengthMode", LONG{kDerivedMiddleLength}));
  // Which length is locked depends on the mode: the middle one now, the last one before.
  EXPECT_HR(edge.Put(L"StopLength1", 1.0), E_FAIL);
  ASSERT_OK(edge.Put(L"StopLength0", 1.0));
  // The last length is still 1, so 4 - 1 - 1 = 2.
  EXPECT_NEAR(edge(L"StopLength1").Number(), 2, 1e-12);

  ASSERT_OK(edge(L"Delete").Result());
  EXPECT_EQ(partial_(L"Count").Integer(), 0);
  EXPECT_HR(edge(L"Parent").Result(), E_FAIL);
}

TEST_F(PartialChamferTest, TransientAddRefusesWhatItCannotHold) {
  // Covers E, so that the second case below meets an edge already taken.
  ASSERT_OK(partial_(L"Add", TopSideEdge(), 1.0, 2.0).Result());
  const struct {
    const wchar_t* what;
    Late answer;
    HRESULT expected;
  } cases[] = {
      {L"a first length left out", partial_(L"Add", Edge(EdgeBetween(1, 2)), CComVariant(), 1.0),
       E_INVALIDARG},
      {L"an edge that another stretch covers", partial_(L"Add", TopSideEdge(), 1.0, 1.0),
       E_INVALIDARG},
      {L"an edge that is not chamfered", partial_(L"Add", Edge(EdgeBetween(0, 3)), 1.0, 1.0),
       E_INVALIDARG},
      {L"two edges without smooth chaining",
       partial_(L"Add", Edges({Edge(EdgeBetween(1, 2)), Edge(EdgeBetween(1, 4))}), 1.0, 1.0),
       E_INVALIDARG},
      {L"a length that is no length", partial_(L"Add", Edge(EdgeBetween(1, 2)), L"3 deg", 1.0),
       E_INVALIDARG},
  };
  // The two edges of the fourth case are both chamfered but belong to separate chains, since
  // chamfer_ was made without smooth chaining.
  for (const auto& test : cases) {
    EXPECT_HR(test.answer.Result(), test.expected) << test.what;
  }
  ExpectRefusals({
      {"a first length left out",
       [&] { return partial_(L"Add", Edge(EdgeBetween(1, 2)), CComVariant(), 1.0); }, E_INVALIDARG,
       L"PartialChamferEdges.Add failed: first is not given"},
      {"an edge that is not chamfered",
       [&] { return partial_(L"Add", Edge(EdgeBetween(0, 3)), 1.0, 1.0); }, E_INVALIDARG,
       L"PartialChamferEdges.Add failed: edges is of the wrong kind (edges of one chamfered "
       L"chain that no other stretch holds)"},
  });
  ASSERT_OK(partial_.Put(L"LengthMode", LONG{0x1C204}));
  // Setting this mode succeeds, but Add then fails and the count stays at the one stretch added at
  // the start.
  EXPECT_HR(partial_(L"Add", Edge(EdgeBetween(1, 2)), 1.0, 1.0).Result(), E_FAIL);
  EXPECT_EQ(partial_(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// Follows a stretch from memory into the chamfer, where its lengths become parameters and its
// edits can be undone.
TEST_F(PartialChamferTest, StretchesGivenToTheChamferAreKeptEditedAndUndone) {
  const Late definition = chamfer_(L"Definition");
  ASSERT_OK(partial_(L"Add", TopSideEdge(), 1.0, L"20 mm").Result());
  ASSERT_OK(definition(L"SetPartialChamferEdges", partial_).Result());
  // Not partial_ itself: the chamfer answers with a collection of its own, the same one on each
  // read.
  const Late live = definition(L"GetPartialChamferEdges");
  EXPECT_TRUE(IsSameObject(definition(L"GetPartialChamferEdges").Object(), live.Object()));
  ASSERT_EQ(live(L"Count").Integer(), 1);
  EXPECT_EQ(live(L"LengthMode").Integer(), kDerivedLastLength);
  const Late edge = live(L"Item", 1);
  EXPECT_TRUE(edge.As<_IKxObjectSupport>() && live.As<_IKxObjectSupport>());
  EXPECT_TRUE(IsSameObject(live(L"Item", 1).Object(), edge.Object()));
  // The parent is the definition here; a stretch in memory has none.
  EXPECT_TRUE(IsSameObject(edge(L"Parent").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(edge(L"Edges")(L"Item", 1).Object(), TopSideEdge().Object()));
  // Each length is a parameter; the last is what the edge of 4 leaves.
  EXPECT_NEAR(edge(L"StopLength0")(L"Value").Number(), 1, 1e-12);
  EXPECT_EQ(edge(L"StopLength1")(L"Expression").Text(), L"20 mm");
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 1, 1e-12);

  EXPECT_HR(edge.Put(L"StopLength2", 1.0), E_FAIL);
  ASSERT_OK(edge.Put(L"StopLength0", L"5 mm"));
  // 4 - 0.5 - 2 = 1.5; undo puts the first length back to 1 and the last follows.
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 1.5, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 1, 1e-12);

  ASSERT_OK(live.Put(L"LengthMode", LONG{kDerivedFirstLength}));
  EXPECT_EQ(live(L"LengthMode").Integer(), kDerivedFirstLength);
  // The lengths already add up to 4, so a change of mode changes which one is derived but not its
  // value: 4 - 2 - 1 = 1.
  EXPECT_NEAR(edge(L"StopLength0")(L"Value").Number(), 1, 1e-12);

  const Late added = live(L"Add", Edge(EdgeBetween(1, 2)), 0.5, 1.5);
  ASSERT_OK(added.Result());
  EXPECT_EQ(live(L"Count").Integer(), 2);
  // The two lengths given fill the places that the mode does not derive, which leaves the first: 4
  // - 0.5 - 1.5 = 2.
  EXPECT_NEAR(added(L"StopLength0")(L"Value").Number(), 2, 1e-12);
  EXPECT_HR(live(L"Add", TopSideEdge(), 0.5, 1.5).Result(), E_INVALIDARG);
  EXPECT_HR(live(L"Item", 3).Result(), E_INVALIDARG);

  ASSERT_OK(added(L"Delete").Result());
  EXPECT_EQ(live(L"Count").Integer(), 1);
  EXPECT_HR(added(L"StopLength1").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"Count").Integer(), 2);

  // Only a collection yet to be given can be given.
  ExpectRefusals({{"the chamfer's own stretches",
                   [&] { return definition(L"SetPartialChamferEdges", live); }, E_INVALIDARG,
                   L"DistanceChamferDef.SetPartialChamferEdges failed: edges is of the wrong kind "
                   L"(edges that CreatePartialChamferEdges made)"}});
}

TEST_F(PartialChamferTest, TheDerivedLengthFollowsTheOthersAndEveryLengthIsADimension) {
  const Late definition = chamfer_(L"Definition");
  const Late dimensions = chamfer_(L"FeatureDimensions");
  ASSERT_EQ(dimensions(L"Count").Integer(), 1);
  ASSERT_OK(partial_(L"Add", TopSideEdge(), 1.0, 2.0).Result());
  ASSERT_OK(definition(L"SetPartialChamferEdges", partial_).Result());
  const Late live = definition(L"GetPartialChamferEdges");
  // Three lengths, the derived one included, join the distance: 1 + 3 = 4.
  EXPECT_EQ(dimensions(L"Count").Integer(), 4);
  const Late edge = live(L"Item", 1);
  // A length edited as a parameter, not through the stretch, still moves the derived one.
  ASSERT_OK(edge(L"StopLength0").Put(L"Expression", L"5 mm"));
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 1.5, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 1, 1e-12);
  // So does one that follows another parameter.
  const Late distance = definition(L"GetDistance");
  // The whole text is built in one expression, so the string that c_str points into lives until
  // Put returns. The length now follows the distance.
  ASSERT_OK(edge.Put(L"StopLength1", (L"2 * " + distance(L"Name").Text()).c_str()));
  // 4 - 1 - 2 * 0.2 = 2.6, and with the distance at 0.3 below it is 4 - 1 - 0.6 = 2.4.
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 2.6, 1e-12);
  ASSERT_OK(distance.Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(edge(L"StopLength2")(L"Value").Number(), 2.4, 1e-12);
  // Once the mode derives the first length, that one follows.
  ASSERT_OK(live.Put(L"LengthMode", LONG{kDerivedFirstLength}));
  ASSERT_OK(edge(L"StopLength2").Put(L"Expression", L"10 mm"));
  // 4 - 0.6 - 1 = 2.4: the length in the middle still follows the distance of 0.3.
  EXPECT_NEAR(edge(L"StopLength0")(L"Value").Number(), 2.4, 1e-12);

  // A stretch added later is found as the one just added, and brings its dimensions.
  const Late parameters = Part()(L"Parameters")(L"ModelParameters");
  const LONG before = parameters(L"Count").Integer();
  const Late added = live(L"Add", Edge(EdgeBetween(1, 2)), 0.5, 1.5);
  ASSERT_OK(added.Result());
  EXPECT_NEAR(added(L"StopLength0")(L"Value").Number(), 2, 1e-12);
  EXPECT_EQ(dimensions(L"Count").Integer(), 7);
  EXPECT_EQ(parameters(L"Count").Integer(), before + 3);
  // Its parameters and dimensions go with it, and come back with it.
  ASSERT_OK(added(L"Delete").Result());
  EXPECT_EQ(dimensions(L"Count").Integer(), 4);
  EXPECT_EQ(parameters(L"Count").Integer(), before);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(dimensions(L"Count").Integer(), 7);
  EXPECT_EQ(parameters(L"Count").Integer(), before + 3);
  // The chamfer's deletion takes every stretch's parameters along.
  ASSERT_OK(chamfer_(L"ApplyThreeFlagOperation", false, false, false).Result());
  // Zero shows that the block brought no parameters of its own: what there was belonged to the
  // chamfer and its stretches.
  EXPECT_EQ(parameters(L"Count").Integer(), 0);
}

}  // namespace

namespace {

// A second body: four by two, closed on the right by a half circle of radius 1, and 3 high. Along
// its top, the back line, the arc and the front line run on smoothly.
class SmoothChainChamferTest : public ChamferTest {
 protected:
  void SetUp() override {
    const Late extrusion = AddRoundEndedBlock();
    ASSERT_OK(extrusion.Result());
    extrusion_ = extrusion.Object();
    const RDxBody* body = FeatureBehind(extrusion)->GetStartedBody();
    ASSERT_TRUE(body);
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(body)) {
      // The half circle at the bottom is circular as well, so the height of 3 picks the one at the
      // top. The centre is tested before it is read.
      if (edge.IsCircular() && edge.Center() && std::abs(edge.Center()->z - 3) < 1e-9) {
        arc_ = edge;
      }
    }
    ASSERT_TRUE(arc_);
  }

  Late AddDistanceSmooth(bool smooth) const {
    return Chamfers()(L"AddDistanceChamfer", Edges({Edge(arc_)}), 0.1, smooth, false, false);
  }

  // Kept so that a test can suppress the body that the arc belongs to.
  CComPtr<IDispatch> extrusion_;
  MIxEDGE arc_;
};

TEST_F(SmoothChainChamferTest, SmoothChainsTakeTheWholeRunTheGivenEdgeFirst) {
  const Late smooth = AddDistanceSmooth(true);
  ASSERT_OK(smooth.Result());
  const Late edges = smooth(L"Definition")(L"GetEdges");
  // The arc and the straight lines on both sides of it. The arc comes first although it lies in
  // the middle of the run.
  ASSERT_EQ(edges(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(edges(L"Item", 1).Object(), Edge(arc_).Object()));
  // What the chamfer was given stays as it was given.
  EXPECT_EQ(smooth(L"ChamferedEdges")(L"Count").Integer(), 1);
  EXPECT_EQ(AddDistanceSmooth(false)(L"Definition")(L"GetEdges")(L"Count").Integer(), 1);

  // A stretch of the run is measured along all of it: 4 + pi + 4.
  const Late partial = smooth(L"Definition")(L"CreatePartialChamferEdges");
  const Late stretch = partial(L"Add", Edge(arc_), 1.0, 2.0);
  ASSERT_OK(stretch.Result());
  // A half circle of radius 1 is pi long, so the run measures about 11.14 and 1 + 2 of it are
  // given, which leaves about 8.14.
  EXPECT_NEAR(stretch(L"StopLength2").Number(), 8 + std::numbers::pi - 3, 1e-9);
  EXPECT_EQ(stretch(L"Edges")(L"Count").Integer(), 3);
}

}  // namespace

namespace {

TEST_F(PartialChamferTest, ALengthGivenAsAParameterCountsByItsValue) {
  const Late edge = partial_(L"Add", TopSideEdge(), 1.0, 2.0);
  const Late distance = chamfer_(L"Definition")(L"GetDistance");
  ASSERT_OK(edge.Put(L"StopLength0", distance));
  // The parameter's value, 2 mm, is taken, so the derived length is 4 - 0.2 - 2 = 1.8.
  EXPECT_NEAR(edge(L"StopLength0").Number(), 0.2, 1e-12);
  EXPECT_NEAR(edge(L"StopLength2").Number(), 1.8, 1e-12);
}

}  // namespace

namespace {

TEST_F(SmoothChainChamferTest, EdgesThatStandForNothingNowAreLeftOut) {
  const Late chamfer = AddDistanceSmooth(false);
  ASSERT_OK(chamfer.Result());
  const Late extrusion(extrusion_.p);
  // Takes away the body that the arc bounds, so the chamfer's edge stands for nothing.
  ASSERT_OK(extrusion.Put(L"Suppressed", true));
  const Late edges = chamfer(L"ChamferedEdges");
  EXPECT_OK(edges.Result());
  // With no edge left the chamfer hands out no collection, while the definition hands out an empty
  // one.
  EXPECT_FALSE(edges.Object());
  EXPECT_EQ(chamfer(L"Definition")(L"GetEdges")(L"Count").Integer(), 0);
  ASSERT_OK(extrusion.Put(L"Suppressed", false));
  // The chamfer kept its reference, so the edge is found again once the extrusion is back.
  EXPECT_EQ(chamfer(L"ChamferedEdges")(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// A stretch in memory names no parent; deleted, it says so, and once the part is closed it says
// that instead. An empty list of stretches has no item to give.
TEST_F(ChamferTest, AStretchInMemoryNamesNoParentAndSaysWhyItIsGone) {
  ASSERT_OK(AddDistance(Edges({TopSideEdge()})).Result());
  const Late definition = Chamfers()(L"Item", 1)(L"Definition");
  const Late partial = definition(L"CreatePartialChamferEdges");
  const Late stretch = partial(L"Add", TopSideEdge(), 1.0, 2.0);
  ASSERT_OK(stretch.Result());
  EXPECT_OK(stretch(L"Parent").Result());
  EXPECT_FALSE(stretch(L"Parent").Object());

  ASSERT_OK(stretch(L"Delete").Result());
  EXPECT_EQ(partial(L"Item", LONG{1}).Description(),
            L"PartialChamferEdges.Item failed: index is out of its range (the list is empty)");
  EXPECT_HR(partial(L"Item", LONG{1}).Result(), E_FAIL);
  EXPECT_EQ(stretch(L"Parent").Description(), L"PartialChamferEdge.Parent failed: it is deleted");
  ASSERT_OK(part_.Script()->Close());
  // The closed document is reported ahead of the deletion, though the stretch is deleted too.
  EXPECT_EQ(stretch(L"Edges").Description(),
            L"PartialChamferEdge.Edges failed: its document is closed");
}

}  // namespace
