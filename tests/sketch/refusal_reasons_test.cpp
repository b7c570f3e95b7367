/*
 * Drives a host's sketch objects through late-bound calls and checks that a bad call comes back
 * with a given HRESULT and a text that names the member, the argument and the reason. The fixture
 * builds good geometry in two parts, and its members lean on one another in declaration order. The
 * tests put calls into tables of rows as lambdas, which do not run while a table is being built
 * but are handed over to ExpectRefusals. The lambdas hold the test's objects by reference and work
 * on the same part, so geometry that one row makes is still there for others. In a typical row the
 * arguments are good but for one, so that the expected text can have a single cause.
 */
#include <limits>
#include <string>

#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/refusals.h"

namespace {

// Two sketches on the XY plane of a part and one of another part, each with a line; the first
// also has a circle and a spline through three points.
class SketchRefusalsTest : public PartTest {
 protected:
  // Wraps the part's script object anew at each call, so callers go by name from the part itself.
  // Both part_ and host_ are inherited from the base fixture, and must be ready before the member
  // initializers below run, since those already call this.
  Late PartScript() const { return Late(part_.Script()); }
  // Gives a bare position, not a sketch entity: it belongs to no sketch and no document, so a row
  // that passes one cannot be refused for where its point comes from. Rows that need that refusal
  // take a point off besideLine_ or foreignLine_ instead.
  Late Flat(double x, double y) const { return Late(host_.p)(L"Point2d", x, y); }
  // A point with three coordinates, the standard wrong input for members of a planar sketch. It is
  // a real object, so it gets past a check for a missing argument and reaches the check of its
  // kind.
  Late Spatial() const { return Late(host_.p)(L"Point", 1.0, 2.0, 3.0); }
  // This and the next two look their collection up through sketch_ at each call. They are
  // therefore of use to member initializers only below sketch_, as line_ does with Lines().
  Late Lines() const { return sketch_(L"SketchLines"); }
  Late Relations() const { return sketch_(L"GeometricConstraints"); }
  Late Dimensions() const { return sketch_(L"DimensionConstraints"); }

