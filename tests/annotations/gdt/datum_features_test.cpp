// The datum features of tolerance features: listed by the private factory's enumerator, found by
// their labels, and seen through occurrences.

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "apikit/private_factory.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/common.h"
#include "objstore/services.h"

namespace {

class DatumFeaturesTest : public AnnotationTest {
 protected:
  IKxGdtService& Service() const { return *KxGetInterface<IKxGdtService>(&part_.Database()); }

  // Makes the identifier first and takes the datum from its name state. If the identifier is not
  // made, the result is null.
  DUx3daDatumCollector* AddDatum(const std::wstring& label) const {
    DUx3daDatumIdConstraint* identifier = nullptr;
    EXPECT_OK(Service().CreateDatumIdentifier(part_.Root(), {label, {}}, identifier));
    return identifier ? identifier->GetNameState()->GetDatumCollector() : nullptr;
  }

  // A tolerance feature with the datum of the label as its child, and so a datum feature.
  DUx3daDatumFeature* AddDatumFeature(const std::wstring& label) const {
    DUx3daToleranceFeature* feature = nullptr;
    EXPECT_OK(Service().CreateToleranceFeature(
        part_.Root(), nullptr, {kFirstToleranceFeature + 1, {}, {AddDatum(label)}, L"client"}, L"",
        feature));
    // The first datum feature is the one wanted, since the tolerance feature has been given a
    // single datum. Null stands both for a feature that was not made and for one without datum
    // features.
    return feature && !feature->GetDatumFeatures().empty() ? feature->GetDatumFeatures().front()
                                                           : nullptr;
  }

