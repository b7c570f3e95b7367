/*
 * Tests how a placed component is seen along a path: a part sits in a subassembly, the subassembly
 * in a top assembly, and a proxy stands for the part as seen from the top. The proxy's transform
 * is composed of both placements, and it works only while the occurrences and documents on its
 * path do. Each test gets this path built anew by the fixture.
 */
#include <limits>
#include <numbers>

#include "apikit/companion_service.h"
#include "apikit/object_support.h"
#include "objpaths/pathed_object.h"
#include "support/host_test.h"

namespace {

// A part in a subassembly, which is turned a quarter about Z in the assembly at the top.
class OccurrenceTest : public PartTest {
 protected:
  static ZmGePoint3d OriginOf(IUnknown* occurrence) {
    return Get(occurrence, &IKxComponentOccurrence::GetTransform).origin();
  }

  static HRESULT TryPlace(const TestDocument& assembly, const TestDocument& placed, double x = 0) {
    return Try(assembly.Script(), &HostDocument::Place, placed.Script(), x, 0, 0);
  }

  // Members are initialized in the order declared, which matters here: each placement needs its
  // assemblies, and the proxy needs both placements.
  const TestDocument sub_ = NewAssembly();
  const TestDocument top_ = NewAssembly();
  const CComPtr<ComponentOccurrence> inner_ = sub_.Place(part_, 1, 0, 0);
  const CComPtr<ComponentOccurrence> outer_ =
      top_.Place(sub_, ZmGeMatrix3d::translation({0, 0, 5}) *
                           ZmGeMatrix3d::rotation(std::numbers::pi / 2, ZmGeVector3d::kZAxis));
  const CComPtr<ComponentOccurrence> nested_ = ProxyOf<ComponentOccurrence>(inner_, outer_);
};

TEST_F(OccurrenceTest, ANestedPathHasOneObjectAndComposesItsTransforms) {
  EXPECT_THAT(OriginOf(inner_), IsPoint(1, 0, 0));
  // The quarter turn comes first, taking (1, 0, 0) to (0, 1, 0), and the shift then raises it by
  // 5.
  EXPECT_THAT(OriginOf(nested_), IsPoint(0, 1, 5));
  EXPECT_EQ(ProxyOf<ComponentOccurrence>(inner_, outer_), nested_);
  EXPECT_EQ(GetAs<HostDocument>(nested_, &IKxComponentOccurrence::GetContextDocument),
            top_.Script());
  EXPECT_TRUE(IsSameObject(Late(nested_)(L"Definition")(L"Document").Object(), part_.Script()));

  // What inner_ places is a part, which holds no occurrences, so outer_ cannot lie below it.
  EXPECT_HR(Try(inner_, &ComponentOccurrence::CreateGeometryProxy, outer_), E_INVALIDARG);
}

TEST_F(OccurrenceTest, FailsWhileAnyStepOfItsPathIsGone) {
  ASSERT_OK(inner_->Delete());
  EXPECT_HR(Try(nested_, &IKxComponentOccurrence::GetTransform), E_FAIL);
  EXPECT_HR(nested_->Delete(), E_FAIL);

  ASSERT_OK(sub_->Undo());
  // The proxy held since before the deletion works again; it need not be fetched anew.
  EXPECT_THAT(OriginOf(nested_), IsPoint(0, 1, 5));

  ASSERT_OK(part_->Close());
  EXPECT_HR(Try(nested_, &ComponentOccurrence::get_Name), E_FAIL);
  EXPECT_EQ(Get(outer_, &ComponentOccurrence::get_Name), L"Assembly:1");

  ASSERT_OK(top_->Close());
  EXPECT_HR(Try(outer_, &IKxComponentOccurrence::GetPath), E_FAIL);
}

TEST_F(OccurrenceTest, RefusesPlacementsThatMakeNoSense) {
  EXPECT_HR(TryPlace(part_, NewPart()), E_FAIL);
  EXPECT_HR(TryPlace(top_, NewDrawing()), E_INVALIDARG);
  EXPECT_HR(TryPlace(top_, part_, std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_HR(TryPlace(top_, top_), E_INVALIDARG);
  // As top_ already holds sub_, this would put top_ inside itself.
  EXPECT_HR(TryPlace(sub_, top_), E_INVALIDARG);

  // Undoing the deletion would close the circle.
  ASSERT_OK(outer_->Delete());
  EXPECT_HR(TryPlace(sub_, top_), E_INVALIDARG);
}

TEST_F(OccurrenceTest, AnObjectHasOneCompanionWhoseTypeCanBeChanged) {
  IKxCompanionService& service = top_.Service(&IKxDatabase::GetCompanionService);
  const auto owner = As<_IKxObjectSupport>(outer_);
  const FBxPathedObject object = Get(owner, &_IKxObjectSupport::GetPathedObject);
  CComPtr<IUnknown> companion, again;
  ASSERT_OK(service.MakeCompanion(object, owner, 1, &companion));
  ASSERT_OK(service.MakeCompanion(object, owner, 1, &again));
  ASSERT_OK(service.ChangeCompanionType(object, 1, 2));
  // The companion has type 2 by now, so a change from type 1 succeeds without touching it.
  ASSERT_OK(service.ChangeCompanionType(object, 1, 3));

  EXPECT_EQ(companion, again);
  EXPECT_EQ(Get(companion, &Companion::get_Type), 2);
  EXPECT_TRUE(IsSameObject(Get(companion, &Companion::get_Parent), outer_));
}

}  // namespace
