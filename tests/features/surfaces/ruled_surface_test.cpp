/*
 * Checks ruled surface features from the definition in memory to the live one that a finished
 * feature hands out. A test gathers edge and face pairs or a path, makes a definition of them, and
 * passes it to Add, which judges the inputs and builds the feature. The definition in memory
 * stores most values as given, while the live one reads and edits the feature itself, so the same
 * member can answer differently on the two. Several tests also look at the edge and face sets of
 * the model node, to see that an edit arrived there or that a refusal changed nothing.
 */
#include <numbers>

#include "dsgmodel/features/surfaces/ruled_surface.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "idl/features/swept/path.h"
#include "support/refusals.h"

namespace {

// A block with the edges and faces of its bottom, a work axis and a sketch line on its top.
class RuledSurfaceTest : public SketchedFeatureTest {
 protected:
  Late RuledSurfaces() const { return features_(L"RuledSurfaceFeatures"); }
  Late Edge(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block_)[index]));
  }
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]));
  }
  // Pairs that belong to no definition.
  Late Pairs(std::initializer_list<std::pair<std::size_t, std::size_t>> edgesAndFaces) const {
    // Each entry gives an index of an edge and then of a face: {{0, 0}, {1, 0}} makes two pairs
    // that share face 0.
    const Late pairs = RuledSurfaces()(L"CreateEdgeFacePairs");
    for (const auto& [edge, face] : edgesAndFaces) {
      EXPECT_OK(pairs(L"Add", Edge(edge), Face(face)).Result());
    }
    return pairs;
  }
  Late AddSurface(const Late& edges, const wchar_t* distance = L"1 cm") const {
    // The result of Add is returned unchecked, so a caller that relies on the feature has to check
    // it. The type used here needs no direction, which is why that argument is left out.
    return RuledSurfaces()(
        L"Add", RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, edges,
                                distance, missing_));
  }
  // The edge and the face of a pair.
  static std::pair<CComPtr<IDispatch>, CComPtr<IDispatch>> Held(const Late& pair) {
    // The call gives back two objects through out parameters, so it goes through the typed
    // interface and not by member name.
    CComPtr<IDispatch> edge, face;
    EXPECT_OK(pair.As<RuledSurfaceEdgeFacePair>()->GetEdgeAndFace(&edge, &face));
    return {edge, face};
  }

  // COM's mark for an optional argument that was left out. It differs from an empty variant, which
  // is a value that was passed, and the tests use both.
  const CComVariant missing_{DISP_E_PARAMNOTFOUND, VT_ERROR};
};

TEST_F(RuledSurfaceTest, PairsAreKeptOnceEach) {
  const Late pairs = RuledSurfaces()(L"CreateEdgeFacePairs");
  ASSERT_OK(pairs.Result());
  EXPECT_EQ(pairs(L"Type").Integer(), kRuledSurfaceEdgeFacePairsObject);
  const Late edge = Edge(0);
  const Late face = Face(0);
  const Late pair = pairs(L"Add", edge, face);
  // Adding the same edge and face again hands back the pair that is there, so the count stays at
  // 1.
  EXPECT_TRUE(IsSameObject(pairs(L"Add", edge, face).Object(), pair.Object()));
  EXPECT_EQ(pairs(L"Count").Integer(), 1);
  EXPECT_EQ(pair(L"Type").Integer(), kRuledSurfaceEdgeFacePairObject);
  EXPECT_TRUE(IsSameObject(Held(pair).first, edge.Object()));
  // Indexes start at 1, so with one pair both 0 and 2 lie just outside the range.
  for (LONG index : {0, 2}) {
    EXPECT_HR(pairs(L"Item", index).Result(), E_INVALIDARG) << index;
  }
  // Only an edge and a face make a pair, so a pair never holds what holds it.
  EXPECT_HR(pairs(L"Add", edge, CComVariant()).Result(), E_INVALIDARG);
  EXPECT_HR(pairs(L"Add", face, edge).Result(), E_INVALIDARG);
  EXPECT_HR(pairs(L"Add", pairs, pairs).Result(), E_INVALIDARG);

  ASSERT_OK(pair(L"SetEdgeAndFace", Edge(1), Face(2)).Result());
  EXPECT_TRUE(IsSameObject(Held(pairs(L"Item", 1)).second, Face(2).Object()));
  // The first pair has moved on to edge 1 and face 2, so edge 0 and face 0 are no duplicate any
  // more and make a second pair.
  ASSERT_OK(pairs(L"Add", edge, face).Result());
  ASSERT_OK(pair(L"Delete").Result());
  // Deleting a pair twice succeeds, but must not take the remaining pair with it: of two pairs one
  // is left, and it is the one that holds edge 0.
  ASSERT_OK(pair(L"Delete").Result());
  EXPECT_EQ(pairs(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Held(pairs(L"Item", 1)).first, edge.Object()));
}

