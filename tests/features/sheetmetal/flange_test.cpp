#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "dsgmodel/features/sheetmetal/flange.h"
#include "features/feature_test.h"
#include "features/sheetmetal/flange_scene.h"
#include "features/sheetmetal/flanged_part_test.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/flange.h"
#include "idl/features/sheetmetal/height_extents.h"
#include "idl/mass.h"
#include "sheetmodel/bends.h"
#include "sheetmodel/parent_features.h"

namespace {

constexpr double kFlangeTolerance = 1e-6;

// The integrals of 1, of x, y, z and of their products over solids of unit density, added up;
// from them the centre and the inertia tensor about it, as mass properties give them.
struct Moments {
  double volume = 0;
  std::array<double, 3> first{};
  std::array<std::array<double, 3>, 3> second{};

  // A box [low, high] along each axis.
  void AddBox(std::array<double, 3> low, std::array<double, 3> high) {
    const double size = (high[0] - low[0]) * (high[1] - low[1]) * (high[2] - low[2]);
    volume += size;
    for (int i = 0; i < 3; ++i) {
      const double middle = (low[i] + high[i]) / 2;
      first[i] += size * middle;
      for (int j = 0; j < 3; ++j) {
        second[i][j] +=
            i == j ? size / (high[i] - low[i]) * (std::pow(high[i], 3) - std::pow(low[i], 3)) / 3
                   : size * middle * (low[j] + high[j]) / 2;
      }
    }
  }

  // An annular sector about (x, z) = (cx, cz) of radii a < b, between the polar angles f1 < f2
  // in the xz plane (measured from x towards z), along y from 0 to w.
  void AddSector(double cx, double cz, double a, double b, double f1, double f2, double w) {
    const double area = (f2 - f1) / 2 * (b * b - a * a);
    const double k3 = (std::pow(b, 3) - std::pow(a, 3)) / 3;
    const double k4 = (std::pow(b, 4) - std::pow(a, 4)) / 4;
    const double ix = k3 * (std::sin(f2) - std::sin(f1));
    const double iz = k3 * (std::cos(f1) - std::cos(f2));
    const double turn = (std::sin(2 * f2) - std::sin(2 * f1)) / 4;
    const double ixx = k4 * ((f2 - f1) / 2 + turn);
    const double izz = k4 * ((f2 - f1) / 2 - turn);
    const double ixz = k4 * (std::pow(std::sin(f2), 2) - std::pow(std::sin(f1), 2)) / 2;
    const double x = cx * area + ix;
    const double z = cz * area + iz;
    const double xx = cx * cx * area + 2 * cx * ix + ixx;
    const double zz = cz * cz * area + 2 * cz * iz + izz;
    const double xz = cx * cz * area + cx * iz + cz * ix + ixz;
    volume += area * w;
    first[0] += x * w;
    first[1] += area * w * w / 2;
    first[2] += z * w;
    const std::array<std::array<double, 3>, 3> added = {
        {{xx * w, x * w * w / 2, xz * w},
         {x * w * w / 2, area * w * w * w / 3, z * w * w / 2},
         {xz * w, z * w * w / 2, zz * w}}};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        second[i][j] += added[i][j];
      }
    }
  }

  double Centre(int axis) const { return first[axis] / volume; }

  // xx, yy, zz, xy, yz, xz about the centre in kg cm², the products negated.
  std::array<double, 6> Tensor() const {
    const auto central = [&](int i, int j) {
      return second[i][j] - volume * Centre(i) * Centre(j);
    };
    const std::array<double, 6> grams = {central(1, 1) + central(2, 2),
                                         central(0, 0) + central(2, 2),
                                         central(0, 0) + central(1, 1),
                                         -central(0, 1),
                                         -central(1, 2),
                                         -central(0, 2)};
    std::array<double, 6> kilograms{};
    for (int at = 0; at < 6; ++at) {
      kilograms[at] = grams[at] / 1000;
    }
    return kilograms;
  }
};

// A new sheet-metal part of 1 mm sheet, its style's bend radius made 2 mm, with a face of a
// 10 by 5 cm rectangle whose corner is at the origin.
class FlangeFeatureTest : public FlangedPartTest {
 protected:
  Late Mass() const { return part_(L"MassProperties"); }
  Late FlatMass() const { return part_(L"FlatPattern")(L"MassProperties"); }

