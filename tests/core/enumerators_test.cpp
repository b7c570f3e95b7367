/*
 * Walks the enumerators over lists of objects and checks that they move alike but keep their own
 * error codes. The Rest helpers read an enumerator to its end, RestOfClone does so on a copy and
 * leaves the original where it stood, and one shared routine puts the kinds through the same
 * moves. The other tests take up null items, bad arguments, typed lists that meet an item of
 * another kind, and lists with names.
 */
#include "apikit/topology_markers.h"
#include "apikit/typed_enumerations.h"
#include "core/enumerators/enum_variant.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/enumerators/named_enumerator.h"
#include "core/enumerators/objects_enumerator.h"
#include "core/enumerators/sketches_enumerator.h"
#include "list_test.h"
#include "support/solids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Seen = std::vector<IDispatch*>;

// Copying a VARIANT of this type fails with DISP_E_BADVARTYPE.
constexpr VARTYPE kInvalidType = 0x0FFE;

// Asks for more than there is; the objects stay alive through the fixture.
Seen Rest(IEnumUnknown* enumerator) {
  // The array is passed as a plain array of interface pointers, which works because a CComPtr
  // holds nothing but its pointer. S_FALSE is expected, so this suits only lists with fewer than
  // five items left.
  std::array<CComPtr<IUnknown>, 5> items;
  ULONG fetched = 99;
  EXPECT_HR(enumerator->Next(items.size(), &items[0], &fetched), S_FALSE);
  Seen seen;
  for (ULONG index = 0; index < fetched; ++index) {
    seen.push_back(CComQIPtr<IDispatch>(items[index]));
  }
  return seen;
}

Seen Rest(IEnumVARIANT* enumerator) {
  Seen seen;
  for (CComVariant item; enumerator->Next(1, &item, nullptr) == S_OK; item.Clear()) {
    // An item that is not an object shows up as null, just like a null object, so comparing with
    // the expected list fails instead of reading the wrong member.
    seen.push_back(item.vt == VT_DISPATCH ? item.pdispVal : nullptr);
  }
  return seen;
}

template <class Enumeration>
Seen RestOfClone(Enumeration* enumerator) {
  CComPtr<Enumeration> clone;
  EXPECT_OK(enumerator->Clone(&clone));
  return Rest(clone.p);
}

class EnumeratorsTest : public ListTest {
 protected:
  static CComPtr<ObjectsEnumerator> ListOf(const KxObjectList& items) {
    CComPtr<ObjectsEnumerator> list;
    EXPECT_OK(KxCreate<CKxObjectsEnumerator>(&list, items));
    return list;
  }

  template <class List>
  static CComPtr<IEnumVARIANT> ForEach(const List& list) {
    CComPtr<IUnknown> enumerator;
    EXPECT_OK(list->get__NewEnum(&enumerator));
    return CComQIPtr<IEnumVARIANT>(enumerator);
  }

  template <class Enumeration>
  void ExpectToMoveOverThreeItems(Enumeration* enumerator) {
    EXPECT_OK(enumerator->Skip(1));
    EXPECT_THAT(RestOfClone(enumerator), ElementsAre(b_.p, c_.p));
    // Exactly two items are left, so moving to the very end still counts as a full skip and gives
    // S_OK.
    EXPECT_OK(enumerator->Skip(2));
    EXPECT_THAT(RestOfClone(enumerator), IsEmpty());
    EXPECT_OK(enumerator->Reset());
    EXPECT_THAT(Rest(enumerator), ElementsAre(a_.p, b_.p, c_.p));
    EXPECT_OK(enumerator->Reset());
    EXPECT_OK(enumerator->Skip(1));
    // From position 1, adding 0xFFFFFFFF in 32 bits would wrap round to 0 and start the list
    // again. The skip has to stop at the end and report S_FALSE.
    EXPECT_HR(enumerator->Skip(0xFFFFFFFF), S_FALSE);
    EXPECT_THAT(Rest(enumerator), IsEmpty());
  }
};

TEST_F(EnumeratorsTest, EveryKindSkipsResetsAndClonesAlike) {
  const KxObjectList items{a_, b_, c_};
  ExpectToMoveOverThreeItems(CComQIPtr<IEnumUnknown>(ListOf(items)).p);
  ExpectToMoveOverThreeItems(ForEach(ListOf(items)).p);
  // The template argument is spelled out because it cannot be deduced from a smart pointer.
  ExpectToMoveOverThreeItems<IEnumUnknown>(KxNew<CKxObjectCollection>(items));
}

TEST_F(EnumeratorsTest, ScriptsCountIndexAndWalkAList) {
  const Late list(ListOf({a_, b_, c_}));
  EXPECT_EQ(list(L"Count").Integer(), 3);
  EXPECT_EQ(list(L"Type").Integer(), 0x7F000012);
  EXPECT_EQ(list(L"Item", 2).Object(), b_);
  EXPECT_HR(list(L"Item", 4).Result(), E_INVALIDARG);
  const auto enumerator = As<IEnumVARIANT>(list(L"_NewEnum").Value().punkVal);
  EXPECT_THAT(Rest(enumerator.p), ElementsAre(a_.p, b_.p, c_.p));
}

TEST_F(EnumeratorsTest, NullItemKeepsItsPlace) {
  const auto list = ListOf({nullptr, a_});
  CComPtr<IDispatch> item;
  // Positions count from 1. A null item gives S_FALSE, which is still a success code, while
  // position 0 is an error.
  EXPECT_HR(list->get_Item(1, &item), S_FALSE);
  EXPECT_HR(list->get_Item(0, &item), E_INVALIDARG);
  EXPECT_THAT(Rest(CComQIPtr<IEnumUnknown>(list).p), ElementsAre(nullptr, a_.p));
  EXPECT_THAT(Rest(ForEach(list).p), ElementsAre(nullptr, a_.p));
}

