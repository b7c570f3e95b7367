#include <numbers>

#include "annotations/annotation_test.h"
#include "idl/geometry.h"

namespace {

class PlaneDefinitionsTest : public AnnotationTest {
 protected:
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Top() const { return block_(L"Faces")(L"Item", LONG{2}); }

  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
};

TEST_F(PlaneDefinitionsTest, PlaneOfATopFaceMapsPointsBothWays) {
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  EXPECT_EQ(plane(L"Type").Integer(), 0x5023100);
  EXPECT_EQ(plane(L"PlanarEntity").Object(), Top().Object());
  EXPECT_EQ(plane(L"AnnotationPlane").Object(), nullptr);
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), nullptr);
  EXPECT_NEAR(PointOf(plane(L"Origin")).z, 4, 1e-12);

  const Late model = Late(host_.p)(L"Point", 1.0, 2.0, 4.0);
  const Late inPlane = plane(L"ModelToPlanePoint", model);
  const Late back = plane(L"PlaneToModelPoint", inPlane);
  EXPECT_THAT(PointOf(back), IsPoint(1, 2, 4));

  // Turned a quarter about the normal, the horizontal axis is the former vertical one.
  const Late before = plane(L"HorizontalAxis")(L"Direction");
  ASSERT_OK(plane.Put(L"HorizontalRotation", std::numbers::pi / 2));
  const Late after = plane(L"HorizontalAxis")(L"Direction");
  const double dot = before(L"X").Number() * after(L"X").Number() +
                     before(L"Y").Number() * after(L"Y").Number() +
                     before(L"Z").Number() * after(L"Z").Number();
  EXPECT_NEAR(dot, 0, 1e-12);
  EXPECT_NEAR(PointOf(plane(L"PlaneToModelPoint", inPlane)).z, 4, 1e-12);
  EXPECT_HR(plane(L"Reserved").Result(), E_NOTIMPL);
}

TEST_F(PlaneDefinitionsTest, OnlyAPlanarFaceOrAWorkPlaneGivesAPlane) {
  const Late axis = Document()(L"WorkAxes")(L"Item", LONG{1});
  EXPECT_HR(Annotations()(L"CreateAnnotationPlaneDefinition", axis).Result(), E_INVALIDARG);
  const Late xy = Document()(L"WorkPlanes")(L"Item", LONG{3});
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", xy, axis);
  EXPECT_NEAR(PointOf(plane(L"Origin")).z, 0, 1e-12);
  EXPECT_EQ(plane(L"HorizontalDirectionEntity").Object(), axis.Object());
}

// A note on the model keeps its plane while it is described, and waits for the planes to be made.
TEST_F(PlaneDefinitionsTest, ModelNoteDefinitionKeepsItsPlane) {
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
  const Late definition = GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, plane);
  EXPECT_FALSE(definition(L"IsScreenNote").Flag());
  EXPECT_HR(definition(L"ScreenPosition").Result(), E_FAIL);
  EXPECT_EQ(definition(L"AnnotationPlaneDefinition").Object(), plane.Object());
  EXPECT_EQ(definition(L"Copy")(L"AnnotationPlaneDefinition").Object(), plane.Object());
  EXPECT_HR(GeneralNotes()(L"Add", definition).Result(), kNotYetAvailable);
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 0);
}

}  // namespace
