// Sketch block definitions and the blocks that place them, as a script uses them.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "apikit/call_boundary.h"
#include "dsgmodel/sketch/block.h"
#include "idl/sketch/blocks.h"
#include "sketch/sketch_test.h"
#include "support/refusals.h"

namespace {

// Gives each test the part's block definitions and the sketch's own blocks, both used by name as a
// script would. Tests first build definitions and then place them. Coordinates inside a definition
// are its own; a block maps them into the sketch so that the insert point lands on the block's
// position.
class BlocksTest : public SketchTest {
 protected:
  Late AddDefinition(const wchar_t* name, double x, double y) const {
    return definitions_(L"Add", name, At(x, y));
  }

  // A definition with its insert point at (1, 1) and a line from there to (2, 1).
  Late Pin() const {
    const Late pin = AddDefinition(L"Pin", 1, 1);
    EXPECT_OK(pin(L"SketchLines")(L"AddByTwoPoints", At(1, 1), At(2, 1)).Result());
    return pin;
  }

  // Hides the free function of the same name inside the fixture, so tests write ::PositionOf for
  // sketch points and plain PositionOf for blocks.
  static CComPtr<Point2d> PositionOf(const Late& block) { return block(L"Position").As<Point2d>(); }

  const Late definitions_ = Late(part_.Script())(L"SketchBlockDefinitions");
  const Late blocks_ = Late(sketch_)(L"SketchBlocks");
};

TEST_F(BlocksTest, DefinitionIsPlacedAndCannotGoWhileUsed) {
  const Late pin = Pin();
  const Late block = blocks_(L"Add", pin.Object(), At(5, 5));

  EXPECT_EQ(block(L"Type").Integer(), 0x501D800);
  EXPECT_EQ(pin(L"Type").Integer(), 0x501D600);
  EXPECT_THAT(PositionOf(block), IsPoint(5, 5));
  EXPECT_TRUE(pin(L"IsUsed").Flag());
  EXPECT_EQ(CountOf(blocks_.Object()), 1);
  EXPECT_TRUE(IsSameObject(blocks_(L"Item", 1).Object(), block.Object()));
  EXPECT_TRUE(IsSameObject(block(L"Definition").Object(), pin.Object()));
  // Names are looked up without regard to letter case.
  EXPECT_TRUE(IsSameObject(definitions_(L"Item", L"pIN").Object(), pin.Object()));

  // A definition still placed by a block refuses to go. The block has to be deleted first, which
  // also clears IsUsed.
  EXPECT_HR(pin(L"Delete").Result(), E_FAIL);
  ASSERT_OK(block(L"Delete").Result());
  EXPECT_FALSE(pin(L"IsUsed").Flag());
  // The script object outlives the block it stood for, and its members then fail.
  EXPECT_HR(block(L"Name").Result(), E_FAIL);
  EXPECT_OK(pin(L"Delete").Result());
  // The name is simply unknown once the definition is gone, which makes it an invalid argument.
  EXPECT_HR(definitions_(L"Item", L"pin").Result(), E_INVALIDARG);
  EXPECT_EQ(CountOf(definitions_.Object()), 0);

  // The definition was deleted last, so one Undo brings it back.
  part_->Undo();
  EXPECT_EQ(CountOf(definitions_.Object()), 1);
}

TEST_F(BlocksTest, DefinitionsRefuseBadNamesAndIndexes) {
  const Late pin = Pin();
  const Late other = AddDefinition(L"Other", 0, 0);
  // What a new definition's name may not be, a rename may not either; each says why.
  for (const wchar_t* name : {L"", L"a/b", L" Pin2", L"x*", L"OTHER"}) {
    EXPECT_HR(definitions_(L"Add", name).Result(), E_INVALIDARG) << name;
    EXPECT_HR(pin.Put(L"Name", name), E_INVALIDARG) << name;
    // Read right after the failed rename, before another call can replace the reason. The check
    // below wants it to begin with "Name is ".
    const std::wstring reason = KxFailureReason(E_INVALIDARG);
    EXPECT_EQ(reason.rfind(L"Name is ", 0), 0u) << reason;
  }
  EXPECT_HR(definitions_(L"Add", L"pin").Result(), E_INVALIDARG);
  // None of the refused renames may have changed the name.
  EXPECT_EQ(pin(L"Name").Text(), L"Pin");
  ExpectRefusals({
      {"the name of another definition", [&] { return pin.Assign(L"Name", L"other"); },
       E_INVALIDARG,
       L"SketchBlockDefinition.Name failed: Name is out of its range (none of \\/:*?\"<>|, no "
       L"space at either end, and no other block definition's name)"},
      {"no name", [&] { return pin.Assign(L"Name", L""); }, E_INVALIDARG,
       L"SketchBlockDefinition.Name failed: Name is empty"},
  });
  // Its own name, in any letter case, it may take.
  ASSERT_OK(pin.Put(L"Name", L"PIN"));
  EXPECT_EQ(pin(L"Name").Text(), L"PIN");
  // Leaves one definition, so that index 2 is just past the end. Indexes start at 1, which makes 0
  // invalid as well.
  ASSERT_OK(other(L"Delete").Result());
  EXPECT_EQ(CountOf(definitions_.Object()), 1);
  EXPECT_HR(definitions_(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(definitions_(L"Item", 2).Result(), E_INVALIDARG);

  // Without a point the insert point is the origin.
  const Late plain = definitions_(L"Add", L"Plain");
  EXPECT_THAT(plain(L"InsertPoint")(L"Geometry").As<Point2d>(), IsPoint(0, 0));
  EXPECT_HR(pin.As<SketchBlockDefinition>()->FPTransCopiedSketchOperation(), S_FALSE);
  ASSERT_OK(pin.Put(L"Description", L"A pin"));
  EXPECT_EQ(pin(L"Description").Text(), L"A pin");
  // A copy gets a new name and brings the geometry along, here the pin's one line.
  const Late copy = pin(L"Copy", L"Pin copy");
  EXPECT_EQ(copy(L"Name").Text(), L"Pin copy");
  EXPECT_EQ(CountOf(copy(L"SketchLines").Object()), 1);
}

// A cycle would make the geometry endless. It is refused both directly, pin in pin, and through
// another definition, as plate already holds pin.
TEST_F(BlocksTest, ABlockCannotBePlacedInsideItself) {
  const Late pin = Pin();
  const Late plate = AddDefinition(L"Plate", 0, 0);
  ASSERT_OK(plate(L"SketchBlocks")(L"Add", pin.Object(), At(0, 0)).Result());

  EXPECT_HR(pin(L"SketchBlocks")(L"Add", pin.Object(), At(3, 3)).Result(), E_INVALIDARG);
  EXPECT_HR(pin(L"SketchBlocks")(L"Add", plate.Object(), At(3, 3)).Result(), E_INVALIDARG);
  // A refused Add must leave no block behind.
  EXPECT_EQ(CountOf(pin(L"SketchBlocks").Object()), 0);
  // A sketch is not a block definition, so it cannot be placed.
  EXPECT_HR(blocks_(L"Add", sketch_.p, At(0, 0)).Result(), E_INVALIDARG);
  EXPECT_EQ(CountOf(blocks_.Object()), 0);
}

TEST_F(BlocksTest, NestedBlocksTransformTheirGeometry) {
  const Late pin = Pin();
  const Late plate = AddDefinition(L"Plate", 0, 0);
  ASSERT_OK(plate(L"SketchBlocks")(L"Add", pin.Object(), At(0, 10)).Result());
  const Late outer = blocks_(L"Add", plate.Object(), At(100, 0));

  const Late inner = outer(L"SketchBlocks")(L"Item", 1);
  // Positions add up through the levels: the plate stands at (100, 0) and holds the pin at (0,
  // 10).
  EXPECT_THAT(PositionOf(inner), IsPoint(100, 10));
  EXPECT_TRUE(IsSameObject(inner(L"ParentSketchBlock").Object(), outer.Object()));
  EXPECT_EQ(CountOf(inner(L"ContainingSketchBlocks").Object()), 1);
  // A block placed straight in the sketch has no parent, which is a null object and not an error.
  EXPECT_FALSE(outer(L"ParentSketchBlock").Object());
  // The sketch's own lines include those its blocks show. The pin's line ends 1 to the right of
  // its insert point, hence (101, 10).
  EXPECT_THAT(::PositionOf(EndOf(Get(Lines(), &SketchLines::get_Item, 1))), IsPoint(101, 10));

  const Late line = pin(L"SketchLines")(L"Item", 1);
  // Maps an object of the definition to its image in this block.
  const Late seen = inner(L"GetObjectInBlock", line.Object());
  EXPECT_THAT(::PositionOf(EndOf(seen.Object())), IsPoint(101, 10));
  // The line belongs to the pin, not directly to the plate, so only the inner block can map it.
  EXPECT_HR(outer(L"GetObjectInBlock", line.Object()).Result(), E_INVALIDARG);
  // The way back: a nested block seen in the sketch leads to the block that the plate's definition
  // holds.
  EXPECT_TRUE(IsSameObject(plate(L"GetObjectInDefinition", inner.Object()).Object(),
                           plate(L"SketchBlocks")(L"Item", 1).Object()));
  // The inner block exists only through the plate's definition, so it cannot be deleted from the
  // placed block.
  EXPECT_HR(inner(L"Delete").Result(), E_FAIL);
}

TEST_F(BlocksTest, RotatedBlockReadsBackItsPosition) {
  // The pin's insert point is (1, 1), not the origin, so a transformation that confuses the two
  // gives a wrong position.
  const Late block = blocks_(L"Add", Pin().Object(), At(5, 5));
  const Late turned = Late(Transient<Matrix2d>(ZmGeMatrix2d::rotation(std::numbers::pi / 2)));
  ASSERT_OK(block.Put(L"Transformation", turned.Object()));
  // The new transformation replaces the old one, placement included. A quarter turn about the
  // origin takes the insert point (1, 1) to (-1, 1).
  EXPECT_THAT(PositionOf(block), IsPoint(-1, 1));

  // Setting the position moves the block and keeps its rotation: the line that ran to the right
  // now runs up, from (7, 3) to (7, 4).
  ASSERT_OK(block.Put(L"Position", At(7, 3)));
  EXPECT_THAT(PositionOf(block), IsPoint(7, 3));
  EXPECT_THAT(::PositionOf(EndOf(Get(Lines(), &SketchLines::get_Item, 1))), IsPoint(7, 4));

  // Scaling by 0 flattens everything to a point and has no inverse. It is refused, and the block
  // stays where it was.
  const CComPtr<Matrix2d> flat = Transient<Matrix2d>(ZmGeMatrix2d::scaling(0));
  EXPECT_HR(block.Put(L"Transformation", flat.p), E_FAIL);
  EXPECT_THAT(PositionOf(block), IsPoint(7, 3));
}

TEST_F(BlocksTest, KeysOfWhatBlocksShowBindBackToTheSameObjects) {
  const Late pin = Pin();
  // One text box appears in three places: in the pin that owns it, in the plate through its block,
  // and in the sketch through both.
  const Late own = pin(L"TextBoxes")(L"AddByRectangle", At(1, 1), At(3, 2), CComBSTR(L"P"));
  const Late plate = AddDefinition(L"Plate", 0, 0);
  ASSERT_OK(plate(L"SketchBlocks")(L"Add", pin.Object(), At(0, 10)).Result());
  const Late outer = blocks_(L"Add", plate.Object(), At(100, 0));
  const Late inner = outer(L"SketchBlocks")(L"Item", 1);
  const Late shown = Late(sketch_)(L"TextBoxes")(L"Item", 1);

  // A key must lead back to the very same object, whether it is a definition, something inside
  // one, or something a block shows.
  for (const Late* object : {&outer, &inner, &shown, &own, &pin}) {
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(object->Object())), object->Object()))
        << (*object)(L"Type").Integer();
  }
  // The outer and inner blocks come from the same placement but need keys of their own.
  EXPECT_NE(KeyOf(outer.Object()), KeyOf(inner.Object()));
  EXPECT_TRUE(IsSameObject(shown(L"ContainingSketchBlock").Object(), inner.Object()));
  EXPECT_TRUE(IsSameObject(inner(L"GetObjectInBlock", own.Object()).Object(), shown.Object()));
  // The outer block maps only what its own definition holds directly, and the text box is one
  // level deeper.
  EXPECT_HR(outer(L"GetObjectInBlock", own.Object()).Result(), E_INVALIDARG);
  // A definition also accepts an object of a definition nested in it, and answers with the image
  // that its own block shows.
  const Late inPlate = plate(L"GetObjectInDefinition", own.Object());
  EXPECT_TRUE(IsSameObject(inPlate.Object(), plate(L"TextBoxes")(L"Item", 1).Object()));
  EXPECT_TRUE(IsSameObject(inPlate(L"ContainingSketchBlock").Object(),
                           plate(L"SketchBlocks")(L"Item", 1).Object()));
  // From the sketch back to the source: the image two levels up leads to the pin's own text box.
  EXPECT_TRUE(IsSameObject(pin(L"GetObjectInDefinition", shown.Object()).Object(), own.Object()));
}

