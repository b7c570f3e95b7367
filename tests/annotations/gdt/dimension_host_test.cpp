// The host's dimensions: what they measure, how they print, and their edits with undo.

#include <cmath>
#include <numbers>

#include "annomodel/dimension_measure.h"
#include "annomodel/dimension_print.h"
#include "annosvc/dimension_service.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"
#include "support/solids.h"

namespace {

using Kind = KxDimensionRecord::Kind;

// A 2 x 3 x 4 cm block from the origin, and dimensions between its vertices and faces.
class DimensionHostTest : public AnnotationTest {
 protected:
  IKxDimensionService& Service() const {
    return *KxGetInterface<IKxDimensionService>(&part_.Database());
  }

  // Gives an empty vertex when no corner stands at the point.
  MIxVERTEX VertexAt(const ZmGePoint3d& point) const {
    for (const MIxVERTEX& vertex : PartsOf<MIxVERTEX>(solid_)) {
      if (vertex.Point()->isEqualTo(point)) {
        return vertex;
      }
    }
    return {};
  }
  // The face whose plane holds the point and has this normal.
  MIxFACE FaceAt(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(solid_)) {
      const ZmGePlane* plane = face.Plane();
      // Three faces of the block meet at the origin, so the point alone would not settle which one
      // is meant; the normal does. Faces without a plane are passed over.
      if (plane && plane->contains(point) && plane->normal().isParallelTo(normal)) {
        return face;
      }
    }
    return {};
  }

  // The straight edge between two corners, whichever way it runs.
  MIxEDGE EdgeBetween(const ZmGePoint3d& one, const ZmGePoint3d& two) const {
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(solid_)) {
      const ZmGePoint3d start = edge.Curve()->startPoint();
      const ZmGePoint3d end = edge.Curve()->endPoint();
      if ((start.isEqualTo(one) && end.isEqualTo(two)) ||
          (start.isEqualTo(two) && end.isEqualTo(one))) {
        return edge;
      }
    }
    return {};
  }

  static KxAnchorRecord On(const MIxENTITY& entity) {
    KxAnchorRecord anchor;
    anchor.entity = entity;
    return anchor;
  }

  // The text holds the value tag alone, so a printed dimension shows its value and tolerance and
  // nothing else. This form hands the result back, for tests that expect a refusal.
  HRESULT Add(Kind kind, std::vector<KxAnchorRecord> anchors, DUx3DDimension*& dimension,
              DUxDimState state = {}, const ZmGePlane& plane = kXY) const {
    KxDimensionRecord record;
    record.kind = kind;
    record.string.formattedText = kDimensionValueTag;
    record.plane = plane;
    record.anchors = std::move(anchors);
    record.state = state;
    return Service().AddDimension(part_.Root(), record, dimension);
  }
  // For tests that expect success: a failure is recorded here, and the caller then gets null.
  DUx3DDimension* Add(Kind kind, std::vector<KxAnchorRecord> anchors, DUxDimState state = {},
                      const ZmGePlane& plane = kXY) const {
    DUx3DDimension* dimension = nullptr;
    EXPECT_OK(Add(kind, std::move(anchors), dimension, state, plane));
    return dimension;
  }

  // A null dimension counts as one without a measure. Calling value() on the result then throws
  // and fails the test, where measuring through the null pointer would crash the run.
  static std::optional<double> Measure(const DUx3DDimension* dimension) {
    return dimension ? DUxMeasureDimension(*dimension) : std::nullopt;
  }

  std::wstring Print(const DUx3DDimension& dimension) const {
    std::wstring text;
    EXPECT_OK(Service().PrintDimension(dimension, text));
    return text;
  }

  // Built after the base class, whose part it is added to.
  RDxBody* const solid_ = AddSolid(part_, *MIxMakeBlock({2, 3, 4}));
};

DUxDimState Linear(DUxDimState::LinearType type) {
  DUxDimState state;
  state.linearType = type;
  return state;
}

