#include <string>

#include "features/feature_test.h"
#include "features/sheetmetal/bend_feature_scene.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/options.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// A new sheet-metal part, whose style makes sheet and bends of 1 mm, with a face of a 10 by 5 cm
// rectangle; and a sketch of a second rectangle beside it.
class BendFeatureTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Faces() const { return features_(L"FaceFeatures"); }
  Late Bends() const { return features_(L"BendFeatures"); }

  Late Profile(double x) const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, 0), Point2(x + 10, 5));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }

  // The first edge of the body, in a collection of its own.
  Late EdgesOfBody() const {
    const Late edge = part_(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1);
    const Late edges = Late(host_)(L"NewEdgeCollection");
    EXPECT_OK(edges(L"Add", edge).Result());
    return edges;
  }

  Late AddBend() const {
    const Late definition = Bends()(L"CreateBendDefinition", EdgesOfBody());
    EXPECT_OK(definition.Result());
    return Bends()(L"Add", definition);
  }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late face_ = Faces()(L"Add", Faces()(L"CreateFaceFeatureDefinition", Profile(0)));
};

// A new definition has the bend that the style describes, with the style's relief and transition.
TEST_F(BendFeatureTest, ClientsDefinitionsStartFromTheStyle) {
  const Late face = Faces()(L"CreateFaceFeatureDefinition", Profile(20));
  const Late bend = face(L"BendDefinition");
  ASSERT_OK(bend.Result());
  EXPECT_EQ(bend(L"Type").Integer(), kBendDefinitionObject);
  EXPECT_TRUE(IsSameObject(bend(L"Parent").Object(), face.Object()));
  EXPECT_TRUE(IsSameObject(face(L"BendDefinition").Object(), bend.Object()));
  EXPECT_EQ(bend(L"ConnectionType").Integer(), kDefaultBendConnection);
  EXPECT_FALSE(bend(L"BendExtendAligned").Flag());
  EXPECT_TRUE(bend(L"FixedEdgeAsSelected").Flag());
  EXPECT_TRUE(bend(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(IsSameObject(bend(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  EXPECT_EQ(bend(L"BendRadius").Text(), L"1 mm");
  EXPECT_FALSE(bend(L"Edges").Object());

  const Late options = bend(L"BendOptions");
  const Late style = part_(L"ActiveSheetMetalStyle");
  EXPECT_EQ(options(L"Type").Integer(), kBendOptionsObject);
  EXPECT_TRUE(IsSameObject(options(L"Parent").Object(), bend.Object()));
  EXPECT_EQ(options(L"BendReliefShape").Integer(), style(L"BendReliefType").Integer());
  EXPECT_EQ(options(L"BendTransitionType").Integer(), style(L"BendTransition").Integer());
  EXPECT_EQ(options(L"BendReliefWidth").Text(), style(L"BendReliefWidth").Text());
  EXPECT_EQ(options(L"BendReliefDepth").Text(), style(L"BendReliefDepth").Text());
  EXPECT_EQ(options(L"MinimumRemnant").Text(), L"2 mm");
  // The transition radius starts from the bend radius.
  EXPECT_EQ(options(L"TransitionRadius").Text(), style(L"BendRadius").Text());
  EXPECT_HR(options(L"Copy").Result(), E_NOTIMPL);

  // A bend made apart has no parent, and needs edges.
  const Late own = Bends()(L"CreateBendDefinition", EdgesOfBody());
  ASSERT_OK(own.Result());
  EXPECT_FALSE(own(L"Parent").Object());
  EXPECT_EQ(own(L"Edges")(L"Count").Integer(), 1);
  EXPECT_HR(Bends()(L"CreateBendDefinition", Late(nullptr)).Result(), E_INVALIDARG);
}

TEST_F(BendFeatureTest, ClientsOptionsCheckWhatTheyAreGiven) {
  const Late options = Bends()(L"CreateBendDefinition", EdgesOfBody())(L"BendOptions");
  struct Case {
    const wchar_t* member;
    CComVariant value;
    HRESULT result;
  };
  for (const Case& change : {
           Case{L"BendTransitionType", LONG{kDefaultBendTransition}, S_OK},
           Case{L"BendTransitionType", LONG{kDefaultBendTransition + 2}, E_INVALIDARG},
           Case{L"BendReliefShape", LONG{kDefaultBendReliefType + 2}, E_INVALIDARG},
           Case{L"BendReliefShape", LONG{kStraightBendReliefType}, S_OK},
           Case{L"BendReliefWidth", 0.0, E_INVALIDARG},
           Case{L"BendReliefWidth", L"30 deg", E_INVALIDARG},
           Case{L"BendReliefWidth", L"5 mm", S_OK},
           Case{L"MinimumRemnant", L"0 mm", E_INVALIDARG},
           Case{L"TransitionRadius", -1.0, E_INVALIDARG},
           // A round relief may be no wider than twice its depth.
           Case{L"BendReliefShape", LONG{kRoundBendReliefType}, S_OK},
           Case{L"BendReliefWidth", L"3 mm", E_INVALIDARG},
           Case{L"BendReliefWidth", L"2 mm", S_OK},
       }) {
    EXPECT_HR(options.Put(change.member, change.value), change.result) << change.member;
  }
  EXPECT_EQ(options(L"BendTransitionType").Integer(), kDefaultBendTransition);
  EXPECT_EQ(options(L"BendReliefWidth").Text(), L"2 mm");
  ASSERT_OK(options.Put(L"BendReliefDepth", 0.25));
  EXPECT_EQ(options(L"BendReliefDepth").Value().vt, VT_R8);
  EXPECT_DOUBLE_EQ(options(L"BendReliefDepth").Number(), 0.25);
}

// What the options and the style refuse is named, with why.
TEST_F(BendFeatureTest, OptionsAndStyleSayWhatTheyRefuse) {
  const Late options = Bends()(L"CreateBendDefinition", EdgesOfBody())(L"BendOptions");
  const Late style = part_(L"ActiveSheetMetalStyle");
  const RefusalCase cases[] = {
      {"a minimum remnant of 0", [&] { return options.Assign(L"MinimumRemnant", L"0 mm"); },
       E_INVALIDARG,
       L"BendOptions.MinimumRemnant failed: MinimumRemnant is out of its range (above 0)"},
      {"a transition radius of -1", [&] { return options.Assign(L"TransitionRadius", -1.0); },
       E_INVALIDARG,
       L"BendOptions.TransitionRadius failed: TransitionRadius is out of its range (above 0)"},
      {"a relief shape of no code",
       [&] { return options.Assign(L"BendReliefShape", LONG{kDefaultBendReliefType + 2}); },
       E_INVALIDARG, L"BendOptions.BendReliefShape failed: BendReliefShape is an unknown code"},
      {"a style's relief of no code", [&] { return style.Assign(L"BendReliefType", LONG{12345}); },
       E_INVALIDARG, L"SheetMetalStyle.BendReliefType failed: BendReliefType is an unknown code"},
  };
  ExpectRefusals(cases);
}

TEST_F(BendFeatureTest, AddedBendIsReadFromTheModel) {
  const Late bend = AddBend();
  ASSERT_OK(bend.Result());
  EXPECT_EQ(bend(L"Type").Integer(), kBendFeatureObject);
  EXPECT_EQ(Bends()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Bends()(L"Item", 1).Object(), bend.Object()));
  const Late definition = bend(L"Definition");
  EXPECT_TRUE(IsSameObject(bend(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), bend.Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kBendDefinitionObject);
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.1, kTestTolerance);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"ConnectionType").Integer(), kDefaultBendConnection);
  EXPECT_TRUE(definition(L"FixedEdgeAsSelected").Flag());
  // Until a client chooses one, it unfolds as the part does.
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  // A bend along edges has none of the edits that a face's bend has.
  EXPECT_HR(definition.Put(L"ConnectionType", LONG{kFullBendConnection}), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"BendRadius", L"2 mm"), E_NOTIMPL);

  const Late options = definition(L"BendOptions");
  EXPECT_TRUE(IsSameObject(options(L"Parent").Object(), definition.Object()));
  EXPECT_NEAR(options(L"BendReliefWidth")(L"Value").Number(), 0.1, kTestTolerance);
  EXPECT_NEAR(options(L"MinimumRemnant")(L"Value").Number(), 0.2, kTestTolerance);
  EXPECT_NEAR(options(L"TransitionRadius")(L"Value").Number(), 0.1, kTestTolerance);
  EXPECT_HR(options.Put(L"BendReliefWidth", L"2 mm"), E_NOTIMPL);
  // The body that it bends cannot be measured here.
  EXPECT_HR(part_(L"MassProperties")(L"Volume").Result(), E_FAIL);
}

// What a client's definition holds is what the bend is made with, and what the bend reads back.
TEST_F(BendFeatureTest, ClientsValuesAreWhatTheBendIsMadeWith) {
  const Late definition = Bends()(L"CreateBendDefinition", EdgesOfBody());
  EXPECT_HR(definition.Put(L"ConnectionType", LONG{kDefaultBendConnection + 1}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"BendExtendAligned", true));
  ASSERT_OK(definition.Put(L"FixedEdgeAsSelected", false));
  ASSERT_OK(definition.Put(L"BendRadius", L"3 mm"));
  for (LONG code = kFullBendConnection; code <= kDefaultBendConnection; ++code) {
    ASSERT_OK(definition.Put(L"ConnectionType", code));
    const Late live = Bends()(L"Add", definition)(L"Definition");
    ASSERT_OK(live.Result());
    EXPECT_EQ(live(L"ConnectionType").Integer(), code);
    EXPECT_TRUE(live(L"BendExtendAligned").Flag());
    EXPECT_FALSE(live(L"FixedEdgeAsSelected").Flag());
    EXPECT_NEAR(live(L"BendRadius")(L"Value").Number(), 0.3, kTestTolerance);
    const Late copy = live(L"Copy");
    EXPECT_EQ(copy(L"ConnectionType").Integer(), code);
    EXPECT_FALSE(copy(L"FixedEdgeAsSelected").Flag());
    EXPECT_EQ(copy(L"BendRadius").Text(), L"3 mm");
  }
}

// A copy of the options of the model carries its values; given back, they change the bend, in
// one step that undoes.
TEST_F(BendFeatureTest, OptionsOfTheModelAreChangedByCopiesAndUndo) {
  const Late definition = AddBend()(L"Definition");
  const Late options = definition(L"BendOptions");
  const Late copy = options(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"BendReliefShape").Integer(), options(L"BendReliefShape").Integer());
  EXPECT_EQ(copy(L"MinimumRemnant").Text(), L"2 mm");
  ASSERT_OK(copy.Put(L"BendReliefDepth", L"3 mm"));
  ASSERT_OK(copy.Put(L"BendTransitionType", LONG{kArcBendTransition}));
  ASSERT_OK(definition.Put(L"BendOptions", copy));
  EXPECT_NEAR(options(L"BendReliefDepth")(L"Value").Number(), 0.3, kTestTolerance);
  EXPECT_EQ(options(L"BendTransitionType").Integer(), kArcBendTransition);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(options(L"BendReliefDepth")(L"Value").Number(), 0.1, kTestTolerance);
  // Only a client's own options are taken.
  EXPECT_HR(definition.Put(L"BendOptions", options), E_FAIL);

  // The whole definition copies, options and all.
  const Late whole = definition(L"Copy");
  ASSERT_OK(whole.Result());
  EXPECT_EQ(whole(L"BendRadius").Text(), L"1 mm");
  EXPECT_EQ(whole(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(whole(L"BendOptions")(L"MinimumRemnant").Text(), L"2 mm");
  ASSERT_OK(Bends()(L"Add", whole).Result());
  EXPECT_EQ(Bends()(L"Count").Integer(), 2);
}

TEST_F(BendFeatureTest, UnfoldMethodOfABendIsItsOwnOrThePartsAndDeletionUndoes) {
  // A method that the client chose is the bend's own.
  const Late chosen = Bends()(L"CreateBendDefinition", EdgesOfBody());
  ASSERT_OK(chosen.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  const Late bend = Bends()(L"Add", chosen);
  const Late definition = bend(L"Definition");
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(
      IsSameObject(definition(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_HR(definition(L"UnfoldMethod").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  // Cleared on a client's definition, it takes no method, and the bend unfolds as the part does.
  ASSERT_OK(chosen.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(chosen(L"UnfoldMethod").Object());
  EXPECT_FALSE(Bends()(L"Add", chosen)(L"Definition")(L"HasUnfoldMethod").Flag());

  ASSERT_OK(bend(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Bends()(L"Count").Integer(), 1);
  EXPECT_HR(definition(L"BendRadius").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Bends()(L"Count").Integer(), 2);
}

// A face given edges has a bend, which its definition reads and edits.
TEST_F(BendFeatureTest, FaceWithEdgesHasABend) {
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", Profile(20));
  ASSERT_OK(definition(L"BendDefinition").Put(L"Edges", EdgesOfBody()));
  const Late face = Faces()(L"Add", definition);
  ASSERT_OK(face.Result());
  const Late bend = face(L"Bend");
  ASSERT_OK(bend.Result());
  EXPECT_EQ(bend(L"Type").Integer(), kBendFeatureObject);

  const Late live = face(L"Definition")(L"BendDefinition");
  ASSERT_OK(live.Result());
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), face(L"Definition").Object()));
  ASSERT_OK(live.Put(L"ConnectionType", LONG{kJoggleBendConnection}));
  EXPECT_EQ(live(L"ConnectionType").Integer(), kJoggleBendConnection);
  EXPECT_EQ(bend(L"Definition")(L"ConnectionType").Integer(), kJoggleBendConnection);
  ASSERT_OK(live.Put(L"BendExtendAligned", true));
  EXPECT_TRUE(live(L"BendExtendAligned").Flag());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_FALSE(live(L"BendExtendAligned").Flag());

  // A face without a bend definition has no bend.
  const Late plain = Faces()(L"CreateFaceFeatureDefinition", Profile(40));
  ASSERT_OK(plain.Put(L"BendDefinition", Late(nullptr)));
  EXPECT_FALSE(plain(L"BendDefinition").Object());
  EXPECT_FALSE(Faces()(L"Add", plain)(L"Bend").Object());
  // One that belongs to another face is refused; one of the client's own is taken.
  EXPECT_HR(plain.Put(L"BendDefinition", definition(L"BendDefinition")), E_FAIL);
  const Late own = Bends()(L"CreateBendDefinition", EdgesOfBody());
  ASSERT_OK(plain.Put(L"BendDefinition", own));
  EXPECT_TRUE(IsSameObject(plain(L"BendDefinition").Object(), own.Object()));
}

// A bend definition whose unfold method is deleted makes no bend, and says why.
TEST_F(BendFeatureTest, ABendOfADeletedUnfoldMethodSaysSo) {
  const Late method = part_(L"UnfoldMethods")(L"AddLinearUnfoldMethod", L"Soft", L"0.3");
  const Late chosen = Bends()(L"CreateBendDefinition", EdgesOfBody());
  ASSERT_OK(chosen.Put(L"UnfoldMethod", method));
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", Profile(20));
  ASSERT_OK(definition.Put(L"BendDefinition", chosen));
  const Late live = Faces()(L"Add", Faces()(L"CreateFaceFeatureDefinition", Profile(40)));
  ASSERT_OK(live.Result());
  ASSERT_OK(method(L"Delete").Result());
  const std::wstring why = L"the bend definition's unfold method is deleted";
  ExpectRefusals({
      {"a new face", [&] { return Faces()(L"Add", definition); }, E_FAIL,
       L"FaceFeatures.Add failed: " + why},
      {"a made face's bend", [&] { return live(L"Definition").Assign(L"BendDefinition", chosen); },
       E_FAIL, L"FaceFeatureDefinition.BendDefinition failed: " + why},
  });
}

// A face's bend is recorded along each of its edges, between the edge's two faces; an unfold of
// the part flattens it, and a change of its edges records it anew, in the edit that undoes.
TEST_F(BendFeatureTest, BendOfAFaceIsRecordedAlongItsEdges) {
  const Late definition = Faces()(L"CreateFaceFeatureDefinition", Profile(20));
  ASSERT_OK(definition(L"BendDefinition").Put(L"Edges", EdgesOfBody()));
  const Late face = Faces()(L"Add", definition);
  ASSERT_OK(face.Result());
  const Late sides = EdgesOfBody()(L"Item", 1)(L"Faces");
  ASSERT_EQ(sides(L"Count").Integer(), 2);
  const auto flatten = [&] { return features_(L"UnfoldFeatures")(L"Add", sides(L"Item", 1)); };
  const Late bends = flatten()(L"Bends");
  ASSERT_EQ(bends(L"Count").Integer(), 1);
  EXPECT_EQ(bends(L"Item", 1)(L"FirstFaces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(bends(L"Item", sides(L"Item", 1)).Object(), bends(L"Item", 1).Object()));
  EXPECT_TRUE(IsSameObject(bends(L"Item", sides(L"Item", 2)).Object(), bends(L"Item", 1).Object()));
  ASSERT_OK(part_(L"Undo").Result());

  const Late live = face(L"Definition")(L"BendDefinition");
  const Late two = EdgesOfBody();
  ASSERT_OK(two(L"Add", part_(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 2)).Result());
  ASSERT_OK(live.Put(L"Edges", two));
  EXPECT_EQ(flatten()(L"Bends")(L"Count").Integer(), 2);
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(flatten()(L"Bends")(L"Count").Integer(), 1);
}

// Seen through an occurrence, a bend is its proxy twin. The face's bend is the face's, not listed.
TEST(BendFeaturesSceneTest, ShowsTheBendsThroughTheOccurrence) {
  const Scene scene = BendFeaturesScene();
  const Late bends = Late(scene.documents[0].Script())(L"PartFeatures")(L"BendFeatures");
  EXPECT_EQ(bends(L"Count").Integer(), 1);
  const auto occurrence = As<ComponentOccurrence>(scene.objects[3]);
  const Late proxy(ProxyOf<IDispatch>(bends(L"Item", 1).Object(), occurrence));
  EXPECT_TRUE(As<BendFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kBendFeatureProxyObject);
  EXPECT_EQ(proxy(L"Definition")(L"Edges")(L"Count").Integer(), 1);
}

}  // namespace
