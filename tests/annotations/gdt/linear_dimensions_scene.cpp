/*
 * Adds a height dimension to a solid through the dimension service and builds a scene around one
 * on a 2 by 3 by 4 block. The service is given the two faces as anchors, while the scene hands the
 * same faces as intents to a definition created through the client API. Faces are found by their
 * plane, so the block's height and the heights 0 and 4 must change together.
 */
#include "annotations/gdt/linear_dimensions_scene.h"

#include <cmath>

#include "annomodel/dimension_print.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// The face whose plane has the normal and the height along it.
MIxFACE PlanarFace(RDxBody& solid, const ZmGeVector3d& normal, double height) {
  for (const MIxFACE& face : PartsOf<MIxFACE>(&solid)) {
    const ZmGePlane* plane = face.Plane();
    // Parallel also accepts the opposite direction, so a bottom face that points down still
    // matches (0, 0, 1). The dot product is a height only for a unit normal: a point (x, y, 4)
    // gives 4.
    if (plane && plane->normal().isParallelTo(normal) &&
        std::abs((plane->pointOnPlane() - ZmGePoint3d(0, 0, 0)).dot(normal) - height) < 1e-9) {
      return face;
    }
  }
  return {};
}

}  // namespace

DUx3DDimension* AddHeightDimension(const TestDocument& part, RDxBody& solid) {
  KxDimensionRecord record;
  record.string.formattedText = kDimensionValueTag;
  record.plane = ZmGePlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  for (const double height : {0.0, 4.0}) {
    KxAnchorRecord anchor;
    anchor.entity = PlanarFace(solid, {0, 0, 1}, height);
    record.anchors.push_back(anchor);
  }
  // Stays null if the service fails without setting it, so callers check the result.
  DUx3DDimension* dimension = nullptr;
  EXPECT_OK(KxGetInterface<IKxDimensionService>(&part.Database())
                ->AddDimension(part.Root(), record, dimension));
  return dimension;
}

Scene LinearDimensionsScene() {
  const TestDocument part = NewPart();
  RDxBody* solid = AddBlock(part, 2, 3, 4);
  DUx3DDimension* dimension = AddHeightDimension(part, *solid);
  const Late dimensions = Late(part.Script())(L"ModelAnnotations")(L"ModelDimensions");
  const Late linear = dimensions(L"LinearModelDimensions");
  EXPECT_OK(linear.Result());
  const Late document = Late(part.Script());
  const auto intent = [&](const MIxENTITY& entity) {
    return document(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part, entity)));
  };
  const MIxFACE bottom = PlanarFace(*solid, {0, 0, 1}, 0);
  const MIxFACE top = PlanarFace(*solid, {0, 0, 1}, 4);
  const Late plane = document(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition",
                                                   Late(ObjectOf<IDispatch>(part, top)));
  const Late definition =
      linear(L"CreateDefinition", intent(bottom), intent(top), plane,
             Late(Transient<Point>(ZmGePoint3d(1, 1, 4))), LONG{kAlignedLinearDimension});
  // The definition is never passed to Add, so it reaches the scene without a dimension made from
  // it.
  EXPECT_OK(definition(L"Tolerance")(L"SetToSymmetric", 0.01).Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(dimension, occurrence);
  return {{part, assembly},
          {dimensions.Object().p, linear.Object().p, proxy.p, definition.Object().p}};
}
