/*
 * Builds a part and an assembly through late-bound calls and returns them with six objects taken
 * from them. The block's top face carries both the annotation plane and the intent that ends the
 * leader, and the definition made from these is added as a note. The part has to be placed in the
 * assembly before the note can be wrapped through the occurrence.
 */
#include "annotations/leader_notes_scene.h"

#include "annomodel/text_styles.h"
#include "app/sketch_builder.h"
#include "dsgmodel/sketch/text_box.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/transients.h"

Scene LeaderNotesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late block = document(L"AddBlock", 4.0, 4.0, 4.0);
  EXPECT_OK(block.Result());
  const Late annotations = document(L"ModelAnnotations");
  // Items count from 1, so 2 is the top face, at z = 4.
  const Late top = block(L"Faces")(L"Item", LONG{2});
  const Late plane = annotations(L"CreateAnnotationPlaneDefinition", top);
  const Late host = Late(RunningHost());
  const Late points = host(L"NewCollection");
  EXPECT_OK(points(L"Add", host(L"Point", 0.0, 0.0, 6.0)).Result());
  // The intent's anchor (1, 1, 4) lies off this last point, so the leader gets a third node there
  // and bends here.
  EXPECT_OK(points(L"Add", host(L"Point", 1.0, 0.0, 6.0)).Result());
  EXPECT_OK(points(L"Add", document(L"CreateGeometryIntent", top, host(L"Point", 1.0, 1.0, 4.0)))
                .Result());
  const Late notes = annotations(L"LeaderNotes");
  const Late definition = notes(L"CreateDefinition", points, L"Lid", plane);
  const Late note = notes(L"Add", definition);
  EXPECT_OK(note.Result());
  const Late leader = definition(L"Leader");

  // A sketch text in one of the part's text styles.
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part));
  const auto at = [](double x, double y) { return Transient<Point2d>(ZmGePoint2d(x, y)); };
  const Late text = Late(sketch)(L"TextBoxes")(L"AddByRectangle", at(0, 0), at(4, 1), L"A");
  auto* style = part.Create<DUxTextStyle>();
  // The style is set on the model's node, inside an edit, rather than through the late-bound text
  // box.
  part.Edit([&] { NodeOf<RDxTextBox>(text.Object())->SetStyle(style); });

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence);
  return {{part, assembly},
          {definition.Object().p, leader.Object().p, leader(L"RootNode").Object().p,
           leader(L"AllNodes").Object().p, proxy.p, text(L"Style").Object().p}};
}
