#include <algorithm>
#include <cmath>

#include "assembly/joint_test.h"
#include "assembly/patterns_fixture.h"
#include "idl/assembly/constraints.h"
#include "support/refusals.h"

namespace {

// The values that the members making a relation or a pattern are given, held to what their
// parameters take.
class GivenValueTest : public JointTest {
 protected:
  Late Constraints() const { return Document()(L"AssemblyConstraints"); }
  Late Mate(const CComVariant& offset) const {
    return Constraints()(L"AddMate", Face(a_, kTop), Face(b_, kBottom), offset, LONG{0}, LONG{0});
  }
};

// An empty text is no expression: the member that makes a relation refuses it, as the relation's
// parameter refuses it, and makes nothing.
TEST_F(GivenValueTest, AnEmptyValueIsRefusedByEveryMemberThatMakesARelation) {
  const Late mate = Mate(0.0);
  ASSERT_OK(mate.Result());
  const CComVariant empty(L"");
  const Late top = Face(a_, kTop);
  const Late bottom = Face(b_, kBottom);
  ExpectRefusals({
      {"a flush", [&] { return Constraints()(L"AddFlush", top, bottom, empty); }, E_INVALIDARG,
       L"AssemblyConstraints.AddFlush failed: offset is empty"},
      {"an angle of the older form",
       [&] { return Constraints()(L"AddAngle", top, false, bottom, false, empty); }, E_INVALIDARG,
       L"AssemblyConstraints.AddAngle failed: angle is empty"},
      {"an angle",
       [&] {
         return Constraints()(L"AddAngle3", top, bottom, empty, LONG{kDirectedAngleSolution});
       },
       E_INVALIDARG, L"AssemblyConstraints.AddAngle3 failed: angle is empty"},
      {"an insert", [&] { return Constraints()(L"AddInsert", top, bottom, true, empty); },
       E_INVALIDARG, L"AssemblyConstraints.AddInsert failed: distance is empty"},
      {"a tangent", [&] { return Constraints()(L"AddTangent", top, bottom, true, empty); },
       E_INVALIDARG, L"AssemblyConstraints.AddTangent failed: offset is empty"},
      {"a conversion", [&] { return mate(L"ConvertToFlush", top, bottom, empty); }, E_INVALIDARG,
       L"MateConstraint.ConvertToFlush failed: offset is empty"},
      {"the made relation's value", [&] { return mate(L"Offset").Assign(L"Expression", empty); },
       E_INVALIDARG, L"Expression is"},
  });
  EXPECT_EQ(Constraints()(L"Count").Integer(), 1);
  EXPECT_EQ(mate(L"Type").Integer(), kMateConstraintObject);
}

// A relation's value that names itself would refer to itself, and is refused as any parameter's
// is; the value and the occurrences stay as they were.
TEST_F(GivenValueTest, AnOffsetThatNamesItselfIsRefused) {
  const Late mate = Mate(1.0);
  ASSERT_OK(mate.Result());
  const Late offset = mate(L"Offset");
  const std::wstring name = offset(L"Name").Text();
  const ZmGePoint3d placed = OriginOf(b_);
  for (const std::wstring& expression : {name, name + L" + 1 mm"}) {
    const Late refused = offset.Assign(L"Expression", expression.c_str());
    EXPECT_HR(refused.Result(), E_FAIL);
    EXPECT_EQ(refused.Description(),
              L"ModelParameter.Expression failed: " + name + L" refers to itself");
  }
  EXPECT_NEAR(offset(L"Value").Number(), 1, 1e-12);
  EXPECT_THAT(OriginOf(b_), IsPoint(placed.x, placed.y, placed.z));
}

// An angle is judged between 0 and a half turn: one that no turn satisfies moves nothing, and the
// constraint says that it is not satisfied. One that a turn satisfies turns the free occurrence.
TEST_F(GivenValueTest, AnAngleThatNoTurnSatisfiesMovesNothing) {
  const ZmGeMatrix3d before = Get(b_, &IKxComponentOccurrence::GetTransform);
  const CComVariant unsatisfiable[] = {CComVariant(L"-30 deg"), CComVariant(L"200 deg"),
                                       CComVariant(-1.0), CComVariant(1e63)};
  for (const CComVariant& angle : unsatisfiable) {
    SCOPED_TRACE(testing::PrintToString(angle));
    const Late constraint = Constraints()(L"AddAngle3", Face(a_, kRight), Face(b_, kTop), angle,
                                          LONG{kDirectedAngleSolution});
    ASSERT_OK(constraint.Result());
    EXPECT_EQ(Get(b_, &IKxComponentOccurrence::GetTransform), before);
    EXPECT_EQ(constraint(L"HealthStatus").Integer(), kNotSatisfiedHealth);
    ASSERT_OK(constraint(L"Delete").Result());
  }
  const Late turned = Constraints()(L"AddAngle3", Face(a_, kRight), Face(b_, kTop), L"30 deg",
                                    LONG{kDirectedAngleSolution});
  ASSERT_OK(turned.Result());
  EXPECT_NE(Get(b_, &IKxComponentOccurrence::GetTransform), before);
  EXPECT_EQ(turned(L"HealthStatus").Integer(), kUpToDateHealth);
}

// How far a point lies from the origin along the axis that it lies farthest along.
double Reach(const ZmGePoint3d& point) {
  return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
}

// A number too long for a short fixed text is kept whole by both roads of a joint's definition,
// and places the occurrence where it says.
TEST_F(GivenValueTest, AJointKeepsAHugeNumberWhole) {
  const struct {
    LONG type;
    const wchar_t* property;
  } cases[] = {{kRigidJointType, L"Separation"}, {kSliderJointType, L"LinearPosition"}};
  for (const auto& [type, property] : cases) {
    for (const double huge : {1e63, 1e70, 1e300}) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(property)) + " " +
                   testing::PrintToString(huge));
      const Late definition =
          Joints()(L"CreateAssemblyJointDefinition", type, Centre(a_, kTop), Centre(b_, kBottom));
      ASSERT_OK(definition.Put(property, huge));
      const Late joint = Joints()(L"Add", definition);
      ASSERT_OK(joint.Result());
      EXPECT_NEAR(joint(L"Definition")(property)(L"Value").Number() / huge, 1, 1e-12);
      EXPECT_NEAR(Reach(OriginOf(b_)) / huge, 1, 1e-12);
      ASSERT_OK(joint(L"Definition").Put(property, -huge));
      EXPECT_NEAR(joint(L"Definition")(property)(L"Value").Number() / huge, -1, 1e-12);
      EXPECT_NEAR(Reach(OriginOf(b_)) / huge, 1, 1e-12);
      // Back to where B stood, so that the next case does not move it by the difference.
      ASSERT_OK(assembly_->Undo());
      ASSERT_OK(assembly_->Undo());
      EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));
    }
  }
}

