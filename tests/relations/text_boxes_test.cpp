// Text boxes of 2D sketches, as a script uses them.

#include "idl/sketch/text_boxes.h"
#include "annomodel/text_styles.h"
#include "dsgmodel/layer.h"
#include "dsgmodel/sketch/text_box.h"
#include "idl/color.h"
#include "idl/layers.h"
#include "idl/text_styles.h"
#include "objpaths/pathed_object.h"
#include "sketch/sketch_test.h"
#include "support/refusals.h"

namespace {

// The tests reach the text boxes by member name through Late, as a script does, so a misspelt name
// shows up when the test runs and not when it is built.
class TextBoxesTest : public SketchTest {
 protected:
  // The points are opposite corners, so 0, 0, 4, 1 gives a box 4 wide and 1 high. The result is
  // not checked here, so a refused call comes to light at the caller's first use of it.
  Late AddBox(double x1, double y1, double x2, double y2, const wchar_t* text = L"A") const {
    return texts_(L"AddByRectangle", At(x1, y1), At(x2, y2), CComBSTR(text));
  }

  // The order is min X, min Y, max X, max Y, and the expected lists in the tests follow it.
  // RangeBox is read anew on each call, so the answer is the box as it stands after the latest
  // edit.
  static std::vector<double> CornersOf(const Late& text) {
    const Late box = text(L"RangeBox");
    return {box(L"MinPoint")(L"X").Number(), box(L"MinPoint")(L"Y").Number(),
            box(L"MaxPoint")(L"X").Number(), box(L"MaxPoint")(L"Y").Number()};
  }

