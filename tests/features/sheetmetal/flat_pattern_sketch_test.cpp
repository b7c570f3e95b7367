#include "basekit/part_representation.h"
#include "features/feature_test.h"
#include "sheetmodel/flat_pattern_sketches.h"

namespace {

// A sheet-metal part with a sketch of one line, which a client marks to be copied to the flat
// pattern.
class FlatPatternSketchTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }

  Late AddSketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(3, 0));
    return sketch;
  }

  // The flat pattern's copy of the sketch, or nothing.
  Late Copy() const {
    const auto* node = NodeOf<RDxPlanarSketch>(sketch_.Object());
    const MBxFPTransposeSketchConstraint* constraint =
        node ? MBxGetFlatPatternCopyOf(*node) : nullptr;
    return Late(constraint ? document_.Wrap<IDispatch>(constraint->GetCopiedSketch())
                           : CComPtr<IDispatch>());
  }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const TestDocument document_{part_.As<HostDocument>()};
  const Late sketch_ = AddSketch();
};

TEST_F(FlatPatternSketchTest, MarkedSketchHasACopyThatKnowsItsSource) {
  const LONG folded = part_(L"Sketches")(L"Count").Integer();
  ASSERT_OK(sketch_.Put(L"IsFPTransSourceSketch", true));
  EXPECT_TRUE(sketch_(L"IsFPTransSourceSketch").Flag());
  const Late copy = Copy();
  ASSERT_TRUE(copy.Object());
  // The folded part does not list the copy; the flat pattern does.
  EXPECT_EQ(part_(L"Sketches")(L"Count").Integer(), folded);
  UTxUtil::SetPartRepID(kFlatPatternRepID);
  EXPECT_EQ(part_(L"Sketches")(L"Count").Integer(), folded + 1);

  // Its source and the source of its line are of the folded model, which the API is back in.
  EXPECT_TRUE(IsSameObject(copy(L"SourceSketch").Object(), sketch_.Object()));
  EXPECT_EQ(UTxUtil::GetPartRepID(), kNoPartRepID);
  const Late line = copy(L"SketchLines")(L"Item", 1);
  UTxUtil::SetPartRepID(kFlatPatternRepID);
  EXPECT_TRUE(IsSameObject(line(L"ReferencedEntity").Object(),
                           sketch_(L"SketchLines")(L"Item", 1).Object()));
  EXPECT_EQ(UTxUtil::GetPartRepID(), kNoPartRepID);

  // The copy is laid out again from its source on request; the source is no copy.
  sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 1), Point2(3, 1));
  EXPECT_EQ(copy(L"SketchLines")(L"Count").Integer(), 1);
  ASSERT_OK(copy(L"FPTransCopiedSketchOperation").Result());
  EXPECT_EQ(copy(L"SketchLines")(L"Count").Integer(), 2);
  EXPECT_EQ(sketch_(L"FPTransCopiedSketchOperation").Result(), E_FAIL);

  // Unmarked, the sketch has no copy; undone, the copy is back.
  ASSERT_OK(sketch_.Put(L"IsFPTransSourceSketch", false));
  EXPECT_FALSE(Copy().Object());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(Copy().Object());
}

// A line of the copy whose source is gone stands for nothing it can give.
TEST_F(FlatPatternSketchTest, CopyOfAGoneSourceRefuses) {
  ASSERT_OK(sketch_.Put(L"IsFPTransSourceSketch", true));
  const Late copy = Copy();
  const Late line = copy(L"SketchLines")(L"Item", 1);
  ASSERT_OK(sketch_(L"SketchLines")(L"Item", 1)(L"Delete").Result());
  EXPECT_EQ(line(L"ReferencedEntity").Result(), E_FAIL);
}

}  // namespace
