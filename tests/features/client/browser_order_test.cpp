// Where nodes stand in the browser, and what a client feature may gather: the host's own answers,
// which client features build on.

#include "paramcore/browser_order.h"
#include "compmodel/client_feature.h"
#include "compmodel/client_feature_service.h"
#include "featsvc/feature_service.h"
#include "features/feature_test.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "support/points.h"

namespace {

// Three extrusions in browser order, each held both as a script object and as a node. The node
// pointers are filled in SetUp, so the helpers that use them work only after it.
class BrowserOrderTest : public TwoExtrusionsTest {
 protected:
  void SetUp() override {
    TwoExtrusionsTest::SetUp();
    // The member initialiser has already added the third extrusion by the time SetUp runs; here
    // its result is checked before its node is looked up.
    ASSERT_OK(third_.Result());
    first = FeatureBehind(first_);
    second = FeatureBehind(second_);
    third = FeatureBehind(third_);
  }

  const IFxClientFeature& Service() const {
    // The service is reached through a feature's node, not through the document.
    const auto* service = KxGetInterface<IFxClientFeature>(first);
    EXPECT_TRUE(service);
    return *service;
  }

  // A client feature over the nodes, made as the host makes one.
  RDxClientFeature* Group(std::initializer_list<RDxNode*> members) const {
    RDxClientFeature* group = nullptr;
    // Creating the group and collecting its members happen in one edit, so a single undo takes the
    // whole group away.
    part_.Edit([&] {
      group = part_.Fragment().Create<RDxClientFeature>();
      group->ShowInBrowser();
      for (RDxNode* member : members) {
        group->Collect<RDxBrowserClientFeatureChildAttribute>(*member);
      }
    });
    return group;
  }

  const Late third_ = AddExtrusion(L"3 cm");
  RDxNode* first = nullptr;
  RDxNode* second = nullptr;
  RDxNode* third = nullptr;
};

TEST_F(BrowserOrderTest, TopLevelSiblingsAndRunsAreAnsweredFromTheNodesEntries) {
  const RDxFragment& fragment = part_.Fragment();
  EXPECT_TRUE(RDxBrowserUtil::IsTopLevelBrowserNode(*first, fragment));
  EXPECT_TRUE(RDxBrowserUtil::AreSiblings(*first, *third));
  EXPECT_TRUE(RDxBrowserUtil::IsAnyNode1BelowAnyNode2(*third, *first));
  EXPECT_FALSE(RDxBrowserUtil::IsAnyNode1BelowAnyNode2(*first, *second));

  // The order in which nodes are listed does not matter, only whether their places adjoin. First
  // and third fail because second stands between them, and an empty list is no run.
  const struct {
    std::vector<RDxNode*> nodes;
    bool contiguous;
  } kRuns[] = {
      {{first}, true},
      {{third, first, second}, true},
      {{second, third}, true},
      {{first, third}, false},
      {{}, false},
  };
  for (const auto& run : kRuns) {
    EXPECT_EQ(RDxBrowserUtil::IsContiguous(run.nodes), run.contiguous) << run.nodes.size();
  }

  const RDxNodes top = RDxBrowserUtil::GetTopLevelBrowserNodes(fragment);
  EXPECT_EQ(RDxBrowserUtil::GetSiblingNodes(*second), top);
  // The list must hold a known node, or two empty lists would pass the comparison above.
  EXPECT_NE(std::ranges::find(top, first), top.end());
}

TEST_F(BrowserOrderTest, GroupedNodesLeaveTheTopLevelAndAreCountedByPlace) {
  RDxClientFeature* group = Group({second, third});

  EXPECT_FALSE(RDxBrowserUtil::IsTopLevelBrowserNode(*second, part_.Fragment()));
  EXPECT_FALSE(RDxBrowserUtil::AreSiblings(*first, *second));
  // Contiguity also holds inside a group, here with the members listed in reverse.
  EXPECT_TRUE(RDxBrowserUtil::IsContiguous(std::vector<RDxNode*>{third, second}));
  EXPECT_EQ(RDxBrowserUtil::CountBrowserChildren(*group), 2u);
  EXPECT_EQ(RDxBrowserUtil::GetBrowserChildAt(*group, 1), third);
  // Places count from 0, so with two children 1 is the last and 2 gives null.
  EXPECT_EQ(RDxBrowserUtil::GetBrowserChildAt(*group, 2), nullptr);

  // A group gathered into another keeps its own members under it.
  RDxClientFeature* outer = Group({group});
  // The outer group counts the inner one as a single child and not its two members.
  EXPECT_EQ(RDxBrowserUtil::GetBrowserChildAt(*outer, 0), group);
  EXPECT_EQ(RDxBrowserUtil::CountBrowserChildren(*group), 2u);
  EXPECT_FALSE(RDxBrowserUtil::IsTopLevelBrowserNode(*third, part_.Fragment()));

  // One undo for each group, the outer first; after both, the members are back at the top level.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(RDxBrowserUtil::IsTopLevelBrowserNode(*second, part_.Fragment()));
}

TEST_F(BrowserOrderTest, ClientFeatureServiceAcceptsRunsOfFreeNodesInEitherOrder) {
  const IFxClientFeature& service = Service();
  EXPECT_TRUE(service.AcceptsNode(*first));
  // The marker is a node of the part but cannot be gathered.
  EXPECT_FALSE(service.AcceptsNode(Marker()));
  EXPECT_TRUE(service.AcceptsRange(*third, *first));
  EXPECT_TRUE(service.AcceptsRange(*first, *second));

  RDxClientFeature* group = Group({second});
  EXPECT_FALSE(service.AcceptsNode(*second));
  // One end already belongs to a group, which is enough to refuse the whole range.
  EXPECT_FALSE(service.AcceptsRange(*first, *second));
  // The group stands where its member stood, and is free to join another.
  EXPECT_TRUE(service.AcceptsRange(*first, *third));

  RDxNodes nodes;
  ASSERT_OK(service.ListNodes(*group, nodes));
  // Only the collected member is listed, not the group itself.
  EXPECT_EQ(nodes, RDxNodes{second});
  EXPECT_TRUE(service.IsPartClientFeature(*group));
}

TEST_F(BrowserOrderTest, RangeOfAGroupHoldsItsMembersPrisms) {
  RDxClientFeature* group = Group({second, third});
  IKxFeatureService& service = part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService);

  // The corners are passed by reference and start as those of a default-built block, to be
  // replaced by the call.
  ZmGePoint3d minimum = ZmGeBoundBlock3d().minPoint;
  ZmGePoint3d maximum = ZmGeBoundBlock3d().maxPoint;
  ASSERT_OK(service.GetRangeOfObject(FBxPathedObject(RDxFBxObject(group)), minimum, maximum));
  // The third extrusion is 3 high and taller than the second, so its box alone is that of the
  // group.
  const Late box = third_(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint"), IsPoint(minimum.x, minimum.y, minimum.z));
  EXPECT_THAT(box(L"MaxPoint"), IsPoint(maximum.x, maximum.y, maximum.z));
  EXPECT_DOUBLE_EQ(maximum.z - minimum.z, 3);
  // A path to no object fails instead of giving an empty range.
  EXPECT_HR(service.GetRangeOfObject(FBxPathedObject(), minimum, maximum), E_FAIL);
}

}  // namespace
