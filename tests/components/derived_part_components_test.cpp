#include "components/derived_part_test.h"
#include "idl/files.h"

namespace {

using DerivedPartComponentsTest = DerivedPartTest;

TEST_F(DerivedPartComponentsTest, ListsTheDerivedPartsOfThePart) {
  ASSERT_OK(Components().Result());
  EXPECT_EQ(Components()(L"Type").Integer(), kDerivedPartComponentsObject);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  EXPECT_HR(Components()(L"Item", LONG{1}).Result(), E_INVALIDARG);
  EXPECT_EQ(Components()(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  EXPECT_EQ(Components().Object(), Components().Object());

  SeedDerivedPart(L"first");
  SeedDerivedPart(L"second");
  EXPECT_EQ(Components()(L"Count").Integer(), 2);
  EXPECT_EQ(Components()(L"Item", LONG{2})(L"Name").Text(), L"second");
  for (const LONG index : {0, 3})
    EXPECT_HR(Components()(L"Item", index).Result(), E_INVALIDARG) << index;
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(Components().As<DerivedPartComponents>()->get__NewEnum(&enumerator));
  const CComQIPtr<IEnumVARIANT> items(enumerator);
  ASSERT_TRUE(items);
  CComVariant first;
  ASSERT_EQ(items->Next(1, &first, nullptr), S_OK);
  EXPECT_EQ(first.pdispVal, Components()(L"Item", LONG{1}).Object());

  const TestDocument drawing = NewDrawing();
  EXPECT_HR(Late(drawing.Script())(L"ReferenceComponents").Result(), E_FAIL);
  const TestDocument assembly = NewAssembly();
  const Late inAssembly = Late(assembly.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  EXPECT_HR(inAssembly(L"Count").Result(), E_FAIL);
  CComPtr<IUnknown> none;
  ASSERT_OK(inAssembly.As<DerivedPartComponents>()->get__NewEnum(&none));
  CComVariant item;
  EXPECT_EQ(CComQIPtr<IEnumVARIANT>(none)->Next(1, &item, nullptr), S_FALSE);
}

TEST_F(DerivedPartComponentsTest, DefinitionsAreStillToCome) {
  for (const wchar_t* name : {L"CreateDefinition", L"CreateUniformScaleDef", L"CreateTransformDef",
                              L"CreateCoordinateSystemDef", L"CreateDefinition2",
                              L"CreateTransformDefinition", L"CreateCoordinateSystemDefinition"}) {
    EXPECT_HR(Components()(name, L"source").Result(), kNotYetAvailable) << name;
  }
  DerivedPartUniformScaleDef* definition = nullptr;
  EXPECT_HR(Components().As<DerivedPartComponents>()->CreateDefinition(nullptr, &definition),
            E_INVALIDARG);
  EXPECT_HR(
      Components().As<DerivedPartComponents>()->CreateDefinition(CComBSTR(L"source"), nullptr),
      E_INVALIDARG);
}

}  // namespace
