#include <numbers>

#include "idl/assembly/joints.h"
#include "idl/common.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "platform/text.h"
#include "support/host_test.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-9;

// Two parts that each hold a 1 cm cube at the origin, placed in a centimetre assembly: the first
// at the origin, the second on top of it. The assembly's sketch on its XY plane holds a circle of
// radius 0.25 at the cubes' centre.
class ClosedPartTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Volume() const { return Assembly()(L"MassProperties")(L"Volume"); }
  Late Bore() const {
    const Late sketch = Assembly()(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 0.5, 0.5), 0.25);
    return Assembly()(L"Features")(L"ExtrudeFeatures")(
        L"AddThroughAll", sketch(L"Profiles")(L"AddRegionProfile"), LONG{kDefaultExtentDirection},
        LONG{kCutOperation});
  }
  // A rectangular pattern of the lower cube along X, 3 cm apart.
  Late PatternOfLower(LONG count) const {
    const Late parents = Late(host_)(L"NewCollection");
    EXPECT_OK(parents(L"Add", lower_).Result());
    return Assembly()(L"OccurrencePatterns")(L"AddRectangularPattern", parents,
                                             Assembly()(L"WorkAxes")(L"Item", L"X Axis"), true, 3.0,
                                             count);
  }
  static Late Cube(const TestDocument& part) {
    return Late(part.Script())(L"AddBlock", 1.0, 1.0, 1.0);
  }

  const TestDocument first_ = NewPart();
  const TestDocument second_ = NewPart();
  const Late firstCube_ = Cube(first_);
  const Late secondCube_ = Cube(second_);
  const TestDocument assembly_ = NewAssembly();
  const Late lower_{assembly_.Place(first_, 0, 0, 0)};
  const Late upper_{assembly_.Place(second_, 0, 0, 1)};
};

// The occurrence of a closed part says so, and goes when it is deleted; until then the assembly's
// mass fails naming it, and then it weighs what is left.
TEST_F(ClosedPartTest, AnOccurrenceOfAClosedPartSaysSoAndCanBeDeleted) {
  EXPECT_NEAR(Volume().Number(), 2, kTolerance);
  const std::wstring name = lower_(L"Name").Text();
  ASSERT_OK(first_.Script()->Close());
  EXPECT_EQ(lower_(L"Name").Description(),
            L"ComponentOccurrence.Name failed: its document is closed");
  EXPECT_EQ(Volume().Description(),
            L"MassProperties.Volume failed: occurrence " + name + L" is of a closed document");

  ASSERT_OK(lower_(L"Delete").Result());
  EXPECT_NEAR(Volume().Number(), 1, kTolerance);
  const TestDocument third = NewPart();
  ASSERT_OK(Cube(third).Result());
  assembly_.Place(third, 5, 0, 0);
  EXPECT_NEAR(Volume().Number(), 2, kTolerance);
}

// A cut whose participant's part is closed stands on what is gone, and its participants are those
// that are left.
TEST_F(ClosedPartTest, ACutWhoseParticipantIsClosedIsSick) {
  const Late bore = Bore();
  ASSERT_OK(bore.Result());
  ASSERT_EQ(bore(L"Participants")(L"Count").Integer(), 2);
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume().Number(), 2 - pi / 8, 1e-6);

  ASSERT_OK(first_.Script()->Close());
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kSickHealth);
  const Late participants = bore(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(participants(L"Item", LONG{1}).Object(), upper_.Object()));
  const Late added = bore(L"AddParticipant", lower_);
  EXPECT_HR(added.Result(), E_INVALIDARG);
  EXPECT_EQ(added.Description(),
            L"ExtrudeFeature.AddParticipant failed: occurrence is of a closed document");
  ASSERT_OK(lower_(L"Delete").Result());
  EXPECT_NEAR(Volume().Number(), 1 - pi / 16, 1e-6);
}

// A cut of an occurrence inside a subassembly, whose part is then closed, leaves the mass failing
// for the closed document.
TEST_F(ClosedPartTest, ACutInsideASubassemblyWhosePartIsClosedFailsTheMassForTheClosedPart) {
  const TestDocument third = NewPart();
  ASSERT_OK(Cube(third).Result());
  const TestDocument inner = NewAssembly();
  const Late innermost(inner.Place(third, 0, 0, 0));
  const Late held(assembly_.Place(inner, 0, 0, 2));
  const Late bore = Bore();
  ASSERT_OK(bore(L"AddParticipant", held(L"CreateGeometryProxy", innermost)).Result());
  const std::wstring name = innermost(L"Name").Text();
  ASSERT_OK(third.Script()->Close());
  EXPECT_EQ(Volume().Description(),
            L"MassProperties.Volume failed: occurrence " + name + L" is of a closed document");
}

