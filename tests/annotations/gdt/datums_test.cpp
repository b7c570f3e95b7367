// Datums as clients see them: listed by themselves, one object per datum and context, named,
// deleted and brought back by undo.

#include "idl/annotations/gdt/datums.h"
#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "apikit/reference_key.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/common.h"
#include "objstore/services.h"

namespace {

// The tests make datums through the service and then look at them through the script collection,
// so a difference between the model and what a client sees comes to light.
class DatumsTest : public AnnotationTest {
 protected:
  static IKxGdtService& GdtService(const TestDocument& document) {
    return *KxGetInterface<IKxGdtService>(&document.Database());
  }

  // A datum made as the host makes one, with an identifier that stands nowhere in particular.
  static DUx3daDatumCollector* AddDatum(const TestDocument& document, const std::wstring& label) {
    DUx3daDatumIdConstraint* identifier = nullptr;
    EXPECT_OK(GdtService(document).CreateDatumIdentifier(document.Root(), {label, {}}, identifier));
    // The service hands back the identifier only, so the datum is reached through its name state.
    // After a failed call the result is null, which lets a caller stop with an assertion.
    return identifier ? identifier->GetNameState()->GetDatumCollector() : nullptr;
  }

  Late Datums() const { return Annotations()(L"Datums"); }
};

// The empty collection is tried first, so that item 1 is known to be refused before it exists and
// found afterwards.
TEST_F(DatumsTest, DatumsAreListedInTheirOrderAndFoundByNumberOrName) {
  EXPECT_EQ(Datums()(L"Count").Integer(), 0);
  EXPECT_HR(Datums()(L"Item", LONG{1}).Result(), E_INVALIDARG);
  EXPECT_EQ(Datums()(L"Type").Integer(), kModelDatumsObject);
  DUx3daDatumCollector* first = AddDatum(part_, L"A");
  DUx3daDatumCollector* second = AddDatum(part_, L"B");
  ASSERT_TRUE(first && second);
  // Only the second datum gets a browser label; the first stays without one, so that it can be
  // found by its own name below.
  part_.Edit([&] {
    second->ShowInBrowser();
    second->SetBrowserLabel(L"Base");
  });

  EXPECT_EQ(Datums()(L"Count").Integer(), 2);
  const Late datum = Datums()(L"Item", LONG{1});
  EXPECT_EQ(datum(L"Type").Integer(), kModelDatumObject);
  EXPECT_EQ(NodeOf<DUx3daDatumCollector>(datum.Object()), first);
  // The label was set as "Base" and is asked for as "base", so the lookup has to ignore case.
  EXPECT_TRUE(
      IsSameObject(Datums()(L"Item", L"base").Object(), Datums()(L"Item", LONG{2}).Object()));
  // A name that only the datum's own name matches is found after the labels.
  EXPECT_TRUE(IsSameObject(Datums()(L"Item", first->GetName().c_str()).Object(), datum.Object()));
  // Numbering starts at one: with two datums, 0 and 3 lie just outside the range at either end,
  // and "None" matches neither a label nor a name.
  for (const CComVariant& index : {CComVariant(0), CComVariant(3), CComVariant(L"None")}) {
    EXPECT_HR(Datums()(L"Item", index).Result(), E_INVALIDARG);
  }
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(Datums().As<ModelDatums>()->get__NewEnum(&enumerator));
  const CComQIPtr<IEnumVARIANT> variants(enumerator);
  ASSERT_TRUE(variants);
  std::vector<RSeIDed*> enumerated;
  CComVariant value;
  // Next answers S_OK only when it has filled the one value asked for. The variant is cleared in
  // each round, since Next writes over it without releasing the object it held.
  while (variants->Next(1, &value, nullptr) == S_OK) {
    enumerated.push_back(ModelObjectOf(value.pdispVal));
    value.Clear();
  }
  EXPECT_THAT(enumerated, testing::ElementsAre(first, second));
}

// A datum that a tolerance feature has as a child is that feature's datum feature instead.
TEST_F(DatumsTest, ADatumOfAToleranceFeatureIsNotListed) {
  DUx3daDatumCollector* datum = AddDatum(part_, L"A");
  AddDatum(part_, L"B");
  DUx3daToleranceFeature* feature = nullptr;
  ASSERT_OK(GdtService(part_).CreateToleranceFeature(
      part_.Root(), nullptr, {kFirstToleranceFeature, {}, {datum}, L"client"}, L"", feature));
  EXPECT_EQ(Datums()(L"Count").Integer(), 1);
  EXPECT_HR(Datums()(L"Item", L"A").Result(), E_INVALIDARG);
  // Item 1 is now the datum of B, yet its name is still Datum2: places in the list close up, while
  // names do not change.
  EXPECT_EQ(Datums()(L"Item", LONG{1})(L"Name").Text(), L"Datum2");
}

TEST_F(DatumsTest, ADatumIsOneObjectInEachContextAndItsProxyLeadsBack) {
  DUx3daDatumCollector* datum = AddDatum(part_, L"A");
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 1, 0, 0);
  const CComPtr<IDispatch> direct = part_.Wrap<IDispatch>(datum);
  const CComPtr<IDispatch> proxy = part_.Wrap<IDispatch>(datum, occurrence);
  EXPECT_TRUE(IsSameObject(direct, Datums()(L"Item", LONG{1}).Object()));
  // Wrapping the same datum in the same occurrence again has to give the proxy made before, not a
  // second one.
  EXPECT_TRUE(IsSameObject(proxy, part_.Wrap<IDispatch>(datum, occurrence)));
  EXPECT_FALSE(IsSameObject(proxy, direct));

