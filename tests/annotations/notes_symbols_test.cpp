/*
 * Tests the surface-texture symbols that a general note holds in its text, through the Symbols
 * list of the note's definition. A symbol is described by GeneralNotes, added to that list, and
 * becomes part of the document when Add makes a note of the definition. The same list is then
 * reached through the made note's Definition, where edits act on the document and can be undone.
 * The tests tell symbols apart by their Value0 and compare objects to see which ones are shared.
 */
#include "annomodel/annotations.h"
#include "annotations/annotation_test.h"

namespace {

class NoteSymbolsTest : public AnnotationTest {
 protected:
  // A surface-texture symbol for a note's text, with its first value.
  Late Symbol(const wchar_t* value) const {
    // Value0 serves as the symbol's name in these tests, which is why it is the one value that
    // differs between symbols.
    const Late symbol = GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition");
    EXPECT_OK(symbol.Put(L"SymbolType", LONG{0x12C02}));
    EXPECT_OK(symbol.Put(L"Value0", value));
    return symbol;
  }

  // Joins the Value0 of the symbols in list order, each followed by a semicolon, so one comparison
  // checks both content and order. An empty list gives an empty string. Count is read again on
  // each round, and indices start at 1.
  static std::wstring Values(const Late& symbols) {
    std::wstring values;
    for (LONG index = 1; index <= symbols(L"Count").Integer(); ++index) {
      values += symbols(L"Item", index)(L"Definition")(L"Value0").Text() + L";";
    }
    return values;
  }
};

// A client's road: a screen note that holds a surface-texture symbol in its text.
TEST_F(NoteSymbolsTest, AScreenNoteHoldsASymbol) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"Finish all over", true, 96003);
  const Late symbol = GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition");
  ASSERT_OK(symbol.Put(L"SymbolType", LONG{0x12C02}));
  ASSERT_OK(symbol.Put(L"Value0", L"3.2"));
  ASSERT_OK(symbol.Put(L"DirectionOfLay", LONG{16}));
  const Late symbols = definition(L"Symbols");
  EXPECT_EQ(symbols(L"Type").Integer(), 0x502B500);
  const Late entry = symbols(L"Add", symbol);
  EXPECT_EQ(entry(L"Type").Integer(), 0x502B400);
  // The entry holds the very object that was added and not a copy, and its parent is the note's
  // definition rather than the list.
  EXPECT_EQ(entry(L"Definition").Object(), symbol.Object());
  EXPECT_EQ(entry(L"Parent").Object(), definition.Object());
  EXPECT_EQ(symbols(L"Count").Integer(), 1);

  const Late note = GeneralNotes()(L"Add", definition);
  EXPECT_EQ(note(L"Type").Integer(), 0x502B100);
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 1);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  // A symbol inside a note's text is no annotation of its own: the note alone is counted. A screen
  // note also makes no annotation plane.
  EXPECT_EQ(Annotations()(L"SurfaceTextureSymbols")(L"Count").Integer(), 0);
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 0);
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 1);
  // Item of the note's own Symbols has another type than the entry in the definition's list, so
  // the two lists are not interchangeable.
  EXPECT_EQ(note(L"Symbols")(L"Item", LONG{1})(L"Type").Integer(), 0x5022B00);

  const Late live = note(L"Definition");
  EXPECT_EQ(live(L"ScreenPosition").Integer(), 96003);
  ASSERT_OK(live.Put(L"ScreenPosition", LONG{96005}));
  // The put of 96005 succeeds but reads back as 96002, so a caller must not expect to find the
  // code it wrote. The copy below carries 96002 as well.
  EXPECT_EQ(live(L"ScreenPosition").Integer(), 96002);
  const Late held = live(L"Symbols")(L"Item", LONG{1});
  // Asking twice for an item gives the same object, so clients may hold an entry and compare it.
  EXPECT_EQ(live(L"Symbols")(L"Item", LONG{1}).Object(), held.Object());
  EXPECT_EQ(held(L"Definition")(L"Value0").Text(), L"3.2");
  EXPECT_EQ(held(L"Definition")(L"DirectionOfLay").Integer(), 16);
  EXPECT_EQ(held(L"Parent").Object(), live.Object());

  const Late copy = live(L"Copy");
  EXPECT_TRUE(copy(L"IsScreenNote").Flag());
  EXPECT_EQ(copy(L"ScreenPosition").Integer(), 96002);
  EXPECT_EQ(copy(L"Symbols")(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"Text")(L"FormattedText").Text(), L"Finish all over");
}

