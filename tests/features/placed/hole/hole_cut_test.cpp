#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "dsgmodel/sketch/point2.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "featsvc/placed/hole_operations.h"
#include "features/feature_test.h"
#include "geomlib/line_seg.h"
#include "idl/features/placed/hole.h"
#include "modelquery/fbx_object.h"
#include "modelquery/hole_cut.h"
#include "paramcore/browser_util.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "support/same_shape.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-9;

// A 4 x 4 x 2 block with a sketch on its top face, drilled through the host's own operations.
class HoleCutTest : public FeaturePartTest {
 protected:
  IKxHoleOperations& Holes() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Holes();
  }

  RDxIPoint2 SketchPoint(double x, double y) const {
    const Late point = sketch_(L"SketchPoints")(L"Add", Point2(x, y));
    return RDxIPoint2(NodeOf<RDxPoint2>(point.Object()));
  }

  static KxHoleExtent ThroughAll() { return {}; }
  static KxHoleExtent Blind(double depth) {
    KxHoleExtent extent;
    extent.termination = RDxTerminationEnum::kDistance;
    extent.depth.number = depth;
    extent.drillPointAngle.text = L"118 deg";
    return extent;
  }

  RDxHole* Drill(std::vector<RDxIPoint2> points, const KxHoleExtent& extent,
                 const wchar_t* diameter = L"10 mm") const {
    KxHoleInputs inputs;
    inputs.placement.points = std::move(points);
    inputs.diameter.text = diameter;
    inputs.extent = extent;
    RDxFeature* hole = nullptr;
    EXPECT_OK(Holes().CreateHole(part_.Fragment(), inputs, hole));
    return KxMetaCast<RDxHole>(hole);
  }

  RDxBody* Body() const { return NodeOf<RDxBody>(block_.Object()); }
  // The body's shape is the one that a cut of all the holes that it shows, from its own shape,
  // gives, bit by bit.
  void ExpectCutAtOnce() const {
    std::vector<MIxHole> cuts;
    for (const RDxFeature* feature : Body()->GetFeatures()) {
      const auto* hole = KxMetaCast<RDxHole>(feature);
      if (!hole || !hole->IsUnsuppressed() || !RDxBrowserUtil::IsAnyNodeAboveStopNode(*hole)) {
        continue;
      }
      const std::optional<MIxHole> cut = RDxHoleCutOf(*hole);
      ASSERT_TRUE(cut);
      cuts.push_back(*cut);
    }
    const MIxShape* shape = Body()->GetShape();
    ASSERT_TRUE(shape && Body()->GetUndrilledShape());
    const MIxHoleCut all = MIxCutHoles(*Body()->GetUndrilledShape(), cuts);
    ASSERT_TRUE(all.shape);
    ExpectSameShape(*shape, *all.shape);
  }
  HRESULT VolumeResult() const { return Mass()(L"Volume").Result(); }
  double Volume() const { return Mass()(L"Volume").Number(); }
  std::size_t FacesOf(const RDxHole& hole, FaceQueryType type) const {
    return RDxKxUtil::GetFacesOfType(hole, type).size();
  }

  const Late block_ = Part()(L"AddBlock", 4, 4, 2);
  const Late sketch_ = Part()(L"Sketches")(L"Add", block_(L"Faces")(L"Item", 2));
};

TEST_F(HoleCutTest, ThroughHolesFollowEveryParameterUndoAndDeletion) {
  RDxHole* hole = Drill({SketchPoint(1, 1), SketchPoint(3, 1)}, ThroughAll());
  ASSERT_TRUE(hole);
  EXPECT_NEAR(Volume(), 32 - pi, kTolerance);
  EXPECT_NEAR(Mass()(L"Area").Number(), 64 + 3 * pi, kTolerance);
  const Late center = Mass()(L"CenterOfMass");
  EXPECT_NEAR(center(L"X").Number(), 2, kTolerance);
  EXPECT_NEAR(center(L"Y").Number(), 2.108862, 1e-6);
  EXPECT_NEAR(center(L"Z").Number(), 1, kTolerance);
  EXPECT_EQ(hole->MeasureDepth(), 2);
  EXPECT_EQ(FacesOf(*hole, FaceQueryType::kSide), 2);
  EXPECT_EQ(FacesOf(*hole, FaceQueryType::kEnd), 0);
  EXPECT_EQ(block_(L"Faces")(L"Count").Integer(), 8);

  KxHoleShape bore;
  bore.kind = RDxHoleTypeEnum::kCounterbore;
  bore.boreDiameter.text = L"16 mm";
  bore.boreValue.number = 0.5;
  ASSERT_OK(Holes().SetHoleShape(*hole, bore));
  EXPECT_NEAR(Volume(), 27.633186, 1e-6);
  // At each centre the bore's floor, and two walls: the bore's and the drill's.
  EXPECT_EQ(FacesOf(*hole, FaceQueryType::kStart), 2);
  EXPECT_EQ(FacesOf(*hole, FaceQueryType::kSide), 4);

  ASSERT_OK(Holes().SetHoleExtent(*hole, Blind(1.5)));
  EXPECT_NEAR(Volume(), 28.261279, 1e-6);
  EXPECT_EQ(hole->MeasureDepth(), 1.5);
  EXPECT_EQ(FacesOf(*hole, FaceQueryType::kEnd), 2);  // The drill points.

  part_.Edit([&] {
    return RDxParamUtil::SetParameter(*hole->GetState(RDxHole::kDepth), RDxParameterInput(1.0));
  });
  const double cone = 0.5 / std::tan(59 * pi / 180);
  const double bored = 32 - 2 * pi * (0.64 * 0.5 + 0.25 * (0.5 + cone / 3));
  EXPECT_NEAR(Volume(), bored, kTolerance);
  EXPECT_EQ(hole->MeasureDepth(), 1);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Volume(), 28.261279, 1e-6);

  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Volume(), 32 - pi, kTolerance);
  part_.Edit([&] { return hole->Delete(); });
  EXPECT_DOUBLE_EQ(Volume(), 32);
  EXPECT_EQ(block_(L"Faces")(L"Count").Integer(), 6);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Volume(), 32 - pi, kTolerance);
}

