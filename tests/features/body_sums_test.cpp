/*
 * Checks that a mass reading built up over many edits equals one summed from nothing. One mass
 * object lives as long as its test, so what it keeps from a reading is carried into the next,
 * while the expected value comes from a new object with caching switched off. Two of the tests
 * drive tables of edits whose closures share the block handles and one part, so each row starts
 * from what the rows before it left. Where the volume can be worked out by hand it is also
 * compared with a closed formula.
 */
#include <array>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "dsgmodel/mass_attribute.h"
#include "feature_test.h"
#include "idl/mass.h"
#include "support/mass_reading.h"

namespace {

// Blocks side by side on the XY plane, each a new body; the part's measure is read after each
// change by a client that keeps results, whose reading adds only the bodies that may have changed
// to the sum of those before them, and by one that keeps none, which adds all.
class BodySumsTest : public FeaturePartTest {
 protected:
  // The rectangle is 1.5 by 1.25, so a block of the default height has a volume of 1.875. Callers
  // place blocks at least 3 apart in x, which leaves a gap of 1.5 and keeps the bodies from
  // touching.
  Late Block(double x, double height = 1) const {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, 0), Point2(x + 1.5, 1.25));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
                        kDefaultExtentDirection, kNewBodyOperation);
  }
  // A through hole down from the top of the block at x.
  Late Hole(const Late& block, double x) const {
    // The hole's sketch lies on the first face of this collection, and its centre is 0.5 in from
    // two sides. Even the widest hole used here, 8 mm, spans 0.1 to 0.9 in both directions and so
    // stays inside the 1.5 by 1.25 outline.
    const Late top = Part()(L"Sketches")(L"Add", block(L"GetFacesType1")(L"Item", 1));
    const Late holes = features_(L"HoleFeatures");
    const Late centres = Collection({top(L"SketchPoints")(L"Add", Point2(x + 0.5, 0.5))});
    return holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", centres), L"3 mm",
                 kDefaultExtentDirection);
  }

  void ExpectAsAddedAfresh(const std::wstring& step) const {
    SCOPED_TRACE(step);
    // Caching is switched off before the first read, so this object has no earlier sum to start
    // from.
    const Late afresh = Mass();
    ASSERT_OK(afresh.Put(L"CacheResults", false));
    const MassReading expected = ReadMass(afresh);
    EXPECT_EQ(ReadMass(kept_), expected);
    // A third object, new and with its caching left as it comes, must agree too: it has no history
    // of its own, unlike kept_.
    EXPECT_EQ(ReadMass(Mass()), expected);
  }

  // Made with the fixture, before a test adds its blocks, and read again and again. A mass object
  // made anew for each reading would have no earlier sum to go wrong.
  const Late kept_ = Mass();
};

