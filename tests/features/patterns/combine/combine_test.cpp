#include "dsgmodel/features/patterns/combine/combine.h"
#include "apikit/reference_key.h"
#include "features/feature_test.h"
#include "idl/features/patterns/combine.h"
#include "idl/features/patterns/pattern_codes.h"
#include "support/points.h"

namespace {

// A part with "Block", a new solid extruded 1 cm from the rectangle (1, 0)-(3, 1), and "Cube",
// another from (10, 0)-(11, 1).
class CombineTest : public FeaturePartTest {
 protected:
  void SetUp() override {
    ASSERT_OK(block_.Result());
    ASSERT_OK(cube_.Result());
  }

  Late Combines() const { return features_(L"CombineFeatures"); }
  static Late BodyOf(const Late& feature) { return feature(L"SurfaceBodies")(L"Item", 1); }

  Late AddPrism(double x1, double y1, double x2, double y2) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x1, y1), Point2(x2, y2));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  const Late block_ = AddPrism(1, 0, 3, 1);
  const Late cube_ = AddPrism(10, 0, 11, 1);
};

}  // namespace

// The second client's road, step 7, without the mirror and the move before it.
TEST_F(CombineTest, ACutThatReachesNothingLeavesTheBaseAsItWas) {
  EXPECT_EQ(Combines()(L"Type").Integer(), kCombineFeaturesObject);
  const Late combine =
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}), LONG{kCutOperation}, true);
  ASSERT_OK(combine.Result());
  EXPECT_EQ(combine(L"Type").Integer(), kCombineFeatureObject);
  EXPECT_EQ(Combines()(L"Count").Integer(), 1);
  EXPECT_EQ(combine(L"Operation").Integer(), kCutOperation);
  EXPECT_TRUE(combine(L"KeepToolBodies").Flag());
  const Late tools = combine(L"ToolBodies");
  ASSERT_EQ(tools(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(tools(L"Item", 1).Object(), BodyOf(cube_).Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, 1e-9);

  // A join of a tool that lies apart puts the two side by side, and the kept tool stays too.
  ASSERT_OK(combine.Put(L"Operation", LONG{kJoinOperation}));
  EXPECT_EQ(combine(L"Operation").Integer(), kJoinOperation);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4, 1e-9);
  EXPECT_HR(combine.Put(L"Operation", LONG{kSurfaceOperation}), E_INVALIDARG);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(combine(L"Operation").Integer(), kCutOperation);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Combines()(L"Count").Integer(), 0);
  EXPECT_HR(combine(L"Operation").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, 1e-9);
}

// The second client's road, step 7, after the block's mirror and the cube's move: the cut is
// judged against the shapes that those leave.
TEST_F(CombineTest, ACutOfTheMovedCubeFromTheMirroredBlockKeepsThePartAsItWas) {
  ASSERT_OK(features_(L"MirrorFeatures")(L"Add", Collection({block_}),
                                         Part()(L"WorkPlanes")(L"Item", L"YZ Plane"), VARIANT_FALSE,
                                         LONG{kIdenticalPatternCreation})
                .Result());
  const Late definition =
      features_(L"MoveFeatures")(L"CreateMoveDefinition", Collection({BodyOf(cube_)}));
  ASSERT_OK(definition(L"AddFreeDragMoveOperation", 1.0, L"20 mm", 0.0).Result());
  const Late move = features_(L"MoveFeatures")(L"Add", definition);
  ASSERT_OK(move.Result());
  ASSERT_OK(move(L"Definition")(L"AddRotateAboutLineMoveOperation", Part()(L"WorkAxes")(L"Item", 3),
                                VARIANT_TRUE, L"90 deg")
                .Result());

  const Late combine =
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}), LONG{kCutOperation}, true);
  ASSERT_OK(combine.Result());
  EXPECT_EQ(combine(L"Operation").Integer(), kCutOperation);
  EXPECT_TRUE(combine(L"KeepToolBodies").Flag());
  EXPECT_TRUE(IsSameObject(combine(L"ToolBodies")(L"Item", 1).Object(), BodyOf(cube_).Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
  EXPECT_THAT(Mass()(L"CenterOfMass").Object(), IsPoint(-0.5, 2.7, 0.5));

  // Turned back onto the block's image, the cube overlaps it, and the cut is no longer known.
  ASSERT_OK(move(L"Definition")(L"AddFreeDragMoveOperation", 0.0, L"-115 mm", 0.0).Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

TEST_F(CombineTest, WhatCannotBeShownApartLeavesTheShapeUnknown) {
  // A cut by a prism that overlaps the block.
  const Late overlap = AddPrism(2, 0, 4, 1);
  ASSERT_OK(overlap.Result());
  const Late cut =
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(overlap)}), LONG{kCutOperation}, true);
  ASSERT_OK(cut.Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);

  // Tools that are taken away leave the base unknown.
  const Late consumed =
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}), LONG{kJoinOperation}, false);
  ASSERT_OK(consumed.Result());
  EXPECT_FALSE(consumed(L"KeepToolBodies").Flag());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // New inputs replace the old.
  ASSERT_OK(consumed(L"SetInputs", BodyOf(cube_), Collection({BodyOf(overlap)}),
                     LONG{kIntersectOperation})
                .Result());
  EXPECT_EQ(consumed(L"Operation").Integer(), kIntersectOperation);
  EXPECT_TRUE(IsSameObject(consumed(L"ToolBodies")(L"Item", 1).Object(), BodyOf(overlap).Object()));
}