TEST_F(RuledSurfaceTest, AddKeepsTheInputsThatTheLiveDefinitionReads) {
  const Late pairs = Pairs({{0, 0}, {1, 0}});
  const Late definition = RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType},
                                          pairs, L"1 cm", missing_);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kRuledSurfaceDefinitionObject);
  EXPECT_EQ(definition(L"RuledSurfaceType").Integer(), kFirstFaceRuledSurfaceType);
  // In memory the distance is still the text that was passed, and an angle never given is empty.
  // After Add, the live definition gives parameters with a value instead, here 1 for the distance.
  EXPECT_EQ(definition(L"Distance").Text(), L"1 cm");
  EXPECT_EQ(definition(L"Angle").Value().vt, VT_EMPTY);
  EXPECT_FALSE(definition(L"Direction").Object());
  EXPECT_FALSE(definition(L"AlternateSide").Flag());
  EXPECT_FALSE(definition(L"Parent").Object());
  // A definition in memory has no Copy, unlike the live definition of a feature.
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"Distance", CComVariant()), E_INVALIDARG);
  // Nor does a definition hold itself.
  EXPECT_HR(definition.Put(L"Edges", definition), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Direction", definition), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"Angle", L"5 deg"));

  const Late surface = RuledSurfaces()(L"Add", definition);
  ASSERT_OK(surface.Result());
  EXPECT_EQ(surface(L"Type").Integer(), kRuledSurfaceFeatureObject);
  EXPECT_EQ(RuledSurfaces()(L"Type").Integer(), kRuledSurfaceFeaturesObject);
  EXPECT_EQ(RuledSurfaces()(L"Count").Integer(), 1);
  EXPECT_HR(surface.Put(L"Definition", definition), E_NOTIMPL);

  const Late live = surface(L"Definition");
  // Repeated reads give the same live definition, whose parent is the surface; the one in memory
  // had no parent.
  EXPECT_TRUE(IsSameObject(live.Object(), surface(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), surface.Object()));
  EXPECT_EQ(live(L"RuledSurfaceType").Integer(), kFirstFaceRuledSurfaceType);
  EXPECT_NEAR(live(L"Distance")(L"Value").Number(), 1, 1e-12);
  // Angles read back in radians: 5 degrees are 5 * pi / 180, about 0.0873.
  EXPECT_NEAR(live(L"Angle")(L"Value").Number(), 5 * std::numbers::pi / 180, 1e-12);
  const Late edges = live(L"Edges");
  ASSERT_EQ(edges(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(Held(edges(L"Item", 2)).first, Edge(1).Object()));
  EXPECT_TRUE(IsSameObject(Held(edges(L"Item", 2)).second, Face(0).Object()));
  RDxFeature* node = FeatureBehind(surface);
  // The model keeps one set for each pair, even though both pairs name face 0.
  EXPECT_EQ(node->GetState(RDxRuledSurface::kEdgeFaceSets)->GetSets().size(), 2u);

  // The sheet that it starts is beyond this modeler; the solids are as they were.
  EXPECT_HR(surface(L"Faces").Result(), E_FAIL);
  EXPECT_HR(surface(L"RangeBox").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(RuledSurfaces()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
}

TEST_F(RuledSurfaceTest, AddRefusesWhatCannotBeMade) {
  const Late made = AddSurface(Pairs({{0, 0}}));
  ASSERT_OK(made.Result());
  // This definition serves twice: it is refused in the table for want of a direction, and is added
  // further down once it has one.
  const Late directed = RuledSurfaces()(L"CreateDefinition", LONG{kDirectionRuledSurfaceType},
                                        Pairs({{0, 0}}), L"1 cm", missing_);
  // Makes a definition that differs from a valid one in its angle alone, so that the outcome of
  // Add can be put down to the angle.
  const auto turned = [&](const wchar_t* angle) {
    const Late definition = RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType},
                                            Pairs({{1, 1}}), L"1 cm", missing_);
    EXPECT_OK(definition.Put(L"Angle", angle));
    return definition;
  };
  const struct {
    const wchar_t* what;
    Late definition;
    HRESULT expected;
  } cases[] = {
      {L"a live definition", made(L"Definition"), E_FAIL},
      {L"an unknown type",
       RuledSurfaces()(L"CreateDefinition", LONG{0x1AF09}, Pairs({{0, 0}}), L"1 cm", missing_),
       E_FAIL},
      {L"no distance",
       RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, Pairs({{0, 0}}),
                       missing_, missing_),
       E_INVALIDARG},
      {L"a distance of zero",
       RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, Pairs({{0, 0}}),
                       L"0 cm", missing_),
       E_INVALIDARG},
      {L"no pairs",
       RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, Pairs({}), L"1 cm",
                       missing_),
       E_FAIL},
      {L"a direction type without a direction", directed, E_FAIL},
      {L"a negative angle", turned(L"-5 deg"), E_INVALIDARG},
  };
  for (const auto& [what, definition, expected] : cases) {
    // Each definition could be made or read without an error, so the refusals that follow come
    // from Add.
    ASSERT_OK(definition.Result()) << what;
    EXPECT_HR(RuledSurfaces()(L"Add", definition).Result(), expected) << what;
  }
  // Edges that are not given at all are refused here already, whereas an empty collection of pairs
  // gets as far as Add.
  EXPECT_HR(RuledSurfaces()(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, CComVariant(),
                            L"1 cm", missing_)
                .Result(),
            E_INVALIDARG);
  // The one feature is `made`, from the start of the test; none of the refused cases left another.
  EXPECT_EQ(RuledSurfaces()(L"Count").Integer(), 1);

  // An angle of zero is as none.
  const Late level = RuledSurfaces()(L"Add", turned(L"0 deg"));
  ASSERT_OK(level.Result());
  EXPECT_NEAR(level(L"Definition")(L"Angle")(L"Value").Number(), 0, 1e-12);

  // A direction of a work axis makes it.
  ASSERT_OK(directed.Put(L"Direction", axis_));
  // The earlier refusal did not use up the definition, so the same object can be completed and
  // added.
  const Late along = RuledSurfaces()(L"Add", directed);
  ASSERT_OK(along.Result());
  EXPECT_TRUE(IsSameObject(along(L"Definition")(L"Direction").Object(), axis_.Object()));
  // No angle was given here, yet the live definition has an angle parameter, with the value 0.
  EXPECT_NEAR(along(L"Definition")(L"Angle")(L"Value").Number(), 0, 1e-12);
}