  // Asks the private factory at each call, yet gets the same enumerator object every time, as the
  // first test checks.
  Late Features() const {
    return Late(part_.Collection<ModelDatumFeaturesEnumerator>(
        &_IKxCalvoraPvtFactory::GetModelDatumFeaturesEnumerator));
  }
};

TEST_F(DatumFeaturesTest, DatumFeaturesAreListedAndFoundByTheirLabels) {
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_EQ(Features()(L"Type").Integer(), kModelDatumFeaturesEnumeratorObject);
  // This datum belongs to no tolerance feature, so it must not be listed: the count below is 2,
  // not 3, and looking up its label fails.
  AddDatum(L"A");
  DUx3daDatumFeature* first = AddDatumFeature(L"B");
  DUx3daDatumFeature* second = AddDatumFeature(L"C");
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(IsSameObject(Features().Object(), Features().Object()));

  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  const Late feature = Features()(L"Item", LONG{1});
  EXPECT_EQ(NodeOf<DUx3daDatumFeature>(feature.Object()), first);
  EXPECT_EQ(feature(L"Type").Integer(), kModelDatumFeatureObject);
  EXPECT_EQ(feature(L"Label").Text(), L"B");
  // The text given when the tolerance feature was made is read back from the datum feature.
  EXPECT_EQ(feature(L"ClientId").Text(), L"client");
  EXPECT_EQ(feature(L"HealthStatus").Integer(), kUpToDateHealth);
  // Labels are found without regard to case: "c" gives the feature labelled C, the second in the
  // list.
  EXPECT_TRUE(
      IsSameObject(Features()(L"Item", L"c").Object(), Features()(L"Item", LONG{2}).Object()));
  // "A" is a label in use, but only by the plain datum, and 3 is one past the last feature.
  for (const CComVariant& index : {CComVariant(L""), CComVariant(L"A"), CComVariant(3)}) {
    EXPECT_HR(Features()(L"Item", index).Result(), E_INVALIDARG);
  }
  const CComPtr<ModelDatumFeature> early = feature.As<ModelDatumFeature>();
  CComPtr<IDispatch> unused;
  EXPECT_HR(early->Reserved1(), E_NOTIMPL);
  EXPECT_HR(early->Reserved2(&unused), E_NOTIMPL);
  // The failed call leaves the output pointer null.
  EXPECT_FALSE(unused);
  EXPECT_HR(early->Reserved3(), E_NOTIMPL);
}

// The type is the datum's, which the host keeps from 0 to 7.
TEST_F(DatumFeaturesTest, TheDatumFeatureTypeIsItsDatumsAndAnUnknownOneFails) {
  DUx3daDatumFeature* feature = AddDatumFeature(L"A");
  ASSERT_TRUE(feature);
  const Late object = Features()(L"Item", LONG{1});
  EXPECT_EQ(object(L"DatumFeatureType").Integer(), kDatumFeatureType0);
  DUx3daDatumCollector* datum = feature->GetNameState()->GetDatumCollector();
  // The type is set on the datum, and the object fetched before the change reads it at once.
  ASSERT_OK(Service().SetDatumFeatureType(*datum, 7));
  EXPECT_EQ(object(L"DatumFeatureType").Integer(), kDatumFeatureType7);
  // Written straight to the datum, past the service, because 8 has no matching code. The read then
  // fails and makes up no code for it.
  part_.Edit([&] { datum->SetDatumFeatureType(8); });
  EXPECT_HR(object(L"DatumFeatureType").Result(), E_FAIL);
}

TEST_F(DatumFeaturesTest, ADatumFeatureSeenThroughAnOccurrenceIsItsProxy) {
  DUx3daDatumFeature* feature = AddDatumFeature(L"A");
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 2, 0);
  const CComPtr<IDispatch> proxy = part_.Wrap<IDispatch>(feature, occurrence);
  // A proxy reports the type code of its native object plus 0x70; the tolerance feature's proxy
  // below follows the same rule.
  EXPECT_EQ(Late(proxy)(L"Type").Integer(), kModelDatumFeatureObject + 0x70);
  EXPECT_TRUE(As<ModelDatumFeatureProxy>(proxy));
  const Late direct = Features()(L"Item", LONG{1});
  // Only the object seen through the occurrence has the proxy interface; the one listed in the
  // part does not, and NativeObject leads from the first to the second.
  EXPECT_FALSE(direct.As<ModelDatumFeatureProxy>());
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"NativeObject").Object(), direct.Object()));
  EXPECT_EQ(Late(proxy)(L"Label").Text(), L"A");
  // Its tolerance feature is the one that the tolerance features keep, in the same context.
  const Late features = Late(
      part_.Collection<ModelToleranceFeatures>(&_IKxCalvoraPvtFactory::GetModelToleranceFeatures));
  EXPECT_TRUE(
      IsSameObject(direct(L"ToleranceFeature").Object(), features(L"Item", LONG{1}).Object()));
  // Going on from a proxy stays in the assembly: its tolerance feature is a proxy as well.
  EXPECT_EQ(Late(proxy)(L"ToleranceFeature")(L"Type").Integer(),
            kModelToleranceFeatureObject + 0x70);
}

// The datum feature goes with its datum, and comes back with it.
TEST_F(DatumFeaturesTest, ADeletedDatumTakesItsFeatureWithItUntilUndo) {
  DUx3daDatumFeature* feature = AddDatumFeature(L"A");
  const Late object = Features()(L"Item", LONG{1});
  // The datum is deleted and not the feature, yet the feature leaves the list at once.
  ASSERT_OK(part_.Wrap<ModelDatum>(feature->GetNameState()->GetDatumCollector())->Delete());
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  // The client's object remains but has nothing to read. The two properties fail with different
  // results, so a caller cannot test for a single code.
  EXPECT_HR(object(L"Label").Result(), E_FAIL);
  EXPECT_HR(object(L"HealthStatus").Result(), E_INVALIDARG);
  ASSERT_OK(Document()(L"Undo").Result());
  // The object held since before the deletion works again after the undo, with no need to fetch it
  // anew.
  EXPECT_EQ(object(L"Label").Text(), L"A");
}

}  // namespace