// What a closed part held, or its document, fails saying that the document is closed.
TEST_F(ClosedPartTest, WhatAClosedPartHeldSaysThatItsDocumentIsClosed) {
  const Late body = firstCube_;
  const Late face = body(L"Faces")(L"Item", LONG{1});
  const Late part(first_.Script());
  const Late line =
      part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", LONG{3}))(L"SketchLines")(
          L"AddByTwoPoints", Late(host_)(L"Point2d", 0.0, 0.0), Late(host_)(L"Point2d", 1.0, 0.0));
  struct Case {
    const char* name;
    Late held;
    const wchar_t* member;
    LONG count;
  };
  const Case cases[] = {
      {"bodies", Late(first_.Script())(L"SurfaceBodies"), L"Count", 1},
      {"faces", body(L"Faces"), L"Count", 6},
      {"edges", body(L"Edges"), L"Count", 12},
      {"edges of a face", face(L"Edges"), L"Count", 4},
  };
  for (const Case& each : cases)
    EXPECT_EQ(each.held(each.member).Integer(), each.count) << each.name;
  ASSERT_OK(line(L"Geometry").Result());
  const Late document(first_.Script());
  ASSERT_OK(first_.Script()->Close());

  for (const Case& each : cases) {
    const Late answer = each.held(each.member);
    EXPECT_HR(answer.Result(), E_FAIL) << each.name;
    EXPECT_TRUE(answer.Description().ends_with(L" failed: its document is closed")) << each.name;
  }
  EXPECT_EQ(line(L"Geometry").Description(), L"SketchLine.Geometry failed: its document is closed");
  EXPECT_EQ(face(L"Area").Description(), L"Face.Area failed: its document is closed");
  EXPECT_EQ(face(L"SurfaceBody").Description(), L"Face.SurfaceBody failed: its document is closed");
  for (const wchar_t* member : {L"FullFileName", L"Undo", L"Close", L"SurfaceBodies"}) {
    const Late answer = document(member);
    EXPECT_HR(answer.Result(), E_FAIL) << ToUtf8(member);
    EXPECT_EQ(answer.Description(),
              L"HostDocument." + std::wstring(member) + L" failed: its document is closed");
  }
  EXPECT_EQ(document(L"AddBlock", 1.0, 1.0, 1.0).Description(),
            L"HostDocument.AddBlock failed: its document is closed");
}

