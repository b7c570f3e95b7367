/*
 * Adds lines, rectangles and polygons to a planar sketch through its COM interfaces, then reads
 * back positions, counts and error codes. Shapes of several lines go through ExpectOutline, which
 * checks corner positions and that neighbouring lines share one point object. Wrong input is
 * expected to give an exact HRESULT and to leave the sketch empty. The last tests delete lines
 * while an enumerator is open, so there the order of calls matters.
 */
#include <cmath>
#include <limits>

#include "sketch_test.h"

namespace {

using Corners = std::vector<ZmGePoint2d>;

class LinesTest : public SketchTest {
 protected:
  // The lines must run from corner to corner, each starting on the point where the last ended.
  static void ExpectOutline(SketchEntitiesEnumerator* lines, const Corners& corners) {
    const auto count = static_cast<LONG>(corners.size());
    // A wrong count leaves this helper at once, before an item past the end is asked for, but the
    // calling test runs on.
    ASSERT_EQ(CountOf(lines), count);
    for (LONG index = 0; index < count; ++index) {
      const auto line = Get(lines, &SketchEntitiesEnumerator::get_Item, index + 1);
      // Items count from 1 and the last line wraps to the first: with four lines, index 0 gives
      // item 2 and index 3 gives item 1, so the outline must close.
      const auto next = Get(lines, &SketchEntitiesEnumerator::get_Item, (index + 1) % count + 1);
      EXPECT_THAT(PositionOf(StartOf(line)), IsPoint(corners[index].x, corners[index].y));
      // Compares identity, since two separate points at the same place would not hold the corner
      // together.
      EXPECT_TRUE(IsSameObject(EndOf(line), StartOf(next)));
    }
  }
};

TEST_F(LinesTest, LineReportsItsShapeInSketchAndModelSpace) {
  const Late line(AddLine(1, 1, 4, 5));

  EXPECT_EQ(line(L"Type").Integer(), 0x5002700);
  EXPECT_DOUBLE_EQ(line(L"Length").Number(), 5);
  EXPECT_THAT(line(L"Geometry")(L"EndPoint").Object(), IsPoint(4, 5));
  EXPECT_THAT(line(L"Geometry3d")(L"StartPoint").Object(), IsPoint(1, 1, 3));
  EXPECT_THAT(line(L"RangeBox")(L"MaxPoint").Object(), IsPoint(4 - 1e-8, 5 - 1e-8));
  EXPECT_TRUE(IsSameObject(line(L"Parent").Object(), sketch_));
}

TEST_F(LinesTest, UprightLineHasARangeBox) {
  const Late box = Late(AddLine(2, 0, 2, 5))(L"RangeBox");

  // The sloping line's box is expected to end 1e-8 inside its end point. Drawing in both sides of
  // a box of no width at x = 2 would put the minimum above the maximum.
  EXPECT_LE(box(L"MinPoint")(L"X").Number(), box(L"MaxPoint")(L"X").Number());
  EXPECT_NEAR(box(L"MinPoint")(L"X").Number(), 2, 1e-7);
}

TEST_F(LinesTest, LineStandsOnAGivenSketchPoint) {
  const auto first = AddLine(0, 0, 1, 0);
  const auto second = Get(Lines(), &SketchLines::AddByTwoPointsSecondKind, EndOf(first), At(1, 1));

  EXPECT_TRUE(IsSameObject(StartOf(second), EndOf(first)));
  // Two points from the first line and one new one at (1, 1); the shared point is not doubled.
  EXPECT_EQ(CountOf(Points()), 3);
  EXPECT_EQ(CountOf(Get(EndOf(first), &SketchPoint::get_AttachedEntities)), 2);
  EXPECT_TRUE(Get(second, &SketchLine::get_Construction));
  EXPECT_EQ(CountOf(Lines()), 2);
}

TEST_F(LinesTest, RectanglesOfEveryKindCloseOnSharedCorners) {
  ExpectOutline(AddRectangle(0, 0, 4, 2), {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  // The third point sets only the width: (0, 2) lies the square root of 2 off the line through the
  // first two, which moves that side by (-1, 1) to (1, 3) and (-1, 1).
  ExpectOutline(Get(Lines(), &SketchLines::AddAsThreePointRectangle, At(0, 0), At(2, 2), At(0, 2)),
                {{0, 0}, {2, 2}, {1, 3}, {-1, 1}});
  // Centre (1, 1) and corner (3, 2) give half sizes 2 and 1, so x runs from -1 to 3 and y from 0
  // to 2.
  ExpectOutline(Get(Lines(), &SketchLines::AddAsTwoPointCenteredRectangle, At(1, 1), At(3, 2)),
                {{3, 2}, {-1, 2}, {-1, 0}, {3, 0}});
  // The second point is the middle of a side, and of (7, 1) only its distance 1 from the axis
  // counts, as half the width.
  ExpectOutline(
      Get(Lines(), &SketchLines::AddAsThreePointCenteredRectangle, At(0, 0), At(2, 0), At(7, 1)),
      {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}});

  EXPECT_EQ(CountOf(Points()), 16);
  EXPECT_EQ(CountOf(Get(sketch_, &Sketch::get_SketchEntities)), 32);
}

TEST_F(LinesTest, PolygonPassesThroughItsPoint) {
  const auto addPolygon = [&](LONG sides, bool throughCorner) {
    return Get(Lines(), &SketchLines::AddAsPolygon, sides, At(0, 0), At(1, 0), throughCorner);
  };

  ExpectOutline(addPolygon(4, true), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
  // Here (1, 0) is the middle of the first side, which runs from (1, -1) to (1, 1).
  ExpectOutline(addPolygon(4, false), {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}});
  EXPECT_EQ(CountOf(addPolygon(3, true)), 3);
  EXPECT_EQ(CountOf(addPolygon(120, true)), 120);
  for (const LONG sides : {2, 121}) {
    EXPECT_HR(Try(Lines(), &SketchLines::AddAsPolygon, sides, At(0, 0), At(1, 0), true),
              E_INVALIDARG);
  }
}

TEST_F(LinesTest, UnsoundInputCreatesNothing) {
  const auto other = part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_));
  const auto foreign = Late(other)(L"SketchPoints")(L"Add", At(5, 5)).Object();
  const auto deleted = AddPoint(6, 6);
  ASSERT_OK(deleted->Delete());
  const double largest = std::numeric_limits<double>::max();

