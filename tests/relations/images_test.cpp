// Pictures in planar and drawing sketches, as a script uses them.

#include "idl/sketch/images.h"
#include "idl/files.h"
#include "sketch/sketch_test.h"
#include "support/picture_file.h"

namespace {

// Provides a picture file that lasts as long as the test, and the image collection of the sketch.
class ImagesTest : public SketchTest {
 protected:
  const PictureFile file_;
  const Late images_ = Late(sketch_)(L"SketchImages");
};

TEST_F(ImagesTest, PlacesAFileAndKeepsWhatIsWritten) {
  const Late image = images_(L"Add", file_.Name(), At(1, 2), true);
  EXPECT_EQ(image(L"Type").Integer(), kSketchImageObject);
  // In a planar sketch the name is the file name without its folder; a drawing sketch, tested
  // further down, keeps the full name.
  EXPECT_EQ(image(L"Name").Text(), L"sketch_picture.png");
  EXPECT_TRUE(image(L"LinkedToFile").Flag());
  EXPECT_EQ(image(L"Position")(L"X").Number(), 1.0);
  EXPECT_EQ(CountOf(image(L"BoundaryGeometry").Object()), 4);
  // Names are matched without regard to case.
  EXPECT_TRUE(
      IsSameObject(images_(L"Item", CComBSTR(L"SKETCH_PICTURE.PNG")).Object(), image.Object()));
  EXPECT_EQ(image(L"ReferencedFileDescriptor")(L"FullFileName").Text(), std::wstring(file_.Name()));
  EXPECT_HR(image(L"ContainingSketchBlock").Result(), S_OK);

  ASSERT_OK(image.Put(L"Width", 4.0));
  ASSERT_OK(image.Put(L"Height", 3.0));
  ASSERT_OK(image.Put(L"Position", At(5, 5)));
  ASSERT_OK(image.Put(L"Transparent", true));
  ASSERT_OK(image.Put(L"Name", CComBSTR(L"Logo")));
  // Trades width for height: the 4 by 3 written above reads back as 3 by 4, and ImageValue1
  // becomes 1. The position stays at (5, 5).
  ASSERT_OK(image(L"ImageOperation4").Result());
  EXPECT_DOUBLE_EQ(image(L"Width").Number(), 3.0);
  EXPECT_DOUBLE_EQ(image(L"Height").Number(), 4.0);
  EXPECT_EQ(image(L"ImageValue1").Integer(), 1);
  EXPECT_TRUE(image(L"Transparent").Flag());
  EXPECT_EQ(image(L"Position")(L"Y").Number(), 5.0);
  EXPECT_EQ(images_(L"Item", CComBSTR(L"logo"))(L"Name").Text(), L"Logo");

  // Cuts the link to the file while the image itself stays.
  ASSERT_OK(image(L"ImageOperation6").Result());
  EXPECT_FALSE(image(L"LinkedToFile").Flag());
  // S_FALSE is a success code, so a caller that tests for failure alone would not notice that
  // there is no descriptor.
  EXPECT_HR(Try(image.As<SketchImage>(), &SketchImage::get_ReferencedFileDescriptor), S_FALSE);
}

TEST_F(ImagesTest, RefusesWhatItCannotTake) {
  const Late image = images_(L"Add", file_.Name(), At(0, 0), false);
  // The calls run in the order written, while the array is built, and the loop compares their
  // results afterwards. Index 0 is refused because items count from 1.
  const std::pair<HRESULT, HRESULT> refusals[] = {
      {images_(L"Add", CComBSTR(L"no such picture.png"), At(0, 0)).Result(), E_FAIL},
      {images_(L"Add", file_.Name(), sketch_).Result(), E_FAIL},
      {image.Put(L"Width", 0.0), E_INVALIDARG},
      {image.Put(L"Height", -1.0), E_INVALIDARG},
      {images_(L"Item", 0).Result(), E_INVALIDARG},
      {images_(L"Item", CComBSTR(L"other")).Result(), E_INVALIDARG},
  };
  for (const auto& [answer, expected] : refusals) {
    EXPECT_HR(answer, expected);
  }
  // The image added at the start is still the sole one, so neither refused Add left anything
  // behind.
  EXPECT_EQ(images_(L"Count").Integer(), 1);
}

TEST_F(ImagesTest, GoesWithItsFrameAndComesBackOnUndo) {
  const Late image = images_(L"Add", file_.Name(), At(0, 0), true);
  // Deleting one of the four boundary lines removes the whole image. The undo restores it under
  // the same object, so references held by a script become usable again.
  ASSERT_OK(image(L"BoundaryGeometry")(L"Item", 1)(L"Delete").Result());
  EXPECT_EQ(images_(L"Count").Integer(), 0);
  EXPECT_HR(image(L"Width").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(images_(L"Item", 1).Object(), image.Object()));
}

TEST_F(ImagesTest, PictureOfADefinitionIsSeenInEachBlockThatPlacesIt) {
  const Late definitions = Late(part_.Script())(L"SketchBlockDefinitions");
  const Late logo = definitions(L"Add", L"Logo", At(0, 0));
  const Late own = logo(L"SketchImages")(L"Add", file_.Name(), At(1, 1), false);
  const Late plate = definitions(L"Add", L"Plate", At(0, 0));
  ASSERT_OK(plate(L"SketchBlocks")(L"Add", logo.Object(), At(10, 0)).Result());
  const Late block = Late(sketch_)(L"SketchBlocks")(L"Add", plate.Object(), At(0, 20));

  ASSERT_EQ(images_(L"Count").Integer(), 1);
  const Late shown = images_(L"Item", 1);
  // The offsets add up through both levels: (1, 1) in the logo, plus (10, 0) in the plate, plus
  // (0, 20) in the sketch, gives (11, 21).
  EXPECT_EQ(shown(L"Position")(L"X").Number(), 11.0);
  EXPECT_EQ(shown(L"Position")(L"Y").Number(), 21.0);
  // The image sits inside two nested blocks, the plate's and the logo's within it.
  EXPECT_EQ(CountOf(shown(L"ContainingSketchBlocks").Object()), 2);
  // Going down block by block reaches the same object that the sketch's own collection lists.
  EXPECT_TRUE(
      IsSameObject(block(L"SketchBlocks")(L"Item", 1)(L"GetObjectInBlock", own.Object()).Object(),
                   shown.Object()));
  const Late inPlate = plate(L"GetObjectInDefinition", own.Object());
  EXPECT_TRUE(IsSameObject(inPlate.Object(), plate(L"SketchImages")(L"Item", 1).Object()));
  // The picture has three distinct objects: in its own definition, in the sketch, and in the
  // plate's definition. The key of each must lead back to that object and not to one of the
  // others.
  for (const Late* image : {&own, &shown, &inPlate}) {
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(image->Object())), image->Object()));
  }
}