// What the definition in memory stores, Add judges, naming the property that it refuses; the live
// definition refuses the same direction at once.
TEST_F(RuledSurfaceTest, AddNamesThePropertyThatItRefuses) {
  const TestDocument other = NewPart();
  // An axis of another part is of the right kind, so the document it belongs to is what makes it
  // unfit.
  const Late foreignAxis = Late(other.Script())(L"WorkAxes")(L"Item", 1);
  const auto given = [&](LONG type, const wchar_t* property, const CComVariant& value) {
    const Late definition =
        RuledSurfaces()(L"CreateDefinition", type, Pairs({{0, 0}}), L"1 cm", missing_);
    // The value has to be accepted at this point, or the test would not show that Add is what
    // refuses it. Even 1e308 is a finite double, below the largest of about 1.8e308.
    EXPECT_OK(definition.Put(property, value)) << property;
    return definition;
  };
  const struct {
    LONG type;
    const wchar_t* property;
    CComVariant value;
  } cases[] = {
      {kFirstFaceRuledSurfaceType, L"Distance", CComVariant(1e308)},
      {kFirstFaceRuledSurfaceType, L"Angle", CComVariant(1e308)},
      {kFirstFaceRuledSurfaceType, L"Angle", CComVariant(L"-5 deg")},
      {kDirectionRuledSurfaceType, L"Direction", CComVariant(foreignAxis.Object())},
  };
  const LONG before = RuledSurfaces()(L"Count").Integer();
  for (const auto& refused : cases) {
    const Late added =
        RuledSurfaces()(L"Add", given(refused.type, refused.property, refused.value));
    EXPECT_TRUE(FAILED(added.Result())) << refused.property;
    // For the first case the text must begin with "RuledSurfaceFeatures.Add failed: Distance ".
    // The closing space keeps a longer name that merely starts with the same letters from
    // matching.
    EXPECT_THAT(added.Description(),
                testing::StartsWith(std::wstring(L"RuledSurfaceFeatures.Add failed: ") +
                                    refused.property + L" "));
  }
  EXPECT_EQ(RuledSurfaces()(L"Count").Integer(), before);
  const Late directed =
      given(kDirectionRuledSurfaceType, L"Direction", CComVariant(axis_.Object()));
  const Late made = RuledSurfaces()(L"Add", directed);
  ASSERT_OK(made.Result());
  // `Assign` returns the whole outcome of the call, so the description can be checked along with
  // the code; `Put` gives the code alone.
  const Late live = made(L"Definition").Assign(L"Direction", foreignAxis);
  EXPECT_HR(live.Result(), E_INVALIDARG);
  EXPECT_EQ(live.Description(),
            L"RuledSurfaceDefinition.Direction failed: Direction is of another document");
}

