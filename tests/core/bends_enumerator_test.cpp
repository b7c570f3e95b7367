/*
 * Makes a list of two bends by hand and checks how an item is chosen, by its position or by a face
 * of the bend, and how the list is walked and cloned. Each bend is made from two faces of one
 * block: faces 0 and 1 belong to the first bend, 2 and 3 to the second, and face 4 to neither.
 */
#include "features/sheetmetal/bend/bends_enumerator.h"
#include "apikit/sheet_metal_factory.h"
#include "sheetmodel/bends.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

// Two bends of a block in a sheet-metal part, listed in that order.
class BendsEnumeratorTest : public HostTest {
 protected:
  CComPtr<Bend> BendOf(const MBxAPIBend& record) const {
    CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
    EXPECT_OK(part_.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
    CComPtr<Bend> bend;
    EXPECT_OK(sheetMetal->GetBendObject(record, KX_IID_AND_OUT(&bend)));
    return bend;
  }

  CComPtr<IDispatch> Face(std::size_t index) const {
    return ObjectOf<IDispatch>(part_, block_.at(index));
  }

  // Members are initialised in the order of their declaration. The block needs the part and the
  // bends need the faces of the block, so this order has to stay.
  const TestDocument part_ = NewSheetMetalPart();
  const std::vector<MIxFACE> block_ = PartsOf<MIxFACE>(AddBlock(part_, 1, 1, 1));
  const CComPtr<Bend> first_ = BendOf({{block_[0]}, {block_[1]}, false});
  const CComPtr<Bend> second_ = BendOf({{block_[2]}, {block_[3]}, false});
};

TEST_F(BendsEnumeratorTest, FindsBendsByPositionAndByFace) {
  CComPtr<BendsEnumerator> bends;
  ASSERT_OK(KxMakeBendsEnumerator({first_, second_}, &bends));
  const Late late(bends);
  EXPECT_EQ(late(L"Type").Integer(), kBendsEnumeratorObject);
  EXPECT_EQ(late(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(late(L"Item", 2).Object(), second_));
  // A position is accepted as a short as well as in the integer type used above.
  EXPECT_TRUE(IsSameObject(late(L"Item", short{1}).Object(), first_));
  EXPECT_TRUE(IsSameObject(late(L"Item", Late(Face(3))).Object(), second_));
  EXPECT_TRUE(IsSameObject(late(L"Item", Late(Face(0))).Object(), first_));
  // Positions start at 1, so 0 and 3 lie just outside a list of two. Face 4 is in no listed bend,
  // and the document is not a face.
  for (const Late& wrong : {late(L"Item", 0), late(L"Item", 3), late(L"Item", Late(Face(4))),
                            late(L"Item", Late(part_.Script()))}) {
    EXPECT_EQ(wrong.Result(), E_INVALIDARG);
  }
  CComPtr<Bend> none;
  // Called directly on the interface, to pass an empty variant and a null output.
  EXPECT_EQ(bends->get_Item(CComVariant(), &none), E_INVALIDARG);
  EXPECT_EQ(bends->get_Item(CComVariant(1), nullptr), E_INVALIDARG);

  // A clone keeps the items and the place in them.
  const CComQIPtr<IEnumUnknown> walk(bends);
  ASSERT_TRUE(walk);
  // Moving on by one makes the place visible: a clone that started from the beginning would give
  // the first bend.
  ASSERT_OK(walk->Skip(1));
  CComPtr<IEnumUnknown> clone;
  ASSERT_OK(walk->Clone(&clone));
  CComPtr<IUnknown> next;
  ULONG fetched = 0;
  ASSERT_OK(clone->Next(1, &next, &fetched));
  EXPECT_TRUE(IsSameObject(next, second_));
}

}  // namespace
