// What a sketch does to many entities at once: moving, copying, offsetting, drawing and export.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "idl/color.h"
#include "idl/sketch/data_io.h"
#include "platform/atl/com_safe_array.h"
#include "platform/text.h"
#include "sketch/placed_sketch_test.h"

namespace {

namespace fs = std::filesystem;

// Draws a few small curves in a placed sketch, changes several of them with one call, then
// compares positions, lengths and HRESULTs with values worked out by hand. The helpers draw anew
// at each call, so a test that calls Ellipse() twice has two ellipses in its sketch.
// SketchExportTest builds on the same curves and adds a folder on disk.
class SketchEditsTest : public PlacedSketchTest {
 protected:
  // The corners are shared points. Item 1 runs from (0, 0) to (4, 0) and item 2 goes on up to (4,
  // 2), which is why moving one side can drag the next.
  Late Rectangle() const {
    return sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", At(0, 0), At(4, 2));
  }

  Late Ellipse() const { return sketch_(L"SketchEllipses")(L"Add", At(1, 0), Step(1, 0), 3, 2); }

  Late Spline() const {
    return sketch_(L"SketchSplines")(L"Add",
                                     List({Late(At(0, 5)), Late(At(4, 7)), Late(At(8, 5))}));
  }

  Late Step(double x, double y) const { return script_(L"Vector2d", x, y); }

  // Items are numbered from 1, so the loop runs up to and including the count. An empty collection
  // gives 0.
  static double LengthOf(const Late& curves) {
    double length = 0;
    for (LONG index = 1; index <= Count(curves); ++index) {
      length += curves(L"Item", index)(L"Length").Number();
    }
    return length;
  }
};

TEST_F(SketchEditsTest, MovedCurveTakesItsNeighboursAlongUnlessDetachedOrCopied) {
  const Late sides = Rectangle();
  const Late bottom = sides(L"Item", 1);
  const Late right = sides(L"Item", 2);
  // Each call lowers the bottom side by 1 from wherever the calls before left it, so the expected
  // heights below depend on the order of the calls.
  const auto lower = [&](bool copy, bool detach) {
    return sketch_(L"TransformByVector", List({bottom}), Step(0, -1), copy, detach)(L"Item", 1);
  };
  // A plain move gives back the curve itself, and the shared corner takes the right side's start
  // down to y = -1.
  EXPECT_TRUE(Same(lower(false, false), bottom));
  EXPECT_THAT(Start(right), IsPoint(4, -1));
  // Detached, the bottom goes on to y = -2 while the right side keeps its start at -1.
  EXPECT_THAT(End(lower(false, true)), IsPoint(4, -2));
  EXPECT_THAT(Start(right), IsPoint(4, -1));
  // The copy lands one below the bottom, at y = -3, and the bottom itself stays at -2.
  EXPECT_THAT(End(lower(true, false)), IsPoint(4, -3));
  EXPECT_THAT(End(bottom), IsPoint(4, -2));

  const Late foreign = Line(sketches_(L"Add", plane_), 0, 0, 1, 0);
  const Late image = sketch_(L"AddByProjectingEntity", foreign);
  EXPECT_HR(sketch_(L"TransformByVector", List({foreign}), Step(1, 0)).Result(), E_INVALIDARG);
  // One projected curve in the list refuses the whole move: the bottom side, listed before it, is
  // still at y = -2 afterwards.
  EXPECT_HR(sketch_(L"TransformByVector", List({bottom, image}), Step(1, 0)).Result(), E_FAIL);
  EXPECT_THAT(End(bottom), IsPoint(4, -2));
}

TEST_F(SketchEditsTest, EveryKindOfCurveTurnsAsAWhole) {
  const Late arc =
      sketch_(L"SketchArcs")(L"AddByCenterStartEndPoint", At(1, 0), At(2, 0), At(1, 1));
  const Late items = List({arc, Ellipse(), Spline()});
  // The copying pass has to come first. It leaves the items where they are, so the second pass
  // starts from the same place and meets the same expected values.
  for (const bool copy : {true, false}) {
    // A quarter turn about the origin takes (x, y) to (-y, x): the arc's end (1, 1) goes to (-1,
    // 1) and the spline's end (8, 5) to (-5, 8).
    const Late turned = sketch_(L"TransformAboutPoint", items, At(0, 0), kHalfPi, copy);
    EXPECT_THAT(Center(turned(L"Item", 1)), IsPoint(0, 1));
    EXPECT_THAT(End(turned(L"Item", 1)), IsPoint(-1, 1));
    EXPECT_THAT(Center(turned(L"Item", 2)), IsPoint(0, 1));
    EXPECT_THAT(turned(L"Item", 2)(L"MajorAxisVector").Object(), IsPoint(0, 1));
    EXPECT_THAT(End(turned(L"Item", 3)), IsPoint(-5, 8));
    EXPECT_NEAR(LengthOf(turned), LengthOf(items), kTestTolerance);
  }
}

TEST_F(SketchEditsTest, GeometryIsCopiedToASketchOfAnotherDocument) {
  const TestDocument other = NewPart();
  const Late model(other.Script());
  const Late target = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 1));
  const Late sides = Rectangle();
  ASSERT_OK(sides(L"Item", 1).Put(L"Construction", true));

  ASSERT_OK(sketch_(L"TransferToSketch", target).Result());
  // Four and not eight points: the sides still share their corners in the other document.
  EXPECT_EQ(Count(target(L"SketchPoints")), 4);
  EXPECT_TRUE(target(L"SketchLines")(L"Item", 1)(L"Construction").Flag());

  ASSERT_OK(
      sketch_(L"TransferEntitiesToSketch", List({sides(L"Item", 1)}), target, At(10, 10)).Result());
  // The middle of the side, (2, 0), lands on the given (10, 10), so its start comes to (8, 10). It
  // is item 5 because the four sides copied before come first.
  EXPECT_THAT(Start(target(L"SketchLines")(L"Item", 5)), IsPoint(8, 10));
  EXPECT_HR(sketch_(L"TransferEntitiesToSketch", sides, target, Step(1, 1)).Result(), E_INVALIDARG);
}

