/*
 * Builds the scene and checks that its three objects report the expected type codes, in the order
 * in which the scene lists them.
 */
#include "features/sheetmetal/sheet_extents_scene.h"
#include "idl/features/extents.h"
#include "idl/features/sheetmetal/height_extents.h"
#include "support/host_test.h"

namespace {

TEST(SheetExtentsSceneTest, HoldsTheExtentOfEachKind) {
  const Scene scene = SheetExtentsScene();
  // Asserted, not just expected, since the checks after it index up to 2.
  ASSERT_EQ(scene.objects.size(), 3u);
  EXPECT_EQ(Late(scene.objects[0])(L"Type").Integer(), kToHeightExtentObject);
  EXPECT_EQ(Late(scene.objects[1])(L"Type").Integer(), kLegacyDistanceHeightExtentObject);
  EXPECT_EQ(Late(scene.objects[2])(L"Type").Integer(), kCutAcrossBendsExtentObject);
}

}  // namespace
