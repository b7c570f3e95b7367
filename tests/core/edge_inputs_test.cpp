/*
 * Collects edges from collections that may hold other collections, and resolves named edges to
 * objects. The fixture places one block part twice in an assembly, so the same edge can be reached
 * by two paths. The tests cover repeats, cycles, great depth and the choice of path.
 */
#include "apikit/object_collection.h"
#include "core/arguments/edges.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "support/host_test.h"
#include "support/solids.h"

namespace {

using testing::ElementsAre;

CComPtr<EdgeCollection> EdgesOf(KxObjectList items) {
  return KxNew<CKxEdgeCollection>(std::move(items));
}

class EdgeInputsTest : public PartTest {
 protected:
  CComPtr<Edge> EdgeAt(size_t index) { return ObjectOf<Edge>(part_, edges_[index]); }

  RDxBody* const block_ = AddBlock(part_, 1, 2, 3);
  // Members are initialised in the order they are declared: edges_ reads block_, and both
  // occurrences need assembly_.
  const std::vector<MIxEDGE> edges_ = PartsOf<MIxEDGE>(block_);
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> left_ = assembly_.Place(part_);
  const CComPtr<ComponentOccurrence> right_ = assembly_.Place(part_, 5, 0, 0);
};

TEST_F(EdgeInputsTest, NestedCollectionsGiveEachEdgeOnce) {
  const auto inner = EdgesOf({EdgeAt(2), EdgeAt(0)});
  // The list already holds edge 1, so results are appended and earlier entries count as seen: edge
  // 0 comes next, inner adds only edge 2, and the rest are repeats.
  std::vector<MIxEDGE> found{edges_[1]};
  ASSERT_OK(KxCollectEdgeEntities(EdgesOf({EdgeAt(0), inner, EdgeAt(1), inner}), found));
  EXPECT_THAT(found, ElementsAre(edges_[1], edges_[0], edges_[2]));

  const auto face = ObjectOf<Face>(part_, PartsOf<MIxFACE>(block_)[0]);
  EXPECT_HR(KxCollectEdgeEntities(EdgesOf({face}), found), E_FAIL);
}

TEST_F(EdgeInputsTest, CollectionInsideItselfIsRefused) {
  const auto inner = EdgesOf({EdgeAt(0)});
  const auto outer = EdgesOf({inner});
  ASSERT_OK(inner->Add(outer));
  std::vector<MIxEDGE> found;
  EXPECT_HR(KxCollectEdgeEntities(outer, found), E_INVALIDARG);
  // Each collection holds the other, so without this neither would ever be released.
  ASSERT_OK(inner->Clear());
}

TEST_F(EdgeInputsTest, NestingNeitherMultipliesTheWorkNorOverflowsTheStack) {
  auto nest = EdgesOf({EdgeAt(0)});
  for (int level = 0; level < 64; ++level) {
    // After 64 doublings there are 2^64 ways down to the one edge, so the call can finish only if
    // it does not walk a shared collection again.
    nest = EdgesOf({nest, nest});
  }
  std::vector<MIxEDGE> found;
  ASSERT_OK(KxCollectEdgeEntities(nest, found));
  EXPECT_THAT(found, ElementsAre(edges_[0]));

  for (int level = 0; level < 50'000; ++level) {
    // Adds depth without breadth. The call has to give up with an error before recursion uses up
    // the stack.
    nest = EdgesOf({nest});
  }
  EXPECT_HR(KxCollectEdgeEntities(nest, found), E_INVALIDARG);
}

TEST_F(EdgeInputsTest, NestedEdgesCountTowardsTheOnePath) {
  const auto onLeft = ProxyOf<Edge>(EdgeAt(0), left_);
  const auto onRight = ProxyOf<Edge>(EdgeAt(0), right_);
  std::vector<FBxPathedObject> found;
  bool allOnOnePath = false;
  ASSERT_OK(KxCollectEdgePathedObjects(EdgesOf({onLeft, EdgesOf({onLeft})}), found, allOnOnePath));
  EXPECT_TRUE(allOnOnePath);
  EXPECT_EQ(found.size(), 1u);
  ASSERT_OK(KxCollectEdgePathedObjects(EdgesOf({onLeft, EdgesOf({onRight})}), found, allOnOnePath));
  EXPECT_FALSE(allOnOnePath);
  ASSERT_EQ(found.size(), 2u);

  // The path is passed as a copy, since this call appends to the very list that the path is read
  // from.
  KxMakeEdgePathedObjects({edges_[3]}, FBxPath(found[1].Path()), found);
  std::vector<MIxEDGE> entities;
  ASSERT_OK(KxGetMIxEdges(found, entities));
  // Edge 0 appears twice because its two entries differ in their path, which the plain entities do
  // not carry.
  EXPECT_THAT(entities, ElementsAre(edges_[0], edges_[0], edges_[3]));
  EXPECT_EQ(found[2].Path(), found[1].Path());
}

TEST_F(EdgeInputsTest, NamedEdgeIsSeenThroughTheContextOrTheIdsOwnPath) {
  auto* id = part_.Create<RDxEdgeId>(edges_[0]);
  const auto seenFrom = [&](IUnknown* context) {
    CComPtr<IDispatch> object;
    EXPECT_OK(KxMakeBrepPathedObject(
        id, id->Match(), static_cast<CCalvoraPvtFactory&>(*part_.Factory()), context, &object));
    return object;
  };
  EXPECT_TRUE(IsSameObject(seenFrom(nullptr), EdgeAt(0)));
  EXPECT_TRUE(IsSameObject(seenFrom(left_), ProxyOf<Edge>(EdgeAt(0), left_)));

  // With a path of its own, the id gives the edge in the right occurrence even without a context.
  const FBxPath path = Get(right_, &IKxComponentOccurrence::GetPath);
  part_.Edit([&] { id->SetOccurrencePath(RDxOccurrenceUtil::GetPath(path)); });
  EXPECT_TRUE(IsSameObject(seenFrom(nullptr), ProxyOf<Edge>(EdgeAt(0), right_)));
}

}  // namespace