TEST_F(EnumeratorsTest, EachKindHasItsOwnErrorForBadArguments) {
  const auto list = ListOf({a_, b_});
  const CComQIPtr<IEnumUnknown> snapshot(list);
  IUnknown* objects[2];
  EXPECT_HR(snapshot->Next(1, nullptr, nullptr), E_INVALIDARG);
  // The count of items fetched may be left out only when a single item is asked for; with two, the
  // caller could not tell how many arrived.
  EXPECT_HR(snapshot->Next(2, objects, nullptr), E_INVALIDARG);
  EXPECT_HR(snapshot->Clone(nullptr), E_INVALIDARG);

  const auto copying = ForEach(list);
  VARIANT values[2];
  EXPECT_HR(copying->Next(1, nullptr, nullptr), E_POINTER);
  EXPECT_HR(copying->Next(2, values, nullptr), E_POINTER);
  EXPECT_HR(copying->Clone(nullptr), E_POINTER);
}

TEST_F(EnumeratorsTest, ValueThatCannotBeCopiedLeavesNoEnumerator) {
  // The good value comes first, so the failure strikes after one copy has already been made.
  std::vector<CComVariant> values{a_, CComVariant()};
  values[1].vt = kInvalidType;
  CComPtr<IUnknown> enumerator;
  EXPECT_HR(KxMakeVariantEnumerator(values, &enumerator), DISP_E_BADVARTYPE);
  EXPECT_FALSE(enumerator);
  // Gives the value a valid type again before its destructor has to clear it.
  values[1].vt = VT_EMPTY;
}

TEST_F(EnumeratorsTest, TypedListStopsAtAnItemOfAnotherKind) {
  const TestDocument part = NewPart();
  const auto face = ObjectOf<IKxFace>(part, PartsOf<MIxFACE>(AddBlock(part, 1, 1, 1))[0]);
  CComPtr<Faces> list;
  ASSERT_OK(KxCreateFacesEnum({face, a_, face}, &list));
  EXPECT_FALSE(CComQIPtr<IEnumUnknown>(list));

  const CComQIPtr<IKxEnumFaces> faces(list);
  std::array<CComPtr<IKxFace>, 3> items;
  ULONG fetched = 0;
  // The first face converts, but the second item does not, so the whole call fails and the first
  // face is not left with the caller.
  EXPECT_HR(faces->Next(3, &items[0], &fetched), E_NOINTERFACE);
  EXPECT_FALSE(items[0]);
  // The same error for a single item shows that the enumerator now stands at a_ and does not move
  // past it by itself. Skip converts nothing, so it gets by.
  EXPECT_HR(faces->Next(1, &items[0], nullptr), E_NOINTERFACE);
  EXPECT_OK(faces->Skip(1));
  EXPECT_OK(faces->Next(1, &items[0], nullptr));
  EXPECT_EQ(items[0].p, face.p);
}

TEST_F(EnumeratorsTest, SketchesListHandsOutEachItemAsASketch) {
  const TestDocument part = NewPart();
  const Late document(part.Script());
  const CComPtr<IDispatch> sketch =
      document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", L"XY Plane")).Object();
  CComPtr<SketchesEnumerator> list;
  // The second item is not a sketch, yet the list is made: the kind is checked when an item is
  // read through Item, and plain enumeration hands out both.
  ASSERT_OK(KxMakeSketchesEnumerator({sketch, a_}, &list));

  const Late late(list);
  EXPECT_EQ(late(L"Type").Integer(), 0x500B500);
  EXPECT_EQ(late(L"Count").Integer(), 2);
  EXPECT_TRUE(late(L"Item", 1).As<Sketch>().IsEqualObject(sketch));
  EXPECT_HR(late(L"Item", 2).Result(), E_NOINTERFACE);
  EXPECT_THAT(Rest(CComQIPtr<IEnumUnknown>(list).p), ElementsAre(sketch.p, a_.p));
}

TEST_F(EnumeratorsTest, NamedListIsInDictionaryOrderAndItsCloneKnowsTheNames) {
  using Named = CKxVariantEnumT<ObjectsEnumerator, IDispatch, kObjectsEnumeratorObject>;
  // Dictionary order puts "a" before "B", whereas comparing character codes would put both
  // capitals first.
  const KxNamedItems items{{L"B", b_}, {L"a", a_}, {L"C", c_}};
  const auto exact = KxNew<Named>(items);
  ExpectToMoveOverThreeItems<IEnumUnknown>(exact);
  EXPECT_THAT(Rest(ForEach(exact).p), ElementsAre(a_.p, b_.p, c_.p));

  CComPtr<IEnumUnknown> clone;
  ASSERT_OK(exact->Clone(&clone));
  const auto find = [](IEnumUnknown* list, const CComVariant& index) {
    CComPtr<IDispatch> item;
    // The cast holds because a clone of this list is of the same class. The pointer returned below
    // owns nothing and is only compared, as the fixture keeps the items alive.
    const HRESULT result = static_cast<Named*>(list)->get_Item(index, &item);
    EXPECT_EQ(result, item ? S_OK : E_INVALIDARG);
    return item.p;
  };
  EXPECT_EQ(find(clone, L"B"), b_.p);
  EXPECT_EQ(find(clone, 3), c_.p);
  EXPECT_EQ(find(clone, 4), nullptr);
  // Exact matching tells "b" from "B"; the list made with kIgnoreCase on the next line finds the
  // item.
  EXPECT_EQ(find(clone, L"b"), nullptr);
  EXPECT_EQ(find(KxNew<Named>(items, KxNameMatch::kIgnoreCase), L"b"), b_.p);
}

}  // namespace
