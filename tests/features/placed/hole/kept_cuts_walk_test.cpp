#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "features/feature_test.h"
#include "modelquery/hole_cut.h"
#include "objstore/database.h"
#include "paramcore/browser_util.h"
#include "support/mass_reading.h"
#include "support/random_walk.h"
#include "support/same_shape.h"

namespace {

constexpr double kSide = 6;
constexpr double kPitch = 0.4;  // Between the spots that holes may take.
constexpr int kFirstHoles = 48;
const wchar_t* const kDiameters[] = {L"1 mm", L"1.5 mm", L"2 mm"};

// A plate drilled by many holes through all, as a script drills it, read after random edits of
// its holes, undo and redo among them, with reads between some and not between others, and held
// against a plate drilled afresh by the holes that it shows, in their order: its mass, its shape
// and the faces of each hole are the same to the last bit. The plate has so many holes before the
// walk that a hole added alone is taken in after those cut before it. Each walk is seeded, so a
// failure is replayed by its seed.
class KeptCutsWalkTest : public FeaturePartTest, public testing::WithParamInterface<unsigned> {
 protected:
  struct Plate {
    Late part;
    Late centres;
  };

  // A square plate hanging from the XY plane, and a sketch on that plane for the holes' centres.
  Plate MakePlate(const TestDocument& document) const {
    const Late part(document.Script());
    const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"));
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(kSide, kSide))
                  .Result());
    EXPECT_OK(part(L"PartFeatures")(L"ExtrudeFeatures")(
                  L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                  LONG{kReversedExtentDirection}, LONG{kNewBodyOperation})
                  .Result());
    return {part, part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"))};
  }

