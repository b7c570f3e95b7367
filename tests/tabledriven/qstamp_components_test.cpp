/*
 * Checks the collection of components a part keeps for what was placed from qStamp templates, and
 * how it stays in step with the qStamps and punch tools behind it. The tests seed a template under
 * a file name, make a definition from that name and hand it to Add, then read the same placement
 * back through both collections. Placing a definition as a component uses it up, so the order of
 * Add calls matters. Undo takes placements back one at a time, latest first, and several counts
 * below rest on that. Further tests cover closed documents, definitions of another document,
 * proxies in an assembly and unregistered files.
 */
#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "idl/features/patterns/qstamp.h"
#include "objpaths/pathed_object.h"
#include "support/refusals.h"
#include "tabledriven/qstamp_test.h"

namespace {

class QStampComponentsTest : public QStampTest {
 protected:
  // Both helpers walk down from the part on each call, so a count read after an Add or an Undo
  // comes from a fresh lookup.
  Late Components() const { return Part()(L"ReferenceComponents")(L"qStampComponents"); }
  Late Stamps() const { return Part()(L"PartFeatures")(L"qStampFeatures"); }
};

// Follows one component from its definition to the undo that removes it. A second definition,
// placed in between, shows how the two collections treat a definition's handle.
TEST_F(QStampComponentsTest, APlacedDefinitionIsAComponentOfThePartAndIsUsedUp) {
  KxSeedqStampTemplate(L"components-boss.qst", L"Boss");
  ASSERT_OK(Components().Result());
  EXPECT_EQ(Components()(L"Type").Integer(), kqStampComponentsObject);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  EXPECT_HR(Components()(L"CreateDefinition", L"").Result(), E_INVALIDARG);
  // A file name that was never seeded gives E_FAIL here. An index out of range further down gives
  // E_INVALIDARG.
  EXPECT_HR(Components()(L"CreateDefinition", L"components-none.qst").Result(), E_FAIL);

  const Late definition = Components()(L"CreateDefinition", L"components-boss.qst");
  ASSERT_OK(definition.Result());
  const Late component = Components()(L"Add", definition.Object());
  ASSERT_OK(component.Result());
  // A component's placing gives the handle back; a qStamp's keeps it, so the definition places
  // again, also as a component, which then gives it back.
  const Late fresh = Stamps()(L"CreateqStampDefinition", L"components-boss.qst");
  // The order matters: both qStamp placings must come before the component's, which ends the
  // definition's use.
  ASSERT_OK(Stamps()(L"Add", fresh.Object()).Result());
  ASSERT_OK(Stamps()(L"Add", fresh.Object()).Result());
  ASSERT_OK(Components()(L"Add", fresh.Object()).Result());
  // Components are counted among the qStamps too: one from the first component, two from placing
  // the second definition as a qStamp and one from placing it as a component, so 1 + 2 + 1 = 4.
  EXPECT_EQ(Stamps()(L"Count").Integer(), 4);
  ExpectRefusals({
      {"a component's definition placed again",
       [&] { return Components()(L"Add", definition.Object()); }, E_FAIL,
       L"qStampComponents.Add failed: the definition is used up, or its stamp is gone"},
      {"a qStamp's definition placed again after it was placed as a component",
       [&] { return Stamps()(L"Add", fresh.Object()); }, E_FAIL,
       L"qStamps.Add failed: the definition is used up, or its stamp is gone"},
  });
  // Takes back the three placings of the second definition, 4 - 3 = 1. The refused calls just
  // before must have left no undo step, or the first component would not be the one that remains.
  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(Part()(L"Undo").Result());
  }
  EXPECT_EQ(Stamps()(L"Count").Integer(), 1);

  EXPECT_EQ(component(L"Type").Integer(), kqStampComponentObject);
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  // The collection gives back the very object that Add returned.
  EXPECT_EQ(Components()(L"Item", LONG{1}).Object(), component.Object());
  EXPECT_HR(Components()(L"Item", LONG{2}).Result(), E_INVALIDARG);
  // The one qStamp left is the one behind the component, so name, health, template descriptor and
  // reference feature are compared with it.
  const Late stamp = Stamps()(L"Item", LONG{1});
  EXPECT_EQ(component(L"Name").Text(), stamp(L"Name").Text());
  EXPECT_EQ(component(L"HealthStatus").Integer(), stamp(L"HealthStatus").Integer());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  EXPECT_TRUE(component(L"ClassFlag").Flag());
  // The result is checked apart from the object, which tells a successful answer of nothing from a
  // failed call.
  EXPECT_OK(component(L"ReferencedFileDescriptor").Result());
  EXPECT_EQ(component(L"ReferencedFileDescriptor").Object(), nullptr);
  EXPECT_EQ(component(L"ReferencedDocumentDescriptor").Object(), nullptr);
  // A component cannot be deleted through its own member; this test removes it with Undo.
  EXPECT_HR(component(L"Delete").Result(), E_NOTIMPL);
  EXPECT_EQ(component(L"ReferenceFeature").Object(), stamp.Object());
  EXPECT_EQ(component(L"TemplateDescriptor").Object(), stamp(L"TemplateDescriptor").Object());
  EXPECT_OK(component(L"Sketches").Result());
  EXPECT_EQ(component(L"Sketches").Object(), nullptr);
  EXPECT_OK(component(L"Parent").Result());