TEST_F(BodySumsTest, AKeptSumIsTheSumOfAllAfterEveryEditUndoAndRedo) {
  std::vector<Late> blocks;
  for (int made = 0; made < 6; ++made) {
    // Heights run 1, 1.25, up to 2.25, so no two bodies have the same volume and a sum that took
    // one in place of another would show.
    blocks.push_back(Block(3.0 * made, 1 + 0.25 * made));
    ExpectAsAddedAfresh(L"block " + std::to_wstring(made));
  }
  // Made ahead of the table because a later row widens it through this handle. The first row
  // therefore edits nothing and only takes the reading.
  const Late hole = Hole(blocks[1], 3);
  ASSERT_OK(hole.Result());
  // Looks the node up when the edit runs, not when the table is built.
  const auto feature = [&](int index) { return FeatureBehind(blocks[index]); };
  // The order of the rows matters: the fourth block stays suppressed while another is added, and
  // each undo or redo acts on the row before it.
  const struct {
    const wchar_t* step;
    std::function<void()> edit;
  } edits[] = {
      {L"a hole in the second", [] {}},
      {L"the third made taller",
       [&] {
         // The third block was made 1.5 high, so this adds 1 to its height.
         ASSERT_OK(blocks[2](L"UseDistance", L"2.5 cm", LONG{kDefaultExtentDirection}).Result());
       }},
      {L"the hole made wider",
       [&] { ASSERT_OK(hole(L"HoleDiameter").Put(L"Expression", L"5 mm")); }},
      {L"the first suppressed", [&] { ASSERT_OK(blocks[0].Put(L"Suppressed", true)); }},
      {L"the first back", [&] { ASSERT_OK(blocks[0].Put(L"Suppressed", false)); }},
      {L"the fourth suppressed", [&] { ASSERT_OK(blocks[3].Put(L"Suppressed", true)); }},
      {L"a block more, the fourth still suppressed", [&] { blocks.push_back(Block(30)); }},
      {L"the fourth back", [&] { ASSERT_OK(blocks[3].Put(L"Suppressed", false)); }},
      {L"rolled back above the fifth",
       [&] { part_.Edit([&] { return Marker().MoveBefore(*feature(4)); }); }},
      {L"a block more while rolled back", [&] { blocks.push_back(Block(40)); }},
      {L"rolled forward",
       [&] {
         part_.Edit([&] {
           Marker().MoveToEnd();
           return S_OK;
         });
       }},
      {L"the second deleted", [&] { ASSERT_OK(blocks[1](L"ApplyThreeFlagOperation").Result()); }},
      {L"undone", [&] { ASSERT_OK(part_->Undo()); }},
      {L"redone", [&] { ASSERT_OK(part_->Redo()); }},
      {L"undone again", [&] { ASSERT_OK(part_->Undo()); }},
      {L"a denser part",
       [&] {
         // The current settings are read first and only the density is replaced, so the others are
         // written back as they were.
         RDxMassSettings settings = RDxMassAttribute::SettingsOf(part_.Root());
         settings.density = 7.85;
         ASSERT_OK(RDxMassAttribute::SetSettings(part_.Root(), settings));
       }},
      {L"a model state with the fifth suppressed",
       [&] {
         const Late states = Part()(L"ModelStates");
         const Late state = states(L"Add", L"Short");
         const Late table = states(L"ModelStateTable");
         // The fifth block becomes a column, and its cell in the row named Short is set before the
         // state is activated.
         ASSERT_OK(table(L"Columns")(L"Add", blocks[4]).Result());
         ASSERT_OK(table(L"Rows")(L"Item", L"Short")(L"Item", 2).Put(L"Value", L"Suppressed"));
         ASSERT_OK(state(L"Activate").Result());
       }},
      {L"the first model state again",
       [&] { ASSERT_OK(Part()(L"ModelStates")(L"Item", 1)(L"Activate").Result()); }},
      {L"the switch undone", [&] { ASSERT_OK(part_->Undo()); }},
      {L"a block more, then undone",
       [&] {
         blocks.push_back(Block(50));
         // Reading here puts the new block into the kept sum, so the undo has something to take
         // out again. Its handle stays in the vector, which no later step uses.
         ExpectAsAddedAfresh(L"the block");
         ASSERT_OK(part_->Undo());
       }},
  };
  for (const auto& [step, edit] : edits) {
    edit();
    ExpectAsAddedAfresh(step);
  }
  ASSERT_OK(part_->Close());
  // Once the part is closed the reading carries the failure code in volumeRead.
  EXPECT_HR(ReadMass(kept_).volumeRead, E_FAIL);
}

// A join that keeps its tool, a block apart, holds a copy of it: a hole through the tool, made
// after the sum was kept, goes through the copy too, and reaches the sum of the base before it.
TEST_F(BodySumsTest, AnEditOfAToolReachesTheSumOfTheBodyThatTakesFromIt) {
  // Both blocks have the default height, so base, tool and the copy of the tool held by the base
  // each add 1.875, or 5.625 in all.
  const Late base = Block(0);
  const Late tool = Block(3);
  ASSERT_OK(features_(L"CombineFeatures")(L"Add", base(L"SurfaceBodies")(L"Item", 1),
                                          Collection({tool(L"SurfaceBodies")(L"Item", 1)}),
                                          LONG{kJoinOperation}, true)
                .Result());
  constexpr double kBlock = 1.5 * 1.25;
  // This reading also makes the kept sum that the hole must then change.
  EXPECT_NEAR(ReadMass(kept_).volume, 3 * kBlock, 1e-12);
  const Late hole = Hole(tool, 3);
  ASSERT_OK(hole.Result());
  ExpectAsAddedAfresh(L"a hole through the tool");
  // The hole is counted twice, in the tool and in its copy, through a height of 1. Lengths are in
  // centimetres: 3 mm across is a radius of 0.15, giving about 5.484, and 8 mm is 0.4, giving
  // about 4.620.
  const auto holed = [](double radius) {
    return 3 * kBlock - 2 * std::numbers::pi * radius * radius;
  };
  // The formula catches an error that the kept and the fresh sums would share.
  EXPECT_NEAR(ReadMass(kept_).volume, holed(0.15), 1e-12);
  ASSERT_OK(hole(L"HoleDiameter").Put(L"Expression", L"8 mm"));
  ExpectAsAddedAfresh(L"the hole made wider");
  EXPECT_NEAR(ReadMass(kept_).volume, holed(0.4), 1e-12);
}