  Late AddHole(const Plate& plate, std::pair<double, double> spot,
               const std::wstring& diameter) const {
    const Late point = plate.centres(L"SketchPoints")(L"Add", Point2(spot.first, spot.second));
    const Late points = Late(host_)(L"NewCollection");
    EXPECT_OK(points(L"Add", point).Result());
    const Late holes = plate.part(L"PartFeatures")(L"HoleFeatures");
    return holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", points), diameter.c_str(),
                 LONG{kDefaultExtentDirection});
  }

  void Add(std::pair<double, double> spot, const std::wstring& diameter) {
    const Late hole = AddHole(kept_, spot, diameter);
    ASSERT_OK(hole.Result());
    spotOf_[FeatureBehind(hole)] = spot;
  }

  // The holes that the kept plate has, in their order, with whether they are shown.
  std::vector<std::pair<Late, bool>> Holes() const {
    const Late holes = Part()(L"PartFeatures")(L"HoleFeatures");
    std::vector<std::pair<Late, bool>> listed;
    for (int number = 1; number <= holes(L"Count").Integer(); ++number) {
      const Late hole = holes(L"Item", number);
      const RDxFeature* node = FeatureBehind(hole);
      listed.emplace_back(
          hole, !hole(L"Suppressed").Flag() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*node));
    }
    return listed;
  }

  static int FaceCount(const Late& holder) { return holder(L"Faces")(L"Count").Integer(); }

  void ExpectAsDrilledAfresh(const std::wstring& step) const {
    SCOPED_TRACE(step);
    const TestDocument twinDocument = NewPart();
    const Plate twin = MakePlate(twinDocument);
    std::vector<std::pair<Late, Late>> shown;
    for (const auto& [hole, isShown] : Holes()) {
      if (!isShown) {
        continue;
      }
      const std::wstring diameter = hole(L"HoleDiameter")(L"Expression").Text();
      const Late made = AddHole(twin, spotOf_.at(FeatureBehind(hole)), diameter);
      ASSERT_OK(made.Result());
      shown.emplace_back(hole, made);
    }
    const MassReading afresh = ReadMass(twin.part(L"MassProperties"));
    EXPECT_EQ(ReadMass(Part()(L"MassProperties")), afresh);
    const Late keptBody = Part()(L"SurfaceBodies")(L"Item", 1);
    const Late twinBody = twin.part(L"SurfaceBodies")(L"Item", 1);
    EXPECT_EQ(FaceCount(keptBody), FaceCount(twinBody));
    // The kept shape, names and all, is the one that a cut of its holes at once gives.
    const RDxBody* body = NodeOf<RDxBody>(keptBody.Object());
    std::vector<MIxHole> cuts;
    for (const RDxFeature* feature : body->GetFeatures()) {
      const auto* hole = KxMetaCast<RDxHole>(feature);
      if (hole && hole->IsUnsuppressed() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*hole)) {
        const std::optional<MIxHole> cut = RDxHoleCutOf(*hole);
        ASSERT_TRUE(cut);
        cuts.push_back(*cut);
      }
    }
    ASSERT_TRUE(body->GetShape() && body->GetUndrilledShape());
    const MIxHoleCut all = MIxCutHoles(*body->GetUndrilledShape(), cuts);
    ASSERT_TRUE(all.shape);
    ExpectSameShape(*body->GetShape(), *all.shape);
    for (const auto& [hole, made] : shown) {
      EXPECT_EQ(FaceCount(hole), FaceCount(made)) << hole(L"Name").Text();
    }
  }

  void Walk(unsigned seed, int steps) {
    RandomWalk random(seed);
    const auto pick = [&](std::size_t count) { return random.Pick(count); };
    const auto chance = [&] { return random.Chance(); };
    std::vector<std::pair<double, double>> spots;
    for (double x = kPitch; x < kSide - kPitch / 2; x += kPitch) {
      for (double y = kPitch; y < kSide - kPitch / 2; y += kPitch)
        spots.emplace_back(x, y);
    }
    std::ranges::shuffle(spots, random.Engine());
    const auto addHole = [&] {
      if (!spots.empty()) {
        Add(spots.back(), kDiameters[pick(std::size(kDiameters))]);
        spots.pop_back();
      }
    };
    for (int made = 0; made < kFirstHoles && !HasFailure(); ++made) {
      addHole();
    }
    const std::size_t floor = part_.Database().UndoCount();
    const auto anyHole = [&]() -> std::optional<Late> {
      const std::vector<std::pair<Late, bool>> holes = Holes();
      if (holes.empty())
        return std::nullopt;
      return holes[pick(holes.size())].first;
    };
    const struct {
      const wchar_t* step;
      std::function<void()> edit;
    } edits[] = {
        {L"a hole more", addHole},
        {L"a hole more", addHole},
        {L"a hole deleted",
         [&] {
           if (const std::optional<Late> hole = anyHole()) {
             RDxFeature* node = FeatureBehind(*hole);
             part_.Edit([&] { return node->Delete(); });
           }
         }},
        {L"a hole suppressed or brought back",
         [&] {
           if (const std::optional<Late> hole = anyHole())
             static_cast<void>(hole->Put(L"Suppressed", !(*hole)(L"Suppressed").Flag()));
         }},
        {L"a hole made wider or narrower",
         [&] {
           if (const std::optional<Late> hole = anyHole())
             static_cast<void>((*hole)(L"HoleDiameter")
                                   .Put(L"Expression", kDiameters[pick(std::size(kDiameters))]));
         }},
        {L"the end of features moved",
         [&] {
           const std::optional<Late> hole = chance() < 0.6 ? anyHole() : std::nullopt;
           MoveEndOfFeatures(part_, hole ? FeatureBehind(*hole) : nullptr);
         }},
        {L"undone", [&] { UndoAbove(part_, floor); }},
        {L"redone", [&] { RedoIfAny(part_); }},
    };
    ExpectAsDrilledAfresh(L"seed " + std::to_wstring(seed) + L", made");
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      const auto& [name, edit] = edits[pick(std::size(edits))];
      edit();
      // Now and then several edits go by without a reading between them.
      if (chance() < 0.6)
        ExpectAsDrilledAfresh(L"seed " + std::to_wstring(seed) + L", step " +
                              std::to_wstring(step) + L": " + name);
    }
    ExpectAsDrilledAfresh(L"seed " + std::to_wstring(seed) + L", the end");
  }

  Plate kept_ = MakePlate(part_);
  std::map<const RDxFeature*, std::pair<double, double>> spotOf_;
};

TEST_P(KeptCutsWalkTest, APlateReadsAsOneDrilledAfreshAfterRandomEdits) {
  Walk(GetParam(), 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptCutsWalkTest, testing::Range(1u, 5u));

}  // namespace
