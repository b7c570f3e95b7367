/*
 * Checks the hub object that a document's script hands out: its type code, its identity within and
 * across documents, and its refusals. Document() and Hub() fetch afresh at each call, so nothing
 * is cached between the checks.
 */
#include "idl/components/reference_components.h"
#include "support/host_test.h"

namespace {

class ReferenceComponentsTest : public PartTest {
 protected:
  Late Document() const { return Late(part_.Script()); }
  Late Hub() const { return Document()(L"ReferenceComponents"); }
};

TEST_F(ReferenceComponentsTest, OneHubPerDocumentOfItsType) {
  ASSERT_OK(Hub().Result());
  EXPECT_EQ(Hub()(L"Type").Integer(), kReferenceComponentsObject);
  // Two separate fetches must give one object, not equal copies.
  EXPECT_EQ(Hub().Object(), Hub().Object());
  EXPECT_OK(Hub()(L"Application").Result());

  const TestDocument assembly = NewAssembly();
  const Late assemblyHub = Late(assembly.Script())(L"ReferenceComponents");
  ASSERT_OK(assemblyHub.Result());
  EXPECT_NE(assemblyHub.Object(), Hub().Object());

  const TestDocument drawing = NewDrawing();
  EXPECT_HR(Late(drawing.Script())(L"ReferenceComponents").Result(), E_FAIL);
}

TEST_F(ReferenceComponentsTest, RefusesNullOutPointers) {
  // The typed interface lets the test pass the null out pointer itself.
  CComPtr<ReferenceComponents> hub = Hub().As<ReferenceComponents>();
  ASSERT_TRUE(hub);
  EXPECT_HR(hub->get_Type(nullptr), E_INVALIDARG);
  EXPECT_HR(hub->get_ImportedComponents(nullptr), E_INVALIDARG);
}

}  // namespace