// Each kind of edit, undone and redone, with and without a reading between: an undo or a redo
// stamps what it changes back, so the kept sum takes up the bodies before the first it reaches.
TEST_F(BodySumsTest, AKeptSumFollowsEveryUndoAndRedoAsAFreshSumDoes) {
  std::vector<Late> blocks;
  for (int made = 0; made < 4; ++made) {
    blocks.push_back(Block(3.0 * made, 1 + 0.25 * made));
  }
  std::vector<Late> holes;
  // The four blocks stand at 0, 3, 6 and 9. The first row adds 3 before it uses x, so its blocks
  // come at 15 and, in the second pass, at 18.
  double x = 12;
  // Flipped each time its row runs: the first pass suppresses the block and the second brings it
  // back.
  bool suppressed = false;
  const struct {
    const wchar_t* step;
    std::function<void()> edit;
  } edits[] = {
      {L"a block more", [&] { blocks.push_back(Block(x += 3)); }},
      {L"the second made taller",
       [&] {
         ASSERT_OK(blocks[1](L"UseDistance", L"3 cm", LONG{kDefaultExtentDirection}).Result());
       }},
      {L"a hole in the last", [&] { holes.push_back(Hole(blocks.back(), x)); }},
      {L"the hole made wider",
       [&] { ASSERT_OK(holes.back()(L"HoleDiameter").Put(L"Expression", L"6 mm")); }},
      {L"the first suppressed or back",
       [&] { ASSERT_OK(blocks[0].Put(L"Suppressed", suppressed = !suppressed)); }},
      {L"the third from the end deleted",
       [&] {
         // In the first pass five blocks stand at 0, 3, 6, 9 and 15, and the one at 6 goes. In the
         // second they stand at 0, 3, 9 and 18, and the one at 3 goes.
         ASSERT_OK(blocks[blocks.size() - 3](L"ApplyThreeFlagOperation").Result());
         blocks.erase(blocks.end() - 3);
       }},
      {L"the last deleted",
       [&] {
         ASSERT_OK(blocks.back()(L"ApplyThreeFlagOperation").Result());
         blocks.pop_back();
       }},
      {L"a denser part",
       [&] {
         RDxMassSettings settings = RDxMassAttribute::SettingsOf(part_.Root());
         settings.density += 1;
         ASSERT_OK(RDxMassAttribute::SetSettings(part_.Root(), settings));
       }},
  };
  // The second pass goes on with the same part and vectors. Without readings between, the kept sum
  // has to cross several changes at once; with them, it is renewed at each.
  for (const bool readBetween : {false, true}) {
    for (const auto& [step, edit] : edits) {
      const std::wstring name = std::wstring(step) + (readBetween ? L", read between" : L"");
      const auto between = [&](const wchar_t* what) {
        if (readBetween) {
          ExpectAsAddedAfresh(name + what);
        }
      };
      edit();
      between(L"");
      ASSERT_OK(part_->Undo());
      between(L", undone");
      ASSERT_OK(part_->Redo());
      between(L", redone");
      ASSERT_OK(part_->Undo());
      ExpectAsAddedAfresh(name + L", undone again");
      ASSERT_OK(part_->Redo());
      ExpectAsAddedAfresh(name + L", redone again");
      ASSERT_OK(part_->Undo());
      // A second undo in a row goes one step further back, with no reading between the two even in
      // the second pass.
      ASSERT_OK(part_->Undo());
      ExpectAsAddedAfresh(name + L", two undone");
      ASSERT_OK(part_->Redo());
      // Undos and redos balance, four of each, so the row ends with its edit in place. The
      // vectors, which undo does not touch, then still match the part when the next row starts.
      ASSERT_OK(part_->Redo());
      ExpectAsAddedAfresh(name + L", two redone");
    }
  }
}

}  // namespace