  // Each request makes a new definition of the placed qStamp, which can place another.
  const Late own = component(L"Definition");
  ASSERT_OK(own.Result());
  // A placed qStamp differs here: its qStampDefinition gives the same object on each request.
  EXPECT_NE(component(L"Definition").Object(), own.Object());
  EXPECT_OK(own(L"qStampInputs").Result());
  ASSERT_OK(Components()(L"Add", own.Object()).Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 2);
  // Placing it as a component has used this definition up, so it no longer answers.
  EXPECT_HR(own(L"HasTable").Result(), E_FAIL);

  // A key of a component is a feature's key marked as a component's.
  CComPtr<IKxReferenceKey> key = component.As<IKxReferenceKey>();
  ASSERT_TRUE(key);
  ULONG size = 0;
  BYTE* bytes = nullptr;
  ASSERT_OK(key->get_Key(0, &size, &bytes));
  // Guards the reads at offsets 2 and 3 below, which need at least four bytes.
  ASSERT_GE(size, 4U);
  EXPECT_EQ(bytes[2], 2);
  EXPECT_EQ(bytes[3], 0);
  // The key's buffer is allocated by the call and owned by the caller, who frees it with the COM
  // task allocator.
  CoTaskMemFree(bytes);

  // The first undo takes back the component placed from the component's own definition, the second
  // the first component. After that even Type fails on the object still held.
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  EXPECT_HR(component(L"Type").Result(), E_FAIL);
}

// Calls the interface directly, since the test has to pass null out pointers itself.
TEST_F(QStampComponentsTest, NullsAreRefusedBeforeAnythingIsPlaced) {
  KxSeedqStampTemplate(L"components-rib.qst", L"Rib");
  CComPtr<qStampComponents> components = Components().As<qStampComponents>();
  ASSERT_TRUE(components);
  CComPtr<qStampDefinition> definition;
  EXPECT_HR(components->CreateDefinition(CComBSTR(L"components-rib.qst"), nullptr), E_INVALIDARG);
  ASSERT_OK(components->CreateDefinition(CComBSTR(L"components-rib.qst"), &definition));
  // The null out pointer has to be noticed before the placing, or a component would stay in the
  // part with nobody told of it.
  EXPECT_HR(components->Add(definition, nullptr), E_INVALIDARG);
  // Starts at -1, so that the 0 compared below must have been written by the call.
  LONG count = -1;
  ASSERT_OK(components->get_Count(&count));
  EXPECT_EQ(count, 0);
  // The definition keeps its handle.
  VARIANT_BOOL table = VARIANT_TRUE;
  // A used up definition fails on this property, so an answer shows that the refused Add did not
  // consume it.
  EXPECT_OK(definition->get_HasTable(&table));
  CComPtr<qStampComponent> component;
  // A missing definition is a failure of the placing, E_FAIL, while a missing out pointer is a bad
  // argument, E_INVALIDARG.
  EXPECT_HR(components->Add(nullptr, &component), E_FAIL);
  EXPECT_HR(components->get_Count(nullptr), E_INVALIDARG);
  EXPECT_HR(components->get__NewEnum(nullptr), E_INVALIDARG);
}

}  // namespace