// The anchors are projected into the dimension's plane before they are measured. From (0, 0, 0) to
// (2, 3, 4) the xy plane drops the 4: aligned gives sqrt(4 + 9), horizontal 2 and vertical 3.
TEST_F(DimensionHostTest, LinearDimensionsMeasureInTheirPlaneAlongTheirDirection) {
  using enum DUxDimState::LinearType;
  const KxAnchorRecord origin = On(VertexAt({0, 0, 0}));
  const KxAnchorRecord corner = On(VertexAt({2, 3, 4}));
  const KxAnchorRecord bottom = On(FaceAt({0, 0, 0}, {0, 0, 1}));
  const KxAnchorRecord top = On(FaceAt({0, 0, 4}, {0, 0, 1}));
  // Its axes are x and z, so vertical means z here. The same two corners now lose their y and lie
  // sqrt(4 + 16) apart.
  const ZmGePlane front({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  struct Case {
    std::vector<KxAnchorRecord> anchors;
    DUxDimState::LinearType type;
    ZmGePlane plane;
    double expected;
  };
  // The last three rows involve a face, and the distance is then the one to its plane: 4 between
  // bottom and top, and 4 from a corner on the one to the other, whichever anchor is named first.
  const Case cases[] = {
      {{origin, corner}, kAligned, kXY, std::sqrt(13.0)},
      {{origin, corner}, kHorizontal, kXY, 2},
      {{origin, corner}, kVertical, kXY, 3},
      {{origin, corner}, kAligned, front, std::sqrt(20.0)},
      {{bottom, top}, kAligned, front, 4},
      {{corner, bottom}, kVertical, front, 4},
      {{top, origin}, kAligned, front, 4},
  };
  for (const Case& test : cases) {
    EXPECT_NEAR(Measure(Add(Kind::kLinear, test.anchors, Linear(test.type), test.plane)).value(),
                test.expected, 1e-9);
  }
}

// Edges stand for their lines: a distance to one or between two, or to a plane along one; an
// angle with another line, or with a plane as the line leans to it.
TEST_F(DimensionHostTest, EdgesMeasureAsTheLinesThatTheyLieOn) {
  const KxAnchorRecord alongX = On(EdgeBetween({0, 0, 0}, {2, 0, 0}));
  const KxAnchorRecord alongY = On(EdgeBetween({0, 0, 0}, {0, 3, 0}));
  const KxAnchorRecord alongZ = On(EdgeBetween({0, 0, 0}, {0, 0, 4}));
  const KxAnchorRecord farX = On(EdgeBetween({0, 3, 4}, {2, 3, 4}));
  const KxAnchorRecord corner = On(VertexAt({2, 3, 4}));
  const KxAnchorRecord top = On(FaceAt({0, 0, 4}, {0, 0, 1}));
  const KxAnchorRecord bottom = On(FaceAt({0, 0, 0}, {0, 0, 1}));
  // This plane is spanned by y and z, so edges along x are seen end on, as points. The corner at
  // (3, 4) in it lies sqrt(9 + 16) = 5 from the edge at the origin, and so does the far edge.
  const ZmGePlane across({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_NEAR(Measure(Add(Kind::kLinear, {corner, alongX}, {}, across)).value(), 5, 1e-9);
  EXPECT_NEAR(Measure(Add(Kind::kLinear, {alongX, farX}, {}, across)).value(), 5, 1e-9);
  EXPECT_NEAR(Measure(Add(Kind::kLinear, {alongX, top}, {}, across)).value(), 4, 1e-9);
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {alongX, alongY})).value(), std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {alongZ, bottom})).value(), std::numbers::pi / 2, 1e-12);
  // The angle is taken to the plane itself, not to its normal: an edge lying in the bottom face
  // gives 0, and the upright edge above gives a right angle.
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {bottom, alongX})).value(), 0, 1e-12);
  // Lines that are not parallel, or a line across a plane, have no distance here.
  DUx3DDimension* dimension = nullptr;
  // The first two edges meet at the origin, and the upright edge runs into the top face, so
  // neither pair keeps a constant distance.
  EXPECT_EQ(Add(Kind::kLinear, {alongX, alongY}, dimension, {}, across), E_FAIL);
  EXPECT_EQ(Add(Kind::kLinear, {alongZ, top}, dimension, {}, across), E_FAIL);
}

