/*
 * Builds the symbol through the annotation service from a filled record, then reaches it again
 * through the scripting objects to copy its definition. The same symbol is finally wrapped through
 * an occurrence in an assembly, and both documents are returned with the three resulting objects.
 */
#include "annotations/symbols_surface_texture_scene.h"

#include "annosvc/annotation_service.h"
#include "support/late.h"
#include "support/solids.h"

Scene SurfaceTextureScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  RDxBody* block = AddBlock(part, 4, 4, 4);
  const MIxFACE top = PartsOf<MIxFACE>(block)[1];
  IKxAnnotationService& service = part.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService);
  KxSurfaceTextureRecord record;
  record.plane = ZmGePlane(ZmGePoint3d(0, 0, 4), ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0));
  record.position = ZmGePoint3d(1, 1, 5);
  record.state.values[0] = L"3.2";
  record.state.style = service.GetDefaultSurfaceTextureStyle();
  // The anchor is needed for the copy below: copying the definition of a symbol without one fails,
  // since there is no intent to copy.
  KxAnchorRecord anchor;
  anchor.point = ZmGePoint3d(2, 2, 4);
  anchor.entity = top;
  record.anchor = anchor;
  record.faces = std::vector<KxAssociatedGeometry>{{.entity = top}};
  DUx3daSurfTxtConstraint* symbol = nullptr;
  EXPECT_OK(service.AddSurfaceTextureSymbol(part.Root(), record, symbol));
  const Late annotations = document(L"ModelAnnotations");
  const Late made = annotations(L"SurfaceTextureSymbols")(L"Item", LONG{1});
  EXPECT_OK(made.Result());
  const Late copy = made(L"Definition")(L"Copy");
  EXPECT_OK(copy.Result());
  const Late inNote = annotations(L"GeneralNotes")(L"CreateSurfaceTextureSymbolDefinition");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  // Uses the symbol pointer that the service filled in, so the proxy and the copy stem from one
  // symbol.
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(symbol, occurrence);
  return {{part, assembly}, {copy.Object().p, inNote.Object().p, proxy.p}};
}