namespace {

TEST_F(QStampComponentsTest, AListingThatFailsIsToldByCountAndEnumeration) {
  KxSeedqStampTemplate(L"components-closed.qst", L"Boss");
  // A part of its own is closed here, which leaves the fixture's part open.
  const TestDocument other = NewPart();
  const Late stamps = Late(other.Script())(L"PartFeatures")(L"qStampFeatures");
  ASSERT_OK(stamps(L"Add", stamps(L"CreateqStampDefinition", L"components-closed.qst")).Result());
  // Fetched while the part is open and held past its closing, so that the calls below reach the
  // collection itself.
  CComPtr<qStampComponents> components =
      Late(other.Script())(L"ReferenceComponents")(L"qStampComponents").As<qStampComponents>();
  ASSERT_TRUE(components);
  LONG count = 0;
  ASSERT_OK(components->get_Count(&count));
  // The listing works before the close, which pins the failures below on the close.
  EXPECT_EQ(count, 1);

  ASSERT_OK(Late(other.Script())(L"Close").Result());
  EXPECT_HR(components->get_Count(&count), E_FAIL);
  CComPtr<IUnknown> enumerator;
  EXPECT_HR(components->get__NewEnum(&enumerator), E_FAIL);
  // A failed enumeration leaves the out pointer null, so a caller has nothing to release.
  EXPECT_FALSE(enumerator);
}

// Each document numbers its own definitions, so another's number could name one of this part's.
TEST_F(QStampComponentsTest, ADefinitionOfAnotherDocumentIsNotPlaced) {
  // The two templates have different source names, so the descriptor read at the end tells which
  // definition was really placed.
  KxSeedqStampTemplate(L"components-own.qst", L"Rib");
  KxSeedqStampTemplate(L"components-other.qst", L"Boss");
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"ReferenceComponents")(L"qStampComponents")(
      L"CreateDefinition", L"components-other.qst");
  ASSERT_OK(foreign.Result());
  const Late own = Components()(L"CreateDefinition", L"components-own.qst");
  ASSERT_OK(own.Result());

  // Refused as the qStamps refuse it.
  EXPECT_HR(Components()(L"Add", foreign.Object()).Result(), E_INVALIDARG);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // Both keep their handles.
  EXPECT_OK(foreign(L"HasTable").Result());
  // The refused Add left this part's definition usable, and it places its own template, Rib, not
  // the other document's Boss.
  const Late placed = Components()(L"Add", own.Object());
  ASSERT_OK(placed.Result());
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Rib");
}

// The same qStamp is looked at twice, in its part and through an occurrence in an assembly. Only
// the second view offers the proxy interface, and it leads back to the first by NativeObject.
TEST_F(QStampComponentsTest, AqStampSeenThroughAnOccurrenceIsItsProxy) {
  KxSeedqStampTemplate(L"components-proxy.qst", L"Boss");
  const Late stamp = Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"components-proxy.qst"));
  ASSERT_OK(stamp.Result());
  EXPECT_FALSE(stamp.As<qStampProxy>());
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(stamp.Object(), assembly.Place(part_, 10, 0, 0)));
  EXPECT_EQ(proxy(L"Type").Integer(), kqStampProxyObject);
  EXPECT_TRUE(proxy.As<qStampProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), stamp.Object()));
  EXPECT_EQ(proxy(L"TemplateDescriptor")(L"SourceName").Text(), L"Boss");
}

}  // namespace