// Each hole added is cut into the shape of those before it, and whatever the edit, undo or redo,
// the body's shape is the one that a cut of all its holes from its own shape gives, bit by bit: a
// hole edited or deleted among the others, and one added after that.
TEST_F(HoleCutTest, HolesAddedOneByOneAreCutAsAllAtOnce) {
  std::vector<RDxHole*> holes;
  const double spots[][2] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 2}};
  for (const auto& [x, y] : spots) {
    SCOPED_TRACE(x + 10 * y);
    const bool blind = holes.size() % 2 == 1;
    holes.push_back(Drill({SketchPoint(x, y)}, blind ? Blind(1) : ThroughAll(), L"4 mm"));
    ASSERT_TRUE(holes.back());
    ExpectCutAtOnce();
  }
  part_.Edit([&] {
    return RDxParamUtil::SetParameter(*holes[1]->GetState(RDxHole::kDepth), RDxParameterInput(0.5));
  });
  ExpectCutAtOnce();
  ASSERT_OK(part_->Undo());
  ExpectCutAtOnce();
  ASSERT_OK(part_->Redo());
  ExpectCutAtOnce();
  part_.Edit([&] { return holes[2]->Delete(); });
  ExpectCutAtOnce();
  ASSERT_TRUE(Drill({SketchPoint(2, 3.2)}, ThroughAll(), L"4 mm"));
  ExpectCutAtOnce();
  for (const bool undo : {true, true, false, false}) {
    ASSERT_OK(undo ? part_->Undo() : part_->Redo());
    ExpectCutAtOnce();
  }
}

