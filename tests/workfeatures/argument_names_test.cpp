#include "support/refusals.h"
#include "workfeatures/work_feature_test.h"

namespace {

using PlaneArgumentNamesTest = WorkFeatureTest;

// An offset that is no number nor expression of a length is named, with what it is instead.
TEST_F(PlaneArgumentNamesTest, AnOffsetThatIsNoLengthIsNamed) {
  const Late parameters = Late(part_.Script())(L"Parameters")(L"UserParameters");
  const Late width = parameters(L"AddByExpression", L"Width", L"3 cm", L"mm");
  const Late gone = parameters(L"AddByExpression", L"Gone", L"3 cm", L"mm");
  ASSERT_OK(gone(L"Delete").Result());
  const TestDocument other = NewPart();
  const Late closed = Late(other.Script())(L"WorkPlanes")(L"Item", 1);
  ASSERT_OK(Late(other.Script())(L"Close").Result());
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

}  // namespace