  // The face's top, whose edges all lie at z = 0.1.
  Late TopFace() const {
    const Late faces = face_(L"Faces");
    for (LONG f = 1; f <= faces(L"Count").Integer(); ++f) {
      const Late edges = faces(L"Item", f)(L"Edges");
      bool top = true;
      for (LONG e = 1; e <= edges(L"Count").Integer(); ++e) {
        const Late point = edges(L"Item", e)(L"StartVertex")(L"Point");
        top = top && std::abs(point(L"Z").Number() - 0.1) < kFlangeTolerance;
      }
      if (top) {
        return faces(L"Item", f);
      }
    }
    ADD_FAILURE() << "no top face";
    return Late(nullptr);
  }

  Late EdgesOf(const Late& edge) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    EXPECT_OK(collection(L"Add", edge).Result());
    return collection;
  }

  Late Definition(const wchar_t* angle = L"90 deg", double height = 2.5) const {
    return Flanges()(L"CreateFlangeDefinition", EdgesOf(TopEdge(10)), angle, height);
  }

  const TestDocument document_{part_.As<HostDocument>()};
};

TEST_F(FlangeFeatureTest, NewDefinitionTakesTheStyleAndOneEdgeSet) {
  EXPECT_EQ(Flanges()(L"Type").Integer(), kFlangeFeaturesObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  const Late definition = Definition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFlangeDefinitionObject);
  const CComVariant radius = definition(L"BendRadius").Value();
  EXPECT_EQ(radius.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(radius.bstrVal), L"2 mm");
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12501);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kDistanceHeightExtent);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_EQ(definition(L"HeightExtent").Result(), S_OK);
  EXPECT_EQ(definition(L"WidthExtent").Result(), E_NOTIMPL);
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);
  // A half turn is refused, and so is nothing in place of an angle or a reference.
  EXPECT_EQ(Flanges()(L"CreateFlangeDefinition", EdgesOf(TopEdge(10)), L"180 deg", 2.5).Result(),
            E_INVALIDARG);
}

TEST_F(FlangeFeatureTest, FlangeIsABendAndAWallOnTheEdge) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  EXPECT_EQ(flange(L"Type").Integer(), kFlangeFeatureObject);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(flange.Object(), Flanges()(L"Item", 1).Object()));
  EXPECT_EQ(flange(L"Bend")(L"Type").Integer(), 0x9000A00);
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);

  // The flat pattern develops the bend by the K-factor: 10 + pi/2 (0.2 + 0.44 0.1) + 2.5 long.
  const double length = 10 + std::numbers::pi / 2 * (0.2 + 0.44 * 0.1) + 2.5;
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), length * 5 * 0.1, kFlangeTolerance);
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 6.441637, 1e-6);
  EXPECT_NEAR(FlatMass()(L"CenterOfMass")(L"X").Number(), length / 2, kFlangeTolerance);
  const Late flat = part_(L"FlatPattern")(L"PartFeatures");
  EXPECT_EQ(flat(L"CosmeticBendFeatures")(L"Count").Integer(), 1);
  // One bend record for the flange's bend.
  EXPECT_EQ(MBxGetBendRecords(document_.Fragment()).size(), 1u);
}

