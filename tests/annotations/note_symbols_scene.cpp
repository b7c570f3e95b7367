/*
 * Fills a new part through late-bound calls: the symbol goes into a definition first, and the note
 * is then made from that definition.
 */
#include "annotations/note_symbols_scene.h"

#include "support/late.h"

Scene NoteSymbolsScene() {
  const TestDocument part = NewPart();
  const Late notes = Late(part.Script())(L"ModelAnnotations")(L"GeneralNotes");
  const Late definition = notes(L"CreateDefinition", L"Finish all over", true, LONG{96003});
  const Late symbol = notes(L"CreateSurfaceTextureSymbolDefinition");
  EXPECT_OK(symbol.Put(L"Value0", L"3.2"));
  const Late entry = definition(L"Symbols")(L"Add", symbol);
  EXPECT_OK(entry.Result());
  const Late note = notes(L"Add", definition);
  EXPECT_OK(note.Result());
  const Late symbols = note(L"Definition")(L"Symbols");
  const Late spare = notes(L"CreateDefinition", L"Spare", true);
  EXPECT_OK(spare(L"Symbols")(L"Add", notes(L"CreateSurfaceTextureSymbolDefinition")).Result());
  // The list and its first item are read from the made note, while the entry belongs to the
  // definition in memory, so the scene holds objects of both kinds.
  return {{part},
          {symbols.Object().p, symbols(L"Item", LONG{1}).Object().p, spare.Object().p,
           entry.Object().p}};
}
