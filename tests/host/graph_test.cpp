/*
 * Exercises the node graph with a small node type whose value can be reckoned by hand. An edit
 * changes a term or a link inside a transaction, the update then computes the nodes that depend on
 * it, and the tests read totals, health, stamps or browser order afterwards. Links can be read
 * from both ends, and failure, suppression and deletion travel along them from an input to its
 * dependents.
 */
#include <string>
#include <vector>

#include "browsetree/entry.h"
#include "paramcore/attribute.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "support/host_test.h"

namespace {

using testing::ElementsAre;

// Its own term plus the totals of its dependencies, which must not come out negative.
class Sum : public RDxNode {
  RSE_OBJECT(Sum, RDxNode);

  explicit Sum(int own, RDxNodes inputs = {}) : term(this, own) { SetDependencies(inputs); }

  RDxInput<int> term;
  RDxInput<int> total{this};
  RDxLossResponse response = RDxLossResponse::kDeleteToo;
  int computations = 0;

 private:
  HRESULT Compute() override {
    ++computations;
    int sum = *term;
    // An input listed twice is added twice: with left at 2, root at 2 and bystander at 100, the
    // inputs left, root, root, bystander give 106.
    for (RDxNode* input : Dependencies()) {
      sum += *KxMetaCast<Sum>(input)->total;
    }
    total.Set(sum);
    // The total is already set when a negative sum is refused, so a refused edit has to be rolled
    // back for the old total to return.
    return sum < 0 ? E_INVALIDARG : S_OK;
  }

  RDxLossResponse OnInputDeleted(const RDxNode&) const override { return response; }
};

// A sum that shows in another node, as a hole shows in the body that it is cut into.
class ShownSum : public Sum {
  RSE_OBJECT(ShownSum, Sum);

  using Sum::Sum;

  RDxNode* canvas = nullptr;

 private:
  RDxNodes GetShowingNodes() const override { return canvas ? RDxNodes{canvas} : RDxNodes(); }
};

class Note : public RDxAttribute {
  RSE_OBJECT(Note, RDxAttribute);
};

class Warning : public Note {
  RSE_OBJECT(Warning, Note);
};

RSE_DEFINE_OBJECT(Sum);
RSE_DEFINE_OBJECT(ShownSum);
RSE_DEFINE_OBJECT(Note);
RSE_DEFINE_OBJECT(Warning);

class GraphTest : public PartTest {
 protected:
  Sum* Add(int term, RDxNodes inputs = {}) { return part_.Create<Sum>(term, inputs); }

  Sum* Show(Sum* node, Sum* parent = nullptr) {
    part_.Edit([&] { node->ShowInBrowser(parent); });
    return node;
  }

  static HRESULT SetTerm(Sum* node, int term) {
    return node->Transact(L"Edit", [&] { node->term.Set(term); });
  }

