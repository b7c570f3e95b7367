/*
 * Checks the model's leader tree directly and the annotation service that edits it. The tests
 * share a fixture whose note carries one three-node leader; edits go through the service, while
 * undo goes through the document. Results are read back as parents, node order and positions. Node
 * pointers are held across edits, because a deleted node can still be queried and Undo revives the
 * same object.
 */
#include "annomodel/annotations.h"
#include "annosvc/annotation_service.h"
#include "annotations/annotation_test.h"
#include "apikit/document_support.h"

namespace {

// A note with a leader of three nodes, made as the host's builders make one: its root at the note,
// a corner, and a terminal node on the block's top.
class LeaderTreesTest : public AnnotationTest {
 protected:
  void SetUp() override {
    part_.Edit([&] {
      note_ = part_.Fragment().Create<DUx3daLeaderTextConstraint>();
      // Each point becomes the child of the one before it, so (0, 0, 6) is the root and (1, 1, 4)
      // the terminal node.
      tree_ = DUxMakeLeader(part_.Fragment(), {{0, 0, 6}, {1, 0, 6}, {1, 1, 4}});
      note_->AddLeader(*tree_);
    });
  }

  IKxAnnotationService& Service() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService);
  }

  // Gives positions in the tree's node order, which after an insertion is not the order along the
  // leader.
  std::vector<ZmGePoint3d> Positions() const {
    std::vector<ZmGePoint3d> positions;
    for (const DUxLeaderNode* node : tree_->GetNodes()) {
      positions.push_back(node->GetPosition());
    }
    return positions;
  }

  DUxLeaderNode* Node(int index) const { return tree_->GetNodeAtIndex(index); }

  DUx3daLeaderTextConstraint* note_ = nullptr;
  DUxLeaderNodeTree* tree_ = nullptr;
};

using Points = std::vector<ZmGePoint3d>;

TEST_F(LeaderTreesTest, NodesFollowTheirPointsFromTheRoot) {
  ASSERT_EQ(note_->GetNumLeaders(), 1);
  EXPECT_EQ(note_->GetLeader(0), tree_);
  // An index past the last leader gives null.
  EXPECT_EQ(note_->GetLeader(1), nullptr);
  ASSERT_EQ(tree_->GetNumNodes(), 3);
  EXPECT_EQ(tree_->GetRootNode(), Node(0));
  EXPECT_EQ(Node(1)->GetParent(), Node(0));
  EXPECT_EQ(Node(0)->GetChildren(), std::vector<DUxLeaderNode*>{Node(1)});
  EXPECT_FALSE(KxIsA<DUxBaseTerminalLeaderNode>(Node(1)));
  EXPECT_TRUE(KxIsA<DUxBaseTerminalLeaderNode>(Node(2)));
  // One point makes no leader.
  EXPECT_EQ(DUxMakeLeader(part_.Fragment(), {{0, 0, 0}}), nullptr);
}

TEST_F(LeaderTreesTest, MoveAndInsertAreEditsThatUndo) {
  ASSERT_OK(Service().MoveLeaderNode(*note_, *Node(1), {2, 0, 6}));
  EXPECT_EQ(Positions(), (Points{{0, 0, 6}, {2, 0, 6}, {1, 1, 4}}));

  DUxLeaderNode* inserted = nullptr;
  // Only between a node and its own child.
  EXPECT_HR(Service().InsertLeaderNode(*note_, *Node(0), *Node(2), {0, 0, 0}, inserted),
            E_INVALIDARG);
  EXPECT_EQ(inserted, nullptr);
  // Held as pointers, since an index names a place in the list and not a lasting node.
  DUxLeaderNode* corner = Node(1);
  DUxLeaderNode* end = Node(2);
  ASSERT_OK(Service().InsertLeaderNode(*note_, *corner, *end, {2, 1, 5}, inserted));
  ASSERT_TRUE(inserted);
  EXPECT_EQ(inserted->GetParent(), corner);
  EXPECT_EQ(end->GetParent(), inserted);
  // The new node is listed last, yet by parents the leader runs (0, 0, 6), (2, 0, 6), (2, 1, 5),
  // (1, 1, 4).
  EXPECT_EQ(Positions(), (Points{{0, 0, 6}, {2, 0, 6}, {1, 1, 4}, {2, 1, 5}}));

  // Each successful call is one undo step: this takes back the insertion, the next Undo the move.
  // The refused insertion left no step.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(end->GetParent(), corner);
  EXPECT_EQ(tree_->GetNumNodes(), 3);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Positions(), (Points{{0, 0, 6}, {1, 0, 6}, {1, 1, 4}}));
}

TEST_F(LeaderTreesTest, DeleteKeepsChildrenOrTakesTheSubtree) {
  DUxLeaderNode* root = Node(0);
  DUxLeaderNode* corner = Node(1);
  DUxLeaderNode* end = Node(2);
  // The root cannot be deleted, even when its children would be kept.
  EXPECT_HR(Service().DeleteLeaderNode(*note_, *root, true), E_INVALIDARG);

  // With true, the deleted node's children pass to its parent.
  ASSERT_OK(Service().DeleteLeaderNode(*note_, *corner, true));
  EXPECT_TRUE(corner->IsDeleted());
  EXPECT_EQ(end->GetParent(), root);
  EXPECT_EQ(Positions(), (Points{{0, 0, 6}, {1, 1, 4}}));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(corner->IsDeleted());
  EXPECT_EQ(end->GetParent(), corner);

  // With false, everything below the corner goes too, leaving the root alone; a single Undo
  // restores both nodes.
  ASSERT_OK(Service().DeleteLeaderNode(*note_, *corner, false));
  EXPECT_TRUE(end->IsDeleted());
  EXPECT_EQ(Positions(), (Points{{0, 0, 6}}));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(tree_->GetNumNodes(), 3);
  // A node of another leader is not this note's.
  DUxLeaderNodeTree* other = nullptr;
  part_.Edit([&] { other = DUxMakeLeader(part_.Fragment(), {{0, 0, 0}, {1, 0, 0}}); });
  EXPECT_HR(Service().MoveLeaderNode(*note_, *other->GetNodeAtIndex(1), {0, 0, 0}), E_INVALIDARG);
}

TEST_F(LeaderTreesTest, ArrowheadIsOneOfTheHostsOwn) {
  EXPECT_EQ(tree_->GetArrowType(), kFirstLeaderArrowType);
  ASSERT_OK(Service().SetLeaderArrowType(*note_, 2));
  EXPECT_EQ(tree_->GetArrowType(), 2);
  // The last type is itself in range, so the first refused value is one above it.
  EXPECT_HR(Service().SetLeaderArrowType(*note_, kLastLeaderArrowType + 1), E_INVALIDARG);
  EXPECT_HR(Service().SetLeaderArrowType(*note_, -1), E_INVALIDARG);
  // The refused values left no undo step, so one Undo takes back the change to 2.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(tree_->GetArrowType(), kFirstLeaderArrowType);
}

}  // namespace