// A combine takes its tools as they stand where it stands: what later features do to a tool
// leaves the base as the combine left it.
TEST_F(CombineTest, AToolMovedAfterTheCombineLeavesTheBaseAsTheCombineLeftIt) {
  const Late overlap = AddPrism(2, 0, 4, 1);
  ASSERT_OK(overlap.Result());
  ASSERT_OK(
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(overlap)}), LONG{kJoinOperation}, true)
          .Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Moved away afterwards, the tool still overlapped the block where the join stands.
  const Late definition =
      features_(L"MoveFeatures")(L"CreateMoveDefinition", Collection({BodyOf(overlap)}));
  ASSERT_OK(definition(L"AddFreeDragMoveOperation", 20.0, 0.0, 0.0).Result());
  ASSERT_OK(features_(L"MoveFeatures")(L"Add", definition).Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
}

TEST_F(CombineTest, AToolMovedOntoTheBaseAfterACutWasCutWhereItLay) {
  ASSERT_OK(
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}), LONG{kCutOperation}, true)
          .Result());
  const Late onto =
      features_(L"MoveFeatures")(L"CreateMoveDefinition", Collection({BodyOf(cube_)}));
  ASSERT_OK(onto(L"AddFreeDragMoveOperation", -8.0, 0.0, 0.0).Result());
  ASSERT_OK(features_(L"MoveFeatures")(L"Add", onto).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3, 1e-9);
}

TEST_F(CombineTest, RefusedInputsMakeNothing) {
  const Late plane = Part()(L"WorkPlanes")(L"Item", 1);
  const struct {
    const char* what;
    Late tools;
    LONG operation;
  } cases[] = {
      {"no tools", Collection({}), kCutOperation},
      {"a work plane for a tool", Collection({plane}), kCutOperation},
      {"the base among the tools", Collection({BodyOf(block_)}), kCutOperation},
      {"a surface operation", Collection({BodyOf(cube_)}), kSurfaceOperation},
  };
  for (const auto& row : cases) {
    EXPECT_HR(Combines()(L"Add", BodyOf(block_), row.tools, row.operation, true).Result(),
              E_INVALIDARG)
        << row.what;
  }
  // Late bound, a base that is no body does not reach the member.
  EXPECT_HR(
      Combines()(L"Add", plane, Collection({BodyOf(cube_)}), LONG{kCutOperation}, true).Result(),
      DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Combines()(L"Count").Integer(), 0);
}

TEST_F(CombineTest, ThroughAnOccurrenceItIsAProxy) {
  const Late combine =
      Combines()(L"Add", BodyOf(block_), Collection({BodyOf(cube_)}), LONG{kCutOperation}, true);
  ASSERT_OK(combine.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(combine.Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kCombineFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), combine.Object()));
  const Late tool = seen(L"ToolBodies")(L"Item", 1);
  EXPECT_TRUE(As<IKxGeometryProxy>(tool.Object()));
  EXPECT_EQ(NodeOf<RDxBody>(tool.Object()), NodeOf<RDxBody>(BodyOf(cube_).Object()));
}
