#include "annotations/gdt/round_dimensions_scene.h"

#include "annomodel/dimension_print.h"
#include "annosvc/dimension_service.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "modelquery/primitives.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/test_document.h"
#include "support/transients.h"

namespace {

// A cylinder of radius 0.5 standing on the origin, its wall's dimension of the kind as the host
// makes one, and the collection of the kind with a definition from it.
Scene RoundDimensionsScene(KxDimensionRecord::Kind kind, const wchar_t* collection) {
  const TestDocument part = NewPart();
  RDxBody* cylinder = AddSolid(part, MIxMakeCylinder(kXY, 0.5, 2));
  MIxFACE wall;
  MIxFACE base;
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    if (face.RoundSurface()) {
      wall = face;
    } else if (face.Plane() && face.Plane()->contains({0, 0, 0})) {
      base = face;
    }
  }
  KxDimensionRecord record;
  record.kind = kind;
  record.string.formattedText = kDimensionValueTag;
  record.plane = kXY;
  record.leaderStart = ZmGePoint3d(1, 1, 0);
  record.anchors.emplace_back().entity = wall;
  DUx3DDimension* dimension = nullptr;
  EXPECT_OK(KxGetInterface<IKxDimensionService>(&part.Database())
                ->AddDimension(part.Root(), record, dimension));

  const Late document = Late(part.Script());
  const Late dimensions = document(L"ModelAnnotations")(L"ModelDimensions");
  const Late round = dimensions(collection);
  EXPECT_OK(round.Result());
  const Late plane = document(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition",
                                                   Late(ObjectOf<IDispatch>(part, base)));
  const Late definition = round(
      L"CreateDefinition", document(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part, wall))),
      plane, Late(Transient<Point>(ZmGePoint3d(1, 1, 2))));
  EXPECT_OK(definition.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(dimension, occurrence);
  return {{part, assembly}, {round.Object().p, proxy.p, definition.Object().p}};
}

}  // namespace

Scene DiameterDimensionsScene() {
  return RoundDimensionsScene(KxDimensionRecord::Kind::kDiameter, L"DiameterModelDimensions");
}

Scene RadiusDimensionsScene() {
  return RoundDimensionsScene(KxDimensionRecord::Kind::kRadius, L"RadiusModelDimensions");
}