  RDxNodes Shown() const {
    RDxNodes nodes = RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(part_.Fragment());
    std::erase_if(nodes, [](RDxNode* node) { return !KxIsA<Sum, RDxStopNode>(node); });
    return nodes;
  }
};

TEST_F(GraphTest, AnEditComputesItsDependentsOnceAndInOrder) {
  Sum* last = Add(0);
  Sum* root = Add(1);
  Sum* bystander = Add(100);
  Sum* left = Add(0, {root});
  // The node last was made before its inputs, so the order of creation cannot pass for the order
  // of computing.
  part_.Edit([&] { last->SetDependencies({left, root, root, bystander}); });
  last->computations = bystander->computations = 0;

  ASSERT_OK(SetTerm(root, 2));
  EXPECT_EQ(*last->total, 106);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(*last->total, 103);
  // Still one after the undo: undoing restores totals without computing, and the edit computed the
  // node once although root reaches it in three ways.
  EXPECT_EQ(last->computations, 1);
  EXPECT_EQ(bystander->computations, 0);

  RDxNodes order = {last, left, root};
  ASSERT_OK(RDxFragment::SortNodesComputeOrder(order));
  EXPECT_THAT(order, ElementsAre(root, left, last));
}

// An edit stamps the nodes that it touches, the update each node that it brings up to date and
// the nodes that show it; a node that only gains a dependent keeps its stamp.
TEST_F(GraphTest, AnUpdateStampsWhatItComputesAndWhatShowsIt) {
  Sum* canvas = Add(0);
  Sum* root = Add(1);
  Sum* bystander = Add(5);
  auto* shown = part_.Create<ShownSum>(0, RDxNodes{root});
  shown->canvas = canvas;
  const auto stamps = [](const RDxNodes& nodes) {
    std::vector<std::uint64_t> stamps;
    for (const RDxNode* node : nodes) {
      stamps.push_back(node->ChangeStamp());
    }
    return stamps;
  };
  const RDxNodes watched = {canvas, root, bystander, shown};
  const std::vector<std::uint64_t> before = stamps(watched);
  const std::uint64_t shownBefore = canvas->ShownChangeStamp();

  Add(0, {root});
  EXPECT_EQ(stamps(watched), before);
  EXPECT_EQ(canvas->ShownChangeStamp(), shownBefore);

  ASSERT_OK(SetTerm(root, 2));
  const std::vector<std::uint64_t> after = stamps(watched);
  // The canvas is not computed, so its own stamp stays; only its shown stamp takes on that of the
  // node it shows.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_GT(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_GT(after[3], after[1]);
  EXPECT_EQ(canvas->ShownChangeStamp(), after[3]);
}

TEST_F(GraphTest, ALongChainNeedsNoDeepStack) {
  constexpr int kLength = 10'000;
  Sum* first = Add(0);
  Sum* last = first;
  part_.Edit([&] {
    for (int link = 0; link < kLength; ++link) {
      last = part_.Fragment().Create<Sum>(1, RDxNodes{last});
    }
  });
  ASSERT_OK(SetTerm(first, 5));
  // The chain passes 5 on and each of the 10,000 links adds 1, which gives 10,005.
  EXPECT_EQ(*last->total, kLength + 5);
  EXPECT_TRUE(RDxFragment::IsNodePredecessor(*first, *last));
  ASSERT_OK(first->Delete());
  EXPECT_TRUE(last->IsDeleted());
}

TEST_F(GraphTest, RefusesCyclesAndForeignInputs) {
  Sum* first = Add(1);
  Sum* second = Add(1, {first});
  const TestDocument other = NewPart();
  // In turn a cycle of two, a node feeding itself, and a node of another document.
  for (RDxNode* input : {second, first, other.Create<Sum>(1)}) {
    EXPECT_TRUE(FAILED(first->Transact(L"Link", [&] { first->AddDependency(input); })));
  }
  EXPECT_TRUE(first->Dependencies().empty() && second->Dependents().empty());
}

TEST_F(GraphTest, AFailureRefusesItsOwnEditAndSickensOthers) {
  Sum* root = Show(Add(10));
  Sum* hidden = Add(-5, {root});
  Sum* visible = Show(Add(0, {hidden}));
  Sum* beyond = Show(Add(0, {visible}));
  // The edited node itself fails here, so the edit is refused and its total returns to 10.
  EXPECT_HR(SetTerm(root, -1), E_INVALIDARG);
  EXPECT_EQ(*root->total, 10);

  // Now root computes to 1 and hidden, which was not edited, to -4, so the edit stands and the
  // failure shows as health. Since hidden is not in the browser, visible, the first shown node
  // past it, falls sick too, while the next is only comatose.
  ASSERT_OK(SetTerm(root, 1));
  EXPECT_TRUE(hidden->IsSick() && visible->IsSick() && beyond->IsComatose());
  ASSERT_OK(SetTerm(root, 6));
  EXPECT_TRUE(beyond->IsHealthy());

  part_.Edit([&] { root->SetSuppressed(true); });
  EXPECT_FALSE(beyond->IsUnsuppressed() || beyond->IsDirectlySuppressed());
  part_.Edit([&] { root->SetSuppressed(false); });
  EXPECT_TRUE(beyond->IsUnsuppressed());
}

TEST_F(GraphTest, DeletionAsksEachDependent) {
  Sum* root = Add(1);
  Sum* follower = Add(0, {root});
  Sum* invalid = Add(0, {root});
  Sum* survivor = Add(2, {root, root});
  Sum* objector = Add(0, {follower});
  invalid->response = RDxLossResponse::kFallSick;
  survivor->response = RDxLossResponse::kCarryOn;
  objector->response = RDxLossResponse::kRefuse;
  const RDxNodes before = part_.Fragment().GetNodes().Items();

  // Deleting root would take follower along, and objector, which depends on follower, refuses
  // that.
  EXPECT_HR(root->Delete(), E_FAIL);
  EXPECT_HR(part_.Fragment().GetStopNode()->Delete(), E_FAIL);
  // Here objector goes in the same call, so its refusal no longer stands in the way.
  ASSERT_OK(RDxFragment::DeleteNodes({root, objector}));
  EXPECT_EQ(part_.Fragment().GetNode(follower->GetNodeId()), nullptr);
  EXPECT_TRUE(invalid->IsSick());
  // Both links to root are gone, so the total falls from 2 + 1 + 1 to its own term.
  EXPECT_EQ(*survivor->total, 2);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(part_.Fragment().GetNodes().Items(), before);
  // Although survivor depends on root twice, it is listed once.
  EXPECT_THAT(root->Dependents().Items(), ElementsAre(follower, invalid, survivor));
  EXPECT_TRUE(invalid->IsHealthy());
}

TEST_F(GraphTest, AHelperGoesWithItsLastDependent) {
  Sum* inner = Add(1);
  Sum* helper = Add(1, {inner});
  Sum* first = Add(0, {helper});
  Sum* second = Add(0, {helper});
  part_.Edit([&] {
    // A helper is deleted when nothing depends on it any more; inner follows helper, which was its
    // only dependent.
    inner->SetHelper(true);
    helper->SetHelper(true);
  });

  ASSERT_OK(first->Delete());
  EXPECT_FALSE(helper->IsDeleted());
  part_.Edit([&] { second->RemoveDependency(helper); });
  EXPECT_TRUE(helper->IsDeleted() && inner->IsDeleted());

  ASSERT_OK(part_->Undo());
  // The undo gave back the link from second, so this time the helpers go through a deletion rather
  // than a removed link.
  ASSERT_OK(second->Delete());
  EXPECT_TRUE(inner->IsDeleted());
}

TEST_F(GraphTest, TheBrowserFollowsTheMarkerAndDeletion) {
  RDxStopNode* stop = part_.Fragment().GetStopNode();
  Sum* first = Show(Add(0));
  Sum* parent = Show(Add(0));
  Sum* child = Show(Add(0), parent);
  part_.Edit([&] { return stop->MoveBefore(*child); });
  Sum* inserted = Show(Add(0));
  // As child is nested, the marker set before it lands before its parent, and the node shown next
  // goes in just above the marker.
  EXPECT_THAT(Shown(), ElementsAre(first, inserted, stop, parent, child));
  EXPECT_TRUE(RDxBrowserUtil::IsAnyNodeAboveStopNode(*inserted));
  EXPECT_FALSE(RDxBrowserUtil::IsAnyNodeAboveStopNode(*child));
  // Told for many nodes at once, the same.
  const RDxAboveStopNode above(&part_.Fragment());
  // The list type is spelled out because the pointers are of two types, from which none can be
  // deduced.
  for (const RDxNode* node :
       std::initializer_list<const RDxNode*>{first, inserted, stop, parent, child}) {
    EXPECT_EQ(above(*node), RDxBrowserUtil::IsAnyNodeAboveStopNode(*node));
  }
  EXPECT_TRUE(above(*first));
  EXPECT_FALSE(above(*parent));

  // The marker passes the parent together with its child; deleting the parent then leaves child in
  // its place, above the marker.
  part_.Edit([&] { return stop->MoveAfter(*parent); });
  ASSERT_OK(parent->Delete());
  EXPECT_THAT(Shown(), ElementsAre(first, inserted, child, stop));
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(child->GetBrowserParents(), ElementsAre(parent));

  part_.Edit([&] { child->SetName(L"Lid"); });
  EXPECT_EQ(RDxBrowserUtil::FindEntry(child)->Label(), L"Lid");
}

TEST_F(GraphTest, ACursorFindsEachAttributeOfAKindAndStartsAgain) {
  Sum* node = Add(0);
  std::vector<RDxAttribute*> added;
  part_.Edit([&] {
    added = {node->AddAttribute<Note>(), node->AddAttribute<RDxAttribute>(),
             node->AddAttribute<Warning>()};
  });
  KxAttributeCursor cursor{node};
  std::vector<RDxAttribute*> found;
  for (int step = 0; step < 4; ++step) {
    // Warning derives from Note and is found too, the plain attribute is passed over, and after
    // the null at the end the cursor starts again at the first.
    found.push_back(KxNextAttribute<Note>(cursor) ? cursor.current.get() : nullptr);
  }
  EXPECT_THAT(found, ElementsAre(added[0], added[2], nullptr, added[0]));

  part_.Edit([&] { node->RemoveAttribute(*added[0]); });
  EXPECT_EQ(KxFindAttribute<Note>(node), added[2]);
  ASSERT_OK(node->Delete());
  EXPECT_TRUE(added[2]->IsDeleted());
}

}  // namespace
