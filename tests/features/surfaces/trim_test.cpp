/*
 * Tests the collection of trim features and its items by position, by name and through an assembly
 * occurrence. The fixture seeds two features from the template inside the part, and the tests
 * compare what the scripts hand out with those two host objects.
 */
#include <algorithm>
#include <cwctype>

#include "dsgmodel/features/surfaces/trim.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/trim.h"

namespace {

// A part with two trim features, which only the host can make.
class TrimTest : public FeatureTest {
 protected:
  Late Trims() const { return features_(L"TrimFeatures"); }

  // Members are initialised in the order they are declared, so first_ is made before second_ and
  // item 2 is second_.
  RDxFeature* const first_ = part_.Create<RDxFeature>(RDxTrim::kTemplate);
  RDxFeature* const second_ = part_.Create<RDxFeature>(RDxTrim::kTemplate);
};

TEST_F(TrimTest, ListsTheFeaturesOfItsKind) {
  const Late trims = Trims();
  EXPECT_EQ(trims(L"Type").Integer(), kTrimFeaturesObject);
  EXPECT_EQ(trims(L"Count").Integer(), 2);
  const Late second = trims(L"Item", 2);
  EXPECT_EQ(second(L"Type").Integer(), kTrimFeatureObject);
  EXPECT_EQ(FeatureBehind(second), second_);
  // Names are compared without regard to case.
  std::wstring name = second_->GetName();
  std::ranges::transform(name, name.begin(), [](wchar_t letter) {
    return static_cast<wchar_t>(std::towupper(letter));
  });
  EXPECT_EQ(FeatureBehind(trims(L"Item", name.c_str())), second_);
  EXPECT_HR(trims(L"Item", 3).Result(), E_INVALIDARG);
  CComPtr<TrimFeatureProxy> direct;
  // The native feature must not answer the proxy's interface; only the object made through the
  // occurrence does, as checked below.
  EXPECT_HR(second.Object()->QueryInterface(KX_IID_AND_OUT(&direct)), E_NOINTERFACE);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(second.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kTrimFeatureProxyObject);
  EXPECT_TRUE(proxy.As<TrimFeatureProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), second.Object()));

  part_.Edit([&] { return first_->Delete(); });
  // The collection was fetched before the deletion and still counts right, so it reads the part at
  // each call.
  EXPECT_EQ(trims(L"Count").Integer(), 1);
}

}  // namespace