TEST_F(SketchEditsTest, OffsetRunsBesideACurveOrItsWholeChain) {
  const Late sides = Rectangle();
  const Late bottom = List({sides(L"Item", 1)});
  const auto offset = [&](const Late& curves, double distance, bool chain) {
    return sketch_(L"OffsetByDistance", curves, distance, true, chain);
  };
  EXPECT_THAT(Start(offset(bottom, 7, false)(L"Item", 1)), IsPoint(0, -7));
  // At distance 1 the 4 by 2 rectangle becomes 6 by 4, with a perimeter of 20.
  EXPECT_NEAR(LengthOf(offset(bottom, 1, true)), 20, kTestTolerance);
  // The point lies 0.5 inside the right side, so the chain shrinks to 3 by 1, with a perimeter of
  // 8.
  EXPECT_NEAR(LengthOf(sketch_(L"OffsetThroughPoint", sides, At(3.5, 1))), 8, kTestTolerance);
  EXPECT_EQ(offset(List({Circle(sketch_, 9, 9, 2)}), -0.5, false)(L"Item", 1)(L"Radius").Number(),
            1.5);

  const Late beside = offset(List({Ellipse()}), 1, false);
  EXPECT_EQ(beside(L"Item", 1)(L"Type").Integer(), kSketchOffsetSplineObject);
  // A parallel at distance d outside a closed convex curve is longer by 2 * pi * d, here with d =
  // 1. The tolerance is wider because the result is a spline.
  EXPECT_NEAR(LengthOf(beside), Ellipse()(L"Length").Number() + kTwoPi, 1e-4);

  // Going 1.5 inwards from both long sides would need a height of 3, and the rectangle has 2.
  EXPECT_HR(offset(bottom, -1.5, true).Result(), E_INVALIDARG);
  EXPECT_HR(offset(bottom, 0, false).Result(), E_INVALIDARG);
  EXPECT_HR(offset(sides, 1, true).Result(), E_INVALIDARG);
  EXPECT_HR(offset(List({sides(L"Item", 1), sides(L"Item", 3)}), 1, false).Result(), E_INVALIDARG);
  EXPECT_HR(offset(beside, 1, false).Result(), E_FAIL);
  EXPECT_HR(offset(List({}), 1, false).Result(), E_FAIL);
}

