// The host's judge and least motion, against closed forms.

#include <numbers>

#include <gmock/gmock.h>

#include "asmmodel/relations/relation.h"
#include "support/points.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The normal is brought to unit length here, so a case may give a direction such as {1, 1, 0} as
// it stands.
KxRelationPlane Plane(ZmGePoint3d anchor, ZmGeVector3d normal) {
  return {anchor, normal.normalized()};
}

// A positive radius also sets the last field, so the entity counts as round; with the default of 0
// it is a bare line.
KxRelationLine Line(ZmGePoint3d anchor, ZmGeVector3d direction, double radius = 0) {
  return {anchor, direction.normalized(), radius, radius > 0};
}

// One row of the table: `name` becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores, and `holds` is the verdict before anything moves.
struct Case {
  const char* name;
  KxRelation relation;
  bool holds;
  ZmGePoint3d movedAnchor;  // Where the second side's anchor stands after its least motion.
};

// The anchors follow by hand from the offset. For facing planes at x = 2 and x = 5 with offset
// 2.5, the second slides to 2 + 2.5 = 4.5 and keeps its y and z. For side by side cylinders of
// radius 1 and 2, the axes end 1 + 2 = 3 apart, so the second comes from x = 5 to x = 3.
const Case kCases[] = {
    {"MateOfFacingPlanes",
     {KxRelationKind::kMate, Plane({2, 1, 1}, {1, 0, 0}), Plane({5, 1, 1}, {-1, 0, 0}), 2.5},
     false,
     {4.5, 1, 1}},
    {"MateThatHolds",
     {KxRelationKind::kMate, Plane({2, 1, 1}, {1, 0, 0}), Plane({4.5, 0, 0}, {-1, 0, 0}), 2.5},
     true,
     {4.5, 0, 0}},
    {"MateTurnsAPlaneToFaceTheOther",
     {KxRelationKind::kMate, Plane({0, 0, 0}, {0, 0, 1}), Plane({3, 0, 5}, {1, 0, 0}), 0},
     false,
     {3, 0, 0}},
    {"FlushOfTops",
     {KxRelationKind::kFlush, Plane({1, 1, 2}, {0, 0, 1}), Plane({6, 1, 2}, {0, 0, 1}), 1},
     false,
     {6, 1, 3}},
    {"MateOfPoints",
     {KxRelationKind::kMate, KxRelationPoint{{0, 0, 0}}, KxRelationPoint{{3, 4, 0}}, 0},
     false,
     {0, 0, 0}},
    {"PointOnALine",
     {KxRelationKind::kMate, Line({0, 0, 0}, {1, 0, 0}), KxRelationPoint{{7, 0, 2}}, 0},
     false,
     {7, 0, 0}},
    {"AngleOfPlanes",
     {KxRelationKind::kAngle, Plane({0, 0, 0}, {1, 0, 0}), Plane({0, 0, 0}, {1, 1, 0}), kPi / 2},
     false,
     {0, 0, 0}},
    {"InsertOfCircles",
     {KxRelationKind::kInsert, Line({0, 0, 0}, {0, 0, 1}, 1), Line({2, 0, 5}, {0, 0, -1}, 1), 1,
      true},
     false,
     {0, 0, 1}},
    {"CylinderOnAPlane",
     {KxRelationKind::kTangent, Plane({0, 0, 0}, {0, 0, 1}), Line({0, 0, 5}, {1, 0, 0}, 2), 0},
     false,
     {0, 0, 2}},
    {"CylindersSideBySide",
     {KxRelationKind::kTangent, Line({0, 0, 0}, {0, 0, 1}, 1), Line({5, 0, 0}, {0, 0, 1}, 2), 0},
     false,
     {3, 0, 0}},
    {"SymmetricPoints",
     {KxRelationKind::kSymmetry, KxRelationPoint{{1, 2, 0}}, KxRelationPoint{{-3, 2, 0}}, 0, false,
      Plane({0, 0, 0}, {1, 0, 0})},
     false,
     {-1, 2, 0}},
};

class RelationTest : public testing::TestWithParam<Case> {};

TEST_P(RelationTest, HoldsAfterItsLeastMotion) {
  const Case& test = GetParam();
  EXPECT_EQ(KxRelationHolds(test.relation), test.holds);

  // The flag picks the side that moves: true for the second, false for the first.
  const std::optional<ZmGeMatrix3d> motion = KxLeastMotion(test.relation, true);
  ASSERT_TRUE(motion);
  KxRelation moved = test.relation;
  moved.second = KxMoveEntity(test.relation.second, *motion);
  // The verdict is an optional, so comparing it with true also fails when the relation could not
  // be judged.
  EXPECT_EQ(KxRelationHolds(moved), true);
  const ZmGePoint3d anchor = std::visit([](const auto& side) { return side.anchor; }, moved.second);
  EXPECT_THAT(anchor, IsPoint(test.movedAnchor.x, test.movedAnchor.y, test.movedAnchor.z));

  // The first side may move instead, and the relation holds as well: a motion after which it
  // would not hold is none.
  const std::optional<ZmGeMatrix3d> other = KxLeastMotion(test.relation, false);
  ASSERT_TRUE(other);
  KxRelation turned = test.relation;
  // The second side stays where the table put it, so this checks the other motion by itself and
  // not on top of the first.
  turned.first = KxMoveEntity(test.relation.first, *other);
  EXPECT_EQ(KxRelationHolds(turned), true);
}

INSTANTIATE_TEST_SUITE_P(Relations, RelationTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty verdict differs from false: these pairs of entities have no meaning for the relation
// asked, so the judge gives no answer and, for the pair tried last, there is no motion either.
TEST(RelationKindsTest, WhatCannotBeJudgedIsNotJudged) {
  const KxRelationPlane plane = Plane({0, 0, 0}, {0, 0, 1});
  const KxRelationPoint point{{0, 0, 0}};
  EXPECT_EQ(KxRelationHolds({KxRelationKind::kFlush, plane, point}), std::nullopt);
  EXPECT_EQ(KxRelationHolds({KxRelationKind::kAngle, point, point}), std::nullopt);
  EXPECT_EQ(KxRelationHolds({KxRelationKind::kTangent, plane, plane}), std::nullopt);
  EXPECT_EQ(KxRelationHolds({KxRelationKind::kSymmetry, plane, plane}), std::nullopt);
  EXPECT_EQ(KxLeastMotion({KxRelationKind::kFlush, plane, point}, true), std::nullopt);
}

}  // namespace