// Where a new symbol goes among those in memory, and what leaves with Delete.
TEST_F(NoteSymbolsTest, SymbolsInMemoryGoWhereTheIndexSays) {
  const Late symbols = GeneralNotes()(L"CreateDefinition", L"n", true)(L"Symbols");
  ASSERT_OK(symbols(L"Add", Symbol(L"a")).Result());
  ASSERT_OK(symbols(L"Add", Symbol(L"b")).Result());
  // An index with false places the symbol after that entry; without the flag it goes before. From
  // a;b; this gives a;c;b; then d after 3 gives a;c;b;d; and e before 1 gives e;a;c;b;d;.
  ASSERT_OK(symbols(L"Add", Symbol(L"c"), LONG{1}, false).Result());
  ASSERT_OK(symbols(L"Add", Symbol(L"d"), LONG{3}, false).Result());
  ASSERT_OK(symbols(L"Add", Symbol(L"e"), LONG{1}).Result());
  EXPECT_EQ(Values(symbols), L"e;a;c;b;d;");
  // The list holds five symbols, so index 6 is out of range even for an insertion.
  EXPECT_HR(symbols(L"Add", Symbol(L"f"), LONG{6}).Result(), E_INVALIDARG);
  // A note's definition is an object too, but not one that describes a symbol, and the list
  // refuses it.
  EXPECT_HR(symbols(L"Add", GeneralNotes()(L"CreateDefinition", L"n", true)).Result(),
            E_INVALIDARG);
  EXPECT_HR(symbols(L"Item", LONG{0}).Result(), E_INVALIDARG);

  const Late gone = symbols(L"Item", LONG{2});
  ASSERT_OK(gone(L"Delete").Result());
  EXPECT_EQ(Values(symbols), L"e;c;b;d;");
  // The deleted entry stays alive as an object while the client holds it, but it no longer answers
  // for a symbol, and a second Delete fails too.
  EXPECT_HR(gone(L"Definition").Result(), E_FAIL);
  EXPECT_HR(gone(L"Delete").Result(), E_FAIL);
  // The list itself is no symbol definition, so the put fails and the entry keeps its symbol. A
  // real definition then replaces e by z in the same place.
  EXPECT_HR(symbols(L"Item", LONG{1}).Put(L"Definition", symbols), E_FAIL);
  ASSERT_OK(symbols(L"Item", LONG{1}).Put(L"Definition", Symbol(L"z")));
  EXPECT_EQ(Values(symbols), L"z;c;b;d;");
}

// Symbols of a made note are added, taken out and undone one at a time.
TEST_F(NoteSymbolsTest, SymbolsOfAMadeNoteAreEditedOneAtATime) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"n", true);
  ASSERT_OK(definition(L"Symbols")(L"Add", Symbol(L"a")).Result());
  const Late note = GeneralNotes()(L"Add", definition);
  const Late symbols = note(L"Definition")(L"Symbols");
  // Taken before the insertion below, to show that an entry follows its symbol from place 1 to
  // place 2 and not the index.
  const Late first = symbols(L"Item", LONG{1});
  const Late added = symbols(L"Add", Symbol(L"b"), LONG{1});
  ASSERT_OK(added.Result());
  EXPECT_EQ(added(L"Definition")(L"Value0").Text(), L"b");
  EXPECT_EQ(Values(symbols), L"b;a;");
  // The symbol that was there keeps its entry.
  EXPECT_EQ(symbols(L"Item", LONG{2}).Object(), first.Object());
  ASSERT_OK(symbols(L"Add", Symbol(L"c"), LONG{2}, false).Result());
  EXPECT_EQ(Values(symbols), L"b;a;c;");

  ASSERT_OK(first(L"Delete").Result());
  EXPECT_EQ(Values(symbols), L"b;c;");
  // After Delete the entry is dead, yet one Undo brings back its symbol alone and in its old place
  // between b and c. The list object fetched earlier shows this without being fetched again.
  EXPECT_HR(first(L"Definition").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Values(symbols), L"b;a;c;");
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 3);
  EXPECT_EQ(note(L"Definition")(L"Copy")(L"Symbols")(L"Count").Integer(), 3);
}

// Two copies of a definition in memory share its symbols' definitions.
TEST_F(NoteSymbolsTest, CopiesInMemoryShareTheirSymbols) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"n", true);
  const Late symbol = Symbol(L"a");
  ASSERT_OK(definition(L"Symbols")(L"Add", symbol).Result());
  // Each Copy is a new definition with its own list, but the entries lead to the one symbol
  // object, so a change to it shows in both.
  const Late first = definition(L"Copy")(L"Symbols")(L"Item", LONG{1})(L"Definition");
  const Late second = definition(L"Copy")(L"Symbols")(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(first.Object(), symbol.Object());
  EXPECT_EQ(second.Object(), symbol.Object());
}

}  // namespace
