/*
 * Builds a part with a 4 x 3 x 2 block and one three-point angle on its bottom face, then places
 * that part in an assembly. Intents, plane and text point go into a definition, and the angular
 * collection makes the angle from it. The scene handed back holds both documents with the angle,
 * its proxy through the occurrence and the definition.
 */
#include "annotations/gdt/angular_dimensions_scene.h"

#include "annomodel/annotations.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/test_document.h"
#include "support/transients.h"

Scene AngularDimensionsScene() {
  const TestDocument part = NewPart();
  RDxBody* solid = AddBlock(part, 4, 3, 2);
  const Late document = Late(part.Script());
  const auto intent = [&](const ZmGePoint3d& at) {
    return document(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part, VertexOf(solid, at))));
  };
  const Late angles = document(L"ModelAnnotations")(L"ModelDimensions")(L"AngularModelDimensions");
  EXPECT_OK(angles.Result());
  const Late plane = document(L"ModelAnnotations")(
      L"CreateAnnotationPlaneDefinition",
      Late(ObjectOf<IDispatch>(part, FaceOf(solid, {0, 0, 0}, {0, 0, 1}))));
  // The first intent is the corner measured at, so the angle is atan2(3, 4), about 36.87 degrees.
  const Late definition =
      angles(L"CreateDefinition", intent({0, 0, 0}), intent({4, 0, 0}), intent({4, 3, 0}), plane,
             Late(Transient<Point>(ZmGePoint3d(1, 0.5, 0))));
  const Late angle = angles(L"Add", definition);
  EXPECT_OK(angle.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy =
      part.Wrap<IDispatch>(NodeOf<DUx3DAnnotation>(angle.Object()), occurrence);
  return {{part, assembly}, {angles.Object().p, proxy.p, definition.Object().p}};
}
