/*
 * Builds a block part with a two-weld symbol and returns its documents with the in-memory
 * definition, welds of both the definition and the made symbol, and the proxy. The welds go in
 * before Add, which refuses a definition without any.
 */
#include "annotations/welding_scene.h"

#include "support/late.h"

Scene WeldingScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late block = document(L"AddBlock", 4.0, 4.0, 4.0);
  EXPECT_OK(block.Result());
  const Late annotations = document(L"ModelAnnotations");
  const Late top = block(L"Faces")(L"Item", LONG{2});
  const Late host = Late(RunningHost());
  const Late points = host(L"NewCollection");
  // The leader starts 2 above the block, whose top is at z = 4, and ends in an intent on that
  // face.
  EXPECT_OK(points(L"Add", host(L"Point", 0.0, 0.0, 6.0)).Result());
  EXPECT_OK(points(L"Add", document(L"CreateGeometryIntent", top, host(L"Point", 1.0, 1.0, 4.0)))
                .Result());
  const Late welding = annotations(L"WeldingSymbols");
  const Late plane = annotations(L"CreateAnnotationPlaneDefinition", top);
  const Late definition = welding(L"CreateDefinition", points, plane);
  const Late weld = definition(L"AddSubWeld");
  EXPECT_OK(weld.Put(L"TailNote", L"Seal"));
  // Position 2 is past the single weld, so this one is appended and "Seal" stays item 1.
  EXPECT_OK(definition(L"AddSubWeld", LONG{2}).Result());
  const Late symbol = welding(L"Add", definition);
  EXPECT_OK(symbol.Result());
  const Late live = symbol(L"Definition");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(ModelObjectOf(symbol.Object()), occurrence);
  return {{part, assembly},
          {definition.Object().p, weld.Object().p, weld(L"WeldSymbolOne").Object().p,
           live(L"Item", LONG{1}).Object().p, live(L"Item", LONG{1})(L"WeldSymbolTwo").Object().p,
           proxy.p}};
}
