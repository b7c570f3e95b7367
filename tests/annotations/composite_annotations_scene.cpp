/*
 * Builds the composite in the part first and places the part in an assembly afterwards, because
 * the proxy is made from the composite's node and the occurrence together. The definition for the
 * third note is never given to Add, so it stays out of the document.
 */
#include "annotations/composite_annotations_scene.h"

#include "idl/annotations/codes.h"
#include "support/late.h"

Scene CompositeAnnotationsScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late notes = document(L"ModelAnnotations")(L"GeneralNotes");
  const auto add = [&](const wchar_t* text) {
    return notes(L"Add", notes(L"CreateDefinition", text, true));
  };
  const Late first = add(L"First");
  const Late second = add(L"Second");
  const Late third = add(L"Third");
  const Late composites = document(L"ModelAnnotations")(L"CompositeAnnotations");
  const Late definition = composites(L"CreateDefinition", first);
  // EXPECT and not ASSERT, since the fatal checks of GoogleTest return without a value and this
  // function returns a Scene.
  EXPECT_OK(definition(L"AddAnnotation", second).Result());
  const Late composite = composites(L"Add", definition, L"group");
  EXPECT_OK(composite.Result());
  const Late spare = composites(L"CreateDefinition", third);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy =
      part.Wrap<IDispatch>(ModelObjectOf(composite.Object()), occurrence);
  return {{part, assembly}, {spare.Object().p, composite(L"Definition").Object().p, proxy.p}};
}