TEST_F(BlocksTest, BlockKeepsItsOwnValues) {
  const Late block = blocks_(L"Add", Pin().Object(), At(5, 5));
  // The default name is the definition's name, a colon and a number.
  EXPECT_EQ(block(L"Name").Text(), L"Pin:1");
  ASSERT_OK(block.Put(L"Name", L"Left"));
  // Blocks too are found by name in any letter case, and a renamed block under its new name.
  EXPECT_TRUE(IsSameObject(blocks_(L"Item", L"LEFT").Object(), block.Object()));
  EXPECT_HR(block.Put(L"Name", L""), E_INVALIDARG);

  EXPECT_HR(block.Put(L"BlockMode", LONG{0xF900}), E_INVALIDARG);
  EXPECT_HR(block.Put(L"BlockMode", LONG{0xF904}), E_INVALIDARG);
  EXPECT_OK(block.Put(L"BlockMode", LONG{0xF902}));
  ASSERT_OK(block.Put(L"BlockState", true));
  EXPECT_TRUE(block(L"BlockState").Flag());
  // A negative weight is refused, and the weight stays 0.
  EXPECT_HR(block.Put(L"LineWeight", -0.5), E_INVALIDARG);
  EXPECT_EQ(block(L"LineWeight").Number(), 0);
  ASSERT_OK(block.Put(L"LineWeight", 0.25));
  EXPECT_EQ(block(L"LineWeight").Number(), 0.25);
  EXPECT_EQ(block(L"SketchStatus").Integer(), 0xCA02);
  EXPECT_FALSE(KeyOf(block.Object()).empty());
}

