#include "annomodel/anchors.h"
#include "annomodel/annotations.h"
#include "annotations/leader_test.h"
#include "support/points.h"

namespace {

class LeadersTest : public LeaderNotesTest {
 protected:
  Late TransientLeader() const { return Definition()(L"Leader"); }
};

// The intent's anchor closes the leader, unless the last point lies on it already.
TEST_F(LeadersTest, LeaderPointsEndAtTheIntentsAnchor) {
  const struct {
    ZmGePoint3d last;
    LONG nodes;
  } cases[] = {{{1, 1, 4}, 2}, {{2, 1, 6}, 3}};
  for (const auto& each : cases) {
    const Late definition = LeaderNotes()(
        L"CreateDefinition",
        Leader({Point(1, 1, 8), Point(each.last.x, each.last.y, each.last.z), TopIntent()}), L"x",
        Plane());
    const Late leader = definition(L"Leader");
    const Late all = leader(L"AllNodes");
    ASSERT_EQ(all(L"Count").Integer(), each.nodes);
    EXPECT_THAT(PointOf(all(L"Item", each.nodes)(L"Position")), IsPoint(1, 1, 4));
    EXPECT_EQ(leader(L"RootNode")(L"Parent").Object(), leader.Object());
    EXPECT_EQ(leader(L"TerminalNodes")(L"Count").Integer(), 1);
    EXPECT_EQ(leader(L"Parent").Object(), definition.Object());
    EXPECT_HR(leader(L"SetLeaderPoints", Leader({Point(0, 0, 6), TopIntent()})).Result(), E_FAIL);
  }
}

// Until it is given one, a definition in memory stands at the node that its leader's root leads
// to, in the model's space, and follows that node.
TEST_F(LeadersTest, ADefinitionStandsNextToItsLeaderUntilPlaced) {
  const Late definition = Definition();
  EXPECT_THAT(PointOf(definition(L"Position")), IsPoint(1, 1, 4));
  const Late leader = definition(L"Leader");
  const Late end = leader(L"TerminalNodes")(L"Item", LONG{1});
  ASSERT_OK(leader(L"RootNode")(L"InsertNode", end, Point(2, 1, 6)).Result());
  EXPECT_THAT(PointOf(definition(L"Position")), IsPoint(2, 1, 6));
  ASSERT_OK(definition.Put(L"Position", Point(0, 3, 6)));
  EXPECT_THAT(PointOf(definition(L"Position")), IsPoint(0, 3, 6));
  // Once made, its leader's root is there, and the note stands at the end of the landing, which
  // reaches 2 cm away from the root's child at (2, 1, 6).
  const Late live = LeaderNotes()(L"Add", definition)(L"Definition");
  EXPECT_THAT(PointOf(live(L"Position")), IsPoint(-2, 3, 6));
  EXPECT_THAT(PointOf(live(L"Leader")(L"RootNode")(L"Position")), IsPoint(0, 3, 6));
  ASSERT_OK(live.Put(L"Position", Point(0, 4, 6)));
  EXPECT_THAT(PointOf(live(L"Leader")(L"RootNode")(L"Position")), IsPoint(0, 4, 6));

  // Put clear of the child, a note stands where it is put, its root one landing back; a copy
  // given back leaves it there.
  ASSERT_OK(definition.Put(L"Position", Point(6, 3, 6)));
  const Late note = LeaderNotes()(L"Add", definition);
  const Late apart = note(L"Definition");
  EXPECT_THAT(PointOf(apart(L"Position")), IsPoint(6, 3, 6));
  EXPECT_THAT(PointOf(apart(L"Leader")(L"RootNode")(L"Position")), IsPoint(4, 3, 6));
  ASSERT_OK(note.Put(L"Definition", apart(L"Copy").Object()));
  EXPECT_THAT(PointOf(note(L"Definition")(L"Position")), IsPoint(6, 3, 6));
}

// An intent whose anchor cannot be found, or an unreadable point, leaves the leader without nodes.
TEST_F(LeadersTest, LeaderPointsThatCannotBeReadMakeNothing) {
  const Late leader = LeaderNotes()(L"CreateDefinition", Leader({Point(1, 1, 6), TopIntent()}),
                                    L"x", Plane())(L"Leader");
  ASSERT_OK(leader(L"AllNodes")(L"Item", LONG{2})(L"Delete", false).Result());
  ASSERT_OK(leader(L"RootNode")(L"Delete", false).Result());
  EXPECT_FALSE(leader(L"HasLeader").Flag());
  EXPECT_HR(leader(L"RootNode").Result(), E_FAIL);
  EXPECT_EQ(leader(L"RootNode").Description(),
            L"ModelLeader.RootNode failed: the leader has no nodes");
  const Late body = Document()(L"CreateGeometryIntent", block_);
  EXPECT_TRUE(FAILED(leader(L"SetLeaderPoints", Leader({body})).Result()));
  EXPECT_FALSE(leader(L"HasLeader").Flag());
  ASSERT_OK(leader(L"SetLeaderPoints", Leader({Point(0, 0, 6), TopIntent()})).Result());
  EXPECT_EQ(leader(L"AllNodes")(L"Count").Integer(), 2);
}

TEST_F(LeadersTest, TransientTreeInsertsAndDeletesNodes) {
  const Late leader = TransientLeader();
  EXPECT_TRUE(leader(L"HasLeader").Flag());
  EXPECT_EQ(leader(L"ArrowheadType").Integer(), 0x11901);
  // Any value is kept until the note is made.
  ASSERT_OK(leader.Put(L"ArrowheadType", LONG{7}));
  EXPECT_EQ(leader(L"ArrowheadType").Integer(), 7);

  const Late root = leader(L"RootNode");
  const Late end = leader(L"TerminalNodes")(L"Item", LONG{1});
  EXPECT_EQ(root(L"Intent").Object(), nullptr);
  EXPECT_HR(root.Put(L"Intent", TopIntent()), E_FAIL);
  EXPECT_HR(root(L"InsertNode", end, leader).Result(), E_FAIL);
  const Late bend = root(L"InsertNode", end, Point(2, 1, 6));
  ASSERT_OK(bend.Result());
  EXPECT_EQ(end(L"Parent").Object(), bend.Object());
  EXPECT_EQ(leader(L"AllNodes")(L"Count").Integer(), 3);
  // Only a child of the node takes a new node between them.
  EXPECT_HR(root(L"InsertNode", end, Point(0, 0, 6)).Result(), E_INVALIDARG);

  const Late branch = root(L"InsertNode", bend, Point(3, 1, 6));
  ASSERT_OK(branch.Result());
  ASSERT_OK(bend(L"Delete", true).Result());
  EXPECT_EQ(end(L"Parent").Object(), branch.Object());
  ASSERT_OK(branch(L"Delete", false).Result());
  EXPECT_EQ(leader(L"AllNodes").Object(), nullptr);
  EXPECT_EQ(leader(L"RootNode").Object(), root.Object());
  EXPECT_HR(end(L"Parent").Result(), E_FAIL);
  EXPECT_EQ(end(L"Parent").Description(), L"ModelLeaderNode.Parent failed: it is deleted");
  EXPECT_EQ(end(L"Delete", true).Description(), L"ModelLeaderNode.Delete failed: it is deleted");
}

// Every terminal node of a leader in memory ends on the definition's one intent.
TEST_F(LeadersTest, TerminalNodesShareTheDefinitionsIntent) {
  const Late definition = Definition();
  const Late leader = definition(L"Leader");
  const Late root = leader(L"RootNode");
  const Late end = leader(L"TerminalNodes")(L"Item", LONG{1});
  const Late other = root(L"InsertNode", end, Point(2, 2, 6));
  ASSERT_OK(other.Result());
  const Late front = Document()(L"CreateGeometryIntent", block_(L"Faces")(L"Item", LONG{3}));
  ASSERT_OK(end.Put(L"Intent", front));
  EXPECT_EQ(definition(L"Intent").Object(), front.Object());
  EXPECT_EQ(end(L"Intent").Object(), front.Object());
  EXPECT_EQ(other(L"Intent").Object(), nullptr);
}

TEST_F(LeadersTest, AMadeLeaderIsEditedAndUndone) {
  const Late note = LeaderNotes()(L"Add", Definition());
  const Late leader = note(L"Definition")(L"Leader");
  EXPECT_EQ(leader(L"Type").Integer(), 0x5021C00);
  EXPECT_TRUE(leader(L"HasLeader").Flag());
  EXPECT_EQ(leader(L"ArrowheadType").Integer(), 0x11901);
  EXPECT_HR(leader(L"SetLeaderPoints", Leader({Point(0, 0, 6), TopIntent()})).Result(), E_NOTIMPL);
  EXPECT_HR(leader.Put(L"ArrowheadType", LONG{0x11916}), E_INVALIDARG);
  ASSERT_OK(leader.Put(L"ArrowheadType", LONG{0x11904}));
  EXPECT_EQ(leader(L"ArrowheadType").Integer(), 0x11904);

  const Late root = leader(L"RootNode");
  const Late end = leader(L"TerminalNodes")(L"Item", LONG{1});
  EXPECT_EQ(leader(L"RootNode").Object(), root.Object());
  EXPECT_EQ(root(L"Type").Integer(), 0x5021D00);
  EXPECT_EQ(root(L"Parent").Object(), leader.Object());
  EXPECT_EQ(end(L"Parent").Object(), root.Object());
  EXPECT_EQ(root(L"Intent").Object(), nullptr);
  EXPECT_TRUE(IsSameObject(end(L"Intent")(L"Geometry").Object(), Top().Object()));
  EXPECT_HR(end.Put(L"Intent", TopIntent()), E_NOTIMPL);
  EXPECT_HR(root.Put(L"Intent", TopIntent()), E_FAIL);
  EXPECT_HR(root(L"Reserved").Result(), E_NOTIMPL);
  // The made note's intent holds what it was anchored by, which names no point of its own.
  const Late point = note(L"Definition")(L"Intent")(L"Point");
  EXPECT_HR(point.Result(), E_FAIL);
  EXPECT_EQ(point.Description(),
            L"GeometryIntent.Point failed: the intent is an object that is no point, so it names "
            L"none");

  ASSERT_OK(root.Put(L"Position", Point(0, 0, 7)));
  EXPECT_THAT(PointOf(root(L"Position")), IsPoint(0, 0, 7));
  EXPECT_HR(root.Put(L"Position", leader), E_FAIL);
  const Late bend = root(L"InsertNode", end, Point(2, 1, 6));
  ASSERT_OK(bend.Result());
  EXPECT_EQ(end(L"Parent").Object(), bend.Object());
  EXPECT_EQ(root(L"ChildNodes")(L"Item", LONG{1}).Object(), bend.Object());

  const auto* symbol = NodeOf<DUx3DSymbol>(note.Object());
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->GetLeader(0)->GetNumNodes(), 3);
  EXPECT_THAT(symbol->GetAnchors().front()->GetPoint(), IsPoint(1, 1, 4));
  // The model's tree and nodes are handed out as these objects.
  EXPECT_EQ(part_.Wrap<IDispatch>(symbol->GetLeader(0), nullptr), leader.Object());
  EXPECT_EQ(part_.Wrap<IDispatch>(symbol->GetLeader(0)->GetRootNode(), nullptr), root.Object());

