/*
 * Adds one profile note to a part, places the part at the origin of an assembly, and returns both
 * documents with three objects: a note definition and a frame definition, neither of them added,
 * and the added note's proxy in that occurrence.
 */
#include "annotations/gdt/general_profile_notes_scene.h"

#include "support/late.h"

Scene GeneralProfileNotesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  EXPECT_OK(document(L"AddBlock", 4.0, 4.0, 4.0).Result());
  const Late notes = document(L"ModelAnnotations")(L"GeneralProfileNotes");
  const Late note = notes(L"Add", notes(L"CreateDefinition", L"\\q ALL OVER"));
  EXPECT_OK(note.Result());
  const Late spare = notes(L"CreateDefinition", L"", LONG{96004});
  const Late frame = notes(L"CreateFeatureControlFrameDefinition");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence);
  return {{part, assembly}, {spare.Object().p, frame.Object().p, proxy.p}};
}