// A model state takes a flange and a face as columns, as it takes any feature, and suppresses the
// flange with the bend and the wall that it made.
TEST_F(FlangeFeatureTest, AModelStateSuppressesAFlange) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  const Late states = part_(L"ModelStates");
  const Late flat = states(L"Add", L"Flat");
  ASSERT_OK(flat.Result());
  const Late columns = states(L"ModelStateTable")(L"Columns");
  ASSERT_OK(columns(L"Add", flange, LONG{0}).Result());
  ASSERT_OK(columns(L"Add", face_, LONG{0}).Result());
  EXPECT_EQ(columns(L"Count").Integer(), 3);
  const Late row = states(L"ModelStateTable")(L"Rows")(L"Item", L"Flat");
  EXPECT_EQ(row(L"Item", LONG{2})(L"Value").Text(), L"Unsuppressed");
  ASSERT_OK(row(L"Item", LONG{2}).Put(L"Value", L"Suppressed"));

  ASSERT_OK(flat(L"Activate").Result());
  EXPECT_TRUE(flange(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kFlangeTolerance);
  ASSERT_OK(states(L"Item", LONG{1})(L"Activate").Result());
  EXPECT_FALSE(flange(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(flange(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kFlangeTolerance);
}

// The body's box holds what its mass is measured on, the flange's wall with the plate, and so its
// centre of mass; suppressed, the flange takes its wall out of the box again.
TEST_F(FlangeFeatureTest, TheBodysBoxHoldsItsFlange) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  const Late body = part_(L"SurfaceBodies")(L"Item", 1);
  const Late box = body(L"RangeBox");
  ASSERT_OK(box.Result());
  const Late centre = Mass()(L"CenterOfMass");
  for (const wchar_t* axis : {L"X", L"Y", L"Z"}) {
    SCOPED_TRACE(testing::Message() << axis);
    EXPECT_LE(box(L"MinPoint")(axis).Number(), centre(axis).Number());
    EXPECT_GE(box(L"MaxPoint")(axis).Number(), centre(axis).Number());
  }
  // The wall rises its height above the bend, whose inside radius is 2 mm over the plate's top.
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 0.1 + 0.2 + 2.5, 1e-6);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 10 + 0.2 + 0.1, 1e-6);
  EXPECT_NEAR(box(L"MinPoint")(L"Z").Number(), 0, 1e-9);
  ASSERT_OK(flange.Put(L"Suppressed", true));
  EXPECT_NEAR(body(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 0.1, 1e-9);
  EXPECT_NEAR(body(L"RangeBox")(L"MaxPoint")(L"X").Number(), 10, 1e-9);
}

// The face and its flange weigh, lie and turn as the plate, the bend's annular sector along the
// edge (tangent to the plate's end face) and the wall do; flat, as one prism of the sheet.
TEST_F(FlangeFeatureTest, MassOfTheFoldedAndFlatPartsIsTheirClosedForm) {
  ASSERT_OK(Flanges()(L"Add", Definition()).Result());
  constexpr double kThickness = 0.1;
  constexpr double kRadius = 0.2;
  constexpr double kHeight = 2.5;
  constexpr double kWidth = 5;
  Moments folded;
  folded.AddBox({0, 0, 0}, {10, kWidth, kThickness});
  folded.AddSector(10, kThickness + kRadius, kRadius, kRadius + kThickness, -std::numbers::pi / 2,
                   0, kWidth);
  folded.AddBox({10 + kRadius, 0, kThickness + kRadius},
                {10 + kRadius + kThickness, kWidth, kThickness + kRadius + kHeight});
  // The faces where the plate meets the bend, and the bend the wall, are inside the solid.
  const double plate = 2 * (10 * kWidth + 10 * kThickness + kWidth * kThickness);
  const double bend =
      std::numbers::pi / 2 * (2 * kRadius + kThickness) * kWidth +
      std::numbers::pi / 2 * ((kRadius + kThickness) * (kRadius + kThickness) - kRadius * kRadius);
  const double wall = 2 * (kWidth * kHeight + kThickness * kHeight + kWidth * kThickness);
  const double area = plate + bend + wall - 2 * kWidth * kThickness;

  const double length = 10 + std::numbers::pi / 2 * (kRadius + 0.44 * kThickness) + kHeight;
  Moments flat;
  flat.AddBox({0, 0, 0}, {length, kWidth, kThickness});
  const double flatArea = 2 * (length * kWidth + length * kThickness + kWidth * kThickness);

  struct Case {
    Late mass;
    const Moments& moments;
    double area;
  };
  for (const Case& c : {Case{Mass(), folded, area}, Case{FlatMass(), flat, flatArea}}) {
    EXPECT_NEAR(c.mass(L"Volume").Number(), c.moments.volume, kFlangeTolerance);
    EXPECT_NEAR(c.mass(L"Area").Number(), c.area, kFlangeTolerance);
    const Late centre = c.mass(L"CenterOfMass");
    EXPECT_NEAR(centre(L"X").Number(), c.moments.Centre(0), kFlangeTolerance);
    EXPECT_NEAR(centre(L"Y").Number(), c.moments.Centre(1), kFlangeTolerance);
    EXPECT_NEAR(centre(L"Z").Number(), c.moments.Centre(2), kFlangeTolerance);
    std::array<double, 6> tensor{};
    ASSERT_OK(c.mass.As<MassProperties>()->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2],
                                                               &tensor[3], &tensor[4], &tensor[5]));
    const std::array<double, 6> expected = c.moments.Tensor();
    for (int at = 0; at < 6; ++at) {
      EXPECT_NEAR(tensor[at], expected[at], kFlangeTolerance) << at;
    }
  }
}

