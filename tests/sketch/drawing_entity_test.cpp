/*
 * Tests the properties that lines and points have in a drawing's sketch: the layer, the
 * sketch-only flag, and the two roles of a point. A fixture draws one line in a new view and takes
 * its start point, and each test changes one of these through the early-bound interfaces. Refusals
 * are checked by their exact codes, since having no layer, a wrong layer and a deleted layer are
 * told apart.
 */
#include "dsgmodel/layer.h"
#include "idl/layers.h"
#include "objpaths/pathed_object.h"
#include "sketch_test.h"

namespace {

class DrawingEntityTest : public HostTest {
 protected:
  // Creates the layer directly in the drawing's model and then asks the document for the
  // automation object that stands for it.
  static CComPtr<Layer> AddLayer(const TestDocument& drawing) {
    const FBxPathedObject layer(FBxIDedObject(drawing.Create<RDxLayer>()));
    return GetAs<Layer>(drawing.Script(), &_IKxTarvelonDocumentSupport::GetAutomationObject, layer);
  }

  const TestDocument drawing_ = NewDrawing();
  const Late sketch_ = Late(drawing_.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
  const CComPtr<SketchLine> line_ =
      sketch_(L"SketchLines")(L"AddByTwoPoints", At(0, 0), At(4, 0)).As<SketchLine>();
  // Taken from the line, so it must be declared after it.
  const CComPtr<SketchPoint> point_ = StartOf(line_);
};

TEST_F(DrawingEntityTest, LineGoesOnALayerOfItsOwnDrawing) {
  const auto layer = AddLayer(drawing_);
  // A line that was given no layer answers S_FALSE, which is a success code, though its attributes
  // already count as coming from the layer.
  EXPECT_HR(Try(line_, &SketchLine::get_Layer), S_FALSE);
  EXPECT_EQ(Get(line_, &SketchLine::get_AttributeSource), kAttributesFromLayer);

  ASSERT_OK(line_->put_Layer(layer));
  // Neither a layer of another drawing nor null is taken, and both refusals leave the earlier
  // layer in place.
  EXPECT_HR(line_->put_Layer(AddLayer(NewDrawing())), E_INVALIDARG);
  EXPECT_HR(line_->put_Layer(nullptr), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(Get(line_, &SketchLine::get_Layer), layer));

  ASSERT_OK(NodeOf<RDxLayer>(layer)->Delete());
  // Once its layer is gone the line reports a failure; it does not fall back to the S_FALSE of a
  // line without one.
  EXPECT_HR(Try(line_, &SketchLine::get_Layer), E_FAIL);
}

TEST_F(DrawingEntityTest, CurvesCanBeSketchOnlyAndPointsAlwaysAre) {
  EXPECT_FALSE(Get(line_, &SketchLine::get_SketchOnly));
  ASSERT_OK(line_->put_SketchOnly(VARIANT_TRUE));
  EXPECT_TRUE(Get(line_, &SketchLine::get_SketchOnly));

  EXPECT_TRUE(Get(point_, &SketchPoint::get_SketchOnly));
  EXPECT_HR(point_->put_SketchOnly(VARIANT_FALSE), E_INVALIDARG);
}

TEST_F(DrawingEntityTest, PointKeepsItsTwoRolesApart) {
  ASSERT_OK(point_->put_InsertionPoint(VARIANT_TRUE));
  ASSERT_OK(point_->put_ConnectionPoint(VARIANT_TRUE));
  // Both roles are set before one is cleared, which would show up a shared flag.
  ASSERT_OK(point_->put_InsertionPoint(VARIANT_FALSE));

  EXPECT_FALSE(Get(point_, &SketchPoint::get_InsertionPoint));
  EXPECT_TRUE(Get(point_, &SketchPoint::get_ConnectionPoint));
}

TEST_F(DrawingEntityTest, DeletedPointRefusesEvenTheRolesItHad) {
  ASSERT_OK(point_->Delete());

  // Clearing a role is refused too, so a dead point does not pass the call off as no change.
  EXPECT_HR(point_->put_InsertionPoint(VARIANT_FALSE), E_FAIL);
  EXPECT_HR(point_->put_ConnectionPoint(VARIANT_FALSE), E_FAIL);
}

}  // namespace