// A pattern of a closed part's occurrence makes no new copies of it, saying why, and still lets
// its copies go.
TEST_F(ClosedPartTest, APatternOfAClosedPartMakesNoCopies) {
  const Late pattern = PatternOfLower(2);
  ASSERT_OK(pattern.Result());
  const Late elements = pattern(L"OccurrencePatternElements");
  ASSERT_EQ(elements(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume().Number(), 3, kTolerance);

  const std::wstring name = lower_(L"Name").Text();
  ASSERT_OK(first_.Script()->Close());
  const Late columns = pattern(L"ColumnCount");
  const Late refused = columns.Assign(L"Expression", L"4");
  EXPECT_HR(refused.Result(), E_FAIL);
  EXPECT_EQ(refused.Description(),
            L"ModelParameter.Expression failed: occurrence " + name + L" is of a closed document");
  EXPECT_EQ(elements(L"Count").Integer(), 2);
  ASSERT_OK(columns.Put(L"Expression", L"1"));
  EXPECT_EQ(elements(L"Count").Integer(), 1);
  const Late another = PatternOfLower(2);
  EXPECT_HR(another.Result(), E_FAIL);
  EXPECT_EQ(another.Description(),
            L"OccurrencePatterns.AddRectangularPattern failed: its document is closed");
}

// A member that hands out the occurrence of a closed part, or what it shows, fails naming that
// occurrence, whatever object of the open assembly asks for it.
TEST_F(ClosedPartTest, WhatNamesTheOccurrenceOfAClosedPartSaysWhichItIs) {
  const auto bottomOf = [](const Late& occurrence, const Late& cube) {
    return occurrence(L"CreateGeometryProxy", cube(L"Faces")(L"Item", LONG{1}));
  };
  const Late flush = Assembly()(L"AssemblyConstraints")(L"AddFlush", bottomOf(upper_, secondCube_),
                                                        bottomOf(lower_, firstCube_), 0.0);
  ASSERT_OK(flush.Result());
  const Late pattern = PatternOfLower(1);
  ASSERT_OK(pattern.Result());
  const Late element = pattern(L"OccurrencePatternElements")(L"Item", LONG{1});
  ASSERT_OK(element.Result());
  const auto centreOf = [&](const Late& occurrence, const Late& cube) {
    return Assembly()(L"CreateGeometryIntent", bottomOf(occurrence, cube),
                      LONG{kCenterPointIntent});
  };
  const Late joints = Assembly()(L"AssemblyJoints");
  const Late joint =
      joints(L"Add", joints(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                            centreOf(lower_, firstCube_), centreOf(upper_, secondCube_)));
  ASSERT_OK(joint.Result());

  const std::wstring name = lower_(L"Name").Text();
  ASSERT_OK(first_.Script()->Close());
  const struct {
    const char* what;
    Late answer;
  } cases[] = {
      {"a flush's second occurrence", flush(L"OccurrenceTwo")},
      {"a flush's second entity", flush(L"EntityTwo")},
      {"a flush's second participant", flush(L"ParticipatingOccurrenceTwo")},
      {"a pattern's parents", pattern(L"ParentComponents")},
      {"an element's occurrences", element(L"Occurrences")},
      {"an element's components", element(L"Components")},
      {"a joint's first occurrence", joint(L"OccurrenceOne")},
      {"a joint's first affected occurrence", joint(L"AffectedOccurrenceOne")},
  };
  for (const auto& [what, answer] : cases) {
    SCOPED_TRACE(what);
    EXPECT_HR(answer.Result(), E_FAIL);
    EXPECT_THAT(answer.Description(),
                testing::EndsWith(L" failed: occurrence " + name + L" is of a closed document"));
  }
  EXPECT_OK(flush(L"OccurrenceOne").Result());
}

// What an object keeps in memory of a closed part, or an object that let go of its model object,
// fails saying that its document is closed.
TEST_F(ClosedPartTest, WhatIsKeptOfAClosedPartSaysThatItsDocumentIsClosed) {
  ASSERT_OK(second_.Script()->put_FullFileName(CComBSTR(L"upper")));
  const Late part(first_.Script());
  const Late parameters = part(L"Parameters");
  const Late span = parameters(L"UserParameters")(L"AddByExpression", L"Span", L"2 cm", L"mm");
  ASSERT_OK(span(L"ConvertToModelParameter").Result());
  ASSERT_OK(part(L"Undo").Result());
  const Late group = parameters(L"CustomParameterGroups")(L"Add", L"Sizes", L"sizes");
  const Late mass = part(L"MassProperties");
  ASSERT_OK(mass.Put(L"IncludeCosmetic", true));
  const Late definition =
      part(L"ReferenceComponents")(L"DerivedPartComponents")(L"CreateDefinition", L"upper");
  ASSERT_OK(group.Result());
  ASSERT_OK(definition(L"IncludeAll").Result());
  ASSERT_OK(first_.Script()->Close());

  struct Case {
    const char* name;
    Late answer;
  };
  const Case cases[] = {
      {"a parameter object that a conversion replaced", span(L"ConvertToModelParameter")},
      {"a parameter group", group(L"Count")},
      {"a mass-property write", mass.Assign(L"Volume", 1.0)},
      {"a derived part's definition in memory", definition(L"IncludeAll")},
  };
  for (const Case& each : cases) {
    EXPECT_HR(each.answer.Result(), E_FAIL) << each.name;
    EXPECT_TRUE(each.answer.Description().ends_with(L" failed: its document is closed"))
        << each.name << ": " << ToUtf8(each.answer.Description());
  }
}

// A part derived from a closed part measures nothing of it, and says which source is gone.
TEST_F(ClosedPartTest, APartDerivedFromAClosedPartNamesItsSource) {
  ASSERT_OK(first_.Script()->put_FullFileName(CComBSTR(L"cube")));
  const TestDocument target = NewPart();
  const Late parts = Late(target.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  const Late derived = parts(L"Add", parts(L"CreateDefinition", L"cube"));
  ASSERT_OK(derived.Result());
  const Late volume = Late(target.Script())(L"MassProperties")(L"Volume");
  EXPECT_NEAR(volume.Number(), 1, kTolerance);

  ASSERT_OK(first_.Script()->Close());
  const Late after = Late(target.Script())(L"MassProperties")(L"Volume");
  EXPECT_HR(after.Result(), E_FAIL);
  EXPECT_EQ(after.Description(), L"MassProperties.Volume failed: the source of " +
                                     derived(L"Name").Text() + L" is closed");
}

}  // namespace