TEST_F(FlangeFeatureTest, NameSuppressionAndDeletionActOnTheFlange) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Put(L"Name", L"F"));
  ASSERT_OK(flange.Put(L"Suppressed", true));
  EXPECT_TRUE(IsSameObject(flange.Object(), Flanges()(L"Item", L"f").Object()));
  EXPECT_EQ(flange(L"HealthStatus").Integer(), 0x2E08);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kFlangeTolerance);
  ASSERT_OK(flange.Put(L"Suppressed", false));
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
  const Late held = flange(L"Definition");
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  EXPECT_EQ(held(L"FlangeAngle").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kFlangeTolerance);
  EXPECT_EQ(part_(L"FlatPattern")(L"PartFeatures")(L"CosmeticBendFeatures")(L"Count").Integer(), 0);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
}

// Rolled back below the end of features, a flange is laid out flat no more than it is folded, as
// when it is suppressed, and its bend radius reaches neither.
TEST_F(FlangeFeatureTest, AFlangeBelowTheEndOfFeaturesIsLeftOutOfBothMeasures) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  const auto volumes = [&] {
    return std::array{Mass()(L"Volume").Number(), FlatMass()(L"Volume").Number(),
                      FlatMass()(L"Area").Number()};
  };
  EXPECT_GT(volumes()[1], 5 + kFlangeTolerance);
  ASSERT_OK(flange.Put(L"Suppressed", true));
  const std::array suppressed = volumes();
  EXPECT_NEAR(suppressed[0], 5, kFlangeTolerance);
  EXPECT_NEAR(suppressed[1], 5, kFlangeTolerance);
  EXPECT_NEAR(suppressed[2], 2 * (50 + 1 + 0.5), kFlangeTolerance);
  ASSERT_OK(flange.Put(L"Suppressed", false));

  document_.Edit([&] {
    return document_.Fragment().GetStopNode()->MoveBefore(*NodeOf<RDxNode>(flange.Object()));
  });
  EXPECT_EQ(flange(L"HealthStatus").Integer(), 0x2E09);
  EXPECT_EQ(volumes(), suppressed);
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"BendRadius", L"5 mm"));
  EXPECT_EQ(volumes(), suppressed);
  document_.Edit([&] {
    document_.Fragment().GetStopNode()->MoveToEnd();
    return S_OK;
  });
  EXPECT_GT(volumes()[1], 5 + kFlangeTolerance);
}

TEST_F(FlangeFeatureTest, RedefinitionIsOneEditThatUndoes) {
  const Late flange = Flanges()(L"Add", Definition());
  const Late redefined = Definition(L"90 deg", 2.5);
  EXPECT_EQ(redefined.Put(L"FlangeAngle", L"180 deg"), E_INVALIDARG);
  ASSERT_OK(redefined.Put(L"FlangeAngle", L"45 deg"));
  ASSERT_OK(flange.Put(L"Definition", redefined.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 4, 5, 2.5), kFlangeTolerance);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.348175, 1e-6);
  EXPECT_EQ(MBxGetBendRecords(document_.Fragment()).size(), 1u);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);
}

