#include "compmodel/derived_components.h"
#include "idl/components/skald.h"
#include "support/host_test.h"

namespace {

class SkaldComponentsTest : public PartTest {
 protected:
  Late Components() const {
    return Late(part_.Script())(L"ReferenceComponents")(L"DerivedSkaldComponents");
  }

  // A freeform-surface component, as the host's own commands make one.
  RDxSkaldCollector* Seed(const wchar_t* name) const {
    RDxSkaldCollector* collector = nullptr;
    part_.Edit([&] {
      collector = part_.Fragment().Create<RDxSkaldCollector>();
      collector->SetName(name);
      collector->SetSourcePath(L"shell.skd");
      collector->ShowInBrowser();
    });
    return collector;
  }
};

TEST_F(SkaldComponentsTest, TheComponentsOfAPartAreListedByPositionAndName) {
  EXPECT_EQ(Components()(L"Type").Integer(), kDerivedSkaldComponentsObject);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  EXPECT_EQ(Components()(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  Seed(L"Shell:1");
  Seed(L"Shell:2");
  ASSERT_EQ(Components()(L"Count").Integer(), 2);
  const Late second = Components()(L"Item", L"SHELL:2");
  EXPECT_EQ(second.Object(), Components()(L"Item", LONG{2}).Object());
  for (const wchar_t* name : {L"", L"Shell"})
    EXPECT_HR(Components()(L"Item", name).Result(), E_INVALIDARG) << name;
  EXPECT_HR(Components()(L"Item", LONG{3}).Result(), E_INVALIDARG);
  // A null name is no name at all, which is told apart from one that matches none.
  const CComPtr<DerivedSkaldComponents> early = Components().As<DerivedSkaldComponents>();
  ASSERT_TRUE(early);
  VARIANT nullName;
  nullName.vt = VT_BSTR;
  nullName.bstrVal = nullptr;
  CComPtr<DerivedSkaldComponent> none;
  EXPECT_HR(early->get_Item(nullName, &none), E_FAIL);
  EXPECT_FALSE(none);

  EXPECT_EQ(second(L"Type").Integer(), kDerivedSkaldComponentObject);
  EXPECT_EQ(second(L"Name").Text(), L"Shell:2");
  EXPECT_EQ(second(L"SourceFileName").Text(), L"shell.skd");
  EXPECT_EQ(second(L"DependencyFeatures")(L"Count").Integer(), 0);
  EXPECT_EQ(second(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_FALSE(second(L"ClassFlag").Flag());
  EXPECT_FALSE(As<DerivedSkaldComponentProxy>(second.Object()));

  ASSERT_OK(second(L"BreakLinkToFile").Result());
  EXPECT_FALSE(second(L"LinkedToFile").Flag());
  EXPECT_EQ(second(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(second(L"Delete").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  EXPECT_HR(second(L"Name").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Components()(L"Item", LONG{2}).Object(), second.Object());

  const TestDocument assembly = NewAssembly();
  EXPECT_HR(
      Late(assembly.Script())(L"ReferenceComponents")(L"DerivedSkaldComponents")(L"Count").Result(),
      E_FAIL);
}

}  // namespace