// Whatever edit comes between, a hole added after it, undone and added again is cut as a cut of
// all the holes that the shape shows makes it: after a centre of another is moved, its diameter is
// widened by hand or by the parameter that it reads, it is suppressed or the part is rolled back
// before the last of them.
TEST_F(HoleCutTest, AHoleAddedAfterAnyEditIsCutAsAllAtOnce) {
  IKxCommonFeatureOperations& common =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Common();
  const Late moved = sketch_(L"SketchPoints")(L"Add", Point2(1, 1));
  auto* center = NodeOf<RDxPoint2>(moved.Object());
  RDxHole* first = Drill({RDxIPoint2(center)}, ThroughAll(), L"4 mm");
  RDxHole* second = Drill({SketchPoint(3, 1)}, Blind(1), L"4 mm");
  const Late diameter =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Bore", L"4 mm", L"mm");
  RDxHole* third = Drill({SketchPoint(1, 3), SketchPoint(2, 3)}, ThroughAll(), L"Bore");
  ASSERT_TRUE(first && second && third);
  ExpectCutAtOnce();
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> edits = {
      {"moved",
       [&] { return center->Transact(L"Move", [&] {
               center->SetPosition({1.2, 1.1});
             }); }},
      {"widened",
       [&] {
         return second->Transact(L"Widen", [&] {
           return RDxParamUtil::SetParameter(*second->GetState(RDxHole::kDiameter),
                                             RDxParameterInput(0.6));
         });
       }},
      {"driven",
       [&] {
         const HRESULT result = diameter.Put(L"Expression", L"6 mm");
         EXPECT_NEAR(RDxHoleCutOf(*third).value().radius, 0.3, kTolerance);
         return result;
       }},
      {"suppressed", [&] { return common.SetFeatureSuppressed(*first, true); }},
      {"rolled back", [&] { return common.MoveEndOfFeatures(*third, true); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    ASSERT_OK(edit());
    ExpectCutAtOnce();
    ASSERT_TRUE(Drill({SketchPoint(3, 3)}, ThroughAll(), L"3 mm"));
    ExpectCutAtOnce();
    ASSERT_OK(part_->Undo());
    ExpectCutAtOnce();
    ASSERT_TRUE(Drill({SketchPoint(2, 2)}, Blind(0.5), L"5 mm"));
    ExpectCutAtOnce();
    // The hole and the two points, then the edit, which is done again and undone.
    for (const bool undo : {true, true, true, true, false, true}) {
      ASSERT_OK(undo ? part_->Undo() : part_->Redo());
      ExpectCutAtOnce();
    }
    ASSERT_TRUE(Drill({SketchPoint(2, 2)}, ThroughAll(), L"5 mm"));
    ExpectCutAtOnce();
    ASSERT_OK(part_->Undo());
    ASSERT_OK(part_->Undo());
    ExpectCutAtOnce();
  }
}

TEST_F(HoleCutTest, AHoleThatIsNotCutLeavesTheBodyUnmeasured) {
  const std::wstring name = Body()->GetName();
  RDxHole* first = Drill({SketchPoint(1, 1)}, ThroughAll());
  RDxHole* broken = Drill({SketchPoint(0.3, 2)}, Blind(1));
  ASSERT_TRUE(first && broken);
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(block_(L"Faces")(L"Count").Result(), E_FAIL);
  EXPECT_FALSE(broken->MeasureDepth());
  EXPECT_EQ(first->MeasureDepth(), 2);
  part_.Edit([&] { return broken->Delete(); });
  EXPECT_NEAR(Volume(), 32 - pi / 2, kTolerance);

  // Drilled outwards, with a drill point beyond this modeler, or crossing the first.
  KxHoleExtent outwards = Blind(1);
  outwards.direction = kReversedExtentDirection;
  KxHoleExtent rounded = Blind(1);
  rounded.drillPointType = kRoundDrillPoint;
  const struct {
    KxHoleExtent extent;
    double x, y;
  } cases[] = {{outwards, 3, 3}, {rounded, 3, 3}, {ThroughAll(), 1.5, 1}};
  for (const auto& [extent, x, y] : cases) {
    SCOPED_TRACE(x);
    RDxHole* hole = Drill({SketchPoint(x, y)}, extent);
    ASSERT_TRUE(hole);
    EXPECT_HR(VolumeResult(), E_FAIL);
    EXPECT_FALSE(hole->MeasureDepth());
    // The part's only body is not left out of its list: the list cannot be read.
    const Late count = Part()(L"SurfaceBodies")(L"Count");
    EXPECT_HR(count.Result(), E_FAIL);
    EXPECT_NE(count.Description().find(L"the shape of " + name + L" is unknown: "),
              std::wstring::npos)
        << count.Description();
    part_.Edit([&] { return hole->Delete(); });
    EXPECT_NEAR(Volume(), 32 - pi / 2, kTolerance);
    EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 1);
  }
}

TEST_F(HoleCutTest, ALinearPlacementCentresTheHoleWhereItsEdgesMovedInCross) {
  // The top's edges along y = 0 and x = 0, each moved inwards by its distance.
  const MIxFACE top = PartsOf<MIxFACE>(Body())[1];
  FBxPathedObject front;
  FBxPathedObject left;
  for (const MIxEDGE& edge : top.Related<MIxEDGE>()) {
    const ZmGePoint3d middle = edge.Curve()->midPoint();
    if (std::abs(middle.y) < kTolerance) {
      front = FBxPathedObject(MIxFBxObject(edge));
    } else if (std::abs(middle.x) < kTolerance) {
      left = FBxPathedObject(MIxFBxObject(edge));
    }
  }
  ASSERT_FALSE(front.IsNull() || left.IsNull());
  KxHoleInputs inputs;
  inputs.placement.kind = 1;
  inputs.placement.inputs.plane = FBxPathedObject(MIxFBxObject(top));
  inputs.placement.inputs.edge = front;
  inputs.placement.inputs.secondEdge = left;
  inputs.placement.firstDistance.number = 1;
  inputs.placement.secondDistance.number = 1.5;
  inputs.placement.point = {1.4, 0.9, 2};
  inputs.diameter.number = 1;
  RDxFeature* hole = nullptr;
  ASSERT_OK(Holes().CreateHole(part_.Fragment(), inputs, hole));
  EXPECT_NEAR(Volume(), 32 - pi / 2, kTolerance);
  const Late center = Mass()(L"CenterOfMass");
  EXPECT_NEAR(center(L"X").Number(), (32 * 2 - pi / 2 * 1.5) / (32 - pi / 2), kTolerance);
  EXPECT_NEAR(center(L"Y").Number(), (32 * 2 - pi / 2 * 1) / (32 - pi / 2), kTolerance);

  // Either way from each line: the crossing nearest the point counts.
  const ZmGePlane plane({0, 0, 2}, ZmGeVector3d(0, 0, 1));
  const ZmGeLine3d xLine({0, 0, 2}, ZmGeVector3d(1, 0, 0));
  const ZmGeLine3d yLine({0, 0, 2}, ZmGeVector3d(0, 1, 0));
  EXPECT_THAT(RDxLinearHoleCenter(plane, xLine, 1, yLine, 2, {-1, -1, 2}),
              testing::Optional(IsPoint(-2, -1, 2)));
  EXPECT_FALSE(RDxLinearHoleCenter(plane, xLine, 1, xLine, 2, {}));
}

}  // namespace