// An edge bears one flange: a second on it is refused, made new or by a redefinition, and the
// edge takes one again once its flange is gone.
TEST_F(FlangeFeatureTest, AnEdgeBearsOneFlange) {
  const Late first = Flanges()(L"Add", Definition());
  ASSERT_OK(first.Result());
  EXPECT_HR(Flanges()(L"Add", Definition()).Result(), E_INVALIDARG);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 6.441637, 1e-6);

  const Late other =
      Flanges()(L"Add", Flanges()(L"CreateFlangeDefinition", EdgesOf(TopEdge(0)), L"90 deg", 2.5));
  ASSERT_OK(other.Result());
  EXPECT_HR(other.Put(L"Definition", Definition().Object()), E_INVALIDARG);
  ASSERT_OK(first.Put(L"Definition", Definition(L"45 deg").Object()));
  EXPECT_EQ(Flanges()(L"Count").Integer(), 2);

  ASSERT_OK(first(L"ApplyThreeFlagOperation", false, false, false).Result());
  ASSERT_OK(other.Put(L"Definition", Definition().Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_HR(Flanges()(L"Add", Definition()).Result(), E_INVALIDARG);
}

// A height of no length makes no flange, by any road, and is measured as none; the bare number 0
// stands for the default height.
TEST_F(FlangeFeatureTest, AHeightOfNoLengthIsRefused) {
  const Late none = Flanges()(L"CreateFlangeDefinition", EdgesOf(TopEdge(10)), L"90 deg", L"0 mm");
  ASSERT_OK(none.Result());
  EXPECT_HR(Flanges()(L"Add", none).Result(), E_INVALIDARG);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);

  const Late flange = Flanges()(L"Add", Definition(L"90 deg", 0));
  ASSERT_OK(flange.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
  EXPECT_HR(flange.Put(L"Definition", none.Object()), E_INVALIDARG);
  const Late live = flange(L"Definition");
  EXPECT_HR(live(L"SetDistanceHeightExtent", L"0 cm", LONG{kDefaultExtentDirection}, LONG{0x12701})
                .Result(),
            E_INVALIDARG);
  EXPECT_NEAR(live(L"HeightExtent")(L"Distance")(L"Value").Number(), 2.5, kFlangeTolerance);
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 6.441637, 1e-6);

  // Brought by its parameter, a wall of no height has no flat pattern either.
  ASSERT_OK(live(L"HeightExtent")(L"Distance").Put(L"Expression", L"0 mm"));
  EXPECT_HR(FlatMass()(L"Volume").Result(), E_FAIL);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // The failure names the flange, as the browser shows it, not the sheet that it generated.
  EXPECT_NE(Mass()(L"Volume").Description().find(flange(L"Name").Text() + L" is not healthy"),
            std::wstring::npos)
      << Mass()(L"Volume").Description();
}

// A flange whose face is gone stands on nothing: it falls sick, the undo brings it back and the
// redo the failure.
TEST_F(FlangeFeatureTest, AFlangeWhoseFaceIsGoneIsSick) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  EXPECT_EQ(flange(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(face_(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(flange(L"HealthStatus").Integer(), kSickHealth);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(flange(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6.446350, 1e-6);
  ASSERT_OK(part_(L"Redo").Result());
  EXPECT_EQ(flange(L"HealthStatus").Integer(), kSickHealth);
}

TEST_F(FlangeFeatureTest, ClientDefinitionKeepsWhatItRefuses) {
  const Late definition = Definition();
  EXPECT_EQ(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  EXPECT_EQ(std::wstring(definition(L"BendRadius").Value().bstrVal), L"2 mm");
  ASSERT_OK(definition.Put(L"BendRadius", 0.3));
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_R8);
  EXPECT_EQ(
      definition(L"SetDistanceHeightExtent", 3.0, LONG{kSymmetricExtentDirection}, LONG{0x12701})
          .Result(),
      E_INVALIDARG);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kDistanceHeightExtent);
  EXPECT_OK(definition(L"SetLegacyDistanceHeightExtent", 3.0, LONG{kReversedExtentDirection},
                       LONG{0x12701})
                .Result());
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kLegacyDistanceHeightExtent);
  EXPECT_EQ(definition.Put(L"BendPosition", 0x1250B), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendPositionSide", 0x303), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendPositionKind", 0x1EE05), E_INVALIDARG);
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12501);

  // Kind and side compose the position, and split back from it.
  struct Case {
    LONG kind;
    LONG side;
    LONG position;
  };
  for (const Case& c : {Case{0x1EE01, 0x302, 0x12501}, Case{0x1EE01, 0x301, 0x12509},
                        Case{0x1EE02, 0x302, 0x1250A}, Case{0x1EE02, 0x301, 0x12503},
                        Case{0x1EE03, 0x301, 0x12502}, Case{0x1EE04, 0x301, 0x12508}}) {
    ASSERT_OK(definition.Put(L"BendPositionKind", c.kind));
    ASSERT_OK(definition.Put(L"BendPositionSide", c.side));
    EXPECT_EQ(definition(L"BendPosition").Integer(), c.position);
    EXPECT_EQ(definition(L"BendPositionKind").Integer(), c.kind);
    EXPECT_EQ(definition(L"BendPositionSide").Integer(), c.side);
  }
  // A half turn only where a reference places the bend.
  EXPECT_EQ(definition(L"SetBendPosition", LONG{0x1EE02}, L"180 deg", LONG{0x302}).Result(),
            E_INVALIDARG);
  ASSERT_OK(definition(L"SetBendPosition", LONG{0x1EE02}, 1.0, LONG{0x302}).Result());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x1250A);
  EXPECT_NEAR(definition(L"FlangeAngle").Number(), 1.0, kFlangeTolerance);
  EXPECT_EQ(definition(L"SetBendPosition", LONG{0x1EE04}, face_(L"Faces")(L"Item", 2)).Result(),
            E_INVALIDARG);
  ASSERT_OK(definition(L"SetBendPosition", LONG{0x1EE04}, face_(L"Faces")(L"Item", 2), LONG{0x301})
                .Result());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12508);
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
}

