/*
 * Checks that a refused call names the argument at fault, by comparing both the error code and the
 * full message. The fixture draws two joined lines, and each row holds a call that runs when
 * ExpectRefusals invokes it.
 */
#include "support/host_test.h"
#include "support/refusals.h"

namespace {

// A part with a 3D sketch of two lines that meet at (10, 0, 0).
class SketchArgumentNamesTest : public PartTest {
 protected:
  Late At(double x, double y, double z) const { return Late(host_)(L"Point", x, y, z); }

  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
  const Late arcs_ = sketch_(L"SketchArcs3D");
  const Late first_ = lines_(L"AddByTwoPoints", At(0, 0, 0), At(10, 0, 0));
  // The line starts from the first line's own end point and not from a second point at the same
  // place, so the two share a corner.
  const Late second_ = lines_(L"AddByTwoPoints", first_(L"EndSketchPoint"), At(10, 10, 0));
};

// Each argument that a sketch's members refuse is named, with what is wrong with it.
TEST_F(SketchArgumentNamesTest, EachRefusedArgumentIsNamed) {
  // The bend radii fail at different stages: "abc" names no parameter, while "-5 mm" can be read
  // but is not above 0.
  ExpectRefusals({
      {"a bend radius \"abc\"",
       [&] { return arcs_(L"AddBetweenEntities", first_, second_, L"abc"); }, E_INVALIDARG,
       L"SketchArcs3D.AddBetweenEntities failed: value is not an expression of its measure (no "
       L"parameter is named abc)"},
      {"a bend radius \"-5 mm\"",
       [&] { return arcs_(L"AddBetweenEntities", first_, second_, L"-5 mm"); }, E_INVALIDARG,
       L"SketchArcs3D.AddBetweenEntities failed: value is out of its range (above 0)"},
      {"an arc through three points on a line",
       [&] { return arcs_(L"AddByThreePoints", At(0, 0, 0), At(1, 0, 0), At(2, 0, 0)); },
       E_INVALIDARG,
       L"SketchArcs3D.AddByThreePoints failed: point1, point2 and point3 lie on one line"},
      {"a block's insert point \"abc\"",
       [&] { return Late(part_.Script())(L"SketchBlockDefinitions")(L"Add", L"Pin", L"abc"); },
       DISP_E_TYPEMISMATCH,
       L"SketchBlockDefinitions.Add failed: insertPoint is a text where an object is due"},
  });
}

}  // namespace