TEST_F(RuledSurfaceTest, LiveMembersEditOneInputEach) {
  const Late surface = AddSurface(Pairs({{0, 0}}));
  const Late live = surface(L"Definition");
  RDxFeature* node = FeatureBehind(surface);

  ASSERT_OK(live.Put(L"Distance", L"2 cm"));
  EXPECT_NEAR(live(L"Distance")(L"Value").Number(), 2, 1e-12);
  EXPECT_HR(live.Put(L"Distance", missing_), E_INVALIDARG);
  ASSERT_OK(live.Put(L"AlternateSide", true));
  EXPECT_TRUE(live(L"AlternateSide").Flag());
  // This takes back the later of the two edits, the switch of sides.
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(live(L"AlternateSide").Flag());

  // Only a surface along a direction takes one, and a path gives no faces.
  EXPECT_HR(live.Put(L"Direction", axis_), E_FAIL);
  const Late path = features_(L"CreatePath", line_);
  EXPECT_HR(live(L"SetFirstFaceType", path, L"1 cm", false).Result(), E_INVALIDARG);
  // The calls are wrapped in lambdas so that the helper runs each one itself and compares both its
  // code and its full message.
  ExpectRefusals({
      {"an edge as edges", [&] { return live(L"SetFirstFaceType", Edge(3), L"1 cm", false); },
       E_INVALIDARG,
       L"RuledSurfaceDefinition.SetFirstFaceType failed: edges is of the wrong kind (edge and face "
       L"pairs or a path)"},
      {"no distance",
       [&] {
         return live(L"SetSecondFaceType", Pairs({{1, 2}}), missing_, true);
       },
       E_INVALIDARG, L"RuledSurfaceDefinition.SetSecondFaceType failed: distance is not given"},
  });
  // The single set from the start is still there, so the refused calls did not replace the inputs
  // in part.
  EXPECT_EQ(node->GetState(RDxRuledSurface::kEdgeFaceSets)->GetSets().size(), 1u);
  // One call sets the type, the pairs, the distance and the side together. The two checks after it
  // show that the type changed and that the new pair, with face 2, took the place of the old one.
  ASSERT_OK(live(L"SetSecondFaceType", Pairs({{1, 2}}), L"3 cm", true).Result());
  EXPECT_EQ(live(L"RuledSurfaceType").Integer(), kSecondFaceRuledSurfaceType);
  EXPECT_TRUE(IsSameObject(Held(live(L"Edges")(L"Item", 1)).second, Face(2).Object()));

  const struct {
    const wchar_t* what;
    Late direction;
  } directions[] = {
      {L"a work axis", axis_},
      {L"a face", Face(1)},
      {L"a straight edge", Edge(3)},
      {L"a sketch line", line_},
  };
  for (const auto& [what, direction] : directions) {
    // The first round changes the type from second face to direction, and the later ones replace
    // one direction by another. Each kind of object must come back as the very object that was
    // given.
    ASSERT_OK(live(L"SetDirectionType", Pairs({{0, 0}}), L"1 cm", direction, false).Result())
        << what;
    EXPECT_EQ(live(L"RuledSurfaceType").Integer(), kDirectionRuledSurfaceType) << what;
    EXPECT_TRUE(IsSameObject(live(L"Direction").Object(), direction.Object())) << what;
  }
  // What a work plane gives is not read back.
  ASSERT_OK(live.Put(L"Direction", Part()(L"WorkPlanes")(L"Item", 1)));
  const Late read = live(L"Direction");
  EXPECT_HR(read.Result(), E_FAIL);
  EXPECT_EQ(read.Description(),
            L"RuledSurfaceDefinition.Direction failed: the Direction that a work plane gave is not "
            L"read back: the surface keeps the plane's normal, not the plane");
  // Here the type would allow a direction, so it is the whole sketch, unlike a line of it, that is
  // refused.
  EXPECT_HR(live.Put(L"Direction", sketch_), E_FAIL);
}

