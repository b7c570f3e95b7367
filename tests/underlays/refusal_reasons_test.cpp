#include "cloudsvc/scan_files.h"
#include "support/host_test.h"
#include "support/refusals.h"

namespace {

// A part with the seeded scan "yard.vks", which clouds are attached from.
class UnderlayRefusalTest : public PartTest {
 protected:
  UnderlayRefusalTest() { RDxScanFile::Seed(L"yard.vks").SetPoints({{0, 0, 0}, {1, 0, 0}}); }

  Late Clouds() const { return Late(part_.Script())(L"PointClouds"); }
};

TEST_F(UnderlayRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  ExpectRefusals({
      {"a cloud of no file", [&] { return Clouds()(L"Add", L"nowhere.vks"); }, E_INVALIDARG,
       L"PointClouds.Add failed: fullFileName is of the wrong kind (the name of a point cloud "
       L"file that is there)"},
      {"a cloud of no scale", [&] { return Clouds()(L"Add", L"yard.vks", missing, -1.0); },
       E_INVALIDARG, L"PointClouds.Add failed: scale is out of its range (above 0)"},
  });
}

}  // namespace
