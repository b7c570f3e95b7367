/*
 * Builds a part with two notes, places it in an assembly, and returns both documents with six
 * objects that stand in different relations to a document. Some are only described in memory, some
 * are seen through the occurrence, and one is the symbol list of a made note. The order matters:
 * the parameter comes before the note whose text names it, and both notes are made before the
 * occurrence wraps them.
 */
#include "annotations/general_notes_scene.h"

#include "idl/annotations/codes.h"
#include "support/late.h"

Scene GeneralNotesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late block = document(L"AddBlock", 4.0, 4.0, 4.0);
  EXPECT_OK(block.Result());
  EXPECT_OK(document(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"5 mm", L"mm")
                .Result());
  const Late notes = document(L"ModelAnnotations")(L"GeneralNotes");
  const Late definition = notes(L"CreateDefinition", L"Depth <Value Name=\"Depth\"/>", true,
                                LONG{kUpperRightScreenPosition});
  EXPECT_OK(definition.Put(L"Boxed", true));
  const Late note = notes(L"Add", definition);
  EXPECT_OK(note.Result());
  const Late spare = notes(L"CreateDefinition", L"Spare", true);
  const Late plane = document(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition",
                                                   block(L"Faces")(L"Item", LONG{2}));
  // The definition is itself one of the returned objects. The note made from it serves to reach
  // its plane through the occurrence.
  const Late onTop = notes(L"CreateDefinition", L"On top", false, LONG{96001}, plane);
  const Late modelNote = notes(L"Add", onTop);
  EXPECT_OK(modelNote.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence);
  // A plane is seen through an occurrence as a note on it is.
  const CComPtr<IDispatch> noteProxy =
      part.Wrap<IDispatch>(ModelObjectOf(modelNote.Object()), occurrence);
  const Late planeProxy = Late(noteProxy)(L"Definition")(L"AnnotationPlane");
  return {{part, assembly},
          {spare.Object().p, onTop.Object().p, plane.Object().p, proxy.p, planeProxy.Object().p,
           note(L"Symbols").Object().p}};
}
