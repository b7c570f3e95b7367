/*
 * Checks how flange and contour flange definitions refuse a wrong argument: by error code and by a
 * text naming the collection, the method, the parameter and the reason. The fixture builds a live
 * part with one face, so the edges and profiles passed are real and only the argument under test
 * is wrong. Each case pairs a call with its expected code and text, and ExpectRefusals takes the
 * whole table.
 */
#include "features/feature_test.h"
#include "idl/collections.h"
#include "support/refusals.h"

namespace {

// A new sheet-metal part with a face of a 10 by 5 cm rectangle on the XY plane.
class SheetMetalArgumentNamesTest : public HostTest {
 protected:
  Late Rectangle() const {
    // Each call adds a sketch of its own, so the contour case gets a fresh profile, not the one
    // that face_ was made from.
    const Late sketch = part_(L"Sketches")(L"Add", xy_);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }

  // An edge collection of the face's first edge.
  Late AnEdge() const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    // A fatal assertion cannot stand in a function that returns a value, hence EXPECT_OK.
    EXPECT_OK(collection(L"Add", face_(L"Faces")(L"Item", 1)(L"Edges")(L"Item", 1)).Result());
    return collection;
  }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late xy_ = part_(L"WorkPlanes")(L"Item", L"XY Plane");
  const Late faces_ = features_(L"FaceFeatures");
  // Must stay last: members initialize in declaration order, and Rectangle() already reads part_
  // and xy_.
  const Late face_ = faces_(L"Add", faces_(L"CreateFaceFeatureDefinition", Rectangle()));
};

// Each argument that the definitions of flanges refuse is named, with what is wrong with it.
TEST_F(SheetMetalArgumentNamesTest, EachRefusedArgumentIsNamed) {
  const Late flanges = features_(L"FlangeFeatures");
  const Late contours = features_(L"ContourFlangeFeatures");
  // The same text fails differently by parameter: as an angle, "abc" is read as an expression and
  // gives E_INVALIDARG, while as edges it can never be an object and gives DISP_E_TYPEMISMATCH.
  ExpectRefusals({
      {"an angle \"abc\"",
       [&] { return flanges(L"CreateFlangeDefinition", AnEdge(), L"abc", 2.5); }, E_INVALIDARG,
       L"FlangeFeatures.CreateFlangeDefinition failed: angleOrReference is not an expression of "
       L"its measure (no parameter is named abc)"},
      {"an angle that is a length",
       [&] { return flanges(L"CreateFlangeDefinition", AnEdge(), L"2 cm", 2.5); }, E_INVALIDARG,
       L"FlangeFeatures.CreateFlangeDefinition failed: angleOrReference is a length where an angle "
       L"is due"},
      {"a contour's path that is a work plane",
       [&] { return contours(L"CreateContourFlangeDefinition", xy_); }, E_INVALIDARG,
       L"ContourFlangeFeatures.CreateContourFlangeDefinition failed: path is of the wrong kind (a "
       L"path)"},
      {"a contour's path not given",
       [&] { return contours(L"CreateContourFlangeDefinition", CComPtr<IDispatch>()); },
       E_INVALIDARG,
       L"ContourFlangeFeatures.CreateContourFlangeDefinition failed: path is not given"},
      {"a contour's edges \"abc\"",
       [&] { return contours(L"CreateContourFlangeDefinition", Rectangle(), L"abc"); },
       DISP_E_TYPEMISMATCH,
       L"ContourFlangeFeatures.CreateContourFlangeDefinition failed: edges is a text where an "
       L"object is due"},
  });
}

}  // namespace