  ASSERT_OK(bend(L"Delete", true).Result());
  EXPECT_EQ(end(L"Parent").Object(), root.Object());
  EXPECT_HR(bend(L"Parent").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(leader(L"AllNodes")(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(PointOf(root(L"Position")), IsPoint(1, 1, 6));
  EXPECT_EQ(leader(L"ArrowheadType").Integer(), 0x11901);
}

// A surface-texture symbol described with a leader is made with it, its nodes and arrowhead, and
// stands at the end of the landing from the leader's root, or where it is put.
TEST_F(LeadersTest, ASurfaceTextureSymbolIsMadeWithItsLeader) {
  const Late symbols = Annotations()(L"SurfaceTextureSymbols");
  const Late definition =
      symbols(L"CreateDefinition", Leader({Point(0, 0, 6), Point(1, 0, 6), TopIntent()}), Plane());
  ASSERT_OK(definition(L"Leader").Put(L"ArrowheadType", LONG{0x11903}));
  const Late made = symbols(L"Add", definition)(L"Definition");
  EXPECT_TRUE(made(L"HasLeader").Flag());
  EXPECT_EQ(made(L"Leader")(L"AllNodes")(L"Count").Integer(), 3);
  EXPECT_EQ(made(L"Leader")(L"ArrowheadType").Integer(), 0x11903);
  EXPECT_THAT(PointOf(made(L"Leader")(L"TerminalNodes")(L"Item", LONG{1})(L"Position")),
              IsPoint(1, 1, 4));
  // The landing reaches away from the root's child at (1, 0, 6).
  EXPECT_THAT(PointOf(made(L"Position")), IsPoint(-2, 0, 6));

  ASSERT_OK(definition.Put(L"Position", Point(0, 3, 6)));
  const Late placed = symbols(L"Add", definition)(L"Definition");
  EXPECT_THAT(PointOf(placed(L"Position")), IsPoint(-2, 3, 6));
  EXPECT_THAT(PointOf(placed(L"LeaderRootNode")(L"Position")), IsPoint(0, 3, 6));
  // Made again from a copy, it keeps its leader and stands where it stood: the copy's position
  // is the landing's end, and the root goes back one landing from it.
  ASSERT_OK(symbols(L"Item", LONG{1}).Put(L"Definition", placed(L"Copy").Object()));
  EXPECT_EQ(made(L"Leader")(L"AllNodes")(L"Count").Integer(), 3);
  EXPECT_THAT(PointOf(made(L"Position")), IsPoint(-2, 3, 6));
  EXPECT_THAT(PointOf(made(L"LeaderRootNode")(L"Position")), IsPoint(0, 3, 6));
  // Given back again, it still does not move.
  ASSERT_OK(symbols(L"Item", LONG{1}).Put(L"Definition", made(L"Copy").Object()));
  EXPECT_THAT(PointOf(made(L"Position")), IsPoint(-2, 3, 6));
}

// A symbol's leader goes with it, node by node, and comes back with it.
TEST_F(LeadersTest, ALeaderGoesWithItsNote) {
  const Late note = LeaderNotes()(L"Add", Definition());
  const DUxLeaderNodeTree* tree = NodeOf<DUx3DSymbol>(note.Object())->GetLeader(0);
  ASSERT_NE(tree, nullptr);
  const std::vector<DUxLeaderNode*> nodes = tree->GetNodes();
  ASSERT_OK(note(L"Delete").Result());
  EXPECT_TRUE(tree->IsDeleted());
  for (const DUxLeaderNode* node : nodes) {
    EXPECT_TRUE(node->IsDeleted());
  }
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(tree->IsDeleted());
  EXPECT_EQ(note(L"Definition")(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
}

}  // namespace
