#include "idl/annotations/welding.h"
#include "annomodel/annotations.h"
#include "annotations/leader_test.h"

namespace {

class WeldingTest : public LeaderNotesTest {
 protected:
  Late Welding() const { return Annotations()(L"WeldingSymbols"); }
  Late NewDefinition() const {
    return Welding()(L"CreateDefinition", Leader({Point(1, 1, 6), TopIntent()}), Plane());
  }
  // A definition in memory with two welds, whose tail notes are "first" and "second".
  Late TwoWelds() const {
    const Late definition = NewDefinition();
    EXPECT_OK(definition(L"AddSubWeld").Put(L"TailNote", L"second"));
    EXPECT_OK(definition(L"AddSubWeld").Put(L"TailNote", L"first"));
    return definition;
  }
  static std::wstring Tails(const Late& definition) {
    std::wstring tails;
    for (LONG index = 1; index <= definition(L"Count").Integer(); ++index) {
      tails += definition(L"Item", index)(L"TailNote").Text() + L";";
    }
    return tails;
  }
};

TEST_F(WeldingTest, AWeldingSymbolIsMadeWithItsWelds) {
  EXPECT_EQ(Welding()(L"Type").Integer(), 0x5030400);
  const Late definition = NewDefinition();
  EXPECT_EQ(definition(L"Type").Integer(), 0x5030300);
  EXPECT_EQ(definition(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  // Without welds there is nothing to make.
  EXPECT_HR(Welding()(L"Add", definition).Result(), E_INVALIDARG);

  const Late weld = definition(L"AddSubWeld");
  EXPECT_EQ(weld(L"Type").Integer(), 0x5030500);
  EXPECT_EQ(weld(L"Parent").Object(), nullptr);
  ASSERT_OK(weld.Put(L"AllAroundSymbol", true));
  ASSERT_OK(weld.Put(L"StaggerType", LONG{kStaggered}));
  ASSERT_OK(weld(L"WeldSymbolOne").Put(L"Angle", L"45"));
  ASSERT_OK(weld(L"WeldSymbolTwo").Put(L"Contour", LONG{kConvexWeldContour}));
  EXPECT_HR(weld(L"WeldSymbolOne")(L"Reserved1").Result(), E_NOTIMPL);
  // A position past the end appends.
  ASSERT_OK(definition(L"AddSubWeld", LONG{9}).Put(L"TailNote", L"last"));

  const Late symbol = Welding()(L"Add", definition);
  EXPECT_EQ(symbol(L"Type").Integer(), 0x5030200);
  EXPECT_EQ(Welding()(L"Count").Integer(), 1);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  const Late live = symbol(L"Definition");
  EXPECT_EQ(symbol(L"Definition").Object(), live.Object());
  ASSERT_EQ(live(L"Count").Integer(), 2);
  const Late first = live(L"Item", LONG{1});
  EXPECT_TRUE(first(L"AllAroundSymbol").Flag());
  EXPECT_EQ(first(L"StaggerType").Integer(), kStaggered);
  EXPECT_EQ(first(L"WeldSymbolOne")(L"Angle").Text(), L"45");
  EXPECT_EQ(first(L"WeldSymbolTwo")(L"Contour").Integer(), kConvexWeldContour);
  EXPECT_EQ(live(L"Item", LONG{2})(L"TailNote").Text(), L"last");
  EXPECT_EQ(first(L"Parent").Object(), symbol.Object());
  EXPECT_TRUE(IsSameObject(live(L"Intent")(L"Geometry").Object(), Top().Object()));

  // A made weld is edited at once, and undone.
  ASSERT_OK(live(L"Item", LONG{2}).Put(L"TailNote", L"changed"));
  EXPECT_EQ(live(L"Item", LONG{2})(L"TailNote").Text(), L"changed");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(live(L"Item", LONG{2})(L"TailNote").Text(), L"last");

  // Seen through an occurrence.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy = Late(part_.Wrap<IDispatch>(ModelObjectOf(symbol.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x503027F);
  EXPECT_EQ(proxy(L"Definition")(L"Count").Integer(), 2);
}

TEST_F(WeldingTest, WeldsInMemoryGoWhereThePositionSays) {
  const Late definition = TwoWelds();
  EXPECT_EQ(Tails(definition), L"first;second;");
  ASSERT_OK(definition(L"AddSubWeld", LONG{2}).Put(L"TailNote", L"middle"));
  EXPECT_EQ(Tails(definition), L"first;middle;second;");
  EXPECT_HR(definition(L"AddSubWeld", L"two").Result(), E_INVALIDARG);
  EXPECT_HR(definition(L"DeleteSubWeld", LONG{4}).Result(), E_INVALIDARG);
  ASSERT_OK(definition(L"DeleteSubWeld", LONG{2}).Result());
  EXPECT_EQ(Tails(definition), L"first;second;");
  const Late copy = definition(L"Copy");
  EXPECT_EQ(Tails(copy), L"first;second;");
  // A definition in memory may be left without welds.
  ASSERT_OK(copy(L"DeleteSubWeld", LONG{1}).Result());
  ASSERT_OK(copy(L"DeleteSubWeld", LONG{1}).Result());
  EXPECT_EQ(copy(L"Count").Integer(), 0);
  EXPECT_EQ(Tails(definition), L"first;second;");
  // There are no weld features.
  EXPECT_HR(definition(L"AddSubWeldFromFeature", block_).Result(), E_INVALIDARG);
  EXPECT_HR(definition(L"AddSubWeldFromFeature", Point(0, 0, 0)).Result(), E_FAIL);
}

// The welds of a made symbol are added and deleted one edit at a time, or replaced at once.
TEST_F(WeldingTest, AMadeSymbolsWeldsAreEditedAndReplaced) {
  const Late symbol = Welding()(L"Add", TwoWelds());
  const Late live = symbol(L"Definition");
  const Late kept = live(L"Item", LONG{1});
  ASSERT_OK(live(L"AddSubWeld").Put(L"TailNote", L"new"));
  EXPECT_EQ(Tails(live), L"new;first;second;");
  // A weld object from before no longer finds its place.
  EXPECT_HR(kept(L"TailNote").Result(), E_FAIL);
  EXPECT_HR(live(L"AddSubWeldFromFeature", block_).Result(), E_INVALIDARG);

  ASSERT_OK(live(L"DeleteSubWeld", LONG{1}).Result());
  ASSERT_OK(live(L"DeleteSubWeld", LONG{1}).Result());
  EXPECT_EQ(Tails(live), L"second;");
  // The last weld stays.
  EXPECT_HR(live(L"DeleteSubWeld", LONG{1}).Result(), E_FAIL);
  // A made symbol keeps where it stands, and says so, even of the intent that it reads.
  const Late anchored = live.Assign(L"Intent", live(L"Intent"));
  EXPECT_HR(anchored.Result(), E_FAIL);
  EXPECT_EQ(anchored.Description(),
            L"ModelWeldingSymbolDefinitions.Intent failed: a symbol of its "
            L"kind is not anchored anew once it is made");

  const Late other = NewDefinition();
  ASSERT_OK(other(L"AddSubWeld").Put(L"TailNote", L"a"));
  ASSERT_OK(other(L"AddSubWeld", LONG{2}).Put(L"TailNote", L"b"));
  ASSERT_OK(symbol(L"ApplySubWelds", other).Result());
  EXPECT_EQ(Tails(symbol(L"Definition")), L"a;b;");
  // Again: as many deletions as welds now.
  ASSERT_OK(symbol(L"ApplySubWelds", other).Result());
  EXPECT_EQ(Tails(symbol(L"Definition")), L"a;b;");
  EXPECT_HR(symbol(L"ApplySubWelds", live).Result(), E_INVALIDARG);
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Tails(symbol(L"Definition")), L"second;");

  const Late copy = symbol(L"Definition")(L"Copy");
  EXPECT_EQ(Tails(copy), L"second;");
  EXPECT_EQ(copy(L"Item", LONG{1})(L"Parent").Object(), nullptr);
  EXPECT_EQ(copy(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
}

// A made symbol's definition may hold fewer or more welds than the symbol has, as after an undo:
// a position past the symbol's last weld appends, and the weld is handed back.
TEST_F(WeldingTest, AWeldAddedPastTheEndOfAMadeSymbolIsAppended) {
  const Late symbol = Welding()(L"Add", TwoWelds());
  const Late live = symbol(L"Definition");
  ASSERT_OK(live(L"AddSubWeld", LONG{255}).Result());
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(live(L"AddSubWeld", LONG{255}).Put(L"TailNote", L"last"));
  EXPECT_EQ(Tails(live), L"first;second;last;");
}

// After an undo the list may hold fewer welds than the symbol: an index is read against the
// symbol's welds, so its last weld can be deleted and no other goes.
TEST_F(WeldingTest, TheLastWeldOfAMadeSymbolIsDeletedThoughItsListLags) {
  const Late symbol = Welding()(L"Add", TwoWelds());
  const Late live = symbol(L"Definition");
  ASSERT_OK(live(L"AddSubWeld", LONG{255}).Put(L"TailNote", L"last"));
  ASSERT_OK(live(L"DeleteSubWeld", LONG{1}).Result());
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_EQ(live(L"Count").Integer(), 2);
  EXPECT_HR(live(L"DeleteSubWeld", LONG{4}).Result(), E_INVALIDARG);
  ASSERT_OK(live(L"DeleteSubWeld", LONG{3}).Result());
  EXPECT_EQ(Tails(live), L"first;second;");
}

}  // namespace
