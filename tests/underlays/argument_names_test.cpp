/*
 * Checks that a refused argument of a point cloud call is reported with the right failure code and
 * a text naming the call, the argument and the fault. The fixture seeds a scan, and the one test
 * fills a table whose rows pair a late-bound call with the code and text it must give.
 * ExpectRefusals takes the whole table.
 */
#include "cloudsvc/scan_files.h"
#include "idl/collections.h"
#include "support/host_test.h"
#include "support/refusals.h"

namespace {

// A part with the seeded scan "field.vks", which clouds are attached from.
class CloudArgumentNamesTest : public PartTest {
 protected:
  // The scan must exist before a row names it. The last row needs an Add that succeeds, so that
  // PointCloudToModel is what fails.
  CloudArgumentNamesTest() { RDxScanFile::Seed(L"field.vks").SetPoints({{0, 0, 0}, {1, 0, 0}}); }

  Late Clouds() const { return Late(part_.Script())(L"PointClouds"); }

  // The map itself takes a value such as -5, so the refusal comes from Add of the cloud.
  CComPtr<NameValueMap> Density(LONG value) const {
    CComPtr<NameValueMap> map;
    EXPECT_OK(host_->NewNameValueMap(&map));
    EXPECT_OK(map->Add(CComBSTR(L"Density"), CComVariant(value)));
    return map;
  }
};

// Each argument that a cloud's members refuse is named, with what is wrong with it.
TEST_F(CloudArgumentNamesTest, EachRefusedArgumentIsNamed) {
  // This is how COM automation leaves out an optional argument. It lets a row reach scale or
  // options without a fault in an earlier argument.
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  // An object of another kind gets past the check that refuses text, and so gives E_INVALIDARG
  // instead of DISP_E_TYPEMISMATCH.
  const Late plane = Late(part_.Script())(L"WorkPlanes")(L"Item", LONG{1});
  const CComPtr<IDispatch> nothing;
  ExpectRefusals({
      {"a transformation \"abc\"", [&] { return Clouds()(L"Add", L"field.vks", L"abc"); },
       DISP_E_TYPEMISMATCH,
       L"PointClouds.Add failed: transformation is a text where an object is due"},
      {"a scale \"abc\"", [&] { return Clouds()(L"Add", L"field.vks", missing, L"abc"); },
       DISP_E_TYPEMISMATCH, L"PointClouds.Add failed: scale is not a number"},
      {"options \"abc\"", [&] { return Clouds()(L"Add", L"field.vks", missing, missing, L"abc"); },
       DISP_E_TYPEMISMATCH, L"PointClouds.Add failed: options is a text where an object is due"},
      {"options that are a work plane",
       [&] { return Clouds()(L"Add", L"field.vks", missing, missing, plane); }, E_INVALIDARG,
       L"PointClouds.Add failed: options is of the wrong kind (a map of names and values)"},
      {"options of a density of -5",
       [&] { return Clouds()(L"Add", L"field.vks", missing, missing, Density(-5).p); },
       E_INVALIDARG,
       L"PointClouds.Add failed: options is out of its range (a Density from 1 to 10)"},
      {"a point that is not given",
       [&] { return Clouds()(L"Add", L"field.vks")(L"PointCloudToModel", nothing); }, E_INVALIDARG,
       L"PointCloud.PointCloudToModel failed: point is not given"},
  });
}

}  // namespace
