/*
 * The extrusion takes its distance from the user parameter Height, so writing that parameter's
 * expression is enough to break the block, and one undo is enough to mend it.
 */
#include "annotations/annotation_test.h"
#include "annotations/gdt/linear_dimensions_scene.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"

namespace {

// A dimension measures what its block has now: nothing while the block cannot be made.
TEST_F(AnnotationTest, ADimensionOfASickBlockFailsUntilTheBlockIsWell) {
  const Late height =
      Document()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"4 cm", L"mm");
  const Late sketch =
      Document()(L"Sketches")(L"Add", Document()(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 10.0, 0.0),
                         Late(host_)(L"Point2d", 12.0, 2.0));
  const Late extrusion = Document()(L"PartFeatures")(L"ExtrudeFeatures")(
      L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"Height",
      LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  ASSERT_OK(extrusion.Result());
  RDxBody* block = NodeOf<RDxFeature>(extrusion.Object())->GetStartedBody();
  ASSERT_NE(AddHeightDimension(part_, *block), nullptr);
  const Late dimension = Annotations()(L"ModelDimensions")(L"LinearModelDimensions")(L"Item", 1);
  // The value comes in millimetres: 4 cm reads as 40.
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);

  // The write itself succeeds although a distance of 0 cm leaves nothing to extrude; the failure
  // shows afterwards, in the extrusion's health and in the dimension's value.
  ASSERT_OK(height.Put(L"Expression", L"0 cm"));
  EXPECT_EQ(extrusion(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_TRUE(FAILED(dimension(L"ModelValue").Result()));
  ASSERT_OK(Document()(L"Undo").Result());
  // The same dimension object is asked again, so it must recover by itself once the block is back.
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
}

}  // namespace