TEST_F(DimensionHostTest, AStraightEdgeGivesItsLength) {
  KxAnchorRecord edge = On(PartsOf<MIxEDGE>(solid_)[0]);
  const ZmGeCurve3d& curve = *PartsOf<MIxEDGE>(solid_)[0].Curve();
  const ZmGeVector3d along = curve.endPoint() - curve.startPoint();
  // The plane is built on the edge itself, with the edge's direction as its first axis. Whichever
  // edge comes first in the block, it lies in the plane and is measured at full length.
  const ZmGePlane plane(curve.startPoint(), along.normalized(), along.perpendicular());
  EXPECT_NEAR(Measure(Add(Kind::kLinear, {edge}, {}, plane)).value(), along.length(), 1e-9);
}

TEST_F(DimensionHostTest, AnchorsWithoutAClosedFormMakeNoDimension) {
  const KxAnchorRecord bottom = On(FaceAt({0, 0, 0}, {0, 0, 1}));
  const KxAnchorRecord side = On(FaceAt({0, 0, 0}, {1, 0, 0}));
  // Counted beforehand, so that a refused dimension is also shown to leave no annotation behind in
  // the part.
  const size_t before = DUx3DAnnotationsOf(part_.Fragment()).size();
  DUx3DDimension* dimension = nullptr;
  // Bottom and side stand at right angles and have no distance between them; a flat face has no
  // diameter.
  EXPECT_EQ(Add(Kind::kLinear, {bottom, side}, dimension), E_FAIL);
  EXPECT_EQ(Add(Kind::kDiameter, {side}, dimension), E_FAIL);
  EXPECT_EQ(dimension, nullptr);
  EXPECT_EQ(DUx3DAnnotationsOf(part_.Fragment()).size(), before);
}

// Of three points the first is the angle's vertex and the others end its arms. The arms run to (2,
// 0, 0) and (2, 3, 0), so the angle is atan2(3, 2), about 0.983 radians. With the opposite flag
// its supplement is measured, about 2.159.
TEST_F(DimensionHostTest, AnglesOfPlanesAndAtAPointAndTheirSupplements) {
  const KxAnchorRecord vertex = On(VertexAt({0, 0, 0}));
  const KxAnchorRecord first = On(VertexAt({2, 0, 0}));
  const KxAnchorRecord second = On(VertexAt({2, 3, 0}));
  const KxAnchorRecord bottom = On(FaceAt({0, 0, 0}, {0, 0, 1}));
  const KxAnchorRecord side = On(FaceAt({0, 0, 0}, {1, 0, 0}));
  DUxDimState opposite;
  opposite.opposite = true;
  const double atVertex = std::atan2(3.0, 2.0);
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {vertex, first, second})).value(), atVertex, 1e-12);
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {vertex, first, second}, opposite)).value(),
              std::numbers::pi - atVertex, 1e-12);
  EXPECT_NEAR(Measure(Add(Kind::kAngular, {bottom, side})).value(), std::numbers::pi / 2, 1e-12);
}

