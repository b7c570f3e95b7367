/*
 * Checks the list of templates that a part's qStamps use, which is worked out from the placed
 * qStamps and shows each template once. The tests place three qStamps of two templates, then read
 * the list by index and by enumerator, replace one template by another and undo that. The last
 * test passes null pointers to the typed interfaces.
 */
#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "idl/components.h"
#include "tabledriven/qstamp_test.h"

namespace {

class QStampTemplateDescriptorsTest : public QStampTest {
 protected:
  // Three qStamps of two templates: "Bracket" placed first and last, "Rib" between.
  void PlaceThree() {
    // The seeding call returns a reference to the registered template. Its address is kept so that
    // tests can compare the GUID it was given.
    bracket_ = &KxSeedqStampTemplate(L"descriptors-bracket.qst", L"Bracket");
    rib_ = &KxSeedqStampTemplate(L"descriptors-rib.qst", L"Rib");
    KxSeedqStamp(part_, L"descriptors-bracket.qst");
    KxSeedqStamp(part_, L"descriptors-rib.qst");
    KxSeedqStamp(part_, L"descriptors-bracket.qst");
  }

  // Not owned, and null until PlaceThree has run, so a test must call that before it reads a GUID
  // through them.
  const KxqStampTemplate* bracket_ = nullptr;
  const KxqStampTemplate* rib_ = nullptr;
};

TEST_F(QStampTemplateDescriptorsTest, EachTemplateOnceInTheOrderOfItsFirstStamp) {
  ASSERT_OK(Descriptors().Result());
  EXPECT_EQ(Descriptors()(L"Type").Integer(), kqStampTemplateDescriptorsObject);
  EXPECT_EQ(Descriptors().Object(), Descriptors().Object());
  EXPECT_EQ(Descriptors()(L"Count").Integer(), 0);

  PlaceThree();
  // Three qStamps give two entries. The second Bracket adds none, and Bracket stays ahead of Rib
  // because it was placed first.
  EXPECT_EQ(Descriptors()(L"Count").Integer(), 2);
  const Late first = Descriptors()(L"Item", LONG{1});
  EXPECT_EQ(first(L"Type").Integer(), kqStampTemplateDescriptorObject);
  EXPECT_EQ(first(L"TemplateGuid").Text(), GuidText(bracket_->guid));
  EXPECT_EQ(first(L"SourceName").Text(), L"Bracket");
  EXPECT_EQ(Descriptors()(L"Item", LONG{2})(L"TemplateGuid").Text(), GuidText(rib_->guid));
  EXPECT_EQ(Descriptors()(L"Item", LONG{2})(L"SourceName").Text(), L"Rib");
  EXPECT_EQ(first(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  EXPECT_OK(first(L"Application").Result());
  // One object for each template while it is held.
  EXPECT_EQ(Descriptors()(L"Item", LONG{1}).Object(), first.Object());
  // With two entries the valid indexes are 1 and 2, so these are just below, just above and
  // negative.
  for (const LONG index : {0, 3, -1}) {
    EXPECT_HR(Descriptors()(L"Item", index).Result(), E_INVALIDARG) << index;
  }

  CComPtr<qStampTemplateDescriptors> descriptors = Descriptors().As<qStampTemplateDescriptors>();
  ASSERT_TRUE(descriptors);
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(descriptors->get__NewEnum(&enumerator));
  CComPtr<IEnumVARIANT> items = As<IEnumVARIANT>(enumerator);
  ASSERT_TRUE(items);
  VARIANT fetched[3] = {};
  ULONG count = 0;
  // Asks for one more than there are. By the rule of IEnumVARIANT a short fetch returns S_FALSE
  // with the number delivered, here 2.
  EXPECT_HR(items->Next(3, fetched, &count), S_FALSE);
  EXPECT_EQ(count, 2u);
  EXPECT_TRUE(IsSameObject(fetched[0].pdispVal, first.Object()));
  // The caller owns the fetched variants, and clearing them releases the descriptors. Just the
  // first two were filled.
  for (ULONG i = 0; i < count; ++i)
    VariantClear(&fetched[i]);
}

TEST_F(QStampTemplateDescriptorsTest, ReplacePointsEveryStampOfTheTemplateAtAnother) {
  PlaceThree();
  const Late first = Descriptors()(L"Item", LONG{1});
  // A file with no registered template fails and must leave the list untouched.
  EXPECT_HR(first(L"Replace", L"descriptors-unknown.qst").Result(), E_FAIL);
  EXPECT_EQ(Descriptors()(L"Count").Integer(), 2);

  // The file name is matched without case. Both Bracket qStamps now use Rib, as the third already
  // did, so the list shrinks from two entries to one.
  ASSERT_OK(first(L"Replace", L"DESCRIPTORS-RIB.qst").Result());
  EXPECT_EQ(Descriptors()(L"Count").Integer(), 1);
  EXPECT_EQ(Descriptors()(L"Item", LONG{1})(L"TemplateGuid").Text(), GuidText(rib_->guid));

  // A single Undo brings back both entries in their old order, so replacing the template of two
  // qStamps is one step.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Descriptors()(L"Count").Integer(), 2);
  EXPECT_EQ(Descriptors()(L"Item", LONG{1})(L"TemplateGuid").Text(), GuidText(bracket_->guid));
}

TEST_F(QStampTemplateDescriptorsTest, NullPointersAreRefused) {
  // Without placed qStamps the list would be empty, and there would be no descriptor to take at
  // index 1.
  PlaceThree();
  CComPtr<qStampTemplateDescriptors> descriptors = Descriptors().As<qStampTemplateDescriptors>();
  ASSERT_TRUE(descriptors);
  EXPECT_HR(descriptors->get_Count(nullptr), E_INVALIDARG);
  EXPECT_HR(descriptors->get_Item(1, nullptr), E_INVALIDARG);
  EXPECT_HR(descriptors->get__NewEnum(nullptr), E_INVALIDARG);
  CComPtr<qStampTemplateDescriptor> descriptor;
  ASSERT_OK(descriptors->get_Item(1, &descriptor));
  EXPECT_HR(descriptor->get_SourceName(nullptr), E_INVALIDARG);
  EXPECT_HR(descriptor->get_TemplateGuid(nullptr), E_INVALIDARG);
  EXPECT_HR(descriptor->get_Parent(nullptr), E_INVALIDARG);
  EXPECT_HR(descriptor->get_Type(nullptr), E_INVALIDARG);
  // The descriptor answers its object-support and reference-key parts.
  CComPtr<IUnknown> support;
  EXPECT_OK(
      descriptor->QueryInterface(IidOf<_IKxObjectSupport>(), reinterpret_cast<void**>(&support)));
  CComPtr<IUnknown> key;
  EXPECT_OK(descriptor->QueryInterface(IidOf<IKxReferenceKey>(), reinterpret_cast<void**>(&key)));
}

}  // namespace