namespace {

// Punch tools are placed from templates too, and the components list them beside the qStamps,
// in the browser's order; neither the qStamps nor the reference features do.
TEST_F(QStampComponentsTest, PunchToolsAreComponentsToo) {
  // Two templates, one for a qStamp and one for a punch tool, so that source names tell the
  // components apart.
  KxSeedqStampTemplate(L"components-knob.qst", L"Knob");
  KxSeedqStampTemplate(L"components-louver.qst", L"Louver", false, L"A louver");
  const TestDocument sheet = NewSheetMetalPart();
  const Late part(sheet.Script());
  const Late host(host_.p);
  const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late centers = host(L"NewCollection");
  // A punch tool is placed at sketch points, passed as a collection; here it holds a single point.
  ASSERT_OK(centers(L"Add", sketch(L"SketchPoints")(L"Add", host(L"Point2d", 2.0, 1.0))).Result());
  const Late stamps = part(L"PartFeatures")(L"qStampFeatures");
  ASSERT_OK(stamps(L"Add", stamps(L"CreateqStampDefinition", L"components-knob.qst")).Result());
  const Late punches = part(L"PartFeatures")(L"PunchToolFeatures");
  const Late punch =
      punches(L"Add", centers, punches(L"CreateqStampDefinition", L"components-louver.qst"), 0.0);
  ASSERT_OK(punch.Result());

  const Late components = part(L"ReferenceComponents")(L"qStampComponents");
  EXPECT_EQ(components(L"Count").Integer(), 2);
  // The qStamp was placed first and so is item 1; the punch tool is item 2.
  EXPECT_EQ(components(L"Item", LONG{1})(L"Name").Text(), stamps(L"Item", LONG{1})(L"Name").Text());
  const Late component = components(L"Item", LONG{2});
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kqStampComponentObject);
  EXPECT_EQ(component(L"Name").Text(), punch(L"Name").Text());
  EXPECT_EQ(component(L"HealthStatus").Integer(), punch(L"HealthStatus").Integer());
  EXPECT_EQ(component(L"TemplateDescriptor").Object(), punch(L"TemplateDescriptor").Object());
  EXPECT_EQ(component(L"TemplateDescriptor")(L"SourceName").Text(), L"Louver");
  EXPECT_EQ(component(L"Definition")(L"DefinitionText").Text(), L"A louver");
  // There is no reference feature behind a punch tool. The test accepts any failure code here.
  EXPECT_TRUE(FAILED(component(L"ReferenceFeature").Result()));
  EXPECT_EQ(stamps(L"Count").Integer(), 1);
  EXPECT_EQ(part(L"PartFeatures")(L"ReferenceFeatures")(L"Count").Integer(), 1);
  // Template descriptors, unlike reference features, count both placings.
  EXPECT_EQ(part(L"ReferenceComponents")(L"qStampTemplateDescriptors")(L"Count").Integer(), 2);
  // Picked as a component, the punch tool's feature gives the same object.
  FBxPathedObject pathed;
  // Goes the round trip: the component gives a pathed object, and the document's factory turns
  // that back into a component.
  ASSERT_OK(As<_IKxObjectSupport>(component.Object())->GetPathedObject(&pathed));
  CComPtr<qStampComponent> picked;
  ASSERT_OK(sheet.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&picked)));
  EXPECT_EQ(Late(picked.p).Object(), component.Object());

  // The punch tool takes its places from the sketch of its centres; a qStamp from none.
  const Late sketches = component(L"Sketches");
  ASSERT_OK(sketches.Result());
  ASSERT_TRUE(sketches.Object());
  EXPECT_EQ(sketches(L"Count").Integer(), 1);
  // COM promises a stable identity for the IUnknown pointer only, so the two sketches are compared
  // as that.
  EXPECT_EQ(sketches(L"Item", LONG{1}).As<IUnknown>(), sketch.As<IUnknown>());
  ASSERT_OK(components(L"Item", LONG{1})(L"Sketches").Result());
  EXPECT_FALSE(components(L"Item", LONG{1})(L"Sketches").Object());

  // Replacing the template points the punch tool at the other one too; undo points it back.
  KxSeedqStampTemplate(L"components-vent.qst", L"Vent");
  // Made through the component's descriptor and read through the punch tool's, which shows that
  // both see the same template.
  ASSERT_OK(component(L"TemplateDescriptor")(L"Replace", L"components-vent.qst").Result());
  EXPECT_EQ(punch(L"TemplateDescriptor")(L"SourceName").Text(), L"Vent");
  ASSERT_OK(part(L"Undo").Result());
  EXPECT_EQ(punch(L"TemplateDescriptor")(L"SourceName").Text(), L"Louver");

  // With the replacement already undone, this undo reaches the punch tool itself, and the count
  // falls from 2 to 1.
  ASSERT_OK(part(L"Undo").Result());
  EXPECT_EQ(components(L"Count").Integer(), 1);
}

// A file that no template was registered from says so, on every road that takes one.
TEST_F(QStampComponentsTest, AnUnregisteredTemplateSaysSo) {
  // The third case below needs a placed component whose template can be replaced, hence one
  // registered file.
  KxSeedqStampTemplate(L"components-kept.qst", L"Kept");
  const Late component =
      Components()(L"Add", Components()(L"CreateDefinition", L"components-kept.qst").Object());
  ASSERT_OK(component.Result());
  // The code is E_FAIL on each road, so the message is what tells them apart: it names the member
  // called and quotes the file name.
  ExpectRefusals({
      {"a stamp's definition", [&] { return Stamps()(L"CreateqStampDefinition", L"nowhere.qst"); },
       E_FAIL,
       L"qStamps.CreateqStampDefinition failed: fileName names no registered template "
       L"(\"nowhere.qst\")"},
      {"a component's definition",
       [&] { return Components()(L"CreateDefinition", L"nowhere.qst"); }, E_FAIL,
       L"qStampComponents.CreateDefinition failed: fileName names no registered template "
       L"(\"nowhere.qst\")"},
      {"a component's template replaced",
       [&] { return component(L"TemplateDescriptor")(L"Replace", L"nowhere.qst"); }, E_FAIL,
       L"qStampTemplateDescriptor.Replace failed: fileName names no registered template "
       L"(\"nowhere.qst\")"},
  });
}

}  // namespace