// An angle turns about the plane's normal on its plane; a diameter is one on any plane.
TEST_F(DimensionHostTest, AnglesQualifyOnThePlaneThatTheyTurnIn) {
  const ZmGePlane front({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  const DUx3DDimension* corner = Add(
      Kind::kAngular, {On(VertexAt({0, 0, 0})), On(VertexAt({2, 0, 0})), On(VertexAt({2, 3, 0}))});
  const DUx3DDimension* faces =
      Add(Kind::kAngular, {On(FaceAt({0, 0, 0}, {0, 0, 1})), On(FaceAt({0, 0, 0}, {1, 0, 0}))});
  ASSERT_TRUE(corner && faces);
  // Both arms of this angle lie in the xy plane, so it qualifies there and not on the front plane.
  EXPECT_TRUE(DUxQualifiesOnPlane(*corner, kAngularKindBit, kXY));
  EXPECT_FALSE(DUxQualifiesOnPlane(*corner, kAngularKindBit, front));
  // The faces have normals along z and x, so their angle turns about y and belongs to a plane
  // spanned by those two axes.
  EXPECT_TRUE(
      DUxQualifiesOnPlane(*faces, kAngularKindBit, ZmGePlane({0, 0, 0}, {0, 0, 1}, {1, 0, 0})));
  EXPECT_FALSE(DUxQualifiesOnPlane(*faces, kAngularKindBit, kXY));
  // The plane is the right one here; the angle is turned down because its kind is not among the
  // bits asked for.
  EXPECT_FALSE(DUxQualifiesOnPlane(*corner, kDiameterKindBit | kLinearKindBit, kXY));
}

TEST_F(DimensionHostTest, DiameterAndRadiusOfACylinderAndItsCircularEdge) {
  RDxBody* cylinder = AddSolid(part_, *MIxMakeCylinder(kXY, 0.5, 2));
  const KxAnchorRecord wall = [&] {
    // Only the curved wall has a round surface; the flat ends are passed over.
    for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
      if (face.RoundSurface()) {
        return On(face);
      }
    }
    return KxAnchorRecord();
  }();
  const KxAnchorRecord rim = [&] {
    // Either end circle will do, as both have the radius 0.5 of the cylinder.
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
      if (edge.IsCircular()) {
        return On(edge);
      }
    }
    return KxAnchorRecord();
  }();
  EXPECT_NEAR(Measure(Add(Kind::kDiameter, {wall})).value(), 1.0, 1e-12);
  EXPECT_NEAR(Measure(Add(Kind::kRadius, {wall})).value(), 0.5, 1e-12);
  EXPECT_NEAR(Measure(Add(Kind::kDiameter, {rim})).value(), 1.0, 1e-12);
}

TEST_F(DimensionHostTest, EveryFormOfToleranceIsPrintedAtItsPrecision) {
  struct Case {
    int method;
    double upper;
    double lower;
    const wchar_t* expected;
  };
  // The limits are the value with each tolerance added: 4 + 0.02 gives 4.020 and 4 - 0.01 gives
  // 3.990. The lower tolerance carries its own sign, so it is added and not subtracted.
  const Case cases[] = {
      {DUxDimTolerance::kStyle, 0.02, -0.01, L"4.000"},
      {DUxDimTolerance::kDeviation, 0.02, -0.01, L"4.000 +0.020 -0.010"},
      {DUxDimTolerance::kSymmetric, 0.05, 0.05, L"4.000 \u00B10.050"},
      {DUxDimTolerance::kLimitsStacked, 0.02, -0.01, L"4.020/3.990"},
      {DUxDimTolerance::kLimitsLinear, 0.02, -0.01, L"4.020/3.990"},
      {DUxDimTolerance::kMaximum, 0, 0, L"4.000 MAX"},
      {DUxDimTolerance::kMinimum, 0, 0, L"4.000 MIN"},
      {DUxDimTolerance::kFirstFit, 0, 0, L"4.000 H7/g6"},
      {DUxDimTolerance::kBasic, 0, 0, L"[4.000]"},
  };
  for (const Case& test : cases) {
    DUxDimTolerance tolerance;
    tolerance.method = test.method;
    tolerance.upper = test.upper;
    tolerance.lower = test.lower;
    // The fits are set for every row, though only the fit method prints them; the other rows show
    // that they are otherwise left out.
    tolerance.holeFit = L"H7";
    tolerance.shaftFit = L"g6";
    EXPECT_EQ(DUxFormatDimensionValue(4, 3, tolerance, 3, 1), test.expected) << test.method;
  }
  DUxDimTolerance none;
  // 0.125 is held exactly in binary, so this is a true tie, and it rounds up to 0.13.
  EXPECT_EQ(DUxFormatDimensionValue(0.125, 2, none, 2, 1), L"0.13");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(DUxFormatDimensionValue(-0.001, 2, none, 2, 1), L"0.00");
  // Numbers past what an integer holds keep their digits.
  EXPECT_EQ(DUxFormatDimensionValue(-1e20, 1, none, 2, 1), L"-100000000000000000000.0");
  // 1e300 has 301 digits before the point, and with no decimals nothing follows them.
  EXPECT_EQ(DUxFormatDimensionValue(1e300, 0, none, 2, 1).size(), 301u);
}