TEST_F(BlocksTest, PicturesAndTextsAreFoundInDefinitionsAndBlocks) {
  const std::filesystem::path file = std::filesystem::absolute("block_picture.png");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before Add
  // gets the path. They are no valid picture, and Add has to succeed all the same.
  std::ofstream(file, std::ios::binary) << "not decoded";
  const Late pin = Pin();
  const Late image = pin(L"SketchImages")(L"Add", CComBSTR(file.wstring().c_str()), At(0, 0), true);
  // Removed before the result is checked, so that a failed assertion leaves no file behind.
  std::filesystem::remove(file);
  ASSERT_OK(image.Result());
  const Late text = pin(L"TextBoxes")(L"AddByRectangle", At(0, 0), At(4, 1), L"A");
  const Late plate = AddDefinition(L"Plate", 0, 0);
  ASSERT_OK(plate(L"SketchBlocks")(L"Add", pin.Object(), At(0, 10)).Result());

  EXPECT_EQ(CountOf(pin(L"SketchImages").Object()), 1);
  // The plate owns no picture; the one counted here is shown by its pin block.
  EXPECT_EQ(CountOf(plate(L"SketchImages").Object()), 1);
  // An object the definition already owns maps to itself.
  EXPECT_TRUE(IsSameObject(pin(L"GetObjectInDefinition", image.Object()).Object(), image.Object()));
  EXPECT_TRUE(IsSameObject(plate(L"GetObjectInDefinition", image.Object()).Object(),
                           plate(L"SketchImages")(L"Item", 1).Object()));
  EXPECT_TRUE(IsSameObject(plate(L"GetObjectInDefinition", text.Object()).Object(),
                           plate(L"TextBoxes")(L"Item", 1).Object()));

  // A second placement of the pin, this time straight in the sketch, so a single block lies
  // between the text and its image.
  const Late block = blocks_(L"Add", pin.Object(), At(5, 5));
  const Late inBlock = block(L"GetObjectInBlock", text.Object());
  EXPECT_EQ(inBlock(L"Text").Text(), L"A");
  EXPECT_TRUE(IsSameObject(inBlock(L"ContainingSketchBlock").Object(), block.Object()));
  EXPECT_TRUE(IsSameObject(block(L"GetObjectInBlock", image.Object()).Object(),
                           Late(sketch_)(L"SketchImages")(L"Item", 1).Object()));
  const Late other = AddDefinition(L"Other", 0, 0);
  const Late stranger = other(L"TextBoxes")(L"AddByRectangle", At(0, 0), At(1, 1), L"B");
  // This text box belongs to a definition that the block does not place, so it has no image there.
  EXPECT_HR(block(L"GetObjectInBlock", stranger.Object()).Result(), E_INVALIDARG);
}

}  // namespace