TEST_F(RuledSurfaceTest, PairsOfTheLiveDefinitionEditTheFeatureButThoseOfACopyDoNot) {
  const Late surface = AddSurface(Pairs({{0, 0}, {1, 0}}));
  const Late live = surface(L"Definition");
  RDxFeature* node = FeatureBehind(surface);
  const Late pairs = live(L"Edges");
  // Changing a pair taken from the live definition changes the feature, as reading the edges
  // afresh shows.
  ASSERT_OK(pairs(L"Item", 1)(L"SetEdgeAndFace", Edge(2), Face(1)).Result());
  EXPECT_TRUE(IsSameObject(Held(live(L"Edges")(L"Item", 1)).first, Edge(2).Object()));

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"RuledSurfaceType").Integer(), kFirstFaceRuledSurfaceType);
  const Late copied = copy(L"Edges");
  EXPECT_FALSE(IsSameObject(copied.Object(), pairs.Object()));
  ASSERT_OK(copied(L"Item", 2)(L"Delete").Result());
  EXPECT_EQ(copied(L"Count").Integer(), 1);
  // Deleting from the copy brought its own count from 2 to 1, while the node and the live
  // definition keep both pairs.
  EXPECT_EQ(node->GetState(RDxRuledSurface::kEdgeFaceSets)->GetSets().size(), 2u);
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 2);

  // A copy makes a surface of its own.
  ASSERT_OK(RuledSurfaces()(L"Add", copy).Result());
  EXPECT_EQ(RuledSurfaces()(L"Count").Integer(), 2);

  // The same Delete on a pair of the live definition does reach the node, and leaves one set of
  // the two.
  ASSERT_OK(live(L"Edges")(L"Item", 2)(L"Delete").Result());
  EXPECT_EQ(node->GetState(RDxRuledSurface::kEdgeFaceSets)->GetSets().size(), 1u);
}

TEST_F(RuledSurfaceTest, APathOfSketchCurvesComesBackAsAPath) {
  const Late path = features_(L"CreatePath", line_);
  const Late surface = AddSurface(path);
  ASSERT_OK(surface.Result());
  const Late edges = surface(L"Definition")(L"Edges");
  ASSERT_OK(edges.Result());
  EXPECT_TRUE(edges.As<Path>());
  // A surface made from a path has no edge and face sets, so this state is null here. Code that
  // reads the sets has to know that the surface was made from pairs.
  EXPECT_FALSE(FeatureBehind(surface)->GetState(RDxRuledSurface::kEdgeFaceSets));

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(surface.Object(), assembly.Place(part_)));
  // Seen through an occurrence in an assembly, the feature has a type of its own, but its
  // definition still gives the distance of 1 and the path.
  EXPECT_EQ(proxy(L"Type").Integer(), kRuledSurfaceFeatureProxyObject);
  EXPECT_NEAR(proxy(L"Definition")(L"Distance")(L"Value").Number(), 1, 1e-12);
  EXPECT_TRUE(proxy(L"Definition")(L"Edges").As<Path>());
}

// A path over the curves of a 3D sketch is kept as such, and handed back over the same curves.
TEST_F(RuledSurfaceTest, APathOf3DSketchCurvesComesBackAsAPath) {
  const Late lines = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D");
  const auto at = [&](double x, double y, double z) { return Late(host_.p)(L"Point", x, y, z); };
  const Late first = lines(L"AddByTwoPoints", at(0, 0, 0), at(3, 4, 0));
  // The second line starts from the end point object of the first and not merely from equal
  // coordinates, which joins the two at (3, 4, 0).
  const Late second = lines(L"AddByTwoPoints", first(L"EndSketchPoint"), at(3, 4, 12));
  ASSERT_OK(second.Result());
  // The path is asked for with the first line alone; the count of 2 below shows that it went on to
  // the line joined to it.
  const Late surface = AddSurface(features_(L"CreatePath", first));
  ASSERT_OK(surface.Result());
  const Late edges = surface(L"Definition")(L"Edges");
  ASSERT_OK(edges.Result());
  ASSERT_TRUE(edges.As<Path>());
  EXPECT_EQ(edges(L"Count").Integer(), 2);
  // The second entry leads back to the very line that was drawn, not to a copy of its geometry.
  EXPECT_TRUE(IsSameObject(edges(L"Item", 2)(L"SketchEntity").Object(), second.Object()));
  EXPECT_FALSE(FeatureBehind(surface)->GetState(RDxRuledSurface::kEdgeFaceSets));
}

}  // namespace