  // In order: no object, the start position again, a position out of range, a point of another
  // sketch, a deleted point, and an object that is no point.
  const CComPtr<IDispatch> ends[] = {nullptr, At(0, 0).p, At(largest, largest).p,
                                     foreign, deleted.p,  sketch_.p};
  for (IDispatch* end : ends) {
    EXPECT_HR(Try(Lines(), &SketchLines::AddByTwoPoints, At(0, 0), end), E_INVALIDARG);
  }
  EXPECT_HR(Try(Lines(), &SketchLines::AddAsTwoPointRectangle, At(0, 0), At(4, 0)), E_INVALIDARG);
  EXPECT_HR(Try(Lines(), &SketchLines::AddAsThreePointRectangle, At(0, 0), At(1, 1), At(2, 2)),
            E_INVALIDARG);
  // Five sides are within the accepted 3 to 120, so the refusal comes from the zero radius.
  EXPECT_HR(Try(Lines(), &SketchLines::AddAsPolygon, 5, At(1, 1), At(1, 1), true), E_INVALIDARG);

  // Counts points as well as lines, so a start point left behind by a refused call would show.
  EXPECT_EQ(CountOf(Get(sketch_, &Sketch::get_SketchEntities)), 0);
}

TEST_F(LinesTest, EndlessLineHasALengthButNoSegment) {
  const auto line = AddLine(0, 0, 3, 0);
  part_.Edit([&] { NodeOf<RDxLine2>(line)->SetBounded(false); });

  EXPECT_HR(Try(line, &SketchLine::get_Geometry), E_UNEXPECTED);
  EXPECT_HR(Try(line, &SketchLine::get_Geometry3d), E_UNEXPECTED);
  EXPECT_DOUBLE_EQ(Get(line, &SketchLine::get_Length), 3);
}

TEST_F(LinesTest, CollectionGivesOneObjectForEachLineInOrder) {
  const auto first = AddLine(0, 0, 1, 0);
  const auto second = AddLine(0, 1, 1, 1);

  EXPECT_TRUE(IsSameObject(Get(Lines(), &SketchLines::get_Item, 2), second));
  EXPECT_HR(Try(Lines(), &SketchLines::get_Item, 0), E_INVALIDARG);
  EXPECT_HR(Try(Lines(), &SketchLines::get_Item, 3), E_INVALIDARG);

  CComVariant item;
  ASSERT_OK(As<IEnumVARIANT>(Get(Lines(), &SketchLines::get__NewEnum))->Next(1, &item, nullptr));
  EXPECT_TRUE(IsSameObject(item.pdispVal, first));
}

// An enumerator wraps each line only as it hands it out, and still hands out every line that it
// listed, the same object as a client holds, or a new one that fails for a line deleted since.
TEST_F(LinesTest, EnumeratorHandsOutEveryLineThatItListed) {
  const auto first = AddLine(0, 0, 1, 0);
  AddLine(0, 1, 2, 1);
  AddLine(0, 2, 3, 2);
  const auto items = As<IEnumVARIANT>(Get(Lines(), &SketchLines::get__NewEnum));
  // Must come before the first line is deleted, which would leave no item 3. No client object for
  // this line is kept, unlike for the first.
  ASSERT_OK(Get(Lines(), &SketchLines::get_Item, 3)->Delete());
  ASSERT_OK(first->Delete());

  CComVariant lines[3];
  ULONG fetched = 0;
  ASSERT_OK(items->Next(3, lines, &fetched));
  EXPECT_EQ(fetched, 3u);
  EXPECT_TRUE(IsSameObject(lines[0].pdispVal, first));
  EXPECT_DOUBLE_EQ(Late(lines[1].pdispVal)(L"Length").Number(), 2);
  EXPECT_HR(Late(lines[2].pdispVal)(L"Length").Result(), E_FAIL);

  CComPtr<IEnumVARIANT> clone;
  CComVariant last;
  ASSERT_OK(items->Reset());
  ASSERT_OK(items->Skip(2));
  // The clone takes over the position after two skipped items, so it hands out the third and is
  // then at its end.
  ASSERT_OK(items->Clone(&clone));
  ASSERT_OK(clone->Next(1, &last, nullptr));
  EXPECT_TRUE(IsSameObject(last.pdispVal, lines[2].pdispVal));
  EXPECT_HR(clone->Next(1, &last, nullptr), S_FALSE);
}

}  // namespace
