#include "idl/features/surfaces/unwrap.h"
#include "apikit/object_support.h"
#include "dsgmodel/features/surfaces/unwrap.h"
#include "features/feature_test.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

const CComVariant kMissing;
const CComVariant kNull(static_cast<IDispatch*>(nullptr));

// A part with a 4 x 2 x 1 block, and collections of two of its faces and one of its edges.
class UnwrapTest : public FeatureTest {
 protected:
  Late Unwraps() const { return features_(L"UnwrapFeatures"); }
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]));
  }
  Late Edge(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block_)[index]));
  }
  Late Faces() const {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", Face(0)).Result());
    EXPECT_OK(faces(L"Add", Face(1)).Result());
    return faces;
  }
  Late Edges() const {
    const Late edges = Late(host_.p)(L"NewEdgeCollection");
    EXPECT_OK(edges(L"Add", Edge(0)).Result());
    return edges;
  }
  Late Define(const CComVariant& vertex = kMissing) const {
    return Unwraps()(L"CreateDefinition", Faces(), vertex, LONG{kUnwrapOrientation3}, kMissing,
                     kMissing, true, false);
  }

  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
};

TEST_F(UnwrapTest, MadeFromADefinitionAndEditedWhole) {
  const Late definition = Define();
  ASSERT_OK(definition.Result());
  EXPECT_TRUE(definition(L"FirstOption").Flag());
  EXPECT_FALSE(definition(L"SecondOption").Flag());
  EXPECT_EQ(definition(L"Orientation").Integer(), kUnwrapOrientation3);
  EXPECT_FALSE(definition(L"FirstEdges").Object());
  EXPECT_FALSE(definition(L"Vertex").Object());
  EXPECT_HR(definition(L"Copy").Result(), E_FAIL);
  EXPECT_EQ(definition(L"Type").Integer(), kUnwrapDefinitionObject);
  EXPECT_TRUE(definition.As<_IKxObjectSupport>());

  const Late unwrap = Unwraps()(L"Add", definition);
  ASSERT_OK(unwrap.Result());
  EXPECT_EQ(unwrap(L"Type").Integer(), kUnwrapFeatureObject);
  EXPECT_EQ(Unwraps()(L"Type").Integer(), kUnwrapFeaturesObject);
  EXPECT_EQ(Unwraps()(L"Count").Integer(), 1);

  const Late live = unwrap(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), unwrap(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), unwrap.Object()));
  EXPECT_EQ(live(L"Faces")(L"Count").Integer(), 2);
  EXPECT_EQ(live(L"SeamEdges")(L"Count").Integer(), 0);
  ASSERT_OK(live(L"Vertex").Result());
  EXPECT_FALSE(live(L"Vertex").Object());

  // Each setter takes every input anew, and the others stay.
  ASSERT_OK(live.Put(L"Orientation", LONG{kUnwrapOrientation1}));
  EXPECT_EQ(live(L"Orientation").Integer(), kUnwrapOrientation1);
  EXPECT_TRUE(live(L"FirstOption").Flag());
  ASSERT_OK(live.Put(L"FirstEdges", Edges()));
  EXPECT_EQ(live(L"FirstEdges")(L"Count").Integer(), 1);
  ASSERT_OK(live.Put(L"FirstEdges", kNull));
  EXPECT_EQ(live(L"FirstEdges")(L"Count").Integer(), 0);
  EXPECT_HR(live.Put(L"Orientation", LONG{7}), E_INVALIDARG);
  EXPECT_EQ(live(L"Orientation").Integer(), kUnwrapOrientation1);

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(copy(L"FirstOption").Flag());
  EXPECT_EQ(copy(L"Orientation").Integer(), kUnwrapOrientation1);
  ASSERT_OK(copy.Put(L"SecondOption", true));
  ASSERT_OK(unwrap.Put(L"Definition", copy));
  EXPECT_TRUE(live(L"SecondOption").Flag());

  // A live definition is no definition in memory.
  EXPECT_HR(Unwraps()(L"Add", live).Result(), E_INVALIDARG);
  EXPECT_HR(unwrap.Put(L"Definition", live), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(live(L"SecondOption").Flag());
  // The unwrap shapes nothing, and its sheet cannot be measured.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
}