  EXPECT_EQ(Late(proxy)(L"Type").Integer(), kModelDatumObject + 0x70);
  EXPECT_TRUE(As<ModelDatumProxy>(proxy));
  EXPECT_FALSE(As<ModelDatumProxy>(direct));
  EXPECT_FALSE(As<IKxGeometryProxy>(direct));
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"NativeObject").Object(), direct));
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"ContainingOccurrence").Object(), occurrence));
  EXPECT_TRUE(Late(direct)(L"Parent").Object());
}

TEST_F(DatumsTest, ADatumIsRenamedAndDeletedWithItsIdentifiersAndUndoBringsItBack) {
  DUx3daDatumCollector* datum = AddDatum(part_, L"A");
  const Late object = Datums()(L"Item", LONG{1});
  EXPECT_EQ(object(L"Name").Text(), L"Datum1");
  EXPECT_EQ(object(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_TRUE(object(L"HasDatumIdentifier").Flag());
  EXPECT_FALSE(object(L"IsCompositeMember").Flag());
  EXPECT_FALSE(object(L"CompositeAnnotation").Object());
  ASSERT_OK(object.Put(L"Name", L"Base"));
  EXPECT_EQ(object(L"Name").Text(), L"Base");
  EXPECT_HR(object.Put(L"Name", L""), E_INVALIDARG);

  // The identifiers are fetched while the datum is still there, since they are asked afterwards
  // whether they went with it.
  const std::vector<DUx3daDatumIdConstraint*> identifiers = datum->GetIdentifiers();
  ASSERT_OK(object(L"Delete").Result());
  EXPECT_EQ(Datums()(L"Count").Integer(), 0);
  EXPECT_TRUE(identifiers.front()->IsDeleted());
  // The client's object outlives its datum. Its name and health then answer E_INVALIDARG, the
  // identifier question answers E_FAIL, and a second Delete succeeds without doing anything more.
  EXPECT_HR(object(L"HealthStatus").Result(), E_INVALIDARG);
  EXPECT_HR(object(L"Name").Result(), E_INVALIDARG);
  EXPECT_HR(object.Put(L"Name", L"Kept"), E_INVALIDARG);
  EXPECT_HR(object(L"HasDatumIdentifier").Result(), E_FAIL);
  EXPECT_OK(object(L"Delete").Result());

  // The first undo takes back the deletion and the second the renaming. That two are enough shows
  // that the refused names and the repeated Delete left no undo steps of their own.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(object(L"Name").Text(), L"Base");
  EXPECT_TRUE(IsSameObject(Datums()(L"Item", LONG{1}).Object(), object.Object()));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(object(L"Name").Text(), L"Datum1");
}

// A healthy datum is up to date unless it is edited or behind; a sick or comatose one says so.
TEST_F(DatumsTest, ADatumsHealthFollowsItsNode) {
  DUx3daDatumCollector* datum = AddDatum(part_, L"A");
  const Late object = Datums()(L"Item", LONG{1});
  // Each row sets health, edited and behind together, so no row depends on what the one before it
  // left. The third row is both sick and edited and must report sick: the edited flag counts only
  // for a healthy datum.
  const struct {
    RDxHealth health;
    bool edited;
    bool behind;
    LONG status;
  } kCases[] = {
      {RDxHealth::kHealthy, true, false, kOutOfDateHealth},
      {RDxHealth::kHealthy, false, true, kOutOfDateHealth},
      {RDxHealth::kSick, true, false, kSickHealth},
      {RDxHealth::kComatose, false, false, kComatoseHealth},
      {RDxHealth::kHealthy, false, false, kUpToDateHealth},
  };
  for (const auto& item : kCases) {
    part_.Edit([&] {
      datum->SetHealth(item.health);
      datum->SetEdited(item.edited);
      datum->SetBehind(item.behind);
    });
    EXPECT_EQ(object(L"HealthStatus").Integer(), item.status) << static_cast<int>(item.health);
  }
}

}  // namespace