TEST_F(SketchEditsTest, OffsetOfALineAndAnArcMeetsAtTheirCorners) {
  const Late chord = Line(sketch_, 5, 0, -5, 0);
  sketch_(L"SketchArcs")(L"AddByCenterStartEndPoint", At(0, 0), At(5, 0), At(-5, 0));
  const Late inside = sketch_(L"OffsetThroughPoint", List({chord}), At(0, 1), true);
  // The chord moves up to y = 1 and the arc of radius 5 shrinks to 4, although only the chord was
  // listed. They meet where x * x + 1 = 16.
  EXPECT_THAT(Start(inside(L"Item", 1)), IsPoint(std::sqrt(15), 1));
  EXPECT_TRUE(Same(inside(L"Item", 1)(L"EndSketchPoint"), inside(L"Item", 2)(L"StartSketchPoint")));
}

TEST_F(SketchEditsTest, SlotsAreClosedOutlinesOfTheirWidth) {
  // The second number is the length of the slot's middle line. With (0, 0) and (4, 0) it is 4
  // between end centers, 2 when 4 is the overall length, and 8 when the first point is the middle.
  // The arcs give 3 * pi at radius 3, and 4 for an angle of 1 at radius 4.
  const std::pair<Late, double> slots[] = {
      {sketch_(L"AddByTwoPointsAndSize1", At(0, 0), At(4, 0), 2), 4},
      {sketch_(L"AddByTwoPointsAndSize2", At(0, 0), At(4, 0), 2), 2},
      {sketch_(L"AddByTwoPointsAndSize3", At(0, 0), At(4, 0), 2), 8},
      {sketch_(L"AddByThreePointsAndSize", At(3, 0), At(0, 3), At(-3, 0), 2), 3 * kPi},
      {sketch_(L"AddByTwoPointsAngleAndSize", At(0, 0), At(4, 0), -1, 2), 4},
  };
  for (const auto& [curves, way] : slots) {
    // Two sides average the length of the middle line, and two half circles of radius 1 add 2 *
    // pi. For a curved slot the outer side gains what the inner one loses: 4 * pi + 2 * pi at
    // radii 4 and 2.
    EXPECT_NEAR(LengthOf(curves), 2 * way + kTwoPi, kTestTolerance);
    for (LONG index = 1; index <= 4; ++index) {
      // The remainder wraps the last curve round to the first: 4 % 4 + 1 is 1.
      EXPECT_TRUE(Same(curves(L"Item", index)(L"EndSketchPoint"),
                       curves(L"Item", index % 4 + 1)(L"StartSketchPoint")));
    }
  }
  // An overall length of 1 is less than the width of 2, so no room is left between the end
  // centers.
  EXPECT_HR(sketch_(L"AddByTwoPointsAndSize2", At(0, 0), At(1, 0), 2).Result(), E_INVALIDARG);
  // At radius 1 half the width uses up the whole radius, and the inner side would shrink to a
  // point.
  EXPECT_HR(sketch_(L"AddByTwoPointsAngleAndSize", At(0, 0), At(1, 0), 1, 2).Result(),
            E_INVALIDARG);
  // An angle of 6 leaves about 0.28 of the full turn, some 1.13 along radius 4, so ends of width 2
  // would run into each other.
  EXPECT_HR(sketch_(L"AddByTwoPointsAngleAndSize", At(0, 0), At(4, 0), 6, 2).Result(),
            E_INVALIDARG);
}

TEST_F(SketchEditsTest, GraphicsAreThoseThatAllGeometryShares) {
  const auto color = [&] { return Get(sketch_.Object(), &Sketch::get_Color); };
  EXPECT_EQ(sketch_(L"LineType").Integer(), 37648);
  const Late side = Rectangle()(L"Item", 2);
  EXPECT_FALSE(color());

  ASSERT_OK(sketch_.Put(L"Color", script_(L"Color", 10, 20, 30)));
  ASSERT_OK(sketch_.Put(L"LineWeight", 0.5));
  ASSERT_OK(sketch_(L"SetCustomLineType", L"Fence", L"--o--", false).Result());
  EXPECT_EQ(Late(color())(L"Green").Integer(), 20);
  // Set on the sketch, the weight reaches a side that was drawn before.
  EXPECT_EQ(side(L"LineWeight").Number(), 0.5);
  CComBSTR name;
  CComBSTR description;
  ASSERT_OK(sketch_.As<Sketch>()->GetCustomLineType(&name, &description));
  EXPECT_EQ(description.View(), L"--o--");

  ASSERT_OK(side.Put(L"LineWeight", 1));
  // One side now differs from the others, so the sketch has no common weight and reports 0. The
  // line type is still shared and is reported as before.
  EXPECT_EQ(sketch_(L"LineWeight").Number(), 0);
  EXPECT_EQ(sketch_(L"LineType").Integer(), kNamedLineType);
}

