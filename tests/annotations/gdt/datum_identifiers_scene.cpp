/*
 * Makes a part with a block, adds a datum identifier to the block's first face by late-bound
 * calls, then places the part in an assembly. It returns both documents with pointers to the
 * collection, the identifier, its live definition, the in-memory definition and the identifier's
 * proxy.
 */
#include "annotations/gdt/datum_identifiers_scene.h"

#include "support/late.h"
#include "support/results.h"

Scene DatumIdentifiersScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late host = Late(RunningHost());
  const Late block = document(L"AddBlock", 4.0, 4.0, 4.0);
  const Late annotations = document(L"ModelAnnotations");
  const Late bottom = block(L"Faces")(L"Item", LONG{1});
  const Late identifiers = annotations(L"DatumIdentifiers");
  const Late definition = identifiers(
      L"CreateDefinition", document(L"CreateGeometryIntent", bottom, host(L"Point", 2.0, 2.0, 0.0)),
      annotations(L"CreateAnnotationPlaneDefinition", bottom), host(L"Point", 2.0, -1.0, 0.0));
  // Add leaves the in-memory definition a separate object, so it can be listed beside the
  // identifier's own.
  const Late identifier = identifiers(L"Add", definition);
  EXPECT_OK(identifier.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy =
      part.Wrap<IDispatch>(ModelObjectOf(identifier.Object()), occurrence);
  return {{part, assembly},
          {identifiers.Object().p, identifier.Object().p, identifier(L"Definition").Object().p,
           definition.Object().p, proxy.p}};
}
