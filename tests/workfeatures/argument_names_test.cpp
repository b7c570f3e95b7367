/*
 * Checks that refused work feature calls name the argument at fault and say what was wrong with
 * it. The first test varies only the offset of an offset plane; the second gives points and axes
 * inputs of a kind they do not take. Both hand their rows to ExpectRefusals, which gets the call,
 * the HRESULT and the full message.
 */
#include "support/refusals.h"
#include "workfeatures/work_feature_test.h"

namespace {

using PlaneArgumentNamesTest = WorkFeatureTest;

// An offset that is no number nor expression of a length is named, with what it is instead.
TEST_F(PlaneArgumentNamesTest, AnOffsetThatIsNoLengthIsNamed) {
  const Late parameters = Late(part_.Script())(L"Parameters")(L"UserParameters");
  // The two parameters are made alike, so deletion is all that sets their rows apart: the live one
  // is refused as an object, the other as deleted.
  const Late width = parameters(L"AddByExpression", L"Width", L"3 cm", L"mm");
  const Late gone = parameters(L"AddByExpression", L"Gone", L"3 cm", L"mm");
  ASSERT_OK(gone(L"Delete").Result());
  const TestDocument other = NewPart();
  // The plane is fetched before its document is closed, since the row needs a handle that outlives
  // the document.
  const Late closed = Late(other.Script())(L"WorkPlanes")(L"Item", 1);
  ASSERT_OK(Late(other.Script())(L"Close").Result());
  // Objects give DISP_E_TYPEMISMATCH whatever their state, while "30 deg" is a readable expression
  // of the wrong unit and gives E_INVALIDARG.
  ExpectRefusals({
      {"an offset that is a work plane", [&] { return OffsetPlane(xy_, xz_); }, DISP_E_TYPEMISMATCH,
       L"WorkPlanes.AddByPlaneAndOffset failed: offset is an object where a number is due"},
      {"an offset that is a parameter", [&] { return OffsetPlane(xy_, width); },
       DISP_E_TYPEMISMATCH,
       L"WorkPlanes.AddByPlaneAndOffset failed: offset is an object where a number is due"},
      {"an offset that is a deleted parameter", [&] { return OffsetPlane(xy_, gone); },
       DISP_E_TYPEMISMATCH, L"WorkPlanes.AddByPlaneAndOffset failed: offset is deleted"},
      {"an offset of a closed document", [&] { return OffsetPlane(xy_, closed); },
       DISP_E_TYPEMISMATCH,
       L"WorkPlanes.AddByPlaneAndOffset failed: offset is of a closed document"},
      {"an offset that is an angle", [&] { return OffsetPlane(xy_, L"30 deg"); }, E_INVALIDARG,
       L"WorkPlanes.AddByPlaneAndOffset failed: offset is an angle where a length is due"},
  });
}

using PlacementRefusalsTest = WorkFeatureTest;

// A placement that takes some kinds of input and not others lists only those it takes; a
// collection with nothing in it is named for that.
TEST_F(PlacementRefusalsTest, TheKindsDueAreTheKindsTaken) {
  // A point and an axis that already exist let the Set calls be tried beside the Add calls; the
  // message then starts with WorkPoint or WorkAxis, not with the collection.
  const Late point = FixedPoint(1, 2, 3);
  const Late axis = FixedAxis(At(0, 0, 0), Along(1, 1, 0));
  const Late edges = Late(host_)(L"NewEdgeCollection");
  // The code depends on the input even where the message is the same: a work point given as a
  // point, or a work axis given as a line, is E_FAIL, while a plane in either place is
  // E_INVALIDARG.
  ExpectRefusals({
      {"a work point placed on a work point", [&] { return points_(L"AddByPoint", point); }, E_FAIL,
       L"WorkPoints.AddByPoint failed: point is of the wrong kind (a vertex or a point of a "
       L"sketch)"},
      {"a work point placed on a plane", [&] { return points_(L"AddByPoint", xy_); }, E_INVALIDARG,
       L"WorkPoints.AddByPoint failed: point is of the wrong kind (a vertex or a point of a "
       L"sketch)"},
      {"a work point set on a work point", [&] { return point(L"SetByPoint", origin_); }, E_FAIL,
       L"WorkPoint.SetByPoint failed: point is of the wrong kind (a vertex or a point of a "
       L"sketch)"},
      {"a work axis placed on a work axis", [&] { return axes_(L"AddByLine", xAxis_); }, E_FAIL,
       L"WorkAxes.AddByLine failed: line is of the wrong kind (an edge or a line of a sketch)"},
      {"a work axis placed on a plane", [&] { return axes_(L"AddByLine", xy_); }, E_INVALIDARG,
       L"WorkAxes.AddByLine failed: line is of the wrong kind (an edge or a line of a sketch)"},
      {"a work axis set on a plane", [&] { return axis(L"SetByLine", xy_); }, E_INVALIDARG,
       L"WorkAxis.SetByLine failed: line is of the wrong kind (an edge or a line of a sketch)"},
      {"a centroid of no edges", [&] { return points_(L"AddByCentroid", edges); }, E_INVALIDARG,
       L"WorkPoints.AddByCentroid failed: entities is empty"},
  });
}

}  // namespace