// A new part works in millimetres, so a 4 cm distance prints and reads as 40.
TEST_F(DimensionHostTest, TheValueIsShownInTheStylesUnitWithItsOverrideAndUndo) {
  DUx3DDimension* dimension =
      Add(Kind::kLinear, {On(FaceAt({0, 0, 0}, {0, 0, 1})), On(FaceAt({0, 0, 4}, {0, 0, 1}))}, {},
          ZmGePlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
  ASSERT_NE(dimension, nullptr);
  ASSERT_NE(dimension->GetStyle(), nullptr);
  EXPECT_EQ(dimension->GetStyle()->GetKindName(), L"LinearDimension");
  double value = 0;
  ASSERT_OK(Service().GetModelValue(*dimension, value));
  EXPECT_DOUBLE_EQ(value, 40);
  EXPECT_EQ(Print(*dimension), L"40.00");

  // The tolerances are stored in centimetres like the lengths: 0.002 prints as 0.020 mm. They take
  // their own precision of three decimals, while the value stays at two.
  DUxDimBoxState box = dimension->GetBoxState();
  box.tolerance.method = DUxDimTolerance::kDeviation;
  box.tolerance.upper = 0.002;
  box.tolerance.lower = -0.001;
  box.tolerancePrecision = 3;
  ASSERT_OK(Service().SetBoxState(*dimension, box));
  EXPECT_EQ(Print(*dimension), L"40.00 +0.020 -0.010");

  // The override is in centimetres as well, so 5 prints as 50.00. It changes the print only: the
  // model value is still the measured 40.
  box.changeFlags |= DUxDimBoxState::kValueOverridden;
  box.overriddenValue = 5;
  ASSERT_OK(Service().SetBoxState(*dimension, box));
  EXPECT_EQ(Print(*dimension), L"50.00 +0.020 -0.010");
  ASSERT_OK(Service().GetModelValue(*dimension, value));
  EXPECT_DOUBLE_EQ(value, 40);

  // The flag is added to the override's, and the print comes out empty although the override and
  // the tolerance are still in the box.
  box.changeFlags |= DUxDimBoxState::kSecondText;
  ASSERT_OK(Service().SetBoxState(*dimension, box));
  EXPECT_EQ(Print(*dimension), L"");

  // Three box states were set and each is one undo step, so three undos lead back to the default
  // box.
  for (int undo = 0; undo < 3; ++undo) {
    ASSERT_OK(part_.Database().Undo());
  }
  EXPECT_EQ(Print(*dimension), L"40.00");
  EXPECT_EQ(dimension->GetBoxState(), DUxDimBoxState());
}

TEST_F(DimensionHostTest, ADimensionWhoseAnchorIsGoneIsNotMeasured) {
  DUx3DDimension* dimension =
      Add(Kind::kLinear, {On(VertexAt({0, 0, 0})), On(VertexAt({2, 0, 0}))});
  ASSERT_TRUE(Measure(dimension));
  // Both anchors go with the solid. The dimension itself stays in the part and can still be asked,
  // but has nothing to measure.
  ASSERT_OK(RDxFragment::DeleteNodes({solid_}));
  EXPECT_FALSE(Measure(dimension));
  std::wstring text;
  EXPECT_EQ(Service().PrintDimension(*dimension, text), E_FAIL);
  // An empty list succeeds even now, while naming the dimension whose anchors are gone fails.
  ASSERT_OK(Service().Remeasure({}));
  EXPECT_EQ(Service().Remeasure({dimension}), E_FAIL);
  // One undo is enough to bring the solid back, so the failed print and remeasure have left no
  // undo step. The anchors then resolve again and the distance of 2 returns.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_NEAR(Measure(dimension).value(), 2, 1e-12);
}

}  // namespace
