#include "idl/features/assembly/features.h"
#include "idl/features/placed/thread.h"
#include "support/host_test.h"
#include "support/late.h"

namespace {

constexpr HRESULT kNotYetAvailable = static_cast<HRESULT>(0x80040FFF);

// A block placed in an assembly, whose features make thread information as a part's do.
class AssemblyThreadFeaturesTest : public HostTest {
 protected:
  Late Threads() const { return Late(assembly_.Script())(L"Features")(L"ThreadFeatures"); }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late placed_{assembly_.Place(part_, 0, 0, 0)};
};

TEST_F(AssemblyThreadFeaturesTest, ListsNoneAndMakesThreadInformationFromTheTable) {
  ASSERT_OK(Threads().Result());
  EXPECT_EQ(Threads()(L"Type").Integer(), kThreadFeaturesObject);
  EXPECT_EQ(Threads()(L"Count").Integer(), 0);
  EXPECT_HR(Threads()(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(Threads().Object(),
                           Late(assembly_.Script())(L"Features")(L"ThreadFeatures").Object()));

  // The pipe table holds internal threads only.
  EXPECT_HR(Threads()(L"CreateThreadInfoFromTable", false, false, L"Rc", L"Rc 1/8", L"").Result(),
            E_INVALIDARG);
  const Late info = Threads()(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  ASSERT_OK(info.Result());
  EXPECT_EQ(info(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(info(L"NominalSize").Text(), L"10");

  // A thread waits for references to the faces of the placed parts.
  EXPECT_HR(Threads()(L"Add", placed_, static_cast<IDispatch*>(nullptr), info, false, true,
                      CComVariant::Missing(), CComVariant::Missing())
                .Result(),
            kNotYetAvailable);
  EXPECT_EQ(Threads()(L"Count").Integer(), 0);
}

}  // namespace