class SketchExportTest : public SketchEditsTest {
 protected:
  SketchExportTest() { fs::create_directory(folder_); }

  // scripts/test has another program read what is written.
  ~SketchExportTest() override {
    // The folder is removed after each test unless the variable is set, whatever its value.
    if (!std::getenv("KEEP_EXPORTS")) {
      fs::remove_all(folder_);
    }
  }

  HRESULT Write(const wchar_t* format, const fs::path& name) const {
    return sketch_(L"DataIO")(L"WriteToFile", format, FromPath(folder_ / name).c_str()).Result();
  }

  // A file that cannot be opened reads as an empty string, so a missing export shows up as a
  // failed comparison.
  std::string Read(const fs::path& name) const {
    std::ifstream file(folder_ / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  const fs::path folder_ = "sketch_exports";
};

TEST_F(SketchExportTest, WritesEveryKindOfGeometry) {
  Rectangle();
  ASSERT_OK(Circle(sketch_, 1, 1, 0.25).Put(L"Construction", true));
  sketch_(L"SketchArcs")(L"AddByCenterStartEndPoint", At(0, 0), At(0, 5), At(5, 0), false);
  sketch_(L"SketchPoints")(L"Add", At(7, 8), false);
  Ellipse();
  Spline();

  // The format name may be in lower case, and with a .dxf file name this format writes DXF text.
  ASSERT_OK(Write(L"dwg", "every_kind.dxf"));
  EXPECT_THAT(Read("every_kind.dxf"),
              testing::HasSubstr("0\nCIRCLE\n8\nCONSTRUCTION\n10\n1\n20\n1\n40\n0.25\n"));
}

TEST_F(SketchExportTest, FailureLeavesTheFolderAsItWas) {
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // export is tried.
  std::ofstream(folder_ / "old.dwg") << "old";
  fs::create_directory(folder_ / "folder.dxf");
  EXPECT_HR(Write(L"DWG", "old.dwg"), E_NOTIMPL);
  EXPECT_HR(Write(L"DXF", "folder.dxf"), E_FAIL);
  EXPECT_HR(Write(L"DXF", "missing/new.dxf"), E_FAIL);
  EXPECT_HR(Write(L"PDF", "new.dxf"), E_INVALIDARG);
  EXPECT_EQ(Read("old.dwg"), "old");
  // Just old.dwg and folder.dxf: the refused exports leave no partial or temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);

  std::ofstream(folder_ / "old.dxf") << "old";
  ASSERT_OK(Write(L"DXF", "old.dxf"));
  EXPECT_THAT(Read("old.dxf"), testing::EndsWith("EOF\n"));
}

TEST_F(SketchEditsTest, FormatsGoOnlyIntoArraysOfTheRightType) {
  const CComPtr<DataIO> io = sketch_(L"DataIO").As<DataIO>();
  SAFEARRAY* names = nullptr;
  // An array of doubles is the wrong type for the flags. The refused call must not leave an array
  // in names either.
  SAFEARRAY* flags = SafeArrayCreateVector(VT_R8, 0, 2);
  EXPECT_HR(io->GetWriteFormats(&names, &flags), E_INVALIDARG);
  EXPECT_FALSE(names);
  EXPECT_HR(io->GetReadFormats(&names, &flags), S_FALSE);

  // The formats take two calls: the first answers S_FALSE, and the second, given what the first
  // left in the pointers, answers S_OK. The entries are read only after that.
  EXPECT_HR(io->GetWriteFormats(&names, &flags), S_FALSE);
  EXPECT_OK(io->GetWriteFormats(&names, &flags));
  EXPECT_EQ(BstrView(static_cast<BSTR*>(names->pvData)[1]), L"DWG");
  EXPECT_EQ(static_cast<LONG*>(flags->pvData)[1], 0x1802);
  EXPECT_HR(io->GetReadFormats(&names, &flags), S_FALSE);
  // With no formats to read, both arrays are gone and the pointers null, so the test has nothing
  // left to destroy.
  EXPECT_FALSE(names || flags);
}

}  // namespace