  // This is built before SetUp runs, so the base class must have sketch_ ready by the end of its
  // own construction.
  const Late texts_ = Late(sketch_)(L"TextBoxes");
};

TEST_F(TextBoxesTest, AddByRectangleKeepsTheTextAndTheBox) {
  const Late text = AddBox(0, 0, 4, 1);

  EXPECT_EQ(text(L"Type").Integer(), kTextBoxObject);
  EXPECT_EQ(text(L"Text").Text(), L"A");
  EXPECT_DOUBLE_EQ(text(L"Width").Number(), 4.0);
  EXPECT_DOUBLE_EQ(text(L"Height").Number(), 1.0);
  EXPECT_FALSE(text(L"Fitted").Flag());
  ASSERT_OK(text.Put(L"Width", 6.0));
  EXPECT_DOUBLE_EQ(text(L"Width").Number(), 6.0);

  EXPECT_EQ(texts_(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(texts_(L"Item", 1).Object(), text.Object()));
  EXPECT_TRUE(IsSameObject(text(L"Parent").Object(), sketch_));
  // The box spans Y from 0 to 1, so an origin at Y 1 lies on its upper edge, not at the first
  // corner given.
  EXPECT_EQ(text(L"Origin")(L"Y").Number(), 1.0);
  EXPECT_EQ(text(L"AnchorPoint")(L"Type").Integer(), kSketchPointObject);
}

TEST_F(TextBoxesTest, ResizingKeepsTheSideThatTheJustificationNames) {
  struct Case {
    HorizontalTextAlignmentEnum horizontal;
    VerticalTextAlignmentEnum vertical;
    std::vector<double> corners;  // After a width of 6 and a height of 3.
  };
  // Each row grows a box of 4 by 2 to 6 by 3. Left and upper hold X 0 and Y 2, so the box reaches
  // down to -1. Centre and middle hold the point (2, 1), which gives 2 - 3 = -1 and 1 - 1.5 =
  // -0.5. Right and lower hold X 4 and Y 0, so it reaches left to -2.
  const Case cases[] = {
      {kAlignTextLeft, kAlignTextUpper, {0, -1, 6, 2}},
      {kAlignTextCenter, kAlignTextMiddle, {-1, -0.5, 5, 2.5}},
      {kAlignTextRight, kAlignTextLower, {-2, 0, 4, 3}},
  };
  for (const Case& row : cases) {
    const Late text = AddBox(0, 0, 4, 2);
    // The justification goes in before the size, because the resize is what it steers.
    ASSERT_OK(text.Put(L"HorizontalJustification", LONG{row.horizontal}));
    ASSERT_OK(text.Put(L"VerticalJustification", LONG{row.vertical}));
    ASSERT_OK(text.Put(L"Width", 6.0));
    ASSERT_OK(text.Put(L"Height", 3.0));
    EXPECT_EQ(text(L"HorizontalJustification").Integer(), row.horizontal);
    EXPECT_THAT(CornersOf(text), testing::Pointwise(testing::DoubleNear(1e-9), row.corners));
  }
}

TEST_F(TextBoxesTest, RefusesWhatItCannotTakeAndChangesNothing) {
  const Late text = AddBox(0, 0, 4, 1);
  // The calls run while this array is built, so all of them have been made before the first answer
  // is checked. A bad value gives E_INVALIDARG, while a sketch passed where a point is due gives
  // E_FAIL. The width of 0.4 is refused although it is above zero.
  const std::pair<HRESULT, HRESULT> refusals[] = {
      {text.Put(L"Width", 0.4), E_INVALIDARG},
      {text.Put(L"Height", -1.0), E_INVALIDARG},
      {text.Put(L"SizeValue", 0.0), E_INVALIDARG},
      {text.Put(L"HorizontalJustification", LONG{25601}), E_INVALIDARG},
      {text.Put(L"LineSpacingType", LONG{1}), E_INVALIDARG},
      {Try(texts_.As<TextBoxes>(), &TextBoxes::AddByRectangle, At(0, 0), At(1, 1), nullptr,
           CComVariant()),
       E_INVALIDARG},
      {texts_(L"AddByRectangle", At(0, 0), At(1, 1), CComBSTR(L"B"), 3).Result(), E_INVALIDARG},
      {texts_(L"AddFitted", sketch_, CComBSTR(L"B")).Result(), E_FAIL},
      {text(L"ConvertToGeometry", CComBSTR(L"Font"), true).Result(), E_INVALIDARG},
      {text(L"ConvertToGeometry", CComBSTR(L"Font"), false, CComBSTR(L"B")).Result(), E_INVALIDARG},
  };
  for (const auto& [answer, expected] : refusals) {
    EXPECT_HR(answer, expected);
  }
  // The refused adds of "B" would raise this count, and a half-applied Put would show in the two
  // values below.
  EXPECT_EQ(texts_(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(text(L"Width").Number(), 4.0);
  EXPECT_EQ(text(L"HorizontalJustification").Integer(), kAlignTextLeft);
}

TEST_F(TextBoxesTest, ReadsBackWhatIsWritten) {
  const Late text = AddBox(0, 0, 4, 1, L"Ab");
  ASSERT_OK(text.Put(L"Text", CComBSTR(L"Line")));
  ASSERT_OK(text.Put(L"SizeValue", 0.7));
  ASSERT_OK(text.Put(L"Rotation", 0.25));
  ASSERT_OK(text.Put(L"LineSpacing", 1.5));
  ASSERT_OK(text.Put(L"UseBackgroundColor", true));
  ASSERT_OK(text(L"SetColor", 255, 128, 0).Result());
  ASSERT_OK(text.Put(L"TextOption", LONG{1}));

  // With TextOption at 1 the text written as "Line" reads back in capitals here, while
  // FormattedText keeps the letters as they were written.
  EXPECT_EQ(text(L"Text").Text(), L"LINE");
  EXPECT_EQ(text(L"FormattedText").Text(), L"Line");
  EXPECT_EQ(text(L"TextOption").Integer(), 1);
  EXPECT_DOUBLE_EQ(text(L"SizeValue").Number(), 0.7);
  EXPECT_DOUBLE_EQ(text(L"Rotation").Number(), 0.25);
  EXPECT_DOUBLE_EQ(text(L"LineSpacing").Number(), 1.5);
  EXPECT_TRUE(text(L"UseBackgroundColor").Flag());
  EXPECT_EQ(text(L"Color")(L"Green").Integer(), 128);
  // The spacing type still reads as single with LineSpacing at 1.5.
  EXPECT_EQ(text(L"LineSpacingType").Integer(), kSingleTextLineSpacing);
  // The origin is the upper left corner: at (2, 2) a box of 4 by 1 covers X 2 to 6 and Y 1 to 2.
  // The rotation of 0.25 set above does not show in RangeBox.
  ASSERT_OK(text.Put(L"Origin", At(2, 2)));
  EXPECT_THAT(CornersOf(text), testing::ElementsAre(2, 1, 6, 2));

  // One Undo takes back the move of the origin alone, so the box returns to its first corners.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(CornersOf(text), testing::ElementsAre(0, 0, 4, 1));
}

TEST_F(TextBoxesTest, WhatNeedsTheShapeOfTheCharactersFails) {
  // A fitted text is given one point and no size. It can be created and says that it is fitted,
  // but whatever depends on its extent answers E_NOTIMPL, and so does an attempt to set the width.
  const Late fitted = texts_(L"AddFitted", At(1, 1), CComBSTR(L"A"));
  EXPECT_TRUE(fitted(L"Fitted").Flag());
  EXPECT_HR(fitted(L"Width").Result(), E_NOTIMPL);
  EXPECT_HR(fitted(L"TextHeight").Result(), E_NOTIMPL);
  EXPECT_HR(fitted(L"RangeBox").Result(), E_NOTIMPL);
  EXPECT_HR(fitted.Put(L"Width", 3.0), E_NOTIMPL);
  // The font name alone gets as far as E_NOTIMPL, whereas the calls with more arguments in the
  // refusals test end in E_INVALIDARG.
  EXPECT_HR(fitted(L"ConvertToGeometry", CComBSTR(L"Font")).Result(), E_NOTIMPL);
}

TEST_F(TextBoxesTest, BoxLinesDrawTheBoxAndFollowTheWidth) {
  const Late text = AddBox(0, 0, 4, 1);
  ASSERT_OK(text.Put(L"HasBoxGeometry", true));
  EXPECT_TRUE(text(L"HasBoxGeometry").Flag());
  EXPECT_EQ(CountOf(text(L"BoundaryGeometry").Object()), 4);
  EXPECT_EQ(Late(sketch_)(L"GeometricConstraints")(L"Item", 1)(L"Type").Integer(), 0x5015300);
  // A box without lines has an anchor point, as the first test shows; once the four lines are
  // drawn there is none.
  EXPECT_FALSE(text(L"AnchorPoint").Object());

  ASSERT_OK(text.Put(L"Width", 6.0));
  EXPECT_DOUBLE_EQ(text(L"Width").Number(), 6.0);

  // Taking the lines away removes them from the sketch, but the box keeps the width of 6 that it
  // got while they were there and does not fall back to 4.
  ASSERT_OK(text.Put(L"HasBoxGeometry", false));
  EXPECT_EQ(CountOf(Late(sketch_)(L"SketchLines").Object()), 0);
  EXPECT_DOUBLE_EQ(text(L"Width").Number(), 6.0);
}

TEST_F(TextBoxesTest, GoesWithDeleteAndComesBackOnUndo) {
  const Late text = AddBox(0, 0, 4, 1);
  ASSERT_OK(text(L"Delete").Result());
  EXPECT_EQ(texts_(L"Count").Integer(), 0);
  // The object held from before the delete fails while its text is gone. After the undo the same
  // object answers again, and the collection hands out that object and no new one.
  EXPECT_HR(text(L"Text").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(text(L"Text").Text(), L"A");
  EXPECT_TRUE(IsSameObject(texts_(L"Item", 1).Object(), text.Object()));
}

TEST_F(TextBoxesTest, IsSeenThroughAnOccurrence) {
  const Late native = AddBox(0, 0, 4, 1);
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_);
  // The collection is asked of the sketch's proxy, so the item it gives is a proxy too and leads
  // back to the native text through NativeObject.
  const Late proxy = Late(ProxyOf<IDispatch>(sketch_, occurrence))(L"TextBoxes")(L"Item", 1);

  EXPECT_TRUE(proxy.As<TextBoxProxy>());
  EXPECT_FALSE(native.As<TextBoxProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), native.Object()));
  EXPECT_EQ(proxy(L"Text").Text(), L"A");
}

// A text in a part is shown in one of its text styles, which a client reads as it is now.
TEST_F(TextBoxesTest, StyleIsTheTextStyleItIsShownIn) {
  const Late text = AddBox(0, 0, 4, 1);
  EXPECT_EQ(text(L"Style").Object(), nullptr);
  auto* style = part_.Create<DUxTextStyle>(L"Arial", 0.35);
  // The style is set on the node itself, since a client's Put of Style on a part's text is
  // refused, as the end of this test shows.
  part_.Edit([&] {
    style->SetName(L"Note Text");
    NodeOf<RDxTextBox>(text.Object())->SetStyle(style);
  });
  const Late object = text(L"Style");
  EXPECT_EQ(object(L"Type").Integer(), kTextStyleObject);
  EXPECT_EQ(object(L"Name").Text(), L"Note Text");
  EXPECT_EQ(object(L"Font").Text(), L"Arial");
  EXPECT_DOUBLE_EQ(object(L"FontSize").Number(), 0.35);
  EXPECT_EQ(text(L"Style").Object(), object.Object());
  // The object was fetched before this edit and still gives the new size, so it reads the style at
  // each call and keeps no copy.
  part_.Edit([&] { style->SetFontSize(0.5); });
  EXPECT_DOUBLE_EQ(object(L"FontSize").Number(), 0.5);

  // A client gives a style only to a text of a drawing's sketch; each refusal says why.
  ExpectRefusals({
      {"no style", [&] { return text.Assign(L"Style", static_cast<IDispatch*>(nullptr)); }, E_FAIL,
       L"TextBox.Style failed: Style is not given"},
      {"a point as the style", [&] { return text.Assign(L"Style", At(1, 1)); }, E_FAIL,
       L"TextBox.Style failed: Style is of the wrong kind (a text style)"},
      {"a style for a part's text", [&] { return text.Assign(L"Style", Late(sketch_)); }, E_FAIL,
       L"TextBox.Style failed: only a text of a drawing's sketch takes a Style"},
  });
  // The object outlives its style, and from here on its reads fail.
  ASSERT_OK(style->Delete());
  EXPECT_HR(object(L"Name").Result(), E_FAIL);
}

// The members are built in the order they are declared, and each needs those above it: the layer's
// node is created in the drawing, layer_ wraps that node, and text_ is drawn in a sketch of a new
// view.
class DrawingTextBoxesTest : public HostTest {
 protected:
  const TestDocument drawing_ = NewDrawing();
  RDxLayer* const layerNode_ = drawing_.Create<RDxLayer>();
  const CComPtr<Layer> layer_ =
      GetAs<Layer>(drawing_.Script(), &_IKxTarvelonDocumentSupport::GetAutomationObject,
                   FBxPathedObject(FBxIDedObject(layerNode_)));
  const Late text_ = Late(drawing_.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add")(L"TextBoxes")(
      L"AddByRectangle", At(0, 0), At(4, 1), CComBSTR(L"A"));
};

TEST_F(DrawingTextBoxesTest, ColourFromTheLayerIsTheLayersColour) {
  drawing_.Edit([&] { layerNode_->SetColor(GKxColor::FromBytes(200, 10, 0)); });
  ASSERT_OK(text_.Put(L"Layer", layer_.p));
  EXPECT_TRUE(IsSameObject(text_(L"Layer").Object(), layer_));
  // This is the layer's own colour object. Marked as inherited and given to the text, it ties the
  // text to its layer instead of fixing the red of 200.
  const Late fromLayer = Late(layer_)(L"Color");
  ASSERT_OK(fromLayer.Put(L"ColorSourceType", LONG{kInheritedColorSource}));
  ASSERT_OK(text_.Put(L"Color", fromLayer.Object()));

  const Late color = text_(L"Color");
  EXPECT_EQ(color(L"ColorSourceType").Integer(), kInheritedColorSource);
  EXPECT_EQ(color(L"Red").Integer(), 200);
  // The text itself is not touched here, yet its blue reads 90, because an inherited colour is
  // looked up on the layer at each read.
  drawing_.Edit([&] { layerNode_->SetColor(GKxColor::FromBytes(0, 0, 90)); });
  EXPECT_EQ(text_(L"Color")(L"Blue").Integer(), 90);

  // With the layer gone there is nothing to inherit from, so the read fails and gives no stale
  // colour.
  ASSERT_OK(NodeOf<RDxLayer>(layer_)->Delete());
  EXPECT_HR(text_(L"Color").Result(), E_FAIL);
}

}  // namespace