TEST_F(FlangeFeatureTest, ReferencePositionNeedsItsReference) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"BendPosition", 0x12507));
  EXPECT_EQ(Flanges()(L"Add", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Flanges()(L"Count").Integer(), 0);
  const Late plane = part_(L"WorkPlanes")(L"Item", L"XY Plane");
  const Late byPlane = Flanges()(L"CreateFlangeDefinition", EdgesOf(TopEdge(10)), plane, 2.5);
  ASSERT_OK(byPlane.Result());
  EXPECT_EQ(byPlane(L"BendPosition").Integer(), 0x12507);
  EXPECT_TRUE(IsSameObject(byPlane(L"BendPositionReference").Object(), plane.Object()));
  EXPECT_EQ(byPlane(L"FlangeAngle").Value().vt, VT_R8);
  EXPECT_EQ(byPlane(L"HeightExtentType").Integer(), kDistanceHeightExtent);
}

// A kind or side that is none is refused, rather than giving a definition at another position.
TEST_F(FlangeFeatureTest, ExtendedCreationRefusesKindsAndSidesThatAreNone) {
  const Late edges = EdgesOf(TopEdge(10));
  const Late made =
      Flanges()(L"CreateFlangeDefinitionEx", edges, LONG{0x1EE02}, L"90 deg", LONG{0x302}, 2.5);
  ASSERT_OK(made.Result());
  EXPECT_EQ(made(L"BendPosition").Integer(), 0x1250A);
  EXPECT_EQ(Flanges()(L"CreateFlangeDefinitionEx", edges, LONG{0x1EE05}, L"90 deg").Result(),
            E_INVALIDARG);
  EXPECT_EQ(
      Flanges()(L"CreateFlangeDefinitionEx", edges, LONG{0x1EE01}, L"90 deg", LONG{0x303}).Result(),
      E_INVALIDARG);
  EXPECT_EQ(Flanges()(L"CreateFlangeDefinitionEx", edges, LONG{0x1EE01}, L"180 deg").Result(),
            E_INVALIDARG);
}

// A set of a centred width takes that much of its edge, folded and flat.
TEST_F(FlangeFeatureTest, CentredWidthCoversPartOfTheEdge) {
  const Late definition = Definition();
  ASSERT_OK(definition(L"EdgeSet", 1)(L"SetCenteredWidthExtent", 2.0).Result());
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kCenteredWidthExtent);
  ASSERT_OK(Flanges()(L"Add", definition).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 2, 2.5), kFlangeTolerance);
  const double developed = std::numbers::pi / 2 * (0.2 + 0.44 * 0.1) + 2.5;
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 5 + developed * 2 * 0.1, kFlangeTolerance);
  EXPECT_NEAR(FlatMass()(L"CenterOfMass")(L"Y").Number(), 2.5, kFlangeTolerance);
}

