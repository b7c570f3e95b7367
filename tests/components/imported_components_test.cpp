/*
 * Tests the collection of imported components of a part, and the generic component that it makes
 * from a foreign file. CreateDefinition checks the name and whether a translator reads the file,
 * Add runs the import, and the component is then found by index or name. The tests reach behind
 * the component to its collector node to set link states that the script objects cannot set. Such
 * changes run inside an edit of the part, while the foreign files live in a registry outside it.
 */
#include "components/imported_test.h"
#include "idl/mass.h"

namespace {

using ImportedComponentsTest = ImportedTest;

TEST_F(ImportedComponentsTest, AnEmptyCollectionCountsNoneAndHasNoItem) {
  ASSERT_OK(Imports().Result());
  EXPECT_EQ(Imports()(L"Type").Integer(), kImportedComponentsObject);
  EXPECT_EQ(Imports().Object(), Imports().Object());
  EXPECT_EQ(Imports()(L"Count").Integer(), 0);
  // An empty collection gives E_FAIL for an index; once it holds a component, an index past the
  // end gives E_INVALIDARG.
  EXPECT_HR(Imports()(L"Item", LONG{1}).Result(), E_FAIL);
  EXPECT_EQ(Imports()(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(Imports().As<ImportedComponents>()->get__NewEnum(&enumerator));
  CComVariant item;
  // S_FALSE means that fewer items came than were asked for, here none. The count of fetched items
  // may be null because one item is requested.
  EXPECT_EQ(CComQIPtr<IEnumVARIANT>(enumerator)->Next(1, &item, nullptr), S_FALSE);
}

TEST_F(ImportedComponentsTest, FileNamesAreSeededFilesWithATranslator) {
  const TestDocument other = NewPart();
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other.ipt")));
  SeedFrame(L"plain.xyz");
  // The results tell two failures apart: a name that leads to no file is a bad argument, while a
  // file that is found but read by no translator gives E_FAIL. The last row shows that case is
  // ignored.
  struct Case {
    CComBSTR name;
    HRESULT expected;
  } const cases[] = {
      {CComBSTR(L""), E_INVALIDARG},    {CComBSTR(L"missing.ntx"), E_INVALIDARG},
      {CComBSTR(L"plain.xyz"), E_FAIL},  // No translator reads it.
      {CComBSTR(L"other.ipt"), E_FAIL},  // An open document, which no translator reads.
      {CComBSTR(L"FRAME.NTX"), S_OK},
  };
  const CComPtr<ImportedComponents> imports = Imports().As<ImportedComponents>();
  for (const Case& test : cases) {
    // A new pointer for each row, because CComPtr expects to be empty when its address is taken.
    // The one after the loop can be used for several calls, as each of them fails and leaves it
    // null.
    CComPtr<ImportedComponentDefinition> definition;
    EXPECT_HR(imports->CreateDefinition(test.name, &definition), test.expected) << test.name.m_str;
    EXPECT_EQ(definition == nullptr, FAILED(test.expected));
  }
  CComPtr<ImportedComponentDefinition> definition;
  EXPECT_HR(imports->CreateDefinition(nullptr, &definition), E_INVALIDARG);
  CComBSTR cut(L"frame.ntx");
  // Index 5 is the dot, so the text now reads "frame" while the BSTR still has its length of 9. A
  // name with a null inside is refused, not cut short.
  cut.m_str[5] = L'\0';
  EXPECT_HR(imports->CreateDefinition(cut, &definition), E_INVALIDARG);
  EXPECT_HR(imports->CreateDefinition(CComBSTR(L"frame.ntx"), nullptr), E_INVALIDARG);
  // A file of a drawing's name that holds no seeded drawing goes to the translators.
  SeedFrame(L"plan.dwg");
  EXPECT_HR(Imports()(L"CreateDefinition", L"plan.dwg").Result(), E_FAIL);
}

TEST_F(ImportedComponentsTest, AddImportsTheFileAndListsItsComponent) {
  const Late definition = Imports()(L"CreateDefinition", L"frame.ntx");
  EXPECT_EQ(definition(L"Type").Integer(), kImportedGenericComponentDefinitionObject);
  // A free definition belongs to no component until Add has run.
  EXPECT_HR(definition(L"Component").Result(), E_FAIL);
  EXPECT_EQ(definition(L"FullFileName").Text(), L"frame.ntx");

  const Late component = Imports()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kImportedGenericComponentObject);
  EXPECT_EQ(component(L"Name").Text(), L"frame.ntx:1");
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_TRUE(component(L"LinkedToFile").Flag());
  EXPECT_TRUE(component(L"ClassFlag").Flag());
  EXPECT_EQ(component(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  EXPECT_HR(
      Try(component.As<ImportedComponent>(), &ImportedComponent::get_ReferencedFileDescriptor),
      S_FALSE);
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
  EXPECT_EQ(Imports()(L"Item", LONG{1}).Object(), component.Object());
  // The whole name is needed, in any case: "FRAME.ntx:1" finds the component and "frame" does not.
  EXPECT_EQ(Imports()(L"Item", L"FRAME.ntx:1").Object(), component.Object());
  EXPECT_HR(Imports()(L"Item", L"frame").Result(), E_INVALIDARG);
  EXPECT_HR(Imports()(L"Item", LONG{2}).Result(), E_INVALIDARG);

  // Its bodies have no shape to measure.
  EXPECT_HR(Late(part_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);

  // The same file again runs that import, and hands out the same component.
  EXPECT_EQ(Import().Object(), component.Object());
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);

  // Two steps are taken back, one for the first Add and one for the import run again. After that
  // the script object is still held here, but there is nothing behind it and its members fail.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Imports()(L"Count").Integer(), 0);
  EXPECT_HR(component(L"Name").Result(), E_FAIL);
}

TEST_F(ImportedComponentsTest, AnImportWithoutANameAnswersToItsFile) {
  const Late component = Import();
  // An empty name makes the component answer with its plain file name, without the ":1", and Item
  // finds it by that name too.
  part_.Edit([&] { CollectorOf(component)->SetName(L""); });
  EXPECT_EQ(component(L"Name").Text(), L"frame.ntx");
  EXPECT_EQ(Imports()(L"Item", L"Frame.NTX").Object(), component.Object());
}

TEST_F(ImportedComponentsTest, WithoutOption39TheImportIsMadeButNotHandedOut) {
  const Late definition = Imports()(L"CreateDefinition", L"frame.ntx");
  // Option39 is on unless it is turned off, so the other tests get their component from Add
  // without setting it.
  EXPECT_TRUE(definition(L"Option39").Flag());
  ASSERT_OK(definition.Put(L"Option39", false));
  const Late none = Imports()(L"Add", definition);
  EXPECT_OK(none.Result());
  EXPECT_FALSE(none.Object());
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);
}

TEST_F(ImportedComponentsTest, DeleteAndSuppressGoThroughTheImport) {
  const Late component = Import();
  EXPECT_FALSE(component(L"SuppressLinkToFile").Flag());
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  // Compared with S_OK exactly, since S_FALSE also counts as success and would mean that there is
  // no definition.
  EXPECT_EQ(component(L"Definition").Result(), S_OK);
  EXPECT_HR(component(L"BreakLinkToFile").Result(), E_NOTIMPL);
  EXPECT_HR(component.Put(L"Definition", component), E_NOTIMPL);
  // Its own definition adds nothing.
  const Late again = Imports()(L"Add", component(L"Definition"));
  EXPECT_HR(again.Result(), E_FAIL);
  EXPECT_THAT(again.Description(), testing::HasSubstr(L"not a made component's own"));
  EXPECT_EQ(Imports()(L"Count").Integer(), 1);

  // A link suppressed of its own counts as well.
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  part_.Edit([&] { CollectorOf(component)->SetLinkSuppressed(true); });
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  part_.Edit([&] { CollectorOf(component)->SetLinkSuppressed(false); });

  part_.Edit([&] { CollectorOf(component)->SetFuture(true); });
  EXPECT_HR(component(L"Delete").Result(), E_FAIL);
  // The value false is what the property already has, so the refusal comes from the future flag
  // and not from the change asked for.
  EXPECT_HR(component.Put(L"SuppressLinkToFile", false), E_FAIL);
  part_.Edit([&] { CollectorOf(component)->SetFuture(false); });

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Imports()(L"Count").Integer(), 0);
  // With the import gone the part can be measured again; its bodies without a shape were what made
  // this fail.
  EXPECT_OK(Late(part_.Script())(L"MassProperties")(L"Volume").Result());
  ASSERT_OK(part_->Undo());
  // A single Undo brings the component back as the same object, so references held by a client
  // stay good.
  EXPECT_EQ(Imports()(L"Item", LONG{1}).Object(), component.Object());
}

TEST_F(ImportedComponentsTest, HealthFollowsTheLinkAndTheFile) {
  const Late component = Import();
  RDxAssociativeImportedCollector* collector = CollectorOf(component);
  // A missing file outranks the link: out of date or broken, the component is comatose once the
  // file is gone. No row has both link flags set, so their order is not tested.
  struct Case {
    bool outOfDate, broken, fileGone;
    LONG expected;
  } const cases[] = {
      {false, false, false, kUpToDateHealth}, {true, false, false, kOutOfDateHealth},
      {false, true, false, kSickHealth},      {true, false, true, kComatoseHealth},
      {false, true, true, kComatoseHealth},
  };
  for (const Case& test : cases) {
    part_.Edit([&] {
      collector->SetOutOfDate(test.outOfDate);
      collector->SetLinkBroken(test.broken);
    });
    if (test.fileGone) {
      // The file is forgotten or seeded again in every row, so that no row depends on the one
      // before.
      RDxForeignFile::ForgetAll();
    } else {
      SeedFrame();
    }
    EXPECT_EQ(component(L"HealthStatus").Integer(), test.expected)
        << test.outOfDate << test.broken << test.fileGone;
    // This follows the link alone: in the fourth row the file is gone, yet the component still
    // counts as linked.
    EXPECT_EQ(component(L"LinkedToFile").Flag(), !test.broken);
  }
  // The last row left the link broken and the file missing, so this shows that suppression
  // outranks both.
  part_.Edit([&] { collector->SetSuppressed(true); });
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSuppressedHealth);
  // A link that cannot be used gives no definition.
  EXPECT_HR(Try(component.As<ImportedComponent>(), &ImportedComponent::get_Definition), S_FALSE);
}

TEST_F(ImportedComponentsTest, ThroughAnOccurrenceTheComponentIsItsProxy) {
  const Late component = Import();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  const CComPtr<IDispatch> proxy = part_.Wrap<IDispatch>(CollectorOf(component), occurrence);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(Late(proxy)(L"Type").Integer(), kImportedGenericComponentProxyObject);
  // The proxy must be reachable from each of the interfaces a client may hold, the generic one as
  // well as the common base.
  EXPECT_TRUE(As<ImportedGenericComponentProxy>(As<ImportedGenericComponent>(proxy)));
  EXPECT_TRUE(As<ImportedGenericComponentProxy>(As<ImportedComponent>(proxy)));
  EXPECT_EQ(Late(proxy)(L"NativeObject").Object(), component.Object());
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"ContainingOccurrence").Object(), occurrence));
  // The component itself does not answer to the proxy interface, which is how a client can tell
  // the two apart.
  EXPECT_FALSE(As<ImportedGenericComponentProxy>(component.Object()));
  EXPECT_EQ(part_.Wrap<IDispatch>(CollectorOf(component)), component.Object());

  // An import has no descriptor of what it was made from.
  const CComPtr<ImportedComponent> direct = component.As<ImportedComponent>();
  for (const auto getter : {&ImportedComponent::get_ReferencedDocumentDescriptor,
                            &ImportedComponent::get_ReferencedFileDescriptor}) {
    // A raw pointer will do: the getter reports S_FALSE and leaves it null, so there is no
    // reference to release.
    IDispatch* descriptor = nullptr;
    EXPECT_HR((direct->*getter)(&descriptor), S_FALSE);
    EXPECT_EQ(descriptor, nullptr);
  }
}

}  // namespace
