/*
 * Checks the collection of derived parts: how it counts, indexes and enumerates, and which
 * definitions it will create. The shared fixture is used as it is, so each test begins with an
 * empty collection. Parts enter it either seeded as nodes or by the script's route, where
 * CreateDefinition makes a definition from a document name and Add turns that into a component.
 */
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
  // Asking twice gives the same collection object, not a new wrapper each time.
  EXPECT_EQ(Components().Object(), Components().Object());

  SeedDerivedPart(L"first");
  SeedDerivedPart(L"second");
  EXPECT_EQ(Components()(L"Count").Integer(), 2);
  EXPECT_EQ(Components()(L"Item", LONG{2})(L"Name").Text(), L"second");
  // Items count from 1, so with two of them 0 and 3 are the nearest indexes outside the range.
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
  // A drawing has no reference components at all. An assembly does hand out the collection, but
  // its Count fails while its enumerator works and is empty.
  EXPECT_HR(Late(drawing.Script())(L"ReferenceComponents").Result(), E_FAIL);
  const TestDocument assembly = NewAssembly();
  const Late inAssembly = Late(assembly.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  EXPECT_HR(inAssembly(L"Count").Result(), E_FAIL);
  CComPtr<IUnknown> none;
  ASSERT_OK(inAssembly.As<DerivedPartComponents>()->get__NewEnum(&none));
  CComVariant item;
  // One item is asked for and none is there, which IEnumVARIANT reports as S_FALSE.
  EXPECT_EQ(CComQIPtr<IEnumVARIANT>(none)->Next(1, &item, nullptr), S_FALSE);
}

TEST_F(DerivedPartComponentsTest, EachCreatingMemberMakesItsKindOfDefinition) {
  struct Row {
    const wchar_t* name;
    LONG type;
    LONG bodies;
  };
  // Seven members make three kinds of definition, and each kind starts out including everything.
  constexpr Row kRows[] = {
      {L"CreateDefinition", kDerivedPartUniformScaleDefObject, kDerivedIncludeAll},
      {L"CreateUniformScaleDef", kDerivedPartUniformScaleDefObject, kDerivedIncludeAll},
      {L"CreateTransformDef", kDerivedPartTransformDefObject, kDerivedIncludeAll},
      {L"CreateCoordinateSystemDef", kDerivedPartCoordinateSystemDefObject, kDerivedIncludeAll},
      {L"CreateDefinition2", kDerivedPartUniformScaleDefObject, kDerivedIncludeAll},
      {L"CreateTransformDefinition", kDerivedPartTransformDefObject, kDerivedIncludeAll},
      {L"CreateCoordinateSystemDefinition", kDerivedPartCoordinateSystemDefObject,
       kDerivedIncludeAll},
  };
  for (const Row& row : kRows) {
    // The document is called source, so finding it as SOURCE shows that names match without regard
    // to case.
    const Late definition = Components()(row.name, L"SOURCE");
    ASSERT_OK(definition.Result()) << row.name;
    EXPECT_EQ(definition(L"Type").Integer(), row.type) << row.name;
    EXPECT_EQ(definition(L"BodiesInclusion").Integer(), row.bodies) << row.name;
    EXPECT_EQ(definition(L"BodyEntities")(L"Count").Integer(), 1) << row.name;
  }
  // A part derives no unknown document, and never itself.
  ASSERT_OK(part_->put_FullFileName(CComBSTR(L"target")));
  // The part was just named target, so this name finds the part itself and is refused, again
  // whatever its case.
  EXPECT_HR(Components()(L"CreateDefinition", L"TARGET").Result(), E_FAIL);
  EXPECT_HR(Components()(L"CreateDefinition", L"elsewhere").Result(), E_FAIL);
  // The length of 8 takes in the six letters, the null and the x. Cut at the null the name would
  // read as source and be found, so a name with a null inside is refused.
  const CComBSTR cut(std::wstring_view(L"source\0x", 8));
  DerivedPartUniformScaleDef* definition = nullptr;
  const CComPtr<DerivedPartComponents> components = Components().As<DerivedPartComponents>();
  EXPECT_HR(components->CreateDefinition(cut, &definition), E_INVALIDARG);
  EXPECT_HR(components->CreateDefinition(nullptr, &definition), E_INVALIDARG);
  EXPECT_HR(components->CreateDefinition(CComBSTR(L"source"), nullptr), E_INVALIDARG);
  // The definition is a good one, so the missing result pointer is what gets refused.
  EXPECT_HR(components->Add(
                Components()(L"CreateDefinition", L"source").As<DerivedPartDefinition>(), nullptr),
            E_INVALIDARG);
  EXPECT_HR(components->Add(nullptr, nullptr), E_INVALIDARG);
  // Nor a part that derives it.
  const Late fromSource = Late(source_.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  // Once target derives source, a derivation of target by source would close a circle.
  ASSERT_OK(Components()(L"Add", Components()(L"CreateDefinition", L"source")).Result());
  EXPECT_HR(fromSource(L"CreateDefinition", L"target").Result(), E_FAIL);
}

}  // namespace