// A redefinition takes the width of its first set from that set's own record.
TEST_F(FlangeFeatureTest, RedefinitionTakesTheWidthOfItsFirstSet) {
  const Late flange = Flanges()(L"Add", Definition());
  const Late redefined = Definition();
  ASSERT_OK(redefined(L"EdgeSet", 1)(L"SetCenteredWidthExtent", 3.0).Result());
  ASSERT_OK(flange.Put(L"Definition", redefined.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 3, 2.5), kFlangeTolerance);
  // The reset of its only edge makes the set whole again.
  ASSERT_OK(redefined(L"ResetWidthExtentOfEdge", TopEdge(10)).Result());
  EXPECT_EQ(redefined(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  ASSERT_OK(flange.Put(L"Definition", redefined.Object()));
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
}

// The reset of one edge of a set of two moves it, in the sets' edges, to a set of whole edges,
// which the flange then has.
TEST_F(FlangeFeatureTest, ResetEdgeLeavesItsSetForOneOfWholeEdges) {
  const Late edges = EdgesOf(TopEdge(10));
  ASSERT_OK(edges(L"Add", TopEdge(0)).Result());
  const Late definition = Flanges()(L"CreateFlangeDefinition", edges, L"90 deg", 2.5);
  ASSERT_OK(definition(L"EdgeSet", 1)(L"SetCenteredWidthExtent", 2.0).Result());
  ASSERT_OK(definition(L"ResetWidthExtentOfEdge", TopEdge(0)).Result());
  ASSERT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"ExtentType").Integer(), kEdgeWidthExtent);
  ASSERT_OK(Flanges()(L"Add", definition).Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(),
              Folded(std::numbers::pi / 2, 2, 2.5) + Folded(std::numbers::pi / 2, 5, 2.5) - 5,
              kFlangeTolerance);
}

// The flange stands on the style's sheet and bend radius, and follows them; under an unfold method
// of its own K-factor the flat pattern develops the bend by that.
TEST_F(FlangeFeatureTest, FlangeFollowsTheStyle) {
  const Late style = part_(L"ActiveSheetMetalStyle");
  const Late method = part_(L"UnfoldMethods")(L"AddLinearUnfoldMethod", L"Wide", L"0.5");
  ASSERT_OK(method.Result());
  ASSERT_OK(style.Put(L"UnfoldMethod", method.Object()));
  Flanges()(L"Add", Definition());
  ASSERT_OK(style.Put(L"Thickness", L"2 mm"));
  const double folded = 10 + std::numbers::pi / 2 * (0.2 + 0.1) * 0.2 * 5 + 2.5 * 0.2 * 5;
  EXPECT_NEAR(Mass()(L"Volume").Number(), folded, kFlangeTolerance);
  const double length = 10 + std::numbers::pi / 2 * (0.2 + 0.5 * 0.2) + 2.5;
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), length * 5 * 0.2, kFlangeTolerance);
  EXPECT_NEAR(FlatMass()(L"CenterOfMass")(L"X").Number(), length / 2, kFlangeTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
}

// A bend is developed by a K-factor alone: under bounded equations the flat pattern is not known;
// the folded part still is. A K-factor that is no number is refused where it is given, and the
// flat pattern stays as the one before made it.
TEST_F(FlangeFeatureTest, FlatPatternNeedsAKFactor) {
  const Late methods = part_(L"UnfoldMethods");
  EXPECT_HR(methods(L"AddLinearUnfoldMethod", L"Odd", L"half").Result(), E_INVALIDARG);
  const Late odd = methods(L"AddLinearUnfoldMethod", L"Odd", L"0.44");
  ASSERT_OK(part_(L"ActiveSheetMetalStyle").Put(L"UnfoldMethod", odd.Object()));
  const Late flange = Flanges()(L"Add", Definition());
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 6.441637, 1e-6);
  for (const wchar_t* noNumber : {L"abc", L"5 mm"}) {
    EXPECT_HR(odd.Put(L"KFactor", noNumber), E_INVALIDARG);
    EXPECT_EQ(odd(L"KFactor").Text(), L"0.44");
  }
  EXPECT_NEAR(FlatMass()(L"Volume").Number(), 6.441637, 1e-6);
  EXPECT_NEAR(Mass()(L"Volume").Number(), Folded(std::numbers::pi / 2, 5, 2.5), kFlangeTolerance);
  const Late equations = methods(L"AddCustomEquationUnfoldMethod", L"Eq");
  ASSERT_OK(flange(L"Definition").Put(L"UnfoldMethod", equations.Object()));
  EXPECT_EQ(FlatMass()(L"Volume").Result(), E_FAIL);
  // The method that the flange's bend unfolds by is in use, and stays.
  EXPECT_TRUE(equations(L"InUse").Flag());
  EXPECT_EQ(equations(L"Delete").Result(), E_FAIL);
}

