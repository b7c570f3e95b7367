/*
 * Builds a sheet-metal part by script calls and checks that a mass object kept from the start
 * reads the same as a fresh measure. One test adds plates one by one and knows their volume by
 * arithmetic; the others walk through random weighted edits and compare only kept with fresh.
 * Faces, sketches and flanges that succeed are remembered in lists, from which later edits choose.
 * Undo does not shorten the lists, so an edit may meet a feature that is gone, and its refusal is
 * passed over.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "idl/collections.h"
#include "objstore/database.h"
#include "support/host_test.h"
#include "support/mass_reading.h"
#include "support/random_walk.h"

namespace {

// The measure that a sheet-metal body keeps from one reading to the next, held against one made
// afresh after random edits: faces added beside the others and joined to the sheet, flanges on
// the first face's edges, a face's sketch point moved, the style's thickness and bend radius
// changed, features suppressed, deleted or rolled back, undo and redo, read between some edits
// and not between others. Each walk is seeded, so a failure is replayed by its seed.
class SheetMetalVolumeTest : public HostTest {
 protected:
  static bool Ok(const Late& value) { return SUCCEEDED(value.Result()); }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Part() const { return Late(sheet_.Script()); }
  Late Features() const { return Part()(L"PartFeatures"); }

  // A face of the rectangle from (x, y) to (x + width, y + height) on the XY plane.
  Late AddFace(double x, double y, double width, double height) {
    const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x, y), Point2(x + width, y + height));
    const Late faces = Features()(L"FaceFeatures");
    const Late face = faces(
        L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
    if (Ok(face)) {
      faces_.push_back(face);
      sketches_.push_back(sketch);
    }
    return face;
  }

  // An edge of the first face's top that lies along x = `x`; null where there is none, as while
  // the face is suppressed or deleted.
  Late TopEdgeOfFirst(double x) const {
    // Takes pointers so that no value is copied into the list. The loops test it before each count
    // is read, so a face that no longer answers ends the search and the result is null.
    const auto all = [](std::initializer_list<const Late*> values) {
      return std::ranges::all_of(values, [](const Late* value) { return Ok(*value); });
    };
    const Late faces = faces_.front()(L"Faces");
    const Late faceCount = faces(L"Count");
    for (LONG f = 1; all({&faces, &faceCount}) && f <= faceCount.Integer(); ++f) {
      const Late edges = faces(L"Item", f)(L"Edges");
      const Late edgeCount = edges(L"Count");
      for (LONG e = 1; all({&edges, &edgeCount}) && e <= edgeCount.Integer(); ++e) {
        const Late edge = edges(L"Item", e);
        const Late start = edge(L"StartVertex")(L"Point");
        const Late stop = edge(L"StopVertex")(L"Point");
        if (!all({&start, &stop})) {
          continue;
        }
        const double z = start(L"Z").Number();
        // Both ends must share x and z, which rules out upright edges, and z > 0 rules out the
        // underside. The comparison is exact, so an edge shifted even slightly by a moved corner
        // is not found.
        if (start(L"X").Number() == x && stop(L"X").Number() == x && stop(L"Z").Number() == z &&
            z > 0) {
          return edge;
        }
      }
    }
    return Late(nullptr);
  }

  void AddFlange(double x) {
    const Late edge = TopEdgeOfFirst(x);
    // No edge is an ordinary outcome in a walk, so the edit then does nothing.
    if (!edge.Object()) {
      return;
    }
    const Late edges = Late(host_)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    if (!Ok(edges) || !Ok(edges(L"Add", edge))) {
      return;
    }
    const Late flanges = Features()(L"FlangeFeatures");
    const Late flange = flanges(L"Add", flanges(L"CreateFlangeDefinition", edges, L"90 deg", 2.5));
    if (Ok(flange)) {
      flanges_.push_back(flange);
    }
  }

  // Faces come before flanges, so index 0 is the first face; the edit that deletes relies on this.
  std::vector<Late> All() const {
    std::vector<Late> all = faces_;
    all.insert(all.end(), flanges_.begin(), flanges_.end());
    return all;
  }

  // One fresh measure is the yardstick for both the object kept since before SetUp and one asked
  // for now.
  void ExpectAsMeasuredAfresh(const std::wstring& step) const {
    SCOPED_TRACE(step);
    const MassReading afresh = ReadMassAfresh(Part()(L"MassProperties"));
    EXPECT_EQ(ReadMass(kept_), afresh);
    EXPECT_EQ(ReadMass(Part()(L"MassProperties")), afresh);
  }

  void Walk(unsigned seed, int steps) {
    std::mt19937 random(seed);
    // The count must be at least 1: for 0 the subtraction would wrap round to a huge upper bound.
    // The lists chosen from are never empty after SetUp.
    const auto pick = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto chance = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
    // Undoing stops at this count, which keeps the first four faces of SetUp.
    const std::size_t floor = sheet_.Database().UndoCount();
    // The weights add up to 20, so a face beside the last comes up in 6 of 20 draws and a deletion
    // in 1 of 20.
    const struct {
      const wchar_t* step;
      int weight;
      std::function<void()> edit;
    } edits[] = {
        {L"a face more beside the last", 6,
         [&] { AddFace(12 + 3.0 * static_cast<double>(++added_), 0, 2, 1); }},
        {L"a face more over another", 1,
         [&] { AddFace(12 + 3.0 * static_cast<double>(pick(added_ + 1)) + 0.5, 0.5, 1, 1); }},
        {L"a flange on an edge of the first face", 1,
         [&] { AddFlange(chance() < 0.5 ? 0.0 : 10.0); }},
        {L"a corner of a face's sketch moved", 2,
         [&] {
           const Late line = sketches_[pick(sketches_.size())](L"SketchLines")(L"Item", 1);
           // A failed line is passed on as the point, so one check serves for both.
           const Late point = Ok(line) ? line(L"EndSketchPoint") : line;
           if (Ok(point)) {
             const Late at = point(L"Geometry");
             // The corner always rises by 0.25 and shifts by up to 0.25 in x, so the face's area
             // really changes.
             if (Ok(at))
               static_cast<void>(point(L"MoveTo", Point2(at(L"X").Number() + 0.25 * chance(),
                                                         at(L"Y").Number() + 0.25)));
           }
         }},
        {L"the style's thickness changed", 1,
         [&] {
           static_cast<void>(Part()(L"ActiveSheetMetalStyle")
                                 .Put(L"Thickness", chance() < 0.5 ? L"1 mm" : L"1.5 mm"));
         }},
        {L"the style's bend radius changed", 1,
         [&] {
           static_cast<void>(Part()(L"ActiveSheetMetalStyle")
                                 .Put(L"BendRadius", chance() < 0.5 ? L"2 mm" : L"3 mm"));
         }},
        {L"a feature suppressed or brought back", 2,
         [&] {
           const std::vector<Late> all = All();
           const Late& chosen = all[pick(all.size())];
           const Late suppressed = chosen(L"Suppressed");
           if (Ok(suppressed))
             static_cast<void>(chosen.Put(L"Suppressed", !suppressed.Flag()));
         }},
        {L"a feature deleted", 1,
         [&] {
           const std::vector<Late> all = All();
           // Index 0 is left out, so the first face, whose edges carry the flanges, is not
           // deleted. At least four faces are listed, so there is always another to choose.
           static_cast<void>(all[1 + pick(all.size() - 1)](L"ApplyThreeFlagOperation").Result());
         }},
        {L"the end of features moved", 2,
         [&] {
           const std::vector<Late> all = All();
           const Late& chosen = all[pick(all.size())];
           // Asking for the name first shows whether the feature still answers, before its node is
           // looked up.
           RDxNode* node = Ok(chosen(L"Name")) ? NodeOf<RDxNode>(chosen.Object()) : nullptr;
           MoveEndOfFeatures(sheet_, node && !node->IsDeleted() && chance() < 0.5 ? node : nullptr);
         }},
        {L"undone", 2, [&] { UndoAbove(sheet_, floor); }},
        {L"redone", 1, [&] { RedoIfAny(sheet_); }},
    };
    std::vector<int> weights;
    for (const auto& edit : edits)
      weights.push_back(edit.weight);
    // Draws an index in proportion to its weight, from the same seeded engine as the other
    // choices.
    std::discrete_distribution<std::size_t> which(weights.begin(), weights.end());
    ExpectAsMeasuredAfresh(L"made");
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      const auto& [name, weight, edit] = edits[which(random)];
      edit();
      // Now and then several edits go by without a reading between them.
      if (chance() < 0.6)
        ExpectAsMeasuredAfresh(L"seed " + std::to_wstring(seed) + L", step " +
                               std::to_wstring(step) + L": " + name);
    }
    ExpectAsMeasuredAfresh(L"seed " + std::to_wstring(seed) + L", the end");
  }

  void SetUp() override {
    ASSERT_OK(Part()(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"2 mm"));
    // The first face spans x = 0 to 10, the two values at which the walk looks for edges to
    // flange. The small plates follow at 15, 18 and 21, each 2 wide with a gap of 1.
    ASSERT_OK(AddFace(0, 0, 10, 5).Result());
    for (int made = 0; made < 3; ++made) {
      ASSERT_OK(AddFace(12 + 3.0 * static_cast<double>(++added_), 0, 2, 1).Result());
    }
  }

  // Declared first, because the kept reading at the end is taken from it during construction.
  const TestDocument sheet_ = NewSheetMetalPart();
  std::vector<Late> faces_;
  std::vector<Late> sketches_;
  std::vector<Late> flanges_;
  std::size_t added_ = 0;
  // Taken while the part has no face yet, so every face reaches it as a change.
  const Late kept_ = Part()(L"MassProperties");
};

// Faces joined one by one read what the sum of their plates gives, kept or not.
TEST_F(SheetMetalVolumeTest, FacesJoinedOneByOneAddTheirPlates) {
  for (int more = 0; more < 5; ++more) {
    ASSERT_OK(AddFace(12 + 3.0 * static_cast<double>(++added_), 0, 2, 1).Result());
    // The sheet is 0.1 cm thick, the first face has 50 cm² and each plate 2 cm². With a fourth
    // plate that is 0.1 · 58 = 5.8 cm³.
    EXPECT_NEAR(ReadMass(kept_).volume, 0.1 * (50 + 2.0 * static_cast<double>(added_)), 1e-12);
  }
  ExpectAsMeasuredAfresh(L"faces added");
}

class SheetMetalVolumeWalkTest : public SheetMetalVolumeTest,
                                 public testing::WithParamInterface<unsigned> {};

TEST_P(SheetMetalVolumeWalkTest, KeptVolumeReadsAsAFreshOneAfterRandomEdits) {
  Walk(GetParam(), 60);
}

// Seeds 1 to 8, as the upper end is excluded, each walking 60 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, SheetMetalVolumeWalkTest, testing::Range(1u, 9u));

}  // namespace