  // Packs objects into a collection of the host, for members that take several at once. The order
  // of the list is the order of the calls to Add, which matters where the items are fit points.
  // With an empty list the loop does not run and the caller gets a collection of nothing, which is
  // how the row for a turn of nothing gets its input.
  Late Points(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      // A non-fatal check, because GoogleTest's fatal ones leave the function with a plain return,
      // which does not compile in a function that returns a value. After a failure here the
      // collection comes back short of an item and the test goes on.
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // Makes another sketch at each call, on the same work plane of the part that is passed. Two
  // sketches made this way share their plane and coordinates, so a line of one is refused by the
  // other for its owner and not for its position. The part is a parameter so that the second
  // document can use it too.
  Late NewSketch(const Late& part) const {
    return part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
  }

  // C++ initializes members in the order of their declaration, and the ones below read this one,
  // directly or through Lines(). Moving it under line_ would have them use an object that is not
  // yet constructed. GoogleTest builds a new fixture for every test, so what one test adds here
  // does not reach another.
  const Late sketch_ = NewSketch(PartScript());
  // Runs along the X axis from (0, 0) to (4, 0). Rows use it as a good curve and take its end
  // points as good sketch points, so its place matters to the fillet of radius -1, whose other
  // side starts at the same origin.
  const Late line_ = Lines()(L"AddByTwoPoints", Flat(0, 0), Flat(4, 0));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Flat(0, 5), 1.0);
  // Three fit points are behind the range in the row for a fit point past the last: that row asks
  // for index 9 and expects "0 to 3". Adding a fit point here would change that text.
  const Late spline_ =
      sketch_(L"SketchSplines")(L"Add", Points({Flat(0, 8), Flat(2, 9), Flat(4, 8)}));
  // Same part, other sketch. Rows that pass this line or its start point expect "of the wrong
  // kind", with words about the sketch, whereas the line of the other part below is expected to be
  // refused as "of another document".
  const Late besideLine_ =
      NewSketch(PartScript())(L"SketchLines")(L"AddByTwoPoints", Flat(0, 1), Flat(4, 3));
  // The second part has to be declared above foreignLine_, whose initializer goes through it. It
  // is held as a member so that the document object lasts as long as the line taken from it.
  const TestDocument other_ = NewPart();
  // Has the same coordinates as besideLine_, so that the two differ in their owner alone: one is
  // of another sketch, the other of another document.
  const Late foreignLine_ =
      NewSketch(Late(other_.Script()))(L"SketchLines")(L"AddByTwoPoints", Flat(0, 1), Flat(4, 3));
};

// What a sketch refuses names the argument and says what is wrong with it, alike for a client
// that binds late and one that reads the error object; the code stays the member's own.
TEST_F(SketchRefusalsTest, EveryRefusalNamesItsArgumentAndWhy) {
  // The variable goes on holding the point after the point is deleted from the sketch, which gives
  // the arc row an object that is present but gone. Its place, (7, 7), is away from the other
  // geometry.
  const Late gonePoint = sketch_(L"SketchPoints")(L"Add", Flat(7, 7), false);
  // Fatal on purpose: were the deletion to fail, the row that expects "second is deleted" would
  // pass a live point and fail for a reason that its text does not show.
  ASSERT_OK(gonePoint(L"Delete").Result());
  // The cast gives the null the type of an object pointer, so that it goes out as an object
  // argument that holds nothing. A bare nullptr has a type of its own. This differs from
  // CComVariant(), which the helix rows use for an argument that is left empty.
  const auto nothing = static_cast<IDispatch*>(nullptr);
  // The first row puts "d0 + 1 mm" on this dimension's own parameter and expects to hear that d0
  // refers to itself. It thus relies on this parameter being the one called d0, so keep this the
  // first dimension that the test makes.
  const Late distance = Dimensions()(L"AddTwoPointDistance", line_(L"StartSketchPoint"),
                                     line_(L"EndSketchPoint"), 19203, Flat(2, 1));
  // A driving dimension, so a value put on it is judged for its size. Two rows use it: 0 through
  // Value, and "-5 mm" through the parameter's Expression. They expect different texts, because
  // the first is told what a diameter may be and the second that the value is below 0.
  const Late diameter = Dimensions()(L"AddDiameter", circle_, Flat(3, 5));
  // The last argument, true, is what sets this apart from the first distance: it makes the
  // dimension driven. The row that puts 1.0 on it, a fine length otherwise, is to be refused for
  // that state and not for the number.
  const Late measured = Dimensions()(L"AddTwoPointDistance", line_(L"StartSketchPoint"),
                                     line_(L"EndSketchPoint"), 19203, Flat(2, 2), true);
  // A row holds a label, the call, the HRESULT and the text. Take the code from the member and not
  // from the wording: a point in space given to TextBoxes.AddByRectangle is E_FAIL, while the same
  // point given to SketchLines.AddByTwoPoints is E_INVALIDARG, though both texts say "of the wrong
  // kind".
  const RefusalCase cases[] = {
      {"a dimension that refers to itself",
       [&] { return distance(L"Parameter").Assign(L"Expression", L"d0 + 1 mm"); }, E_FAIL,
       L"ModelParameter.Expression failed: d0 refers to itself"},
      {"a driving diameter of 0", [&] { return diameter.Assign(L"Value", 0.0); }, E_INVALIDARG,
       L"DiameterDimConstraint.Value failed: a diameter is above 0, of a size that can be drawn"},
      {"a diameter below 0", [&] { return diameter(L"Parameter").Assign(L"Expression", L"-5 mm"); },
       E_INVALIDARG, L"ModelParameter.Expression failed: the dimension's value is below 0"},
      {"a value for a driven dimension", [&] { return measured.Assign(L"Value", 1.0); }, E_FAIL,
       L"TwoPointDistanceDimConstraint.Value failed: the dimension is driven: it measures, and "
       L"takes no value"},
      {"a distance of no known orientation",
       [&] {
         // The two points and the text position are good, and like those of the distances above.
         // That leaves 7, where the others pass 19203, as the one thing to refuse. The code here
         // is E_UNEXPECTED, unlike the E_INVALIDARG of other unknown codes in this table.
         return Dimensions()(L"AddTwoPointDistance", line_(L"StartSketchPoint"),
                             line_(L"EndSketchPoint"), 7, Flat(2, 3));
       },
       E_UNEXPECTED,
       L"DimensionConstraints.AddTwoPointDistance failed: orientation is an unknown code"},
      {"a block definition of a name with a colon",
       [&] { return PartScript()(L"SketchBlockDefinitions")(L"Add", L"Pin:1"); }, E_INVALIDARG,
       L"SketchBlockDefinitions.Add failed: name is out of its range (none of \\/:*?\"<>|, no "
       L"space at either end, and no other block definition's name)"},
      {"a block of a definition that shows itself",
       [&] {
         // The definition is made under a name without a colon, so it is accepted, and is then
         // asked to hold a block of itself. Such a block would contain itself without end, hence
         // the reason in the text: a definition that this sketch may show.
         const Late pin = PartScript()(L"SketchBlockDefinitions")(L"Add", L"Pin");
         return pin(L"SketchBlocks")(L"Add", pin, Flat(3, 3));
       },
       E_INVALIDARG,
       L"SketchBlocks.Add failed: definition is of the wrong kind (a definition that this sketch "
       L"may show)"},
      {"an equation curve of no known form",
       [&] { return sketch_(L"SketchEquationCurves")(L"Add", 0, 0, L"t", L"t", 0.0, 1.0); },
       E_INVALIDARG, L"SketchEquationCurves.Add failed: form is an unknown code"},
      {"a line type of no name", [&] { return line_(L"SetCustomLineType", L"", L"2 cm", true); },
       E_INVALIDARG, L"SketchLine.SetCustomLineType failed: name is empty"},
      // The property that is put is the subject of these.
      {"a line weight below nothing", [&] { return line_.Assign(L"LineWeight", -1.0); },
       E_INVALIDARG, L"is out of its range (0 or more)"},
      {"a line scale of nothing", [&] { return circle_.Assign(L"LineScale", 0.0); }, E_INVALIDARG,
       L"is out of its range (above 0)"},
      {"a text box nowhere", [&] { return sketch_(L"TextBoxes")(L"AddFitted", nothing, L"Lid"); },
       E_INVALIDARG, L"TextBoxes.AddFitted failed: position is not given"},
      {"a text box from a point in space",
       [&] { return sketch_(L"TextBoxes")(L"AddByRectangle", Flat(0, 0), Spatial(), L"Lid"); },
       E_FAIL, L"TextBoxes.AddByRectangle failed: corner2 is of the wrong kind"},
      {"an offset of no distance",
       [&] { return sketch_(L"OffsetByDistance", Points({line_}), 0.0, true); }, E_INVALIDARG,
       L"PlanarSketch.OffsetByDistance failed: distance is out of its range (not 0)"},
      {"an offset of a point",
       [&] {
         // The collection is a good one with one item in it; it is the item, a point where a curve
         // is due, that is refused. The text names the argument, curves, and not the item.
         return sketch_(L"OffsetThroughPoint", Points({line_(L"StartSketchPoint")}), Flat(1, 1));
       },
       E_FAIL,
       L"PlanarSketch.OffsetThroughPoint failed: curves is of the wrong kind (curves, and no "
       L"offset spline)"},
      {"a turn about nothing",
       [&] { return sketch_(L"TransformAboutPoint", Points({line_}), nothing, 0.5); }, E_INVALIDARG,
       L"PlanarSketch.TransformAboutPoint failed: center is not given"},
      {"a text box of a style",
       [&] { return sketch_(L"TextBoxes")(L"AddFitted", Flat(0, 0), L"Lid", 0); }, E_INVALIDARG,
       L"TextBoxes.AddFitted failed: style is of the wrong kind (none: this host keeps no text "
       L"styles)"},
      {"a sketch on a point", [&] { return PartScript()(L"Sketches")(L"Add", Spatial()); },
       E_INVALIDARG,
       L"PlanarSketches.Add failed: plane is of the wrong kind (a work plane or a planar face)"},
      {"a sketch turned to nothing",
       [&] {
         // Plane, flags and origin point are all given, so that the missing axis is the one fault.
         // The plane is fetched first just to keep the call readable.
         const Late plane = PartScript()(L"WorkPlanes")(L"Item", 3);
         return PartScript()(L"Sketches")(L"AddWithOrientation", plane, nothing, true, true,
                                          PartScript()(L"WorkPoints")(L"Item", 1));
       },
       E_INVALIDARG, L"PlanarSketches.AddWithOrientation failed: axis is not given"},
      {"a line to nothing", [&] { return Lines()(L"AddByTwoPoints", Flat(0, 0), nothing); },
       E_INVALIDARG, L"SketchLines.AddByTwoPoints failed: end is not given"},
      {"a line from a point in space",
       [&] { return Lines()(L"AddByTwoPoints", Spatial(), Flat(1, 1)); }, E_INVALIDARG,
       L"SketchLines.AddByTwoPoints failed: start is of the wrong kind (a SketchPoint or a "
       L"Point2d)"},
      {"a rectangle on a point of another sketch",
       [&] {
         // The first corner is a free position and the second a point of the sketch beside this
         // one, in the same part. The text therefore speaks of another sketch; the next row takes
         // its point from the other part and expects "of another document" instead.
         return Lines()(L"AddAsTwoPointRectangle", Flat(0, 0), besideLine_(L"StartSketchPoint"));
       },
       E_INVALIDARG,
       L"SketchLines.AddAsTwoPointRectangle failed: oppositeCorner is of the wrong kind (an "
       L"entity of another sketch)"},
      {"a rectangle on a point of another part",
       [&] {
         // Here the bad point comes first and the good one second, the reverse of the row above,
         // so the two rows together show that the text names whichever corner is at fault.
         return Lines()(L"AddAsTwoPointRectangle", foreignLine_(L"StartSketchPoint"), Flat(0, 0));
       },
       E_INVALIDARG, L"SketchLines.AddAsTwoPointRectangle failed: corner is of another document"},
      {"an arc through a deleted point",
       [&] {
         // Start and end are free positions, so the deleted point in the middle is what the
         // refusal must be about. The text calls it "second", the name of the parameter, and not
         // by its place in the sketch.
         return sketch_(L"SketchArcs")(L"AddByThreePoints", Flat(0, 0), gonePoint, Flat(2, 0));
       },
       E_INVALIDARG, L"SketchArcs.AddByThreePoints failed: second is deleted"},
      {"a circle of no radius",
       [&] { return sketch_(L"SketchCircles")(L"AddByCenterRadius", Flat(0, 0), 0.0); },
       E_INVALIDARG,
       L"SketchCircles.AddByCenterRadius failed: radius is out of its range (above 1e-10, up to "
       L"1e150)"},
      {"an arc that sweeps nothing",
       [&] {
         // The arguments are the centre, a radius of 1, a start angle of 0 and a sweep of 0. A
         // start angle of 0 is fine; the sweep has to be more than 1e-10 in size, and may be
         // negative, as the text says with "either way".
         return sketch_(L"SketchArcs")(L"AddByCenterStartSweepAngle", Flat(0, 0), 1.0, 0.0, 0.0);
       },
       E_INVALIDARG,
       L"SketchArcs.AddByCenterStartSweepAngle failed: sweepAngle is out of its range (more "
       L"than 1e-10 and less than a turn, either way)"},
      {"a polygon of two sides",
       [&] { return Lines()(L"AddAsPolygon", 2, Flat(0, 0), Flat(1, 0), true); }, E_INVALIDARG,
       L"SketchLines.AddAsPolygon failed: sides is out of its range (3 to 120)"},
      {"a slot of no width",
       [&] { return sketch_(L"AddByTwoPointsAndSize1", Flat(0, 0), Flat(3, 0), 0.0); },
       E_INVALIDARG,
       L"PlanarSketch.AddByTwoPointsAndSize1 failed: size is out of its range (above 1e-10, up to "
       L"1e150)"},
      {"a circle too small to be told from its centre",
       [&] { return sketch_(L"SketchCircles")(L"AddByCenterRadius", Flat(0, 0), 1e-300); },
       E_INVALIDARG,
       L"SketchCircles.AddByCenterRadius failed: radius is out of its range (above 1e-10, up to "
       L"1e150)"},
      {"an arc too large for its area",
       [&] {
         // A radius of 1e300 is a finite double, but its square, 1e600, is far beyond the largest
         // double of about 1.8e308. At the upper bound, 1e150, the square is 1e300 and still fits.
         // The sweep of 1 is good, so radius is the argument that is named.
         return sketch_(L"SketchArcs")(L"AddByCenterStartSweepAngle", Flat(0, 0), 1e300, 0.0, 1.0);
       },
       E_INVALIDARG,
       L"SketchArcs.AddByCenterStartSweepAngle failed: radius is out of its range (above 1e-10, "
       L"up to 1e150)"},
      {"an ellipse of no minor radius",
       [&] {
         // The axis has a length of 1 and the major radius is 2, so nothing but the minor radius
         // of 0 is left to refuse. It is held to the same range as the radius of a circle.
         return sketch_(L"SketchEllipses")(L"Add", Flat(0, 0), Late(host_.p)(L"Vector2d", 1.0, 0.0),
                                           2.0, 0.0);
       },
       E_INVALIDARG,
       L"SketchEllipses.Add failed: minorRadius is out of its range (above 1e-10, up to 1e150)"},
      {"an elliptical arc from no angle",
       [&] {
         // NaN compares false with every number, so a check that merely asked whether the angle is
         // too small or too large would let it through. The text shows that it is met by a check
         // of its own, "not a finite number", and not by a range.
         return sketch_(L"SketchEllipticalArcs")(L"Add", Flat(0, 0),
                                                 Late(host_.p)(L"Vector2d", 1.0, 0.0), 2.0, 1.0,
                                                 std::numeric_limits<double>::quiet_NaN(), 1.0);
       },
       E_INVALIDARG, L"SketchEllipticalArcs.Add failed: startAngle is not a finite number"},
      {"an ellipse about a point of another sketch",
       [&] {
         // The centre is of the right type but of the sketch beside this one. Axis and radii are
         // good, so this row and the one on the minor radius show that SketchEllipses.Add tells
         // its arguments apart.
         return sketch_(L"SketchEllipses")(L"Add", besideLine_(L"StartSketchPoint"),
                                           Late(host_.p)(L"Vector2d", 1.0, 0.0), 2.0, 1.0);
       },
       E_INVALIDARG,
       L"SketchEllipses.Add failed: center is of the wrong kind (an entity of another sketch)"},
      {"a slot between one point and itself",
       [&] {
         // Both arguments are the same live point of this sketch, so neither is wrong by itself.
         // The fault lies in the pair, and the text puts it on the second one, with the first as
         // the measure: "apart from firstPoint".
         return sketch_(L"AddByTwoPointsAndSize1", line_(L"StartSketchPoint"),
                        line_(L"StartSketchPoint"), 0.5);
       },
       E_INVALIDARG,
       L"PlanarSketch.AddByTwoPointsAndSize1 failed: secondPoint is out of its range (apart from "
       L"firstPoint)"},
      {"a slot wider than it is long",
       [&] { return sketch_(L"AddByTwoPointsAndSize2", Flat(0, 0), Flat(1, 0), 2.0); },
       E_INVALIDARG,
       L"PlanarSketch.AddByTwoPointsAndSize2 failed: size is out of its range (less than the "
       L"distance between the points)"},
      {"an arc slot through three points in line",
       [&] { return sketch_(L"AddByThreePointsAndSize", Flat(0, 0), Flat(1, 0), Flat(2, 0), 0.5); },
       E_INVALIDARG,
       L"PlanarSketch.AddByThreePointsAndSize failed: thirdPoint is out of its range (off the "
       L"line through firstPoint and secondPoint)"},
      {"an offset of a line of another sketch",
       [&] { return sketch_(L"OffsetByDistance", Points({besideLine_}), 1.0, true); }, E_INVALIDARG,
       L"PlanarSketch.OffsetByDistance failed: curves is of the wrong kind (curves of this "
       L"sketch)"},
      {"a turn of nothing",
       [&] { return sketch_(L"TransformAboutPoint", Points({}), Flat(0, 0), 0.5); }, E_INVALIDARG,
       L"PlanarSketch.TransformAboutPoint failed: items is empty"},
      {"a turn by no angle",
       [&] {
         // Infinity is refused with the same words as the NaN above. The collection has to hold a
         // good line, because an empty one is expected to be refused as "items is empty", as in
         // the row before.
         return sketch_(L"TransformAboutPoint", Points({line_}), Flat(0, 0),
                        std::numeric_limits<double>::infinity());
       },
       E_INVALIDARG, L"PlanarSketch.TransformAboutPoint failed: angle is not a finite number"},
      {"a copy of a line of another sketch",
       [&] {
         // The target is a sketch made for this row, so it is a good place to copy to. What is
         // wrong is that the line belongs to a sketch other than the one that is asked to do the
         // copying.
         return sketch_(L"TransferEntitiesToSketch", Points({besideLine_}),
                        NewSketch(PartScript()));
       },
       E_INVALIDARG,
       L"PlanarSketch.TransferEntitiesToSketch failed: items is of the wrong kind (items of this "
       L"sketch)"},
      {"a spline of no known fit method",
       [&] {
         // Two distinct points are enough for a spline, as the range "two points or more" in a
         // later row shows, so the method code of 0 is the sole fault.
         return sketch_(L"SketchSplines")(L"AddWithFitMethod", Points({Flat(0, 0), Flat(1, 1)}), 0);
       },
       E_INVALIDARG, L"SketchSplines.AddWithFitMethod failed: method is an unknown code"},
      {"a fit point of another sketch",
       [&] { return spline_(L"InsertFitPoint", besideLine_(L"StartSketchPoint"), 1, true); },
       E_INVALIDARG,
       L"SketchSpline.InsertFitPoint failed: point is of the wrong kind (an entity of another "
       L"sketch)"},
      {"an equation curve of a text that is no expression",
       [&] {
         // The first equation is a length in t and good, which makes the second the one to name.
         // "Swept" is well-formed as a word but is no expression for the measure that is due
         // there. The two codes are also used by the next row, where they are accepted.
         return sketch_(L"SketchEquationCurves")(L"Add", 0x18001, 0x18101, L"t * 1 cm", L"Swept",
                                                 0.0, 1.0);
       },
       E_INVALIDARG,
       L"SketchEquationCurves.Add failed: secondEquation is not an expression of its "
       L"measure"},
      {"an equation curve over no range",
       [&] {
         // Both equations are good now, and the range runs from 1.0 to 1.0. The text blames the
         // end value and not the start, so a client learns which one to change.
         return sketch_(L"SketchEquationCurves")(L"Add", 0x18001, 0x18101, L"t * 1 cm", L"t * 1 cm",
                                                 1.0, 1.0);
       },
       E_INVALIDARG,
       L"SketchEquationCurves.Add failed: endValue is out of its range (another value than "
       L"startValue)"},
      {"a sketch written in no known format",
       [&] { return sketch_(L"DataIO")(L"WriteToFile", L"PDF", L"out.pdf"); }, E_INVALIDARG,
       L"DataIO.WriteToFile failed: format is out of its range (DXF or DWG)"},
      {"an offset dimension of a line",
       [&] { return Dimensions()(L"AddOffsetSpline", line_, Flat(1, 1)); }, E_INVALIDARG,
       L"DimensionConstraints.AddOffsetSpline failed: the entities are not of the kinds that it "
       L"measures"},
      {"a sketch on a plane of another part",
       [&] {
         // A work plane is the right kind of thing to sketch on, unlike the point in the row for a
         // sketch on a point. This one is refused for its document alone, so the text says nothing
         // of kinds.
         return PartScript()(L"Sketches")(L"Add", Late(other_.Script())(L"WorkPlanes")(L"Item", 3));
       },
       E_INVALIDARG, L"PlanarSketches.Add failed: plane is of another document"},
      {"an image of no file",
       [&] { return sketch_(L"SketchImages")(L"Add", L"no such picture.png", Flat(0, 0)); }, E_FAIL,
       L"SketchImages.Add failed: fileName names no file that can be read"},
      {"an image of an empty name",
       [&] { return sketch_(L"SketchImages")(L"Add", L"", Flat(0, 0)); }, E_FAIL,
       L"SketchImages.Add failed: fileName is empty"},
      {"an image nowhere",
       [&] { return sketch_(L"SketchImages")(L"Add", L"picture.png", nothing); }, E_INVALIDARG,
       L"SketchImages.Add failed: position is not given"},
      {"a region profile of nothing",
       [&] { return sketch_(L"Profiles")(L"AddRegionProfileFromEntities", true, nothing); },
       E_INVALIDARG, L"Profiles.AddRegionProfileFromEntities failed: entities is not given"},
      {"a line from a point to itself",
       [&] {
         // The start point of the line is given twice, so the new line would have a length of 0.
         // No argument is named here: the text speaks of the curve that would result. The 3D
         // counterpart in the next test differs, and is expected to name endPoint.
         return Lines()(L"AddByTwoPoints", line_(L"StartSketchPoint"), line_(L"StartSketchPoint"));
       },
       E_INVALIDARG,
       L"SketchLines.AddByTwoPoints failed: it would leave a curve that the sketch cannot hold: "
       L"of no size, or off its points"},
      {"a circle through three points in line",
       [&] {
         // The points (0, 0), (1, 0) and (2, 0) are distinct but lie on the X axis: the cross
         // product of (1, 0) and (2, 0) is 1 * 0 - 0 * 2 = 0, so no circle passes through them.
         // The third is named because the first two fix the line that it must be off.
         return sketch_(L"SketchCircles")(L"AddByThreePoints", Flat(0, 0), Flat(1, 0), Flat(2, 0));
       },
       E_INVALIDARG,
       L"SketchCircles.AddByThreePoints failed: third is out of its range (off the line through "
       L"first and second)"},
      {"a text drawn under no name",
       [&] {
         // Two calls in one row. The first makes a text box and is expected to work; the refusal
         // is that of the second, made on the box itself, which is why the text begins with
         // TextBox and not with TextBoxes.
         return sketch_(L"TextBoxes")(L"AddFitted", Flat(0, 0), L"Lid")(L"ConvertToGeometry", L"");
       },
       E_INVALIDARG, L"TextBox.ConvertToGeometry failed: name is empty"},
      {"a spline through one point",
       [&] { return sketch_(L"SketchSplines")(L"Add", Points({Flat(0, 0)})); }, E_INVALIDARG,
       L"SketchSplines.Add failed: fitPoints is out of its range (two points or more)"},
      {"a fit point past the last",
       [&] { return spline_(L"InsertFitPoint", Flat(5, 5), 9, false); }, E_INVALIDARG,
       L"SketchSpline.InsertFitPoint failed: index is out of its range (0 to 3)"},
      {"a handle at a point off the spline",
       [&] { return spline_(L"GetHandle", line_(L"StartSketchPoint")); }, E_INVALIDARG,
       L"SketchSpline.GetHandle failed: fitPoint is of the wrong kind (a fit point of this "
       L"spline)"},
      {"a fillet of radius -1",
       [&] {
         // The new side runs from (0, 0) to (0, 4) and meets line_ at the origin at a right angle,
         // so a fillet between them is possible and the radius of -1 is all that stands in the
         // way. The side stays in the shared sketch after the row has run.
         const Late side = Lines()(L"AddByTwoPoints", Flat(0, 0), Flat(0, 4));
         return sketch_(L"SketchArcs")(L"AddByFillet", line_, side, -1.0, Flat(1, 0), Flat(0, 1));
       },
       E_INVALIDARG, L"SketchArcs.AddByFillet failed: radius is out of its range (above 0)"},
      {"a fillet of a circle and nothing",
       [&] {
         // The circle comes first and the missing curve second, and the text names the second. A
         // check that stopped at the circle would give another text and fail the row.
         return sketch_(L"SketchArcs")(L"AddByFillet", circle_, nothing, 0.5, Flat(1, 5),
                                       Flat(2, 0));
       },
       E_INVALIDARG, L"SketchArcs.AddByFillet failed: second is not given"},
      {"a line parallel to a work plane",
       [&] { return Relations()(L"AddParallel", line_, PartScript()(L"WorkPlanes")(L"Item", 1)); },
       E_INVALIDARG,
       L"GeometricConstraints.AddParallel failed: second is of the wrong kind (a sketch entity)"},
      {"a line parallel to one of another sketch",
       [&] { return Relations()(L"AddParallel", besideLine_, line_); }, E_INVALIDARG,
       L"GeometricConstraints.AddParallel failed: first is of the wrong kind (an entity of "
       L"another sketch)"},
      {"a line parallel to itself", [&] { return Relations()(L"AddParallel", line_, line_); },
       E_INVALIDARG, L"GeometricConstraints.AddParallel failed: the same entity is given twice"},
      {"a point held horizontal",
       [&] { return Relations()(L"AddHorizontal", line_(L"StartSketchPoint")); }, E_INVALIDARG,
       L"GeometricConstraints.AddHorizontal failed: the entities are not of the kinds that it "
       L"joins"},
      {"a radius of a line", [&] { return Dimensions()(L"AddRadius", line_, Flat(1, 1)); },
       E_INVALIDARG,
       L"DimensionConstraints.AddRadius failed: entity is of the wrong kind (a circle or an "
       L"arc)"},
      {"a distance with its text nowhere",
       [&] {
         // The points and the orientation code are given as they should be, so that the text
         // position is all that is missing. Compare the row with orientation 7, where the position
         // is given and the code is wrong.
         return Dimensions()(L"AddTwoPointDistance", line_(L"StartSketchPoint"),
                             line_(L"EndSketchPoint"), 0x4A01, nothing);
       },
       E_INVALIDARG, L"DimensionConstraints.AddTwoPointDistance failed: textPoint is not given"},
      {"an entity projected from nothing",
       [&] { return sketch_(L"AddByProjectingEntity", nothing); }, E_INVALIDARG,
       L"PlanarSketch.AddByProjectingEntity failed: entity is not given"},
      {"a circular pattern of no definition",
       [&] { return sketch_(L"SketchCircularPatterns")(L"Add", nothing); }, E_INVALIDARG,
       L"SketchCircularPatterns.Add failed: definition is not given"},
      {"a fillet with a line of another part",
       [&] {
         // The radius and both positions would do for a fillet, and line_ is of this sketch. The
         // second line is from the other part, so the text is about the document and not about
         // whether the two lines meet.
         return sketch_(L"SketchArcs")(L"AddByFillet", line_, foreignLine_, 0.5, Flat(1, 0),
                                       Flat(0, 1));
       },
       E_INVALIDARG, L"SketchArcs.AddByFillet failed: second is of another document"},
      {"an ellipse whose major axis has no length",
       [&] {
         // A vector of (0, 0) is an object of the right type, but it has no direction that an axis
         // could take. The refusal is thus by content, and the text says so with "a vector of some
         // length".
         return sketch_(L"SketchEllipses")(L"Add", Flat(9, 9), Late(host_.p)(L"Vector2d", 0.0, 0.0),
                                           2.0, 1.0);
       },
       E_INVALIDARG,
       L"SketchEllipses.Add failed: majorAxis is of the wrong kind (a vector of some length)"},
      {"an arc through one point three times",
       [&] {
         // All three points are the same, so this could also be put as points in one line. The
         // text expected is the earlier and narrower fault, that the second is no other point than
         // the first, which pins down the order of the checks.
         return sketch_(L"SketchArcs")(L"AddByThreePoints", Flat(9, 9), Flat(9, 9), Flat(9, 9));
       },
       E_INVALIDARG,
       L"SketchArcs.AddByThreePoints failed: second is out of its range (another point than "
       L"first)"},
      {"whether a point of a planar sketch is one to insert at",
       [&] { return sketch_(L"SketchPoints")(L"Add", Flat(7, 8), false)(L"InsertionPoint"); },
       E_FAIL,
       L"SketchPoint.InsertionPoint failed: only a point of a drawing's sketch is one to insert "
       L"at or to connect to"},
  };
  // The rows refer to local objects of this test by reference, so they have to be run before the
  // test returns. Some of them leave geometry in the shared part, such as the fillet's side line,
  // so a new row should not count on an untouched sketch.
  ExpectRefusals(cases);
}

// What a 3D sketch refuses of the points that it is given says the same.
TEST_F(SketchRefusalsTest, ThreeDimensionalSketchesNameThePointsThatTheyRefuse) {
  // A maker of positions with three coordinates, where the fixture's Spatial() has a fixed place.
  // These are the good points of this test, while Flat(), good for a planar sketch, is now the
  // wrong kind.
  const auto space = [&](double x, double y, double z) { return Late(host_.p)(L"Point", x, y, z); };
  const Late route = PartScript()(L"Sketches3D")(L"Add");
  const Late lines = route(L"SketchLines3D");
  // A good line of the sketch under test. Its end points serve as points that the sketch already
  // has: for the line from a point to itself, for SketchPoints3D.Add, which takes no such point,
  // and for members that want a line and get a point.
  const Late first = lines(L"AddByTwoPoints", space(0, 0, 0), space(3, 4, 0));
  // Belongs to a second 3D sketch in the same part, so its end point is refused with words about
  // another sketch. foreignPoint, from the other part, is refused with words about another
  // document.
  const Late beside = PartScript()(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", space(0, 0, 0), space(0, 0, 5));
  // A work point is a kind that a 3D sketch can take, as the text for SketchPoints3D.Add shows
  // when it lists "a position, a work point or a vertex". This one fails for its document alone.
  const Late foreignPoint = Late(other_.Script())(L"WorkPoints")(L"AddFixed", space(1, 1, 1));
  const auto nothing = static_cast<IDispatch*>(nullptr);
  const RefusalCase cases[] = {
      {"a line from nothing", [&] { return lines(L"AddByTwoPoints", nothing, space(1, 0, 0)); },
       E_INVALIDARG, L"SketchLines3D.AddByTwoPoints failed: startPoint is not given"},
      {"a line from a point of a plane",
       [&] { return lines(L"AddByTwoPoints", Flat(1, 1), space(1, 0, 0)); }, E_FAIL,
       L"SketchLines3D.AddByTwoPoints failed: startPoint is of the wrong kind"},
      {"a line to a work point of another part",
       [&] { return lines(L"AddByTwoPoints", space(1, 0, 0), foreignPoint); }, E_INVALIDARG,
       L"SketchLines3D.AddByTwoPoints failed: endPoint is of another document"},
      {"a line to a point of another sketch",
       [&] { return lines(L"AddByTwoPoints", space(1, 0, 0), beside(L"EndSketchPoint")); },
       E_INVALIDARG,
       L"SketchLines3D.AddByTwoPoints failed: endPoint is of the wrong kind (a point of another "
       L"sketch)"},
      {"a line from a point to itself",
       [&] { return lines(L"AddByTwoPoints", first(L"EndSketchPoint"), first(L"EndSketchPoint")); },
       E_INVALIDARG,
       L"SketchLines3D.AddByTwoPoints failed: endPoint is out of its range (another point than "
       L"the start)"},
      {"a point that the sketch has",
       [&] { return route(L"SketchPoints3D")(L"Add", first(L"EndSketchPoint")); }, E_INVALIDARG,
       L"SketchPoints3D.Add failed: point is of the wrong kind (a position, a work point or a "
       L"vertex)"},
      {"lines parallel to a point",
       [&] {
         // Both arguments are points. The text allows a point in first place if the second is a
         // line, so the row has to pass two of them: with a line in either place it would no
         // longer show this refusal.
         return route(L"GeometricConstraints3D")(L"AddParallel", first(L"StartSketchPoint"),
                                                 first(L"EndSketchPoint"));
       },
       E_INVALIDARG,
       L"GeometricConstraints3D.AddParallel failed: first is of the wrong kind (a 3D line, unless "
       L"second is one)"},
      {"a line as long as a circle",
       [&] {
         // The circle is a good one, made at (9, 9, 9), away from the line. Since the line comes
         // first, it sets what the second has to be, and the text asks for "a line" although a
         // circle is a curve of this sketch too.
         const Late circle = route(L"SketchCircles3D")(
             L"AddByCenterRadius", space(9, 9, 9), Late(host_.p)(L"Vector", 0.0, 0.0, 1.0), 1.0);
         return route(L"GeometricConstraints3D")(L"AddEqual", first, circle);
       },
       E_INVALIDARG,
       L"GeometricConstraints3D.AddEqual failed: second is of the wrong kind (a line)"},
      {"the length of a point",
       [&] {
         // The point comes from a line of this very sketch, so it is refused for being a point,
         // and neither for its sketch nor for its document.
         return route(L"DimensionConstraints3D")(L"AddLineLength", first(L"StartSketchPoint"));
       },
       E_INVALIDARG,
       L"DimensionConstraints3D.AddLineLength failed: line is of the wrong kind (a 3D line)"},
      {"an angle to nothing",
       [&] { return route(L"DimensionConstraints3D")(L"AddTwoLineAngle", first, nothing); },
       E_INVALIDARG, L"DimensionConstraints3D.AddTwoLineAngle failed: lineTwo is not given"},
      {"an equation curve of no known coordinates",
       [&] { return route(L"SketchEquationCurves3D")(L"Add", 99, L"t", L"t", L"t", 0.0, 1.0); },
       E_INVALIDARG, L"SketchEquationCurves3D.Add failed: coordinateSystemType is an unknown code"},
      {"a helix about no axis",
       [&] {
         // The start of the axis is null and the rest is complete: its end, the start of the
         // curve, then 1.0, a pitch of 0.5 and 3 revolutions. Without the good remainder a missing
         // pitch could be the first thing found.
         return route(L"HelicalCurves")(L"CreateConstantShapeDefinition", 0x1C401, nothing,
                                        space(0, 0, 1), space(1, 0, 0), 1.0, 0.5, 3.0);
       },
       E_INVALIDARG,
       L"HelicalCurves.CreateConstantShapeDefinition failed: axisStartPoint is not given"},
      {"a helix of pitch and revolutions given no pitch",
       [&] {
         // The list ends after 1.0, so the pitch that 0x1C401 needs is never passed. The arguments
         // before it are complete, which lets the check get as far as the pitch.
         return route(L"HelicalCurves")(L"CreateConstantShapeDefinition", 0x1C401, space(0, 0, 0),
                                        space(0, 0, 1), space(1, 0, 0), 1.0);
       },
       E_INVALIDARG, L"HelicalCurves.CreateConstantShapeDefinition failed: pitch is not given"},
      {"a helix of revolutions and height given a height of no length",
       [&] {
         // CComVariant() holds the place of the pitch, which a helix of revolutions and height
         // does not need, so that 3.0 and the height land in their own places. "2 deg" can be read
         // as a quantity, but of the wrong measure, and the text is about the measure and not
         // about a missing value.
         return route(L"HelicalCurves")(L"CreateConstantShapeDefinition", 0x1C403, space(0, 0, 0),
                                        space(0, 0, 1), space(1, 0, 0), 1.0, CComVariant(), 3.0,
                                        L"2 deg");
       },
       E_INVALIDARG,
       L"HelicalCurves.CreateConstantShapeDefinition failed: height is an angle where a length "
       L"is due"},
      {"a helix's row of no pitch",
       [&] {
         // The definition itself is complete and expected to be made; the row that is added to it
         // is not. The empty second argument stands where the pitch goes, and the values around it
         // are given, so that the text can name the pitch and nothing else.
         const Late variable =
             route(L"HelicalCurves")(L"CreateVariableShapeDefinition", 0x1C401, space(0, 0, 0),
                                     space(0, 0, 1), space(1, 0, 0), 1.0, 0.5, 3.0);
         return variable(L"Rows")(L"Add", 1.0, CComVariant(), 3.0, 2.0);
       },
       E_INVALIDARG, L"HelicalCurveShapeDefinitionRows.Add failed: pitch is not given"},
      {"an intersection with a point in space",
       [&] { return route(L"IntersectionCurves")(L"Add", space(0, 0, 0), space(1, 1, 1)); },
       E_INVALIDARG,
       L"IntersectionCurves.Add failed: entityOne is of the wrong kind (an entity of the model, "
       L"or a collection of them)"},
      {"a silhouette of a point",
       [&] { return route(L"SilhouetteCurves")(L"Add", space(0, 0, 0), space(0, 0, 1), false); },
       E_INVALIDARG,
       L"SilhouetteCurves.Add failed: input is of the wrong kind (a body, a face, or a "
       L"collection of faces)"},
  };
  ExpectRefusals(cases);
}

// A profile of a sketch that has nothing to make it of says why.
TEST_F(SketchRefusalsTest, AProfileOfNothingSaysWhy) {
  // Two sketches of their own, because the fixture's sketch_ already has a circle, which is a
  // closed loop and would make a region possible.
  const Late empty = NewSketch(PartScript());
  const Late open = NewSketch(PartScript());
  // This has to stop the test if it fails. Without its line the sketch would be empty, and an
  // empty sketch is expected to give the very same text for a region, so the row for one open line
  // would pass without testing it.
  ASSERT_OK(open(L"SketchLines")(L"AddByTwoPoints", Flat(0, 0), Flat(4, 0)).Result());
  // The same reason is expected for no curves and for one open line when a region is asked for, as
  // neither closes a loop. A path needs curves that chain and not a loop, so its text differs.
  ExpectRefusals({
      {"a region of an empty sketch", [&] { return empty(L"Profiles")(L"AddRegionProfile"); },
       E_FAIL, L"Profiles.AddRegionProfile failed: the sketch has no closed loop of curves"},
      {"a region of one open line", [&] { return open(L"Profiles")(L"AddRegionProfile"); }, E_FAIL,
       L"Profiles.AddRegionProfile failed: the sketch has no closed loop of curves"},
      {"a path of an empty sketch", [&] { return empty(L"Profiles")(L"AddOpenProfile"); }, E_FAIL,
       L"Profiles.AddOpenProfile failed: the sketch has no curves that chain into a path"},
  });
}

// What a relation of a 3D sketch cannot hold, and geometry that a 3D sketch cannot make, is
// refused with the argument that brings it and why.
TEST_F(SketchRefusalsTest, ThreeDimensionalSketchesNameWhatTheyCannotHold) {
  const auto space = [&](double x, double y, double z) { return Late(host_.p)(L"Point", x, y, z); };
  const Late route = PartScript()(L"Sketches3D")(L"Add");
  const Late lines = route(L"SketchLines3D");
  // The line to compare with: from (0, 0, 0) to (3, 4, 0), its length is 5, the root of 9 + 16.
  // The rows on equal length, tangency and bends pass it as the good first argument.
  const Late first = lines(L"AddByTwoPoints", space(0, 0, 0), space(3, 4, 0));
  const Late second = lines(L"AddByTwoPoints", first(L"EndSketchPoint"), space(3, 4, 12));
  // Shares no end with the first line, whose ends are (0, 0, 0) and (3, 4, 0). The tangent row and
  // the bend row both depend on that gap, so moving an end of this line onto one of those would
  // take away what they refuse.
  const Late apart = lines(L"AddByTwoPoints", space(9, 0, 0), space(9, 5, 0));
  // Also 5 long, like the first line. The two would already satisfy a relation of equal length, so
  // AddEqual can refuse them for nothing but their being in two sketches.
  const Late beside = PartScript()(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", space(0, 0, 0), space(0, 0, 5));
  const Late foreign = Late(other_.Script())(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", space(0, 0, 0), space(0, 0, 5));
  // A work point of the part and not an entity of the sketch. The rows for the midpoint and for
  // the height use it to show that being in the same document is not enough there; another passes
  // it twice, to get two fit points with no distance between them.
  const Late origin = PartScript()(L"WorkPoints")(L"Item", 1);
  // The rows lean on these values. Three points give the index range "0 to 3" in the row that asks
  // for 9, and (6, 1, 0), the second of them, is given again in the row for a point where the
  // spline already passes.
  const Late fitPoints = Points({space(5, 0, 0), space(6, 1, 0), space(7, 0, 1)});
  const Late spline = route(L"SketchSplines3D")(L"Add", fitPoints, 0x6702);
  // The first item of this collection is expected to be the relation that ties the spline to its
  // fit points, which one row tries to delete. Adding a relation to the sketch ahead of the spline
  // could put another one in that place.
  const Late relations = route(L"GeometricConstraints3D");
  const Late dimensions = route(L"DimensionConstraints3D");
  const Late helices = route(L"HelicalCurves");
  // A helix with a pitch of 1 and 2 revolutions, at y = 9 to keep clear of the lines. Two rows
  // work on its definition: one adds a row with 1 revolution, which falls behind the 2 that the
  // helix already has; the other deletes row 2, the one row beyond that at the start.
  const Late spring =
      helices(L"Add", helices(L"CreateVariableShapeDefinition", 0x1C401, space(0, 9, 0),
                              space(0, 9, 1), space(1, 9, 0), 2.0, 1.0, 2.0, 0.0));
  const auto nothing = static_cast<IDispatch*>(nullptr);
  // An arc about the origin in the XY plane, from the X axis.
  const auto arcOf = [&](double radius, double sweep) {
    // Fixes centre, axes and a start angle of 0, and leaves the radius and the sweep to the rows.
    // A full turn is about 6.283 radians, so 7 is too much, and -7 too, the sign being just the
    // direction. A radius of 1e-300 is above zero and so passes the bound that stops 0; it is
    // refused with a text of its own, as too small to make an arc.
    return route(L"SketchArcs3D")(L"AddByCenterAxes", space(0, 0, 0),
                                  Late(host_.p)(L"Vector", 0.0, 0.0, 1.0),
                                  Late(host_.p)(L"Vector", 1.0, 0.0, 0.0), radius, 0.0, sweep);
  };
  const RefusalCase cases[] = {
      {"a circle through three points of one line",
       [&] {
         // Three distinct points on the X axis. The text names all three together as lying on one
         // line, where the planar sketch in the first test puts the same fault on the third
         // argument alone.
         return route(L"SketchCircles3D")(L"AddByThreePoints", space(0, 0, 0), space(1, 0, 0),
                                          space(2, 0, 0));
       },
       E_INVALIDARG,
       L"SketchCircles3D.AddByThreePoints failed: point1, point2 and point3 lie on one line, and "
       L"no circle passes through them"},
      {"lines of two sketches of one length", [&] { return relations(L"AddEqual", first, beside); },
       E_INVALIDARG,
       L"GeometricConstraints3D.AddEqual failed: second is of the wrong kind (an entity of another "
       L"sketch)"},
      {"a work point at the middle of a line",
       [&] { return relations(L"AddMidpoint", origin, first); }, E_INVALIDARG,
       L"GeometricConstraints3D.AddMidpoint failed: point is of the wrong kind (an entity of this "
       L"sketch)"},
      {"lines that do not meet held tangent",
       [&] { return relations(L"AddTangent", first, apart); }, E_INVALIDARG,
       L"GeometricConstraints3D.AddTangent failed: second is of the wrong kind (a curve with an "
       L"end in common with first)"},
      {"a line perpendicular to itself",
       [&] { return relations(L"AddPerpendicular", first, first); }, E_INVALIDARG,
       L"GeometricConstraints3D.AddPerpendicular failed: second is of the wrong kind (other "
       L"geometry than first)"},
      {"the fit points of a spline deleted on their own",
       [&] { return relations(L"Item", 1)(L"Delete"); }, E_INVALIDARG,
       L"SplineFitPointsConstraint3D.Delete failed: it shapes its curve, and goes only with that "
       L"curve"},
      {"the length of a line of another part",
       [&] { return dimensions(L"AddLineLength", foreign); }, E_INVALIDARG,
       L"DimensionConstraints3D.AddLineLength failed: line is of another document"},
      {"the height of a work point",
       [&] {
         // The plane is a good one, so the text must be about the point: the work point lies in
         // the part and not in this sketch.
         return dimensions(L"AddPointAndPlaneDistance", origin,
                           PartScript()(L"WorkPlanes")(L"Item", 3));
       },
       E_INVALIDARG,
       L"DimensionConstraints3D.AddPointAndPlaneDistance failed: point is of the wrong kind (an "
       L"entity of this sketch)"},
      {"a radius measured from a text point that is a number",
       [&] {
         // The arc is good: the circle through (0, 0), (1, 1) and (2, 0) has its centre at (1, 0)
         // and a radius of 1. The number 5.0 is no object at all, so the code is
         // DISP_E_TYPEMISMATCH and the text says "wrong type", where an object of an unfit sort
         // gives "wrong kind".
         return dimensions(L"AddRadius",
                           route(L"SketchArcs3D")(L"AddByThreePoints", space(0, 0, 0),
                                                  space(1, 1, 0), space(2, 0, 0)),
                           5.0);
       },
       DISP_E_TYPEMISMATCH,
       L"DimensionConstraints3D.AddRadius failed: textPoint is of the wrong type (a point object)"},
      {"a line of no length",
       [&] { return lines(L"AddByTwoPoints", space(1, 1, 1), space(1, 1, 1)); }, E_INVALIDARG,
       L"SketchLines3D.AddByTwoPoints failed: endPoint is out of its range (another point than "
       L"the start)"},
      {"a spline through one point",
       [&] { return route(L"SketchSplines3D")(L"Add", Points({space(1, 1, 1)}), 0x6702); },
       E_INVALIDARG,
       L"SketchSplines3D.Add failed: fitPoints is out of its range (two points or more)"},
      {"a spline through one point twice",
       [&] {
         // Two items, so the count is enough and the check for two points or more is passed. They
         // are the same work point, though, which leaves a distance of 0 between them, and the
         // text for the same argument changes accordingly.
         return route(L"SketchSplines3D")(L"Add", Points({origin, origin}), 0x6702);
       },
       E_INVALIDARG,
       L"SketchSplines3D.Add failed: fitPoints is out of its range (points apart from each other)"},
      {"a fit point past the last", [&] { return spline(L"AddFitPoint", space(8, 0, 0), 9, true); },
       E_INVALIDARG, L"SketchSpline3D.AddFitPoint failed: index is out of its range (0 to 3)"},
      {"a fit point where the spline already passes",
       [&] { return spline(L"AddFitPoint", space(6, 1, 0), 2, true); }, E_INVALIDARG,
       L"SketchSpline3D.AddFitPoint failed: point is out of its range (points apart from each "
       L"other)"},
      {"a fixed spline of no shape",
       [&] { return route(L"SketchFixedSplines3D")(L"Add", nothing); }, E_INVALIDARG,
       L"SketchFixedSplines3D.Add failed: curve is not given"},
      {"a spiral of varying shape",
       [&] {
         // The shape arguments are those of a good helix; the type is what is refused. The text
         // says "unknown code" but adds the reason, since a spiral is a known type that merely has
         // no varying shape.
         return helices(L"CreateVariableShapeDefinition", 0x1C404, space(0, 0, 0), space(0, 0, 1),
                        space(1, 0, 0), 1.0);
       },
       E_INVALIDARG,
       L"HelicalCurves.CreateVariableShapeDefinition failed: helixType is an unknown code (a "
       L"spiral takes no shape that varies)"},
      {"a row of a helix that goes back",
       [&] { return spring(L"Definition")(L"Rows")(L"Add", 1.0, 1.0, 1.0, 1.0); }, E_INVALIDARG,
       L"HelicalCurveShapeDefinitionRows.Add failed: the rows are no helix: each row has a "
       L"diameter, and a pitch but on the first, and revolutions and a height beyond those of the "
       L"row before"},
      {"the last row of a helix beyond its start",
       [&] { return spring(L"Definition")(L"Rows")(L"Item", 2)(L"Delete"); }, E_INVALIDARG,
       L"HelicalCurveShapeDefinitionRow.Delete failed: a helix keeps a row beyond the one at its "
       L"start"},
      {"an intersection with a plane of another part",
       [&] {
         // Both are work planes, so their kind is right. The second is from this part, which
         // leaves the first, from the other part, as the one to name.
         return route(L"IntersectionCurves")(L"Add",
                                             Late(other_.Script())(L"WorkPlanes")(L"Item", 3),
                                             PartScript()(L"WorkPlanes")(L"Item", 2));
       },
       E_INVALIDARG, L"IntersectionCurves.Add failed: entityOne is of another document"},
      {"a bend between two work axes",
       [&] {
         // Both axes are of this part, but a bend takes lines of a 3D sketch. The next row passes
         // two such lines and gets as far as the question of a shared end, so the two rows show
         // the order of the checks.
         const Late axes = PartScript()(L"WorkAxes");
         return route(L"SketchArcs3D")(L"AddBetweenEntities", axes(L"Item", 1), axes(L"Item", 2));
       },
       E_INVALIDARG,
       L"SketchArcs3D.AddBetweenEntities failed: entity1 is of the wrong kind (a line of a 3D "
       L"sketch)"},
      {"a bend between lines that share no end",
       [&] { return route(L"SketchArcs3D")(L"AddBetweenEntities", first, apart); }, E_INVALIDARG,
       L"SketchArcs3D.AddBetweenEntities failed: entity2 shares no end point with entity1"},
      {"an arc of no radius", [&] { return arcOf(0.0, 1.0); }, E_INVALIDARG,
       L"SketchArcs3D.AddByCenterAxes failed: radius is out of its range (more than zero)"},
      {"an arc too small to draw", [&] { return arcOf(1e-300, 1.0); }, E_INVALIDARG,
       L"SketchArcs3D.AddByCenterAxes failed: radius is out of its range (large enough to make an "
       L"arc)"},
      {"an arc of more than a turn", [&] { return arcOf(1.0, 7.0); }, E_INVALIDARG,
       L"SketchArcs3D.AddByCenterAxes failed: sweepAngle is out of its range (at most a full "
       L"turn)"},
      {"an arc of more than a turn the other way", [&] { return arcOf(1.0, -7.0); }, E_INVALIDARG,
       L"SketchArcs3D.AddByCenterAxes failed: sweepAngle is out of its range (at most a full "
       L"turn)"},
      {"a curve on faces through no points",
       [&] {
         // The row needs real faces, so it first builds a body: a circle of radius 1 in a sketch
         // of its own, a region profile of it and an extrusion of 1. The body stays in the part
         // afterwards.
         const Late disc = NewSketch(PartScript());
         // Not fatal, as this lambda returns a value and a fatal GoogleTest check cannot be used
         // in one that does. If the circle fails, the profile below has no loop to take, and this
         // line shows where the trouble began.
         EXPECT_OK(disc(L"SketchCircles")(L"AddByCenterRadius", Flat(0, 0), 1.0).Result());
         // The constants are put into LONG, the 32-bit integer that a VARIANT of type VT_I4
         // carries, before they go out as late-bound arguments. The braces also reject a constant
         // that would not fit.
         const Late pin = PartScript()(L"PartFeatures")(L"ExtrudeFeatures")(
             L"AddByDistance", disc(L"Profiles")(L"AddRegionProfile"), 1.0,
             LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
         // The faces are good and the collection of points is there but has no items, so the text
         // is about how many points it holds and not about a missing argument.
         return route(L"OnFaceCurves")(L"Add", pin(L"Faces"), Points({}));
       },
       E_INVALIDARG, L"OnFaceCurves.Add failed: inputTwo holds fewer than two points"},
  };
  ExpectRefusals(cases);
}

// What a client asks of a sketch that its input cannot give says why, by what the input shows.
TEST_F(SketchRefusalsTest, WhatCannotBeMadeSaysWhy) {
  const auto space = [&](double x, double y, double z) { return Late(host_.p)(L"Point", x, y, z); };
  const Late route = PartScript()(L"Sketches3D")(L"Add");
  const Late helices = route(L"HelicalCurves");
  const Late planes = PartScript()(L"WorkPlanes");
  // Lies 1.0 from plane 3 and parallel to it, so the two have no line in common. Both are good
  // inputs taken singly; the row expects E_FAIL and a text that names the pair.
  const Late raised = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 1.0);
  // A finished helix with a pitch of 0.5 and 3 revolutions, thus 1.5 high. Its Definition belongs
  // to something already made, and rows expect it to refuse a new pitch or diameter and a second
  // use in Add. Copy gives a definition that counts as the client's own; it is still without
  // transitions, so the angle rows expect the same words from both.
  const Late spring =
      helices(L"Add", helices(L"CreateConstantShapeDefinition", 0x1C401, space(0, 0, 0),
                              space(0, 0, 1), space(1, 0, 0), 2.0, 0.5, 3.0));
  const RefusalCase cases[] = {
      {"the intersection of two parallel planes",
       [&] { return route(L"IntersectionCurves")(L"Add", planes(L"Item", 3), raised); }, E_FAIL,
       L"IntersectionCurves.Add failed: entityOne and entityTwo do not meet"},
      {"a helix of no pitch",
       [&] {
         // The inner call is expected to take a pitch of 0 and the outer one to refuse it, since
         // the text names HelicalCurves.Add. A pitch left out is caught earlier, by the Create
         // member, as the second test shows. If the inner call began to refuse 0, the subject of
         // the text would change.
         return helices(L"Add", helices(L"CreateConstantShapeDefinition", 0x1C401, space(0, 0, 0),
                                        space(0, 0, 1), space(1, 0, 0), 2.0, 0.0, 3.0));
       },
       E_INVALIDARG, L"HelicalCurves.Add failed: definition has a pitch of 0 or below"},
      {"a made helix's pitch set", [&] { return spring(L"Definition").Assign(L"Pitch", 1.0); },
       E_FAIL,
       L"HelicalCurveConstantShapeDefinition.Pitch failed: Pitch of a made helix is a parameter of "
       L"it: edit the parameter"},
      {"a made helix's diameter set",
       [&] { return spring(L"Definition").Assign(L"Diameter", 1.0); }, E_FAIL,
       L"HelicalCurveConstantShapeDefinition.Diameter failed: Diameter of a made helix is a "
       L"parameter of it: edit the parameter"},
      {"the curves centred on a line", [&] { return line_(L"CenterUsers"); }, E_FAIL,
       L"SketchLine.CenterUsers failed: it is no point: only a point is the centre of curves"},
      {"the curves centred on a circle", [&] { return circle_(L"CenterUsers"); }, E_FAIL,
       L"SketchCircle.CenterUsers failed: it is no point: only a point is the centre of curves"},
      {"a sketch written into a folder that is not there",
       [&] { return sketch_(L"DataIO")(L"WriteToFile", L"DXF", L"no such folder/out.dxf"); },
       E_FAIL, L"DataIO.WriteToFile failed: fileName is in a folder that is not there"},
      {"a sketch written to a name that no file may have",
       [&] { return sketch_(L"DataIO")(L"WriteToFile", L"DXF", L"out<1>?.dxf"); }, E_FAIL,
       L"DataIO.WriteToFile failed: fileName holds a character that a file's name may not have "
       L"(one of <>:\"|?* or a control character)"},
      {"a helix added from nothing",
       [&] { return helices(L"Add", static_cast<IDispatch*>(nullptr)); }, E_INVALIDARG,
       L"HelicalCurves.Add failed: definition is not given"},
      {"a helix added from its own made definition",
       [&] { return helices(L"Add", spring(L"Definition")); }, E_INVALIDARG,
       L"HelicalCurves.Add failed: definition is of the wrong kind (a helix definition that a "
       L"Create member made)"},
      {"the start transition angle of a helix with no transition",
       [&] { return spring(L"Definition")(L"StartTransitionAngle"); }, E_FAIL,
       L"HelicalCurveConstantShapeDefinition.StartTransitionAngle failed: the helix has no such "
       L"angle: that end of it has no transition"},
      {"the end flat angle of a helix with no transition",
       [&] { return spring(L"Definition")(L"EndFlatAngle"); }, E_FAIL,
       L"HelicalCurveConstantShapeDefinition.EndFlatAngle failed: the helix has no such angle: "
       L"that end of it has no transition"},
      {"the start transition angle of a client's definition with no transition",
       [&] { return spring(L"Definition")(L"Copy")(L"StartTransitionAngle"); }, E_FAIL,
       L"HelicalCurveConstantShapeDefinition.StartTransitionAngle failed: the helix has no such "
       L"angle: that end of it has no transition"},
      {"the end flat angle put on a client's definition with no transition",
       [&] { return spring(L"Definition")(L"Copy").Assign(L"EndFlatAngle", 1.0); }, E_FAIL,
       L"HelicalCurveConstantShapeDefinition.EndFlatAngle failed: the helix has no such angle: "
       L"that end of it has no transition"},
  };
  ExpectRefusals(cases);
}

}  // namespace
