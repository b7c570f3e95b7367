/*
 * Drives five linked documents through random edits by script calls and checks after many of them
 * that kept mass readings equal fresh ones. SetUp builds the links in order of need: the source
 * first, then what derives or places it. A walk then draws edits from a table, and since earlier
 * edits may have undone, suppressed or rolled back what an edit wants to use, a refused edit is
 * simply passed over. Only the target, the stand and the cover are read, so a change in the source
 * or the pump must travel through the links to be seen.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "idl/features/extents.h"
#include "idl/features/part_features.h"
#include "objstore/database.h"
#include "support/host_test.h"
#include "support/mass_reading.h"
#include "support/random_walk.h"

namespace {

// Every running sum that a reading keeps, held against one that keeps none after random edits of
// every kind of input, undo and redo among them, read between some and not between others. The
// source "source" has blocks extruded by its parameter "Height" and a model state "Tall" of
// another height. The target has blocks of its own, a plate that holes drill, a join that keeps
// its tool, and a derived part of the source; "stand" places the target twice, "pump" the source
// twice, and "cover" derives the pump. Each walk is seeded, so a failure is replayed by its seed.
class RunningSumsTest : public HostTest {
 protected:
  // In a walk a failed call is an expected outcome, so it is asked about here and not asserted.
  static bool Ok(const Late& value) { return SUCCEEDED(value.Result()); }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }

  // A block of 1.5 by 1.25 at x on the XY plane, as tall as the distance, a body of its own.
  static Late Block(const Late& part, double x, const CComVariant& distance) {
    const Late host(RunningHost().p);
    const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", x, 0.0),
                           host(L"Point2d", x + 1.5, 1.25));
    return part(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), distance,
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  // A hole through the block at the point of its top; nothing once the block has no top.
  void Drill(const Late& block, double x, double y) {
    const Late top = block(L"GetFacesType1")(L"Item", 1);
    if (!Ok(top)) {
      return;
    }
    const Late sketch = Target()(L"Sketches")(L"Add", top);
    // Where the sketch failed, its failure is passed on as the point, so the one check below
    // covers both.
    const Late point = Ok(sketch) ? sketch(L"SketchPoints")(L"Add", Point2(x, y)) : sketch;
    const Late centres = Late(host_)(L"NewCollection");
    if (!Ok(point) || !Ok(centres(L"Add", point))) {
      return;
    }
    const Late holes = Target()(L"PartFeatures")(L"HoleFeatures");
    const Late hole = holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", centres),
                            L"1 mm", LONG{kDefaultExtentDirection});
    // Only holes that were made are kept, so later edits choose among real features.
    if (Ok(hole)) {
      holes_.push_back(hole);
    }
  }

  Late Target() const { return Late(target_.Script()); }
  Late Source() const { return Late(source_.Script()); }

  // The file names come first, because the derived components below look up "source" and "pump" by
  // them.
  void SetUp() override {
    ASSERT_OK(source_->put_FullFileName(CComBSTR(L"source")));
    ASSERT_OK(pump_->put_FullFileName(CComBSTR(L"pump")));
    ASSERT_OK(
        Source()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"4 cm", L"cm")
            .Result());
    ASSERT_OK(Block(Source(), 0, CComVariant(L"Height")).Result());
    const Late states = Source()(L"ModelStates");
    ASSERT_OK(states(L"Add", L"Tall").Result());
    // The column for Height must exist before the row of "Tall" has a cell for it, its second one.
    // With 9 cm there, switching states changes the first block's height.
    const Late table = states(L"ModelStateTable");
    ASSERT_OK(table(L"Columns")(L"Add", Source()(L"Parameters")(L"Item", L"Height")).Result());
    ASSERT_OK(table(L"Rows")(L"Item", L"Tall")(L"Item", 2).Put(L"Value", L"9 cm"));
    // The walk starts in the first state, where Height is 4 cm.
    ASSERT_OK(states(L"Item", 1)(L"Activate").Result());

    for (int made = 0; made < 3; ++made) {
      // The blocks stand at x = 0, 3 and 6 with heights 1, 1.25 and 1.5. Each is 1.5 wide, so none
      // touches the next.
      blocks_.push_back(Block(Target(), 3.0 * made, CComVariant(1 + 0.25 * made)));
    }
    // The plate was made by a member initialiser, where no assertion can stand, so it is checked
    // here.
    ASSERT_OK(plate_.Result());
    const Late tool = Block(Target(), 15, CComVariant(1.0));
    const Late tools = Late(host_)(L"NewCollection");
    ASSERT_OK(tools(L"Add", tool(L"SurfaceBodies")(L"Item", 1)).Result());
    // The last argument keeps the tool as a body of its own, so its shape counts once in the join
    // and once by itself, and a later change to it must reach both.
    ASSERT_OK(
        Target()(L"PartFeatures")(L"CombineFeatures")(
            L"Add", blocks_[0](L"SurfaceBodies")(L"Item", 1), tools, LONG{kJoinOperation}, true)
            .Result());
    tool_ = tool;
    const Late derived = Target()(L"ReferenceComponents")(L"DerivedPartComponents");
    derived_ = derived(L"Add", derived(L"CreateDefinition", L"source"));
    ASSERT_OK(derived_.Result());
    const Late covers = Late(cover_.Script())(L"ReferenceComponents")(L"DerivedAssemblyComponents");
    // The pump is filled before the cover derives it.
    pump_.Place(source_, 0, 0, 0);
    pump_.Place(source_, 0, 10, 0);
    ASSERT_OK(covers(L"Add", covers(L"CreateDefinition", L"pump")).Result());
    stand_.Place(target_, 0, 0, 0);
    stand_.Place(target_, 0, 0, 20);
  }

  // The kept readings of the target, the stand and the cover, each as one made afresh reads.
  void ExpectAsAddedAfresh(const std::wstring& step) const {
    SCOPED_TRACE(step);
    const TestDocument* documents[] = {&target_, &stand_, &cover_};
    for (std::size_t index = 0; index < std::size(documents); ++index) {
      const Late mass = Late(documents[index]->Script())(L"MassProperties");
      const MassReading afresh = ReadMassAfresh(mass);
      EXPECT_EQ(ReadMass(kept_[index]), afresh) << index;
      EXPECT_EQ(ReadMass(Late(documents[index]->Script())(L"MassProperties")), afresh) << index;
    }
  }

  void Walk(unsigned seed, int steps) {
    RandomWalk random(seed);
    const auto pick = [&](std::size_t count) { return random.Pick(count); };
    const auto chance = [&] { return random.Chance(); };
    // The undo counts at the start are the floors for undoing, so a walk cannot take back what
    // SetUp built.
    const std::size_t targetFloor = target_.Database().UndoCount();
    const std::size_t sourceFloor = source_.Database().UndoCount();
    const std::size_t pumpFloor = pump_.Database().UndoCount();
    // Five values of x times four of y give 20 places inside the plate, which spans -3 to -1.5 and
    // 0 to 1.25. They are 2.5 mm apart, more than the widest hole of 1.5 mm, so holes do not
    // overlap.
    std::vector<std::pair<double, double>> spots;
    for (double x = -2.75; x < -1.6; x += 0.25) {
      for (double y = 0.25; y < 1.1; y += 0.25)
        spots.emplace_back(x, y);
    }
    // Shuffled with the walk's own engine, so the seed fixes the order of places too.
    std::shuffle(spots.begin(), spots.end(), random.Engine());
    // Gathered anew for each edit, as blocks and holes are added along the way. It is never empty:
    // SetUp leaves three blocks in it.
    const auto features = [&] {
      std::vector<Late> all = blocks_;
      all.insert(all.end(), holes_.begin(), holes_.end());
      all.push_back(tool_);
      all.push_back(derived_);
      all.push_back(derived_(L"DerivedSolidFeature"));
      return all;
    };
    const struct {
      const wchar_t* step;
      std::function<void()> edit;
    } edits[] = {
        {L"a block more",
         [&] {
           // The list never shrinks, even on undo, so each new block gets a place of its own: the
           // first at 3 · 3 + 20 = 29, well past the tool at 15.
           blocks_.push_back(
               Block(Target(), 3.0 * static_cast<double>(blocks_.size()) + 20, CComVariant(1.5)));
         }},
        {L"a block made taller",
         [&] {
           // The result is dropped on purpose, since the chosen block may be undone by now.
           static_cast<void>(blocks_[pick(blocks_.size())](L"UseDistance", 0.5 + chance() * 2,
                                                           LONG{kDefaultExtentDirection}));
         }},
        {L"a hole more in the plate",
         [&] {
           if (!spots.empty()) {
             // The place is used up whether or not the hole succeeds, so no two holes share one.
             Drill(plate_, spots.back().first, spots.back().second);
             spots.pop_back();
           }
         }},
        {L"a hole more through the tool, and so through its copy",
         [&] {
           if (!spots.empty()) {
             Drill(tool_, spots.back().first + 17.75, spots.back().second);
             spots.pop_back();
           }
         }},
        {L"a hole made wider or narrower",
         [&] {
           if (!holes_.empty())
             static_cast<void>(holes_[pick(holes_.size())](L"HoleDiameter")
                                   .Put(L"Expression", chance() < 0.5 ? L"1.5 mm" : L"0.5 mm"));
         }},
        {L"the tool made taller",
         [&] {
           static_cast<void>(tool_(L"UseDistance", 1 + chance(), LONG{kDefaultExtentDirection}));
         }},
        {L"the end of features moved",
         [&] {
           const std::vector<Late> all = features();
           const Late& chosen = all[pick(all.size())];
           // Only a feature that still answers and is not deleted is passed on; otherwise, and by
           // chance in some other cases, null is passed.
           RDxNode* node = Ok(chosen) ? NodeOf<RDxNode>(chosen.Object()) : nullptr;
           MoveEndOfFeatures(target_,
                             node && !node->IsDeleted() && chance() < 0.6 ? node : nullptr);
         }},
        {L"a feature suppressed or brought back",
         [&] {
           const std::vector<Late> all = features();
           const Late& chosen = all[pick(all.size())];
           // Reading the flag also tells whether the feature can still be used; if not, nothing is
           // changed.
           const Late suppressed = chosen(L"Suppressed");
           if (Ok(suppressed))
             static_cast<void>(chosen.Put(L"Suppressed", !suppressed.Flag()));
         }},
        {L"the source's height changed",
         [&] {
           static_cast<void>(Source()(L"Parameters")(L"UserParameters")(L"Item", L"Height")
                                 .Put(L"Expression", std::to_wstring(3 + pick(4)) + L" cm"));
         }},
        {L"a block more in the source",
         [&] {
           // Counted before use, so the first extra block stands at x = 3, clear of the one at 0.
           // Undo does not lower the count.
           sourceBlocks_ += 1;
           static_cast<void>(Block(Source(), 3.0 * sourceBlocks_, CComVariant(0.5)).Result());
         }},
        {L"the source's other model state",
         [&] {
           const Late states = Source()(L"ModelStates");
           // Asks which state is active instead of remembering it, since undo and redo may have
           // switched it.
           const bool tall = states(L"ActiveModelState")(L"Name").Text() == L"Tall";
           static_cast<void>(states(L"Item", tall ? 1 : 2)(L"Activate").Result());
         }},
        {L"the cover derives the source, or the pump, once more",
         [&] {
           const bool part = chance() < 0.5;
           const Late kind = Late(cover_.Script())(L"ReferenceComponents")(
               part ? L"DerivedPartComponents" : L"DerivedAssemblyComponents");
           static_cast<void>(
               kind(L"Add", kind(L"CreateDefinition", part ? L"source" : L"pump")).Result());
         }},
        {L"a placement more in the pump",
         [&] { pump_.Place(source_, 0, 0, 12.0 * static_cast<double>(++placed_)); }},
        {L"undone in the target", [&] { UndoAbove(target_, targetFloor); }},
        {L"redone in the target", [&] { RedoIfAny(target_); }},
        {L"undone in the source", [&] { UndoAbove(source_, sourceFloor); }},
        {L"redone in the source", [&] { RedoIfAny(source_); }},
        {L"undone in the pump", [&] { UndoAbove(pump_, pumpFloor); }},
    };
    // A first reading before any edit, so that there are sums to keep when the edits begin.
    ExpectAsAddedAfresh(L"made");
    // Stops at the first failure, so the trace names the step that broke the sums and not its
    // aftermath.
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      const auto& [name, edit] = edits[pick(std::size(edits))];
      edit();
      // Now and then several edits go by without a reading between them.
      if (chance() < 0.6)
        ExpectAsAddedAfresh(L"seed " + std::to_wstring(seed) + L", step " + std::to_wstring(step) +
                            L": " + name);
    }
    // The last edits may have gone unread, so the walk always ends with a check.
    ExpectAsAddedAfresh(L"seed " + std::to_wstring(seed) + L", the end");
  }

  // The documents are declared before the plate and the kept readings, whose initialisers use
  // them.
  const TestDocument source_ = NewPart();
  const TestDocument target_ = NewPart();
  const TestDocument stand_ = NewAssembly();
  const TestDocument pump_ = NewAssembly();
  const TestDocument cover_ = NewPart();
  std::vector<Late> blocks_;
  const Late plate_ = Block(Target(), -3, CComVariant(0.5));
  // These two hold nothing until SetUp fills them.
  Late tool_ = Late(nullptr);
  Late derived_ = Late(nullptr);
  std::vector<Late> holes_;
  int sourceBlocks_ = 0;
  int placed_ = 0;
  // Taken before SetUp runs, when the target holds only the plate and the other two are empty, so
  // these objects live through everything that is added later.
  const Late kept_[3] = {Target()(L"MassProperties"), Late(stand_.Script())(L"MassProperties"),
                         Late(cover_.Script())(L"MassProperties")};
};

class RunningSumsWalkTest : public RunningSumsTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RunningSumsWalkTest, EveryKeptSumReadsAsAFreshOneAfterRandomEdits) {
  Walk(GetParam(), 40);
}

// The upper end is excluded: seeds 1 to 6, each walking 40 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, RunningSumsWalkTest, testing::Range(1u, 7u));

}  // namespace