TEST_F(UnwrapTest, InputsThatAreRefused) {
  // A vertex that is an edge.
  EXPECT_HR(Define(CComVariant(Edge(0).Object())).Result(), E_INVALIDARG);
  // No faces: refused when the unwrap is made, and nothing is made.
  const Late faceless = Unwraps()(L"CreateDefinition", kNull, kMissing, LONG{kUnwrapOrientation2},
                                  kMissing, kMissing, false, false);
  ASSERT_OK(faceless.Result());
  EXPECT_HR(Unwraps()(L"Add", faceless).Result(), E_INVALIDARG);
  EXPECT_EQ(Unwraps()(L"Count").Integer(), 0);

  const Late map = Late(host_.p)(L"NewNameValueMap");
  const auto withOptions = [&](const CComVariant& options) {
    return Unwraps()(L"CreateDefinitionWithOptions", Faces(), kMissing, LONG{kUnwrapOrientation2},
                     kMissing, kMissing, false, false, options);
  };
  const Late plain = withOptions(CComVariant(map.Object()));
  ASSERT_OK(plain.Result());
  EXPECT_FALSE(plain(L"SeamEdges").Object());
  // Seam edges that are faces.
  ASSERT_OK(map(L"Add", L"SeamEdges", Faces()).Result());
  EXPECT_HR(withOptions(CComVariant(map.Object())).Result(), E_FAIL);
  EXPECT_HR(withOptions(CComVariant(Edge(0).Object())).Result(), E_INVALIDARG);
  ExpectRefusals({
      {"a vertex that is an edge", [&] { return Define(CComVariant(Edge(0).Object())); },
       E_INVALIDARG,
       L"UnwrapFeatures.CreateDefinition failed: vertex is of the wrong kind (a vertex)"},
      {"options that are an edge", [&] { return withOptions(CComVariant(Edge(0).Object())); },
       E_INVALIDARG,
       L"UnwrapFeatures.CreateDefinitionWithOptions failed: options is of the wrong kind (a map of "
       L"names and values)"},
  });
  // An object of another system is no definition of this one.
  UnwrapDefinition* const foreign =
      reinterpret_cast<UnwrapDefinition*>(static_cast<IUnknown*>(map.Object()));
  CComPtr<UnwrapFeature> made;
  EXPECT_HR(Unwraps().As<UnwrapFeatures>()->Add(foreign, &made), E_FAIL);
  EXPECT_FALSE(made);
}

}  // namespace

namespace {

// A stored orientation outside the codes is refused, so that no edit sends one made up.
TEST_F(UnwrapTest, OrientationBeyondTheCodesRefusesEveryEdit) {
  const Late unwrap = Unwraps()(L"Add", Define());
  ASSERT_OK(unwrap.Result());
  part_.Edit([&] { FeatureBehind(unwrap)->SetValue(RDxUnwrap::kOrientation, 9); });
  const Late live = unwrap(L"Definition");
  EXPECT_HR(live(L"Orientation").Result(), E_FAIL);
  EXPECT_HR(live(L"Copy").Result(), E_FAIL);
  EXPECT_HR(live.Put(L"FirstOption", false), E_FAIL);
  EXPECT_TRUE(live(L"FirstOption").Flag());

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(unwrap.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kUnwrapFeatureProxyObject);
  EXPECT_EQ(proxy(L"Definition")(L"Faces")(L"Count").Integer(), 2);
}

}  // namespace

namespace {

// An edge set with a dead edge lists as none; no edit may send it on as an empty set.
TEST_F(UnwrapTest, DeadEdgeRefusesEveryEditButAWholeDefinition) {
  RDxBody* const other = AddBlock(part_, 1, 1, 1);
  const Late edges = Late(host_.p)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(other)[0]))).Result());
  const Late unwrap =
      Unwraps()(L"Add", Unwraps()(L"CreateDefinition", Faces(), kMissing, LONG{kUnwrapOrientation3},
                                  CComVariant(edges.Object()), kMissing, true, false));
  ASSERT_OK(unwrap.Result());
  const Late live = unwrap(L"Definition");
  ASSERT_EQ(live(L"FirstEdges")(L"Count").Integer(), 1);
  part_.Edit([&] { other->SetShape(std::nullopt); });

  ASSERT_OK(live(L"FirstEdges").Result());
  EXPECT_FALSE(live(L"FirstEdges").Object());
  EXPECT_HR(live(L"Copy").Result(), E_FAIL);
  EXPECT_HR(live.Put(L"FirstOption", false), E_FAIL);
  EXPECT_HR(live.Put(L"Orientation", LONG{kUnwrapOrientation1}), E_FAIL);
  EXPECT_TRUE(live(L"FirstOption").Flag());
  EXPECT_EQ(live(L"Orientation").Integer(), kUnwrapOrientation3);

  ASSERT_OK(unwrap.Put(L"Definition", Define()));
  EXPECT_EQ(live(L"FirstEdges")(L"Count").Integer(), 0);
  ASSERT_OK(live.Put(L"FirstOption", false));
  EXPECT_FALSE(live(L"FirstOption").Flag());
}

}  // namespace

namespace {

// A definition in memory holds whatever it is given; what is no collection of edges it hands out
// as nothing of that kind, saying so, and once the part is closed, saying that instead. What it
// holds of its own answers still.
TEST_F(UnwrapTest, HeldInputsOfAnotherKindSayWhy) {
  const Late definition = Define();
  ASSERT_OK(definition.Put(L"FirstEdges", Face(0)));
  const Late wrong = definition(L"FirstEdges");
  EXPECT_HR(wrong.Result(), E_NOINTERFACE);
  EXPECT_EQ(wrong.Description(),
            L"UnwrapDefinition.FirstEdges failed: what it holds is of another kind");
  ASSERT_OK(definition.Put(L"SecondEdges", Edges()));
  EXPECT_EQ(definition(L"SecondEdges")(L"Count").Integer(), 1);

  ASSERT_OK(part_.Script()->Close());
  const Late closed = definition(L"FirstEdges");
  EXPECT_HR(closed.Result(), E_NOINTERFACE);
  EXPECT_EQ(closed.Description(), L"UnwrapDefinition.FirstEdges failed: its document is closed");
  EXPECT_TRUE(definition(L"FirstOption").Flag());
}

}  // namespace
