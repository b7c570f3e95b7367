#include <utility>
#include <vector>

#include "apikit/object_support.h"
#include "features/extents_scene.h"
#include "idl/features/dimensions.h"
#include "idl/features/extents.h"
#include "support/host_test.h"

namespace {

constexpr HRESULT kNotYetAvailable = 0x80040FFF;

// An extrusion of a circle by 2 cm, to which the extents of its feature belong.
class ExtentsTest : public HostTest {
 protected:
  void SetUp() override {
    feature_ = extruded_.Extrude(L"2 cm");
    if (feature_.Result() == kNotYetAvailable) {
      GTEST_SKIP() << "extrusions are not there yet";
    }
    ASSERT_OK(feature_.Result());
  }

  Late Extent() const { return feature_(L"GetExtent"); }

  const ExtrudedPart extruded_;
  Late feature_ = Late(extruded_.features);
};

TEST_F(ExtentsTest, DistanceExtentShowsAndTurnsItsFeature) {
  const Late extent = Extent();
  EXPECT_EQ(extent(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_DOUBLE_EQ(extent(L"Distance")(L"Value").Number(), 2.0);
  EXPECT_EQ(extent(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(IsSameObject(extent(L"Parent").Object(), feature_.Object()));

  ASSERT_OK(extent.Put(L"Direction", LONG{kReversedExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(extent.Put(L"Direction", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kSymmetricExtentDirection);

  ASSERT_OK(extruded_.part->Undo());
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
}

TEST_F(ExtentsTest, DimensionGivesTheParameterOfTheExtent) {
  const Late extent = Extent();
  const Late dimension = feature_(L"GetFeatureDimensions")(L"Item", 1);
  EXPECT_TRUE(IsSameObject(dimension(L"GetParameter").Object(), extent(L"Distance").Object()));

  ASSERT_OK(extent(L"Distance").Put(L"Expression", L"3 cm"));
  EXPECT_DOUBLE_EQ(dimension(L"GetParameter")(L"Value").Number(), 3.0);
}

TEST_F(ExtentsTest, ExtentOfAnotherKindTakesThePlaceOfOneThatNoLongerFits) {
  const Late distance = Extent();
  ASSERT_OK(feature_(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());

  EXPECT_HR(distance(L"Distance").Result(), E_FAIL);
  EXPECT_HR(distance(L"Direction").Result(), E_FAIL);
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_TRUE(IsSameObject(distance(L"Parent").Object(), feature_.Object()));

  const Late throughAll = Extent();
  EXPECT_EQ(throughAll(L"Type").Integer(), kThroughAllExtentObject);
  EXPECT_EQ(throughAll(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_FALSE(IsSameObject(throughAll.Object(), distance.Object()));
  EXPECT_TRUE(IsSameObject(Extent().Object(), throughAll.Object()));
}

TEST_F(ExtentsTest, ExtentAnswersItsInterfacesAndStandsForItsFeature) {
  const CComPtr<IDispatch> extent = Extent().Object();
  const CComPtr<IUnknown> own = As<IUnknown>(As<DistanceExtent>(extent));
  EXPECT_TRUE(IsSameObject(As<PartFeatureExtent>(extent), own));
  EXPECT_TRUE(IsSameObject(extent, own));

  const CComPtr<_IKxObjectSupport> support = As<_IKxObjectSupport>(extent);
  ASSERT_TRUE(support);
  KxObjectHandle handle;
  ASSERT_OK(support->GetObject(&handle));
  EXPECT_TRUE(handle.Node());
  EXPECT_HR(support->GetObject(nullptr), E_INVALIDARG);

  const CComPtr<DistanceExtent> typed = As<DistanceExtent>(extent);
  EXPECT_HR(typed->get_Distance(nullptr), E_INVALIDARG);
  EXPECT_HR(typed->get_Direction(nullptr), E_INVALIDARG);
}

// Dimensions are found by the exact name of their parameter, or by a position from 1.
TEST_F(ExtentsTest, DimensionsAreFoundByExactNameOrPosition) {
  const Late dimensions = feature_(L"GetFeatureDimensions");
  ASSERT_EQ(dimensions(L"Count").Integer(), 1);
  const std::wstring name = dimensions(L"Item", 1)(L"GetParameter")(L"Name").Text();
  EXPECT_TRUE(
      IsSameObject(dimensions(L"Item", name.c_str()).Object(), dimensions(L"Item", 1).Object()));

  std::wstring upper = name;
  for (wchar_t& letter : upper) {
    letter = static_cast<wchar_t>(towupper(letter));
  }
  const std::vector<std::pair<CComVariant, HRESULT>> misses = {
      {CComVariant(0), E_FAIL},
      {CComVariant(2), E_FAIL},
      {CComVariant(L"1"), E_FAIL},
      {CComVariant(upper.c_str()), E_FAIL}};
  for (const auto& [index, expected] : misses) {
    EXPECT_HR(dimensions(L"Item", index).Result(), expected);
  }
  EXPECT_EQ(dimensions(L"Item", 1)(L"Type").Integer(), kFeatureDimensionObject);
  EXPECT_TRUE(
      IsSameObject(dimensions(L"Item", 1)(L"GetParentFeature").Object(), feature_.Object()));
}

}  // namespace
