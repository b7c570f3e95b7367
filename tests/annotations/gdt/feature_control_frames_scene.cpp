#include "annotations/gdt/feature_control_frames_scene.h"

#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "support/results.h"
#include "support/transients.h"

Late FrameDefinitionOnTop(const TestDocument& part, RDxBody& solid) {
  const Late document(part.Script());
  const MIxFACE top = FaceOf(&solid, {0, 0, 2}, {0, 0, 1});
  const Late face(ObjectOf<IDispatch>(part, top));
  const Late plane = document(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition", face);
  const Late definition = document(L"ModelAnnotations")(L"FeatureControlFrames")(
      L"CreateDefinition", document(L"CreateGeometryIntent", face), plane,
      Late(Transient<Point>(ZmGePoint3d(3, 1, 2))));
  EXPECT_OK(definition(L"Rows")(L"Add", LONG{16}, 0.1, LONG{kNoGdtSymbol},
                                LONG{kMaximumMaterialGdtSymbol}, NotPassed())
                .Result());
  return definition;
}

Scene FeatureControlFramesScene() {
  const TestDocument part = NewPart();
  RDxBody* solid = AddBlock(part, 4, 3, 2);
  const Late frames = Late(part.Script())(L"ModelAnnotations")(L"FeatureControlFrames");
  const Late definition = FrameDefinitionOnTop(part, *solid);
  EXPECT_OK(definition(L"Rows")(L"Add", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol},
                                NotPassed())
                .Result());
  const Late frame = frames(L"Add", definition);
  const Late live = frame(L"Definition");
  const Late rows = live(L"Rows");
  const Late row = rows(L"Item", LONG{1});
  EXPECT_OK(row.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = ProxyOf<IDispatch>(frame.Object(), occurrence);
  return {{part, assembly},
          {frames.Object().p, frame.Object().p, live.Object().p, rows.Object().p, row.Object().p,
           definition.Object().p, definition(L"Rows").Object().p, proxy.p}};
}