TEST_F(ImagesTest, DrawingSketchesOfferFewerEdits) {
  const TestDocument drawing = NewDrawing();
  const Late sketch = Late(drawing.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
  const Late image = sketch(L"SketchImages")(L"Add", file_.Name(), At(1, 1), true);
  EXPECT_EQ(image(L"Name").Text(), std::wstring(file_.Name()));
  EXPECT_FALSE(image.As<SketchImageProxy>());
  // The call succeeds but hands back no object, so a caller has to test for null before using the
  // frame.
  EXPECT_FALSE(image(L"BoundaryGeometry").Object());
  ASSERT_OK(image.Put(L"Width", 2.0));
  EXPECT_DOUBLE_EQ(image(L"Width").Number(), 2.0);
  EXPECT_HR(image.Put(L"Width", -1.0), E_INVALIDARG);
  // Members that a drawing sketch does not offer answer E_NOTIMPL, which sets them apart from a
  // bad value such as the negative width above.
  EXPECT_HR(image(L"ImageOperation2").Result(), E_NOTIMPL);
  EXPECT_HR(image.Put(L"Name", CComBSTR(L"Logo")), E_NOTIMPL);
  EXPECT_HR(image(L"Transparent").Result(), E_NOTIMPL);
  EXPECT_EQ(sketch(L"SketchImages")(L"Count").Integer(), 1);
}

}  // namespace