// The flange's bend is the part's one bend: an unfold about the face's top flattens it, and a
// refold of it folds back the same bend object.
TEST_F(FlangeFeatureTest, ItsBendIsUnfoldedAndRefolded) {
  const Late flange = Flanges()(L"Add", Definition());
  ASSERT_OK(flange.Result());
  // The bend of a flange runs along the flange's edges and takes the flange's options.
  const Late bend = flange(L"Bend")(L"Definition");
  ASSERT_OK(bend(L"Edges").Result());
  EXPECT_FALSE(bend(L"Edges").Object());
  EXPECT_EQ(bend(L"ConnectionType").Integer(), kDefaultBendConnection);
  EXPECT_EQ(bend.Put(L"BendOptions", bend(L"BendOptions")(L"Copy")), E_INVALIDARG);

  const Late top = TopFace();
  const Late unfold = features_(L"UnfoldFeatures")(L"Add", top);
  ASSERT_OK(unfold.Result());
  EXPECT_EQ(unfold(L"Type").Integer(), kUnfoldFeatureObject);
  EXPECT_TRUE(IsSameObject(unfold(L"StationaryFace").Object(), top.Object()));
  const Late bends = unfold(L"Bends");
  ASSERT_EQ(bends(L"Count").Integer(), 1);
  const Late flat = bends(L"Item", 1);
  EXPECT_EQ(flat(L"Type").Integer(), kBendObject);
  EXPECT_EQ(bends(L"Item", 0).Result(), E_INVALIDARG);
  // It lies between the top and the end face that the flange rises from.
  EXPECT_TRUE(IsSameObject(bends(L"Item", top).Object(), flat.Object()));

  const Late chosen = Late(host_)(L"NewCollection");
  ASSERT_OK(chosen(L"Add", flat).Result());
  const Late refold = features_(L"RefoldFeatures")(L"Add", top, chosen);
  ASSERT_OK(refold.Result());
  EXPECT_EQ(refold(L"Type").Integer(), kRefoldFeatureObject);
  EXPECT_TRUE(IsSameObject(refold(L"Bends")(L"Item", 1).Object(), flat.Object()));

  // Made again at another angle on the same edge, it is the same bend, which the unfold keeps.
  const Late steeper = Definition(L"45 deg", 2.5);
  ASSERT_OK(flange.Put(L"Definition", steeper.Object()));
  ASSERT_EQ(unfold(L"Bends")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(unfold(L"Bends")(L"Item", 1).Object(), flat.Object()));
}

// A flange's plate stands for the flange: looked up before the flange was wrapped, it gives the
// flange's own object, which the collection then lists.
TEST_F(FlangeFeatureTest, PlateIsSeenAsItsFlange) {
  Flanges()(L"Add", Definition());
  auto* flange = KxMetaCast<MBxFlangeFeature>(
      document_.Fragment().GetNodes().Items<MBxFlangeFeature>().front());
  ASSERT_TRUE(flange && flange->GetPlate());
  const CComPtr<FlangeFeature> byPlate = document_.Wrap<FlangeFeature>(flange->GetPlate());
  ASSERT_TRUE(byPlate);
  EXPECT_TRUE(IsSameObject(byPlate, Flanges()(L"Item", 1).Object()));
}

}  // namespace

namespace {

// The scene's flanges hand out a height extent of each kind.
TEST(FlangeSceneTest, EachHeightKindIsReached) {
  const Scene scene = FlangeScene();
  const Late flanges = Late(scene.documents[0].Script())(L"PartFeatures")(L"FlangeFeatures");
  ASSERT_EQ(flanges(L"Count").Integer(), 3);
  std::vector<LONG> kinds;
  for (LONG f = 1; f <= 3; ++f) {
    const Late extent = flanges(L"Item", f)(L"Definition")(L"HeightExtent");
    ASSERT_OK(extent.Result());
    kinds.push_back(extent(L"Type").Integer());
  }
  std::ranges::sort(kinds);
  EXPECT_EQ(kinds, (std::vector<LONG>{kDistanceHeightExtentObject,
                                      kLegacyDistanceHeightExtentObject, kToHeightExtentObject}));
}

}  // namespace