// Patterns of the bolt, given what their parameters take or refuse.
class GivenPatternValueTest : public PatternFixture {};

// An empty text is refused by the members that make a pattern, as its parameters refuse it.
TEST_F(GivenPatternValueTest, AnEmptyValueIsRefusedAsItsParameterRefusesIt) {
  const CComVariant empty(L"");
  ExpectRefusals({
      {"a circular pattern's angle",
       [&] {
         return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, empty, LONG{3});
       },
       E_INVALIDARG, L"OccurrencePatterns.AddCircularPattern failed: angleOffset is empty"},
      {"a circular pattern's count",
       [&] { return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, 1.0, empty); },
       E_INVALIDARG, L"OccurrencePatterns.AddCircularPattern failed: count is empty"},
      {"a column offset",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, empty, LONG{3});
       },
       E_INVALIDARG, L"OccurrencePatterns.AddRectangularPattern failed: columnOffset is empty"},
      {"a row offset",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0, LONG{2},
                           YAxis(), true, empty, LONG{2});
       },
       E_INVALIDARG, L"OccurrencePatterns.AddRectangularPattern failed: rowOffset is empty"},
  });
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  const Late grid = Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0, LONG{3});
  ASSERT_OK(grid.Result());
  EXPECT_HR(grid(L"ColumnOffset").Assign(L"Expression", empty).Result(), E_INVALIDARG);
}

// An offset beyond the sizes that a measure holds is refused where it is typed, and makes the
// pattern sick where a parameter brings it, as it does a feature.
TEST_F(GivenPatternValueTest, AnOffsetBeyondWhatCanBeMeasuredPlacesNothing) {
  const struct {
    CComVariant offset;
    const wchar_t* size;
  } typed[] = {{CComVariant(1e308), L"1e+308"}, {CComVariant(L"1e306 cm"), L"1e+306"}};
  for (const auto& [offset, size] : typed) {
    const Late refused =
        Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, offset, LONG{3});
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_EQ(refused.Description(),
              std::wstring(L"OccurrencePatterns.AddRectangularPattern failed: columnOffset, ") +
                  size +
                  L" cm, is not 0 and not of a size that can be measured (1e-06 cm to 1e+30 cm)");
  }
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);

  const Late spacing =
      Document()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Far", L"1 cm", L"cm");
  ASSERT_OK(spacing.Result());
  const Late grid =
      Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, L"Far", LONG{3});
  ASSERT_OK(grid.Result());
  EXPECT_EQ(grid(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(spacing.Put(L"Expression", L"1e40 cm"));
  EXPECT_EQ(grid(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(spacing.Put(L"Expression", L"2 cm"));
  EXPECT_EQ(grid(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_THAT(PlaceOf(grid(L"OccurrencePatternElements")(L"Item", LONG{3})), IsPoint(8, 0, 0));
  // Its own parameter brings a value as any other does.
  ASSERT_OK(grid(L"ColumnOffset").Put(L"Expression", L"1e40 cm"));
  EXPECT_EQ(grid(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(grid(L"HealthStatus").Integer(), kUpToDateHealth);
}

}  // namespace
